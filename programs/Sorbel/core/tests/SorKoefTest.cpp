/*
 * Pins down how cell texts become numbers and back, how abbreviations map to volume groups, and
 * how the form height is found from species, age, diameter and height. The first two tests need no
 * data, while the last writes its own tables into a temporary folder and loads them from there.
 * Cases stand in small tables, and a failing one is named in the message.
 */
#include "programs/Sorbel/core/SorKoef.h"

#include "programs/Sorbel/core/tests/KoeficientyTestu.h"
#include "platform/data/Database.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace sorbel;

namespace {

TEST(CisloZTextu, BlankOrUnreadableTextGivesTheDefault)
{
    const struct
    {
        const char *Text;
        double Vychozi;
        double Cislo;
    } pripady[] = {{"  ", 1, 1}, {"abc", 0, 0}, {" 2,5 ", 0, 2.5}, {"2.5", 0, 2.5}, {"", 7, 7}, {"-3", 0, -3}};
    for (const auto &p : pripady)
        EXPECT_EQ(CisloZTextu(QString::fromLatin1(p.Text), p.Vychozi), p.Cislo) << p.Text;
    EXPECT_EQ(TextCisla(2.5), QStringLiteral("2,5"));
    // The notebook stores results as text and parses them again in later steps, so the round trip
    // has to be exact even for 1/3.
    EXPECT_EQ(CisloZTextu(TextCisla(1.0 / 3), 0), 1.0 / 3);
}

TEST(SkupinaObjemu, TheCaliperingTableGroupsWithSouAmongTheSpruces)
{
    const struct
    {
        const char *Zkratka;
        const char *Skupina;
    } pripady[] = {{"JAL", "ker"}, {"SOU", "sm"}, {"sou", "sm"}, {"sm", "sm"}, {"DG", "dg"},
                   {"JIV", "tp"}, {"KS", "bk"},  {"SOJ", ""},   {"XYZ", ""}};
    for (const auto &p : pripady)
        EXPECT_EQ(SkupinaObjemu(QString::fromLatin1(p.Zkratka)), QString::fromLatin1(p.Skupina)) << p.Zkratka;
}

TEST(SpoctiJVT, TheFirstRowCoveringAgeAndDiameterWithUpperBoundsOutside)
{
    QTemporaryDir slozka;
    platform::data::Database db(QStringLiteral("DBSorbel"), slozka.path());
    // The SM rows meet at age 60 and at diameter 40, so a case on a shared bound shows which of
    // two rows it falls to.
    sorbel_testy::ZapisKoeficienty(db, {{"SM", 1, 0, 60, 0, 100, 1, 0, 0},
                                        {"SM", 1, 60, 200, 0, 40, 2, 0.5, 0.01},
                                        {"SM", 1, 60, 200, 40, 100, 3, 0, 0},
                                        {"BK", 50, 0, 300, 0, 100, 4, 0, 0}});
    TFSorKoef k;
    k.NactiKoeficienty(db);
    ASSERT_EQ(k.Dreviny().size(), 2u);
    EXPECT_EQ(k.Dreviny().at(QStringLiteral("SM")).Radky.size(), 3u);
    EXPECT_EQ(k.Dreviny().at(QStringLiteral("BK")).NKOD, 50);
    const struct
    {
        const char *Zkratka;
        int Vek;
        double D;
        double Jvt;
    } pripady[] = {
        {"SM", 59, 30, 1},                           // the first row
        {"SM", 60, 30, 2 + 0.5 * 20 + 0.01 * 400},   // age 60 belongs to the second
        {"SM", 200, 30, 0},                          // beyond every row
        {"SM", 100, 40, 3},                          // d = MAX_D of the second row: the third
        {"BK", 100, 30, 4},
        {"DB", 100, 30, 0},                          // no entry
    };
    // The height is 20 in each case; for the second SM row that gives 2 + 10 + 4 = 16.
    for (const auto &p : pripady)
        EXPECT_DOUBLE_EQ(k.SpoctiJVT(QString::fromLatin1(p.Zkratka), p.Vek, p.D, 20), p.Jvt)
            << p.Zkratka << " " << p.Vek << " " << p.D;
    k.UvolniKoeficienty();
    // The same input gave 4 above, so 0 shows that the coefficients are gone.
    EXPECT_EQ(k.SpoctiJVT(QStringLiteral("BK"), 100, 30, 20), 0);
}

} // namespace
