#pragma once

/// The program block of the harvest outlook: registers the classes, creates
/// the main tool (which creates the world and the main window), opens the
/// unit the user chooses and reads the settings, shows the main window and
/// runs the event loop. A start-up that fails ends the program after its
/// message. The loop's exit code, 1 when the start-up failed.
int SpustDremsik();
