#include "platform/canvas/PrintDialogs.h"
#include "platform/canvas/Printers_Interface.h"
#include "platform/canvas/Printers_Util.h"
#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/RecordingPrinterSystem.h"
#include "platform/canvas/tests/TestFonts.h"
#include "platform/ui/ScopedInteraction.h"
#include "platform/ui/SessionState.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::canvas;
using platform::ui::PrintSetup;
using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

/// The message of the EPrinter the call raises; empty when it raises none.
template <class Call> QString printerError(Call call)
{
    try {
        call();
    } catch (const EPrinter &e) {
        return e.message();
    }
    return {};
}

class PrintersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tests::useTestFonts();
        installPrinterSystem(system);
    }

    /// Settings that write a PDF file in the temporary folder.
    PrintSetup pdfSetup(const QString &name) const
    {
        PrintSetup setup;
        setup.printerName = QStringLiteral("Laser");
        setup.outputFile = folder.filePath(name);
        return setup;
    }

    platform::ui::ScopedInteraction ui;
    std::shared_ptr<RecordingPrinterSystem> system =
        std::make_shared<RecordingPrinterSystem>(QStringList{"Laser", "Inkjet"}, QStringLiteral("Laser"));
    QTemporaryDir folder;
};

/// The pages of a PDF file written by Qt.
int pdfPages(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray content = file.readAll();
    if (!content.startsWith("%PDF"))
        return -1;
    return int(QString::fromLatin1(content).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)"))));
}

TEST_F(PrintersTest, AJobRunsFromBeginDocToEndDocCountingPages)
{
    TPrinter &printer = PrinterF();
    printer.SetTitle(QStringLiteral("Hospodářská kniha"));
    EXPECT_FALSE(printer.Printing());
    printer.BeginDoc();
    EXPECT_TRUE(printer.Printing());
    EXPECT_EQ(printer.PageNumber(), 1);
    printer.GetCanvas().textOut(10, 10, QStringLiteral("1"));
    printer.NewPage();
    EXPECT_EQ(printer.PageNumber(), 2);
    printer.GetCanvas().textOut(10, 10, QStringLiteral("2"));
    printer.EndDoc();
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(printer.PageNumber(), 0);

    ASSERT_EQ(system->jobs().size(), 1);
    const auto &job = *system->jobs().first();
    EXPECT_EQ(job.title, QStringLiteral("Hospodářská kniha"));
    EXPECT_EQ(job.setup.printerName, QStringLiteral("Laser")) << "the default printer";
    EXPECT_TRUE(job.ended);
    EXPECT_EQ(job.pages->pageCount(), 2);
    EXPECT_EQ(job.pages->texts(1), QStringList{"2"});
}

TEST_F(PrintersTest, StateErrorsLeaveTheJobAsItWasOnRecordingAndPdfAlike)
{
    for (const bool pdf : {false, true}) {
        SCOPED_TRACE(pdf ? "PDF" : "recording");
        platform::ui::SessionState::instance().reset();
        installPrinterSystem(system);
        TPrinter &printer = PrinterF();
        const QString file = folder.filePath(QStringLiteral("stav.pdf"));
        if (pdf)
            printer.SetPrinter(QStringLiteral("Laser"), {}, {}, pdfSetup(QStringLiteral("stav.pdf")));

        // Outside a job.
        EXPECT_EQ(printerError([&] { printer.NewPage(); }), QStringLiteral("Printer is not currently printing"));
        EXPECT_EQ(printerError([&] { printer.EndDoc(); }), QStringLiteral("Printer is not currently printing"));
        EXPECT_EQ(printerError([&] { printer.GetCanvas().textOut(0, 0, QStringLiteral("x")); }),
                  QStringLiteral("Printer is not currently printing"));
        EXPECT_EQ(printerError([&] { printer.GetCanvas().lineTo(5, 5); }),
                  QStringLiteral("Printer is not currently printing"));
        EXPECT_GT(printer.GetCanvas().textWidth(QStringLiteral("x")), 0) << "measuring needs no job";

        printer.BeginDoc();
        printer.GetCanvas().textOut(0, 0, QStringLiteral("první"));
        EXPECT_EQ(printerError([&] { printer.BeginDoc(); }), QStringLiteral("Printing in progress"));
        EXPECT_EQ(printerError([&] { printer.SetOrientation(TPrinterOrientation::poLandscape); }),
                  QStringLiteral("Printing in progress"));
        EXPECT_EQ(printerError([&] { printer.SetPrinter(QStringLiteral("Inkjet"), {}, {}, std::nullopt); }),
                  QStringLiteral("Printing in progress"));
        EXPECT_TRUE(printer.Printing());
        EXPECT_EQ(printer.PageNumber(), 1);
        EXPECT_FALSE(printer.DeviceMode()->landscape);
        printer.GetCanvas().textOut(0, 100, QStringLiteral("dál"));
        printer.EndDoc();

        if (pdf) {
            EXPECT_EQ(pdfPages(file), 1);
        } else {
            EXPECT_EQ(system->jobs().size(), 1) << "the second BeginDoc started nothing";
            EXPECT_EQ(system->jobs().last()->pages->texts(0), (QStringList{"první", "dál"}));
        }
    }
}

