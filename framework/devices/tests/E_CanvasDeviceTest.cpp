/*
 * Checks what the canvas, bitmap and print devices put on their canvas. Tests draw in world units,
 * mostly on a TRecordedDevice, and compare the recorded shapes, written as text, with pixel
 * positions; the bitmap test reads pixels back and the print tests read the page log of a recorded
 * job. The recorded page is 100 by 100 pixels by default, one world unit per pixel, and y grows
 * upwards in the world but downwards in pixels, so world (10, 90) is pixel 10,10. Pen position,
 * settings and log carry over from step to step within a test, so the order of calls matters.
 */
#include "framework/tests/DeviceTestSupport.h"

#include "framework/elements/E_ClassBuilder.h"
#include "framework/devices/E_PrintDevice.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingPrinterSystem.h"
#include "platform/ui/ScopedInteraction.h"

#include <QImage>

#include <gtest/gtest.h>

#include <numbers>

using platform::canvas::Bitmap;
using platform::canvas::BrushStyle;
using platform::canvas::PenStyle;
using Kind = platform::ui::ScriptedInteraction::Kind;

/// An area whose holes container is published as "Holes", as the areas of
/// the geometry elements publish theirs.
class TTestArea : public TRectEntity
{
    NEXOR_CLASS(TTestArea)
public:
    TTestArea() = default;
    [[nodiscard]] TRectEntity *Holes() const { return static_cast<TRectEntity *>(mHoles.Get()); }
    void SetHoles(TRectEntity *holes) { mHoles = holes; }

private:
    // Weak, so the area does not own its holes: whoever creates the container must keep and free
    // it, as TAreaWithHoles does with a member.
    TWeakElement mHoles;
};

NEXOR_IMPLEMENT_CLASS(TTestArea, TRectEntity, "tests")

void TTestArea::DeclareProperties(TPropertyBuilder<TTestArea> &p)
{
    p.Element<TRectEntity>("Holes", &TTestArea::Holes, &TTestArea::SetHoles);
}

