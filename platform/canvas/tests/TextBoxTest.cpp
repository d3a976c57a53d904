#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/U_ZobrazText.h"
#include "platform/canvas/ZalomenyText.h"
#include "platform/canvas/tests/TestFonts.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace platform::canvas;

namespace {

class TextBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tests::useTestFonts();
        canvas.setFont(Font{QStringLiteral("Arial CE"), 10});
        h = canvas.textHeight(QStringLiteral("x"));
    }
    [[nodiscard]] int width(const char *text) const { return canvas.textWidth(QString::fromUtf8(text)); }
    [[nodiscard]] QStringList texts() const { return canvas.recording().texts(0); }
    /// The log lines that write text ("text x,y \"…\"").
    [[nodiscard]] QStringList textLines() const { return canvas.recording().pageLog(0).filter(QRegularExpression("^text ")); }
    /// The log lines that set a font.
    [[nodiscard]] QStringList fontLines() const { return canvas.recording().pageLog(0).filter(QRegularExpression("^font ")); }

    RecordingCanvas canvas{QSize(6000, 4000), 600};
    int h = 0;
};

TEST_F(TextBoxTest, LineBreakerTakesWholeWordsAndGivesAnOverlongWordItsOwnLine)
{
    const int wide = width("Smrk ztepilý a borovice");
    EXPECT_EQ(ZalomText(canvas, QStringLiteral("Smrk ztepilý a borovice"), wide), QStringList{"Smrk ztepilý a borovice"});
    EXPECT_EQ(ZalomText(canvas, QStringLiteral("Smrk ztepilý a borovice"), width("Smrk ztepilý a")),
              (QStringList{"Smrk ztepilý a", "borovice"}));
    const int narrow = width("ab");
    EXPECT_EQ(ZalomText(canvas, QStringLiteral("ab nejdelšíslovo cd"), narrow),
              (QStringList{"ab", "nejdelšíslovo", "cd"}));
    EXPECT_EQ(ZalomText(canvas, QStringLiteral("nejdelšíslovo"), narrow), QStringList{"nejdelšíslovo"});
}

// The breaker measures each line once: the fitting start must be exactly the
// longest one textWidth lets through, at every width.
TEST_F(TextBoxTest, FittingLengthIsTheLongestStartNoWiderThanTheWidth)
{
    const QString text = QStringLiteral("Smrková tyčovina s příměsí buku \U0001D11E a jedle");
    for (int width = -1; width <= canvas.textWidth(text) + 1; width += 7) {
        qsizetype expected = 0;
        for (qsizetype n = 1; n <= text.size(); ++n) {
            if (canvas.textWidth(text.left(n)) <= width && !text.at(n - 1).isHighSurrogate())
                expected = n;
        }
        ASSERT_EQ(canvas.textFitLength(text, width), expected) << "width " << width;
    }
}

TEST_F(TextBoxTest, WrappedTextShrinksUntilItsBandsHoldItAndCentresEachLine)
{
    const int right = width("aa bb") + 1;
    VypisZalomenyText(canvas, 0, 0, QStringLiteral("aa bb cc"), 4 * h, right);
    EXPECT_EQ(texts(), (QStringList{"aa bb", "cc"}));
    EXPECT_EQ(textLines().first(), QStringLiteral("text 0,%1 \"aa bb\"").arg(h - h / 2)) << "centred in a band 2h high";
    EXPECT_EQ(canvas.font().size, 10) << "size restored";

    RecordingCanvas small(QSize(6000, 4000), 600);
    small.setFont(Font{QStringLiteral("Arial CE"), 10});
    VypisZalomenyText(small, 0, 0, QStringLiteral("aa bb cc"), h, right);
    const QStringList lines = small.recording().texts(0);
    ASSERT_FALSE(lines.isEmpty());
    const int shrunk = small.recording().pageLog(0).first().section(u' ', 3, 3).toInt();
    EXPECT_LT(shrunk, 10);
    RecordingCanvas measure(QSize(6000, 4000), 600);
    measure.setFont(Font{QStringLiteral("Arial CE"), shrunk});
    EXPECT_GE(h / int(lines.size()), measure.textHeight(QStringLiteral("x"))) << "the bands hold the shrunk text";
    EXPECT_EQ(small.font().size, 10);
}

