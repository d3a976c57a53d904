// The Word felling indicators.

#include "programs/Rendal13/dokumenty/WordEtat.h"

#include "programs/Rendal13/dokumenty/ZapisWordu.h"
#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/nastaveni/VypocteneLHC.h"

#include "platform/canvas/ReportRows.h"
#include "platform/text/CzechFormat.h"

#include <array>

using platform::canvas::ReportRow;
using platform::canvas::ReportRows;
using platform::text::formatNumber;

namespace {

// Fills table 7 of the Word output in two steps. NactiZaznamy turns the report rows into numeric
// records indexed by THodnota, and ZapisTabulku7 places those records in fixed cells of the
// template's third table. The enum is the shared key: the field names in NactiZaznamy are looked
// up by position, so both must keep the same order. `skutecne` and CBSumZakmEtV decide which
// fields are read, while the other check boxes choose among values already read. The document is
// saved as the last step, after all cells are filled.
enum THodnota {
    Plocha,
    PrumObm,
    PrumObnD,
    PloMyt,
    ZasMyt,
    PloMytV,
    ZasMytV,
    ProbirkaPrumerna, // thinning volume, average stocking
    ProbirkaEtazi,    // thinning volume, storey stocking
    TVUmis,
    TOZProc,
    TOUmis,
    NPasHa,
    NPasHaV,
    VybPlocha,
    VybZasoba,
    VybTvyb,
    PocetHodnot
};

using TZaznamEtatu = std::array<double, PocetHodnot>;

// Index of the record that gets the bounds in the two rows below it and supplies the means and the
// selection-forest figures.
constexpr int HospodarskyAZvlastni = 2;
// Index of the last record. It has no row of its own in the template and serves only as the
// fallback when k is computed.
constexpr int Celkem = 6;

// The field of each value in the stand-area and in the actual-area pass.
std::array<TZaznamEtatu, 7> NactiZaznamy(const ReportRows &radky, bool skutecne, bool vyberny, const TVolbyEtatu &v)
{
    // Each pair is the field for the stand areas, then the one for the actual areas; a name given
    // twice means both passes read the same field.
    const std::array<std::pair<const char *, const char *>, PocetHodnot> pole = {{
        {"Plocha", "PlochaSkut"},
        {"PrumObm", "PrumObmSkut"},
        {"PrumObnD", "PrumObnDSkut"},
        {"PloMyt", "PloMyt"},
        {"ZasMyt", "ZasMyt"},
        {"PloMytV", "PloSkutMytV"},
        {"ZasMytV", "ZasSkutMytV"},
        {v.CBSumZakmEtV ? "TVzProcV" : "TVzProcVEt", "TVzProcVEtSkut"},
        {v.CBSumZakmEtV ? "TVzProc" : "TVzProcEt", v.CBSumZakmEtV ? "TVzProc" : "TVzProcEt"},
        {"TVUmis", "TVUmis"},
        {"TOZProc", "TOZProc"},
        {"TOUmis", "TOUmis"},
        {"NPasHa", "NPasHa"},
        {"NPasHaV", "NPasHaVSkut"},
        {"VybPlocha", "VybPlocha"},
        {"VybZasoba", "VybZasoba"},
        {"VybTvyb", "VybTvyb"},
    }};
    // Zero-initialised, so a report with fewer than seven rows leaves the remaining records at 0
    // and their cells are written as zeros.
    std::array<TZaznamEtatu, 7> zaznamy{};
    // A row past the seventh overwrites the last record.
    for (int i = 0; i < radky.rowCount(); ++i)
        for (int h = 0; h < PocetHodnot; ++h) {
            const QString jmeno = QString::fromLatin1(skutecne ? pole[h].second : pole[h].first);
            // Fields from VybPlocha on are read only for a unit with selection forest and only if
            // the report has them; otherwise they stay 0. The test needs these values to remain
            // last in the enum.
            if (h >= VybPlocha && !(vyberny && radky.hasField(jmeno)))
                continue;
            zaznamy[std::size_t(std::min(i, 6))][h] = ReportRow(radky, i).number(jmeno);
        }
    return zaznamy;
}

} // namespace

