// The nature-protection workbooks: the protected parts grouped by kind,
// area, zone and organisational unit, and the summary with the unit's share.

#include "SestavyTestu.h"

#include "forest/unit/vypocty/LesVypocOchrana.h"

namespace {

namespace o = platform::office;

// Hand-made rows of protected areas are put into the unit's result sets, written to real workbooks
// and read back, so that cell positions, subtotals and shares are checked on the saved result. One
// plain row record feeds both the grouped list and the summary: Pridej turns it into the row type
// of the chosen set, Zapis writes and reloads the workbook, and OcekavejBunky compares the cells.
// The expected row numbers depend on the headings and totals put in between, so an added or
// dropped subtotal moves the cells checked below it.
struct TOchrana
{
    const char *Druh;
    qint32 Kod;
    qint32 Zona;
    const char *Jmeno;
    const char *Org;
    qint32 Odd;
    TPlochyOchrany Plochy;
};

class Ochrana : public Sestavy
{
protected:
    // R must be the row type that the set itself creates, because Radek casts the new element to
    // it without a check.
    template <class R> void Pridej(TLesniMnozina &sada, std::initializer_list<TOchrana> radky)
    {
        for (const TOchrana &r : radky) {
            // The current count serves as the name, so rows with the same contents still get
            // different names.
            auto &radek = Radek<R>(sada, QString::number(sada.GetCount()));
            radek.mOchrana = {QString::fromLatin1(r.Druh), r.Kod, r.Zona, QString::fromUtf8(r.Jmeno)};
            radek.mPlochy = r.Plochy;
            // The organisational unit and the compartment are filled in only for the grouped
            // list's row type. The compile-time test keeps these lines out of the summary's
            // instantiation, which is why the summary's rows pass "" and 0 for them.
            if constexpr (std::is_same_v<R, TSkupinyOchrPrir>) {
                radek.mOrgUR[0] = QString::fromLatin1(r.Org);
                radek.mOrgURNazev[0] = QStringLiteral("Revír ") + QString::fromLatin1(r.Org);
                radek.mOddOch = r.Odd;
                radek.mZkrDilPorPSK = QStringLiteral("a1");
            }
        }
    }
};

TEST_F(Ochrana, AKindOfOneAreaStartsAtRowSixWithItsSubtotals)
{
    // The unit changes from 1 to 2 after the second row, which closes the first subtotal at 1 + 1
    // = 2. Column 8 is the sum of the three columns before it, 1 + 0.5 + 0.25 = 1.75 in row 8,
    // while the fourth figure stands apart in column 9. The unit's name is written on its first
    // row only, so row 9 leaves column 2 empty.
    Pridej<TSkupinyOchrPrir>(*mCelek.SkupinyOchrPrirMN(),
                             {{"PR", 5, 0, "5-Rašeliniště", "1", 3, {1, 0.5, 0.25, 2}},
                              {"PR", 5, 0, "5-Rašeliniště", "1", 4, {1, 0, 0, 0}},
                              {"PR", 5, 0, "5-Rašeliniště", "2", 6, {0.5, 0, 0, 0}}});
    OcekavejBunky(Zapis(ZapisSkOchrPrir, "SkOchrPrir", "SkOchrPrir"),
                  {{2, 1, "LHC: "}, {6, 2, "Přírodní rezervace (PR)"}, {7, 1, "5-Rašeliniště"},
                   {8, 2, "Revír 1"}, {8, 3, "3"}, {8, 4, "a1"}, {8, 5, "1"}, {8, 6, "0.5"}, {8, 7, "0.25"},
                   {8, 8, "1.75"}, {8, 9, "2"}, {9, 2, ""}, {9, 3, "4"}, {10, 1, "Celkem Revír 1"}, {10, 5, "2"},
                   {11, 2, "Revír 2"}, {12, 1, "Celkem Revír 2"}, {12, 5, "0.5"},
                   {13, 1, "Celkem za PR Rašeliniště"}, {13, 5, "2.5"}, {13, 8, "3.25"},
                   {14, 1, "Celkem PR za LHC: "}, {14, 5, "2.5"}, {14, 9, "2"}, {15, 1, ""}});
}

TEST_F(Ochrana, TheLastRowOfAZonedAreaClosesItsUnitItsZoneAndTheArea)
{
    // Unit 1 occurs in both zones and its subtotal starts again in the second, so row 13 gives 2
    // and not 3. The last row then closes three levels from the inside out: the unit with 4, the
    // zone with 2 + 4 = 6 and the area with 1 + 6 = 7, before the kind's own total.
    Pridej<TSkupinyOchrPrir>(*mCelek.SkupinyOchrPrirMN(),
                             {{"CHKO", 7, 1, "7-Beskydy", "1", 1, {1, 0, 0, 0}},
                              {"CHKO", 7, 2, "7-Beskydy", "1", 2, {2, 0, 0, 0}},
                              {"CHKO", 7, 2, "7-Beskydy", "2", 3, {4, 0, 0, 0}}});
    OcekavejBunky(Zapis(ZapisSkOchrPrir, "SkOchrPrir", "SkOchrPrir"),
                  {{6, 2, "Chráněné krajinné oblasti (CHKO) "}, {7, 1, "Beskydy  1.zóna"}, {8, 3, "1"},
                   {9, 1, "Celkem Revír 1"}, {10, 1, "Celkem Beskydy  1.zóna"}, {10, 5, "1"},
                   {11, 1, "Beskydy  2.zóna"}, {12, 3, "2"}, {13, 1, "Celkem Revír 1"}, {13, 5, "2"},
                   {14, 3, "3"}, {15, 1, "Celkem Revír 2"}, {15, 5, "4"}, {16, 1, "Celkem Beskydy  2.zóna"},
                   {16, 5, "6"}, {17, 1, "Celkem za CHKO Beskydy"}, {17, 5, "7"},
                   {18, 1, "Celkem CHKO za LHC: "}, {18, 5, "7"}, {19, 1, ""}});
}

TEST_F(Ochrana, TheSummaryGivesEachOfSeveralAreasItsSubtotalAndTheUnitsShare)
{
    // A kind code in lower case still falls into its kind.
    auto &sada = *mCelek.PlochyOchrPrirMN();
    // CHKO has one area and goes straight to the kind's total, while NP has two, so each of them
    // gets a subtotal first.
    Pridej<TPlochyOchrPrir>(sada, {{"CHKO", 7, 1, "7-Beskydy", "", 0, {1, 0, 0, 0}},
                                   {"chko", 7, 2, "7-Beskydy", "", 0, {1, 0.5, 0.25, 0.25}},
                                   {"NP", 3, 1, "3-Šumava", "", 0, {1, 0, 0, 0}},
                                   {"NP", 4, 1, "4-Podyjí", "", 0, {0.5, 0, 0, 0}}});
    // With a unit area of 10, the first row's 1 is a share of 10 percent. With an area of 0.001 or
    // 0 the share cells must stay empty.
    const struct
    {
        double PlochaLHC;
        const char *Podil;
        const char *PodilCHKO;
    } pripady[] = {{10, "10", "30"}, {0.001, "", ""}, {0, "", ""}};
    for (const auto &pripad : pripady) {
        SCOPED_TRACE(pripad.PlochaLHC);
        sada.SetplochaLHC(pripad.PlochaLHC);
        // Each pass replaces the loaded workbook, so this reference is good only until the next
        // call of Zapis.
        const o::Worksheet &list = Zapis(ZapisOchrPrSum, "OchrPrSum", "OchrPrSum");
        OcekavejBunky(list, {{5, 2, "Chráněné krajinné oblasti (CHKO)"}, {6, 1, "7"}, {6, 2, "Beskydy  1.zóna"},
                             {6, 3, "1"}, {6, 8, pripad.Podil}, {7, 2, "Beskydy  2.zóna"}, {7, 6, "1.75"},
                             {7, 7, "0.25"}, {8, 2, "Celkem  za CHKO:"}, {8, 3, "2"}, {8, 6, "2.75"},
                             {8, 8, pripad.PodilCHKO}, {9, 2, "Národní parky (NP)"}, {10, 2, "Šumava  1.zóna"},
                             {11, 2, "Celkem NP Šumava:"}, {11, 3, "1"}, {12, 1, "4"},
                             {13, 2, "Celkem NP Podyjí:"}, {13, 3, "0.5"}, {14, 2, "Celkem  za NP:"},
                             {14, 3, "1.5"}, {15, 2, ""}});
        // The line in column 8 closes headings, totals and the last row of an area. Row 6 has none
        // because the second zone of the same area follows it.
        for (const int radek : {4, 5, 7, 8, 10, 11, 12, 13, 14})
            EXPECT_EQ(list.style(radek, 8).borders.bottom.style, o::LineStyle::Medium) << radek;
        EXPECT_EQ(list.style(6, 8).borders.bottom.style, o::LineStyle::None);
    }
}

} // namespace
