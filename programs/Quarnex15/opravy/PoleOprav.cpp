/*
 * Looks up the properties of storeys and species lines by name on the first call and hands out the
 * same two sets afterwards, so that corrections visiting many elements skip the search. A name the
 * class lacks throws from the TVlastnost constructor on that first call.
 */
#include "programs/Quarnex15/opravy/PoleOprav.h"

#include "forest/model/lesodd/E_LesOdd.h"

const TPoleEtaze &PoleEtaze()
{
    const TElementClass &e = TEtaz::StaticClass();
    // The entries fill the struct by position, so their order must match the members of
    // TPoleEtaze; a swapped pair would still compile.
    static const TPoleEtaze pole{
        {e, "VEK"},     {e, "ZAKM"},     {e, "ETAZ_PS"},   {e, "ETAZ_PP"},  {e, "PODIL_ET"},
        {e, "M_Z_ZASOBY"}, {e, "HOSP_TV"}, {e, "ODVOZ_TEZ"}, {e, "POC_OBNOVY"}, {e, "PROC_HS"},
        {e, "TO_P"},    {e, "TO_NAL"},   {e, "TO_DUVOD"},  {e, "TV_P"},     {e, "TV_NAL"},
        {e, "TV_POC"},  {e, "PRO_P"},    {e, "PRO_POC"},   {e, "EtVedle"},  {e, "ZAL_DRUH"},
        {e, "Etaz_TV"}, {e, "Etaz_TO"},  {e, "Etaz_ZAS_CELK"}, {e, "EtazN_ObjemHaTV"}, {e, "HS"},
        {e, "OBMYTI"},  {e, "OBN_DOBA"},
    };
    return pole;
}

const TPoleDreviny &PoleDreviny()
{
    const TElementClass &d = TDrevina::StaticClass();
    static const TPoleDreviny pole{
        {d, "ZAST"},  {d, "VYSKA"}, {d, "TLOUSTKA"},     {d, "BON_A"},       {d, "ZAS_TAB_HA"}, {d, "DR_ZAS_HA"},
        {d, "DR_ZAS_CEL"}, {d, "ZPZADZAS"}, {d, "DR_TO"}, {d, "DR_TV"}, {d, "N_ProcentoTV"}, {d, "N_ObjemHaTV"},
        {d, "ZpZadTV"}, {d, "JedinaProTO_P"}, {d, "JedinaProTV_P"},
    };
    return pole;
}

double PlochaSkupiny(TEtaz &Etaz)
{
    // A caller that divides by the area has to test for the 0 first.
    TPorostniSkupina *skupina = Etaz.OwnerPorostniSkupina();
    return skupina ? skupina->Plocha() : 0.0;
}

QList<TDrevina *> DrevinyEtaze(TEtaz &Etaz)
{
    return PrvkyMnoziny<TDrevina>(Etaz.DrevinaMN());
}
