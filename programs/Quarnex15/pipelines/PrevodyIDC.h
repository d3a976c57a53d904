#pragma once

#include <QString>

class TDtbLesIDC;
class TFU_DTB_LES;
struct TKlicLHC_IDC;
class TRamecPrevodu;

/// The unit `Klic` of the IDC database (through `Form`, which logs in) into the stand tables of the data
/// folder of vqv.ini (no folder question), emptied after a question ("Ne"
/// ends the run) and written whole or not at all: the header, then one
/// compartment after another from the unit's POROST rows. A login that does
/// not end connected ends the run with nothing written (EPrevodZastaven).
void PrevodZIDCDo98(TRamecPrevodu &Ramec, TFU_DTB_LES &Form, const TKlicLHC_IDC &Klic);

/// The older stand tables of the data folder of vqv.ini into the IDC
/// database (through `Form`, which logs in): the unit row under the
/// header's code and variant, then every compartment, each committed on
/// its own. A login that does not end connected ends the run with the
/// message "V databázi LHC nebudou tabulky otevřeny." (EPrevodZastaven).
/// What the run ends with: "Operace provedena" or how many rows the
/// database refused and where they are logged.
[[nodiscard]] QString Prevod97DoIDC(TRamecPrevodu &Ramec, TDtbLesIDC &Form);
