// The growth table and the MZD table read from Paradox tables of a folder.

#include "forest/database/ciselniky/MelDRVyhlZTabulky.h"
#include "forest/database/ciselniky/RustTabZTabulky.h"

#include "platform/data/DataError.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using platform::data::Database;
using platform::data::FieldDefs;
using platform::data::FieldType;

namespace {

// Values go in by position, so each row must follow the field order of `pole`; a row shorter than
// the field list leaves the remaining fields unset.
void Vypln(Database &databaze, const QString &nazev, const FieldDefs &pole, int klic, const QList<QVariantList> &radky)
{
    auto tabulka = databaze.createTable(nazev, pole, klic);
    for (const QVariantList &radek : radky) {
        tabulka->append();
        for (int i = 0; i < radek.size(); ++i)
            tabulka->setValue(i, radek[i]);
        tabulka->post();
    }
}

const FieldDefs RustTabPole{{QStringLiteral("KOD"), FieldType::String, 4},  {QStringLiteral("BON_A"), FieldType::Integer},
                            {QStringLiteral("VEK"), FieldType::Integer},    {QStringLiteral("VEK5"), FieldType::Integer},
                            {QStringLiteral("BEZNPRIR"), FieldType::Float}, {QStringLiteral("Z_HR_H"), FieldType::Float},
                            {QStringLiteral("CELKPROD"), FieldType::Float}};

} // namespace

// The asked key SM, 28, 21, 0 is not in the table. It falls between the SM rows of ages 20 and 30,
// and the expected hit is the following key, 30, although age 20 is closer in number. The age 30
// row is also written before the age 20 row, so the result must not depend on the order of
// writing.
TEST(RustTabZTabulky, ReadsEveryRecordForTheNearestKeySearch)
{
    QTemporaryDir slozka;
    Database databaze(QStringLiteral("DB_TAB"), slozka.path());
    Vypln(databaze, QStringLiteral("RustTab.DB"), RustTabPole, 4,
          {{"SM", 28, 30, 35, 9.5, 4000.0, 5200.0},
           {"SM", 28, 20, 25, 7.0, 2500.0, 3000.0},
           {"BK", 24, 30, 35, 6.0, 3000.0, 3500.0}});
    // The name differs in letter case from the table created above, so the source has to find it
    // regardless of case.
    TRustTabZTabulky zdroj(databaze, QStringLiteral("rusttab.db"));
    TRustovaTabulka tabulka(zdroj);
    const TRadekRustoveTabulky *radek = tabulka.NajdiNejblizsi(QStringLiteral("SM"), 28, 21, 0);
    ASSERT_NE(radek, nullptr);
    EXPECT_EQ(radek->Vek, 30);
    EXPECT_EQ(radek->Ctvrte, 35);
    EXPECT_DOUBLE_EQ(radek->BEZNPRIR, 9.5);
    EXPECT_DOUBLE_EQ(radek->CELKPROD, 5200.0);
    EXPECT_EQ(zdroj.ZaznamyRustTab().size(), 3);
}

TEST(RustTabZTabulky, AMissingTableOrColumnIsAnError)
{
    QTemporaryDir slozka;
    Database databaze(QStringLiteral("DB_TAB"), slozka.path());
    TRustTabZTabulky zdroj(databaze);
    EXPECT_THROW((void)zdroj.ZaznamyRustTab(), platform::data::DataError);
    // Cutting the field list to six leaves out CELKPROD. The table now exists and has no rows, so
    // only the missing column can cause the second error.
    Vypln(databaze, QStringLiteral("RustTab.DB"), RustTabPole.mid(0, 6), 4, {});
    EXPECT_THROW((void)zdroj.ZaznamyRustTab(), platform::data::DataError);
}

TEST(MelDRVyhlZTabulky, AFolderWithoutTheTableKeepsTheBuiltInTable)
{
    QTemporaryDir slozka;
    Database databaze(QStringLiteral("DB_DEZ98"), slozka.path());
    TMelDRVyhlZTabulky zdroj(databaze);
    TTabulkaMZD mzd;
    mzd.NactiMelDrVyhl(zdroj);
    EXPECT_TRUE(mzd.JeVestavena());

    // The same source and the same `mzd` are used again after the table appears, so the earlier
    // miss must not be remembered.
    Vypln(databaze, QStringLiteral("MelDRVyhl.DB"),
          {{QStringLiteral("oHS"), FieldType::Integer},
           {QStringLiteral("LT"), FieldType::String, 60},
           {QStringLiteral("hDR"), FieldType::String, 10},
           {QStringLiteral("p"), FieldType::Integer},
           {QStringLiteral("DR"), FieldType::String, 60}},
          0, {{1, "1a, 2b", "", 20, "bk,jd"}, {21, "3k", "SM", 25, ",DB,"}});
    const std::optional<QList<strlt_MZD>> zaznamy = zdroj.ZaznamyMelDRVyhl();
    ASSERT_TRUE(zaznamy);
    ASSERT_EQ(zaznamy->size(), 2);
    // The source returns the records as a list counted from 0, while `MZDZaznam` below counts from
    // 1.
    EXPECT_EQ((*zaznamy)[1].oHS, 21);
    EXPECT_EQ((*zaznamy)[1].hDR, QStringLiteral("SM"));
    mzd.NactiMelDrVyhl(zdroj);
    EXPECT_FALSE(mzd.JeVestavena());
    // Loading normalises the lists: "1a, 2b" becomes upper case, loses its blank and gains a
    // closing comma. DR also gets a leading comma, so "bk,jd" turns into ",BK,JD,".
    EXPECT_EQ(mzd.MZDZaznam(1).LT, QStringLiteral("1A,2B,"));
    EXPECT_EQ(mzd.MZDZaznam(1).DR, QStringLiteral(",BK,JD,"));
    EXPECT_EQ(mzd.MZDZaznam(2).p, 25);
}