namespace {

TEST(E_CanvasDevice, LinesRunFromThePenPosition)
{
    TRecordedDevice d;
    d.device.MoveToPoint(10, 90);
    d.device.LineToPoint(10, 90);
    // Both ends fall on pixel 10,10, since 10.3 rounds to 10 and so does 100 - 89.8 = 10.2.
    d.device.LineToPoint(10.3, 89.8);
    EXPECT_TRUE(d.Shapes().isEmpty()) << "a line to the pen's own pixel draws nothing";
    d.device.LineToPoint(30, 90);
    d.device.LineToPoint(30, 70);
    EXPECT_EQ(d.Shapes(), Lines({"line 10,10 30,10", "line 30,10 30,30"}));
    EXPECT_EQ(d.device.PenX(), 30);
    EXPECT_EQ(d.device.PenY(), 30);
}

TEST(E_CanvasDevice, LinesAreClippedToTheClipRectangle)
{
    TRecordedDevice d;
    d.device.Page()->SetClipRect({10, 10, 90, 90});
    d.device.Page()->SetUseClip(true);
    d.device.MoveToPoint(0, 95);
    d.device.LineToPoint(50, 95);
    EXPECT_TRUE(d.Shapes().isEmpty()) << "wholly above the rectangle: the pen moves only";
    EXPECT_EQ(d.device.PenX(), 50);
    EXPECT_EQ(d.device.PenY(), 5);
    // Starts from the pen at pixel 50,5, which moved although nothing was drawn; the rows above 10
    // are cut away, leaving 50,10 to 50,50.
    d.device.LineToPoint(50, 50);
    d.device.LineToPoint(60, 50);
    d.device.LineToPoint(95, 50);
    EXPECT_EQ(d.Shapes(), Lines({"line 50,10 50,50", "line 50,50 60,50", "line 90,50 60,50"}))
        << "entering from its clipped point; leaving with the ends swapped";
    EXPECT_EQ(d.device.PenX(), 95) << "the pen follows the unclipped point";

    d.device.MoveToPoint(95, 50);
    d.device.Page()->SetUseClip(false);
    // Pixel 150 lies beyond the 100 pixel page and is still recorded, so the device itself cuts
    // lines only while UseClip is on.
    d.device.LineToPoint(150, 50);
    EXPECT_EQ(d.Shapes().last(), QStringLiteral("line 95,50 150,50")) << "without UseClip the canvas clips";
}

// Follows outlines from points to recorded shape: points become pixels, a pixel equal to the one
// before is dropped, and what leaves the page is cut. A polygon needs three points, while two are
// enough for a polyline.
TEST(E_CanvasDevice, OutlinesAreBuiltAndCutToThePage)
{
    enum Draw { Polyline, Polygon, Area };
    struct Case
    {
        const char *what;
        Draw draw;
        std::initializer_list<TPoint2D> points;
        std::initializer_list<const char *> shapes;
    };
    // A cut outline comes back with its first point repeated at the end, an uncut one does not. In
    // the triangle leaving the page the slanted side follows x + y = 200 in pixels, so it meets
    // the right edge at 100,100. In the row of repeated pixels, (10.2, 90.1) rounds to 10,10 again
    // and vanishes.
    const Case cases[] = {
        {"a polygon of two pixels", Polygon, {{10, 90}, {20, 80}}, {}},
        {"a polyline of two pixels", Polyline, {{10, 90}, {20, 80}}, {"polyline 10,10 20,20"}},
        {"a polygon", Polygon, {{10, 90}, {20, 80}, {30, 90}}, {"polygon 10,10 20,20 30,10"}},
        {"repeated pixels", Polyline, {{10, 90}, {10.2, 90.1}, {20, 90}}, {"polyline 10,10 20,10"}},
        {"a polygon leaving the page", Polygon, {{50, 50}, {150, 50}, {50, -50}},
         {"polygon 50,50 100,50 100,100 100,101 50,101 50,50"}},
        {"a polyline leaving the page comes back closed", Polyline, {{50, 50}, {150, 50}},
         {"polyline 100,50 50,50 100,50"}},
        {"a polygon beyond the page", Polygon, {{150, 50}, {180, 50}, {160, 20}}, {}},
        {"an area without holes", Area, {{10, 90}, {20, 80}, {30, 90}}, {"polygon 10,10 20,20 30,10"}},
    };
    for (const Case &c : cases) {
        // A new device for each case, as the recording would otherwise add up from row to row.
        TRecordedDevice d;
        const std::unique_ptr<TRectEntity> outline = Outline(c.points);
        switch (c.draw) {
        case Polyline:
            d.device.DrawPolyline(outline.get());
            break;
        case Polygon:
            d.device.DrawPolygon(outline.get());
            break;
        case Area:
            d.device.DrawArea(outline.get());
            break;
        }
        EXPECT_EQ(d.Shapes(), Lines(c.shapes)) << c.what;
    }
}

/// A square area of 40 pixels, moved right by `dx`, with a container of holes.
struct TAreaWithHoles
{
    explicit TAreaWithHoles(double dx = 0)
    {
        // AddChildWidening also stretches the area's rectangle around the new coordinate;
        // SetNextElement would leave the rectangle empty, as OutlinesWithoutARectangleAreCut
        // shows.
        for (const TPoint2D &p : {TPoint2D{10, 90}, TPoint2D{50, 90}, TPoint2D{50, 50}, TPoint2D{10, 50}})
            area.AddChildWidening(new T2DCoordinate(p.X + dx, p.Y));
        area.SetHoles(&holes);
    }
    // release() hands the outline over to the holes container, so the unique_ptr must not free it
    // as well.
    void AddHole(std::initializer_list<TPoint2D> points) { holes.AddChildWidening(Outline(points).release()); }

