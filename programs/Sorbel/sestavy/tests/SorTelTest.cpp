/*
 * Checks the paging and the printed rows of the stand report on a fresh database in a temporary
 * folder. Both tests write stands, page them with StrankujPorosty for a given report layout, and
 * then read back the stored page numbers, the report rows or the drawn texts. The first one also
 * deletes a stand to see its rows go.
 */
#include "programs/Sorbel/sestavy/SorTel.h"

#include "programs/Sorbel/databaze/SorData.h"
#include "programs/Sorbel/sestavy/tests/PorostyTestu.h"
#include "platform/canvas/BandReport.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/ReportRows.h"
#include "platform/canvas/tests/TestFonts.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <map>

using namespace sorbel;

namespace {

using platform::data::Database;

class SorTel : public testing::Test
{
protected:
    SorTel()
    {
        platform::canvas::tests::useTestFonts();
        ZalozTabulky(mDb);
        (void)UpgradeStruktury(mDb);
    }

    // Stand key to page number, read from SorSest row by row. The map sorts by key, so the
    // expected value does not depend on the table's order.
    [[nodiscard]] std::map<int, int> Stranky()
    {
        std::map<int, int> s;
        auto t = mDb.openTable(SorSest);
        for (t->first(); !t->eof(); t->next())
            s[static_cast<int>(t->asInteger(u"KLIC"))] = static_cast<int>(t->asInteger(u"STRANKA"));
        return s;
    }

    platform::ui::ScopedInteraction mUi;
    // Declared before mDb, which takes its path, and destroyed after it, so the folder outlives
    // the database.
    QTemporaryDir mSlozka;
    Database mDb{NazevDatabaze, mSlozka.path()};
};

TEST_F(SorTel, AStandTallerThanTheRestOfThePageStartsTheNextOne)
{
    // Stand 1 (compartment 2) has 60 species rows: more than the first page
    // holds below the title and the column header.
    std::vector<const char *> mnoho(60, "SM");
    sorbel_testy::ZapisPorosty(mDb, {{2, mnoho, 1}, {1, {"SM", "BK"}, 1}, {3, {"BK"}, 1}});
    const platform::canvas::BandReport sestava = SestavaSorbelu(false);
    StrankujPorosty(mDb, sestava);
    // In the report's order: compartment 1 (key 2) on page 1, the tall stand
    // on page 2, compartment 3 after it on page 3.
    EXPECT_EQ(Stranky(), (std::map<int, int>{{1, 2}, {2, 1}, {3, 3}}));

    const QList<QVariantList> radky = RadkySestavy(mDb, 0, 2147483647);
    // 60 + 2 + 1 species rows. A wrong count stops the test here, because the lines below index
    // the rows directly.
    ASSERT_EQ(radky.size(), 63);
    const int klic = static_cast<int>(PoleSestavy().indexOf(QStringLiteral("KLIC")));
    const int kod = static_cast<int>(PoleSestavy().indexOf(QStringLiteral("DR_KOD")));
    EXPECT_EQ(radky[0][klic].toInt(), 2);
    EXPECT_EQ(radky[1][kod].toInt(), 10);  // the species by code
    EXPECT_EQ(radky.last()[klic].toInt(), 3);
    for (const QVariantList &r : radky)
        ASSERT_EQ(r.size(), PoleSestavy().size());

    // A deleted stand is neither paged nor printed.
    ZrusPorost(mDb, 2);
    // 63 rows less the two species of stand 2.
    EXPECT_EQ(RadkySestavy(mDb, 0, 2147483647).size(), 61);
    // Equal bounds take in stand 3 alone, with its single species.
    EXPECT_EQ(RadkySestavy(mDb, 3, 3).size(), 1);
}

TEST_F(SorTel, TheReportPrintsEveryStandWithItsSpeciesAndTheCommentWhenAsked)
{
    sorbel_testy::ZapisPorosty(mDb, {{1, {"SM", "BK"}, 2}});
    TPorost p = NactiPorost(mDb, 1);
    p.KOMENT = QStringLiteral("Měřeno v dubnu");
    UlozPorost(mDb, p);
    // The same stand is paged and recorded twice, so the printing of the comment is the one thing
    // that differs between the rounds.
    for (const bool komentar : {false, true}) {
        const platform::canvas::BandReport sestava = SestavaSorbelu(komentar);
        StrankujPorosty(mDb, sestava);
        const platform::canvas::ReportRows radky(PoleSestavy(), RadkySestavy(mDb, 1, 1));
        const auto stranky = sestava.record(radky, 72);
        QStringList texty;
        for (int s = 0; s < stranky->recording().pageCount(); ++s)
            texty << stranky->recording().texts(s);
        EXPECT_TRUE(texty.contains(QStringLiteral("10,25"))) << komentar;
        EXPECT_TRUE(texty.contains(QStringLiteral("11,25"))) << komentar;
        EXPECT_TRUE(texty.contains(QStringLiteral("12,13"))) << komentar;  // JVT, two decimals
        // Compared with the flag, not just expected: without the flag the comment must be absent.
        EXPECT_EQ(texty.contains(QStringLiteral("Měřeno v dubnu")), komentar);
    }
}

} // namespace
