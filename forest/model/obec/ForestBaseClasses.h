#pragma once

// Class registration of the forest data-model base: property and column
// descriptors, the general forest element and set, the settings-section
// list. Programs and tests call it once at start; further calls do nothing.
void RegisterForestBaseClasses();
