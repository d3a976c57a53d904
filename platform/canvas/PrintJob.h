#pragma once

#include "platform/ui/Printing.h"

#include <QSize>
#include <QStringList>

#include <memory>
#include <optional>

class QPageLayout;
class QPagedPaintDevice;

namespace platform::canvas {

class CanvasDevice;

/// The resolution of every print job: the layouts give line widths in device
/// units (1 or 3), which must stay visible on paper.
inline constexpr int kPrinterDotsPerInch = 600;

/// The name under which printer lists offer writing PDF files.
[[nodiscard]] QString pdfPrinterName();

/// One open print job: drawing goes to its device, page by page.
class PrintJob
{
public:
    virtual ~PrintJob() = default;
    [[nodiscard]] virtual CanvasDevice &device() = 0;
    /// The printable area of a page in device units (its top-left corner is
    /// the origin).
    [[nodiscard]] virtual QSize pageSize() const = 0;
    /// Ends the page and starts the next; false when the printer failed.
    [[nodiscard]] virtual bool newPage() = 0;
    /// Ends the job; false when it failed.
    [[nodiscard]] virtual bool end() = 0;
};

/// The printers of the system, behind an interface so that tests and batch
/// runs use a fake (RecordingPrinterSystem). Jobs that write a PDF file do not
/// come here: they need no printer.
class PrinterSystem
{
public:
    virtual ~PrinterSystem() = default;
    [[nodiscard]] virtual QStringList printerNames() const = 0;
    /// Empty when the system has no default printer.
    [[nodiscard]] virtual QString defaultPrinterName() const = 0;
    /// The settings a printer starts with; nothing when it is unknown.
    [[nodiscard]] virtual std::optional<ui::PrintSetup> defaultSetup(const QString &printer) const = 0;
    /// The printable page size at kPrinterDotsPerInch; empty when the printer
    /// is not valid.
    [[nodiscard]] virtual QSize pageSize(const ui::PrintSetup &setup) const = 0;
    /// Starts a job on the printer; nothing when it cannot start.
    [[nodiscard]] virtual std::unique_ptr<PrintJob> beginJob(const ui::PrintSetup &setup,
                                                             const QString &title) = 0;
};

/// A system without printers: what a process has until a program installs
/// the real one.
class NoPrinterSystem final : public PrinterSystem
{
public:
    [[nodiscard]] QStringList printerNames() const override { return {}; }
    [[nodiscard]] QString defaultPrinterName() const override { return {}; }
    [[nodiscard]] std::optional<ui::PrintSetup> defaultSetup(const QString &) const override { return {}; }
    [[nodiscard]] QSize pageSize(const ui::PrintSetup &) const override { return {}; }
    [[nodiscard]] std::unique_ptr<PrintJob> beginJob(const ui::PrintSetup &, const QString &) override
    {
        return nullptr;
    }
};

/// The sheet of the settings, without margins.
[[nodiscard]] QPageLayout pageLayoutOf(const ui::PrintSetup &setup);

/// A job on a paged device (a PDF writer, a printer) drawn through a painter.
/// Nothing when the painter cannot begin on the device.
[[nodiscard]] std::unique_ptr<PrintJob> beginPainterJob(std::unique_ptr<QPagedPaintDevice> device,
                                                        QSize pageSize);

/// A job writing the settings' output file as PDF at kPrinterDotsPerInch, the
/// whole sheet printable; nothing when the file cannot be written.
[[nodiscard]] std::unique_ptr<PrintJob> beginPdfJob(const ui::PrintSetup &setup, const QString &title);
/// The page size of such a job.
[[nodiscard]] QSize pdfPageSize(const ui::PrintSetup &setup);

} // namespace platform::canvas
