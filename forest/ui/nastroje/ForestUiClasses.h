#pragma once

// Class registration of the shared windows: the grids' message companions,
// the main tool and the cursor-rule classes, with the line interpreter's
// that runs the rule scripts. Programs and tests call it once at start; further
// calls do nothing.
void RegisterForestUiClasses();
