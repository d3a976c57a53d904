/*
 * Opens the unit from the settings and fills its CiselNexor, first by DEZNazev, then from
 * DejOvr98; an exception in between destroys the unit.
 */
#include "forest/ui/nastroje/OtevreniCelku.h"

#include "forest/database/ciselniky/CiselnikyDB98.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/unit/celek/E_lesCel.h"

std::unique_ptr<TLesniCelek> OtevriCelekDatovehoAdresare()
{
    std::unique_ptr<TLesniCelek> celek = OtevriCelekZNastaveni();
    celek->CiselNexor().NactiDezCiselniky(celek->DEZNazev(), true);
    NactiCiselnikyDB98(celek->CiselNexor(), celek->DejOvr98());
    return celek;
}
