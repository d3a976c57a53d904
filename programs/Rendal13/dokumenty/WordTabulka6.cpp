// The Word table 6 of the cadastral areas.

#include "programs/Rendal13/dokumenty/WordTabulka6.h"

#include "programs/Rendal13/dokumenty/ZapisWordu.h"
#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/nastaveni/VypocteneLHC.h"

#include "platform/canvas/ReportRows.h"
#include "platform/text/CzechFormat.h"

using platform::canvas::ReportRow;
using platform::canvas::ReportRows;
using platform::text::formatNumber;

namespace {

constexpr int PolozkaTabulky6 = 6;
// The template's first data row; the second follows, then the totals row.
constexpr int PrvniRadek = 8;
constexpr int RadekSouctu = 10;
// Columns 3 to 8: the official areas, then the areas.
const char16_t *const Plochy[] = {u"Porostni_v", u"Bezlesi_v", u"Jine_poz_v", u"Porostni", u"Bezlesi", u"Jine_poz"};

} // namespace

void ZapisTabulku6(const RendalContext &kontext, const ReportRows &radky, const QVariantList &soucty)
{
    TDokumentWordu d(kontext, PolozkaTabulky6);
    const THlavickaVypoctu h = ComputedUnitRecord(kontext.SouborRendalIni()).Hlavicka(TRodinaVypoctu::A1);
    d->setCellText(1, 3, 1, h.Nazev);
    d->setCellText(1, 3, 3, PlatnostVypoctu(h));
    // The sums come areas first, official areas second.
    for (int k = 0; k < 6; ++k)
        d->setCellText(1, RadekSouctu, k + 3, formatNumber(soucty.value((k + 3) % 6).toDouble(), 2));
    const int n = radky.rowCount();
    // The template's two data rows grown to the areas; the totals row,
    // written already, moves down with them. One area leaves row 9 empty.
    if (n > 2)
        d->insertRowsAbove(1, PrvniRadek, n - 2);
    for (int i = 0; i < n; ++i) {
        const ReportRow r(radky, i);
        const int radek = PrvniRadek + i;
        d->setCellText(1, radek, 1, r.text(u"Nazev"));
        d->setCellText(1, radek, 2, r.text(u"Kod"));
        for (int k = 0; k < 6; ++k)
            d->setCellText(1, radek, k + 3, formatNumber(r.number(Plochy[k]), 2));
    }
    d.Uloz();
}
