#pragma once

#include "forest/database/radky98/MapaSloupcu.h"

class TLHC;
class TOvr98;

// The unit header: the one row of LHC.DB (the module's TB_LHC) and the unit
// element TLHC, column by column. A column the table lacks skips only itself,
// except for the columns every table of the suite has.

/// The header row cannot be read or written: a column every table has is
/// missing, or a value does not fit its column. The message names the
/// column; the row keeps its stored values and the element its own.
class EHlavickaLHC98 : public ERadek98
{
public:
    using ERadek98::ERadek98;
    explicit EHlavickaLHC98(const ERadek98 &Chyba)
        : ERadek98(Chyba)
    {
    }
};

/// Copies the current row of LHC.DB into the unit element: ID into RId,
/// Puv_Dat into PUVOD_DAT ("Zorvan 98" when empty or "0"), LHO through its
/// setter ("N" without the column), MVYCH_DO40 rounded to 6 decimal places;
/// a date column reads "d.M.yyyy". A column the table lacks leaves its
/// property as it was; without one of ID, LHC_KOD, LHC_NAZ, LHP_OD, LHP_DO,
/// Puv_Dat, KU_DATUM, LHC_IND_TV and LHC_IND_TO it throws EHlavickaLHC98
/// and changes nothing.
void NactiLHC98(TLHC &LHC, TOvr98 &Modul);

/// Writes the unit element into the current row of LHC.DB (a new row when
/// the table has none). A table without LHO gets the column first; when it
/// cannot, the user is told "Nejde přidat LHO do tabulky LHC" and the flag is
/// not written. A column the table lacks is skipped, a column whose stored
/// value reads as the property's value is left as stored, and nothing is
/// written when nothing differs. Throws EHlavickaLHC98 for a value that does
/// not fit its column (too long, a character the table cannot hold, a date
/// that is none) and for a row the table refuses: the row then keeps its
/// stored values.
void UlozLHC98(TLHC &LHC, TOvr98 &Modul);
