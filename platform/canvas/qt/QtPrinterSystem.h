#pragma once

#include "platform/canvas/PrintJob.h"

class QPrinter;

namespace platform::canvas {

/// Makes the printer print with the settings: the named printer, or a PDF
/// file for the PDF printer or an output file; the sheet and orientation with
/// the printer's own margins (its printable area), copies, duplex, and
/// kPrinterDotsPerInch.
void configurePrinter(QPrinter &printer, const ui::PrintSetup &setup);
/// The settings the printer holds (after a print dialog).
[[nodiscard]] ui::PrintSetup setupOf(const QPrinter &printer);

/// The printers of the system (CUPS on Linux) and the PDF printer, which is
/// the default when the system has none.
class QtPrinterSystem final : public PrinterSystem
{
public:
    [[nodiscard]] QStringList printerNames() const override;
    [[nodiscard]] QString defaultPrinterName() const override;
    [[nodiscard]] std::optional<ui::PrintSetup> defaultSetup(const QString &printer) const override;
    [[nodiscard]] QSize pageSize(const ui::PrintSetup &setup) const override;
    [[nodiscard]] std::unique_ptr<PrintJob> beginJob(const ui::PrintSetup &setup,
                                                     const QString &title) override;
};

} // namespace platform::canvas
