// The Word list of afforestation by species.

#include "programs/Rendal13/dokumenty/WordSestava16.h"

#include "programs/Rendal13/dokumenty/ZapisWordu.h"

#include "platform/canvas/ReportRows.h"
#include "platform/text/CzechFormat.h"

#include <array>

using platform::canvas::ReportRow;
using platform::canvas::ReportRows;
using platform::text::formatNumber;

namespace {

constexpr int PolozkaZalDre = 16;
// The template's data row; rows 6 and 7 part it from the sums.
constexpr int PrvniRadek = 5;
constexpr std::array<const char16_t *, 4> Plochy = {u"PlochHol", u"PlochVyl", u"PlochTez", u"PlochCel"};

} // namespace

void ZapisSestavuZalDre(const RendalContext &kontext, const ReportRows &radky)
{
    TDokumentWordu d(kontext, PolozkaZalDre);
    const int n = radky.rowCount();
    // Data rows PrvniRadek to n + 4: the template's own row is the last of
    // them, or goes when there is no species.
    if (n > 1)
        d->insertRowsAbove(1, PrvniRadek, n - 1);
    else if (n == 0)
        d->deleteRow(1, PrvniRadek);
    if (n > 0) {
        const ReportRow prvni(radky, 0);
        d->setCellText(1, 1, 1, prvni.text(u"LHC_NAZ"));
        d->setCellText(1, 1, 3, prvni.text(u"Platnost"));
    }
    std::array<double, Plochy.size()> soucty{};
    double jehlicnate = 0;
    double listnate = 0;
    for (int i = 0; i < n; ++i) {
        const ReportRow r(radky, i);
        const int radek = PrvniRadek + i;
        d->setCellText(1, radek, 1, r.text(u"DREV"));
        for (std::size_t k = 0; k < Plochy.size(); ++k) {
            const double plocha = r.number(Plochy[k]);
            d->setCellText(1, radek, int(k) + 2, formatNumber(plocha, 2));
            soucty[k] += plocha;
        }
        d->setCellText(1, radek, 6, formatNumber(r.number(u"ProcPloCel"), 1));
        (r.value(u"Jehl").toBool() ? jehlicnate : listnate) += r.number(u"PlochCel");
    }
    const int posledni = PrvniRadek + n - 1;
    const double celkem = soucty.back();
    // An empty or all-zero list has no shares to give.
    const auto zapisPlochuAPodil = [&](int radek, double plocha) {
        d->setCellText(1, radek, 5, formatNumber(plocha, 2));
        if (celkem > 0)
            d->setCellText(1, radek, 6, formatNumber(plocha / celkem * 100, 1));
    };
    for (std::size_t k = 0; k + 1 < Plochy.size(); ++k)
        d->setCellText(1, posledni + 3, int(k) + 2, formatNumber(soucty[k], 2));
    zapisPlochuAPodil(posledni + 3, celkem);
    zapisPlochuAPodil(posledni + 4, jehlicnate);
    zapisPlochuAPodil(posledni + 5, listnate);
    d.Uloz();
}
