// The Word felling indicators filled from our template.

#include "programs/Rendal13/dokumenty/WordEtat.h"

#include "programs/Rendal13/dokumenty/tests/KontextWordu.h"

#include <map>

namespace {

using platform::canvas::ReportRows;

// Builds a seven-row table of felling figures in memory, has document 7 written from it and reads
// single cells of the saved document back. A figure that a test does not name is 10 × (row + 1),
// so its expected cell follows from its row. The first test follows the figures worked out for row
// 2 through both passes, the second the choice of source fields and the captions. Settings travel
// in the fixture's context, so a test makes them before it calls the writer.
const QStringList Pole{"Kateg",    "PLocha",        "PrumObm",     "PrumObnD",    "PloMyt",         "ZasMyt",
                       "PloMytV",  "ZasMytV",       "TVzProc",     "TVzProcEt",   "TVzProcV",       "TVzProcVEt",
                       "PLochaSkut", "PrumObmSkut", "PrumObnDSkut", "PloSkutMytV", "ZasSkutMytV",   "TVzProcVEtSkut",
                       "TVUmis",   "TOzProc",       "TOUmis",      "NPasHa",      "NPasHaV",        "NPasHaVSkut",
                       "VybPlocha", "VybZasoba",    "VybTVyb"};

// The seven rows: every value 10 × (row + 1) unless given for all rows
// (`vsem`) or for row 2 (`radek2`) and row 6 (`radek6`).
ReportRows TabulkaE(const std::map<QString, double> &vsem, const std::map<QString, double> &radek2,
                    const std::map<QString, double> &radek6)
{
    static const char *const Kategorie[] = {"Hospodarsky", "Zvl_urc.", "Hosp+ZU", "Ochranny",
                                            "Zony",        "Ochr+zony", "Celkem"};
    QList<QVariantList> radky;
    for (int r = 0; r < 7; ++r) {
        QVariantList radek{QString::fromLatin1(Kategorie[r])};
        for (qsizetype i = 1; i < Pole.size(); ++i) {
            double v = 10.0 * (r + 1);
            // Later maps win, so a row can take back what was set for all: `vsem` makes PloMytV 0
            // everywhere and `radek6` then makes it 10 in the total. A null pointer marks a map
            // that is not meant for this row.
            for (const auto *zmeny : {&vsem, r == 2 ? &radek2 : nullptr, r == 6 ? &radek6 : nullptr})
                if (zmeny && zmeny->count(Pole[i]))
                    v = zmeny->at(Pole[i]);
            radek << v;
        }
        radky << radek;
    }
    return {Pole, radky};
}

using WordEtat = KontextWordu;

TEST_F(WordEtat, RowTwoGetsItsBoundsAndTheMeanStockFallsBackToTheTotal)
{
    VybernyLes(true);
    // Rows 0 to 5 have no area to divide by, so the mean stock has to come from row 6: 2500 / 10 =
    // 250, and 2000 / 5 = 400 for the actual areas.
    const ReportRows radky = TabulkaE({{"PloMytV", 0}, {"PloSkutMytV", 0}},
                                      {{"TVUmis", 300}, {"TOzProc", 1000}, {"NPasHaV", 2}, {"NPasHaVSkut", 3},
                                       {"PrumObm", 110.125}, {"VybPlocha", 12.5}},
                                      {{"PloMytV", 10}, {"ZasMytV", 2500}, {"PloSkutMytV", 5}, {"ZasSkutMytV", 2000}});
    ZapisTabulku7(mKontext, radky, false, {});
    ZapisTabulku7(mKontext, radky, true, {});
    const auto d = Dokument(7);
    EXPECT_EQ(d->cellText(1, 1, 3), QStringLiteral("2020-2029"));
    // k = 2500 / 10 from the total, as neither row 2 has regeneration-degree areas.
    const std::tuple<int, int, const char *> bunky[] = {
        {4, 2, "10,00"}, {6, 3, "300"},  {7, 3, "300"},  {8, 3, "360"},  {6, 6, "1000"}, {7, 6, "900"},
        {8, 6, "1100"},  {6, 7, "500"},  {7, 7, "400"},  {8, 7, "600"},  {6, 8, "0,00"}, {4, 7, "2500"},
        {10, 2, "40,00"}, {12, 5, "60"}, {10, 6, ""},    {14, 4, "110,13"}, {17, 4, "250"}, {18, 4, "2,00"},
        {21, 1, "Výběrný les"}, {21, 2, "12,50"}, {20, 4, "Těžba umístěná"},
    };
    for (const auto &[radek, sloupec, text] : bunky)
        EXPECT_EQ(d->cellText(3, radek, sloupec), QString::fromUtf8(text)) << "cell (" << radek << ", " << sloupec << ")";
    EXPECT_EQ(d->cellText(3, 9, 1), QString()) << "the template's captions without the deductive display";

    const auto sk = Dokument(7, true);
    EXPECT_EQ(sk->cellText(3, 6, 7), QStringLiteral("1200")) << "3 × 2000 / 5 from the actual areas";
    EXPECT_EQ(sk->cellText(3, 18, 4), QStringLiteral("3,00"));
    EXPECT_EQ(sk->cellText(3, 6, 3), QStringLiteral("300")) << "the placed felling is the same in both passes";
    if (const std::optional<QString> text = TextLibreOffice(7)) {
        EXPECT_TRUE(text->contains(QStringLiteral("1100"))) << text->toStdString();
    }
}

TEST_F(WordEtat, TheOptionsChooseTheValuesAndTheDeductiveDisplayItsCaptions)
{
    mKontext.DeduktivniEtat = true;
    // Fields not named stay at 30 in row 2, so PloMytV, ZasMytV and NPasHaV would give 30 × 30 /
    // 30 = 30 where 600 is expected. The three stocking values differ so that the cell tells which
    // field was read.
    const ReportRows radky = TabulkaE({}, {{"PloMyt", 4}, {"ZasMyt", 1200}, {"NPasHa", 2}, {"TVzProcEt", 77},
                                           {"TVzProc", 88}, {"TVzProcV", 99}}, {});
    ZapisTabulku7(mKontext, radky, false, {.ProbDet = true, .MytPorDet = true, .NormPasDet = true});
    const auto d = Dokument(7);
    EXPECT_EQ(d->cellText(3, 6, 8), QStringLiteral("4,00")) << "the regeneration-phase area";
    EXPECT_EQ(d->cellText(3, 6, 9), QStringLiteral("1200"));
    EXPECT_EQ(d->cellText(3, 6, 7), QStringLiteral("600")) << "2 × 1200 / 4";
    EXPECT_EQ(d->cellText(3, 6, 4), QStringLiteral("77")) << "the storey stocking";
    EXPECT_EQ(d->cellText(3, 21, 2), QString()) << "no selection forest";
    EXPECT_EQ(d->cellText(3, 3, 1), QStringLiteral("Deduktivní etát"));
    EXPECT_TRUE(d->cellText(3, 5, 1).startsWith(u"Les ochranný"));
    EXPECT_TRUE(d->cellText(3, 5, 1).endsWith(u"  a zvl. určení"));

    // This call writes document 7 again with the other options at their defaults, so the document
    // has to be opened anew.
    ZapisTabulku7(mKontext, radky, false, {.CBSumZakmEtV = true});
    EXPECT_EQ(Dokument(7)->cellText(3, 6, 4), QStringLiteral("99")) << "the storeys summed";
}

} // namespace
