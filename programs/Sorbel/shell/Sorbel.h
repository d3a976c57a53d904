#pragma once

/// The program block of the relascope program: registers the classes,
/// creates the main tool (which creates the main window), chooses the data
/// folder, shows the window and runs the event loop. Without a data folder
/// the program ends after its message. The loop's exit code, 1 when no
/// folder was chosen.
int SpustSorbel();
