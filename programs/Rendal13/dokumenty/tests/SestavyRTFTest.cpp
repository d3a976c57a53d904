// The lists as RTF documents: groups, the soil-improving rule, the tending
// sums and the files the computation writes.

#include "programs/Rendal13/dokumenty/SestavyRTF.h"

#include "platform/canvas/ReportRows.h"
#include "platform/office/Rtf.h"

#include <gtest/gtest.h>

namespace {

using platform::canvas::ReportRows;
using platform::office::RtfLine;
using platform::office::RtfLines;

// Empty lines are kept, so an index in this list is also the index of the same line in d.lines();
// the font checks rely on that.
QStringList Texty(const RtfLines &d)
{
    QStringList texty;
    for (const RtfLine &l : d.lines())
        texty << l.text;
    return texty;
}

TEST(SestavyRTF, EachParagraphOfTheLawOpensATitledGroupAfterAnEmptyLine)
{
    const QStringList pole{"Paragraf", "LHC_NAZ", "Platnost", "Okr_nazev", "Odd", "Dil", "Por", "Skup", "Etaz",
                           "HS", "VEK", "DuvTO", "PlochTO", "Poznamka"};
    // The rows differ only in paragraph and compartment, so a new group can come only from the
    // paragraph.
    const auto radek = [](const char *paragraf, int odd) {
        return QVariantList{QString::fromUtf8(paragraf), "Zkušební", "2020-2029", "Úřad", odd, "a", "1", "1", "1",
                            "13", 120, 5, 1.256, "strmý svah"};
    };
    const ReportRows radky(pole, {radek("§31 odstavec 2", 1), radek("§31 odstavec 2", 2),
                                  radek("§33 odstavec 4", 3)});
    const RtfLines d = VytvorDuvTO(radky, true);
    const QStringList texty = Texty(d);
    // Three rows but two paragraphs: the heading is written once per group, not per row.
    EXPECT_EQ(texty.count(QStringLiteral("Mýtní těžby vyžadující povolení orgánu státní správy lesů ")), 2);
    const qsizetype druha = texty.indexOf(QStringLiteral("podle §33 odstavec 4 lesního zákona"));
    // Also stops the test when the line was not found (-1), before the indexes below it are used.
    ASSERT_GT(druha, 3);
    EXPECT_EQ(texty[druha - 3], QString()) << "an empty line before the second group";
    // A group opens with an empty line, the unit's line, the heading and the paragraph, so these
    // stand at druha - 3 to druha.
    EXPECT_EQ(texty[druha - 2], QStringLiteral("Zkušební\tPlatnost: 2020-2029\tLesní úřad: Úřad"));
    EXPECT_EQ(texty[druha + 1], QStringLiteral("  (včetně neumístěných těžeb)"));
    // The area 1.256 is rounded to 1,26 and padded on the left to ten characters.
    EXPECT_TRUE(texty.contains(QStringLiteral("\t1\ta\t1\t1\t1\t13\t120\t5\t      1,26")));
    const RtfLine &titulek = d.lines()[texty.indexOf(QStringLiteral("podle §31 odstavec 2 lesního zákona"))];
    EXPECT_TRUE(titulek.centred && titulek.bold && titulek.underline);
    EXPECT_EQ(titulek.fontSize, 14);
    EXPECT_EQ(d.lines()[texty.indexOf(QStringLiteral("Důvod:\tstrmý svah"))].fontSize, 8);
    EXPECT_EQ(SouborDuvTO(true), QStringLiteral("SDuvTO_N.rtf"));
}

TEST(SestavyRTF, ASoilImprovingShareIsListedWhenItIsBelowTheRequiredOneAfterRoundingHalfToEven)
{
    const struct
    {
        double mzd, dleHS;
        // 19.4 rounds to 19, below 20, and is listed. 19.5 goes to the even 20 and 20.4 to 20, so
        // neither is listed. 18.5 goes to the even 18 and is listed.
        bool uveden;
    } pripady[] = {{19.4, 20, true}, {19.5, 20, false}, {19.6, 20, false}, {20.4, 20, false}, {18.5, 20, true}};
    for (const auto &p : pripady) {
        // One row per case: the reason line is present only when that row was listed.
        const ReportRows radky({"Odd", "MZD", "MZDDleHS", "Poznamka"}, {{7, p.mzd, p.dleHS, "x"}});
        EXPECT_EQ(Texty(VytvorMelDr(radky)).contains(QStringLiteral("Důvod nedodržení:\tx")), p.uveden)
            << p.mzd << " against " << p.dleHS;
    }
}

TEST(SestavyRTF, TendingIsSummedPerCompartmentAndInTotal)
{
    const QStringList pole{"POddel", "Oddel", "Dilec", "Porost", "PorSk", "Etaz", "PloPor", "Probir", "Prorez",
                           "Naleh", "PocZas"};
    // The second row has an empty Oddel but POddel 1, and its areas still count in the sum of
    // compartment 1.
    const ReportRows radky(pole, {{"1", "1", "a", "1", "1", "1", 1.5, 1.0, 0.0, 1, 2},
                                  {"1", "", "b", "1", "1", "1", 2.0, 0.5, 0.004, 1, 1},
                                  {"2", "2", "a", "1", "1", "1", 3.0, 0.0, 3.0, 2, 1}});
    const QStringList texty = Texty(VytvorVychova(radky, QStringLiteral("LHC"), QStringLiteral("2020-2029")));
    EXPECT_EQ(texty[0], QStringLiteral("LHC\t\tPlatnost: 2020-2029"));
    // The thinning area 1.0 or 0.5 is shown, but 0.004 would round to 0,00 and its cell is left
    // empty.
    EXPECT_TRUE(texty.contains(QStringLiteral("\t\tb\t1\t1\t1\t  2,00\t  0,50\t\t1\t1"))) << "below 0.005 stays empty";
    // 1.5 + 2.0 = 3,50 and 1.0 + 0.5 = 1,50. The sum 0.004 is printed as 0,00, since sums are not
    // left empty as row cells are.
    EXPECT_TRUE(texty.contains(QStringLiteral("\tCelkem za oddělení:\t1\t\t  3,50\t  1,50\t  0,00")));
    EXPECT_TRUE(texty.contains(QStringLiteral("\tCelkem za oddělení:\t2\t\t  3,00\t  0,00\t  3,00")));
    // The totals add both compartments: 3.5 + 3.0 = 6,50, 1.5 + 0 = 1,50 and 0.004 + 3.0 = 3,00.
    EXPECT_EQ(texty.last(), QStringLiteral("\tCelkem :\t\t\t\t\t  6,50\t  1,50\t  3,00"));
    EXPECT_EQ(texty.count(QString(196, u'.')), 2);
}

TEST(SestavyRTF, AfforestationListsShowTheirKindsOnlyAndTotalTheGroupAreas)
{
    const QStringList pole{"LHC_NAZ", "Platnost", "Odd", "Dil", "Por", "Skup", "StareOzn", "Zp_zal", "PlochZal",
                           "Drev", "Procento", "PlochDrev"};
    // A group row carries the area PlochZal and no species; the species row after it has a null
    // PlochZal and its own PlochDrev. The first two rows are of kind 1, the last of kind 2.
    const ReportRows radky(pole, {{"L", "P", 1, "a", "1", "1", "1a1", 1, 2.0, QVariant(), 0, 0.0},
                                  {"L", "P", 1, "a", "1", "1", "1a1", 1, QVariant(), "SM", 60, 1.2},
                                  {"L", "P", 2, "a", "1", "1", "2a1", 2, 0.5, QVariant(), 0, 0.0}});
    const QStringList holiny = Texty(VytvorZales(radky, 1));
    EXPECT_TRUE(holiny.contains(QStringLiteral("1\ta\t1\t1\t1a1\t1\t      2,00")));
    EXPECT_TRUE(holiny.contains(QStringLiteral("1\ta\t1\t1\t1a1\t1\t\tSM\t 60\t  1,20")));
    // Only PlochZal is added up: the 1.2 of the species is part of the group's 2.0 and would count
    // twice.
    EXPECT_EQ(holiny.last(), QStringLiteral("\t\t\t\t\tCelkem\t\t      2,00"));
    EXPECT_EQ(holiny[1], QStringLiteral("Zalesnění holin"));
    // Kind 0 takes the rows of both kinds: 2.0 + 0.5 = 2,50.
    EXPECT_EQ(Texty(VytvorZales(radky, 0)).last(), QStringLiteral("\t\t\t\t\tCelkem\t\t      2,50"));
    // A kind without rows still ends with a total line, of zero.
    EXPECT_EQ(Texty(VytvorZales(radky, 3)).last(), QStringLiteral("\t\t\t\t\tCelkem\t\t      0,00"));
    EXPECT_EQ(SouborZales(2), QStringLiteral("SVyleps.rtf"));
}

} // namespace