void ZapisTabulku7(const RendalContext &kontext, const ReportRows &radky, bool skutecne, const TVolbyEtatu &v)
{
    const ComputedUnitRecord zaznam(kontext.SouborRendalIni());
    const bool vyberny = zaznam.VybernyLes();
    TDokumentWordu d(kontext, 7, skutecne);
    ZapisHlavickuTabulky(*d, 1, zaznam.Hlavicka(TRodinaVypoctu::A1));
    const std::array<TZaznamEtatu, 7> z = NactiZaznamy(radky, skutecne, vyberny, v);
    if (kontext.DeduktivniEtat) {
        const std::pair<int, const char *> popisky[] = {
            {3, "Deduktivní etát"},
            {4, "Les hospodářský\n"},
            {5, "Les ochranný\n  a zvl. určení"},
            {9, "Induktivní etát"},
            {11, "Les zvl. určení\n  a hospodářský"},
        };
        for (const auto &[radek, text] : popisky)
            d->setCellText(3, radek, 1, QString::fromUtf8(text));
    }
    // Area and stock are switched together, so that k divides a stock by the area it belongs to.
    const int plochaMytni = v.MytPorDet ? PloMyt : PloMytV;
    const int zasobaMytni = v.MytPorDet ? ZasMyt : ZasMytV;
    const auto podil = [&](int r) { return z[r][plochaMytni] > 0 ? z[r][zasobaMytni] / z[r][plochaMytni] : 0.0; };
    // k is the stock per unit of area and turns the normal felling area into a volume: a stock of
    // 24000 on an area of 80 gives 300, so a normal area of 2.5 is written as 750.
    double k = podil(HospodarskyAZvlastni);
    // Without area or stock in that record the overall record stands in. If it has none either, k
    // stays 0 and the normal felling column shows 0.
    if (k == 0 && z[Celkem][plochaMytni] > 0)
        k = podil(Celkem);

    struct TSloupec
    {
        int desetinna;
        // Row 2's bounds on the two rows below it; 0: none.
        double dolni;
        // Read only when `dolni` is above 0.
        double horni;
    };
    static constexpr TSloupec Sloupce[] = {
        {2, 0, 0}, {0, 1, 1.2}, {0, 1, 1.2}, {0, 0, 0}, {0, 0.9, 1.1}, {0, 0.8, 1.2}, {2, 0, 0}, {0, 0, 0},
    };
    // Template row of records 0 to 5. Rows 7 and 8 are left out because they take the bounds of
    // record 2.
    static constexpr int RadkySablony[] = {4, 5, 6, 10, 11, 12};
    for (int r = 0; r < 6; ++r) {
        // Same order as Sloupce; the value at index s goes to column s + 2.
        const double hodnoty[] = {z[r][Plocha],
                                  z[r][TVUmis],
                                  z[r][v.ProbDet ? ProbirkaEtazi : ProbirkaPrumerna],
                                  z[r][TOUmis],
                                  z[r][TOZProc],
                                  z[r][v.NormPasDet ? NPasHa : NPasHaV] * k,
                                  z[r][plochaMytni],
                                  z[r][zasobaMytni]};
        // The protection-forest rows have the columns 2 to 5 only.
        const int sloupcu = r <= HospodarskyAZvlastni ? 8 : 4;
        for (int s = 0; s < sloupcu; ++s) {
            const TSloupec &sl = Sloupce[s];
            d->setCellText(3, RadkySablony[r], s + 2, formatNumber(hodnoty[s], sl.desetinna));
            // Bounds are taken from the unrounded value. A TOZProc of 1000 writes 1000 in row 6,
            // 900 in row 7 and 1100 in row 8.
            if (r == HospodarskyAZvlastni && sl.dolni > 0) {
                d->setCellText(3, RadkySablony[r] + 1, s + 2, formatNumber(hodnoty[s] * sl.dolni, sl.desetinna));
                d->setCellText(3, RadkySablony[r] + 2, s + 2, formatNumber(hodnoty[s] * sl.horni, sl.desetinna));
            }
        }
    }
    const TZaznamEtatu &c = z[HospodarskyAZvlastni];
    d->setCellText(3, 14, 4, formatNumber(c[PrumObm], 2));
    d->setCellText(3, 15, 4, formatNumber(c[PrumObnD], 2));
    d->setCellText(3, 17, 4, formatNumber(k, 0));
    d->setCellText(3, 18, 4, formatNumber(c[NPasHaV], 2));
    // Without selection forest, rows 20 and 21 keep whatever the template holds.
    if (vyberny) {
        const std::pair<int, const char *> popisky[] = {{2, "Plocha"}, {3, "Zásoba"}, {4, "Těžba umístěná"}};
        for (const auto &[sloupec, text] : popisky)
            d->setCellText(3, 20, sloupec, QString::fromUtf8(text));
        d->setCellText(3, 21, 1, QStringLiteral("Výběrný les"));
        d->setCellText(3, 21, 2, formatNumber(c[VybPlocha], 2));
        d->setCellText(3, 21, 3, formatNumber(c[VybZasoba], 0));
        d->setCellText(3, 21, 4, formatNumber(c[VybTvyb], 0));
    }
    d.Uloz();
}
