// The rows of the main window's set grids on a unit in memory: rows added on
// entering an empty grid and on Down in the last row, deleted after the
// question, dropped when left empty, and the damage grid opened over the
// species grid.

#include "programs/Zorvan2015/mainform/f_main.h"
#include "programs/Zorvan2015/tests/CelekVPameti.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/prezcele/LHCPrezCele.h"
#include "forest/ui/nastroje/ForestUiClasses.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"
#include "forest/unit/celek/E_lesCel.h"
#include "framework/elements/Worlds.h"
#include "platform/ui/ScopedInteraction.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using Kind = platform::ui::ScriptedInteraction::Kind;
using platform::ui::Answer;
using M = TMainForm::TMrizkaRadku;

namespace {

// Shows the window over a unit with three species lines and makes it active before each test,
// because most of the row handling tested here is set off by focus moving into and out of the
// grids.
class RadkyTest : public ::testing::Test
{
protected:
    RadkyTest() : mSvet(std::make_unique<DEDEDirar>())
    {
        RegisterForestUiClasses();
        RegisterLesOddClasses();
        SetTheWorld(mSvet.get());
        NastavMistaVyhledavani({mSlozka.path(), mSlozka.path(), mSlozka.path()});
        mEtaz = NaplnCelek(mCelek, nullptr, 3);
        mOkno = std::make_unique<TMainForm>();
        // The unit is set before the window is first shown, because a window started without one
        // closes itself.
        mOkno->NastavLesniCelek(&mCelek);
        mOkno->show();
        mOkno->activateWindow();
        (void)QTest::qWaitForWindowActive(mOkno.get());
        mOkno->ZobrazAktualniPrvky();
        mZpravyOkna = mUi->texts({Kind::Message}).size();
    }
    ~RadkyTest() override
    {
        // The window is destroyed by hand while the world is still set; left to the member order,
        // it would go only after the global pointer was cleared.
        mOkno.reset();
        SetTheWorld(nullptr);
    }

    TStringGridMuj &Mrizka(M m) { return *mOkno->MrizkaRadku(m); }
    /// A key as typed: to the control that has the focus.
    static void Stiskni(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Some control must hold the focus. That can be a cell's editor and not the grid, so the
        // key takes the same way as a user's.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    /// The messages since the window was made (its code lists have no
    /// tables here, which it reports).
    [[nodiscard]] QStringList Zpravy() const { return mUi->texts({Kind::Message}).mid(mZpravyOkna); }
    TPorost &Porost() { return *mCelek.LHC().AktualniPorostKdyzJe(); }
    int Drevin() { return mEtaz->DrevinaMN()->PocetPrvku(); }
    /// A species line whose code is only blanks, current.
    TDrevina &PrazdnaDrevina()
    {
        // The set takes the new line as its fourth. Leaving the species grid drops and frees it,
        // so the returned reference must not be used after that.
        auto *drevina = new TDrevina;
        mEtaz->DrevinaMN()->SetNextElement(drevina);
        drevina->SetDR_ZKR(QStringLiteral("  "));
        mEtaz->DrevinaMN()->SetAktualniPrvek(drevina);
        mOkno->ZobrazAktualniPrvky();
        return *drevina;
    }
    int RadekDreviny(TDrevina &drevina)
    {
        // Searches by element from row 1, below the header, so the caller need not know the line's
        // position. The result is -1 when the grid does not show the line.
        TStringGridMuj &mrizka = Mrizka(M::Drevina);
        for (int r = 1; r < mrizka.RowCount(); ++r)
            if (mrizka.PrvekRadku(r) == &drevina)
                return r;
        return -1;
    }

    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mSlozka;
    std::unique_ptr<DEDEDirar> mSvet;
    TLesniCelek mCelek;
    TEtaz *mEtaz = nullptr;
    std::unique_ptr<TMainForm> mOkno;
    qsizetype mZpravyOkna = 0;
};

TEST_F(RadkyTest, EnteringTheEmptyCategoriesGridAddsARowAndDownOnTheLastRowAppendsOne)
{
    ASSERT_EQ(Porost().Kategorie1MN()->PocetPrvku(), 0);
    TStringGridMuj &kategorie = Mrizka(M::Kategorie1);
    // Focus alone adds the row; no key is pressed. Over the whole test the set goes from 0 to 1 on
    // entering, stays at 1 on the first Down, reaches 2 on the second and returns to 1 on leaving.
    kategorie.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Porost().Kategorie1MN()->PocetPrvku(), 1);
    EXPECT_EQ(kategorie.RowCount(), 2) << "the header and the new row";
    // Down on the empty row finds it again; filled, it gets a new one.
    Stiskni(Qt::Key_Down);
    EXPECT_EQ(Porost().Kategorie1MN()->PocetPrvku(), 1);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Prázdný řádek Kategorie existuje. Zobrazuji existujicí řádek Kategorie.")});
    // The cell is focused first so that the typed text lands in the category column of the new
    // row.
    kategorie.FocusCell(kategorie.NajdiSloupec(QStringLiteral("KATEGORIE")), 1);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10a"));
    // The typed text has to reach the element before the row is judged, or this Down would find an
    // empty row again and add nothing.
    Stiskni(Qt::Key_Down);
    EXPECT_EQ(Porost().Kategorie1MN()->PocetPrvku(), 2);
    EXPECT_EQ(kategorie.RowCount(), 3);
    // Leaving drops the empty row again.
    Mrizka(M::ZvlSt).setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Porost().Kategorie1MN()->PocetPrvku(), 1);
}

