// The main window on a planner's screen: it grows with the screen in its
// proportions, and every caption of the sample's first redisplay can be read.

#include "programs/Zorvan2015/mainform/f_main.h"
#include "programs/Zorvan2015/tests/OknoNaVzorku.h"

#include "platform/ui/qt/tests/CaptionFit.h"
#include "platform/ui/qt/tests/WindowShots.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

using Vzhled = OknoNaVzorku;

TEST_F(Vzhled, TheWindowGrowsWithTheScreenByQuarterSteps)
{
    struct Pripad
    {
        QRect obrazovka;
        QSize okno;
        int pismo;
    };
    const Pripad pripady[] = {
        {QRect(0, 0, 800, 600), QSize(734, 519), 8},       // no room for a step
        {QRect(0, 0, 1366, 728), QSize(918, 649), 10},     // 1.25
        {QRect(0, 40, 1600, 960), QSize(1101, 778), 12},   // 1.5: the height decides
        {QRect(0, 0, 1600, 1000), QSize(1284, 908), 14},   // 1.75
        {QRect(0, 0, 1100, 1200), QSize(918, 649), 10},    // 1.25: the width decides
    };
    for (const Pripad &p : pripady) {
        TMainForm okno;
        okno.PrizpusobObrazovce(p.obrazovka);
        EXPECT_EQ(okno.size(), p.okno) << p.obrazovka.width() << "x" << p.obrazovka.height();
        if (okno.size() != QSize(734, 519)) {
            EXPECT_TRUE(p.obrazovka.contains(okno.geometry())) << p.obrazovka.width() << "x" << p.obrazovka.height();
        }
        EXPECT_EQ(okno.Ovladac<QLabel>(QStringLiteral("LFileVersion"))->font().pointSize(), p.pismo);
        EXPECT_NEAR(double(okno.height()) / okno.width(), 519.0 / 734, 0.001) << "in its proportions";
    }
}

TEST_F(Vzhled, EveryCaptionCanBeReadOnAScreenOf1600By1000)
{
    auto okno = Otevri();
    okno->PrizpusobObrazovce(QRect(0, 0, 1600, 1000));
    QApplication::processEvents();
    platform::ui::tests::saveWindowShot(*okno, QStringLiteral("Vzhled.1600x1000"));
    EXPECT_GE(okno->height(), 800) << "the window fills a good part of the screen";
    EXPECT_EQ(platform::ui::tests::captionFaults(*okno).join(u'\n').toStdString(), "");
}

} // namespace
