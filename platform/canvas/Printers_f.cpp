#include "platform/canvas/Printers_f.h"

#include "platform/canvas/PrintJob.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/SessionState.h"

#include <QCoreApplication>
#include <QRect>
#include <QtDebug>

namespace platform::canvas {

namespace {

const char *const kNotValid = "Printer selected is not valid";
const char *const kInProgress = "Printing in progress";
const char *const kNotPrinting = "Printer is not currently printing";
const char *const kNotSupported = "Operation not supported on selected printer";
const char *const kNoDefault = "There is no default printer currently selected";

[[noreturn]] void fail(const char *message)
{
    throw EPrinter(QString::fromLatin1(message));
}

} // namespace

EPrinter::EPrinter(const QString &message) : std::runtime_error(message.toStdString()), mMessage(message) {}

bool TPrinterDevice::IsEqual(const QString &driver, const QString &device, const QString &port) const
{
    Q_UNUSED(driver);
    return Device == device && (Port.isEmpty() || Port == port);
}

TPrinterCanvas::TPrinterCanvas(TPrinter &printer) : Canvas(kPrinterDotsPerInch), mPrinter(printer) {}

CanvasDevice *TPrinterCanvas::drawingDevice()
{
    if (!mPrinter.mJob)
        fail(kNotPrinting);
    return &mPrinter.mJob->device();
}

QRect TPrinterCanvas::clipRect()
{
    return QRect(QPoint(), mPrinter.pageSize());
}

TPrinter::TPrinter(std::shared_ptr<PrinterSystem> system) : mSystem(std::move(system)), mCanvas(*this) {}

TPrinter::~TPrinter()
{
    if (Printing() && !endJob())
        qWarning().noquote() << "Ending the print job:" << kNotValid;
}

bool TPrinter::endJob()
{
    auto job = std::move(mJob);
    mPageNumber = 0;
    return job->end();
}

ui::PrintSetup TPrinter::jobSetup()
{
    const int index = GetPrinterIndex();
    if (mDeviceMode)
        return *mDeviceMode;
    // A printer without settings prints with the driver's defaults.
    ui::PrintSetup setup;
    setup.printerName = mDevices.at(size_t(index)).Device;
    return setup;
}

void TPrinter::BeginDoc()
{
    if (Printing())
        fail(kInProgress);
    const ui::PrintSetup setup = jobSetup();
    auto job = setup.outputFile.isEmpty() ? mSystem->beginJob(setup, mTitle) : beginPdfJob(setup, mTitle);
    if (!job)
        fail(kNotValid);
    mJob = std::move(job);
    mPageNumber = 1;
}

void TPrinter::EndDoc()
{
    if (!Printing())
        fail(kNotPrinting);
    const bool ended = endJob();
    // The spooler let pending window messages run while it worked.
    ui::interaction().processEvents();
    if (!ended)
        fail(kNotValid);
}

void TPrinter::NewPage()
{
    if (!Printing())
        fail(kNotPrinting);
    ui::interaction().processEvents();
    if (!mJob->newPage()) {
        // A job whose page failed cannot go on: close it, nothing half open.
        (void)endJob();
        fail(kNotValid);
    }
    ++mPageNumber;
}

void TPrinter::release()
{
    if (Printing())
        fail(kInProgress);
    mInfoPageSize.reset();
}

void TPrinter::SetOrientation(TPrinterOrientation orientation)
{
    if (Printing())
        fail(kInProgress);
    (void)GetPrinterIndex();
    if (!mDeviceMode)
        fail(kNotSupported);
    release();
    mDeviceMode->landscape = orientation == TPrinterOrientation::poLandscape;
}

QSize TPrinter::pageSize()
{
    if (mJob)
        return mJob->pageSize();
    if (!mInfoPageSize) {
        const ui::PrintSetup setup = jobSetup();
        const QSize size = setup.outputFile.isEmpty() ? mSystem->pageSize(setup) : pdfPageSize(setup);
        if (size.isEmpty())
            fail(kNotValid);
        mInfoPageSize = size;
    }
    return *mInfoPageSize;
}

int TPrinter::GetPageWidth()
{
    return pageSize().width();
}

int TPrinter::GetPageHeight()
{
    return pageSize().height();
}

int TPrinter::GetPrinterIndex()
{
    if (mPrinterIndex == -1)
        SetToDefaultPrinter();
    return mPrinterIndex;
}

const QStringList &TPrinter::Printers()
{
    if (!mNames) {
        mNames.emplace();
        for (const QString &name : mSystem->printerNames()) {
            mNames->append(name);
            mDevices.push_back(TPrinterDevice{QString(), name, QString()});
        }
    }
    return *mNames;
}

const TPrinterDevice &TPrinter::PrinterDevice(int index)
{
    (void)Printers();
    return mDevices.at(size_t(index));
}

void TPrinter::SetPrinter(const QString &device, const QString &driver, const QString &port,
                          const std::optional<ui::PrintSetup> &deviceMode)
{
    if (Printing())
        fail(kInProgress);
    mDeviceMode = deviceMode;
    release();
    (void)Printers();
    const auto found = std::find_if(mDevices.begin(), mDevices.end(), [&](const TPrinterDevice &entry) {
        return entry.IsEqual(driver, device, port);
    });
    if (found != mDevices.end()) {
        found->Port = port;
        mPrinterIndex = int(found - mDevices.begin());
    } else {
        mNames->append(QStringLiteral("%1 on %2").arg(device, port));
        mDevices.push_back(TPrinterDevice{driver, device, port});
        mPrinterIndex = int(mDevices.size()) - 1;
    }
    if (!mDeviceMode)
        mDeviceMode = mSystem->defaultSetup(device);
    if (mDeviceMode)
        mDeviceMode->printerName = device;
}

void TPrinter::SetToDefaultPrinter()
{
    const QString name = mSystem->defaultPrinterName();
    if (name.isEmpty())
        fail(kNoDefault);
    (void)Printers();
    const auto found = std::find_if(mDevices.begin(), mDevices.end(), [&](const TPrinterDevice &entry) {
        return entry.Device.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (found == mDevices.end())
        fail(kNoDefault);
    const TPrinterDevice entry = *found;
    SetPrinter(entry.Device, entry.Driver, entry.Port, std::nullopt);
}

namespace {

struct PrinterState
{
    std::shared_ptr<PrinterSystem> system;
    std::unique_ptr<TPrinter> printerF;
    std::unique_ptr<TPrinter> printer;
};

PrinterState &printers()
{
    return ui::SessionState::instance().slot<PrinterState>();
}

// Open jobs end while the application still exists, not at static
// destruction.
void endJobsAtQuit()
{
    static bool registered = false;
    if (registered || !QCoreApplication::instance())
        return;
    registered = true;
    qAddPostRoutine([] {
        PrinterState &state = printers();
        state.printer.reset();
        state.printerF.reset();
    });
}

TPrinter &printerIn(std::unique_ptr<TPrinter> &slot)
{
    if (!slot) {
        PrinterState &state = printers();
        if (!state.system)
            state.system = std::make_shared<NoPrinterSystem>();
        slot = std::make_unique<TPrinter>(state.system);
        endJobsAtQuit();
    }
    return *slot;
}

} // namespace

TPrinter &PrinterF()
{
    return printerIn(printers().printerF);
}

TPrinter &Printer()
{
    return printerIn(printers().printer);
}

void installPrinterSystem(std::shared_ptr<PrinterSystem> system)
{
    PrinterState &state = printers();
    state.printer.reset();
    state.printerF.reset();
    state.system = std::move(system);
}

} // namespace platform::canvas
