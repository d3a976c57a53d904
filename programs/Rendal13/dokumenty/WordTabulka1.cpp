// The Word title page and table 1.

#include "programs/Rendal13/dokumenty/WordTabulka1.h"

#include "programs/Rendal13/dokumenty/ZapisWordu.h"
#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/nastaveni/VypocteneLHC.h"

#include "platform/canvas/ReportRows.h"
#include "platform/text/CzechFormat.h"

#include <optional>

using platform::canvas::ReportRow;
using platform::canvas::ReportRows;

namespace {

// The first match wins. The table's text is trimmed before the comparison, the searched name is
// not, so it has to come without spaces.
std::optional<int> RadekKategorie(const ReportRows &radky, const QString &kateg)
{
    for (int i = 0; i < radky.rowCount(); ++i)
        if (ReportRow(radky, i).text(u"Kateg").trimmed() == kateg)
            return i;
    return std::nullopt;
}

double Cislo(const ReportRows &radky, int radek, const char *pole)
{
    return ReportRow(radky, radek).number(QString::fromLatin1(pole));
}

} // namespace

// Unlike ZapisTabulku1, this one writes zeros too, so each figure cell gets a value.
void ZapisTabulku0(const RendalContext &kontext, const ReportRows &radky, const TEtat &etat)
{
    const ComputedUnitRecord zaznam(kontext.SouborRendalIni());
    const THlavickaVypoctu h = zaznam.Hlavicka(TRodinaVypoctu::A1);
    const TUdajeTabulky1 u = zaznam.UdajeTabulky1();
    TDokumentWordu d(kontext, 0);
    d->setCellText(1, 1, 2, h.Nazev);
    d->setCellText(2, 1, 1, kontext.Osnova ? QStringLiteral("LESNÍ HOSPODÁŘSKÁ OSNOVA")
                                           : QStringLiteral("LESNÍ HOSPODÁŘSKÝ PLÁN"));
    d->setCellText(3, 1, 2, PlatnostVypoctu(h));
    d->setCellText(3, 2, 2, u.LesUrad + u.LesUrad1 + u.LesUrad2);
    d->setCellText(3, 3, 2, u.LesObl + u.LesObl1);
    // Without a "Cel" row, `hodnota` gives 0 for each field and the page is still completed.
    const std::optional<int> cel = RadekKategorie(radky, QStringLiteral("Cel"));
    const auto hodnota = [&](const char *pole) { return cel ? Cislo(radky, *cel, pole) : 0.0; };
    // The four owners go to rows 2 to 5 in the order of the list.
    int radek = 2;
    for (const char *pole : {"Stat", "Obec", "Prav_os", "Fyz_os"})
        d->setCellText(4, radek++, 3, platform::text::formatNumber(hodnota(pole), 2).rightJustified(10));
    // The position in the list is the column in row 5 of table 5, the second member the number of
    // decimals. Two areas and the afforestation figure differ in source: the seventh and ninth
    // entries are each a sum of two fields.
    const std::pair<double, int> hlavni[] = {
        {hodnota("LesniP"), 2},
        {hodnota("Plocha"), 2},
        {hodnota("Zasoba"), 0},
        {etat[0], 0},
        {etat[1], 0},
        {etat[2], 0},
        {hodnota("Plo_Sku_Pro_40N") + hodnota("Plo_Sku_Pror_N"), 2},
        {hodnota("Plo_Pror"), 2},
        {hodnota("Zal_hol") + hodnota("Zal_tez"), 2},
    };
    int sloupec = 1;
    for (const auto &[h9, desetinna] : hlavni)
        d->setCellText(5, 5, sloupec++, platform::text::formatNumber(h9, desetinna));
    d.Uloz();
}

// One pass over Radky writes the category rows and gathers the subtotals on the way, so the order
// of that list decides what each subtotal holds.
void ZapisTabulku1(const RendalContext &kontext, const ReportRows &radky, const TEtat &etat)
{
    // The template rows of the categories, the subtotal after a group's last.
    struct TRadek
    {
        const char *kateg; // nullptr: the subtotal of the rows since the last one
        int radek;
        // Value k goes to column zaklad + k + 1: the first one to column 3 for "10" and "Cel", to
        // column 4 elsewhere.
        int zaklad; // the column before the first value
    };
    // A subtotal entry must follow the last category of its group: row 10 closes 21a to 21c, row
    // 22 closes 31a to 32h.
    static constexpr TRadek Radky[] = {
        {"10", 6, 2},   {"21a", 7, 3},  {"21b", 8, 3},  {"21c", 9, 3},  {nullptr, 10, 3}, {"31a", 11, 3},
        {"31b", 12, 3}, {"31c", 13, 3}, {"32a", 14, 3}, {"32b", 15, 3}, {"32c", 16, 3},   {"32d", 17, 3},
        {"32e", 18, 3}, {"32f", 19, 3}, {"32g", 20, 3}, {"32h", 21, 3}, {nullptr, 22, 3}, {"Cel", 23, 2},
    };
    // The index k ties together the field, its column and its place in `soucty`.
    static constexpr std::pair<const char *, int> Hodnoty[] = {
        {"Plocha", 2},   {"Zasoba", 0},       {"Tez_Celk", 0}, {"Tez_Mytni", 0}, {"Tez_Predmyt", 0},
        {"Plo_Prob", 2}, {"Plo_Pro_40_N", 2}, {"Plo_Pror", 2}, {"Zal_hol", 2},   {"Zal_tez", 2},
    };
    const THlavickaVypoctu h = ComputedUnitRecord(kontext.SouborRendalIni()).Hlavicka(TRodinaVypoctu::A1);
    TDokumentWordu d(kontext, 1);
    d->setCellText(1, 1, 2, h.Nazev);
    d->setCellText(2, 1, 2, PlatnostVypoctu(h));
    std::array<double, std::size(Hodnoty)> soucty{};
    // `hodnota` maps an index to a number, so the same code serves a category's fields and the
    // gathered sums. A value of 0 or less leaves the template's cell untouched.
    const auto zapis = [&](const TRadek &r, const auto &hodnota) {
        for (std::size_t k = 0; k < std::size(Hodnoty); ++k)
            if (const double v = hodnota(k); v > 0)
                d->setCellText(3, r.radek, r.zaklad + int(k) + 1, platform::text::formatNumber(v, Hodnoty[k].second));
    };
    for (const TRadek &r : Radky) {
        if (!r.kateg) {
            zapis(r, [&](std::size_t k) { return soucty[k]; });
            // Cleared after writing, or the first group would be counted again in row 22.
            soucty = {};
            continue;
        }
        const std::optional<int> i = RadekKategorie(radky, QString::fromLatin1(r.kateg));
        // A missing category adds nothing to its subtotal either.
        if (!i)
            continue;
        const auto hodnota = [&](std::size_t k) { return Cislo(radky, *i, Hodnoty[k].first); };
        zapis(r, hodnota);
        // "10" stands before 21a and would otherwise enter the subtotal in row 10. The string_view
        // makes this a comparison of text, not of pointers.
        if (r.kateg != std::string_view("10") && r.kateg != std::string_view("Cel"))
            for (std::size_t k = 0; k < std::size(Hodnoty); ++k)
                soucty[k] += hodnota(k);
    }
    // The etat goes to columns 2 to 4 of row 24, zeros included.
    for (int i = 0; i < 3; ++i)
        d->setCellText(3, 24, 2 + i, platform::text::formatNumber(etat[std::size_t(i)], 0));
    d.Uloz();
}
