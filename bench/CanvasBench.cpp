// A book-like page (300 texts, 25 of them turned, 400 lines in two pen
// widths, three fonts) drawn through the page canvas onto PDF, against the
// same calls made on a bare QPainter as the baseline, and the text measuring
// a layout pass does for such a page.

#include "platform/canvas/Canvas.h"
#include "platform/canvas/FontFace.h"
#include "platform/canvas/PainterCanvas.h"
#include "platform/canvas/PrintJob.h"
#include "platform/canvas/tests/TestFonts.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace platform::canvas;

constexpr int kPagesPerDocument = 10;

struct TextCall
{
    int font;
    int x;
    int y;
    bool turned;
    /// On a yellow box, as the book's designations; other texts on the paper.
    bool marked;
    QString text;
};

struct LineCall
{
    int width;
    QPoint from;
    QPoint to;
};

struct Page
{
    std::vector<Font> fonts;
    std::vector<TextCall> texts;
    std::vector<LineCall> lines;
};

/// Labels repeat from page to page, values differ: as on a book page.
const Page &bookPage()
{
    static const Page page = [] {
        Page p;
        p.fonts = {Font(QStringLiteral("Arial CE"), 10, FontStyle::Bold), Font(QStringLiteral("Arial CE"), 8),
                   Font(QStringLiteral("Arial CE"), 7)};
        const QStringList labels{"Oddělení", "Dílec", "Porost", "Por.skupina:", "Plocha por.skup.:", "Etáž",
                                 "Zásoba v m3 b.k.", "Dřevina", "Zastoupení", "Výška", "Tloušťka", "Bonita"};
        for (int i = 0; i < 300; ++i) {
            const bool turned = i % 12 == 5 && i < 300 - 1;
            const QString text = i % 3 == 0 ? labels.at(i % labels.size())
                                            : QString::number(1234.5 + i * 7.25, 'f', 2).replace(u'.', u',');
            const bool marked = i % 12 == 0;
            p.texts.push_back(TextCall{(i / 10) % 3, 100 + (i % 15) * 420, 150 + (i / 15) * 220, turned, marked, text});
        }
        for (int i = 0; i < 400; ++i) {
            const bool across = i % 2 == 0;
            const int at = 100 + (i / 2) * 22;
            p.lines.push_back(LineCall{(i / 50) % 2 ? 3 : 1, across ? QPoint(100, at) : QPoint(at, 100),
                                       across ? QPoint(6600, at) : QPoint(at, 4700)});
        }
        return p;
    }();
    return page;
}

void drawOnCanvas(Canvas &canvas, const Page &page)
{
    int font = -1;
    for (const TextCall &call : page.texts) {
        if (call.font != font || call.turned) {
            canvas.setFont(page.fonts[size_t(call.font)]);
            font = call.font;
        }
        if (call.turned) {
            canvas.setFontAngle(900);
            font = -1;
        }
        if (call.marked)
            canvas.setBrushColor(0x0000FFFF);
        else
            canvas.setBrushStyle(BrushStyle::Clear);
        canvas.textOut(call.x, call.y, call.text);
    }
    for (const LineCall &line : page.lines) {
        canvas.setPenWidth(line.width);
        canvas.moveTo(line.from.x(), line.from.y());
        canvas.lineTo(line.to.x(), line.to.y());
    }
}