    TTestArea area;
    TRectEntity holes;
};

// Outer ring and holes have to reach the canvas in one polygon call; drawn one by one, the holes
// would be filled too instead of staying open.
TEST(E_CanvasDevice, AreasDrawTheirHolesInOneFill)
{
    TRecordedDevice d;
    platform::ui::ScopedInteraction ui;
    TAreaWithHoles a;
    d.device.DrawArea(&a.area);
    EXPECT_EQ(d.Shapes(), Lines({"polygon 10,10 50,10 50,50 10,50"})) << "an empty holes container";

    a.AddHole({{20, 80}, {30, 80}, {30, 70}});
    a.AddHole({{200, 80}, {230, 80}, {230, 70}});
    a.AddHole({{40, 60}, {45, 60}});
    const TPolyPolygon rings = d.device.BuildPolyPolygon(&a.area);
    EXPECT_EQ(rings.RingSizes, (std::vector<qint32>{4, 3}))
        << "the hole beyond the page and the one of two points are left out";
    EXPECT_EQ(rings.RingCount(), 2);
    // 4 + 3 points at 8 bytes each; the ring sizes do not count towards it.
    EXPECT_EQ(rings.BlockSize(), 7 * 8);
    d.device.DrawArea(&a.area);
    EXPECT_EQ(d.Shapes().last(), QStringLiteral("polygon 10,10 50,10 50,50 10,50 | 20,20 30,20 30,30"));

    TAreaWithHoles away(500);
    away.AddHole({{520, 80}, {530, 80}, {530, 70}});
    EXPECT_EQ(d.device.BuildPolyPolygon(&away.area).RingCount(), 0);
    const qsizetype drawn = d.Shapes().size();
    d.device.DrawArea(&away.area);
    EXPECT_EQ(d.Shapes().size(), drawn) << "an area beyond the page draws nothing";
    EXPECT_EQ(ui->count(Kind::Beep), 0);
}

TEST(E_CanvasDevice, TurnedProjectionsTurnLinesAndOutlines)
{
    TRecordedDevice d;
    // The angle is in radians. World (60, 60) lies 10 right and 10 up of the centre, turns to 10
    // right and 10 down, which is world (60, 40), and lands on pixel 60,60.
    d.device.Projection()->SetAngle(std::numbers::pi / 2);
    // No rotation centre was set, so it comes from the projection's centre. The positions below
    // depend on it, hence the stop if it differs.
    ASSERT_EQ(d.device.Projection()->RotateCenter_X(), 50.0);
    d.device.MoveToPoint(50, 50);
    d.device.LineToPoint(60, 50);
    const std::unique_ptr<TRectEntity> corner = Outline({{50, 50}, {60, 50}, {60, 60}});
    d.device.DrawPolyline(corner.get());
    d.device.DrawPolygon(corner.get());
    TAreaWithHoles a;
    a.AddHole({{20, 80}, {30, 80}, {30, 70}});
    d.device.DrawArea(&a.area);
    // A quarter turn clockwise about (50, 50): east becomes south.
    EXPECT_EQ(d.Shapes(), Lines({"line 50,50 50,60", "polyline 50,50 50,60 60,60", "polygon 50,50 50,60 60,60",
                                 "polygon 90,10 90,50 50,50 50,10 | 80,20 80,30 70,30"}));
    d.device.TextOutAt(QStringLiteral("Les"), 60, 50);
    EXPECT_EQ(d.Shapes().last(), QStringLiteral("text 60,50 \"Les\"")) << "texts are not turned";
}

TEST(E_CanvasDevice, PageFollowsTheCanvas)
{
    TRecordedDevice d(QSize(200, 100));
    const T_Page *page = d.device.Page();
    EXPECT_EQ(page->Width(), 200);
    EXPECT_EQ(page->Height(), 100);
    EXPECT_EQ(page->ClipRect().Right, 200);
    EXPECT_NEAR(page->HRes(), 10000.0, 1e-9);
    EXPECT_EQ(d.device.Projection()->WorldToPixelPoint(100, 50), (TPixelPoint{100, 50}));

    platform::canvas::RecordingCanvas small(QSize(40, 20), UnitDotsPerInch);
    d.device.SetKeepPage(true);
    d.device.SetCanvas(&small);
    EXPECT_EQ(page->Width(), 200) << "KeepPage: the page stays";
    d.device.SetKeepPage(false);
    // The call is repeated with the same canvas because the page takes its size in SetCanvas, and
    // the last call was made with KeepPage on.
    d.device.SetCanvas(&small);
    EXPECT_EQ(page->Width(), 40);
    EXPECT_DOUBLE_EQ(d.device.Projection()->Center_X(), 100.0) << "the projection keeps its centre";
}

TEST(E_CanvasDevice, ClearsFillsAndFrames)
{
    TRecordedDevice d;
    d.device.Page()->SetPageColor(0x00FFEEDD);
    d.device.BeginDraw();
    // Set after BeginDraw, which has by then cleared the full page; the ClearPage below is held to
    // this rectangle.
    d.device.Page()->SetClipRect({10, 10, 90, 90});
    d.device.Page()->SetUseClip(true);
    d.device.ClearPage();
    d.device.FillWorldRect({10, 10, 20, 30});
    // A frame is four fills one pixel thick: top, bottom, left and right. This one lies in rows 96
    // to 100, outside the clip rectangle, and is recorded all the same.
    d.device.FrameWorldRect({0, 0, 4, 4});
    d.device.DrawRectangle(10, 10, 20, 30);
    EXPECT_EQ(d.canvas.recording().pageLog(0),
              Lines({"brush $00FFEEDD", "fill 0,0 100,100", "fill 10,10 90,90", "fill 10,70 20,90",
                     "fill 0,96 4,97", "fill 0,99 4,100", "fill 0,96 1,100", "fill 3,96 4,100",
                     "pen 1 solid $00000000", "rectangle 10,70 20,90"}));
    EXPECT_EQ(d.device.GetBrush()->color, 0x00FFEEDD) << "the page colour stays the brush";
}

TEST(E_CanvasDevice, PensFontsAndTexts)
{
    TRecordedDevice d;
    d.device.SetLineWidth(3.4);
    EXPECT_EQ(d.device.GetPen()->width, 3);
    d.device.SetLineWidth(0.1);
    EXPECT_EQ(d.device.GetPen()->width, 1) << "at least one pixel";
    platform::canvas::Pen pen = *d.device.GetPen();
    pen.color = 0x0000FF;
    d.device.AssignPen(pen);
    EXPECT_EQ(d.canvas.pen().color, 0x0000FF);

    d.device.SetFontColor(0x00FF00);
    EXPECT_EQ(d.device.GetFontColor(), 0x00FF00);
    d.device.SetTextAngle(45);
    EXPECT_EQ(d.device.TextAngle(), 45.0);
    // The device counts in degrees, the canvas font in tenths of a degree.
    EXPECT_EQ(d.canvas.font().angle, 450);
    d.device.TextOutAt(QStringLiteral("Porost"), 10, 90);
    // Settings are logged when a drawing call uses them: the pen changes above left no entry
    // before the text, and font colour and angle share one. The brush is cleared for the text so
    // that no background is filled behind it.
    EXPECT_EQ(d.canvas.recording().pageLog(0).mid(0, 3),
              Lines({"font \"MS Sans Serif\" 8 $0000FF00 turned 45", "brush clear", "text 10,10 \"Porost\""}));
    EXPECT_EQ(d.device.GetBrush()->style, BrushStyle::Solid) << "the brush comes back after the text";
    EXPECT_GT(d.device.TextWidthPixels(QStringLiteral("Porost")), 0);
    EXPECT_DOUBLE_EQ(d.device.TextHeightWorld(QStringLiteral("Porost")),
                     double(d.device.TextHeightPixels(QStringLiteral("Porost"))));
    EXPECT_EQ(d.device.GetPixelColor(10, 10), -1) << "a recording cannot be read back";

    // Without a canvas the calls must do nothing. The last two have no check of their own and pass
    // by returning.
    TCanvasDevice bare;
    EXPECT_FALSE(bare.GetPen());
    bare.SetTextAngle(30);
    EXPECT_EQ(bare.TextAngle(), 0.0) << "no canvas, no font to turn";
    bare.LineToPoint(1, 1);
    bare.DrawPolygon(nullptr);
}

TEST(E_CanvasDevice, PicturesAreDrawnWholeOnACanvas)
{
    TRecordedDevice d;
    QImage picture(4, 3, QImage::Format_RGB888);
    picture.fill(Qt::red);
    d.device.DrawGraphic(picture, 10, 90);
    // Position 10,90 and size 20 by 10 are followed, but the part given by 1,1 and 2,2 is not: the
    // whole picture is stretched. TPrintDevice does cut out the part.
    d.device.StretchDrawGraphic(1, 1, 10, 90, 20, 10, 2, 2, picture);
    d.device.StretchGraphicAtPixel(0, 0, 8, 6, 1, 1, 2, 2, picture);
    EXPECT_EQ(d.Shapes(), Lines({"image 10,10 14,13 of 4x3", "image 10,10 30,20 of 4x3", "image 0,0 8,6 of 4x3"}));
}

TEST(E_CanvasDevice, BitmapDeviceDrawsIntoItsPicture)
{
    TBitmapDevice device;
    // Comes before the pictures are set: as their owner the device frees the old one when
    // SetBitmap brings another.
    device.SetOwnsBitmap(true);
    device.SetBitmap(new Bitmap(QSize(100, 100), UnitDotsPerInch));
    device.SetBitmap(new Bitmap(QSize(100, 100), UnitDotsPerInch)); // frees the first
    // Sets up by hand the mapping a TRecordedDevice starts with: one unit per pixel and world (0,
    // 0) at the lower left corner.
    device.Projection()->SetScale(UnitScale);
    device.Projection()->SetCenter(50, 50);
    device.Page()->SetPageColor(0x00FFFFFF);
    device.BeginDraw();
    device.AssignPen({0, 1, PenStyle::Clear});
    device.AssignBrush({0x000000FF, BrushStyle::Solid});
    const std::unique_ptr<TRectEntity> square = Outline({{10, 10}, {30, 10}, {30, 30}, {10, 30}});
    device.DrawPolygon(square.get());
    EXPECT_EQ(device.GetPixelColor(20, 20), 0x000000FF);
    EXPECT_EQ(device.GetPixelColor(50, 50), 0x00FFFFFF);
    device.SetPixelColor(0x0000FF00, 60, 60);
    EXPECT_EQ(device.GetPixelColor(60, 60), 0x0000FF00);
    EXPECT_EQ(device.GetBitmap()->image().pixelColor(60, 40), QColor(0, 255, 0));
    device.SetBitmap(nullptr);
    EXPECT_EQ(device.GetCanvas(), nullptr);
}

TEST(E_CanvasDevice, OutlinesWithoutARectangleAreCut)
{
    // Coordinates added without widening leave the rectangle empty: it
    // tells nothing of where they lie, so the outline is cut all the same.
    TRecordedDevice d;
    TRectEntity outline;
    for (const TPoint2D &p : {TPoint2D{50, 50}, TPoint2D{150, 50}, TPoint2D{50, -50}})
        outline.SetNextElement(new T2DCoordinate(p.X, p.Y));
    // The case means something only while the rectangle is invalid, so the test stops here
    // otherwise.
    ASSERT_FALSE(outline.GetIsValid());
    d.device.DrawPolygon(&outline);
    EXPECT_EQ(d.Shapes(), Lines({"polygon 50,50 100,50 100,100 100,101 50,101 50,50"}));
}

TEST(E_CanvasDevice, OutlinesOfManyPointsAreDrawn)
{
    // Beyond 312 500 points the outline was once left out without a word.
    TRecordedDevice d;
    TRectEntity line;
    // 312 500 steps over 80 pixels put about 3906 points on each pixel; the repeats fold together,
    // and one polyline from 10 to 90 remains.
    constexpr int Count = 312'501;
    for (int i = 0; i < Count; ++i)
        line.AddChildWidening(new T2DCoordinate(10 + 80.0 * i / (Count - 1), 50));
    d.device.DrawPolyline(&line);
    ASSERT_EQ(d.Shapes().size(), 1);
    EXPECT_TRUE(d.Shapes().first().startsWith(QLatin1String("polyline 10,50 11,50 12,50")));
    EXPECT_TRUE(d.Shapes().first().endsWith(QLatin1String(" 90,50")));
}

// Installs a recording printer system with one printer for the length of a test. The member is
// built before the constructor body passes it on, and the destructor takes it out again so that no
// later test meets it.
class PrintDeviceTest : public ::testing::Test
{
protected:
    PrintDeviceTest() { platform::canvas::installPrinterSystem(system); }
    ~PrintDeviceTest() override { platform::canvas::installPrinterSystem(nullptr); }

