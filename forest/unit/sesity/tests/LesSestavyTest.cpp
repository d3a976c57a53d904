// The layouts of the area-table and species workbooks: each writer fills
// its template from rows made by hand, and the saved workbook is read back.

#include "forest/unit/sesity/LesSestavy.h"

#include "SestavyTestu.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/vypocty/LesVypoc.h"
#include "forest/unit/vypocty/LesVypocLesniTypy.h"
#include "forest/unit/vypocty/LesVypocORP.h"
#include "forest/unit/vypocty/LesVypocPlochy.h"
#include "forest/unit/vypocty/LesVypocPocty.h"
#include "forest/unit/vypocty/LesVypocPoskozeni.h"
#include "platform/office/Xlsx.h"
#include "platform/ui/ScopedInteraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace o = platform::office;

// Columns 1 to 3 hold the single type, 4 to 6 its group (the type without its last character) and
// 7 to 9 the whole management set. Subtotals are expected only on the row that ends their group or
// set, and the cells above them stay empty.
TEST_F(Sestavy, HsLtPutsGroupSubtotalsOnTheGroupsLastRowAndTheSetTotalOnTheSetsLastRow)
{
    auto &sada = *mCelek.PlochyLesnichTypuMN();
    // Given in reverse, so the expected order 1A1, 1A2, 2B1 also shows that the rows come out
    // sorted. The areas 2 and 1 make up group 1A with 3, and 2 of 3 is the share 66.6667; group 2B
    // has nothing.
    const struct
    {
        qint32 HS;
        const char *LT;
        double Plocha;
    } radky[] = {{1, "2B1", 0}, {1, "1A2", 1}, {1, "1A1", 2}};
    for (const auto &r : radky) {
        auto &radek = Radek<TPlochyLesnichTypu>(sada, QString::fromLatin1(r.LT));
        radek.mCHS = r.HS;
        radek.mLT = QString::fromLatin1(r.LT);
        radek.mPlocha = r.Plocha;
    }
    mCelek.LHC().SetPropertyAsString(QStringLiteral("LHC_KOD"), QStringLiteral("123"));
    // The returned sheet is the one read back from the saved workbook, so the checks cover saving
    // as well as writing.
    const o::Worksheet &list = Zapis(ZapisHS_LT, "HS_LT", "HS_LT");
    OcekavejBunky(list, {
                            {2, 2, "123"},
                            {4, 2, "3"}, {4, 3, "100"}, {4, 5, "3"}, {4, 8, "3"}, {4, 9, "100"},
                            {5, 1, "1-1A1"}, {5, 2, "2"}, {5, 3, "66.6667"}, {5, 4, ""}, {5, 7, ""},
                            {6, 1, "1-1A2"}, {6, 2, "1"}, {6, 4, "1-1A"}, {6, 5, "3"}, {6, 6, "100"}, {6, 7, ""},
                            // a zero area leaves its cells empty
                            {7, 1, "1-2B1"}, {7, 2, ""}, {7, 3, ""}, {7, 4, "1-2B"}, {7, 5, ""},
                            {7, 7, "1"}, {7, 8, "3"}, {7, 9, "100"},
                            {8, 1, ""},
                        });
    EXPECT_EQ(list.style(7, 9).borders.bottom.style, o::LineStyle::Medium) << "the rule under the last row";
}

// Each case here would divide by zero. The area or count itself is written as 0, while the share
// or mean taken from it must be an empty cell, not a 0 or an error.
TEST_F(Sestavy, SharesAndMeansOfNothingStayEmpty)
{
    // An empty vegetation zone and trophic series: their totals are zero.
    Radek<TPlochyLvs>(*mCelek.PlochyLvsMN(), QStringLiteral("4")).mLvs = QStringLiteral("4");
    const o::Worksheet &lvs = Zapis(ZapisLVS, "LVS", "LVS");
    OcekavejBunky(lvs, {{5, 1, "4"}, {5, 6, "0"}, {5, 7, ""}, {6, 1, "Celkem"}, {6, 6, "0"}});

    // Complexes with areas, but no area recorded for the whole set.
    auto &korbel = *mCelek.PlochyLesnichTypuKorbelMN();
    // The set already has its complexes without any being added, so one area is enough. SumaPlochy
    // is left unset, and it is the base of the shares, so column 9 stays empty beside an area of
    // 2.
    PrvkyMnoziny<TPlochyLesnichTypuKorbel>(korbel).front()->mPlocha = 2;
    const o::Worksheet &lt = Zapis(ZapisLT_LT, "LT_LT", "LT_LT");
    EXPECT_EQ(Bunka(lt, 5, 8), QStringLiteral("2"));
    EXPECT_EQ(Bunka(lt, 5, 9), QString());
    EXPECT_EQ(Bunka(lt, 6, 9), QString());

    // No compartment: the mean areas of the levels stay empty, the counts are 0.
    mCelek.PlochyAPocetJPRLMN()->PripravRadky();
    // Row 5 holds the counts and row 6 the means. Cell 6, 6 is 0 and not empty because it is the
    // storeys' area, which is no quotient; 8, 6 divides by the number of storeys and so stays
    // empty.
    const o::Worksheet &pocty = Zapis(ZapisPocJPRL, "PocJPRL", "PocJPRL");
    OcekavejBunky(pocty, {{5, 2, "0"}, {6, 2, ""}, {6, 5, ""}, {5, 6, "0"}, {6, 6, "0"}, {8, 3, "0"}, {8, 6, ""}});
}

