#pragma once

namespace platform::ui {
class Application;
}

/// The program block of the data-entry program: registers the classes,
/// creates the main tool (which creates the world), runs it, shows its main
/// window and runs the event loop; the world and everything in it are freed
/// when the loop ends. The loop's exit code.
int SpustZorvan2015(platform::ui::Application &application);
