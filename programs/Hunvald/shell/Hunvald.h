#pragma once

/// The program block of the field notebook: registers the classes, creates
/// the main tool (which creates the world and the main window), shows the
/// main window and runs the event loop; the forest unit is chosen by
/// "Výběr". The loop's exit code, 1 when no unit was chosen.
int SpustHunvald();
