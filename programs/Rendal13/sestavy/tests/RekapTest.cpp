// The recapitulation report: its pages by compartment, the carried rows,
// the sums of each compartment and the grand total.

#include "programs/Rendal13/sestavy/Rekap.h"
#include "programs/Rendal13/stranky/KresleniSestav.h"

#include "SestavyTestu.h"

#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/ReportRows.h"
#include "platform/canvas/SestCanvas.h"
#include "platform/data/FieldDef.h"

#include <map>

namespace {

using platform::data::FieldType;

// Writes TREKAP.DB and keeps the sums expected from it, so the tests compare the printed sums with
// figures added up separately from the report.
class Rekap : public SestavyTestu
{
protected:
    // Compartments of the given numbers of stands; stand k of a compartment
    // has the area k + odd / 100.
    void Oddeleni(const QList<int> &porostu)
    {
        // Rows are filled by position: these five fields, then the 13 area and volume fields
        // appended below. A change here needs the same change in the row.
        platform::data::FieldDefs pole = {{QStringLiteral("LHC"), FieldType::Integer, 4},
                                          {QStringLiteral("LHCNaz"), FieldType::String, 80},
                                          {QStringLiteral("ODD"), FieldType::Integer, 4},
                                          {QStringLiteral("DIL"), FieldType::String, 1},
                                          {QStringLiteral("POR"), FieldType::String, 1}};
        for (const char *jmeno : {"Plocha", "Zasoba", "ObjTV", "PloTV", "ObjTO", "PloTO", "ProRez", "Zal1", "Zal2",
                                  "Zal3", "Zal4", "Zal5", "Zal6"})
            pole.append({QString::fromLatin1(jmeno), FieldType::Float});
        QList<QVariantList> radky;
        // Tests may write the table several times, and areas left from an earlier call would spoil
        // the expected sums.
        mPlochy.clear();
        for (int odd = 1; odd <= porostu.size(); ++odd)
            for (int k = 1; k <= porostu[odd - 1]; ++k) {
                // Stand 2 of compartment 7 gets 2.07. The hundredths carry the compartment's
                // number, so two compartments with equally many stands still have different sums.
                const double plocha = k + odd / 100.0;
                mPlochy[odd] += plocha;
                // POR holds one character, so only the last digit of the stand's number is stored:
                // stand 10 becomes "0" and stand 24 becomes "4".
                radky.append({512007, QStringLiteral("Horní Ves"), odd, QStringLiteral("A"), QString::number(k % 10),
                              plocha, 100.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
            }
        Tabulka(QStringLiteral("TREKAP.DB"), pole, radky);
    }
    std::map<int, double> mPlochy;
};

TEST_F(Rekap, EveryCompartmentSumsAllItsRowsAlsoOverAPageBreakAndTheTotalComesOnce)
{
    ZapisPlatnost(QStringLiteral("2021"), QStringLiteral("2030"));
    QList<int> porostu;
    // Gives 1, 8, 6, 4, 2 and so on: every size from 1 to 9 within nine compartments, 246 rows in
    // all. The varied sizes make page breaks fall at different places in a compartment.
    for (int odd = 0; odd < 50; ++odd)
        porostu.append(1 + (odd * 7) % 9);
    Oddeleni(porostu);
    const auto sestava = SestavaRekap(mKontext);
    ASSERT_GT(sestava->PocetStranek(), 5);
    const QList<QStringList> stranky = TextyStranek(*sestava);
    // Counted over all pages, so a sum printed again after a page break shows up as 2.
    std::map<int, int> souctu;
    int celkem = 0;
    for (const QStringList &texty : stranky) {
        EXPECT_TRUE(texty.contains(QStringLiteral("2021-2030")));
        for (int i = 0; i < texty.size(); ++i) {
            // The prefix is ten characters long and the compartment's number follows it. The area
            // sum is the next text drawn; value() returns an empty string if there is none, so the
            // comparison fails without reading past the list.
            if (texty[i].startsWith(QStringLiteral("Oddělení: "))) {
                const int odd = texty[i].mid(10).toInt();
                ++souctu[odd];
                EXPECT_EQ(texty.value(i + 1), FormatReal(mPlochy[odd], "7.2")) << "compartment " << odd;
            }
            celkem += texty[i] == u"Celkem";
        }
    }
    // A compartment whose sum was never printed has no entry in the map, so the loop below could
    // not notice it. The size check does.
    EXPECT_EQ(souctu.size(), 50u);
    for (const auto &[odd, pocet] : souctu)
        EXPECT_EQ(pocet, 1) << "compartment " << odd;
    EXPECT_EQ(celkem, 1);
    EXPECT_TRUE(stranky.last().contains(QStringLiteral("Celkem")));
    EXPECT_EQ(sestava->Stranka(1, 96)->recording().pageSize(), QSize(1152, 816)) << "landscape";
}

TEST_F(Rekap, ACompartmentRunningOverABreakShowsItsNumberOnTheNextPage)
{
    Oddeleni({30});
    const auto sestava = SestavaRekap(mKontext);
    // Row indexes count from 0 over the whole table. Zacatek is where reading starts for the sums,
    // while PrvniVlastni and PosledniVlastni bound the rows drawn on the page.
    const QList<TStrankaSkupin> stranky = StrankyRekap(sestava->Radky());
    ASSERT_EQ(stranky.size(), 2);
    EXPECT_EQ(stranky[0].PosledniVlastni, 22) << "23 rows from line 16.5 fill a page";
    EXPECT_EQ(stranky[1].Zacatek, 0) << "read from the compartment's first row";
    EXPECT_EQ(stranky[1].PrvniVlastni, 23);
    const QStringList druha = TextyStranek(*sestava).at(1);
    // The page draws stands 24 to 30, whose last digits are 4 to 9 and 0. No stand reads "1", so
    // the single match must be the compartment's number.
    EXPECT_EQ(druha.count(QStringLiteral("1")), 1) << "the compartment number on the page's first row";
    EXPECT_EQ(druha.count(QStringLiteral("A")), 7) << "only the page's own rows are drawn";
    // The sum is 465.30 and covers all 30 stands, although 23 of them were drawn on the page
    // before.
    EXPECT_TRUE(druha.contains(FormatReal(mPlochy[1], "7.2")));
    EXPECT_TRUE(druha.contains(QStringLiteral("Celkem")));
}

TEST_F(Rekap, ACompartmentEndingOnAFullPageCarriesItsLastRowAndTheTotalMayStandAlone)
{
    const struct
    {
        QList<int> porostu;
        QList<std::array<int, 3>> stranky; // Zacatek, PrvniVlastni, PosledniVlastni
    } pripady[] = {
        // 23 rows end beyond line 50: the last moves with the sum block.
        {{23}, {{0, 0, 21}, {0, 22, 22}}},
        // 22 rows end at line 49.5; the sum block leaves no room for the total.
        {{22}, {{0, 0, 21}, {22, 22, 22}}},
        // Two compartments, the first carried into the second page.
        {{23, 2}, {{0, 0, 21}, {0, 22, 24}}},
    };
    for (const auto &p : pripady) {
        Oddeleni(p.porostu);
        const auto sestava = SestavaRekap(mKontext);
        QList<std::array<int, 3>> stranky;
        for (const TStrankaSkupin &s : StrankyRekap(sestava->Radky()))
            stranky.append({s.Zacatek, s.PrvniVlastni, s.PosledniVlastni});
        EXPECT_EQ(stranky, p.stranky) << p.porostu.size() << " compartments";
        // The page count the report gives must agree with the division into pages.
        EXPECT_EQ(sestava->PocetStranek(), p.stranky.size());
    }
    // The second case once more, now for the texts of the page that holds only the total.
    Oddeleni({22});
    const auto sestava = SestavaRekap(mKontext);
    const QStringList posledni = TextyStranek(*sestava).last();
    EXPECT_TRUE(posledni.contains(QStringLiteral("Celkem")));
    EXPECT_FALSE(posledni.contains(QStringLiteral("A"))) << "the total alone below the header";
    EXPECT_TRUE(posledni.contains(QStringLiteral("   0,00"))) << "zeros are printed";
}

TEST_F(Rekap, AnEmptyTableHasNoPagesAndOpeningTwiceKeepsOnePreview)
{
    Oddeleni({});
    const auto prazdna = SestavaRekap(mKontext);
    // No pages are counted, but page 1 still draws the title.
    EXPECT_EQ(prazdna->PocetStranek(), 0);
    EXPECT_TRUE(prazdna->Stranka(1, 96)->recording().texts(0).contains(QStringLiteral("Rekapitulace hospodářské knihy")));
    Oddeleni({3, 4});
    QWidget *nahled = NahledRekap(mKontext);
    ASSERT_NE(nahled, nullptr);
    // A second call while the preview is open returns null and adds no window to the context.
    EXPECT_EQ(NahledRekap(mKontext), nullptr);
    EXPECT_EQ(mKontext.OtevrenaOkna().size(), 1);
    nahled->close();
}

} // namespace
