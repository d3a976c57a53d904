#include "platform/canvas/StrankovaniSestavy.h"

#include "platform/canvas/BandReport.h"
#include "platform/canvas/ReportRows.h"

namespace platform::canvas {

std::vector<int> Strankuj(const TRozmerySestavy &r, const std::vector<int> &radku)
{
    std::vector<int> stranky;
    int stranka = 1;
    double pouzito = r.Horni + r.Titul + r.Hlavicka;
    for (const int n : radku) {
        const double vyska = r.HlavickaPorostu + n * r.Radek + r.PatickaPorostu;
        if (pouzito + vyska + r.Paticka + r.Dolni < r.Stranka) {
            pouzito += vyska;
        } else {
            ++stranka;
            pouzito = r.Horni + r.Hlavicka + vyska;
        }
        stranky.push_back(stranka);
    }
    return stranky;
}

TRozmerySestavy RozmerySestavy(const BandReport &s)
{
    TRozmerySestavy r;
    r.Stranka = s.page.sheetMm().height();
    r.Horni = s.page.marginsMm.top();
    r.Dolni = s.page.marginsMm.bottom();
    r.Titul = s.title.height;
    r.Hlavicka = s.columnHeader.height;
    r.Radek = s.detail.height;
    r.Paticka = s.pageFooter.height;
    if (!s.groups.isEmpty()) {
        r.HlavickaPorostu = s.groups.last().header.height;
        r.PatickaPorostu = s.groups.last().footer.height;
    }
    return r;
}

ReportGroup SkupinaStranky(const QString &pole)
{
    ReportGroup stranka;
    stranka.key = [pole](const ReportRow &r) { return r.value(pole); };
    // A band that takes no room but starts the page.
    stranka.header.height = 0.01;
    stranka.header.forceNewPage = true;
    return stranka;
}

} // namespace platform::canvas
