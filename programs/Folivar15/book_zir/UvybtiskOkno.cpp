#include "programs/Folivar15/book_zir/UvybtiskOkno.h"

#include "programs/Folivar15/book/MrizkaSeznamu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

/// A button of the form and the handler it runs.
struct TTlacitko
{
    const char *jmeno;
    const char *text;
    void (TVybTisk::*klik)();
};

namespace {

constexpr TTlacitko Seznamova[] = {
    {"ButOdd", "Oddělení", &TVybTisk::ButOddClick},
    {"ButDl", "Dílce", &TVybTisk::ButDlClick},
    {"ButPor", "Porosty", &TVybTisk::ButPorClick},
    {"Button1", "Výběr tabulky", &TVybTisk::Button1Click},
};

constexpr TTlacitko Prikazy[] = {
    {"ButRadTisk", "Tisk dle řádku", &TVybTisk::ButRadTiskClick},
    {"ButCelTab", "Celou tabulku", &TVybTisk::ButCelTabClick},
    {"Button3", "Od řádku", &TVybTisk::Button3Click},
    {"Button7", "Od řádku, více porostů na stránce", &TVybTisk::Button7Click},
    {"ButVse", "Všechna data", &TVybTisk::ButVseClick},
    {"ButDleTabCislov", "Tisk dle tabulky, čísla stránek jako v celé knize", &TVybTisk::ButDleTabCislovClick},
    {"ButPrazdStr", "Prázdná stránka", &TVybTisk::ButPrazdStrClick},
    {"Button2", "Zobrazení porostu dle řádku", &TVybTisk::Button2Click},
};

} // namespace

TFVybTisk::TFVybTisk(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FVybTisk"));
    setWindowTitle(QStringLiteral("Výběr tisku hospodářské  knihy  pro  DAZ"));
    auto *hlavni = new QHBoxLayout(this);
    hlavni->addWidget(SestavSeznam(), 1);
    auto *vpravo = new QVBoxLayout;
    vpravo->addWidget(SestavPrikazy());
    vpravo->addWidget(SestavVolby());
    hlavni->addLayout(vpravo);
    mVyber.Zmena = [this] { Obnov(); };
    mVyber.PredZmenouSeznamu = [this] { mDBGrid1->Uvolni(); };
    Obnov();
}

TFVybTisk::~TFVybTisk()
{
    mVyber.Zmena = nullptr;
    mVyber.PredZmenouSeznamu = nullptr;
    mDBGrid1->Uvolni();
}

QPushButton *TFVybTisk::Tlacitko(QWidget *rodic, const TTlacitko &t)
{
    auto *tlacitko = new QPushButton(QString::fromUtf8(t.text), rodic);
    tlacitko->setObjectName(QString::fromLatin1(t.jmeno));
    tlacitko->setAutoDefault(false);
    connect(tlacitko, &QPushButton::clicked, this, [this, klik = t.klik] { (mVyber.*klik)(); });
    return tlacitko;
}

int TFVybTisk::ZobrazModalne()
{
    mVyber.FormShow();
    const int vysledek = exec();
    mVyber.FormClose();
    return vysledek;
}

QWidget *TFVybTisk::SestavSeznam()
{
    auto *panel = new QWidget(this);
    auto *sloupec = new QVBoxLayout(panel);
    mDBGrid1 = new TMrizkaSeznamu(mVyber.SeznamKnihy(), panel);
    sloupec->addWidget(mDBGrid1, 1);
    auto *tlacitka = new QHBoxLayout;
    for (const TTlacitko &t : Seznamova)
        tlacitka->addWidget(Tlacitko(panel, t));
    sloupec->addLayout(tlacitka);
    return panel;
}

QWidget *TFVybTisk::SestavPrikazy()
{
    auto *panel = new QWidget(this);
    auto *mrizka = new QGridLayout(panel);
    int i = 0;
    for (const TTlacitko &t : Prikazy) {
        mrizka->addWidget(Tlacitko(panel, t), i / 2, i % 2);
        ++i;
    }
    return panel;
}

