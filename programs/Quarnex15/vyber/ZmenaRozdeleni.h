#pragma once

#include <QString>

class TRamecPrevodu;

// A new stand database built from the old one by a division table: each
// used row of the table moves one old element, whole, into the new
// compartment it names; what no used row names is not carried over. Rows of
// an old element are taken largest area first, and only the first usable
// one (area at least 0.001, a new compartment number) moves it. A target
// compartment is held while the rows name it and saved (its changes) each
// time it is let go. A row that cannot be used is told and passed by. The
// target is emptied after a question and written whole or not at all.
// Each returns how many times a target compartment was saved.

/// The division table's choice: the file last chosen (vqv.ini [DATABASE]
/// SouborRozdeleniNoveStare) placing the chooser, a confirmed choice
/// written back; empty when cancelled.
[[nodiscard]] QString VyberSouborRozdeleni();

/// Stand groups (SKUPINA), or non-forest land 100-499, other land 500-899
/// and other areas from 900, into new compartments (NOddeleni), keeping
/// their sub-compartment and stand designations; a moved group whose
/// designation the target stand has already takes the next free one.
int ZmenaRozdeleniSkupin(TRamecPrevodu &Ramec, const QString &Soubor);
/// Whole stands, with everything below them, into new compartments under
/// new sub-compartment and stand designations (NDILEC, NPOROST).
int ZmenaRozdeleniPorostu(TRamecPrevodu &Ramec, const QString &Soubor);
/// Whole stands into the new place of the largest summed area of their
/// pieces, under their old sub-compartment designation and, when taken
/// there, the lowest free number; their groups remember where they came
/// from (StareOzn).
int PresunPorostuDleTabulky(TRamecPrevodu &Ramec, const QString &Soubor);
