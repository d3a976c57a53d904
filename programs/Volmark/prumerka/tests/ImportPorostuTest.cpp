#include "programs/Volmark/prumerka/ImportPorostu.h"

#include "programs/Volmark/core/Zapisnik.h"
#include "programs/Volmark/databaze/UDatabaze.h"
#include "programs/Volmark/databaze/UVybPor.h"
#include "platform/data/Database.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

const std::vector<TPrirazeniDreviny> Radky{{QStringLiteral("1"), QStringLiteral("SM")},
                                           {QStringLiteral("2"), QStringLiteral("BK")}};

QStringList Porost(const char *oznaceni)
{
    return {QStringLiteral("$A "),        QStringLiteral("$B") + QString::fromLatin1(oznaceni),
            QStringLiteral("$d "),        QStringLiteral("$p 150"),
            QStringLiteral("$1 1 24,3"),  QStringLiteral("$2 1 24,3 255"),
            QStringLiteral("$1 2 30"),    QStringLiteral("$9")};
}

TEST(ImportPorostu, OneStandFillsTheNotebookWithItsDesignationUnsaved)
{
    TZapisnik z;
    z.KlicZaznamu = 7;
    z.Priznaky.Ulozeno = true;
    EXPECT_TRUE(NaplnZapisnik(z, Porost("105025A a1/21"), Radky).isEmpty());
    ASSERT_EQ(z.Manualy.Count(), 2);
    EXPECT_EQ(z.Manualy[0].VYSKA, 0) << "the import's height sum is cleared";
    EXPECT_EQ(z.Manualy[0].VOLMARK, 0);
    EXPECT_EQ(z.Manualy[0].Vysky, (std::vector<TVyskaStromu>{{24.3, 255}}));
    EXPECT_EQ(z.Manualy.PLOCHA, 1.5);
    EXPECT_EQ(z.Oznaceni.ODD, 25);
    EXPECT_EQ(z.Oznaceni.PSK, QStringLiteral("1/2"));
    EXPECT_EQ(z.KlicZaznamu, 0);
    EXPECT_FALSE(z.Priznaky.Ulozeno);
    EXPECT_TRUE(z.Priznaky.Zaznamenano);
    EXPECT_TRUE(z.Priznaky.ImportHotov);
}

TEST(ImportPorostu, EachOfSeveralStandsIsStoredWithAStandCodeBuiltFromItsDesignation)
{
    platform::ui::ScopedInteraction ui;
    const QTemporaryDir slozka;
    platform::data::Database db(NazevDatabaze, slozka.path());
    ZalozTabulky(db);
    TZapisnik pracovni;
    bool ulozeno = false;
    for (const char *oznaceni : {"12A3", "13B1"}) {
        (void)UlozImportovanyPorost(db, pracovni, Porost(oznaceni), Radky, ulozeno);
        ASSERT_TRUE(ulozeno) << oznaceni;
    }
    const std::vector<TPolozkaSeznamu> seznam = SeznamPorostu(db, true, true);
    ASSERT_EQ(seznam.size(), 2u);
    EXPECT_EQ(seznam[0].KODPOROSTU, QStringLiteral("012A3"));
    TZapisnik zpet;
    EXPECT_TRUE(NactiPorost(db, zpet, seznam[1].KLIC).isEmpty());
    EXPECT_EQ(zpet.KodPorostu, QStringLiteral("013B1"));
    ASSERT_EQ(zpet.Manualy.Count(), 2);
    ASSERT_GE(zpet.Manualy.IndexOf(QStringLiteral("BK")), 0);
    const int sm = zpet.Manualy.IndexOf(QStringLiteral("SM"));
    ASSERT_GE(sm, 0);
    EXPECT_EQ(zpet.Manualy[sm].Vysky, (std::vector<TVyskaStromu>{{24.3, 255}}));
}

} // namespace
