// The anchored list workbooks: rows placed from the cell "Zacatek", the
// growing lists pushing their footnote down, the total rows, and the
// grouped lists with a total after each group.

#include "SestavyTestu.h"

namespace {

namespace o = platform::office;
using V = TVysledek;

// The list sections are run on small sets and the saved workbooks are checked for the place of the
// rows, the totals, the footnote and the thick rules. Tests fill a result set by property name,
// pass the matching section function to Zapis, and compare cells of the sheet read back from disk.
// Sorted and grouped lists get their rows in a deliberately wrong order, so that the order seen in
// the sheet must come from the code under test. Sets live in the fixture's unit and keep their
// rows for the whole test, whereas the sheet returned by Zapis lasts only until the next one is
// read.
class Seznamy : public Sestavy
{
protected:
    // A rule counts as present when both ends of the row, columns 1 and 14, have a thick bottom
    // border; the cells between are not looked at.
    static bool Cara(const o::Worksheet &list, int radek)
    {
        return list.style(radek, 1).borders.bottom.style == o::LineStyle::Thick
               && list.style(radek, 14).borders.bottom.style == o::LineStyle::Thick;
    }
};

const TRadek Etaz1{{"NOdd", "12"}, {"NDil", "a"}, {"NPor", "1"}, {"NPSK", "2"}, {"NEtaz", "1"},
                   {"NPlochaProb", "1.5"}, {"NPSK_P", "2"}, {"NVek", "8"}, {"NEtaz_PS1", "1.25"},
                   {"NStareOzn", "12a1"}};
const TRadek Etaz2{{"NOdd", "13"}, {"NDil", "b"}, {"NPor", "2"}, {"NPSK", "1"}, {"NEtaz", "2"},
                   {"NPlochaProb", "0.25"}, {"NPSK_P", "3"}, {"NVek", "12"}, {"NEtaz_PS1", "0.5"},
                   {"NStareOzn", "13b2"}};

TEST_F(Seznamy, ThinningListsGrowFromTheAnchorAndCloseWithTheirTotals)
{
    // Six sections share one layout, so a single set of expected cells serves them all. Each has
    // its own result set, so rows added in one pass do not reach the next.
    const struct
    {
        void (*Zapis)(TSestava &);
        V Vysledek;
        const char *Sablona;
    } pripady[] = {{ZapisPror, V::PlanovaneProrezavky, "Pror"},
                   {ZapisProrNal, V::PlanovaneProrezavkyNal1, "ProrNal"},
                   {ZapisDo40, V::ProbirkaDo40, "Do40"},
                   {ZapisDo40Nal, V::ProbirkaDo40Nal1, "Do40Nal"},
                   {ZapisNad40, V::ProbirkaNad40, "Nad40"},
                   {ZapisNad40Nal, V::ProbirkaNad40Nal1, "Nad40Nal"}};
    for (const auto &pripad : pripady) {
        SCOPED_TRACE(pripad.Sablona);
        Naplnit(pripad.Vysledek, {Etaz1, Etaz2});
        // The anchor is B5: the first row on the anchor's own row.
        const o::Worksheet &list = Zapis(pripad.Zapis, pripad.Sablona, pripad.Sablona);
        // The two rows are followed by an empty row that carries the rule, then the total, then
        // the footnote. With n rows these stand at 5 + n, 6 + n and 7 + n, here 7, 8 and 9.
        OcekavejBunky(list, {{5, 2, "12"}, {5, 3, "a"}, {5, 6, "1"}, {5, 7, "1.5"}, {5, 8, "2"},
                             {6, 2, "13"}, {6, 7, "0.25"}, {7, 1, ""}, {7, 2, ""},
                             {8, 1, "Celkem :"}, {8, 7, "1.75"}, {8, 8, "5"}, {9, 1, "Plochy v ha."}});
        EXPECT_TRUE(Cara(list, 7));
        EXPECT_FALSE(Cara(list, 6));
    }
}

TEST_F(Seznamy, AnEmptyThinningListHasItsRuleAtTheAnchorAndItsZeroTotalBelow)
{
    const o::Worksheet &list = Zapis(ZapisDo40, "Do40", "Do40");
    // The same layout with no rows: the ruled empty row falls on row 5, the total on 6 and the
    // footnote on 7. The sums must be written as 0 and not left empty.
    OcekavejBunky(list, {{5, 2, ""}, {6, 1, "Celkem :"}, {6, 7, "0"}, {6, 8, "0"}, {7, 1, "Plochy v ha."}});
    EXPECT_TRUE(Cara(list, 5));
}

TEST_F(Seznamy, StandsByCategoryStartOneRowBelowTheAnchor)
{
    // The rows stay in the order given, 32a before 10. The second one sets no area, and its cell
    // is expected to read 0 rather than be empty. The footnote follows the last row directly, as
    // this list has no total.
    Naplnit(V::PorostyPoKategoriich, {{{"NKategorie", "32a"}, {"NOdd", "4"}, {"NDil", "b"}, {"NPor", "1"},
                                       {"NPlocha", "2.5"}, {"NPrekryv", "0.125"}},
                                      {{"NKategorie", "10"}, {"NOdd", "5"}}});
    OcekavejBunky(Zapis(ZapisPorPoKtg, "porPoKtg", "porPoKtg"),
                  {{4, 1, "Kategorie"}, {5, 1, "32a"}, {5, 2, "4"}, {5, 3, "b"}, {5, 4, "1"}, {5, 5, "2.5"},
                   {5, 6, "0.125"}, {6, 1, "10"}, {6, 5, "0"}, {7, 1, "Plochy v ha."}});
}

TEST_F(Seznamy, AgeClassListsCloseWithTheirTotalBetweenRules)
{
    // Without rows the total stands on the anchor's own row.
    const o::Worksheet &prazdny = Zapis(ZapisEtSt1, "EtSt1", "EtSt1");
    OcekavejBunky(prazdny, {{3, 5, "První věkový stupeň"}, {5, 2, "Celkem : "}, {5, 8, "0"}, {5, 9, "0"}});
    // The rules enclose the total: one under the row above it and one under the total itself. They
    // move down with the total, to rows 5 and 6 in the list of one storey below.
    EXPECT_TRUE(Cara(prazdny, 4));
    EXPECT_TRUE(Cara(prazdny, 5));

    // From here on prazdny must not be used, since the next Zapis replaces the workbook it points
    // into.
    Naplnit(V::EtazStup1, {Etaz1, Etaz2});
    OcekavejBunky(Zapis(ZapisEtSt1, "EtSt1", "EtSt1"),
                  {{5, 7, "8"}, {6, 7, "12"}, {7, 2, "Celkem : "}, {7, 8, "5"}, {7, 9, "1.75"}});

    Naplnit(V::ViceEtazStup2a, {Etaz1});
    // Template and output have different names here: the section is opened from VicEtSt1 and saved
    // as VicEtSt2a, and the heading must still name the second age class.
    const o::Worksheet &vice = Zapis(ZapisVicEtSt2a, "VicEtSt1", "VicEtSt2a");
    OcekavejBunky(vice, {{3, 5, "Druhý věkový stupeň v etáži"}, {5, 7, "12a1"}, {6, 2, "Celkem : "}, {6, 9, "1.25"}});
    EXPECT_TRUE(Cara(vice, 5));
    EXPECT_TRUE(Cara(vice, 6));
}

TEST_F(Seznamy, FellingReasonsTakeTwoRowsAndNameTheSetsLeftOut)
{
    const TRadek tezba{{"NOdd", "7"}, {"NEtaz", "1"}, {"NVEK", "45"}, {"NHS", "43"}, {"NDUVOD", "N"},
                       {"NPlochaTezby", "0.75"}, {"NObjemTezby", "120"}, {"NDuvTxt", "kůrovec"}};
    // The same row is given twice to show that equal rows are not merged. Each takes two sheet
    // rows, the data and below it the reason alone, so the second starts on row 7.
    Naplnit(V::DuvodyTezbyPod80let, {tezba, tezba});
    OcekavejBunky(Zapis(ZapisDUV_TEZBPod80, "DUV_TEZBPod80", "DUV_TEZBPod80"),
                  {{3, 1, "Neuvedené HS: "}, {5, 2, "7"}, {5, 7, "45"}, {5, 8, "43"}, {5, 9, "N"}, {5, 10, "0.75"},
                   {5, 11, "120"}, {6, 2, "Důvod:kůrovec"}, {6, 3, ""}, {6, 7, ""}, {6, 11, ""}, {7, 2, "7"},
                   {8, 2, "Důvod:kůrovec"}, {9, 2, ""}});
}

TEST_F(Seznamy, MatureStoreysAreSortedByManagementSetAndShowItLeftOfTheAnchor)
{
    // Set 45 is added before 43, so finding 43 on row 5 proves the sorting. The set's number goes
    // into column 1, while the storey's designation still starts in column 2.
    Naplnit(V::MytEtZakm6, {{{"NHS", "45"}, {"NOdd", "1"}, {"NZAKM", "5"}, {"NObjemTezby", "80"}},
                            {{"NHS", "43"}, {"NOdd", "2"}, {"NPlochaTezby", "1.5"}}});
    OcekavejBunky(Zapis(ZapisMytZakm6, "MytZakm6", "MytZakm6"),
                  {{5, 1, "43"}, {5, 2, "2"}, {5, 10, "1.5"}, {6, 1, "45"}, {6, 2, "1"}, {6, 7, "5"}, {6, 11, "80"}});
}

TEST_F(Seznamy, FellingVolumesRoundTheirMeanDiametersHalvesToEven)
{
    // Halves go to the even neighbour: 12.5 gives 12, 13.5 gives 14 and 0.5 gives 0. Rounding
    // halves up would give 13 and 1, and cutting off the fraction would give 13 for 13.5. The
    // 12.51 is past the half and goes up to 13.
    Naplnit(V::KubikyTezbyDleDrevin,
            {{{"Drev", "SM"}, {"Vek_st", "8"}, {"Objem_TezSkut", "1200"}, {"PrumTloustka", "12.5"},
              {"ObjemTezDleProc", "900"}, {"PrumTloustkaSpoc", "13.5"}},
             {{"Drev", "BK"}, {"PrumTloustka", "12.51"}, {"PrumTloustkaSpoc", "0.5"}}});
    OcekavejBunky(Zapis(ZapisSKubTezDr, "SKubTezDr", "SKubTezDr"),
                  {{3, 4, "Těžby dle dřevin a věkových stupňů"}, {5, 1, "SM"}, {5, 2, "8"}, {5, 3, "1200"},
                   {5, 4, "12"}, {5, 5, "900"}, {5, 6, "14"}, {6, 1, "BK"}, {6, 4, "13"}, {6, 6, "0"}});
}

TEST_F(Seznamy, PlainStoreyListsWriteTheDesignationAndTheirColumns)
{
    // These three lists share the designation from column 2 on and differ from column 7 on. Row 6
    // is checked to be empty because no total follows the rows.
    Naplnit(V::Holiny_vxyz, {{{"NOdd", "3"}, {"NPSK", "1"}, {"NEtaz_PP1", "0.4"}}});
    OcekavejBunky(Zapis(ZapisHol_vxyz, "Hol_vxyz", "Hol_vxyz"), {{5, 2, "3"}, {5, 5, "1"}, {5, 7, "0.4"}, {6, 2, ""}});

    Naplnit(V::SeznDrevinHmotn, {{{"NOdd", "3"}, {"NDR_ZKR", "SM"}, {"NZAST", "70"}, {"NHmotnatost", "0.85"}}});
    OcekavejBunky(Zapis(ZapisDrevHmot, "DrevHmot", "DrevHmot"), {{5, 7, "SM"}, {5, 8, "70"}, {5, 9, "0.85"}});

    Naplnit(V::VelkeTezby, {{{"NOdd", "9"}, {"NVEK", "110"}, {"NProcentoTezby", "30"}, {"NPlochaDleProcenta", "0.6"},
                             {"NPlochaTezby", "2"}, {"NObjemTezby", "450"}}});
    OcekavejBunky(Zapis(ZapisVEL_TEZB, "VEL_TEZB", "VEL_TEZB"),
                  {{5, 2, "9"}, {5, 7, "110"}, {5, 8, "30"}, {5, 9, "0.6"}, {5, 10, "2"}, {5, 11, "450"}});
}

TEST_F(Seznamy, StoreysByCategorySumTheirGroupsAndListThemInTheSameOrder)
{
    // Only the values that decide the grouping, the order and the sums are parameters; the storey
    // number is the same throughout.
    const auto etaz = [](const char *ktg, const char *hs, const char *odd, const char *plocha) {
        return TRadek{{"NKtg", ktg}, {"NHS", hs}, {"NOdd", odd}, {"NEtaz", "1"}, {"NEtaz_PP1", plocha}};
    };
    // Sorted by category, set and compartment, the rows give three groups: 1/41 with compartments
    // 6 and 7 and a sum of 2 + 1 = 3, 1/43 with 0.5, and 2/41 with 4. Set 41 occurs in two
    // categories and must not be added up across them.
    Naplnit(V::EtazeDleKtgHS, {etaz("2", "41", "9", "4"), etaz("1", "43", "8", "0.5"), etaz("1", "41", "7", "1"),
                               etaz("1", "41", "6", "2")});
    // Three groups from the seventh row below the anchor A1; the last one unnumbered.
    OcekavejBunky(Zapis(ZapisSoubPoKtg, "SoubPoKtg", "SoubPoKtg"),
                  {{8, 1, "0"}, {8, 2, "Za kategorii"}, {8, 3, "1"}, {8, 4, "Hosp.soubor"}, {8, 5, "41"}, {8, 7, "3"},
                   {9, 1, "1"}, {9, 5, "43"}, {9, 7, "0.5"}, {10, 1, ""}, {10, 3, "2"}, {10, 7, "4"}, {11, 1, "Plochy v ha."}});

    // The storeys in that order from the anchor B4, each group closed by its total.
    const o::Worksheet &list = Zapis(ZapisEtKtgHS, "EtKtgHS", "EtKtgHS");
    OcekavejBunky(list, {{5, 3, "1"}, {5, 5, "41"}, {5, 6, "6"}, {5, 11, "2"}, {6, 6, "7"},
                         {7, 2, "Za kategorii:"}, {7, 3, "1"}, {7, 4, "Hosp.soub.:"}, {7, 5, "41"}, {7, 11, "3"},
                         {8, 6, "8"}, {9, 2, "Za kategorii:"}, {9, 5, "43"}, {9, 11, "0.5"},
                         {10, 6, "9"}, {11, 3, "2"}, {11, 11, "4"}, {12, 1, ""}, {17, 1, ""},
                         // Two rows per storey and per total, one more for the last.
                         {18, 1, "Plochy v ha."}});
    // Rules above and under each total; the single storeys stand between them.
    EXPECT_FALSE(Cara(list, 5));
    // A rule under the last storey of a group is also the one above its total. Row 5 has none
    // because compartment 7 of the same group follows.
    for (const int radek : {6, 7, 8, 9, 10, 11})
        EXPECT_TRUE(Cara(list, radek)) << radek;
}

TEST_F(Seznamy, GroupedListsOfEmptySetsWriteNoGroup)
{
    // Empty sets are not treated alike: the compartment list keeps its unit total with a zero on
    // the first row, while the other three write no total at all.
    OcekavejBunky(Zapis(ZapisEtKtgHS, "EtKtgHS", "EtKtgHS"), {{5, 1, "Plochy v ha."}, {5, 2, ""}});
    const o::Worksheet &org = Zapis(ZapisOddOrgUr, "OddOrgUr", "OddOrgUr");
    OcekavejBunky(org, {{5, 1, "Celkem za LHC:"}, {5, 2, ""}, {5, 5, "0"}, {6, 1, "Plochy v ha."}});
    OcekavejBunky(Zapis(ZapisZpZZasob, "ZpZZasob", "ZpZZasob"), {{5, 1, ""}, {5, 2, ""}});
    OcekavejBunky(Zapis(ZapisPrirusty, "Prirusty", "Prirusty"), {{5, 2, ""}, {6, 2, ""}});
}

TEST_F(Seznamy, CompartmentsCloseEachDistrictThenTheAdministrationThenTheUnit)
{
    const auto oddeleni = [](const char *sprava, const char *revir, const char *odd, const char *plocha) {
        return TRadek{{"NORG_UROVEN1", sprava}, {"NORG_UROVEN2", revir}, {"NOdd", odd}, {"NPlocha", plocha}};
    };
    // The rows are added in reverse. Sorted, district 1 gives 2 + 1 = 3 and district 2 gives 0.5,
    // so the administration and the whole unit both come to 3.5. A total row repeats only the
    // numbers of its own level, which leaves column 3 empty for the administration and column 2
    // empty for the unit.
    Naplnit(V::OddeleniPoOrgUrovnich,
            {oddeleni("1", "2", "5", "0.5"), oddeleni("1", "1", "4", "1"), oddeleni("1", "1", "3", "2")});
    const o::Worksheet &list = Zapis(ZapisOddOrgUr, "OddOrgUr", "OddOrgUr");
    OcekavejBunky(list, {{5, 2, "1"}, {5, 3, "1"}, {5, 4, "3"}, {5, 5, "2"}, {6, 4, "4"},
                         {7, 1, "Celkem za revír:"}, {7, 2, "1"}, {7, 3, "1"}, {7, 5, "3"},
                         {8, 3, "2"}, {8, 4, "5"}, {9, 1, "Celkem za revír:"}, {9, 3, "2"}, {9, 5, "0.5"},
                         {10, 1, "Celkem za správu:"}, {10, 2, "1"}, {10, 3, ""}, {10, 5, "3.5"},
                         {11, 1, "Celkem za LHC:"}, {11, 2, ""}, {11, 5, "3.5"}, {12, 1, "Plochy v ha."}});
    for (const int radek : {6, 7, 9, 10, 11})
        EXPECT_TRUE(Cara(list, radek)) << radek;
}

TEST_F(Seznamy, SurveyMethodsAreSeparatedByOneEmptyRow)
{
    const auto etaz = [](const char *zpusob, const char *odd, const char *plocha) {
        return TRadek{{"NM_Z_ZASOBY", zpusob}, {"NOdd", odd}, {"NPSK_P", plocha}};
    };
    // Method 1 must come first with its compartments in order and a sum of 2 + 1 = 3. The empty
    // row 8 then separates it from method 3, and nothing follows the last total, so there is no
    // sum for the whole unit.
    Naplnit(V::ZpusobZjZasob, {etaz("3", "1", "4"), etaz("1", "2", "1"), etaz("1", "1", "2")});
    const o::Worksheet &list = Zapis(ZapisZpZZasob, "ZpZZasob", "ZpZZasob");
    OcekavejBunky(list, {{5, 2, "1"}, {5, 3, "1"}, {5, 8, "2"}, {6, 3, "2"},
                         {7, 1, "Součet za způsob zj.zás. 1"}, {7, 8, "3"}, {8, 1, ""}, {8, 2, ""},
                         {9, 2, "3"}, {9, 8, "4"}, {10, 1, "Součet za způsob zj.zás. 3"}, {10, 8, "4"}, {11, 1, ""}});
    for (const int radek : {6, 7, 9, 10})
        EXPECT_TRUE(Cara(list, radek)) << radek;
}

TEST_F(Seznamy, IncrementsOfOneRowGetItsCategoryAndUnitTotals)
{
    // A single row must close both its category and the unit, and both totals repeat its figures.
    // Rounding is again to the even neighbour, 12.5 to 12 and 13.5 to 14, and the column whose
    // property was not set reads 0.
    Naplnit(V::PrirustyPoHS_ZvlSt_Ktg, {{{"NKtg", "10"}, {"NHS", "45"}, {"NCBP", "12.5"}, {"NPMP", "13.5"}, {"NCPP", "7.2"}}});
    const o::Worksheet &list = Zapis(ZapisPrirusty, "Prirusty", "Prirusty");
    OcekavejBunky(list, {{5, 2, "10"}, {5, 4, "45"}, {5, 5, "12"}, {5, 6, "14"}, {5, 7, "7"}, {5, 8, "0"},
                         {6, 2, "celkem za kategorii: 10"}, {6, 5, "12"}, {6, 6, "14"}, {6, 7, "7"},
                         {7, 2, "celkem za LHC: "}, {7, 5, "12"}, {7, 7, "7"}, {8, 2, ""}});
    // The row is the last of its category, so it has a rule as well as the two totals.
    for (const int radek : {5, 6, 7})
        EXPECT_TRUE(Cara(list, radek)) << radek;
}

} // namespace
