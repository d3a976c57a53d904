#include "platform/ui/qt/EventThrottle.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

using platform::ui::EventThrottle;

TEST(EventThrottle, EventsRunOncePerInterval)
{
    EventThrottle kazdy(0);
    EXPECT_TRUE(kazdy.due());
    EXPECT_TRUE(kazdy.due());

    EventThrottle hodinovy(3'600'000);
    int probehlo = 0;
    QTimer::singleShot(0, [&] { ++probehlo; });
    hodinovy.processEvents();
    EXPECT_EQ(probehlo, 1) << "the first call lets events run";
    QTimer::singleShot(0, [&] { ++probehlo; });
    hodinovy.processEvents();
    EXPECT_EQ(probehlo, 1) << "within the interval they wait";
    EXPECT_FALSE(hodinovy.due());
    QCoreApplication::processEvents();
    EXPECT_EQ(probehlo, 2);
}
