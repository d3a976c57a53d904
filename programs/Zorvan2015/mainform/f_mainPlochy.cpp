/*
 * Loads the areas of the current compartment through a reader made for the one call, shows the
 * check of the loaded areas in a dialog and then redisplays the window.
 */
#include "programs/Zorvan2015/mainform/f_main.h"

#include "forest/database/gis/KontrolaPloch.h"
#include "forest/database/gis/LesMarvik.h"
#include "forest/database/gis/NactiPlochy.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/ui/nastroje/NastaveniUkladani.h"
#include "forest/ui/okna/TFSP_KonNactiPl.h"
#include "forest/unit/celek/E_lesCel.h"

void TMainForm::ButNacPlochyClick()
{
    // Without a unit or a current compartment the click does nothing.
    TOddeleni *oddeleni = LesniCelek_ ? LesniCelek_->LHC().AktualniOddeleniKdyzJe() : nullptr;
    if (!oddeleni)
        return;
    tMarvikNacti hledac;
    (void)NactiPlochyOddeleniZP0110(hledac, *oddeleni, NastaveniUkladani().UrovenNacitaniPloch,
                                    [this](TSumNactP0110Mn &kontrola) { ZobrazKontroluNactenychPloch(kontrola, this); });
    ZobrazAktualniPrvky();
}
