/*
 * Lets the user change the five options of the computation in a modal dialog. The options go in as
 * one structure, live in the check boxes while the dialog is open and are read back from them by
 * Boxy.
 */
#include "programs/Rendal13/shell/NastVyp.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QCheckBox *Box(const QString &text, const QString &jmeno, bool zaskrtnuto, QVBoxLayout *rozvrzeni)
{
    // The box is created without a parent; the layout already belongs to the dialog, so adding the
    // box makes the dialog its owner.
    auto *box = new QCheckBox(text);
    box->setObjectName(jmeno);
    box->setChecked(zaskrtnuto);
    rozvrzeni->addWidget(box);
    return box;
}

} // namespace

TFNastVyp::TFNastVyp(const TVolitelnaNastaveni &boxy, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FNastVyp"));
    setWindowTitle(QStringLiteral("Volitelná nastavení výpočtu"));
    auto *rozvrzeni = new QVBoxLayout(this);
    mCBOdkor = Box(QStringLiteral("Počítat s odkorněnými zásobami a těžbami"), QStringLiteral("CBOdkor"),
                   boxy.Odkorneno, rozvrzeni);
    mCBDoRTF = Box(QStringLiteral(" Výsledné sestavy ukládat do dokumentů RTF"), QStringLiteral("CBDoRTF"), boxy.DoRTF,
                   rozvrzeni);
    mCBDoExceku = Box(QStringLiteral("Výsledné tabulky ukládat do excelovského souboru XLS"),
                      QStringLiteral("CBDoExceku"), boxy.DoSesitu, rozvrzeni);
    mCB32eInd = Box(QStringLiteral("U subkategorie 32e počítat induktivní etát"), QStringLiteral("CB32eInd"),
                    boxy.Etat32eInduktivni, rozvrzeni);
    mCBSouse = Box(QStringLiteral("Vyčlenit souše"), QStringLiteral("CBSouse"), boxy.OddeleneSouse, rozvrzeni);
    auto *tlacitka = new QDialogButtonBox(this);
    tlacitka->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("BOK"));
    tlacitka->addButton(QStringLiteral("&Návrat"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("BNavrat"));
    connect(tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    rozvrzeni->addWidget(tlacitka);
}

TVolitelnaNastaveni TFNastVyp::Boxy() const
{
    // The values are positional and follow the structure, not the screen: the XLS box comes before
    // the RTF one, and the 32e box is last.
    return {mCBOdkor->isChecked(), mCBDoExceku->isChecked(), mCBDoRTF->isChecked(), mCBSouse->isChecked(),
            mCB32eInd->isChecked()};
}

bool ZobrazNastaveniVypoctu(TVolitelnaNastaveni &boxy, QWidget *okno)
{
    TFNastVyp dialog(boxy, okno);
    const bool ok = dialog.exec() == QDialog::Accepted;
    // Read after the dialog has closed but while it still exists; the caller decides by the
    // returned value which of the boxes to use.
    boxy = dialog.Boxy();
    return ok;
}
