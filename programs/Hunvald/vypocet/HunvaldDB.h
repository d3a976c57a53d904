#pragma once

#include "platform/data/FieldDef.h"

#include <QString>

// The work table of the field notebook: the form lines of the chosen
// compartments, which the form print reads in table order.

/// The file name of the work table in the work folder.
inline const QString SouborHunvald = QStringLiteral("Hunvald.DB");

/// The number of species slots of a line.
constexpr int PocetSlotu = 6;
/// The fields of a slot, in their order.
constexpr int PoliSlotu = 9;
/// Positions of the header fields: the stand's first eight, which a filler
/// line holds alone, then the storey's.
enum TPoleHunvald {
    PoleLHC, PoleLHCNaz, PoleODD, PoleDIL, PoleDIL_P, PolePOR, PolePOR_TEXT, PoleKOD_POR,
    PolePSK, PolePSK_TEXT, PolePSK_P, PoleVEK, PoleLT, PoleZAKM, PoleZASOBA, PoleTT,
    PrvniPoleSlotu
};
/// Positions of a slot's fields, counted from the slot's first.
enum TPoleSlotu { SlotDR_ZKR, SlotZAST, SlotVYSKA, SlotTLOUSTKA, SlotBON_A, SlotEXHALACE, SlotDR_ZAS_CEL,
                  SlotPOSKOZ_D, SlotPOSKOZ_R };

/// The position of field `pole` of slot `slot` (from 1).
[[nodiscard]] constexpr int PoleSlotu(int slot, TPoleSlotu pole)
{
    return PrvniPoleSlotu + (slot - 1) * PoliSlotu + pole;
}

/// The 70 fields of the work table, in their order.
[[nodiscard]] const platform::data::FieldDefs &PoleHunvald();
