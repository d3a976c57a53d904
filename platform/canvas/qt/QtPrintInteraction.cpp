#include "platform/canvas/qt/QtPrintInteraction.h"

#include "platform/canvas/qt/QtPrinterSystem.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace platform::canvas {

std::optional<ui::PrintSetup> QtPrintInteraction::askPrintSetup(const ui::PrintSetup &current)
{
    QPrinter printer(QPrinter::HighResolution);
    configurePrinter(printer, current);
    QPrintDialog dialog(&printer, dialogParent());
    // A setup dialog: the printer and its settings, no page range.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return setupOf(printer);
}

void QtPrintInteraction::showPrintPreview(const QString &caption, const ui::PreviewPages &pages)
{
    QPrinter printer(QPrinter::HighResolution);
    const QSizeF size = pages.pageSizeMm();
    const bool landscape = size.width() > size.height();
    printer.setPageLayout(QPageLayout(QPageSize(landscape ? size.transposed() : size, QPageSize::Millimeter),
                                      landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
    printer.setFullPage(true);
    printer.setDuplex(pages.duplex() ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
    // The designed reports print from the first bin: the printer's default source.
    printer.setPaperSource(QPrinter::Auto);
    QPrintPreviewDialog dialog(&printer, dialogParent());
    dialog.setWindowTitle(caption);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&pages](QPrinter *target) {
        QPainter painter(target);
        // The whole page on a preview sheet; on paper, the printable area.
        const QRectF sheet(QPointF(), target->pageRect(QPrinter::DevicePixel).size());
        for (int i = 0; i < pages.pageCount(); ++i) {
            if (i > 0)
                target->newPage();
            pages.paintPage(i, painter, sheet);
        }
    });
    dialog.exec();
}

} // namespace platform::canvas