TEST_F(PrintersTest, EndDocWithNothingDrawnGivesOneEmptyPage)
{
    TPrinter &printer = PrinterF();
    printer.BeginDoc();
    printer.EndDoc();
    ASSERT_EQ(system->jobs().size(), 1);
    EXPECT_EQ(system->jobs().first()->pages->log(), QStringLiteral("page 1\n"));

    printer.SetPrinter(QStringLiteral("Laser"), {}, {}, pdfSetup(QStringLiteral("prazdna.pdf")));
    printer.BeginDoc();
    printer.EndDoc();
    EXPECT_EQ(pdfPages(folder.filePath(QStringLiteral("prazdna.pdf"))), 1);
}

TEST_F(PrintersTest, PdfNeedsNoPrinterAndAnUnwritablePathStartsNoJob)
{
    installPrinterSystem(std::make_shared<NoPrinterSystem>());
    TPrinter &printer = PrinterF();
    EXPECT_EQ(printerError([&] { (void)printer.GetPageWidth(); }),
              QStringLiteral("There is no default printer currently selected"));

    PrintSetup setup = pdfSetup(QStringLiteral("kniha.pdf"));
    setup.landscape = true;
    printer.SetPrinter(QStringLiteral("PDF"), {}, {}, setup);
    EXPECT_EQ(printer.Printers(), QStringList{"PDF on "});
    EXPECT_EQ(printer.GetPageWidth(), 7017) << "A4 (842 × 595 pt) landscape at 600 dpi, the whole sheet";
    EXPECT_EQ(printer.GetPageHeight(), 4958);
    printer.BeginDoc();
    printer.GetCanvas().textOut(100, 100, QStringLiteral("Lesní hospodářský celek"));
    printer.NewPage();
    printer.NewPage();
    printer.EndDoc();
    EXPECT_EQ(pdfPages(setup.outputFile), 3);

    setup.outputFile = folder.filePath(QStringLiteral("chybi/kniha.pdf"));
    printer.SetPrinter(QStringLiteral("PDF"), {}, {}, setup);
    EXPECT_EQ(printerError([&] { printer.BeginDoc(); }), QStringLiteral("Printer selected is not valid"));
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(printer.PageNumber(), 0);
}

TEST_F(PrintersTest, AFailingPrinterLeavesNoJobOpen)
{
    TPrinter &printer = PrinterF();
    system->failNextJob();
    EXPECT_EQ(printerError([&] { printer.BeginDoc(); }), QStringLiteral("Printer selected is not valid"));
    EXPECT_FALSE(printer.Printing());

    printer.BeginDoc();
    system->failNextPage();
    EXPECT_EQ(printerError([&] { printer.NewPage(); }), QStringLiteral("Printer selected is not valid"));
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(printer.PageNumber(), 0);
    EXPECT_TRUE(system->jobs().last()->ended);
    printer.BeginDoc(); // a new job can start
    printer.EndDoc();
}