// Two treatments of a trace of an area: both lists leave out its row, but the closing total of the
// second still counts it.
TEST_F(Sestavy, LtLtShowsOnlySeriesWithAnAreaAndCilHsTotalsEveryRow)
{
    auto &korbel = *mCelek.PlochyLesnichTypuKorbelMN();
    const QList<TPlochyLesnichTypuKorbel *> typy = PrvkyMnoziny<TPlochyLesnichTypuKorbel>(korbel);
    // The first complex of the list with an area; a complex of another series
    // with only a trace of one.
    TPlochyLesnichTypuKorbel *jiny = nullptr;
    // Without a break the loop ends on the last complex of another series; any such complex would
    // serve.
    for (TPlochyLesnichTypuKorbel *typ : typy)
        if (typ->mEkologickaRada != typy.front()->mEkologickaRada)
            jiny = typ;
    // Stops the test here, as the pointer is used just below.
    ASSERT_NE(jiny, nullptr);
    typy.front()->mPlocha = 3;
    jiny->mPlocha = 0.0001;
    // The share is taken from this recorded sum and not from the rows: 3 of 4 is 75, whereas 3 of
    // the areas set above would be nearly 100.
    korbel.SetPropertyAsString(QStringLiteral("SumaPlochy"), QStringLiteral("4"));
    const o::Worksheet &lt = Zapis(ZapisLT_LT, "LT_LT", "LT_LT");
    EXPECT_EQ(Bunka(lt, 5, 1), QStringLiteral("ekologická řada ") + typy.front()->mEkologickaRada);
    EXPECT_EQ(Bunka(lt, 5, 9), QStringLiteral("75"));
    EXPECT_EQ(Bunka(lt, 6, 1), typy.front()->mLT);
    EXPECT_EQ(Bunka(lt, 6, 2), typy.front()->mNazevLT);
    EXPECT_EQ(Bunka(lt, 6, 8), QStringLiteral("3"));
    EXPECT_EQ(Bunka(lt, 7, 1), QString()) << "no row for a series of traces";

    auto &cil = *mCelek.PlochyCilHSzLTMN();
    // Clears the areas of all prepared rows, so that only the two set below can appear in the list
    // or the total.
    for (TPlochyCilHS *radek : PrvkyMnoziny<TPlochyCilHS>(cil))
        radek->mPlocha = 0;
    QList<TPlochyCilHS *> cile = PrvkyMnoziny<TPlochyCilHS>(cil);
    // Must be fatal, because the next lines index the first two rows.
    ASSERT_GE(cile.size(), 2);
    cile[0]->mPlocha = 0.0005;
    cile[1]->mPlocha = 2.5;
    const o::Worksheet &c = Zapis(ZapisCilHSzLT, "CilHS", "CilHSzLT");
    // The row with 0.0005 is missing, so the second target stands in row 5 and the total directly
    // below it; the total 2.5005 still contains the trace.
    OcekavejBunky(c, {{5, 8, "2.5"}, {6, 1, "Celkem"}, {6, 8, "2.5005"}, {7, 1, ""}});
    EXPECT_EQ(Bunka(c, 5, 1), cile[1]->mCilHS);
}

