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

} // namespace

BandReport SestavaPorostu(bool sKomentarem)
{
    return platform::canvas::SestavaPorostu(QStringLiteral("Souhrn porostů podle dřevin"), 9, Sloupce, Soucty,
                                            sKomentarem);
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
