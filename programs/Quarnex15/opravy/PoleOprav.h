#pragma once

#include "programs/Quarnex15/opravy/Prochazeni.h"

class TEtaz;
class TDrevina;

// The properties of storeys and species lines that the corrections of
// stocks, interventions, thinning, management sets and line order read and
// write, each found once.

struct TPoleEtaze
{
    TVlastnost VEK, ZAKM, ETAZ_PS, ETAZ_PP, PODIL_ET, M_Z_ZASOBY, HOSP_TV, ODVOZ_TEZ, POC_OBNOVY, PROC_HS;
    TVlastnost TO_P, TO_NAL, TO_DUVOD, TV_P, TV_NAL, TV_POC, PRO_P, PRO_POC, EtVedle, ZAL_DRUH;
    TVlastnost Etaz_TV, Etaz_TO, Etaz_ZAS_CELK, EtazN_ObjemHaTV, HS, OBMYTI, OBN_DOBA;
};
[[nodiscard]] const TPoleEtaze &PoleEtaze();

struct TPoleDreviny
{
    TVlastnost ZAST, VYSKA, TLOUSTKA, BON_A, ZAS_TAB_HA, DR_ZAS_HA, DR_ZAS_CEL, ZPZADZAS;
    TVlastnost DR_TO, DR_TV, N_ProcentoTV, N_ObjemHaTV, ZpZadTV, JedinaProTO_P, JedinaProTV_P;
};
[[nodiscard]] const TPoleDreviny &PoleDreviny();

/// The area of the storey's stand group; 0 outside a group.
[[nodiscard]] double PlochaSkupiny(TEtaz &Etaz);
/// The storey's species lines, in set order.
[[nodiscard]] QList<TDrevina *> DrevinyEtaze(TEtaz &Etaz);
