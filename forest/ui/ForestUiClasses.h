#pragma once

// Class registration of the shared windows: the grids' message companions
// and the main tool. Programs and tests call it once at start; further
// calls do nothing.
void RegisterForestUiClasses();
