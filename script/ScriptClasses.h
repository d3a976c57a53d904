#pragma once

// Class registration of the script library (and, first, of the framework):
// programs and tests call it once at start; further calls do nothing.
void RegisterScriptClasses();
