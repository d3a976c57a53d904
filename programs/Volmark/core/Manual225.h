#pragma once

#include "programs/Volmark/core/Oznaceni.h"

#include <QString>

#include <cstdint>
#include <vector>

// The notebook of one stand: a record per species (`TManual225`) in the
// stand list (`TManualy225`), and the array of stand lists the imports hand
// to the saving window (`TAManualy`).

/// One diameter class of a record; entry 0 holds the totals.
struct TTlStupen
{
    double TLOUSTKA = 0;  ///< class centre, cm
    double CETNOST = 0;   ///< trees
    double OBJEMJ = 0;    ///< unit volume, m³
    double OBJEMC = 0;    ///< class volume, m³

    bool operator==(const TTlStupen &) const = default;
};

/// One measured height: the tree's diameter and its height in decimetres.
struct TVyskaStromu
{
    double Tloustka = 0;  ///< cm
    double Vyska = 0;     ///< dm

    bool operator==(const TVyskaStromu &) const = default;
};

/// The record of one species. The fields from DR_ZKR to POCET_TL are the
/// species record of a notebook file: codes of three characters, the three
/// reals held at the precision of the file's 6-byte real.
struct TManual225
{
    QString DR_ZKR;              ///< species code, 3 characters
    QString DR_VYP;              ///< curve group, 3 characters
    double TLOUSTKA = 0;         ///< mean diameter, cm
    bool VYPOC_TL = false;       ///< mean diameter derived from the notebook
    double VYSKA = 0;            ///< mean height, m
    bool VYPOCTENO = false;      ///< volumes computed
    double TAB_ZAS = 0;          ///< table stock
    std::int16_t VOLMARK = 0;    ///< curve number
    QString DR_TAB;              ///< table group, 3 characters
    std::int16_t TL_INTERVAL = 0;///< class width of this record
    std::int16_t POCET_TL = 0;   ///< number of class entries (N + 1)
    double TL_MIN = 0;           ///< centre of the first class
    std::vector<TTlStupen> TlStupne;
    std::vector<TVyskaStromu> Vysky;

    // Results of the stand summary, stored with the stand.
    int DR_KOD = 0;
    double DR_ZAKM = 0;
    double DR_PLO = 0;
    double DR_PLO_RED = 0;
    double DR_PLO_RHA = 0;
    double DR_ZAST = 0;
    bool JEHL = false;
    double DR_G = 0;
    double GHA = 0;
    double DR_ZAS_CEL = 0;
    double ZAKM = 0;  ///< stocking of the stand
    double ZHA = 0;   ///< stock per hectare
};

/// The species records of one stand, in the order they were added, and the
/// stand's own fields.
class TManualy225
{
public:
    QString LHC_NAZ;
    QString POPIS;
    QString DATUM;
    QString KOMENT;
    QString KODPOROSTU;
    TOznaceni Oznaceni;   ///< LHC_KOD, ODD, DIL, POR, PSK, ETAZ
    double PLOCHA = 1.0;  ///< ha
    int VEK = 0;
    bool Souhrn = false;  ///< the stand summary is computed for this notebook

    [[nodiscard]] int Count() const { return static_cast<int>(mZaznamy.size()); }
    [[nodiscard]] TManual225 &operator[](int i) { return mZaznamy[static_cast<std::size_t>(i)]; }
    [[nodiscard]] const TManual225 &operator[](int i) const { return mZaznamy[static_cast<std::size_t>(i)]; }
    /// The item text of record i: its code without blanks.
    [[nodiscard]] QString Nazev(int i) const;
    /// Index of the first record whose code is `kod` (compared without
    /// blanks); −1 when none.
    [[nodiscard]] int IndexOf(const QString &kod) const;

    TManual225 &Pridej(TManual225 zaznam);
    void Smaz(int i);
    /// Frees every record and empties the survey's fields (name, designation
    /// text, date, area 0, age 0, no summary); the comment, the stand code and
    /// the designation stay.
    void Clear();

private:
    std::vector<TManual225> mZaznamy;
};

/// Several stands at once, as the imports deliver them.
using TAManualy = std::vector<TManualy225>;
