#pragma once

// Class registration of the database layer's element classes: the unit list
// with its raster folders and map rectangles, decisions, map-block links,
// management evidence and the chooser's remembered sources, so that stored
// element files holding them load. Programs and tests call it once at start;
// further calls do nothing.
void RegisterForestDatabaseClasses();
