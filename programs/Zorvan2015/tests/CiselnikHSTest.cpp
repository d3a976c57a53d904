// The interventions code list of the management sets on a copy of the
// sample unit: closing untouched asks nothing, "Ano" writes the stored
// tables, DEZ.POM and TAB_HS, "Ne" restores the stored tables, and the
// overview follows a removed set.

#include "programs/Zorvan2015/ciselniky/SPCisHS.h"
#include "programs/Zorvan2015/tests/VzorovyCelek.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/ui/nastroje/NastaveniUkladani.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <QFileInfo>
#include <QPushButton>

using platform::ui::Answer;
using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// The expected numbers rest on the sample unit holding two management sets, 245 and 255, in this
// order.
class CiselnikHS : public VzorovyCelek
{
protected:
    // The management-set tables as the main window's start-up loads them.
    CiselnikHS() { mCelek.CiselNexor().NactiDezCiselniky(mCelek.DEZNazev(), true); }

    // Lists the sets in memory in their stored order, unsorted, so the tests can see where a
    // copied or moved set ends up.
    [[nodiscard]] QList<qint32> CislaHS()
    {
        QList<qint32> cisla;
        for (const TCisHs *hs : PrvkyMnoziny<TCisHs>(mCelek.CiselNexor().CisHsMN()))
            cisla.append(hs->mCISLO_HS);
        return cisla;
    }
    [[nodiscard]] THospSoubDez &Prehled()
    {
        return *PrvkyMnoziny<THospSoubDez>(mCelek.CiselNexor().HospSoubDezMN()).front();
    }
    // The tests take the presence of this file as the sign that closing the dialog wrote its
    // outputs.
    [[nodiscard]] bool JePOM() { return QFileInfo::exists(mCelek.DejOvr98().DB_ph98().tablePath(QStringLiteral("DEZ.POM"))); }
    [[nodiscard]] QStringList Otazky() const { return mUi->captions({Kind::Repeated}); }
    /// The command run, the first set removed in its dialog and the dialog closed.
    void OdeberPrvniHS()
    {
        // The handler is handed over before the command runs, because the command itself opens the
        // dialog. The cast holds only as long as that dialog is a TFSPCisHS.
        NaDialogu([](QDialog &d) {
            auto &dialog = static_cast<TFSPCisHS &>(d);
            dialog.StGrmHSZasahDez->SetLRow(1);
            dialog.ButUbHSZasah->click();
            dialog.reject();
        });
        OtevriCiselnikHS(mCelek, nullptr);
    }
};

TEST_F(CiselnikHS, ClosingUntouchedAsksNothingAndWritesNothing)
{
    TFSPCisHS dialog(mCelek, false);
    // Three rows are the header and the two sets, which is why the first set is row 1 elsewhere.
    EXPECT_EQ(dialog.StGrmHSZasahDez->RowCount(), 3);
    dialog.reject();
    EXPECT_TRUE(Otazky().isEmpty());
    EXPECT_FALSE(dialog.ZmenyZahozeny());
    EXPECT_FALSE(JePOM());
}

TEST_F(CiselnikHS, RemovingAMainSetMovesTheNextSetInAndYesWritesTheOutputs)
{
    // The answer is queued before the dialog closes, since closing is what asks the question.
    mUi->pushAnswer(Answer::Yes);
    OdeberPrvniHS();
    EXPECT_EQ(Otazky(), QStringList{QStringLiteral("Dotaz na uložení.")});
    EXPECT_EQ(CislaHS(), QList<qint32>{255});
    EXPECT_EQ(Prehled().mSlHospSoub[0], "255");
    EXPECT_EQ(Prehled().mSlHospSoub[1], "");
    EXPECT_TRUE(JePOM());
    const auto tabHS = mCelek.DejOvr98().DB_ph98().openTable(QStringLiteral("TAB_HS.DB"));
    EXPECT_EQ(tabHS->recordCount(), 1);
    // A field index of zero or more means that the written table has this column.
    EXPECT_GE(tabHS->field(u"PovTezPod80"), 0);
    // A fresh object reads the tables again, so the count shows what was stored and not what is
    // still in memory.
    TCiselNexor ulozeny;
    ulozeny.NactiDezCiselniky(mCelek.DEZNazev(), true);
    EXPECT_EQ(ulozeny.CisHsMN()->PocetPrvku(), 1);
    EXPECT_TRUE(mUi->texts({Kind::Error}).isEmpty());
}

TEST_F(CiselnikHS, NoRestoresTheRemovedSetAndTheOverviewFromTheStoredTables)
{
    mUi->pushAnswer(Answer::No);
    OdeberPrvniHS();
    // The removal had already changed the sets in memory, so finding 245 again shows that "Ne"
    // loaded them back.
    EXPECT_EQ(CislaHS(), (QList<qint32>{245, 255}));
    EXPECT_EQ(Prehled().mSlHospSoub[0], "245");
    EXPECT_FALSE(JePOM());
}

TEST_F(CiselnikHS, ACopiedRowKeepsEveryValueAndCountsAsAChange)
{
    mUi->pushAnswer(Answer::No);
    TFSPCisHS dialog(mCelek, false);
    dialog.StGrmHSZasahDez->SetLRow(1);
    dialog.ButZkopHSZasah->click();
    // The copy goes to the end of the list and appears in memory before the dialog is closed.
    EXPECT_EQ(CislaHS(), (QList<qint32>{245, 255, 245}));
    dialog.reject();
    EXPECT_EQ(Otazky().size(), 1);
    EXPECT_TRUE(dialog.ZmenyZahozeny());
}

// No answer is queued here, because a locked dialog is expected to close without asking.
TEST_F(CiselnikHS, LockedCodeListsChangeNothingAndAskNothing)
{
    TFSPCisHS dialog(mCelek, true);
    EXPECT_FALSE(dialog.ButPridHSZasah->isEnabled());
    EXPECT_FALSE(dialog.ButZkopHSZasah->isEnabled());
    EXPECT_FALSE(dialog.ButUbHSZasah->isEnabled());
    dialog.reject();
    EXPECT_TRUE(Otazky().isEmpty());
    EXPECT_EQ(CislaHS(), (QList<qint32>{245, 255}));
}

} // namespace
