#include "forest/model/tabulky/Dreviny97.h"
#include "forest/model/tabulky/ProcentaProbirek.h"
#include "platform/ui/ScopedInteraction.h"
#include "platform/ui/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using platform::ui::ScopedInteraction;
using platform::ui::ScriptedInteraction;

int PocetZprav(const ScriptedInteraction &script, const QString &text)
{
    return int(script.texts({ScriptedInteraction::Kind::Message}).count(text));
}

TEST(ProcentaProbirek, BaseTable)
{
    for (int skupina = 1; skupina <= 5; ++skupina) {
        for (int sloupec = 1; sloupec <= 9; ++sloupec)
            EXPECT_EQ(ProcentoTVDleTabulky(skupina, 6, sloupec), 0);
        EXPECT_EQ(ProcentoTVDleTabulky(skupina, 10, 10), ProcentoTVDleTabulky(skupina, 10, 9));
    }
    EXPECT_EQ(ProcentoTVDleTabulky(2, 10, 1), 47);
    EXPECT_EQ(ProcentoTVDleTabulky(2, 7, 1), 10);
    EXPECT_EQ(ProcentoTVDleTabulky(4, 9, 3), 13);
    EXPECT_EQ(ProcentoProbirkyZTabulky(5, 8, 4), 4);
    EXPECT_EQ(ProcentoProbirkyZTabulky(1, 10, 9), 6);
}

TEST(ProcentaProbirek, IndexesBeyondTheTable)
{
    EXPECT_EQ(ProcentoTVDleTabulky(3, 12, 2), ProcentoTVDleTabulky(3, 10, 2));
    EXPECT_EQ(ProcentoTVDleTabulky(3, 9, 0), ProcentoTVDleTabulky(3, 9, 1));
    EXPECT_EQ(ProcentoTVDleTabulky(3, 9, -4), ProcentoTVDleTabulky(3, 9, 1));
    EXPECT_THROW((void)ProcentoTVDleTabulky(0, 9, 1), std::out_of_range);
    EXPECT_THROW((void)ProcentoTVDleTabulky(6, 9, 1), std::out_of_range);
}

TEST(Dreviny97, EveryEntryGivesItsNumberAndGroup)
{
    ScopedInteraction ui;
    const QStringList zkratky = QStringLiteral(
        "SM SMP SMC SMS SMO SME SMX JD JDO JDJ JDK JDV JDX DG BO BOC BKS VJ LMB BOP BOX KOS BL MD MDX TS JAL JX "
        "DB DBS DBZ DBC DBP DBB DBX CER BK HB JV KL BB JVJ JVX JS JSA JSU JL JLH JLV AK BR BRP JR BRK MK OR ORC "
        "PL TR STR HR JB LTX LP LPV LPS OL OLS OLZ OS TP TPC TPX TPS JIV VR KS KJ PJ LMX KR SOU")
                                    .split(u' ');
    const int skupiny[] = {0,  0, 0, 0, 0, 0, 0, 3, 3, 3, 3, 3, 3, 12, 1, 1, 1, 1, 1, 1, 1,
                           13, 1, 2, 2, 13, 13, 13, 4, 4, 4, 4, 4, 4, 4, 4, 5, 10, 5, 5, 5, 5,
                           5,  6, 6, 6, 4, 4, 4, 11, 7, 7, 7, 7, 7, 4, 4, 4, 5, 5, 5, 5, 5, 5,
                           5,  5, 8, 8, 8, 9, 9, 9, 9, 9, 9, 9, 5, 13, 9, 9, 13, 0};
    ASSERT_EQ(zkratky.size(), 82);
    for (int i = 0; i < 82; ++i) {
        EXPECT_EQ(IndexDreviny(zkratky[i]), i + 1) << zkratky[i].toStdString();
        EXPECT_EQ(SkupinaDreviny97(zkratky[i]), skupiny[i]) << zkratky[i].toStdString();
    }
    EXPECT_TRUE(ui->records().isEmpty());
}

