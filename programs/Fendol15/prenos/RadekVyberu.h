#pragma once

class TPrenos;

namespace platform::data {
class Table;
}

// Rows of the two lists of the transfer window: a row of the source list (or
// of any table with the column ODD and, as far as it goes, DIL, POR and PSK)
// names what to load, a row of the target list what to delete.

/// What the load of a selection row found; the codes are the ones the
/// window stops a whole table's load on (1).
enum class TVysledekVyberu {
    Nahrano = 0,
    BezSloupceODD = 1,
    ChybiOddeleni = 2,
    ChybiDilec = 3,
    ChybiPorost = 4,
    ChybiSkupina = 5,
};

/// Loads the item the current row of `Vyber` names from the source, with
/// the clash check, after making its parents in the target; an item the
/// source lacks is told. A stand-group designation is also sought as the
/// designations are normalised, then among the stand's plots.
TVysledekVyberu NahrajRadekVyberu(TPrenos &Prenos, const platform::data::Table &Vyber);

/// Deletes from the target, after asking, the deepest item the current row
/// of `Radek` names, then each parent it leaves empty. False when the row
/// names nothing the target holds or the user declined.
bool SmazRadekCile(TPrenos &Prenos, const platform::data::Table &Radek);