TEST_F(TextBoxTest, PiecesAtTheMarkerStartNewLinesAlignedAsAsked)
{
    bool fitsWidth = false;
    const int x1 = 100;
    const int x2 = 1100;
    EXPECT_TRUE(VypisTextDoObdelniku(canvas, x1, x2, fitsWidth, true, QStringLiteral("a@$&b"), 0, 1000, 0));
    EXPECT_TRUE(fitsWidth);
    EXPECT_EQ(textLines(), (QStringList{"text 100,0 \"a\"", QStringLiteral("text 100,%1 \"b\"").arg(h)}));

    struct Case { int alignment; int x; };
    const int w = width("Dílec");
    const Case cases[] = {{0, x1}, {1, x2 - w - width("I")}, {2, (x1 + x2 - w) / 2}};
    for (const Case &c : cases) {
        RecordingCanvas box(QSize(6000, 4000), 600);
        box.setFont(canvas.font());
        VypisTextDoObdelniku(box, x1, x2, fitsWidth, true, QStringLiteral("Dílec"), c.alignment, 1000, 50);
        EXPECT_EQ(box.recording().pageLog(0).last(), QStringLiteral("text %1,50 \"Dílec\"").arg(c.x)) << c.alignment;
    }
}

TEST_F(TextBoxTest, WrappingIsLeftAlignedAndStopsBelowTheBottom)
{
    bool fitsWidth = true;
    const QString text = QStringLiteral("lípa lípa lípa lípa lípa");
    // Two words to a line: the usable width is x2 − x1 − 1.
    const int x2 = 100 + width("lípa lípa") + 1;
    // Measuring: nothing written; three lines end at 3h, which still fits.
    EXPECT_TRUE(VypisTextDoObdelniku(canvas, 100, x2, fitsWidth, false, text, 2, 3 * h, 0));
    EXPECT_FALSE(fitsWidth);
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_FALSE(VypisTextDoObdelniku(canvas, 100, x2, fitsWidth, false, text, 2, 3 * h - 1, 0));

    // The third line would start below a bottom at 2h − 1: two lines only.
    EXPECT_FALSE(VypisTextDoObdelniku(canvas, 100, x2, fitsWidth, true, text, 2, 2 * h - 1, 0));
    EXPECT_EQ(textLines(), (QStringList{"text 100,0 \"lípa lípa\"", QStringLiteral("text 100,%1 \"lípa lípa\"").arg(h)}));
}

TEST_F(TextBoxTest, ShrinkingStopsAtSevenPointsAndTheFontComesBack)
{
    const QString longText = QStringLiteral("Hospodářský soubor s velmi dlouhým názvem");
    EXPECT_FALSE(VypisTextZmensenymFontem(canvas, 0, 200, 0, h, longText, 0));
    EXPECT_EQ(fontLines().first(), QStringLiteral("font \"Arial CE\" 7 $00000000"));
    EXPECT_EQ(canvas.font().size, 10);
    EXPECT_EQ(canvas.font().name, QStringLiteral("Arial CE"));

    // Shrinking stops at the first size that fits: 8 points here.
    RecordingCanvas eight(QSize(6000, 4000), 600);
    eight.setFont(Font{QStringLiteral("Arial CE"), 8});
    const int fitsAtEight = eight.textWidth(QStringLiteral("Smrk ztepilý")) + 2;
    RecordingCanvas box(QSize(6000, 4000), 600);
    box.setFont(canvas.font());
    EXPECT_TRUE(VypisTextPrizpusobeny(box, 0, fitsAtEight, QStringLiteral("Smrk ztepilý"), 2, true, h, 0));
    EXPECT_EQ(box.recording().pageLog(0).first(), QStringLiteral("font \"Arial CE\" 8 $00000000"));
    EXPECT_EQ(box.recording().texts(0), QStringList{"Smrk ztepilý"}) << "on one line, centred";

    // Without shrinking the text is wrapped in the font as it is.
    RecordingCanvas plain(QSize(6000, 4000), 600);
    plain.setFont(canvas.font());
    VypisTextPrizpusobeny(plain, 0, fitsAtEight, QStringLiteral("Smrk ztepilý"), 0, false, 10 * h, 0);
    EXPECT_EQ(plain.recording().pageLog(0).first(), QStringLiteral("font \"Arial CE\" 10 $00000000"));
    EXPECT_EQ(plain.recording().texts(0), (QStringList{"Smrk", "ztepilý"}));
}

} // namespace