TEST(Dreviny97, Normalisation)
{
    ScopedInteraction ui;
    for (const char *zkratka : {"sm", " SM", "SM ", "s m"}) {
        EXPECT_EQ(IndexDreviny(QString::fromLatin1(zkratka)), 1) << zkratka;
        EXPECT_EQ(SkupinaDreviny97(QString::fromLatin1(zkratka)), 0) << zkratka;
    }
    EXPECT_EQ(IndexDreviny(QStringLiteral("sm1")), 83);
    EXPECT_EQ(SkupinaDreviny97(QStringLiteral("sm1")), 14);
    EXPECT_TRUE(ui->records().isEmpty());

    EXPECT_EQ(IndexDreviny(QStringLiteral("S")), 83);
    EXPECT_EQ(PocetZprav(ui.script(), QStringLiteral("Chybné zadání dřeviny")), 1);
    EXPECT_EQ(SkupinaDreviny97(QStringLiteral(" ")), 14);
    EXPECT_EQ(PocetZprav(ui.script(), QStringLiteral("Chybné zadání dřeviny")), 2);

    EXPECT_EQ(NormalizujZkratkuDreviny(QStringLiteral("dbzx")), QStringLiteral("DBZ"));
    // Only ASCII letters change case.
    EXPECT_EQ(VelkaPismena(QStringLiteral("žluť a1")), QStringLiteral("žLUť A1"));
}

TEST(Dreviny97, SpoctiProcentoTV)
{
    ScopedInteraction ui;
    const struct
    {
        const char *zkratka;
        int zakmeneni;
        int vek;
        int zastoupeni;
        int bonita;
        char pismeno;
        bool setrit;
        int procento;
    } cases[] = {
        {"SM", 10, 25, 100, 0, 'S', false, 36},  // table 2, halfway between 47 and 24
        {"SM", 10, 25, 100, 0, 'K', false, 7},   // table 1: 0 and 14
        {"SM", 10, 5, 100, 0, 'S', false, 47},   // decade column 1 alone
        {"SM", 10, 150, 100, 0, 'S', false, 6},  // decade column 9 alone
        {"SM", 10, 20, 100, 24, 'K', false, 47}, // site index 24: table 2
        {"SM", 10, 20, 100, 23, 'S', false, 0},  // site index 23: table 1
        {"SM", 14, 25, 100, 0, 'S', false, 36},  // stocking capped at 10
        {"SM", 6, 25, 10, 0, 'S', true, 0},      // no percentage, no correction
        {"SM", 10, 25, 10, 0, 'S', true, 12},    // number 1: divided by 3
        {"SM", 10, 25, 10, 0, 'S', false, 36},   // ... only with the switch
        {"SM", 10, 25, 25, 0, 'S', true, 36},    // share 25 is no admixture
        {"DB", 10, 30, 10, 0, ' ', true, 13},    // number 29: halved
        {"AK", 10, 25, 10, 0, ' ', false, 26},   // number 50: doubled
        {"AK", 10, 25, 25, 0, ' ', false, 13},
        {"BO", 9, 47, 100, 0, ' ', false, 6},    // table 3: (7·3 + 6·7) / 10 = 6.3
        {"JX", 10, 25, 100, 0, 'S', false, ProcentoTVBezTabulky},
        {"JX", 10, 25, 10, 0, 'S', false, ProcentoTVBezTabulky},
        {"JX", 10, 25, 10, 0, 'S', true, 33}, // number 28: the mark is divided by 3 as well
        {"XYZ", 10, 25, 10, 0, 'S', true, ProcentoTVBezTabulky},
    };
    for (const auto &c : cases) {
        TVstupProcentaTV vstup;
        vstup.Zkratka = QString::fromLatin1(c.zkratka);
        vstup.Zakmeneni = c.zakmeneni;
        vstup.Vek = c.vek;
        vstup.Zastoupeni = c.zastoupeni;
        vstup.AbsBonita = c.bonita;
        vstup.PismenoLT = QLatin1Char(c.pismeno);
        vstup.SetritHodnotnePrimesi = c.setrit;
        EXPECT_EQ(SpoctiProcentoTV(vstup), c.procento) << c.zkratka << " age " << c.vek << " share " << c.zastoupeni;
    }
    EXPECT_TRUE(ui->records().isEmpty());
}

} // namespace
