#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/ui/Printing.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace platform::canvas {

class PrintJob;
class PrinterSystem;
class TPrinter;

/// The printer's failure, with one of its messages.
class EPrinter : public std::runtime_error
{
public:
    explicit EPrinter(const QString &message);
    [[nodiscard]] QString message() const { return mMessage; }

private:
    QString mMessage;
};

/// One entry of the printer list.
struct TPrinterDevice
{
    QString Driver;
    QString Device;
    QString Port;

    /// The device equals and the port is empty or equals; the driver is not compared.
    [[nodiscard]] bool IsEqual(const QString &driver, const QString &device, const QString &port) const;
};

enum class TPrinterOrientation { poPortrait, poLandscape };

/// The canvas of a printer: drawing outside a job fails with "Printer is not
/// currently printing"; measuring needs no job. Its resolution is the
/// printer's, so a font size in points has the same height on every printer.
class TPrinterCanvas final : public Canvas
{
public:
    explicit TPrinterCanvas(TPrinter &printer);

    /// The printable area of a page (the job's, else the current printer's).
    [[nodiscard]] QRect clipRect() override;

protected:
    [[nodiscard]] CanvasDevice *drawingDevice() override;

private:
    TPrinter &mPrinter;
};

/// A printer object: the printer list, the current printer and its settings
/// (the "device mode", a PrintSetup), and one job at a time drawn on its
/// canvas. Jobs go to the printer, or to a PDF file when the settings name an
/// output file. The printer and the orientation change only between jobs.
class TPrinter
{
public:
    explicit TPrinter(std::shared_ptr<PrinterSystem> system);
    /// Ends an open job.
    ~TPrinter();
    TPrinter(const TPrinter &) = delete;
    TPrinter &operator=(const TPrinter &) = delete;

    /// Opens a job on the current printer (the default one when none is
    /// chosen); "Printing in progress" while one is open, "Printer selected
    /// is not valid" when it cannot start (nothing stays open then).
    void BeginDoc();
    /// Ends the job; "Printer is not currently printing" without one.
    void EndDoc();
    /// Ends the page and starts the next. A failing printer ends the job and
    /// raises "Printer selected is not valid".
    void NewPage();
    [[nodiscard]] TPrinterCanvas &GetCanvas() { return mCanvas; }
    /// Not within a job; "Operation not supported on selected printer" when
    /// the printer has no settings.
    void SetOrientation(TPrinterOrientation orientation);
    /// The printable area in device units (the job's, else the current
    /// printer's).
    [[nodiscard]] int GetPageWidth();
    [[nodiscard]] int GetPageHeight();
    /// The current printer's index in the list; chooses the default printer
    /// first when none is chosen.
    [[nodiscard]] int GetPrinterIndex();
    /// The printer list, built on first use.
    [[nodiscard]] const QStringList &Printers();
    [[nodiscard]] const TPrinterDevice &PrinterDevice(int index);
    /// Makes the printer current: an entry that IsEqual is reused (its port
    /// updated), else one named "<device> on <port>" is added. Without
    /// settings the printer's own defaults are taken.
    void SetPrinter(const QString &device, const QString &driver, const QString &port,
                    const std::optional<ui::PrintSetup> &deviceMode);
    /// "There is no default printer currently selected" when the system has
    /// none or it is not in the list.
    void SetToDefaultPrinter();
    /// The current printer's settings.
    [[nodiscard]] const std::optional<ui::PrintSetup> &DeviceMode() const { return mDeviceMode; }

    [[nodiscard]] QString Title() const { return mTitle; }
    /// The document name given to the printer.
    void SetTitle(const QString &title) { mTitle = title; }
    [[nodiscard]] bool Printing() const { return mJob != nullptr; }
    /// 1 after BeginDoc, counted up by NewPage, 0 after EndDoc.
    [[nodiscard]] int PageNumber() const { return mPageNumber; }

private:
    friend class TPrinterCanvas;
    [[nodiscard]] ui::PrintSetup jobSetup();
    [[nodiscard]] QSize pageSize();
    /// Closes the job; false when the printer failed.
    [[nodiscard]] bool endJob();
    void release();

    std::shared_ptr<PrinterSystem> mSystem;
    TPrinterCanvas mCanvas;
    int mPageNumber = 0;
    std::optional<QStringList> mNames;
    std::vector<TPrinterDevice> mDevices;
    int mPrinterIndex = -1;
    QString mTitle;
    std::optional<ui::PrintSetup> mDeviceMode;
    // The page size known without a job (the original's information context).
    std::optional<QSize> mInfoPageSize;
    std::unique_ptr<PrintJob> mJob;
};

/// The print program's own printer, which every page printer draws on; its
/// jobs stay open across windows until a command ends them.
[[nodiscard]] TPrinter &PrinterF();
/// The application's printer: the one the print setup dialog sets and the
/// report forms print on. A separate object with its own job.
[[nodiscard]] TPrinter &Printer();
/// The printers both printers use from now on (a program installs the
/// system's, tests a RecordingPrinterSystem); drops both printers, ending
/// their jobs. Kept in SessionState, so a reset starts without printers.
void installPrinterSystem(std::shared_ptr<PrinterSystem> system);

} // namespace platform::canvas
