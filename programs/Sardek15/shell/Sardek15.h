#pragma once

/// The program block of the checks program: registers the classes, creates
/// the main tool (which creates the world and the checks window), runs the
/// window's start-up on the unit of the data folder that vqv.ini names,
/// shows it and runs the event loop. A start-up that fails ends the program
/// after its message (none when the user cancelled the choice of the data
/// folder). The loop's exit code, 1 when the start-up failed.
int SpustSardek15();
