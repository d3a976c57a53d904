#pragma once

/// The program block of the calipering program: registers the classes,
/// creates the main tool (which creates the world and the notebook window),
/// chooses the stand database, shows the window and runs the event loop.
/// Without a stand database the program ends after its message. The loop's
/// exit code, 1 when no database was chosen.
int SpustVolmark();
