#pragma once

/// The program block of the conversion program: registers the classes,
/// creates the main tool (which creates the world and the main window),
/// runs the window's first showing, shows it and runs the event loop. The
/// loop's exit code.
int SpustQuarnex15();
