#include "platform/canvas/qt/QtPrinterSystem.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform::canvas {

void configurePrinter(QPrinter &printer, const ui::PrintSetup &setup)
{
    if (setup.printerName == pdfPrinterName() || !setup.outputFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(setup.outputFile);
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(setup.printerName);
    }
    printer.setResolution(kPrinterDotsPerInch);
    printer.setFullPage(false);
    printer.setPageSize(QPageSize(setup.paperSizeMm, QPageSize::Millimeter));
    printer.setPageOrientation(setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setCopyCount(setup.copies);
    printer.setDuplex(setup.duplex ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
}

ui::PrintSetup setupOf(const QPrinter &printer)
{
    ui::PrintSetup setup;
    const bool pdf = printer.outputFormat() == QPrinter::PdfFormat;
    setup.printerName = pdf ? pdfPrinterName() : printer.printerName();
    setup.outputFile = pdf ? printer.outputFileName() : QString();
    setup.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    setup.paperSizeMm = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    setup.copies = printer.copyCount();
    setup.duplex = printer.duplex() != QPrinter::DuplexNone;
    return setup;
}

QStringList QtPrinterSystem::printerNames() const
{
    return QPrinterInfo::availablePrinterNames() << pdfPrinterName();
}

QString QtPrinterSystem::defaultPrinterName() const
{
    const QString name = QPrinterInfo::defaultPrinterName();
    return name.isEmpty() ? pdfPrinterName() : name;
}

std::optional<ui::PrintSetup> QtPrinterSystem::defaultSetup(const QString &printer) const
{
    ui::PrintSetup setup;
    setup.printerName = printer;
    if (printer == pdfPrinterName())
        return setup;
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer);
    if (info.isNull())
        return std::nullopt;
    if (info.defaultPageSize().isValid())
        setup.paperSizeMm = info.defaultPageSize().size(QPageSize::Millimeter);
    setup.duplex = info.defaultDuplexMode() != QPrinter::DuplexNone;
    return setup;
}

QSize QtPrinterSystem::pageSize(const ui::PrintSetup &setup) const
{
    QPrinter printer(QPrinter::HighResolution);
    configurePrinter(printer, setup);
    if (!printer.isValid())
        return {};
    return printer.pageRect(QPrinter::DevicePixel).toRect().size();
}

std::unique_ptr<PrintJob> QtPrinterSystem::beginJob(const ui::PrintSetup &setup, const QString &title)
{
    // The PDF printer writes only to a file named in its settings.
    if (setup.printerName == pdfPrinterName() && setup.outputFile.isEmpty())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    configurePrinter(*printer, setup);
    printer->setDocName(title);
    if (!printer->isValid())
        return nullptr;
    const QSize size = printer->pageRect(QPrinter::DevicePixel).toRect().size();
    return beginPainterJob(std::move(printer), size);
}

} // namespace platform::canvas
