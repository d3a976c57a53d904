#pragma once

/// The program block of the management-set editor: registers the classes,
/// creates the main tool (which creates the world and the main window), runs
/// the main window's start-up on the unit of the data folder that vqv.ini
/// names, shows it and runs the event loop. A start-up that fails ends the
/// program after its message. The loop's exit code, 1 when the start-up
/// failed.
int SpustLumbra15();
