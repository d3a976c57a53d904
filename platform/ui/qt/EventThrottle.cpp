#include "platform/ui/qt/EventThrottle.h"

#include <QCoreApplication>

namespace platform::ui {

bool EventThrottle::due()
{
    if (mLast.isValid() && mLast.elapsed() < mIntervalMs)
        return false;
    mLast.start();
    return true;
}

void EventThrottle::processEvents()
{
    if (due())
        QCoreApplication::processEvents();
}

} // namespace platform::ui