// Both tables have fixed cells for rows that the sets prepare themselves, so the test fills those
// rows in and adds none.
TEST_F(Sestavy, FixedCellTablesHoldTheLevelsAndTheTending)
{
    auto &pocty = *mCelek.PlochyAPocetJPRLMN();
    pocty.PripravRadky();
    const struct
    {
        const char *Uroven;
        qint32 Pocet;
        double Plocha;
    } urovne[] = {{"ODDELENI", 2, 10}, {"DILEC", 4, 10}, {"POROST", 5, 10},
                  {"SKUPINA", 8, 10}, {"ETAZ", 10, 9.5}, {"DREVINA", 25, 0}};
    for (const auto &u : urovne) {
        // Makes the row with this key the current one, which the next line then fetches. The cast
        // relies on the set holding rows of this type only.
        pocty.SetNovyNeboAktualniPrvek(QString::fromLatin1(u.Uroven));
        auto &radek = static_cast<TPlochyAPocetJPRL &>(*pocty.AktualniPrvek());
        radek.mPocet = u.Pocet;
        radek.mPlocha = u.Plocha;
    }
    // A mean is the area over the count: 10 / 2 = 5 for compartments, 10 / 4 = 2.5 and 10 / 8 =
    // 1.25 further down. The last cell is species per storey, 25 / 10 = 2.5.
    OcekavejBunky(Zapis(ZapisPocJPRL, "PocJPRL", "PocJPRL"),
                  {{5, 2, "2"}, {6, 2, "5"}, {5, 3, "4"}, {6, 3, "2.5"}, {5, 5, "8"}, {6, 5, "1.25"},
                   // the storeys' area itself, not a mean
                   {5, 6, "10"}, {6, 6, "9.5"}, {8, 3, "25"}, {8, 6, "2.5"}});

    auto &zasahy = *mCelek.PlochyVychZasahMN();
    zasahy.PripravRadky();
    // Rising areas 1, 2, 3, 4 with half of each as the second number give every checked column its
    // own value, so swapped columns or rows would show.
    double plocha = 1;
    for (TPlochyVychZasah *radek : PrvkyMnoziny<TPlochyVychZasah>(zasahy)) {
        radek->mPlocha = plocha;
        radek->mPlochaNaleh = plocha / 2;
        ++plocha;
    }
    OcekavejBunky(Zapis(ZapisPlVychZAs, "PlVychZAs", "PlVychZAs"),
                  {{5, 2, "1"}, {6, 2, "0.5"}, {5, 3, "2"}, {5, 4, "3"}, {5, 5, "4"}, {6, 5, "2"}});
}

// The expected cells tell two kinds of table apart: those with a closing row still write it with
// zeros, directly under the header, and those without one leave the row under the header empty.
TEST_F(Sestavy, EmptySetsLeaveTheHeaderOrTheirZeroTotals)
{
    const struct
    {
        void (*Zapis)(TSestava &);
        const char *Sablona;
        std::initializer_list<TOcekavanaBunka> Bunky;
    } pripady[] = {
        {ZapisKatParKod, "KatParKod", {{5, 1, "CELKEM"}, {5, 2, "0"}, {5, 6, "0"}, {6, 1, ""}}},
        {ZapisSkBzlJpOst, "SkBzlJpOst", {{4, 1, "ORP"}, {5, 1, ""}, {5, 2, ""}}},
        {ZapisVybLHPVos, "VybLHPVos", {{4, 1, "Odd."}, {5, 1, ""}, {5, 5, ""}}},
        {ZapisPLO, "PLO", {{5, 1, "Celkem"}, {5, 7, "0"}, {6, 1, ""}}},
        // the five kinds of afforestation are rows of every set
        {ZapisPlZAL_DR, "plZAL_DR", {{3, 2, "Druh zalesnění"}, {4, 4, "0"}, {9, 2, "ZALESNĚNÍ CELKEM"}, {9, 4, "0"}}},
    };
    for (const auto &pripad : pripady) {
        // Names the template in a failure message, which would otherwise not tell which case of
        // the loop failed.
        SCOPED_TRACE(pripad.Sablona);
        OcekavejBunky(Zapis(pripad.Zapis, pripad.Sablona, pripad.Sablona), pripad.Bunky);
    }
}

