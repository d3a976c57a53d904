#include "platform/ui/qt/WindowFont.h"

#include "platform/text/FontNames.h"

namespace platform::ui {

QFont windowFont(const QString &name, int points)
{
    QFont font(name, points);
    font.setStretch(platform::text::fontStretchFor(name));
    return font;
}

} // namespace platform::ui
