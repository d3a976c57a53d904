/*
 * Checks the devices that render a large page in pieces and copy each finished piece to a target.
 * SetupTiles takes the target, works out the tiles from the memory budget and stands on the first
 * one; BeginDraw, drawing, EndDraw and NextTile then repeat until Done. Plain tiles are full width
 * strips, transparent ones a grid that can also blend a layer into the tile. The budget comes from
 * the system register and the memory figures, so fixtures set these before SetupTiles.
 */
#include "framework/tests/DeviceTestSupport.h"
#include "framework/tests/TestWorld.h"

#include "framework/system/E_Memory.h"
#include "framework/devices/E_PrintDevice.h"
#include "framework/devices/E_TileDevice.h"
#include "framework/elements/E_type.h"
#include "framework/elements/e_SysReg.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingPrinterSystem.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using platform::canvas::Bitmap;
using platform::canvas::BrushStyle;
using platform::canvas::PenStyle;

namespace {

TEST(E_TileDevice, BudgetFollowsTheRegisterAndTheMemory)
{
    constexpr quint64 Plenty = 8'000'000'000;
    // The last field is the free virtual memory and the fifth the free page file; the other
    // figures stay plentiful so that a case turns on these two alone.
    const auto status = [](quint64 availVirtual, quint64 availPageFile) {
        return TMemoryStatus{10, Plenty, Plenty, Plenty, availPageFile, Plenty, availVirtual};
    };
    struct Case
    {
        const char *what;
        qint64 configured;
        TMemoryStatus memory;
        qint64 budget;
        bool critical;
    };
    // A configured 0 means the default of 20 000 000. The result is lowered to the free virtual
    // memory and then raised to at least 2 000 000, in that order, so 1 000 000 free still gives 2
    // 000 000. The last two rows differ only in one byte of page file: 2 000 001 free is enough, 2
    // 000 000 is critical and gives no budget. Figures that are all zero count as unknown, not as
    // full.
    const Case cases[] = {
        {"the default", 0, status(Plenty, Plenty), 20'000'000, false},
        {"from the register", 9'000'000, status(Plenty, Plenty), 9'000'000, false},
        {"figures not known", 0, TMemoryStatus{}, 20'000'000, false},
        {"no more than the virtual memory", 0, status(5'000'000, Plenty), 5'000'000, false},
        {"at least 2 000 000", 500'000, status(Plenty, Plenty), 2'000'000, false},
        {"at least 2 000 000 of little memory", 0, status(1'000'000, 2'000'001), 2'000'000, false},
        {"the page file nearly full", 0, status(1'000'000, 2'000'000), 0, true},
    };
    for (const Case &c : cases) {
        const TTileBudget budget = TileBudget(c.configured, c.memory);
        EXPECT_EQ(budget.Bytes, c.budget) << c.what;
        EXPECT_EQ(budget.Critical, c.critical) << c.what;
    }
}

/// A world whose system register may set the tile memory, and whose main
/// tool collects the device reports.
class TileTest : public WorldTest
{
protected:
    // The budget is looked up through the global world, so the fixture's world has to be set
    // before a test runs. The destructor clears it again before the base class lets the world go.
    TileTest() { SetTheWorld(mWorld.get()); }
    ~TileTest() override { SetTheWorld(nullptr); }

    // Must be called before SetupTiles, which reads the value when it plans the tiles.
    void SetTileMemory(qint64 bytes)
    {
        auto *raster = new TStringListElement;
        raster->SetName(QStringLiteral("RASTER"));
        raster->AddNameValue(QStringLiteral("MEMORY_TILE"), QString::number(bytes));
        mWorld->GetSystemRegister()->SetNextElement(raster);
    }

    [[nodiscard]] QStringList DeviceReports()
    {
        // Reports are posted, so they reach the tool only after this. The received list keeps
        // growing, which is why a loop over cases looks at the last report.
        DeliverPostedMessages();
        QStringList texts;
        for (const TReceived &r : mMainTool->received)
            if (r.code == ToolMessage::DeviceReport)
                texts.append(r.text);
        return texts;
    }

    /// Renders every tile with `draw`, the tile loop of the renderers.
    static void RenderTiles(TTileDevice &tiles, const std::function<void(TDevice &)> &draw = {})
    {
        // EndDraw copies the finished tile to the target and NextTile moves on, so EndDraw has to
        // come first. Without `draw` a tile goes out as BeginDraw left it.
        while (!tiles.Done()) {
            tiles.BeginDraw();
            if (draw)
                draw(tiles);
            tiles.EndDraw();
            tiles.NextTile();
        }
    }
};

TEST_F(TileTest, StripsHalveUntilTheyFitTheBudget)
{
    // A row of 3000 pixels takes 9000 bytes at three bytes per pixel, so the limit of 2 700 000
    // bytes allows 300 rows. It lies above the 2 000 000 minimum and therefore holds as given.
    SetTileMemory(3000 * 300 * 3); // rows of 300 pixels
    struct Case
    {
        int height;
        std::initializer_list<const char *> copies;
    };
    // 1000 rows are halved to 500 and then 250, which fits. 1001 is halved rounding up, to 501 and
    // 251, so that four strips still cover the page and the last has 1001 - 753 = 248 rows. 100
    // rows fit at once.
    const Case cases[] = {
        {1000,
         {"image 0,0 3000,250 of 3000x250", "image 0,250 3000,500 of 3000x250", "image 0,500 3000,750 of 3000x250",
          "image 0,750 3000,1000 of 3000x250"}},
        {1001,
         {"image 0,0 3000,251 of 3000x251", "image 0,251 3000,502 of 3000x251", "image 0,502 3000,753 of 3000x251",
          "image 0,753 3000,1001 of 3000x248"}},
        {100, {"image 0,0 3000,100 of 3000x100"}},
    };
    for (const Case &c : cases) {
        TRecordedDevice target(QSize(3000, c.height));
        TTileDevice tiles;
        tiles.SetupTiles(&target.device);
        EXPECT_EQ(tiles.TileCount(), int(c.copies.size())) << c.height;
        EXPECT_EQ(DeviceReports().last(), QStringLiteral("TILE... Počet dlaždic %1").arg(c.copies.size()));
        RenderTiles(tiles);
        EXPECT_EQ(target.Shapes(), Lines(c.copies)) << c.height;
        EXPECT_EQ(tiles.GetBitmap(), nullptr) << "the picture is released after the last tile";
    }
}

TEST_F(TileTest, TilesDrawWhatTheTargetWouldShow)
{
    // Strips of 250 rows on a page 2000 wide; the last one 248 rows high.
    SetTileMemory(2'000'000);
    const auto bitmapDevice = [](TBitmapDevice &device) {
        device.SetOwnsBitmap(true);
        device.SetBitmap(new Bitmap(QSize(2000, 998), UnitDotsPerInch));
        device.Projection()->SetScale(UnitScale);
        device.Projection()->SetCenter(1000, 499);
        device.Page()->SetPageColor(0x00FFFFFF);
    };
    // The square covers rows 98 to 898 and so crosses the edges between strips, where an error in
    // placing them would show.
    const std::unique_ptr<TRectEntity> square = Outline({{100, 100}, {1900, 100}, {1900, 900}, {100, 900}});
    const auto draw = [&square](TDevice &device) {
        device.AssignPen({0, 1, PenStyle::Clear});
        device.AssignBrush({0x00336699, BrushStyle::Solid});
        device.DrawPolygon(square.get());
        // World y 740 is row 998 - 740 = 258, in the second strip, so the pixel has to be moved
        // into that strip's own rows.
        device.SetPixelColor(0x000000FF, 700, 740);
    };
    TBitmapDevice direct;
    bitmapDevice(direct);
    direct.BeginDraw();
    draw(direct);

    TBitmapDevice target;
    bitmapDevice(target);
    TTileDevice tiles;
    tiles.SetupTiles(&target);
    ASSERT_EQ(tiles.TileCount(), 4);
    RenderTiles(tiles, draw);
    // The picture drawn in one go is the reference; comparing whole images finds even a single
    // pixel that is off.
    EXPECT_TRUE(target.GetBitmap()->image() == direct.GetBitmap()->image());
}

TEST_F(TileTest, StripsGoToAPrinterWhole)
{
    auto system = std::make_shared<platform::canvas::RecordingPrinterSystem>(QStringList{"Laser"},
                                                                            QStringLiteral("Laser"), QSize(500, 400));
    platform::canvas::installPrinterSystem(system);
    {
        // The block ends printer and tiles before the printer system is taken out below.
        TPrintDevice printer;
        TTileDevice tiles;
        tiles.SetupTiles(&printer);
        // The page needs 500 × 400 × 3 = 600 000 bytes, well within the default budget, so a
        // single strip covers it.
        tiles.BeginDraw();
        tiles.ShowPartial();
        EXPECT_TRUE(system->jobs().first()->pages->pageLog(0).isEmpty()) << "no partial pictures on paper";
        tiles.EndDraw();
        EXPECT_EQ(system->jobs().first()->pages->pageLog(0), Lines({"image 0,0 500,400 of 500x400"}));
    }
    platform::canvas::installPrinterSystem(nullptr);
}

TEST_F(TileTest, TransparentTilesFormAGrid)
{
    struct Case
    {
        const char *what;
        int width;
        std::optional<TRectRecord> frame;
        std::vector<TTileRecord> tiles;
        std::initializer_list<const char *> copies;
    };
    // 12 000 pixels take 36 000 bytes a row, above the limit, so the width is halved to 6000 and
    // 18 000 bytes. An odd width is halved rounding up, leaving 6000 for the last column. With a
    // frame only that part is tiled: world y 20 to 70 becomes rows 30 to 80.
    const Case cases[] = {
        {"rows within 32 767 bytes", 12000, std::nullopt,
         {{6000, 100, 0, 0, 3000, 50}, {6000, 100, 6000, 0, 9000, 50}},
         {"image 0,0 6000,100 of 6000x100", "image 6000,0 12000,100 of 6000x100"}},
        {"a shorter last column", 12001, std::nullopt,
         {{6001, 100, 0, 0, 3001, 50}, {6000, 100, 6001, 0, 9002, 50}}, // odd: centres half a pixel on
         {"image 0,0 6001,100 of 6001x100", "image 6001,0 12001,100 of 6000x100"}},
        {"a frame", 12000, TRectRecord{1000, 20, 1250, 70}, {{250, 50, 1000, 30, 1125, 45}},
         {"image 1000,30 1250,80 of 250x50"}},
    };
    for (const Case &c : cases) {
        TRecordedDevice target(QSize(c.width, 100));
        TTransparentTileDevice tiles;
        // The frame limits the area to be tiled, so it is given before SetupTiles lays out the
        // grid.
        tiles.SetFrame(c.frame);
        tiles.SetupTiles(&target.device);
        // Stops on a wrong number, as the loop below indexes the tiles by the expected count.
        ASSERT_EQ(tiles.Tiles().size(), c.tiles.size()) << c.what;
        EXPECT_EQ(tiles.TileCount(), int(c.tiles.size()));
        for (size_t i = 0; i < c.tiles.size(); ++i) {
            const TTileRecord &got = tiles.Tiles()[i];
            const TTileRecord &want = c.tiles[i];
            SCOPED_TRACE(testing::Message() << c.what << " tile " << i);
            EXPECT_EQ(got.Width, want.Width);
            EXPECT_EQ(got.Height, want.Height);
            EXPECT_EQ(got.X, want.X);
            EXPECT_EQ(got.Y, want.Y);
            EXPECT_DOUBLE_EQ(got.CenterX, want.CenterX);
            EXPECT_DOUBLE_EQ(got.CenterY, want.CenterY);
        }
        EXPECT_EQ(tiles.TileIndex(), 0) << "set up on the first tile";
        EXPECT_DOUBLE_EQ(tiles.Projection()->Center_X(), c.tiles.front().CenterX);
        RenderTiles(tiles);
        EXPECT_EQ(target.Shapes(), Lines(c.copies)) << c.what << ": only each tile's part reaches the target";
    }
}

/// A transparent tile device over a small recorded page, cleared white.
struct TLayered
{
    TLayered()
    {
        target.device.Page()->SetPageColor(0x00FFFFFF);
        tiles.SetupTiles(&target.device);
        tiles.BeginDraw();
    }
    /// The bytes of the tile's first pixel.
    [[nodiscard]] std::vector<int> FirstPixel() const
    {
        // The image keeps red, green and blue in this order, one byte each, while colour values
        // such as 0x000000FF hold red in the low byte.
        const uchar *bytes = tiles.GetBitmap()->image().constBits();
        return {bytes[0], bytes[1], bytes[2]};
    }
    void FillRed()
    {
        tiles.AssignBrush({0x000000FF, BrushStyle::Solid});
        tiles.FillWorldRect({0, 0, 10, 10});
    }

    // Declared before the tiles, which copy into it, so that the tiles are destroyed first.
    TRecordedDevice target{QSize(10, 10)};
    TTransparentTileDevice tiles;
};

TEST_F(TileTest, TransparencyBlendsTheLayerIntoTheTile)
{
    // Only values between 0 and 100 start a layer. At the limits and beyond them the drawing goes
    // straight to the tile, and EndTransparency must then change nothing.
    for (const int percent : {0, 100, -5, 150}) {
        TLayered l;
        l.tiles.BeginTransparency(percent);
        EXPECT_FALSE(l.tiles.TransparencyActive()) << percent;
        EXPECT_EQ(l.tiles.GetCanvas(), &l.tiles.GetBitmap()->canvas()) << percent;
        l.FillRed();
        l.tiles.EndTransparency();
        EXPECT_EQ(l.FirstPixel(), (std::vector<int>{255, 0, 0})) << percent << ": drawn straight, no blending";
    }
    struct Case
    {
        int percent;
        int blended; // the green and blue bytes of red over white
    };
    // The percentage is the share of the picture that shows through. Green and blue are 0 in the
    // layer and 255 in the tile, so 50 gives 255 × 50 / 100 = 127, with the fraction cut off. Red
    // is 255 in both and stays as it is.
    for (const Case &c : {Case{50, 127}, Case{25, 63}, Case{75, 191}, Case{30, 76}}) {
        TLayered l;
        l.tiles.BeginTransparency(c.percent);
        EXPECT_TRUE(l.tiles.TransparencyActive());
        EXPECT_EQ(l.tiles.GetCanvas(), &l.tiles.Backup()->canvas()) << "the layer goes onto the backup";
        l.FillRed();
        EXPECT_EQ(l.FirstPixel(), (std::vector<int>{255, 255, 255})) << "the tile waits for the blend";
        // Blends the layer into the tile, then points the canvas back to the tile and sets the
        // percentage to 0.
        l.tiles.EndTransparency();
        EXPECT_EQ(l.FirstPixel(), (std::vector<int>{255, c.blended, c.blended})) << c.percent;
        EXPECT_EQ(l.tiles.Percent(), 0);
        EXPECT_EQ(l.tiles.GetCanvas(), &l.tiles.GetBitmap()->canvas());
        EXPECT_EQ(l.tiles.Page()->Width(), 10) << "the page stays through the switches";
    }
}

TEST(E_TileDevice, BlendLayerFollowsTheFormula)
{
    // Byte by byte: (100 - P) × layer div 100 + picture × P div 100 where they differ.
    QImage layer(2, 1, QImage::Format_RGB888);
    QImage picture(2, 1, QImage::Format_RGB888);
    // The third byte is equal in both. It has to stay 77, whereas the formula would give 53 + 23 =
    // 76, which is why equal bytes are left out.
    const uchar layerBytes[6] = {200, 10, 77, 255, 0, 128};
    const uchar pictureBytes[6] = {100, 250, 77, 0, 255, 129};
    // Only six bytes are copied, since QImage pads each row to a multiple of four bytes and the
    // last two carry no pixel.
    std::memcpy(layer.bits(), layerBytes, 6);
    std::memcpy(picture.bits(), pictureBytes, 6);
    BlendLayer(layer, picture, 30);
    // Each product is divided on its own before adding. For the last byte that is 89 + 38 = 127,
    // while dividing the sum 12 830 once would give 128.
    const uchar expected[6] = {70 * 200 / 100 + 100 * 30 / 100, 70 * 10 / 100 + 250 * 30 / 100, 77,
                               70 * 255 / 100,                  255 * 30 / 100,                 70 * 128 / 100 + 129 * 30 / 100};
    EXPECT_EQ(std::vector<uchar>(picture.constBits(), picture.constBits() + 6),
              std::vector<uchar>(expected, expected + 6));
}

} // namespace