// Covers three endings: a total row after the list, no total row at all, and a total below a fixed
// number of rows.
TEST_F(Sestavy, AreaTablesWriteOneRowPerSetRowAndTheirClosingRow)
{
    auto &orp = *mCelek.PlochyORP_KatParKodMN();
    for (const char *nazev : {"Jihlava", "Třebíč"}) {
        auto &radek = Radek<TPlochyORP_KatParKod>(orp, QString::fromUtf8(nazev));
        radek.mORP_Nazev = QString::fromUtf8(nazev);
        // Both municipalities get the same five areas in columns 2 to 6, so each total is twice
        // the value: 2 in column 2, 8 in column 5 and 1 in column 6.
        radek.mPlocha = {1, 2, 3, 4, 0.5};
    }
    const o::Worksheet &kat = Zapis(ZapisKatParKod, "KatParKod", "KatParKod");
    OcekavejBunky(kat, {{5, 1, "Jihlava"}, {5, 6, "0.5"}, {6, 1, "Třebíč"}, {7, 1, "CELKEM"}, {7, 2, "2"},
                        {7, 5, "8"}, {7, 6, "1"}});
    // Rows 3 and 4 lie above the list; 6 is the last municipality and 7 the total. The last two
    // move with the number of rows.
    for (const int radek : {3, 4, 6, 7})
        EXPECT_EQ(kat.style(radek, 6).borders.bottom.style, o::LineStyle::Medium) << radek;

    auto &skup = *mCelek.PlochyORP_SK_BzlJpOstMN();
    auto &radek = Radek<TPlochyORP_SK_BzlJpOst>(skup, QStringLiteral("1"));
    radek.mORP_Nazev = QStringLiteral("Jihlava");
    // Column 5 is the sum of the first three areas, 10 + 1 + 0.5 = 11.5; the fourth stands beside
    // it in column 6 and is not part of it.
    radek.mPlocha = {10, 1, 0.5, 0.25};
    OcekavejBunky(Zapis(ZapisSkBzlJpOst, "SkBzlJpOst", "SkBzlJpOst"),
                  {{5, 1, "Jihlava"}, {5, 2, "10"}, {5, 5, "11.5"}, {5, 6, "0.25"}, {6, 1, ""}});

    auto &trof = *mCelek.PlochyTrofickychRadMN();
    trof.PripravRadky();
    const QList<TPlochyTrofickychRad *> rady = PrvkyMnoziny<TPlochyTrofickychRad>(trof);
    rady[0]->mPlocha = 1;
    rady[1]->mPlocha = 3;
    const o::Worksheet &t = Zapis(ZapisTrof, "Trof", "Trof");
    // Shares of the total 4: 1 gives 25 and 3 gives 75. A series without an area keeps its row and
    // shows 0, unlike in the tables that drop such rows.
    OcekavejBunky(t, {{5, 8, "1"}, {5, 9, "25"}, {6, 9, "75"}, {7, 9, "0"}, {13, 1, "Celkem:"}, {13, 8, "4"}});
    // Only the fixed beginning of the text is compared.
    EXPECT_EQ(Bunka(t, 2, 8).left(10), QStringLiteral("Platnost: "));
}

// The writer saves one workbook for each zone that has rows, so the test calls it directly and
// reads the files by name instead of taking a single returned sheet.
TEST_F(Sestavy, AirPollutionWritesAWorkbookPerZoneWithRows)
{
    auto &sada = *mCelek.PlochyDR_ImiseMN();
    const struct
    {
        const char *Drevina;
        const char *Pasmo;
        double Plocha;
        // Summed over the zone for its heading, apart from the listed area: zone A gets 2 + 0.5 =
        // 2.5.
        double ZaPasmo;
    } radky[] = {{"SM", "A", 1.5, 2}, {"BK", " c ", 0.25, 1}, {"JD", "A", 0.0001, 0.5}};
    for (const auto &r : radky) {
        auto &radek = Radek<TPlochyDR_IMISE>(sada, QString::fromLatin1(r.Drevina) + QString::fromLatin1(r.Pasmo));
        radek.mDR_ZKR = QString::fromLatin1(r.Drevina);
        radek.mPAS_OHR = QString::fromLatin1(r.Pasmo);
        radek.mPlochaZaPasmo = r.ZaPasmo;
        // Index 2 lands in columns 4 and 5, area and volume side by side; the index left unset
        // shows as 0 in column 2.
        radek.mPlocha[2] = r.Plocha;
        radek.mZasoba[2] = 120;
    }
    mSestava.NastavOddil(QStringLiteral("PlDrImise"), TUlozeniSestavy::DoVypoctu);
    ZapisPlDrImise(mSestava);
    // Compares the whole folder, so a workbook for a zone without rows would fail the test too.
    EXPECT_EQ(QDir(QFileInfo(Cesta(QStringLiteral("x"))).path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("PlDrImiseA.xlsx"), QStringLiteral("PlDrImiseC.xlsx")}));
    // The trace of an area is left out of the list but counts in the zone's area.
    OcekavejBunky(Precti(QStringLiteral("PlDrImiseA")),
                  {{3, 1, "Pásmo ohrožení: A"}, {3, 5, "Plocha(ha):"}, {3, 7, "2.5"}, {7, 1, "SM"}, {7, 2, "0"},
                   {7, 4, "1.5"}, {7, 5, "120"}, {8, 1, ""}});
    OcekavejBunky(Precti(QStringLiteral("PlDrImiseC")), {{3, 1, "Pásmo ohrožení: C"}, {7, 1, "BK"}});
}

