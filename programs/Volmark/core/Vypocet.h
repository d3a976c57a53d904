#pragma once

#include <QString>

class TZapisnik;

// The computations of the species on screen: its mean diameter from the
// trees tallied per class, and its stock from the uniform volume curve
// nearest to its mean tree.

/// The basal area of every class (one tree per class centre rounded to whole
/// centimetres, times its trees) into `Kruhova`, element 0 their sum, and the
/// quadratic mean diameter of the trees, cm; 0 without trees.
double KvadratickaTloustka(TZapisnik &zapisnik);

/// Finds the curve of the species' curve group for its mean tree in
/// `slozkaKrivek`, takes its number, and gives every class the curve's unit
/// volume and the class volume, the totals in element 0; the species then
/// counts as computed but neither recorded nor stored. Returns the warning
/// to show when the mean tree lay outside the curves (empty otherwise).
/// Throws TChybaKrivek for a curve file that cannot be read.
QString VypoctiZasobu(TZapisnik &zapisnik, const QString &slozkaKrivek);
