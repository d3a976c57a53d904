#include "platform/canvas/Bitmap.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/FontFace.h"
#include "platform/canvas/PainterCanvas.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/tests/TestFonts.h"
#include "platform/text/FontNames.h"

#include <QColor>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace platform::canvas;

namespace {

class CanvasTest : public ::testing::Test
{
protected:
    void SetUp() override { tests::useTestFonts(); }
};

Font arial(int size, FontStyles style = {})
{
    return Font{QStringLiteral("Arial CE"), size, style};
}

TEST_F(CanvasTest, OldFontNamesAreLiberationSansAtTheCanvasResolution)
{
    for (const char *name : {"Arial CE", "Arial", "MS Sans Serif", "arial ce"}) {
        const FontFace face(Font{QLatin1String(name), 10}, 600);
        EXPECT_EQ(QFontInfo(face.qfont()).family(), QStringLiteral("Liberation Sans")) << name;
        EXPECT_EQ(face.pixelSize(), 83) << "10 pt at 600 dpi";
    }
    EXPECT_EQ(FontFace(arial(10), 96).pixelSize(), 13);
    EXPECT_EQ(platform::text::fontFamilyFor(QStringLiteral("Verdana")), QStringLiteral("Verdana"));
    // The cell is ascent and descent of Liberation Sans (0.905 + 0.212 em).
    const FontFace face(arial(10), 600);
    EXPECT_EQ(face.ascent(), 75);
    EXPECT_EQ(face.height(), 93);
}

TEST_F(CanvasTest, WidthIsTheSumOfAdvancesAsQtLaysTheTextOut)
{
    for (const Font &font : {arial(10), arial(8, FontStyle::Bold)}) {
        const FontFace face(font, 600);
        const QFontMetricsF metrics(face.qfont());
        for (const char *text : {"Oddělení", "Zásoba v m3 b.k.", "AVAWAT fi fl", "1234,56", "Příliš žluťoučký kůň"}) {
            const QString s = QString::fromUtf8(text);
            EXPECT_NEAR(face.width(s), metrics.horizontalAdvance(s), 1.0) << text;
        }
        EXPECT_EQ(face.width(QString()), 0);
    }
}

TEST_F(CanvasTest, NameSizeOrStyleUnturnTheFontAndColourKeepsTheTurn)
{
    MeasuringCanvas canvas(600);
    canvas.setFont(arial(10, FontStyle::Bold));
    struct Case { const char *change; std::function<void(Canvas &)> apply; int angleAfter; };
    const Case cases[] = {
        {"name", [](Canvas &c) { c.setFontName(QStringLiteral("Arial CE")); }, 0},
        {"the same size", [](Canvas &c) { c.setFontSize(10); }, 0},
        {"style", [](Canvas &c) { c.setFontStyle(FontStyle::Bold); }, 0},
        {"colour", [](Canvas &c) { c.setFontColor(0x0000FF); }, 900},
    };
    for (const Case &c : cases) {
        canvas.setFontAngle(900);
        c.apply(canvas);
        EXPECT_EQ(canvas.font().angle, c.angleAfter) << c.change;
    }
    Font turned = arial(12);
    turned.angle = 450;
    canvas.setFont(turned);
    EXPECT_EQ(canvas.font().angle, 450) << "a whole font keeps its angle";
    EXPECT_EQ(canvas.textHeight(QStringLiteral("x")), FontFace(arial(12), 600).height());
}

QImage blankImage()
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

/// A scene with every kind of call and state.
void drawScene(Canvas &canvas)
{
    canvas.setFont(arial(12, FontStyle::Bold));
    canvas.setBrushStyle(BrushStyle::Clear);
    canvas.textOut(10, 10, QStringLiteral("Lesní hospodářská kniha"));
    canvas.setBrushColor(0x0000FFFF);
    canvas.setFontColor(0x0000FF);
    canvas.textOut(10, 50, QStringLiteral("12a"));
    canvas.setFontAngle(900);
    canvas.textOut(350, 250, QStringLiteral("Etáž"));
    canvas.setPenWidth(3);
    canvas.moveTo(5, 100);
    canvas.lineTo(390, 100);
    canvas.setPenWidth(1);
    canvas.setPenStyle(PenStyle::Dot);
    canvas.polyline({{5, 120}, {200, 120}, {200, 200}});
    canvas.setPenStyle(PenStyle::Solid);
    canvas.setBrushColor(0xF0F0F0);
    canvas.rectangle(220, 120, 300, 200);
    canvas.setBrushColor(0x008000);
    canvas.fillRect(310, 120, 330, 140);
}

TEST_F(CanvasTest, RecordingGivesAReadableLogWithStateBeforeItsFirstUse)
{
    RecordingCanvas canvas(QSize(400, 300), 96);
    drawScene(canvas);
    canvas.newPage();
    canvas.textOut(0, 0, QStringLiteral("2"));

    EXPECT_EQ(canvas.log().toStdString(),
              "page 1\n"
              "font \"Arial CE\" 12 bold $00000000\n"
              "brush clear\n"
              "text 10,10 \"Lesní hospodářská kniha\"\n"
              "font \"Arial CE\" 12 bold $000000FF\n"
              "brush $0000FFFF\n"
              "text 10,50 \"12a\"\n"
              "font \"Arial CE\" 12 bold $000000FF turned 90\n"
              "text 350,250 \"Etáž\"\n"
              "pen 3 solid $00000000\n"
              "line 5,100 390,100\n"
              "pen 1 dot $00000000\n"
              "polyline 5,120 200,120 200,200\n"
              "pen 1 solid $00000000\n"
              "brush $00F0F0F0\n"
              "rectangle 220,120 300,200\n"
              "brush $00008000\n"
              "fill 310,120 330,140\n"
              "page 2\n"
              "font \"Arial CE\" 12 bold $000000FF turned 90\n"
              "brush $00008000\n"
              "text 0,0 \"2\"\n");
    EXPECT_EQ(canvas.penPos(), QPoint(390, 100));
    EXPECT_EQ(canvas.recording().texts(0), (QStringList{"Lesní hospodářská kniha", "12a", "Etáž"}));
}

TEST_F(CanvasTest, ARecordingDrawnAgainPaintsWhatTheCallsPaint)
{
    QImage direct = blankImage();
    {
        QPainter painter(&direct);
        PainterCanvas canvas(painter, 96);
        drawScene(canvas);
    }
    RecordingCanvas recording(direct.size(), 96);
    drawScene(recording);
    QImage replayed = blankImage();
    {
        QPainter painter(&replayed);
        PainterCanvas canvas(painter, 96);
        recording.recording().replay(0, canvas);
    }
    EXPECT_TRUE(direct == replayed);
    EXPECT_NE(direct, blankImage());
}

TEST_F(CanvasTest, SolidBrushPaintsBehindTextAndColoursAreBgr)
{
    QImage image = blankImage();
    {
        QPainter painter(&image);
        PainterCanvas canvas(painter, 96);
        canvas.setFont(arial(10));
        canvas.setBrushColor(0x0000FFFF);
        canvas.textOut(10, 10, QStringLiteral("ab"));
        canvas.setBrushStyle(BrushStyle::Clear);
        canvas.textOut(10, 60, QStringLiteral("ab"));
        canvas.setBrushColor(0x0000FF);
        canvas.fillRect(100, 100, 110, 110);
        canvas.setBrushColor(0x008000);
        canvas.fillRect(110, 100, 120, 110);
        canvas.setBrushColor(0xF0F0F0);
        canvas.fillRect(120, 100, 130, 110);
    }
    EXPECT_EQ(image.pixelColor(11, 11), QColor(255, 255, 0)) << "$0000FFFF is yellow, behind the text cell";
    EXPECT_EQ(image.pixelColor(11, 61), QColor(Qt::white)) << "a clear brush leaves the paper";
    EXPECT_EQ(image.pixelColor(105, 105), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(115, 105), QColor(0, 128, 0));
    EXPECT_EQ(image.pixelColor(125, 105), QColor(240, 240, 240));
    EXPECT_EQ(image.pixelColor(130, 105), QColor(Qt::white)) << "the right edge lies just outside";
    EXPECT_EQ(toQColor(-2147483633), QColor(240, 240, 240)) << "clBtnFace";
}

TEST_F(CanvasTest, MeasuringCanvasMeasuresLikeTheDrawingOnesAndDrawsNothing)
{
    MeasuringCanvas measuring(600);
    RecordingCanvas recording(QSize(100, 100), 600);
    for (Canvas *canvas : {static_cast<Canvas *>(&measuring), static_cast<Canvas *>(&recording)})
        canvas->setFont(arial(9));
    EXPECT_EQ(measuring.textExtent(QStringLiteral("Plocha")), recording.textExtent(QStringLiteral("Plocha")));
    measuring.textOut(0, 0, QStringLiteral("x"));
    measuring.lineTo(10, 10);
    EXPECT_EQ(measuring.penPos(), QPoint(10, 10));
}

/// Polygons with a hole, a picture cut and stretched, a pixel.
void drawShapes(Canvas &canvas)
{
    canvas.setPen(Pen{0x000000, 1, PenStyle::Solid});
    canvas.setBrushColor(0x0000FF);
    canvas.polygon({QPoint(10, 10), QPoint(60, 10), QPoint(35, 50)});
    canvas.setBrushColor(0x00FF00);
    EXPECT_TRUE(canvas.polyPolygon({QPoint(70, 10), QPoint(120, 10), QPoint(120, 60), QPoint(70, 60),
                                    QPoint(85, 25), QPoint(105, 25), QPoint(95, 45)},
                                   {4, 3}));
    QImage picture(4, 2, QImage::Format_RGB888);
    picture.fill(Qt::blue);
    picture.setPixelColor(3, 1, Qt::yellow);
    canvas.drawImage(10, 70, picture);
    canvas.stretchImage(QRect(30, 70, 20, 10), picture, QRect(2, 0, 2, 2));
    canvas.setPixel(5, 5, 0x00FF00FF);
}

TEST_F(CanvasTest, PolygonsPicturesAndPixelsAreRecordedAndDrawnAgain)
{
    RecordingCanvas recording(QSize(130, 90), 96);
    drawShapes(recording);
    EXPECT_EQ(recording.recording().pageLog(0),
              (QStringList{"pen 1 solid $00000000", "brush $000000FF", "polygon 10,10 60,10 35,50",
                           "brush $0000FF00", "polygon 70,10 120,10 120,60 70,60 | 85,25 105,25 95,45",
                           "image 10,70 14,72 of 4x2", "image 30,70 50,80 of 4x2 from 2,0 4,2",
                           "pixel 5,5 $00FF00FF"}));
    EXPECT_EQ(recording.clipRect(), QRect(0, 0, 130, 90));
    EXPECT_FALSE(recording.pixel(5, 5)) << "a recording cannot be read back";

    Bitmap direct(QSize(130, 90), 96);
    drawShapes(direct.canvas());
    Bitmap replayed(QSize(130, 90), 96);
    recording.recording().replay(0, replayed.canvas());
    EXPECT_TRUE(direct.image() == replayed.image());
    EXPECT_EQ(direct.image().pixelColor(35, 20), QColor(255, 0, 0));
    EXPECT_EQ(direct.image().pixelColor(95, 50), QColor(0, 255, 0));
    EXPECT_EQ(direct.image().pixelColor(95, 30), QColor(Qt::white)) << "the second ring is a hole";
    EXPECT_EQ(direct.image().pixelColor(13, 71), QColor(Qt::yellow));
    EXPECT_EQ(direct.image().pixelColor(45, 75), QColor(Qt::yellow)) << "the right half, stretched";
    EXPECT_EQ(direct.canvas().pixel(5, 5), std::optional<Color>(0x00FF00FF));
    EXPECT_FALSE(direct.canvas().pixel(500, 5)) << "outside the picture";
}

TEST_F(CanvasTest, PolyPolygonRefusesRingsThatDoNotAddUp)
{
    RecordingCanvas recording(QSize(100, 100), 96);
    const QList<QPoint> points{QPoint(0, 0), QPoint(10, 0), QPoint(10, 10)};
    EXPECT_FALSE(recording.polyPolygon(points, {2}));
    EXPECT_FALSE(recording.polyPolygon(points, {2, 1}));
    EXPECT_FALSE(recording.polyPolygon({}, {}));
    EXPECT_TRUE(recording.recording().pageLog(0).isEmpty());
}

TEST_F(CanvasTest, BitmapKeepsItsCanvasThroughAChangeOfHeight)
{
    Bitmap bitmap(QSize(20, 10), 96);
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_EQ(bitmap.image().format(), QImage::Format_RGB888);
    EXPECT_EQ(bitmap.image().pixelColor(19, 9), QColor(Qt::white));
    bitmap.canvas().setBrushColor(0x0000FF);
    bitmap.canvas().fillRect(0, 0, 20, 2);
    bitmap.setHeight(4);
    EXPECT_EQ(bitmap.height(), 4);
    EXPECT_EQ(bitmap.canvas().clipRect(), QRect(0, 0, 20, 4));
    EXPECT_EQ(bitmap.image().pixelColor(5, 1), QColor(255, 0, 0)) << "the top rows stay";
    bitmap.canvas().fillRect(0, 3, 20, 4);
    EXPECT_EQ(bitmap.image().pixelColor(5, 3), QColor(255, 0, 0)) << "the brush stays, drawing goes on";

    Bitmap empty(QSize(0, 10), 96);
    EXPECT_TRUE(empty.isNull());
    empty.canvas().fillRect(0, 0, 5, 5);
    EXPECT_EQ(empty.canvas().clipRect(), QRect());
}

} // namespace