// Eight species are one more than a block holds. Slot s of a block has its area in column 2 + 2s
// and its volume in the column after it, so D6 ends in columns 14 and 15 and D7 begins again at
// column 2.
TEST_F(Sestavy, BarkPeelingFillsSevenSlotsABlockAndStartsTheNextBlock)
{
    auto &sada = *mCelek.PlochyDR_LoupaniMN();
    for (int i = 0; i < 8; ++i) {
        auto &radek = Radek<TPlochyDR_Loupani>(sada, QString::number(i));
        radek.mDR_ZKR = QStringLiteral("D%1").arg(i);
        radek.mPlocha[0] = i + 0.5;
        // Index 16 is class 17: in the first block that is row 6 + 17 = 23, in the second row 27 +
        // 6 + 17 = 50. This checks the last row of both blocks.
        radek.mZasoba[16] = 10 * i;
    }
    const o::Worksheet &list = Zapis(ZapisLoupani, "Loupani", "Loupani");
    // Block k from row 27k + 4: its species in row 27k + 5, class a in row 27k + 6 + a.
    OcekavejBunky(list, {{5, 2, "D0"}, {5, 14, "D6"}, {7, 1, "1."}, {7, 2, "0.5"}, {7, 14, "6.5"},
                         {23, 1, "17."}, {23, 15, "60"}, {32, 2, "D7"}, {32, 4, ""}, {31, 1, "Poškozená plocha (ha) a zásoba (m3) dle dřevin"},
                         {34, 1, "1."}, {34, 2, "7.5"}, {34, 4, ""}, {50, 1, "17."}, {50, 3, "70"}, {51, 1, ""}});
}

// Each region closes with a total row, and the species heading is repeated per municipality, not
// per region. So regions 10 and 16 take rows 4 to 9, and the next municipality starts in row 10.
TEST_F(Sestavy, PhenotypesHeadEachMunicipalityAndEachOfItsRegions)
{
    auto &sada = *mCelek.PlochyORP_FenKlasMN();
    const struct
    {
        qint32 ORP;
        const char *Nazev;
        const char *Oblast;
        const char *Drevina;
        // The rows are given out of order. Region 10 occurs in both municipalities, so sorting by
        // region alone would mix them; the municipality has to come first.
        double A;
    } radky[] = {{9, "Třebíč", "10", "JD", 4}, {7, "Jihlava", "16", "SM", 1}, {7, "Jihlava", "10", "BK", 2}};
    for (const auto &r : radky) {
        auto &radek = Radek<TPlochyORP_FenKlas>(sada, QString::fromLatin1(r.Oblast) + QString::fromLatin1(r.Drevina));
        radek.mORP = r.ORP;
        radek.mORP_Nazev = QString::fromUtf8(r.Nazev);
        radek.mLES_OBL = QString::fromLatin1(r.Oblast);
        radek.mLES_OBL_Nazev = QString::fromLatin1(r.Oblast);
        radek.mDR_ZKR = QString::fromLatin1(r.Drevina);
        radek.mPlochaA = r.A;
        radek.mPlochaB = 0.5;
    }
    // Municipality 7 with regions 10 and 16, then municipality 9.
    OcekavejBunky(Zapis(ZapisOrpFenKl, "OrpFenKl", "OrpFenKl"),
                  {{2, 1, "ORP Jihlava"}, {3, 1, "Dřevina"}, {4, 1, "Přírodní lesní oblast č. 10"}, {5, 1, "BK"},
                   {5, 6, "2"}, {6, 6, "2"}, {6, 7, "0.5"}, {7, 1, "Přírodní lesní oblast č. 16"}, {8, 1, "SM"},
                   {9, 6, "1"}, {10, 1, "ORP Třebíč"}, {11, 1, "Dřevina"}, {12, 1, "Přírodní lesní oblast č. 10"},
                   {13, 1, "JD"}, {14, 6, "4"}, {14, 7, "0.5"}, {15, 1, ""}});
}

} // namespace
