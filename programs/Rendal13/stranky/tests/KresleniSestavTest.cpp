// The drawing routines of the canvas reports: formatted numbers at a point,
// the turned canvas and the raster.

#include "programs/Rendal13/stranky/KresleniSestav.h"
#include "programs/Rendal13/stranky/RCanvas.h"

#include "platform/canvas/OMira.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/tests/TestFonts.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using platform::canvas::RecordingCanvas;

class KresleniSestav : public testing::Test
{
protected:
    KresleniSestav()
    {
        platform::canvas::tests::useTestFonts();
        mPlatno.setFont({QStringLiteral("Arial"), 10});
    }
    RecordingCanvas mPlatno{QSize(816, 1152), 96};
};

TEST_F(KresleniSestav, NumbersArePaddedToTheirFormatWithTheDecimalComma)
{
    const struct
    {
        double hodnota;
        const char *format;
        const char *text;
    } realna[] = {{3.5, "7.2", "   3,50"}, {0, "7.2", "   0,00"}, {1234.5, "9.0", "     1235"}, {-2.25, "6.1", "  -2,3"}};
    for (const auto &p : realna)
        EXPECT_EQ(FormatReal(p.hodnota, p.format), QString::fromLatin1(p.text)) << p.hodnota << " " << p.format;
    EXPECT_EQ(FormatInt(5, 4), QStringLiteral("   5"));
}

TEST_F(KresleniSestav, ATextEndsAtItsPointOrHasItsMiddleThere)
{
    TextVpravoReal(mPlatno, 400, 20, 3.5, "7.2");
    TextNaStredInt(mPlatno, 400, 40, 5, 2);
    const QStringList log = mPlatno.recording().pageLog(0);
    const int sirka = mPlatno.textWidth(QStringLiteral("   3,50"));
    EXPECT_TRUE(log.contains(QStringLiteral("text %1,20 \"   3,50\"").arg(400 - sirka))) << log.join(u'\n').toStdString();
    const int pet = mPlatno.textWidth(QStringLiteral("5"));
    EXPECT_TRUE(log.contains(QStringLiteral("text %1,40 \"5\"").arg(400 - pet / 2))) << "trimmed before centring";
}

TEST_F(KresleniSestav, TheTurnedCanvasMovesPointsAboutItsCentres)
{
    TRCanvas rovny(mPlatno, 0, {300, 200}, {300, 200});
    EXPECT_EQ(rovny.Transformuj({17, 42}), QPointF(17, 42));
    EXPECT_EQ(rovny.Escapement(), 0);
    TRCanvas otoceny(mPlatno, std::numbers::pi / 2, {300, 200}, {500, 400});
    const QPointF bod = otoceny.Transformuj({301, 200});
    EXPECT_NEAR(bod.x(), 500, 1e-9);
    EXPECT_NEAR(bod.y(), 399, 1e-9) << "one unit right of the logical centre lands one unit above";
    EXPECT_EQ(otoceny.Escapement(), 900);
    EXPECT_EQ(TRCanvas(mPlatno, -std::numbers::pi / 2, {}, {}).Escapement(), 2700);

    otoceny.TextOut(301, 200, QStringLiteral("Oddělení"));
    const QStringList log = mPlatno.recording().pageLog(0);
    EXPECT_TRUE(log.contains(QStringLiteral("text 500,399 \"Oddělení\""))) << log.join(u'\n').toStdString();
    EXPECT_TRUE(log.join(u'\n').contains(QStringLiteral("turned 90")));
    EXPECT_EQ(mPlatno.font().angle, 0) << "the font is given back";
}

TEST_F(KresleniSestav, TheRasterIsDrawnOnlyWithTheScale)
{
    platform::canvas::TOMira mira;
    mira.NastavPodleCanvasu(mPlatno);
    mira.NastavOkraje(0.5, 0.3);
    KresliRastr(mPlatno, mira, {});
    EXPECT_TRUE(mPlatno.recording().pageLog(0).isEmpty());
    EXPECT_EQ(mira.XPalce(0), 29) << "the margins stay without the raster";
    KresliRastr(mPlatno, mira, {true, true, false});
    const QStringList log = mPlatno.recording().pageLog(0);
    EXPECT_EQ(log.filter(QStringLiteral("line ")).size(), 10 * 10 + 13 * 10);
    EXPECT_EQ(mira.XPalce(0), 0);
    EXPECT_EQ(mPlatno.pen().width, 1);
}

} // namespace
