#pragma once

// Class registration of the framework's units beyond Elements (which the
// registry holds from the start). Programs and tests call it once at start;
// further calls do nothing.
void RegisterFrameworkClasses();
