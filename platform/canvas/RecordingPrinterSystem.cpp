#include "platform/canvas/RecordingPrinterSystem.h"

#include "platform/canvas/RecordingCanvas.h"

namespace platform::canvas {

class RecordingPrinterSystem::RecordedJob final : public PrintJob
{
public:
    RecordedJob(std::shared_ptr<Job> job, QSize pageSize, bool &failNextPage)
        : mJob(std::move(job))
        , mPageSize(pageSize)
        , mFailNextPage(failNextPage)
    {
    }

    [[nodiscard]] CanvasDevice &device() override { return *mJob->pages; }
    [[nodiscard]] QSize pageSize() const override { return mPageSize; }
    [[nodiscard]] bool newPage() override
    {
        if (std::exchange(mFailNextPage, false))
            return false;
        mJob->pages->newPage();
        return true;
    }
    [[nodiscard]] bool end() override
    {
        mJob->ended = true;
        return true;
    }

private:
    std::shared_ptr<Job> mJob;
    QSize mPageSize;
    bool &mFailNextPage;
};

RecordingPrinterSystem::RecordingPrinterSystem(QStringList printers, QString defaultPrinter, QSize pageSize)
    : mPrinters(std::move(printers))
    , mDefaultPrinter(std::move(defaultPrinter))
    , mPageSize(pageSize)
{
}

RecordingPrinterSystem::~RecordingPrinterSystem() = default;

std::optional<ui::PrintSetup> RecordingPrinterSystem::defaultSetup(const QString &printer) const
{
    if (!mPrinters.contains(printer))
        return std::nullopt;
    ui::PrintSetup setup;
    setup.printerName = printer;
    return setup;
}

QSize RecordingPrinterSystem::pageSize(const ui::PrintSetup &setup) const
{
    if (!mPrinters.contains(setup.printerName))
        return {};
    return setup.landscape ? mPageSize.transposed() : mPageSize;
}

std::unique_ptr<PrintJob> RecordingPrinterSystem::beginJob(const ui::PrintSetup &setup, const QString &title)
{
    const QSize size = pageSize(setup);
    if (std::exchange(mFailNextJob, false) || size.isEmpty())
        return nullptr;
    auto job = std::make_shared<Job>(Job{title, setup, std::make_shared<RecordingDevice>(size, kPrinterDotsPerInch)});
    mJobs.append(job);
    return std::make_unique<RecordedJob>(job, size, mFailNextPage);
}

} // namespace platform::canvas
