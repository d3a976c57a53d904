#include "platform/canvas/FontFace.h"
#include "platform/canvas/PageMeasure.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/tests/TestFonts.h"

#include <gtest/gtest.h>

using namespace platform::canvas;

namespace {

class PageMeasureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tests::useTestFonts();
        canvas.setFont(Font{QStringLiteral("Arial"), 10});
    }
    /// The first corner of the last text written.
    QString lastText() const { return canvas.recording().pageLog(0).last(); }

    RecordingCanvas canvas{QSize(6000, 4000), 600};
};

TEST_F(PageMeasureTest, CentimetresRoundOnceHalvesToEven)
{
    struct Case { bool across; int extent; double length; int expected; };
    const Case cases[] = {
        {true, 2860, 1, 100},
        {false, 2000, 1, 100},
        {true, 1000, 28.6, 1000},
        {false, 2, 5, 0},  // 0.5
        {false, 6, 5, 2},  // 1.5
        {false, 10, 5, 2}, // 2.5
        {true, 6600, 0.1, 23},
        {false, 4800, -1, -240},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.across ? CmNaSirku(c.extent, c.length) : CmNaVysku(c.extent, c.length), c.expected)
            << (c.across ? "CmNaSirku(" : "CmNaVysku(") << c.extent << ", " << c.length << ")";
}

TEST_F(PageMeasureTest, TextPlacingAlignsByWidthOrHeightTruncatingTowardsZero)
{
    const QString text = QStringLiteral("Porost");
    const int w = canvas.textWidth(text);
    const int h = canvas.textHeight(text);
    const int wI = canvas.textWidth(QStringLiteral("I"));

    TextVpravo(canvas, 1000, 50, text);
    EXPECT_EQ(lastText(), QStringLiteral("text %1,50 \"Porost\"").arg(1000 - w));
    TextVpravoOdsazeny(canvas, 1000, 50, text);
    EXPECT_EQ(lastText(), QStringLiteral("text %1,50 \"Porost\"").arg(1000 - w - wI));
    TextNaStred(canvas, 100, 701, 50, text);
    EXPECT_EQ(lastText(), QStringLiteral("text %1,50 \"Porost\"").arg((801 - w) / 2));
    // x1 + x2 − width = −3: towards zero gives −1, not −2.
    TextNaStred(canvas, 0, w - 3, 50, text);
    EXPECT_EQ(lastText(), QStringLiteral("text -1,50 \"Porost\""));
    SvislyTextNaStred(canvas, 0, h - 3, 900, text);
    EXPECT_EQ(lastText(), QStringLiteral("text -1,900 \"Porost\""));
    SvislyTextNaStred(canvas, 200, 400, 900, text);
    EXPECT_EQ(lastText(), QStringLiteral("text %1,900 \"Porost\"").arg((600 - h) / 2));
}

TEST_F(PageMeasureTest, NatocPismoTurnsTheSameFontUntilItsSizeIsSetAgain)
{
    NatocPismo(nullptr, 90); // ignored

    canvas.setFontName(QStringLiteral("Arial"));
    canvas.setFontStyle(FontStyle::Bold);
    canvas.setFontSize(10);
    const int pixels = canvas.fontPixelHeight();
    NatocPismo(&canvas, 90);
    EXPECT_EQ(canvas.fontPixelHeight(), pixels);
    canvas.textOut(100, 2000, QStringLiteral("Oddělení"));
    canvas.setFontSize(10);
    canvas.textOut(100, 100, QStringLiteral("Dílec"));
    EXPECT_EQ(canvas.recording().pageLog(0),
              (QStringList{"font \"Arial\" 10 bold $00000000 turned 90", "brush $00FFFFFF",
                           "text 100,2000 \"Oddělení\"", "font \"Arial\" 10 bold $00000000",
                           "text 100,100 \"Dílec\""}));

    struct Case { double degrees; int tenths; };
    for (const Case c : {Case{22.25, 222}, Case{22.75, 228}, Case{-90, -900}, Case{0.04, 0}}) {
        NatocPismo(&canvas, c.degrees);
        EXPECT_EQ(canvas.font().angle, c.tenths) << c.degrees;
    }
}

} // namespace
