#pragma once

// Whether the captions of a window can be read: each label, button and check
// box shows its whole text inside its own rectangle, and no caption lies over
// another control. Measured with the fonts the controls have, so that a
// window laid out for narrower fonts than it got shows up here.

#include <QStringList>

class QWidget;

namespace platform::ui::tests {

/// One line per caption of the window's visible controls that is cut by its
/// control or overlaps another visible control; empty when all can be read.
[[nodiscard]] QStringList captionFaults(const QWidget &window);

} // namespace platform::ui::tests
