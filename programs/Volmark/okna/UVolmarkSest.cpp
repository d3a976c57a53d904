#include "programs/Volmark/okna/UVolmarkSest.h"

#include "programs/Volmark/databaze/SestavaPorostu.h"
#include "platform/canvas/BandReport.h"
#include "platform/canvas/PrintDialogs.h"
#include "platform/canvas/PrintJob.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/ReportRows.h"
#include "platform/canvas/StrankovaniSestavy.h"

using namespace platform::canvas;

namespace {

Font Arial(int velikost, FontStyles styl = {})
{
    return Font{QStringLiteral("Arial CE"), velikost, styl};
}

/// A column: its header, its field and mask, left edge and width in mm.
struct TSloupec
{
    const char *Hlavicka;
    const char *Pole;
    const char *Maska;
    double Vlevo;
    double Sirka;
};

constexpr TSloupec Sloupce[] = {
    {"Dřev.", "DR_ZKR", "", 0, 12},          {"Zast.%", "DR_ZAST", "0.", 12, 14},
    {"Red.pl.", "DR_PLO_RED", "0.00", 26, 18}, {"Skut.pl.", "DR_PLO", "0.00", 44, 18},
    {"D", "TLOUSTKA", "0.", 62, 10},         {"H", "VYSKA", "0.", 72, 10},
    {"G/ha", "GHA", "0.00", 82, 16},         {"Tab.zás.", "ZT", "0.", 98, 18},
    {"Zás./ha", "ZHA", "0.", 116, 18},       {"Zás.jehl.", "DR_ZAS_J", "0.", 134, 18},
    {"Zás.list.", "DR_ZAS_L", "0.", 152, 18}, {"Zás.skut.", "DR_ZAS_CEL", "0.", 170, 20},
};

/// The fields summed in a stand's footer.
constexpr const char *Soucty[] = {"DR_PLO_RED", "DR_PLO", "DR_ZAS_J", "DR_ZAS_L", "DR_ZAS_CEL"};

ReportItem Pole(const char *jmeno, double vlevo, double sirka, const char *maska, ItemAlign zarovnani)
{
    return fieldItem(QString::fromLatin1(jmeno), vlevo, zarovnani, QString::fromLatin1(maska)).wide(sirka);
}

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
    for (const TSloupec &c : Sloupce)
        s.columnHeader.items.append(textItem(QString::fromUtf8(c.Hlavicka), c.Vlevo, ItemAlign::Right)
                                        .wide(c.Sirka)
                                        .withFont(Arial(9, FontStyle::Bold)));
    s.columnHeader.items.first().align = ItemAlign::Left;

    // Each page the paging gave opens a new sheet.
    ReportGroup stranka;
    stranka.key = [](const ReportRow &r) { return r.value(u"STRANKA"); };
    stranka.header.height = 0.01;
    stranka.header.forceNewPage = true;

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
    for (const char *pole : Soucty)
        for (const TSloupec &c : Sloupce)
            if (QLatin1StringView(c.Pole) == QLatin1StringView(pole))
                porost.footer.items.append(
                    sumItem(QString::fromLatin1(pole), c.Vlevo, ItemAlign::Right, QString::fromLatin1(c.Maska))
                        .wide(c.Sirka));
    if (sKomentarem)
        porost.footer.items.append(Pole("KOMENT", 0, 190, "", ItemAlign::Left).at(6).wrapped());
    porost.footer.dottedRules = {0.5};
    s.groups = {stranka, porost};

    s.detail.height = 5;
    for (const TSloupec &c : Sloupce)
        s.detail.items.append(
            Pole(c.Pole, c.Vlevo, c.Sirka, c.Maska, c.Vlevo == 0 ? ItemAlign::Left : ItemAlign::Right));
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