TEST_F(PrintersTest, OrientationChangesBetweenJobsAndNeedsSettings)
{
    TPrinter &printer = PrinterF();
    EXPECT_EQ(QSize(printer.GetPageWidth(), printer.GetPageHeight()), QSize(4724, 6780));
    printer.SetOrientation(TPrinterOrientation::poLandscape);
    EXPECT_EQ(QSize(printer.GetPageWidth(), printer.GetPageHeight()), QSize(6780, 4724));
    printer.BeginDoc();
    EXPECT_EQ(printer.GetPageWidth(), 6780);
    printer.EndDoc();
    EXPECT_TRUE(system->jobs().last()->setup.landscape);

    // A printer the system knows no settings for.
    printer.SetPrinter(QStringLiteral("Plotter"), {}, QStringLiteral("usb1"), std::nullopt);
    EXPECT_FALSE(printer.DeviceMode().has_value());
    EXPECT_EQ(printerError([&] { printer.SetOrientation(TPrinterOrientation::poPortrait); }),
              QStringLiteral("Operation not supported on selected printer"));
    EXPECT_EQ(printerError([&] { printer.BeginDoc(); }), QStringLiteral("Printer selected is not valid"));
}

TEST_F(PrintersTest, DefaultPrinterMustBeNamedAndListed)
{
    for (const char *defaultName : {"", "Ghost"}) {
        installPrinterSystem(std::make_shared<RecordingPrinterSystem>(QStringList{"Laser"}, QLatin1String(defaultName)));
        EXPECT_EQ(printerError([] { (void)PrinterF().GetPageWidth(); }),
                  QStringLiteral("There is no default printer currently selected"))
            << defaultName;
        EXPECT_EQ(printerError([] { (void)PrinterF().GetPrinterIndex(); }),
                  QStringLiteral("There is no default printer currently selected"));
    }
    installPrinterSystem(std::make_shared<RecordingPrinterSystem>(QStringList{"Laser", "Inkjet"}, QStringLiteral("inkjet")));
    EXPECT_EQ(PrinterF().GetPrinterIndex(), 1) << "the default is found without regard to case";
}

TEST_F(PrintersTest, SetPrinterReusesAMatchingEntryOrAddsDeviceOnPort)
{
    struct Entry { const char *device; const char *port; bool equal; };
    const TPrinterDevice inkjet{QStringLiteral("drv"), QStringLiteral("Inkjet"), QStringLiteral("lpt1")};
    for (const Entry e : {Entry{"Inkjet", "lpt1", true}, Entry{"Inkjet", "lpt2", false}, Entry{"Laser", "lpt1", false}})
        EXPECT_EQ(inkjet.IsEqual(QStringLiteral("other driver"), QLatin1String(e.device), QLatin1String(e.port)), e.equal);
    EXPECT_TRUE((TPrinterDevice{{}, QStringLiteral("Inkjet"), {}}.IsEqual({}, QStringLiteral("Inkjet"), QStringLiteral("any"))));

    TPrinter &printer = PrinterF();
    printer.SetPrinter(QStringLiteral("Inkjet"), QStringLiteral("drv"), QStringLiteral("lpt2"), std::nullopt);
    EXPECT_EQ(printer.GetPrinterIndex(), 1);
    EXPECT_EQ(printer.Printers(), (QStringList{"Laser", "Inkjet"}));
    EXPECT_EQ(printer.PrinterDevice(1).Port, QStringLiteral("lpt2"));
    EXPECT_EQ(printer.DeviceMode()->printerName, QStringLiteral("Inkjet")) << "the printer's own settings";

    printer.SetPrinter(QStringLiteral("Inkjet"), {}, QStringLiteral("lpt3"), std::nullopt);
    EXPECT_EQ(printer.Printers().size(), 3) << "the port no longer matches";
    EXPECT_EQ(printer.Printers().last(), QStringLiteral("Inkjet on lpt3"));
    EXPECT_EQ(printer.GetPrinterIndex(), 2);
}

