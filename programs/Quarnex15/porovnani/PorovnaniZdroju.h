#pragma once

#include <QString>

#include <functional>

class TLesniCelek;
class TOddeleni;
class TOvr98;
class TRamecPrevodu;
class TSadyPorovnani;

namespace platform::data {
class Table;
}

// The runs over two 98 folders side by side: the comparison of two nearly
// equal sources into the difference table, and the stand texts of one
// source carried into a copy of another.

/// What the walk does with the compartments of the two sources.
struct TAkcePruchodu
{
    std::function<void(TOddeleni &A, TOddeleni &B)> Par;
    std::function<void(TOddeleni &A)> JenA;
    std::function<void(TOddeleni &B)> JenB;
    /// A number that repeats on one side, told once per repetition.
    std::function<void(TOddeleni &Opakovane, bool VeZdrojiA)> Opakovani;
};

/// The compartments of two stand databases in step, each table in its order
/// and each compartment whole, as the current compartment of its unit: the
/// same number on both sides a pair, a number one side lacks handed to
/// JenA or JenB. A number repeated on one side after the other side ended
/// counts as one only that side has and is told to Opakovani, so that the
/// walk always ends.
void ProjdiDvaZdroje(TRamecPrevodu &Ramec, TOvr98 &A, TLesniCelek &CelekA, TOvr98 &B, TLesniCelek &CelekB,
                     const TAkcePruchodu &Akce);

/// The structure of the tables (*.DB) of two folders: for a table both have,
/// a row per column one of them lacks; for one only one folder has, the row
/// "Tabulka "<name>" chybí v adresáři <other folder>". Nothing without a table.
void PorovnejTabulkyAdresaru(const QString &SlozkaA, const QString &SlozkaB, platform::data::Table *Rozdily);

/// The folders of the two sources of a comparison.
struct TZdrojePorovnani
{
    QString A;
    QString B;
};

/// PorovnaniDvouZdroju: source A (the source question) against source B (the
/// target question, with the new-folder button), with the sets of `Sady`,
/// into the open difference table, in one commit at the end. Throws
/// EPrevodZastaven when the folders are equal or a question was cancelled.
TZdrojePorovnani PorovnaniDvouZdroju(TRamecPrevodu &Ramec, TLesniCelek &Druhy, const TSadyPorovnani &Sady,
                                     platform::data::Table &Rozdily);

/// NactiTextyZJinychDat: every compartment of source A that source B has
/// too, with the stand notes of B's, into target C (emptied after a
/// question, written whole or not at all). Throws EPrevodZastaven when a
/// folder equals A's or a question was cancelled.
TZdrojePorovnani NactiTextyZJinychDat(TRamecPrevodu &Ramec, TLesniCelek &Druhy);