TEST_F(RadkyTest, ASpeciesLineWithABlankCodeIsDroppedWhenTheGridIsLeft)
{
    PrazdnaDrevina();
    ASSERT_EQ(Drevin(), 4);
    // The grid must be entered before it can be left: the check for blank codes runs when the
    // focus moves on to the next grid.
    Mrizka(M::Drevina).setFocus(Qt::TabFocusReason);
    Mrizka(M::Zalesneni).setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Drevin(), 3);
    EXPECT_EQ(mEtaz->SmazanyDrevinaMN()->PocetPrvku(), 0) << "freed, not deleted";
}

TEST_F(RadkyTest, CtrlDeleteAsksAndDeletesOnlyOnYesWithTheSpeciesChecksOnAfterwards)
{
    // The cases run in this order on the same storey: No leaves all three lines, Yes then takes
    // one away.
    const struct
    {
        Answer odpoved;
        int drevin;
    } pripady[] = {{Answer::No, 3}, {Answer::Yes, 2}};
    TStringGridMuj &dreviny = Mrizka(M::Drevina);
    for (const auto &p : pripady) {
        // The question is asked while the key is being handled, so its answer has to be queued
        // beforehand.
        mUi->pushAnswer(p.odpoved);
        dreviny.setFocus(Qt::TabFocusReason);
        dreviny.FocusCell(0, 1);
        Stiskni(Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(Drevin(), p.drevin);
        // Checked after both answers, so a refused deletion too must leave the switch on.
        EXPECT_TRUE(PrepinaceRadku().ProvadetDrevinaExitSwitch);
    }
    // One question for each case, with the same wording.
    EXPECT_EQ(mUi->texts({Kind::Repeated}),
              QStringList(2, QStringLiteral("Mám opravdu smazat řádek dřeviny?\n\n")));
    EXPECT_TRUE(mEtaz->BylEditovan());
    EXPECT_NE(mEtaz->DrevinaMN()->AktualniPrvek(), nullptr) << "the first remaining line is current";
}

TEST_F(RadkyTest, TheDamageColumnOpensTheDamageGridOnlyForASpeciesWithACode)
{
    TStringGridMuj &dreviny = Mrizka(M::Drevina);
    TStringGridMuj &poskozeni = Mrizka(M::Poskozeni);
    // The column is looked up by its property, so the test does not depend on the order of the
    // columns.
    const int sloupec = dreviny.NajdiSloupec(QStringLiteral("Poskozeni_Ciselne_Prelamane"));
    ASSERT_GE(sloupec, 0);
    TDrevina &prazdna = PrazdnaDrevina();
    dreviny.setFocus(Qt::TabFocusReason);
    dreviny.FocusCell(sloupec, RadekDreviny(prazdna));
    EXPECT_FALSE(poskozeni.isVisible());
    EXPECT_FALSE(PrepinaceRadku().ZobrazovatPoskozeniSwitch);
    EXPECT_NE(dreviny.Col(), sloupec) << "the cell is not selected";

    // The first line has a code, unlike the blank one added above, so the same column now opens
    // the damage grid.
    auto *sm = PrvkyMnoziny<TDrevina>(mEtaz->DrevinaMN()).first();
    dreviny.FocusCell(sloupec, RadekDreviny(*sm));
    EXPECT_EQ(mEtaz->DrevinaMN()->AktualniPrvek(), sm);
    EXPECT_TRUE(poskozeni.isVisible());
    EXPECT_TRUE(PrepinaceRadku().ZobrazovatPoskozeniSwitch);
    // Focusing the cell also made this species current, and the damage grid must show that
    // species' own set and no other.
    EXPECT_EQ(poskozeni.ObLesMN(), sm->PoskozeniMN());
    // The opened grid may not reach below the bottom edge of the species grid.
    EXPECT_LE(poskozeni.y() + poskozeni.height(), dreviny.y() + dreviny.height());

    // Leaving it drops the empty damage line and closes it.
    dreviny.setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(poskozeni.isVisible());
    EXPECT_FALSE(PrepinaceRadku().ZobrazovatPoskozeniSwitch);
    // Opening the damage grid gave the species an empty line; nothing was typed into it, so none
    // may remain.
    EXPECT_EQ(sm->PoskozeniMN()->PocetPrvku(), 0);
}

TEST_F(RadkyTest, AddingARowWithoutItsOwnerSaysWhatToAddFirst)
{
    // A storey without a current species: the damage grid has no owner.
    mEtaz->DrevinaMN()->Vyprazdni();
    mOkno->ZobrazAktualniPrvky();
    // The handler is called directly: the damage grid is opened from a species line, there is none
    // here, and a hidden widget receives no focus.
    mOkno->MrizkaRadkuEnter(M::Poskozeni);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Napřed přidej drevinu")});
}

} // namespace
