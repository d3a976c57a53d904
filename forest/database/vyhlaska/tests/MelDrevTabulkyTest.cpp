// The upper and lower tables of soil-improving species of a management-set folder.

#include "forest/database/vyhlaska/MelDrevTabulky.h"

#include "forest/database/ciselniky/MelDRVyhlZTabulky.h"
#include "platform/data/DataError.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using platform::data::Database;
using platform::data::FieldType;
using platform::data::Table;

TEST(MelDrev, TheForestTypesOfAnUpperRowAreStoredUpperCasedAndEndingInX)
{
    const std::pair<const char *, const char *> pripady[] = {
        {"1a 2b", "1A 2B X"},
        {"a", " X"},
        {"", " X"},
        {"   ", " X"},
        {" 3k 4k x ", "3K 4K X"},
        {"5N X", "5N X"},
        {"5NX", "5NX X"},
    };
    for (const auto &[lt, ulozene] : pripady)
        EXPECT_EQ(NormalizovaneLTMelDrev(QString::fromLatin1(lt)), QString::fromLatin1(ulozene)) << lt;
}

namespace {

class MelDrevTabulka : public ::testing::Test
{
protected:
    MelDrevTabulka()
    {
        platform::data::FieldDefs pole{{QStringLiteral("Cislo_HS"), FieldType::Float}};
        for (int i = 1; i <= 10; ++i)
            pole.append({QStringLiteral("Mel_dr%1").arg(i), FieldType::String, 3});
        pole.append({{QStringLiteral("MZD"), FieldType::Integer, 2}, {QStringLiteral("LT"), FieldType::String, 80}});
        mTabulka = mDatabaze.createTable(QStringLiteral("MEL_DREV.DB"), pole);
    }

    void Pridej(int hs, const char *dr, int mzd, const char *lt)
    {
        mTabulka->append();
        mTabulka->setValue(u"Cislo_HS", hs);
        mTabulka->setValue(u"Mel_dr1", QString::fromLatin1(dr));
        mTabulka->setValue(u"MZD", mzd);
        mTabulka->setValue(u"LT", QString::fromLatin1(lt));
        mTabulka->post();
    }

    /// Set, first species, MZD and LT of every row in table order.
    QStringList Radky()
    {
        QStringList radky;
        for (mTabulka->first(); !mTabulka->eof(); mTabulka->next())
            radky << QStringLiteral("%1 %2 %3 %4")
                         .arg(mTabulka->asInteger(mTabulka->field(u"Cislo_HS")))
                         .arg(mTabulka->asString(u"Mel_dr1"))
                         .arg(mTabulka->asInteger(mTabulka->field(u"MZD")))
                         .arg(mTabulka->asString(u"LT"));
        return radky;
    }

    QTemporaryDir mSlozka;
    Database mDatabaze{QStringLiteral("DB_DEZ98"), mSlozka.path()};
    std::unique_ptr<Table> mTabulka;
};

} // namespace

TEST_F(MelDrevTabulka, RowsPostedThroughTheRuleAreNormalisedAndASetIsCopiedUnderANewNumber)
{
    PripojNormalizaciLT(*mTabulka);
    Pridej(21, "BK", 30, "1n 2n");
    Pridej(23, "DB", 25, "k");
    Pridej(21, "JD", 20, "3A X");
    EXPECT_EQ(ZkopirujHospodarskySoubor(*mTabulka, 21), 2);
    EXPECT_EQ(ZkopirujHospodarskySoubor(*mTabulka, 99), 0);
    EXPECT_EQ(Radky(), QStringList({"21 BK 30 1N 2N X", "23 DB 25  X", "21 JD 20 3A X", "10021 BK 30 1N 2N X",
                                    "10021 JD 20 3A X"}));
}

TEST_F(MelDrevTabulka, TheLowerTableHoldsTheDecreesRowsAndIsReplacedWhole)
{
    VytvorMelDRVyhl(mDatabaze);
    {
        auto dolni = mDatabaze.openTable(QStringLiteral("meldrvyhl.db"));
        EXPECT_EQ(dolni->fields().size(), 5);
        EXPECT_EQ(dolni->fields()[2].size, 3);
        dolni->first();
        dolni->edit();
        dolni->setValue(u"p", 77); // a planner's change, gone with the next creation
        dolni->post();
    }
    VytvorMelDRVyhl(mDatabaze);
    TMelDRVyhlZTabulky zdroj(mDatabaze);
    const QList<strlt_MZD> radky = zdroj.ZaznamyMelDRVyhl().value();
    ASSERT_EQ(radky.size(), 89);
    const auto text = [](const strlt_MZD &z) {
        return QStringLiteral("%1|%2|%3|%4|%5").arg(z.oHS).arg(z.LT, z.hDR).arg(z.p).arg(z.DR);
    };
    EXPECT_EQ(text(radky[0]), "13|0M,0K,0C,0Q,0P,0O,||5|,BK,DB,DBZ,JR,JD,DBC,BR,");
    EXPECT_EQ(text(radky[7]), "21|1N,2N,1C,2C,3N4,4N4,2M9,2K9,3M9,4M9,|DB|30|,BK,LP,LPV,HB,BR,JD,DB,DBZ,");
    EXPECT_EQ(text(radky[84]), "1|0R5,0R6||1|,BRP,KOS,") << "the row without its closing comma, as the decree has it";
    EXPECT_EQ(text(radky[88]), "3|9K,9Z,9Y,||0|,JR,");

    const auto otevrena = mDatabaze.openTable(NazevMelDRVyhl());
    EXPECT_THROW(VytvorMelDRVyhl(mDatabaze), platform::data::DataError) << "refused while a cursor has it open";
}
