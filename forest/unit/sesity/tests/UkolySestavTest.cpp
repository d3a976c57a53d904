// The task workbooks: pages of at most five tasks of one district, the
// sums of each page, district and administration, and the page headers.

#include "SestavyTestu.h"

#include "forest/model/lesodd/E_LesOdd.h"

namespace {

namespace o = platform::office;
using V = TVysledek;

// One row of a task set, by property name. Just the administration, district and compartment vary;
// each task has felling area 1 and volume 10, so a sum over n tasks must read n in column 6 and 10
// times n in column 7.
TRadek Ukol(const char *sprava, const char *revir, const char *odd)
{
    return {{"NSprava", sprava}, {"NRevir", revir}, {"NOdd", odd},       {"NDil", "a"},   {"NPor", "1"},
            {"NEtaz", "1"},      {"NVEK", "35"},    {"NPSK_P", "2.5"},   {"NZAS_CEL", "300"},
            {"NPlochaTezby", "1"}, {"NObjemTezby", "10"}, {"NNalehavost", "1"}, {"NNasobnost", "2"}};
}

TEST_F(Sestavy, SixTasksOfOneDistrictBreakThePageBeforeTheSixth)
{
    // Five tasks fill rows 7 to 21, the fifth starting at 7 + 4 * 3 = 19, and the page sum stands
    // in row 24. The second header starts at row 25, 24 rows below the first, so its district line
    // is at 27 and the sixth task at 31.
    Naplnit(V::UkolyTV, {Ukol("1", "2", "1"), Ukol("1", "2", "2"), Ukol("1", "2", "3"), Ukol("1", "2", "4"),
                         Ukol("1", "2", "5"), Ukol("1", "2", "6")});
    mCelek.LHC().SetPropertyAsString(QStringLiteral("LHC_NAZ"), QStringLiteral("Les"));
    const o::Worksheet &list = Zapis(ZapisUkTV, "ukTV", "ukTV");
    // After the template's rows 7 to 12 are gone: tasks from row 7 in blocks of three.
    OcekavejBunky(list, {{3, 3, "1"}, {3, 6, "2"},
                         {7, 1, "1 a 1 1"}, {7, 3, "35"}, {7, 4, "2.5"}, {7, 5, "300"}, {7, 6, "1"}, {7, 7, "10"},
                         {7, 8, "1"}, {7, 9, "2"}, {8, 1, ""}, {19, 1, "5 a 1 1"}, {22, 6, ""}, {23, 6, ""},
                         {24, 1, ""}, {24, 6, "5"}, {24, 7, "50"},
                         {25, 3, "0 - Les"}, {27, 3, "1"}, {27, 6, "2"}, {29, 1, "Odd. díl por. etáž"},
                         {31, 1, "6 a 1 1"}, {34, 1, ""}, {34, 6, "1"}, {34, 7, "10"},
                         {35, 1, "celkem za revír : "}, {35, 6, "6"}, {36, 1, "celkem za správu : "}, {36, 7, "60"},
                         {37, 1, "celkem za celé LHC : "}, {37, 6, "6"}, {37, 7, "60"}, {38, 1, ""}});
    // The break belongs to the row where the second header starts, not to the sum row above it.
    EXPECT_EQ(list.rowBreaks(), std::vector<int>{25});
}

TEST_F(Sestavy, AnotherDistrictClosesThePageAndTheDistrictButNotTheAdministration)
{
    // Three tasks of district 1 end with the page sum in row 16 and the district sum in row 17.
    // The new header follows at once in row 18, with no administration sum between, because
    // administration 1 goes on; its sum of 4 comes in row 29.
    Naplnit(V::UkolyTezby, {Ukol("1", "1", "1"), Ukol("1", "1", "2"), Ukol("1", "1", "3"), Ukol("1", "2", "4")});
    const o::Worksheet &list = Zapis(ZapisUkolyTez, "ukolyTez", "ukolyTez");
    OcekavejBunky(list, {{13, 1, "3 a 1 1"}, {16, 6, "3"}, {17, 1, "celkem za revír : "}, {17, 6, "3"},
                         {18, 1, "LHC:"}, {20, 3, "1"}, {20, 6, "2"}, {24, 1, "4 a 1 1"}, {27, 6, "1"},
                         {28, 1, "celkem za revír : "}, {28, 6, "1"}, {29, 1, "celkem za správu : "}, {29, 6, "4"},
                         {30, 1, "celkem za celé LHC : "}, {30, 7, "40"}});
    EXPECT_EQ(list.rowBreaks(), std::vector<int>{18});
}

TEST_F(Sestavy, EveryTaskListHeadsItsFirstPageEvenForASingleTask)
{
    // The five writers share one layout, so one table of expected cells serves them all.
    const struct
    {
        void (*Zapis)(TSestava &);
        V Vysledek;
        const char *Sablona;
    } pripady[] = {{ZapisUkTV, V::UkolyTV, "ukTV"},
                   {ZapisUkolyTez, V::UkolyTezby, "ukolyTez"},
                   {ZapisUkTVdo40, V::UkolyTVDo40, "ukTVdo40"},
                   {ZapisUkTVnad40, V::UkolyTVNad40, "ukTVnad40"},
                   {ZapisUkPror, V::UkolyProrez, "ukPror"}};
    // The year headings follow from this date: 2011 in column 10 up to 2020 in column 19.
    mCelek.LHC().SetPropertyAsString(QStringLiteral("LHP_OD"), QStringLiteral("1.1.2011"));
    for (const auto &pripad : pripady) {
        SCOPED_TRACE(pripad.Sablona);
        Naplnit(pripad.Vysledek, {Ukol("4", "7", "12")});
        OcekavejBunky(Zapis(pripad.Zapis, pripad.Sablona, pripad.Sablona),
                      {{1, 16, "1.1.2011"}, {1, 18, " - "}, {3, 3, "4"}, {3, 6, "7"}, {6, 10, "2011"},
                       {6, 19, "2020"}, {7, 1, "12 a 1 1"}, {10, 6, "1"}, {11, 1, "celkem za revír : "},
                       {13, 1, "celkem za celé LHC : "}, {13, 7, "10"}, {14, 1, ""}});
    }
}

TEST_F(Sestavy, AnEmptyTaskListHasItsHeaderAndZeroTotals)
{
    // With no task there is no block of three rows, so the page sum moves up to row 7 and the
    // three totals to rows 8 to 10. The administration in the header stays blank.
    OcekavejBunky(Zapis(ZapisUkPror, "ukPror", "ukPror"),
                  {{3, 3, ""}, {5, 1, "Odd. díl por. etáž"}, {7, 1, ""}, {7, 6, "0"}, {7, 7, "0"},
                   {8, 1, "celkem za revír : "}, {9, 1, "celkem za správu : "}, {10, 1, "celkem za celé LHC : "},
                   {10, 6, "0"}, {11, 1, ""}});
}

} // namespace
