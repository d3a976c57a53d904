#pragma once

// Pictures of the windows the tests show, for a person to look at: when the
// environment variable SUITE_SHOT_DIR names a folder, every window a test
// shows is written there as a PNG once the event loop has run after its
// showing, and saveWindowShot writes one at a moment the test chooses.
// Without the variable nothing is written. The files are named after the
// test, the window and a running number.

class QWidget;
class QString;

namespace platform::ui::tests {

/// Watches the windows of the application object; called once it exists.
void installWindowShots();
/// Writes the window as it looks now, under the given name.
void saveWindowShot(QWidget &window, const QString &name);

} // namespace platform::ui::tests
