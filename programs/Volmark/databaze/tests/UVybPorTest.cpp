#include "programs/Volmark/databaze/UVybPor.h"

#include "programs/Volmark/core/Zapisnik.h"
#include "programs/Volmark/databaze/UDatabaze.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using platform::data::Database;
using Kind = platform::ui::ScriptedInteraction::Kind;

class UVybPor : public testing::Test
{
protected:
    void SetUp() override
    {
        mDb = std::make_unique<Database>(NazevDatabaze, mSlozka.path());
        ZalozTabulky(*mDb);
    }

    /// Stores a notebook of one species under the designation text.
    int Uloz(const char *oznaceni, bool vypocteno = false)
    {
        TZapisnik z;
        z.Oznaceni = RozlozOznaceni(QString::fromLatin1(oznaceni));
        z.AktualniDrevina.DR_ZKR = QStringLiteral("SM ");
        z.AktualniDrevina.VYPOCTENO = vypocteno;
        z.AktualniDrevina.Cetnost[1] = 2;
        (void)z.UlozAktualniDrevinu(81);
        EXPECT_TRUE(UlozZapisnik(*mDb, z));
        return z.KlicZaznamu;
    }

    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mSlozka;
    std::unique_ptr<Database> mDb;
};

TEST_F(UVybPor, KeysStartAtOneAndReuseADeletedStandsSlot)
{
    EXPECT_EQ(Uloz("1A1"), 1);
    EXPECT_EQ(Uloz("2A1"), 2);
    EXPECT_EQ(Uloz("3A1"), 3);
    ZrusPorost(*mDb, 2);
    EXPECT_EQ(NovyKlic(*mDb), 2);
    EXPECT_EQ(NovyKlic(*mDb), 4);
}

TEST_F(UVybPor, TheListIsInDesignationOrderAndFiltered)
{
    (void)Uloz("5B", true);
    (void)Uloz("105003A", false);
    (void)Uloz("5A", false);
    const auto oddeleni = [](const std::vector<TPolozkaSeznamu> &s) {
        QStringList o;
        for (const TPolozkaSeznamu &p : s)
            o << p.KODPOROSTU;
        return o;
    };
    EXPECT_EQ(oddeleni(SeznamPorostu(*mDb, true, true)),
              (QStringList{QStringLiteral("05A"), QStringLiteral("05B"), QStringLiteral("1053A")}));
    EXPECT_EQ(oddeleni(SeznamPorostu(*mDb, true, false)), QStringList{QStringLiteral("05B")});
    EXPECT_EQ(oddeleni(SeznamPorostu(*mDb, false, true)).size(), 2);
    EXPECT_TRUE(SeznamPorostu(*mDb, false, false).empty());
    ZrusPorost(*mDb, 1);
    EXPECT_EQ(SeznamPorostu(*mDb, true, true).size(), 2u);
}

TEST_F(UVybPor, ADuplicateCodeIsStoredOnlyAfterYes)
{
    (void)Uloz("12A1");
    TZapisnik z;
    z.Oznaceni = RozlozOznaceni(QStringLiteral("12A1"));
    // A stand's own key never makes its code a duplicate.
    z.KlicZaznamu = 1;
    EXPECT_FALSE(JeDuplicitni(*mDb, z));
    z.KlicZaznamu = 0;
    mUi->pushYesNo(false);
    EXPECT_FALSE(UlozZapisnik(*mDb, z));
    EXPECT_EQ(mUi->texts({Kind::YesNo}), QStringList{QStringLiteral("Duplicitní kód porostu. Má se přesto uložit ?")});
    EXPECT_EQ(z.KlicZaznamu, 0);
    mUi->pushYesNo(true);
    EXPECT_TRUE(UlozZapisnik(*mDb, z));
    EXPECT_EQ(z.KlicZaznamu, 2);
}

TEST_F(UVybPor, StoringGivesEverySpeciesTheCurrentClassLayout)
{
    TZapisnik z;
    z.Oznaceni = RozlozOznaceni(QStringLiteral("7b"));
    z.AktualniDrevina.DR_ZKR = QStringLiteral("SM ");
    (void)z.UlozAktualniDrevinu(81);
    z.Manualy[0].TL_INTERVAL = 3;
    z.Manualy[0].TL_MIN = 9;
    ASSERT_TRUE(UlozZapisnik(*mDb, z));
    EXPECT_EQ(z.Manualy[0].TL_INTERVAL, 4);
    EXPECT_EQ(z.Manualy[0].TL_MIN, 10);
    EXPECT_EQ(z.Manualy.Oznaceni.POR, QStringLiteral("b"));
    EXPECT_EQ(z.Manualy.KODPOROSTU, QStringLiteral("07b"));
    auto por = mDb->openTable(QStringLiteral("volmarkpor"));
    ASSERT_TRUE(por->findKey({z.KlicZaznamu}));
    EXPECT_EQ(por->asString(u"KODPOROSTU"), QStringLiteral("07b"));
}

} // namespace