QWidget *TFVybTisk::SestavVolby()
{
    auto *panel = new QWidget(this);
    auto *sloupce = new QHBoxLayout(panel);

    auto *cisla = new QFormLayout;
    for (const TPoleFormulare &p : PoleFormulare()) {
        auto *edit = new QLineEdit(panel);
        edit->setObjectName(QString::fromLatin1(p.Ovladac));
        const TPoleVyberu pole = p.Pole;
        if (pole == TPoleVyberu::EditInfo)
            edit->setReadOnly(true);
        if (pole == TPoleVyberu::Edit3)
            edit->setToolTip(QStringLiteral("Počet řádků, 0 až do konce"));
        connect(edit, &QLineEdit::textEdited, this, [this, pole](const QString &text) { mVyber.SetText(pole, text); });
        cisla->addRow(QString::fromUtf8(p.Popis), edit);
        mPole[pole] = edit;
    }
    mComboBox1 = new QComboBox(panel);
    mComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    connect(mComboBox1, &QComboBox::activated, this, [this](int index) { mVyber.SetRezimStran(index); });
    cisla->addRow(QStringLiteral("Způsob tisku  :"), mComboBox1);

    auto *evidence = new QGroupBox(QStringLiteral("Hospodářská  evidence            : "), panel);
    auto *radky = new QHBoxLayout(evidence);
    struct TPrepinac
    {
        TEvidence evidence;
        const char *jmeno;
        const char *text;
    };
    static constexpr TPrepinac Prepinace[] = {
        {TEvidence::ZIR, "RBLheDleZIR", "DAZ"},
        {TEvidence::Obce, "RBLheDleObce", "Obce"},
        {TEvidence::Nic, "RBlheNic", "nic"},
        {TEvidence::Tarvik, "RBLheTarvik", "Tarvika"},
    };
    for (const TPrepinac &p : Prepinace) {
        auto *prepinac = new QRadioButton(QString::fromUtf8(p.text), evidence);
        prepinac->setObjectName(QString::fromLatin1(p.jmeno));
        connect(prepinac, &QRadioButton::clicked, this, [this, e = p.evidence] { mVyber.SetEvidence(e); });
        radky->addWidget(prepinac);
        mEvidence[p.evidence] = prepinac;
    }
    mRBLheTarvik = mEvidence[TEvidence::Tarvik];
    cisla->addRow(evidence);
    cisla->addRow(new QLabel(QStringLiteral("BON_R dle vyhl. MF č. 3/2008 Sb. se počítá vždy"), panel));
    sloupce->addLayout(cisla);

    auto *volby = new QGridLayout;
    const std::span<const TVolbaKnihy> seznam = VolbyKnihy();
    const int naSloupec = int(seznam.size() + 1) / 2;
    for (size_t i = 0; i < seznam.size(); ++i) {
        auto *box = new QCheckBox(QString::fromUtf8(seznam[i].Popis), panel);
        box->setObjectName(QString::fromLatin1(seznam[i].Ovladac));
        connect(box, &QCheckBox::clicked, this, [this, i](bool zaskrtnuto) { mVyber.SetVolba(i, zaskrtnuto); });
        volby->addWidget(box, int(i) % naSloupec, int(i) / naSloupec);
        mVolby.push_back(box);
    }
    sloupce->addLayout(volby);
    return panel;
}

void TFVybTisk::Obnov()
{
    if (mObnovuji || !mComboBox1)
        return;
    mObnovuji = true;
    for (auto &[pole, edit] : mPole)
        if (edit->text() != mVyber.Text(pole))
            edit->setText(mVyber.Text(pole));
    for (size_t i = 0; i < mVolby.size(); ++i)
        mVolby[i]->setChecked(mVyber.Volba(i));
    mEvidence[mVyber.Evidence()]->setChecked(true);
    mRBLheTarvik->setVisible(mVyber.VerzeProZeru());
    const QStringList polozky = mVyber.PolozkyRezimu();
    if (polozky.size() != mComboBox1->count()) {
        mComboBox1->clear();
        mComboBox1->addItems(polozky);
    }
    mComboBox1->setCurrentIndex(mVyber.RezimStran() < polozky.size() ? mVyber.RezimStran() : -1);
    mDBGrid1->Obnov();
    mObnovuji = false;
}
