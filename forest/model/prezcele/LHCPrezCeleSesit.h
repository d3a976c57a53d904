#pragma once

class TLHC;
class TEntity;

/// Fills every workbook name of the writer's current workbook whose text
/// (before a "__", which only keeps names unique) is a column of the flat
/// row over the unit and the recognised-stands set (nil for none) with the
/// column's text. Other names stay as they are; a value that cannot be read
/// or written goes to the protocol and the next name follows.
void vyplnPojmenovaneBunky(TLHC *lhc, TEntity *uznanePorosty);
