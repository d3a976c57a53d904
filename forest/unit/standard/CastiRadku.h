#pragma once

#include <QByteArray>
#include <QStringList>

#include <array>
#include <vector>

class TElement;
class TElementClass;
struct TPropInfo;
struct TSloupecCasti;

// The parts of a data-standard line, one per level of the element tree
// between the unit and the element the line describes. The parts put the
// values of their columns into the line's slots; the line is written in the
// order of its header, so it never depends on the order in which an item
// list names its columns.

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
    Pocet
};

/// The line of one file: for each part the columns of the header it holds,
/// resolved once, and the current value of every column.
class TCastiRadku
{
public:
    /// The header's column names (any case).
    explicit TCastiRadku(const QStringList &Sloupce);
    /// Puts the values of the part's columns of that element, replacing what
    /// the previous element of the level left.
    void Nastav(TCastRadku Cast, TElement &Prvek);
    /// Empties the part's columns: a level the line has no element of.
    void Vyprazdni(TCastRadku Cast);
    /// Appends the line: the values in the header's order joined by "@",
    /// then CR LF.
    void Radek(QByteArray &Do) const;

private:
    struct TPolozka
    {
        const TSloupecCasti *Sloupec;
        int Slot;
        /// The property of the class last seen; nil when it has none.
        const TElementClass *Trida = nullptr;
        const TPropInfo *Vlastnost = nullptr;
    };
    std::array<std::vector<TPolozka>, size_t(TCastRadku::Pocet)> mCasti;
    std::vector<QByteArray> mHodnoty;
    /// The slot of each header position.
    std::vector<int> mPoradi;
};

/// A decimal value as the files write it: fixed point with "." whatever the
/// display uses.
[[nodiscard]] QByteArray PlochaProStandard(double Hodnota, int Presnost = 6);