TEST_F(PrintersTest, CopiedSelectionIsPrinterFsOwnCopy)
{
    PrintSetup inkjet;
    inkjet.printerName = QStringLiteral("Inkjet");
    inkjet.landscape = true;
    inkjet.duplex = true;
    ui->pushPrintSetup(inkjet);
    EXPECT_TRUE(ExecutePrinterSetup());
    EXPECT_EQ(ui->texts({Kind::PrintSetup}), QStringList{"Laser"}) << "the dialog starts from the default printer";
    EXPECT_EQ(Printer().PrinterDevice(Printer().GetPrinterIndex()).Device, QStringLiteral("Inkjet"));
    EXPECT_FALSE(PrinterF().DeviceMode().has_value()) << "not copied yet";

    CopyPrinterSelection();
    EXPECT_EQ(PrinterF().GetPrinterIndex(), 1);
    EXPECT_EQ(PrinterF().DeviceMode(), std::optional<PrintSetup>(inkjet));

    PrintSetup laser;
    laser.printerName = QStringLiteral("Laser");
    laser.copies = 2;
    ui->pushPrintSetup(laser);
    EXPECT_TRUE(ExecutePrinterSetup());
    EXPECT_EQ(Printer().DeviceMode(), std::optional<PrintSetup>(laser));
    EXPECT_EQ(PrinterF().DeviceMode(), std::optional<PrintSetup>(inkjet)) << "PrinterF keeps its copy";
    EXPECT_EQ(PrinterF().GetPrinterIndex(), 1);

    ui->pushPrintSetup(std::nullopt);
    EXPECT_FALSE(ExecutePrinterSetup());
    EXPECT_EQ(Printer().DeviceMode(), std::optional<PrintSetup>(laser));

    PrinterF().BeginDoc();
    EXPECT_EQ(printerError([] { CopyPrinterSelection(); }), QStringLiteral("Printing in progress"));
}

TEST_F(PrintersTest, TheTwoPrintersKeepTheirOwnJobsUntilTheSessionEnds)
{
    PrinterF().BeginDoc();
    Printer().BeginDoc();
    Printer().EndDoc();
    EXPECT_TRUE(PrinterF().Printing());
    EXPECT_EQ(system->jobs().size(), 2);
    platform::ui::SessionState::instance().reset();
    EXPECT_TRUE(system->jobs().first()->ended) << "dropping the printer ends its job";
}

/// Paints the first previewed page onto a picture, as the preview dialog paints a sheet.
class PaintingInteraction final : public platform::ui::ScriptedInteraction
{
public:
    void showPrintPreview(const QString &caption, const platform::ui::PreviewPages &pages) override
    {
        ScriptedInteraction::showPrintPreview(caption, pages);
        sizeMm = pages.pageSizeMm();
        sheet = QImage(200, 150, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        pages.paintPage(0, painter, QRectF(0, 0, 200, 150));
    }
    QSizeF sizeMm;
    QImage sheet;
};

TEST_F(PrintersTest, PreviewSheetsShowTheRecordedPagesScaled)
{
    RecordingCanvas pages(QSize(400, 300), 96);
    pages.setBrushColor(0x0000FF);
    pages.fillRect(100, 100, 300, 200);
    auto owned = std::make_unique<PaintingInteraction>();
    PaintingInteraction &preview = *owned;
    auto previous = platform::ui::installInteraction(std::move(owned));
    showPrintPreview(QStringLiteral("Náhled"), pages.recording());
    const auto mine = platform::ui::installInteraction(std::move(previous));
    EXPECT_NEAR(preview.sizeMm.width(), 400 * 25.4 / 96, 1e-9);
    EXPECT_EQ(preview.sheet.pixelColor(75, 75), QColor(255, 0, 0)) << "the fill, at half size";
    EXPECT_EQ(preview.sheet.pixelColor(160, 75), QColor(Qt::white));
}

TEST_F(PrintersTest, RecordedPagesGoToThePreview)
{
    RecordingCanvas pages(QSize(4724, 6780), 600);
    pages.textOut(0, 0, QStringLiteral("1"));
    pages.newPage();
    showPrintPreview(QStringLiteral("Náhled"), pages.recording());
    ASSERT_EQ(ui->count(Kind::PrintPreview), 1);
    EXPECT_EQ(ui->records().last().caption, QStringLiteral("Náhled"));
    EXPECT_EQ(ui->records().last().value, 2);
    EXPECT_EQ(ui->records().last().text, QString());
    showPrintPreview(QStringLiteral("Oboustranně"), pages.recording(), true);
    EXPECT_EQ(ui->records().last().text, QStringLiteral("duplex")) << "printed on both sides";
}

} // namespace
