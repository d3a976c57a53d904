#include "platform/canvas/PrintDialogs.h"
#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/qt/QtPrintInteraction.h"
#include "platform/canvas/qt/QtPrinterSystem.h"
#include "platform/canvas/tests/TestFonts.h"
#include "platform/ui/SessionState.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace platform::canvas;
using platform::ui::PrintSetup;

namespace {

class QtPrintTest : public ::testing::Test
{
protected:
    void SetUp() override { tests::useTestFonts(); }
    void TearDown() override { platform::ui::SessionState::instance().reset(); }
};

/// Once a modal dialog of type D runs, hands it to `act`; gives up rather
/// than leave the test hanging.
template <class D> void whenDialogRuns(std::function<void(D &)> act, int attempts = 100)
{
    QTimer::singleShot(10, [act, attempts] {
        if (auto *dialog = qobject_cast<D *>(QApplication::activeModalWidget())) {
            act(*dialog);
            return;
        }
        if (attempts > 0) {
            whenDialogRuns<D>(act, attempts - 1);
            return;
        }
        ADD_FAILURE() << "no dialog appeared";
        if (auto *other = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            other->reject();
    });
}

TEST_F(QtPrintTest, SettingsGoIntoAPrinterAndComeBack)
{
    PrintSetup setup;
    setup.printerName = pdfPrinterName();
    setup.outputFile = QStringLiteral("/tmp/kniha.pdf");
    setup.landscape = true;
    setup.paperSizeMm = QSizeF(148, 210);
    setup.copies = 2;
    QPrinter printer(QPrinter::HighResolution);
    configurePrinter(printer, setup);
    EXPECT_EQ(printer.resolution(), kPrinterDotsPerInch);
    const PrintSetup back = setupOf(printer);
    EXPECT_EQ(back.printerName, setup.printerName);
    EXPECT_EQ(back.outputFile, setup.outputFile);
    EXPECT_TRUE(back.landscape);
    EXPECT_NEAR(back.paperSizeMm.width(), 148, 0.5);
    EXPECT_NEAR(back.paperSizeMm.height(), 210, 0.5);
    EXPECT_EQ(back.copies, 2);

    QtPrinterSystem system;
    EXPECT_EQ(system.printerNames().last(), pdfPrinterName());
    EXPECT_FALSE(system.defaultPrinterName().isEmpty());
    EXPECT_TRUE(system.defaultSetup(pdfPrinterName()).has_value());
    setup.paperSizeMm = QSizeF(210, 297);
    const QSize page = system.pageSize(setup);
    EXPECT_GT(page.width(), page.height()) << "landscape";
    EXPECT_LE(page.width(), 7016);
    setup.outputFile.clear();
    EXPECT_EQ(system.beginJob(setup, QStringLiteral("x")), nullptr) << "the PDF printer needs a file";
}

TEST_F(QtPrintTest, PrinterFWritesPdfThroughTheSystemsPdfPrinter)
{
    QTemporaryDir folder;
    installPrinterSystem(std::make_shared<QtPrinterSystem>());
    PrintSetup setup;
    setup.printerName = pdfPrinterName();
    setup.outputFile = folder.filePath(QStringLiteral("a.pdf"));
    PrinterF().SetPrinter(pdfPrinterName(), {}, {}, setup);
    PrinterF().BeginDoc();
    PrinterF().GetCanvas().textOut(100, 100, QStringLiteral("Oddělení 12"));
    PrinterF().EndDoc();
    EXPECT_GT(QFileInfo(setup.outputFile).size(), 0);
}

TEST_F(QtPrintTest, PreviewShowsOneSheetPerPage)
{
    QtPrintInteraction ui;
    RecordingCanvas pages(QSize(7016, 4961), 600);
    pages.setFont(Font{QStringLiteral("Arial CE"), 12});
    pages.textOut(200, 200, QStringLiteral("Strana 1"));
    pages.newPage();
    pages.textOut(200, 200, QStringLiteral("Strana 2"));
    int shown = -1;
    QString title;
    whenDialogRuns<QPrintPreviewDialog>([&](QPrintPreviewDialog &dialog) {
        title = dialog.windowTitle();
        if (auto *preview = dialog.findChild<QPrintPreviewWidget *>()) {
            preview->updatePreview();
            shown = preview->pageCount();
            EXPECT_EQ(preview->orientation(), QPageLayout::Landscape);
        }
        dialog.reject();
    });
    platform::ui::installInteraction(std::make_unique<QtPrintInteraction>());
    showPrintPreview(QStringLiteral("Náhled knihy"), pages.recording());
    platform::ui::installInteraction(nullptr);
    EXPECT_EQ(title, QStringLiteral("Náhled knihy"));
    EXPECT_EQ(shown, 2);
}

TEST_F(QtPrintTest, SetupDialogGivesBackTheSettingsOrNothing)
{
    QtPrintInteraction ui;
    PrintSetup current;
    current.printerName = pdfPrinterName();
    current.outputFile = QStringLiteral("/tmp/lhp.pdf");
    current.landscape = true;
    whenDialogRuns<QPrintDialog>([](QPrintDialog &dialog) { dialog.accept(); });
    const auto chosen = ui.askPrintSetup(current);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->printerName, pdfPrinterName());
    EXPECT_EQ(chosen->outputFile, current.outputFile);
    EXPECT_TRUE(chosen->landscape);

    whenDialogRuns<QPrintDialog>([](QPrintDialog &dialog) { dialog.reject(); });
    EXPECT_FALSE(ui.askPrintSetup(current).has_value());
}

} // namespace
