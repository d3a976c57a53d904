// Sequential search: where it starts, where it leaves the data set, and how
// it compares.

#include "forest/database/ovr98/Kfindtab.h"

#include "platform/data/Table.h"

#include <gtest/gtest.h>

using platform::data::FieldDefs;
using platform::data::FieldType;
using platform::data::Table;

namespace {

// Builds an open table with one row per abbreviation and goes back to row 1 at the end, since
// appending moves the cursor.
std::unique_ptr<Table> Tabulka(const QStringList &zkratky)
{
    const FieldDefs pole{{QStringLiteral("DR_ZKR"), FieldType::String, 3}};
    auto tabulka = Table::createInMemory(QStringLiteral("DREVINA"), pole);
    for (const QString &zkratka : zkratky) {
        tabulka->append();
        tabulka->setValue(0, zkratka);
        tabulka->post();
    }
    tabulka->first();
    return tabulka;
}

struct Pripad
{
    const char *nazev;
    QStringList radky;
    int posun; // rows moved after first() before the search; -1: next() then prior()
    TFindStyle styl;
    bool zpet;
    const char *hledany;
    bool presne;
    bool nalezeno;
    int radekPotom; // recordNumber() after the search
};

} // namespace

TEST(TKSekvenFind, Hledej)
{
    // SM stands in rows 2 and 4, BK only in row 1, which lies before the start of the failed
    // search from the current row 3.
    const QStringList SM_BK_SM{"BK", "SM", "JD", "SM"};
    // The first two cases both start with the cursor on row 1. Unmoved, FromNext finds SM in row 1
    // itself; after next() and prior() it begins behind that row and finds row 3. So the fact of
    // having moved decides, not the row number. Without ToBack a failure leaves the cursor where
    // the search began: row 1 for FromTop, though the cursor stood on row 3, and row 3 for
    // FromCurrent, which does not wrap round to the BK in row 1.
    const Pripad pripady[] = {
        {"FromNext on an unmoved table starts at its first row", {"SM", "BK"}, 0, TFindStyle::FromNext, false, "SM",
         true, true, 1},
        {"FromNext after a move starts after the current row", {"SM", "BK", "SM"}, -1, TFindStyle::FromNext, false,
         "SM", true, true, 3},
        {"FromCurrent finds the current row", SM_BK_SM, 1, TFindStyle::FromCurrent, false, "SM", true, true, 2},
        {"FromTop finds the first match", SM_BK_SM, 3, TFindStyle::FromTop, false, "SM", true, true, 2},
        {"a failed search stays on the start row", SM_BK_SM, 2, TFindStyle::FromTop, false, "XX", true, false, 1},
        {"a failed search from the current row stays there", SM_BK_SM, 2, TFindStyle::FromCurrent, false, "BK", true,
         false, 3},
        {"ToBack returns after a find", SM_BK_SM, 2, TFindStyle::FromTop, true, "SM", true, true, 3},
        {"ToBack returns after a failure", SM_BK_SM, 2, TFindStyle::FromTop, true, "XX", true, false, 3},
        {"the value is compared whole", {"SMR", "BK"}, 0, TFindStyle::FromTop, false, "SM", false, false, 1},
        {"not exact ignores letter case", {"BK", "SM"}, 0, TFindStyle::FromTop, false, "sm", false, true, 2},
        {"exact minds letter case", {"BK", "SM"}, 0, TFindStyle::FromTop, false, "sm", true, false, 1},
        {"not exact folds Czech letters too", {"BK", "ŽÁB"}, 0, TFindStyle::FromTop, false, "žáb", false, true, 2},
        {"an empty table finds nothing", {}, 0, TFindStyle::FromTop, false, "SM", false, false, 0},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Each case gets a fresh table, because FromNext depends on whether the cursor was moved
        // before.
        auto tabulka = Tabulka(p.radky);
        if (p.posun < 0) {
            tabulka->next();
            tabulka->prior();
        }
        for (int i = 0; i < p.posun; ++i)
            tabulka->next();
        TKSekvenFind hledani;
        hledani.SetDataSource(tabulka.get());
        // The field is defined as DR_ZKR, so this also shows that the field name is found in any
        // letter case.
        hledani.SetDataField(QStringLiteral("dr_zkr"));
        hledani.SetFindStyle(p.styl);
        hledani.SetToBack(p.zpet);
        EXPECT_EQ(hledani.Hledej(QString::fromUtf8(p.hledany), p.presne), p.nalezeno);
        EXPECT_EQ(tabulka->recordNumber(), p.radekPotom);
    }
}

// The cursor stands on row 3 and has to be there after both counts. The sm in row 2 is not
// counted, and S does not match as the beginning of SM.
TEST(TKSekvenFind, PocetVyskytuIsCaseSensitiveAndLeavesTheRow)
{
    auto tabulka = Tabulka({"SM", "sm", "BK", "SM"});
    tabulka->next();
    tabulka->next();
    TKSekvenFind hledani;
    hledani.SetDataSource(tabulka.get());
    hledani.SetDataField(QStringLiteral("DR_ZKR"));
    EXPECT_EQ(hledani.PocetVyskytu(QStringLiteral("SM")), 2);
    EXPECT_EQ(hledani.PocetVyskytu(QStringLiteral("S")), 0);
    EXPECT_EQ(tabulka->recordNumber(), 3);
}

TEST(TKSekvenFind, WithoutDataSetOrFieldNothingIsSearched)
{
    auto tabulka = Tabulka({"BK", "SM"});
    TKSekvenFind hledani;
    EXPECT_EQ(hledani.FindStyle(), TFindStyle::FromCurrent);
    EXPECT_FALSE(hledani.ToBack());
    EXPECT_FALSE(hledani.Hledej(QStringLiteral("SM"), false));
    EXPECT_EQ(hledani.PocetVyskytu(QStringLiteral("SM")), 0);
    hledani.SetDataSource(tabulka.get());
    EXPECT_FALSE(hledani.Hledej(QStringLiteral("SM"), false)) << "no field name";
    hledani.SetDataField(QStringLiteral("ZAST"));
    hledani.SetFindStyle(TFindStyle::FromTop);
    EXPECT_FALSE(hledani.Hledej(QStringLiteral("SM"), false)) << "no such field";
    EXPECT_EQ(hledani.PocetVyskytu(QStringLiteral("SM")), 0);
    // SM is in row 2, so a search that ran after all would have moved the cursor off row 1.
    EXPECT_EQ(tabulka->recordNumber(), 1);
    // The field name set next is valid again, which leaves the closed table as the sole reason for
    // the refusal.
    tabulka->close();
    hledani.SetDataField(QStringLiteral("DR_ZKR"));
    EXPECT_FALSE(hledani.Hledej(QStringLiteral("SM"), false)) << "a closed data set";
}
