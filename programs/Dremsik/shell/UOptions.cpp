#include "programs/Dremsik/shell/UOptions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

/// A group of the three first-decade choices: from the percentages, as
/// placed in the storeys, shared out of the etat.
QButtonGroup *Volba(QWidget *rodic, QVBoxLayout *rozvrzeni, const QString &nadpis, const char *jmena[3],
                    const QString &model)
{
    auto *ramecek = new QGroupBox(nadpis, rodic);
    auto *uvnitr = new QVBoxLayout(ramecek);
    auto *skupina = new QButtonGroup(rodic);
    const QString popisy[] = {model, QStringLiteral("umístěnou v etážích"), QStringLiteral("rozpočítanou z etátu")};
    for (int i = 0; i < 3; ++i) {
        auto *b = new QRadioButton(popisy[i], ramecek);
        b->setObjectName(QString::fromLatin1(jmena[i]));
        skupina->addButton(b, i);
        uvnitr->addWidget(b);
    }
    rozvrzeni->addWidget(ramecek);
    return skupina;
}

TPrvniDecennium Zvolena(const QButtonGroup *skupina)
{
    return TPrvniDecennium(std::max(skupina->checkedId(), 0));
}

} // namespace

TFOptions::TFOptions(QWidget *rodic) : QDialog(rodic)
{
    setWindowTitle(QStringLiteral("Volitelná nastavení"));
    setMinimumSize(430, 350);
    auto *rozvrzeni = new QVBoxLayout(this);
    auto *porosty = new QGroupBox(QStringLiteral("Do výpočtu zařadit porosty  "), this);
    auto *uvnitr = new QVBoxLayout(porosty);
    mOchr = new QCheckBox(QStringLiteral("v kategorii ochranných lesů"), porosty);
    mOchr->setObjectName(QStringLiteral("CBOchr"));
    mZony = new QCheckBox(
        QStringLiteral("v 1. zónách NP, v 1. zónách CHKO, NPR a PR (§8, odst. 12 vyhl. č. 84/96 )"), porosty);
    mZony->setObjectName(QStringLiteral("CBZony"));
    uvnitr->addWidget(mOchr);
    uvnitr->addWidget(mZony);
    rozvrzeni->addWidget(porosty);
    const char *obnovni[3] = {"RBModel", "RBSkut", "RBEtat"};
    mObnovni = Volba(this, rozvrzeni, QStringLiteral("V 1. decenniu počítat s obnovní těžbou"), obnovni,
                     QStringLiteral("odvozenou z těžebních procent "));
    const char *vychovna[3] = {"RBModelProb", "RBSkutProb", "RBEtatProb"};
    mVychovna = Volba(this, rozvrzeni, QStringLiteral("V 1. decenniu počítat s výchovnou těžbou"), vychovna,
                      QStringLiteral("odvozenou z probírkových procent "));
    auto *radek = new QHBoxLayout;
    radek->addWidget(new QLabel(QStringLiteral("Volba počtu decennií:"), this));
    mPocDec = new QComboBox(this);
    mPocDec->setObjectName(QStringLiteral("CBPocDec"));
    mPocDec->setEditable(true);
    for (int n = 2; n <= 10; ++n)
        mPocDec->addItem(QString::number(n));
    radek->addWidget(mPocDec);
    rozvrzeni->addLayout(radek);
    auto *tlacitka = new QHBoxLayout;
    auto *potvrdit = new QPushButton(QStringLiteral("Potvrdit"), this);
    auto *zpet = new QPushButton(QStringLiteral("Zpět"), this);
    tlacitka->addWidget(potvrdit);
    tlacitka->addWidget(zpet);
    rozvrzeni->addLayout(tlacitka);
    connect(potvrdit, &QPushButton::clicked, this, &TFOptions::Potvrdit);
    connect(zpet, &QPushButton::clicked, this, &TFOptions::Zpet);
    Nacti(mVolby);
}

void TFOptions::Nacti(const TVolbyVyhledu &volby)
{
    mVolby = volby;
    mZavreno = false;
    mOchr->setChecked(volby.Ochranne);
    mZony->setChecked(volby.Zony);
    mObnovni->button(int(volby.TezbaObnovni))->setChecked(true);
    mVychovna->button(int(volby.TezbaVychovna))->setChecked(true);
    mPocDec->setCurrentText(QString::number(volby.PocetDecennii));
}

void TFOptions::PrevezmiPrepinace()
{
    mVolby.Ochranne = mOchr->isChecked();
    mVolby.Zony = mZony->isChecked();
    mVolby.TezbaObnovni = Zvolena(mObnovni);
    mVolby.TezbaVychovna = Zvolena(mVychovna);
}

void TFOptions::Potvrdit()
{
    PrevezmiPrepinace();
    bool cislo = false;
    const int n = mPocDec->currentText().trimmed().toInt(&cislo);
    mVolby.PocetDecennii = cislo ? std::clamp(n, 2, 10) : 4;
    mZavreno = true;
    accept();
}

void TFOptions::Zpet()
{
    mZavreno = true;
    reject();
}

void TFOptions::closeEvent(QCloseEvent *udalost)
{
    if (!mZavreno)
        PrevezmiPrepinace();
    mZavreno = true;
    QDialog::closeEvent(udalost);
}

void TFOptions::Zobraz(TVolbyVyhledu &volby, QWidget *rodic)
{
    TFOptions okno(rodic);
    okno.Nacti(volby);
    okno.exec();
    volby = okno.Volby();
}
