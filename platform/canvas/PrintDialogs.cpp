#include "platform/canvas/PrintDialogs.h"

#include "platform/canvas/PainterCanvas.h"
#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/ui/Interaction.h"

#include <QPainter>

namespace platform::canvas {

bool ExecutePrinterSetup()
{
    TPrinter &printer = Printer();
    ui::PrintSetup current = printer.DeviceMode().value_or(ui::PrintSetup{});
    current.printerName = printer.PrinterDevice(printer.GetPrinterIndex()).Device;
    const std::optional<ui::PrintSetup> chosen = ui::interaction().askPrintSetup(current);
    if (!chosen)
        return false;
    printer.SetPrinter(chosen->printerName, QString(), QString(), *chosen);
    return true;
}

namespace {

class RecordedPages final : public ui::PreviewPages
{
public:
    RecordedPages(const RecordingDevice &pages, bool duplex) : mPages(pages), mDuplex(duplex) {}

    [[nodiscard]] int pageCount() const override { return mPages.pageCount(); }
    [[nodiscard]] QSizeF pageSizeMm() const override
    {
        return QSizeF(mPages.pageSize()) * 25.4 / mPages.dotsPerInch();
    }
    void paintPage(int index, QPainter &painter, const QRectF &sheet) const override
    {
        painter.save();
        painter.translate(sheet.topLeft());
        painter.scale(sheet.width() / mPages.pageSize().width(), sheet.height() / mPages.pageSize().height());
        PainterCanvas canvas(painter, mPages.dotsPerInch());
        mPages.replay(index, canvas);
        painter.restore();
    }

    [[nodiscard]] bool duplex() const override { return mDuplex; }

private:
    const RecordingDevice &mPages;
    bool mDuplex;
};

} // namespace

void showPrintPreview(const QString &caption, const RecordingDevice &pages, bool duplex)
{
    ui::interaction().showPrintPreview(caption, RecordedPages(pages, duplex));
}

} // namespace platform::canvas
