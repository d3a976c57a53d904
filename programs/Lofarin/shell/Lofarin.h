#pragma once

/// The program block of the recognised-stands program: registers the
/// classes, creates the main tool (which creates the world and the main
/// window), opens the forest unit the user chooses, shows the main window
/// and runs the event loop. A start-up that fails ends the program after
/// its message. The loop's exit code, 1 when the start-up failed.
int SpustLofarin();
