#pragma once

#include <QString>
#include <QStringList>

class TOddeleni;

// A unit written as a folder of data-standard files of the 1997 generation:
// PP.FST (one line per species line of a storey, or per storey without
// species), BZL.FST and JP.FST (a line per non-forest and other-land
// element), in code page 852 with CR LF, for a fixed set of columns. JP.FST
// has no POR column, as that generation's files have none.

namespace lhcgen {

struct TObsahCelku;

/// Writes the unit's files into the existing folder `Slozka`. Throws
/// std::runtime_error naming a file that cannot be written.
void ZapisStandardSady(const QString &Slozka, const TObsahCelku &Celek);

/// The compartment as the columns of those files see it: a line per line
/// of the files, its values named by their columns, elements in the order
/// of the files. Two compartments that agree here agree in every value the
/// files hold.
[[nodiscard]] QStringList PopisPodleStandardu(TOddeleni &Oddeleni);

} // namespace lhcgen
