#include "platform/canvas/PrintJob.h"

#include "platform/canvas/PainterCanvas.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace platform::canvas {

QString pdfPrinterName()
{
    return QStringLiteral("PDF");
}

QPageLayout pageLayoutOf(const ui::PrintSetup &setup)
{
    return QPageLayout(QPageSize(setup.paperSizeMm, QPageSize::Millimeter),
                       setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

namespace {

class PainterJob final : public PrintJob
{
public:
    PainterJob(std::unique_ptr<QPagedPaintDevice> device, QSize pageSize)
        : mDevice(std::move(device))
        , mPageSize(pageSize)
        , mCanvasDevice(mPainter, kPrinterDotsPerInch)
    {
    }
    ~PainterJob() override
    {
        if (mPainter.isActive())
            mPainter.end();
    }

    [[nodiscard]] bool begin() { return mPainter.begin(mDevice.get()); }
    [[nodiscard]] CanvasDevice &device() override { return mCanvasDevice; }
    [[nodiscard]] QSize pageSize() const override { return mPageSize; }
    [[nodiscard]] bool newPage() override { return mDevice->newPage(); }
    [[nodiscard]] bool end() override { return mPainter.end(); }

private:
    std::unique_ptr<QPagedPaintDevice> mDevice;
    QSize mPageSize;
    QPainter mPainter;
    PainterDevice mCanvasDevice;
};

} // namespace

std::unique_ptr<PrintJob> beginPainterJob(std::unique_ptr<QPagedPaintDevice> device, QSize pageSize)
{
    auto job = std::make_unique<PainterJob>(std::move(device), pageSize);
    if (!job->begin())
        return nullptr;
    return job;
}

QSize pdfPageSize(const ui::PrintSetup &setup)
{
    return pageLayoutOf(setup).fullRectPixels(kPrinterDotsPerInch).size();
}

std::unique_ptr<PrintJob> beginPdfJob(const ui::PrintSetup &setup, const QString &title)
{
    auto writer = std::make_unique<QPdfWriter>(setup.outputFile);
    writer->setResolution(kPrinterDotsPerInch);
    writer->setPageLayout(pageLayoutOf(setup));
    writer->setTitle(title);
    writer->setCreator(QStringLiteral("LesniSada"));
    // The painter fails to begin when the file cannot be written.
    return beginPainterJob(std::move(writer), pdfPageSize(setup));
}

} // namespace platform::canvas