/// The same page as plain painter calls, with the fonts and pens prepared
/// once: the least any layer over QPainter must do.
void drawOnPainter(QPainter &painter, const Page &page, const std::vector<FontFace> &faces)
{
    painter.setPen(Qt::black);
    const QColor yellow(255, 255, 0);
    int font = -1;
    for (const TextCall &call : page.texts) {
        const FontFace &face = faces[size_t(call.font)];
        if (call.font != font) {
            painter.setFont(face.qfont());
            font = call.font;
        }
        const int ascent = face.ascent();
        if (call.marked)
            painter.fillRect(QRect(call.x, call.y, face.width(call.text), face.height()), yellow);
        if (call.turned) {
            painter.save();
            painter.translate(call.x, call.y);
            painter.rotate(-90.0);
            painter.drawText(QPoint(0, ascent), call.text);
            painter.restore();
        } else {
            painter.drawText(QPoint(call.x, call.y + ascent), call.text);
        }
    }
    const QPen thin(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPen thick(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    int width = 0;
    for (const LineCall &line : page.lines) {
        if (line.width != width) {
            painter.setPen(line.width == 1 ? thin : thick);
            width = line.width;
        }
        painter.drawLine(line.from, line.to);
    }
}

/// A PDF writer on a memory buffer, A4 landscape at printer resolution.
struct PdfDocument
{
    QBuffer buffer;
    QPdfWriter writer{&buffer};
    PdfDocument()
    {
        buffer.open(QIODevice::WriteOnly);
        writer.setResolution(kPrinterDotsPerInch);
        platform::ui::PrintSetup landscape;
        landscape.landscape = true;
        writer.setPageLayout(pageLayoutOf(landscape));
    }
};

void BM_BookPageOnPdf_BareQPainter(benchmark::State &state)
{
    const Page &page = bookPage();
    std::vector<FontFace> faces;
    for (const Font &font : page.fonts)
        faces.emplace_back(font, kPrinterDotsPerInch);
    for (auto _ : state) {
        PdfDocument document;
        QPainter painter(&document.writer);
        for (int i = 0; i < kPagesPerDocument; ++i) {
            if (i > 0)
                document.writer.newPage();
            drawOnPainter(painter, page, faces);
        }
        painter.end();
        benchmark::DoNotOptimize(document.buffer.size());
    }
    state.SetItemsProcessed(state.iterations() * kPagesPerDocument);
}
BENCHMARK(BM_BookPageOnPdf_BareQPainter)->Unit(benchmark::kMillisecond);

void BM_BookPageOnPdf_Canvas(benchmark::State &state)
{
    const Page &page = bookPage();
    for (auto _ : state) {
        PdfDocument document;
        QPainter painter(&document.writer);
        PainterCanvas canvas(painter, kPrinterDotsPerInch);
        for (int i = 0; i < kPagesPerDocument; ++i) {
            if (i > 0)
                document.writer.newPage();
            drawOnCanvas(canvas, page);
        }
        painter.end();
        benchmark::DoNotOptimize(document.buffer.size());
    }
    state.SetItemsProcessed(state.iterations() * kPagesPerDocument);
}
BENCHMARK(BM_BookPageOnPdf_Canvas)->Unit(benchmark::kMillisecond);

/// What a layout pass measures on a page: each text's width and height.
void measurePage(Canvas &canvas, const Page &page)
{
    for (const TextCall &call : page.texts) {
        canvas.setFont(page.fonts[size_t(call.font)]);
        benchmark::DoNotOptimize(canvas.textWidth(call.text) + canvas.textHeight(call.text));
    }
}

/// The canvas of a running job: its fonts are known from earlier pages.
void BM_BookPageTextMeasuring(benchmark::State &state)
{
    const Page &page = bookPage();
    MeasuringCanvas canvas(kPrinterDotsPerInch);
    measurePage(canvas, page);
    for (auto _ : state)
        measurePage(canvas, page);
    state.SetItemsProcessed(state.iterations() * int64_t(page.texts.size()));
}
BENCHMARK(BM_BookPageTextMeasuring)->Unit(benchmark::kMicrosecond);

/// The first page of a job: every font face made and its letters measured.
void BM_BookPageTextMeasuring_FreshCanvas(benchmark::State &state)
{
    const Page &page = bookPage();
    for (auto _ : state) {
        MeasuringCanvas canvas(kPrinterDotsPerInch);
        measurePage(canvas, page);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(page.texts.size()));
}
BENCHMARK(BM_BookPageTextMeasuring_FreshCanvas)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::canvas::tests::useTestFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
