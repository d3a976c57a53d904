#pragma once

#include <QFont>

namespace platform::ui {

/// The font a window's layout names, `points` large: the family stands for
/// itself (the application maps it to its twin), drawn as wide as the named
/// face was (platform::text::fontStretchFor).
[[nodiscard]] QFont windowFont(const QString &name, int points);

} // namespace platform::ui
