#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

class TElement;

// The parts of a data-standard line, one per level of the element tree
// between the unit and the element the line describes. A part puts the
// values of its columns into the line's column map; the writer emits them
// in the order of its header, so a line never depends on the order in
// which an item list names its columns.

enum class TCastRadku {
    LHC,      ///< the unit (TLHC)
    ODD,      ///< a compartment: ODD only, the unit's columns come from LHC
    DIL,      ///< a sub-compartment
    POR,      ///< a stand, with its text POR_TEXT
    PSK,      ///< a stand group, with its text PSK_TEXT
    ETAZ,     ///< a storey with its afforestation
    DREV,     ///< a species line with its damage
    BZL,      ///< non-forest land
    JP,       ///< other land as a parcel file holds it
    JPCela,   ///< other land as JP.FST holds it
    OST,      ///< remaining land
    CP,       ///< a cadastral parcel part
};

/// The values of a line by column name, as the bytes written.
using THodnotyRadku = QHash<QString, QByteArray>;

/// Puts into `Hodnoty` the value of every column of the part that `Sloupce`
/// names (empty values included), replacing what the previous element of
/// the level left there.
void CastRadku(TCastRadku Cast, TElement &Prvek, const QSet<QString> &Sloupce, THodnotyRadku &Hodnoty);
/// The empty values of every column of the part that `Sloupce` names: a
/// level the line has no element of.
void PrazdnaCastRadku(TCastRadku Cast, const QSet<QString> &Sloupce, THodnotyRadku &Hodnoty);
/// A decimal value as the files write it: fixed point with "." whatever the
/// display uses.
[[nodiscard]] QByteArray PlochaProStandard(double Hodnota, int Presnost = 6);