    // Needs a job: first() must not be called on an empty list, so a device has to be created
    // before.
    [[nodiscard]] QStringList PrintedLog() const { return system->jobs().first()->pages->pageLog(0); }

    platform::ui::ScopedInteraction ui;
    std::shared_ptr<platform::canvas::RecordingPrinterSystem> system =
        std::make_shared<platform::canvas::RecordingPrinterSystem>(QStringList{"Laser"}, QStringLiteral("Laser"));
};

TEST_F(PrintDeviceTest, OwnsItsJobFromConstructionToDestruction)
{
    {
        // The inner block is the lifetime under test: the constructor opens the job and the
        // destructor ends it.
        TPrintDevice device;
        EXPECT_EQ(device.GetName(), QStringLiteral("PRINTER"));
        ASSERT_EQ(system->jobs().size(), 1);
        EXPECT_EQ(system->jobs().first()->title, QStringLiteral("NEXOR ZODARO"));
        EXPECT_EQ(device.Page()->Color(), 0x00FFFFFF);
        // 4724 pixels at 600 dots per inch make 200 mm.
        EXPECT_EQ(device.Page()->Width(), 4724) << "the printable area of the page";
        EXPECT_NEAR(device.Page()->HRes(), 600 * 1000 / 25.4, 1e-9);
        device.SetDeviceCaption(QStringLiteral("Mapa porostů"));
        EXPECT_EQ(platform::canvas::PrinterF().Title(), QStringLiteral("Mapa porostů"));

        device.BeginDraw();
        device.MoveToPixel(5, 5);
        device.LineToPixel(10, 20);
        EXPECT_EQ(device.PenX(), 10);
        EXPECT_EQ(device.PenY(), 20);
        QImage picture(4, 3, QImage::Format_RGB888);
        picture.fill(Qt::blue);
        // The part at 1,1 of size 2,2 is logged by its corners, 1,1 and 3,3. The next call passes
        // size 0, which stands for the whole picture.
        device.StretchGraphicAtPixel(0, 0, 100, 50, 1, 1, 2, 2, picture);
        device.StretchGraphicAtPixel(0, 0, 100, 50, 0, 0, 0, 0, picture);
        device.EndDraw();
        EXPECT_EQ(PrintedLog(), Lines({"pen 1 solid $00000000", "line 5,5 10,20", "image 0,0 100,50 of 4x3 from 1,1 3,3",
                                       "image 0,0 100,50 of 4x3"}))
            << "the page is not cleared; the printer cuts pictures";

        // An external device joins the job that is already running without owning it, so deleting
        // it must not end that job.
        std::unique_ptr<TPrintDevice> external(TPrintDevice::CreateExternal());
        EXPECT_EQ(external->GetName(), QStringLiteral("extPRINTER"));
        EXPECT_TRUE(external->ExternalJob());
        external.reset();
        EXPECT_FALSE(system->jobs().first()->ended) << "the external device leaves the job alone";
    }
    EXPECT_TRUE(system->jobs().first()->ended);
    EXPECT_FALSE(platform::canvas::PrinterF().Printing());

    std::unique_ptr<TPrintDevice> external(TPrintDevice::CreateExternal());
    external.reset();
    EXPECT_EQ(system->jobs().size(), 1) << "nor does it start one";
}

TEST_F(PrintDeviceTest, NoJobNoDevice)
{
    // The job opens in the constructor, so its failure has to leave there as an exception and no
    // device comes into being.
    system->failNextJob();
    EXPECT_THROW({ TPrintDevice device; }, platform::canvas::EPrinter);
}

} // namespace
