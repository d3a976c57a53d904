#include "programs/Volmark/prumerka/Uprumerk.h"

#include "programs/Volmark/core/Manual225.h"
#include "programs/Volmark/core/TloustkoveStupne.h"
#include "platform/text/IniFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using R = TPrirazeniDreviny;

TTlStupne Stupne()
{
    TTlStupne s;
    TTridniPole pole;
    NastavTlStupne(s, pole, 4, 10);
    return s;
}

TEST(Uprumerk, TheSpeciesOfTheTreesAreListedInTheirFirstOrder)
{
    const QStringList znacky{QStringLiteral("$A"),         QStringLiteral("$1 21 24,3"),
                             QStringLiteral("$2 BK 20 255"), QStringLiteral("$1\tBK 30"),
                             QStringLiteral("$1 21 12"),   QStringLiteral("$1 Buk_lesni_velky 18"),
                             QStringLiteral("$9"),         QStringLiteral("$1 JD 40")};
    EXPECT_EQ(DrevinyPrumerky(znacky, true),
              (QStringList{QStringLiteral("21"), QStringLiteral("BK"), QStringLiteral("Buk_lesni_")}));
    EXPECT_EQ(DrevinyPrumerky(znacky, false).last(), QStringLiteral("JD"));
}

TEST(Uprumerk, SpeciesArePreassignedFromTheStoredCodesOrToThemselves)
{
    const QTemporaryDir slozka;
    const QString ini = slozka.filePath(QStringLiteral("VOLMARK.INI"));
    const QStringList dreviny{QStringLiteral("21"), QStringLiteral("BK"), QStringLiteral("99")};
    EXPECT_EQ(PriradDreviny(dreviny, ini), (std::vector<R>{{QStringLiteral("21"), {}}, {QStringLiteral("BK"), {}},
                                                           {QStringLiteral("99"), {}}}))
        << "without a settings file nothing is preassigned";
    UlozKodyDrevin({{QStringLiteral("21"), QStringLiteral("SM")}, {QStringLiteral("99"), QString()}}, ini);
    EXPECT_EQ(platform::text::IniFile(ini).readSection(QStringLiteral("KodyDrevin")), QStringList{QStringLiteral("21")});
    EXPECT_EQ(PriradDreviny(dreviny, ini), (std::vector<R>{{QStringLiteral("21"), QStringLiteral("SM")},
                                                           {QStringLiteral("BK"), QStringLiteral("BK")},
                                                           {QStringLiteral("99"), {}}}));
}

TEST(Uprumerk, TheGridIsCheckedBeforeConverting)
{
    const struct
    {
        const char *Co;
        std::vector<R> Radky;
        QString Zprava;
        bool Duplicitni;
    } pripady[] = {
        {"no species", {}, PrazdnyDatovySoubor, false},
        {"an unassigned species",
         {{QStringLiteral("21"), QStringLiteral("SM")}, {QStringLiteral("22"), QStringLiteral(" ")}},
         NeprirazeneDreviny,
         false},
        {"two species under one code",
         {{QStringLiteral("21"), QStringLiteral("SM")}, {QStringLiteral("22"), QStringLiteral("SM ")}},
         QString(),
         true},
        {"all assigned", {{QStringLiteral("21"), QStringLiteral("SM")}, {QStringLiteral("22"), QStringLiteral("BK")}},
         QString(), false},
    };
    for (const auto &p : pripady) {
        bool duplicitni = !p.Duplicitni;
        EXPECT_EQ(KontrolaPrirazeni(p.Radky, duplicitni), p.Zprava) << p.Co;
        EXPECT_EQ(duplicitni, p.Duplicitni) << p.Co;
    }
}

TEST(Uprumerk, TreesCountInTheirClassesUnderTheirCodeAndHeightsAreSampled)
{
    const std::vector<R> radky{{QStringLiteral("21"), QStringLiteral("SM")},
                               {QStringLiteral("22"), QStringLiteral("SM")},
                               {QStringLiteral("BK"), QStringLiteral("BK")}};
    const QStringList znacky{QStringLiteral("$A Haglof"), QStringLiteral("$B105025A a1/21"), QStringLiteral("$d 1.5.2020"),
                             QStringLiteral("$p 250"),   QStringLiteral("$1 21 12.0"),     QStringLiteral("$1 22 16,0"),
                             QStringLiteral("$1 21 400"), QStringLiteral("$1 21 5"),       QStringLiteral("$2 21 16 255"),
                             QStringLiteral("$2 JD 30 270"), QStringLiteral("$2 BK 30 270"), QStringLiteral("$1 99 30"),
                             QStringLiteral("$9"),       QStringLiteral("$1 BK 30")};
    TManualy225 m;
    const QStringList varovani = ZpracujData(znacky, radky, Stupne(), m);
    EXPECT_EQ(varovani, QStringList{QStringLiteral("Stromů pod nejmenším tloušťkovým stupněm: 1, nezapočítají se.")});
    EXPECT_EQ(m.LHC_NAZ, QStringLiteral(" Haglof"));
    EXPECT_EQ(m.POPIS, QStringLiteral("105025A a1/21"));
    EXPECT_EQ(m.PLOCHA, 2.5);
    ASSERT_EQ(m.Count(), 1) << "a height without trees, a species not in the grid and lines after $9 add nothing";
    const TManual225 &sm = m[0];
    EXPECT_EQ(sm.DR_ZKR, QStringLiteral("SM"));
    EXPECT_EQ(sm.POCET_TL, 37);
    EXPECT_EQ(sm.TlStupne[1].TLOUSTKA, 10);
    EXPECT_EQ(sm.TlStupne[1].CETNOST, 1) << "12 cm lies in the class of 10 (half a class rounds to even)";
    EXPECT_EQ(sm.TlStupne[3].CETNOST, 1) << "16 cm lies in the class of 18";
    EXPECT_EQ(sm.TlStupne[36].CETNOST, 1) << "a diameter above the largest class counts in it";
    EXPECT_EQ(sm.TlStupne[0].CETNOST, 3);
    EXPECT_EQ(sm.Vysky, (std::vector<TVyskaStromu>{{16, 255}}));
    EXPECT_EQ(sm.VYSKA, 255);
    EXPECT_EQ(sm.VOLMARK, 1);

    TManualy225 desetinna;
    EXPECT_EQ(ZpracujData({QStringLiteral("$p 2,5")}, radky, Stupne(), desetinna),
              QStringList{QStringLiteral("Plocha „2,5“ není celý počet setin hektaru, porost má plochu 1 ha.")});
    EXPECT_EQ(desetinna.PLOCHA, 1);
}

} // namespace
