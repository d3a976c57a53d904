#pragma once

#include "forest/database/radky98/MapaSloupcu.h"

// The column maps of the older stand tables, one per table (or per part of
// a proposal row): what the load reads into the element tree and what the
// save writes back. Columns only one direction handles are marked so; the
// identifiers (ID, VAZBA) are only read, as a save gives every row new ones.

namespace mapy97 {

extern const TMapaSloupcu Oddeleni;
extern const TMapaSloupcu Dilec;
/// The stand row but for its categories and organisational units.
extern const TMapaSloupcu Porost;
extern const TMapaSloupcu Kategorie;
extern const TMapaSloupcu Bezlesi;
/// Other land but for its categories.
extern const TMapaSloupcu JinyPozemek;
extern const TMapaSloupcu Ostatni;
extern const TMapaSloupcu Skupina;
extern const TMapaSloupcu Etaz;
/// The storey's cleaning row (kind 12).
extern const TMapaSloupcu Prorezavka;
/// The storey's values of a tending row (kind 11); the area is read only.
extern const TMapaSloupcu VychovnaEtaze;
/// The storey's values of a regeneration felling row (kind 10); the area is read only.
extern const TMapaSloupcu ObnovniEtaze;
/// The species' values of its tending row.
extern const TMapaSloupcu VychovnaDreviny;
/// The species' values of its regeneration felling row.
extern const TMapaSloupcu ObnovniDreviny;
extern const TMapaSloupcu Zalesneni;
extern const TMapaSloupcu Drevina;
extern const TMapaSloupcu Poskozeni;

} // namespace mapy97
