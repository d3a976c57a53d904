// The page measure: columns and lines of the measuring font in device
// pixels, margins in inches, whole pixels rounded half to even.

#include "programs/Rendal13/stranky/MiraStranky.h"

#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/tests/TestFonts.h"

#include <gtest/gtest.h>

namespace {

TEST(MiraStranky, TakesTheMeasureOfCourierNewAtTheCanvasResolution)
{
    platform::canvas::tests::useTestFonts();
    for (const int ppi : {96, 600}) {
        platform::canvas::RecordingCanvas platno(QSize(8 * ppi, 11 * ppi), ppi);
        TMiraStranky mira;
        mira.NastavMiru(platno);
        EXPECT_EQ(platno.font().name, QStringLiteral("Courier New"));
        EXPECT_EQ(platno.font().size, 10);
        EXPECT_EQ(mira.JednotkaSloupce, platno.textWidth(QStringLiteral("0"))) << ppi;
        // Courier New's characters are 0.6 em wide.
        EXPECT_NEAR(mira.JednotkaSloupce / mira.JednotkaRadku, 0.6, 0.02) << ppi;
        EXPECT_EQ(mira.JednotkaRadku, platno.fontPixelHeight()) << ppi;
        EXPECT_EQ(mira.PPI, ppi);
        EXPECT_EQ(mira.OkrajVlevo, ppi * 3 / 4);
        EXPECT_EQ(mira.OkrajNahore, ppi * 3 / 4);
        EXPECT_EQ(mira.XZnaky(0), ppi * 3 / 4);
        EXPECT_EQ(mira.XZnaky(10), qRound(10 * mira.JednotkaSloupce) + ppi * 3 / 4);
    }
}

TEST(MiraStranky, PositionsAndMarginsRoundHalfToEven)
{
    TMiraStranky mira;
    mira.JednotkaSloupce = 1.5;
    mira.JednotkaRadku = 2.5;
    struct Pripad
    {
        double souradnice;
        int x, y;
    };
    for (const Pripad p : {Pripad{1, 2, 2}, {3, 4, 8}, {0.5, 1, 1}, {-1, -2, -2}})
        EXPECT_EQ(std::pair(mira.XZnaky(p.souradnice), mira.YRadky(p.souradnice)), std::pair(p.x, p.y)) << p.souradnice;

    mira.PosunRadku = 22 * 2.5;
    mira.PPI = 100;
    mira.NastavOkraje(1.0, 0.125);
    EXPECT_EQ(mira.OkrajNahore, 100);
    EXPECT_EQ(mira.OkrajVlevo, 12) << "12.5 to the even 12";
    EXPECT_EQ(mira.XZnaky(2), 15);
    EXPECT_EQ(mira.YRadky(1), 158) << "100 + 55 + 2.5, the band's offset, to the even 158";
    mira.NastavOkraje(0, 0);
    EXPECT_EQ(mira.XZnaky(0), 0);

    mira.Vynuluj();
    EXPECT_EQ(std::tuple(mira.JednotkaSloupce, mira.JednotkaRadku, mira.PosunRadku, mira.OkrajVlevo, mira.OkrajNahore),
              std::tuple(1.0, 1.0, 0.0, 0, 0));
}

} // namespace
