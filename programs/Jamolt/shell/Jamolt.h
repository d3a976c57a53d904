#pragma once

/// The program block of the harvest percentages: registers the classes,
/// creates the main tool (which creates the world and the main window),
/// opens the data of vqv.ini, shows the main window and runs the event
/// loop. A start-up that fails ends the program after its message. The
/// loop's exit code, 1 when the start-up failed.
int SpustJamolt();
