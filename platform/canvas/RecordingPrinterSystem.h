#pragma once

#include "platform/canvas/PrintJob.h"

#include <QList>

#include <memory>

namespace platform::canvas {

class RecordingDevice;

/// Printers that record their jobs instead of printing, for tests and for
/// checks of what a layout prints: a fixed printer list and default, one page
/// size, and every job kept with its pages.
class RecordingPrinterSystem final : public PrinterSystem
{
public:
    /// One job as it was started.
    struct Job
    {
        QString title;
        ui::PrintSetup setup;
        std::shared_ptr<RecordingDevice> pages;
        bool ended = false;
    };

    /// `pageSize` is the printable area of every printer, portrait, in device
    /// units (A4 at 600 dpi less 5 mm margins by default).
    RecordingPrinterSystem(QStringList printers, QString defaultPrinter, QSize pageSize = {4724, 6780});
    ~RecordingPrinterSystem() override;

    /// The jobs started so far, in order.
    [[nodiscard]] const QList<std::shared_ptr<Job>> &jobs() const { return mJobs; }
    /// Makes the next job fail to start, or fail at its next page break.
    void failNextJob() { mFailNextJob = true; }
    void failNextPage() { mFailNextPage = true; }

    [[nodiscard]] QStringList printerNames() const override { return mPrinters; }
    [[nodiscard]] QString defaultPrinterName() const override { return mDefaultPrinter; }
    [[nodiscard]] std::optional<ui::PrintSetup> defaultSetup(const QString &printer) const override;
    /// The page size, its sides swapped for a landscape setup.
    [[nodiscard]] QSize pageSize(const ui::PrintSetup &setup) const override;
    [[nodiscard]] std::unique_ptr<PrintJob> beginJob(const ui::PrintSetup &setup,
                                                     const QString &title) override;

private:
    class RecordedJob;
    QStringList mPrinters;
    QString mDefaultPrinter;
    QSize mPageSize;
    QList<std::shared_ptr<Job>> mJobs;
    bool mFailNextJob = false;
    bool mFailNextPage = false;
};

} // namespace platform::canvas
