#include "forest/ui/nastroje/OtevreniCelku.h"

#include "forest/database/ciselniky/CiselnikyDB98.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/unit/celek/E_lesCel.h"

std::unique_ptr<TLesniCelek> OtevriCelekDatovehoAdresare()
{
    PromenneSp_ovr98().NabidnoutNovyAdresar = false;
    auto modul = std::make_unique<TOvr98>();
    auto celek = std::make_unique<TLesniCelek>();
    // The unit takes the module over and hands the code lists its tables.
    celek->NastavOvr98(modul.release());
    celek->PripojZdroj98();
    celek->NastavDruhZdroje(DruhZdrojeZorvan98);
    celek->SetadresarObecnychDatLHP(celek->ZdrojNazev());
    celek->CiselNexor().NactiDezCiselniky(celek->DEZNazev(), true);
    NactiCiselnikyDB98(celek->CiselNexor(), celek->DejOvr98());
    return celek;
}
