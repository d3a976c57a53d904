// The per-stand category and protection tables on a copy of the sample
// unit: PorNP.DB holds 4 a 1 "1a" with the park 3 (Podyjí), CisSCHU.db
// the area 4711 (Údolí Jihlávky).

#include "forest/ui/ciselniky/EditorTabulek.h"
#include "programs/Zorvan2015/ciselniky/TabulkyPorostu.h"
#include "programs/Zorvan2015/tests/VzorovyCelek.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/ui/nastroje/NastaveniUkladani.h"
#include "forest/ui/zobraz/U_ZobrazCombo.h"
#include "platform/data/Table.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;
using platform::data::Table;
using K = TKomponentaOvr98;

namespace {

// Checks a window against the unit's tables from both sides: rows are posted straight into a table
// or picked in the window, and the stored record is then read back. Ids and names are filled in
// around the post while the window is open, so some tests keep `okno` alive without touching it
// again. The tables belong to the unit and outlive the window, which lets one test edit a row
// after the window has gone. The remaining tests look at the page shown, the lock and the sort
// buttons.
class TabulkyPorostu : public VzorovyCelek
{
protected:
    Table &Tabulka(K komponenta) { return *mCelek.DejOvr98().Tabulka(komponenta); }
    /// A new row of a stand's designation, posted with what `vypln` sets.
    static void NovyRadek(Table &tabulka, const std::function<void(Table &)> &vypln)
    {
        // The designation goes in between append and post, before `vypln` adds the columns of the
        // particular table. The last part of the key is left unset here; the rows are later found
        // with 0 and 1 in it.
        tabulka.append();
        tabulka.setValue(u"ODDELENI", 5);
        tabulka.setValue(u"DILEC", QStringLiteral("a"));
        tabulka.setValue(u"POROST", QStringLiteral("1"));
        vypln(tabulka);
        tabulka.post();
    }
};

} // namespace

TEST_F(TabulkyPorostu, ElevenPagesOpenOnTheCategoriesWhateverPageWasShownLast)
{
    {
        // The inner block ends the first window while its page 4 is showing, so the second call
        // has to build a new one and cannot simply show the old page again.
        const auto okno = VytvorTabulkyPorostu(mCelek);
        ASSERT_EQ(okno->Stranky()->count(), 11);
        EXPECT_EQ(okno->Stranky()->tabText(0), QStringLiteral("Kategorie"));
        EXPECT_EQ(okno->Stranky()->tabText(10), QString::fromUtf8("Smluvně chráněné území"));
        EXPECT_EQ(okno->windowTitle(), QStringLiteral("Ktg, zvlst a ochr. prir."));
        okno->Stranky()->setCurrentIndex(4);
    }
    const auto znovu = VytvorTabulkyPorostu(mCelek);
    EXPECT_EQ(znovu->Stranky()->currentIndex(), 0);
}

TEST_F(TabulkyPorostu, TwoRowsOfOneStandTakeIdsZeroAndOne)
{
    const auto okno = VytvorTabulkyPorostu(mCelek);
    Table &ktg = Tabulka(K::TB_PorKtg);
    NovyRadek(ktg, [](Table &t) { t.setValue(u"KTG", QStringLiteral("10a")); });
    NovyRadek(ktg, [](Table &t) { t.setValue(u"KTG", QStringLiteral("32a")); });
    // A successful findKey also moves the table to the row it found, so the KTG read next belongs
    // to that id: 0 to the first row posted, 1 to the second.
    EXPECT_TRUE(ktg.findKey({5, QStringLiteral("a"), QStringLiteral("1"), 0}));
    EXPECT_EQ(ktg.asString(u"KTG"), QStringLiteral("10a"));
    EXPECT_TRUE(ktg.findKey({5, QStringLiteral("a"), QStringLiteral("1"), 1}));
    EXPECT_EQ(ktg.asString(u"KTG"), QStringLiteral("32a"));
}

TEST_F(TabulkyPorostu, AStoredAreaIsNamedFromTheCodeListsNotFromThePickersText)
{
    const auto okno = VytvorTabulkyPorostu(mCelek);
    Table &np = Tabulka(K::Tb_PorNP);
    np.first();
    auto *picker = okno->findChild<TComboBoxCiselnikProTabulku *>(QStringLiteral("CobNPKat"));
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->count(), 1);
    // The item's text is altered first, so a name taken from the picker would read "Jiný text" and
    // differ from the one in the code list.
    picker->setItemText(0, QStringLiteral("Jiný text"));
    picker->setCurrentIndex(0);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
    // signal is sent by hand.
    emit picker->activated(0);
    np.first();
    EXPECT_EQ(np.asInteger(u"NP_KOD"), 3);
    EXPECT_EQ(np.asString(u"NAZEV"), QString::fromUtf8("Podyjí"));

    // A contractually protected area by its code in CisSCHU.db.
    Table &schu = Tabulka(K::Tb_PorSCHU);
    // Just the code is given; the name compared below must therefore have been looked up by 4711.
    NovyRadek(schu, [](Table &t) { t.setValue(u"SCHU_KOD", 4711); });
    schu.first();
    EXPECT_EQ(schu.asString(u"NAZEV"), QString::fromUtf8("Údolí Jihlávky"));
    EXPECT_EQ(mUi->count(Kind::Error), 0);
}

TEST_F(TabulkyPorostu, OnceTheWindowIsGoneAStoredRowKeepsTheNameGiven)
{
    // The returned window is discarded at once, so the edit and post below run with none open and
    // the typed name is stored as it stands.
    Table &np = Tabulka(K::Tb_PorNP);
    (void)VytvorTabulkyPorostu(mCelek);
    np.first();
    np.edit();
    np.setValue(u"NAZEV", QStringLiteral("Vlastní název"));
    np.post();
    np.first();
    EXPECT_EQ(np.asString(u"NAZEV"), QString::fromUtf8("Vlastní název"));
}

TEST_F(TabulkyPorostu, LockedCodeListsMakeTheGridsAndPickersReadOnly)
{
    // The lock is set before the window is built, because the grids and the picker are examined
    // straight after opening.
    NastaveniUkladani().ZablokovatZmenyVPHS = true;
    const auto okno = VytvorTabulkyPorostu(mCelek);
    for (const TMrizkaEditoru *mrizka : okno->Mrizky())
        EXPECT_TRUE(mrizka->JenProCteni()) << mrizka->objectName().toStdString();
    EXPECT_FALSE(okno->findChild<TComboBoxCiselnikProTabulku *>(QStringLiteral("CobEVLKat"))->isEnabled());
}

TEST_F(TabulkyPorostu, TheSortButtonsSayHowTheListsAreSorted)
{
    const auto okno = VytvorTabulkyPorostu(mCelek);
    auto *nadpis = okno->findChild<QLabel *>(QStringLiteral("LabCis"));
    ASSERT_NE(nadpis, nullptr);
    okno->findChild<QPushButton *>(QStringLiteral("ButAbec"))->click();
    EXPECT_EQ(nadpis->text(), QString::fromUtf8("Číselníky tříděné abecedně"));
    okno->findChild<QPushButton *>(QStringLiteral("ButDleCisla"))->click();
    EXPECT_EQ(nadpis->text(), QString::fromUtf8("Číselníky tříděné dle čísla"));
    // The sample's one park gives a list of one entry, its code 3 as text.
    EXPECT_EQ(*okno->findChild<TComboBoxCiselnikProTabulku *>(QStringLiteral("CobNPKat"))->JinySloupec(),
              QStringList{"3"});
}
