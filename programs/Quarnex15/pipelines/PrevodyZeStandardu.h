#pragma once

#include "forest/database/stare/FU_DTB_LES.h"

#include <QString>

#include <functional>
#include <optional>

class TDtbLesIDC;
class TOraZIR;
class TRamecPrevodu;

// The imports of a folder of data-standard files (PP.FST, BZL.FST, JP.FST,
// LHC.FST with their code lists and owners) of the 97, 98 and 2000
// generations into a target store, compartment by compartment: the lines of
// the three data files are merged by compartment number, and each
// compartment is saved once all its lines are in. Each runs inside the
// frame's run with the frame's unit. A target folder is written as a whole
// or not at all (TCilPrevodu); the IDC database gets each compartment in a
// commit of its own. Into new stand tables, the code lists the files gave
// then replace those of the management-set folder beside them, each table
// whole or not at all: one that fails is told, naming it, after the
// compartments are in place.

/// The kinds of target store.
namespace DruhCileStandardu {
constexpr quint8 IDC = 1;    ///< the IDC database
constexpr quint8 ZIR = 2;    ///< the state-forest (DAZ) database
constexpr quint8 Ovr97 = 97; ///< the older stand tables of the unit (vqv.ini)
constexpr quint8 Ovr98 = 98; ///< stand tables of a folder the user picks
} // namespace DruhCileStandardu

/// The folder text that has the user pick the folder.
extern const QString VyberSiSam;

/// What an import into an Oracle database needs besides the unit: the form
/// of the target's kind (IDC, logged in by the run, or the state-forest
/// module), and the dialog of the unit's code and variant in the database
/// (nothing: cancelled), offered with the unit's pair.
struct TCilOracle
{
    TDtbLesIDC *Idc = nullptr;
    TOraZIR *Zir = nullptr;
    std::function<std::optional<TKlicLHC_IDC>(const TKlicLHC_IDC &)> ZadejLHC;
};

/// The import of the 97 generation into the older tables (Ovr97) or the IDC
/// database (`Oracle` with its form). Throws EPrevodZastaven when the folder
/// is missing, a login fails or the user cancelled a question or the unit's
/// code; true when a compartment was saved.
bool PrevodZeStandardu97(TRamecPrevodu &Ramec, quint8 Druh, const TCilOracle *Oracle, const QString &Adresar);
/// The same for the 98 generation, which has a unit header (LHC.FST), into
/// new stand tables (Ovr98, emptied after a question) or the IDC database.
bool PrevodZeStandardu98(TRamecPrevodu &Ramec, quint8 Druh, const TCilOracle *Oracle, const QString &Adresar);
/// The same for the 2000 generation, into new stand tables (Ovr98) or the
/// state-forest database.
bool PrevodZeStandardu2000(TRamecPrevodu &Ramec, quint8 Druh, const TCilOracle *Oracle, const QString &Adresar);
