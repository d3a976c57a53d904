/*
 * Offers the kinds of corrections as check boxes, with one more for the way the data are stored.
 * The state is kept in mOpravy and not in the boxes: a click goes there first, and Obnov then sets
 * the boxes from it, so one choice may change others. Closing the dialog tells mOpravy once
 * whether it was accepted.
 */
#include "programs/Quarnex15/shell/FSpOpravy.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

constexpr int Sloupcu = 4;
constexpr int VyskaRadku = 26;
constexpr int SirkaSloupce = 232;

} // namespace

TFSpOpravy::TFSpOpravy(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Typy úprav"));
    setFixedSize(944, 632);
    QFont pismo(QStringLiteral("MS Sans Serif"));
    pismo.setPointSize(8);
    setFont(pismo);

    // Fills columns of 20 from the top: position 23 is column 1, row 3, so x = 8 + 232 = 240 and y
    // = 8 + 3 * 26 = 86.
    const auto umisti = [this](QCheckBox *Box, int Poradi) {
        Box->setGeometry(8 + (Poradi / 20) * SirkaSloupce, 8 + (Poradi % 20) * VyskaRadku, SirkaSloupce - 8,
                         VyskaRadku - 4);
    };
    for (int volba = 0; volba < PocetVolebUprav; ++volba) {
        const TKrokUprav &krok = KrokVolby(volba);
        auto *box = new QCheckBox(QString::fromUtf8(krok.Popis), this);
        box->setObjectName(QString::fromLatin1(krok.Box));
        box->setToolTip(TSpOpravy::Napoveda(krok));
        umisti(box, volba);
        // clicked and not toggled: setChecked in Obnov does not emit clicked, so the refresh
        // cannot come back here as a choice of the user.
        connect(box, &QCheckBox::clicked, this, [this, volba](bool Stav) {
            mOpravy.Klikni(volba, Stav);
            Obnov();
        });
        mBoxy[volba] = box;
    }
    // Less than and not equal, because the box below takes the position after the last choice.
    static_assert(PocetVolebUprav < Sloupcu * 20);
    mUlOdkor = new QCheckBox(QStringLiteral("Ukládat odkorněná data"), this);
    mUlOdkor->setObjectName(QString::fromLatin1(BoxUlOdkor));
    mUlOdkor->setToolTip(QStringLiteral("Zásoby dřevin a návrhů se ukládají bez kůry"));
    umisti(mUlOdkor, PocetVolebUprav);
    connect(mUlOdkor, &QCheckBox::clicked, this, [this](bool Stav) { mOpravy.KlikniUlOdkor(Stav); });

    auto *ok = new QPushButton(QStringLiteral("Spustit úpravy"), this);
    ok->setObjectName(QStringLiteral("ButOK"));
    ok->setGeometry(640, 580, 137, 33);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *storno = new QPushButton(QStringLiteral("Zrušit"), this);
    storno->setObjectName(QStringLiteral("ButStorno"));
    storno->setGeometry(792, 580, 137, 33);
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    Obnov();
}

void TFSpOpravy::Obnov()
{
    for (int volba = 0; volba < PocetVolebUprav; ++volba)
        mBoxy[volba]->setChecked(mOpravy.Zaskrtnuto(volba));
    mUlOdkor->setChecked(mOpravy.UlOdkor());
}

void TFSpOpravy::done(int r)
{
    // The close box ends here too.
    if (!mZavreno) {
        mZavreno = true;
        mOpravy.Zavri(r == QDialog::Accepted);
    }
    QDialog::done(r);
}
