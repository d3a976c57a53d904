#include "platform/canvas/StrankovaniSestavy.h"

#include "platform/canvas/BandReport.h"
#include "platform/canvas/ReportColumns.h"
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

BandReport SestavaPorostu(const QString &titul, int pismo, std::span<const ReportColumn> sloupce,
                          std::span<const char *const> soucty, bool sKomentarem)
{
    const Font arial{QStringLiteral("Arial CE"), pismo};
    const Font tucne{QStringLiteral("Arial CE"), pismo, FontStyle::Bold};
    const auto popisek = [](const char *text, double vlevo) {
        return textItem(QString::fromUtf8(text), vlevo, ItemAlign::Left);
    };
    BandReport s;
    s.font = arial;
    s.title.height = 10;
    s.title.items = {
        textItem(titul, 0, ItemAlign::Center).wide(190).withFont(Font{QStringLiteral("Arial CE"), 12, FontStyle::Bold})};
    s.columnHeader.height = 7;
    s.detail.height = 5;
    addColumns(s, sloupce, tucne);

    ReportGroup porost;
    porost.key = [](const ReportRow &r) { return r.value(u"KLIC"); };
    porost.header.height = 7;
    porost.header.items = {
        popisek("LHC", 0),      columnField("LHC_KOD", 8, 14, "", ItemAlign::Left),
        popisek("Odd.", 24),    columnField("ODD", 32, 8, "", ItemAlign::Left),
        columnField("DIL", 40, 4, "", ItemAlign::Left),
        columnField("POR", 44, 4, "", ItemAlign::Left),
        popisek("PSK", 50),     columnField("PSK", 58, 16, "", ItemAlign::Left),
        popisek("Etáž", 76),    columnField("ETAZ", 84, 8, "", ItemAlign::Left),
        popisek("Věk", 94),     columnField("VEK", 102, 8, "", ItemAlign::Left),
        popisek("Plocha", 112), columnField("PLOCHA", 124, 14, "0.00", ItemAlign::Right),
        popisek("Zakm.", 142),  columnField("ZAKM", 152, 10, "0.00", ItemAlign::Right),
        columnField("POPIS", 164, 26, "", ItemAlign::Left),
    };
    for (ReportItem &i : porost.header.items)
        i.font = tucne;
    porost.footer.height = 6;
    porost.footer.items = {popisek("Celkem", 0)};
    addColumnSums(porost.footer, sloupce, soucty);
    if (sKomentarem)
        porost.footer.items.append(columnField("KOMENT", 0, 190, "", ItemAlign::Left).at(6).wrapped());
    porost.footer.dottedRules = {0.5};
    s.groups = {SkupinaStranky(QStringLiteral("STRANKA")), porost};
    return s;
}

} // namespace platform::canvas
