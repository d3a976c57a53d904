#include "programs/Volmark/okna/UVolmarkSest.h"

#include "programs/Volmark/databaze/SestavaPorostu.h"
#include "platform/canvas/BandReport.h"
#include "platform/canvas/PrintDialogs.h"
#include "platform/canvas/PrintJob.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/ReportColumns.h"
#include "platform/canvas/ReportRows.h"
#include "platform/canvas/StrankovaniSestavy.h"

using namespace platform::canvas;

namespace {

Font Arial(int velikost, FontStyles styl = {})
{
    return Font{QStringLiteral("Arial CE"), velikost, styl};
}

constexpr ReportColumn Sloupce[] = {
    {"Dřev.", "DR_ZKR", "", 0, 12},          {"Zast.%", "DR_ZAST", "0.", 12, 14},
    {"Red.pl.", "DR_PLO_RED", "0.00", 26, 18}, {"Skut.pl.", "DR_PLO", "0.00", 44, 18},
    {"D", "TLOUSTKA", "0.", 62, 10},         {"H", "VYSKA", "0.", 72, 10},
    {"G/ha", "GHA", "0.00", 82, 16},         {"Tab.zás.", "ZT", "0.", 98, 18},
    {"Zás./ha", "ZHA", "0.", 116, 18},       {"Zás.jehl.", "DR_ZAS_J", "0.", 134, 18},
    {"Zás.list.", "DR_ZAS_L", "0.", 152, 18}, {"Zás.skut.", "DR_ZAS_CEL", "0.", 170, 20},
};

/// The fields summed in a stand's footer.
constexpr const char *Soucty[] = {"DR_PLO_RED", "DR_PLO", "DR_ZAS_J", "DR_ZAS_L", "DR_ZAS_CEL"};

constexpr auto Pole = &columnField;

ReportItem Popisek(const char *text, double vlevo)
{
    return textItem(QString::fromUtf8(text), vlevo, ItemAlign::Left);
}

} // namespace

BandReport SestavaPorostu(bool sKomentarem)
{
    BandReport s;
    s.font = Arial(9);
    s.title.height = 10;
    s.title.items = {textItem(QStringLiteral("Souhrn porostů podle dřevin"), 0, ItemAlign::Center)
                         .wide(190)
                         .withFont(Arial(12, FontStyle::Bold))};
    s.columnHeader.height = 7;
    s.detail.height = 5;
    addColumns(s, Sloupce, Arial(9, FontStyle::Bold));

    ReportGroup porost;
    porost.key = [](const ReportRow &r) { return r.value(u"KLIC"); };
    porost.header.height = 7;
    porost.header.items = {
        Popisek("LHC", 0),         Pole("LHC_KOD", 8, 14, "", ItemAlign::Left),
        Popisek("Odd.", 24),       Pole("ODD", 32, 8, "", ItemAlign::Left),
        Pole("DIL", 40, 4, "", ItemAlign::Left),
        Pole("POR", 44, 4, "", ItemAlign::Left),
        Popisek("PSK", 50),        Pole("PSK", 58, 16, "", ItemAlign::Left),
        Popisek("Etáž", 76),       Pole("ETAZ", 84, 8, "", ItemAlign::Left),
        Popisek("Věk", 94),        Pole("VEK", 102, 8, "", ItemAlign::Left),
        Popisek("Plocha", 112),    Pole("PLOCHA", 124, 14, "0.00", ItemAlign::Right),
        Popisek("Zakm.", 142),     Pole("ZAKM", 152, 10, "0.00", ItemAlign::Right),
        Pole("POPIS", 164, 26, "", ItemAlign::Left),
    };
    for (ReportItem &i : porost.header.items)
        i.font = Arial(9, FontStyle::Bold);
    porost.footer.height = 6;
    porost.footer.items = {Popisek("Celkem", 0)};
    addColumnSums(porost.footer, Sloupce, Soucty);
    if (sKomentarem)
        porost.footer.items.append(Pole("KOMENT", 0, 190, "", ItemAlign::Left).at(6).wrapped());
    porost.footer.dottedRules = {0.5};
    // Each page the paging gave opens a new sheet.
    s.groups = {SkupinaStranky(QStringLiteral("STRANKA")), porost};
    return s;
}

ReportRows RadkySestavyPorostu(platform::data::Database &db, int od, int po, const BandReport &sestava)
{
    return ReportRows(PoleSestavy(), RadkySestavy(db, od, po, RozmerySestavy(sestava)));
}

void TiskPorostu(platform::data::Database &db, int od, int po, bool sKomentarem)
{
    const BandReport sestava = SestavaPorostu(sKomentarem);
    const auto stranky = sestava.record(RadkySestavyPorostu(db, od, po, sestava), kPrinterDotsPerInch);
    showPrintPreview(QStringLiteral("Souhrn porostů"), stranky->recording());
}
