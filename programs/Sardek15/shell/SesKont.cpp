/*
 * Turns the error table into a printed list and shows it in the preview. SestavaChyb describes the
 * bands and names the fields, RadkySestavyChyb reads the rows, and ZobrazSestavuChyb records the
 * pages from both. The names in the detail band tie the layout to the table, so a renamed field
 * must be changed here too.
 */
#include "programs/Sardek15/shell/SesKont.h"

#include "programs/Sardek15/checks/TabulkaChyb.h"

#include "platform/canvas/BandReport.h"
#include "platform/canvas/PrintDialogs.h"
#include "platform/canvas/PrintJob.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/ReportRows.h"

using namespace platform::canvas;

namespace {

Font Arial(int velikost, FontStyles styl = {})
{
    return Font{QStringLiteral("Arial"), velikost, styl};
}

/// A field of the detail band: its left and width in millimetres.
ReportItem Pole(const char *jmeno, double vlevo, double sirka, ItemAlign zarovnani)
{
    return fieldItem(QString::fromLatin1(jmeno), vlevo, zarovnani).wide(sirka).withFont(Arial(10));
}

} // namespace

BandReport SestavaChyb()
{
    BandReport sestava;
    sestava.font = Arial(10);
    sestava.title.height = 10.6;
    sestava.title.items = {
        textItem(QStringLiteral("Seznam chyb "), 8.5, ItemAlign::Center).wide(112.4).withFont(Arial(12, FontStyle::Bold))};
    sestava.columnHeader.height = 9.3;
    // Headings have their own left edges in millimetres, apart from the detail fields. For example
    // "Odd." starts at 9.3 over a right-aligned field from 6.4 to 17.2 (6.4 + 10.8), so moving a
    // column means changing both lists.
    const std::pair<const char *, double> hlavicky[] = {{"Odd.", 9.3},   {"Díl.", 21.2},         {"Por.", 29.6},
                                                        {"Por.skupina", 46.6}, {"Etáž", 76.2}, {"Číslo chyby", 86.8},
                                                        {"Poznámka :", 108.0}};
    for (const auto &[text, vlevo] : hlavicky)
        sestava.columnHeader.items.append(textItem(QString::fromUtf8(text), vlevo, ItemAlign::Left));
    sestava.detail.height = 6.4;
    // Pole gives each field Arial 10; the message replaces it with Arial 8.
    sestava.detail.items = {
        Pole("Odd", 6.4, 10.8, ItemAlign::Right),
        Pole("Dil", 21.2, 5.3, ItemAlign::Center),
        Pole("Por", 29.6, 5.6, ItemAlign::Center),
        Pole("Skup", 40.2, 34.1, ItemAlign::Center),
        Pole("Etaz", 76.2, 8.7, ItemAlign::Center),
        Pole("CisKont", 91.0, 10.8, ItemAlign::Right),
        Pole("Poznamka", 108.0, 84.4, ItemAlign::Left).withFont(Arial(8)).wrapped(),
    };
    return sestava;
}

ReportRows RadkySestavyChyb(const QString &slozka)
{
    TObsahTabulkyChyb obsah = NactiTabulkuChyb(slozka);
    return ReportRows(std::move(obsah.Pole), std::move(obsah.Radky));
}

void ZobrazSestavuChyb(const QString &slozka)
{
    // Read before anything is recorded, so an error of the table leaves before the preview is
    // reached.
    const ReportRows radky = RadkySestavyChyb(slozka);
    const auto stranky = SestavaChyb().record(radky, kPrinterDotsPerInch);
    showPrintPreview(QStringLiteral("Seznam chyb"), stranky->recording());
}
