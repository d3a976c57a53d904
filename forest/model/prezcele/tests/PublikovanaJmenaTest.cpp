// Every name each class of the forest model must publish, checked against the
// class's property table: a name a class does not publish is ignored when it
// is written by name, so a missing one loses data silently (a stand's added
// note went that way).

#include "forest/model/ciselniky/DatabaseClass.h"
#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesObsahDezIni.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddTisk.h"
#include "forest/model/obec/ELesObec.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/obec/LesRekursory.h"
#include "forest/model/obec/LesniStringList.h"
#include "forest/model/prezcele/LHCPrezCele.h"
#include "forest/model/prezcele/LHCPrezCeleDotazy.h"
#include "framework/elements/E_ClassMeta.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

struct TPublikovanaJmena
{
    const TElementClass &trida;
    const char *jmena; ///< separated by blanks; inherited names included
};

const TPublikovanaJmena Tridy[] = {
        {TObecnyLesniPrvek::StaticClass(),
         "Puvodni_oznaceni RId Vazba BylNoveVytvoren BylEditovan BylEditovanNeboNoveVytvorenRekurz "
         "MaSmazany MaSmazanyRekurz Ciselnik ciselNexorOwnEnt LHCOwnEnt LHC_KODOwnEnt SeznamExportStandard"},
        {TLesniMnozina::StaticClass(),
         "PoradiAktualnihoPrvku JmenoAktualnihoPrvku JmenoStarehoPrvku AktualniPrvek AktualniPrvekVzdy "
         "AktualniPrvekVzdyN AktualniPrvekKdyzJe NovyPrvek NovyPrvekVzdy NovyNeboAktualniPrvek PocetPrvku "
         "NechavatJenJedenPrvek PredponaName AdresaNexu KontrolovatSdileni PouzeCteni"},
        {TBezlesi::StaticClass(),
         "BZL_P_st BZL_V_st BZL_P_XML BZL_P0_XML BZL_V_XML BZL BZL_DRUH_nazev MAJ_NAZ_BZL MAJ_KOD_BZL "
         "MAJ_DRUH_BZL KU_KOD_BZL LES_URAD_BZL KVAL_P_BZL BZL_VYUZ BZL_DRUH POT_VLAST_BZL SKUPPARC_BZL "
         "INV_CIS_BZL LT_BZL SLT_BZL PLT_BZL LVS_BZL SLT_XML BZL_VYUZ1 BZL_P0 Plocha0 BZL_P Plocha BZL_V "
         "Vymera VYUZITI BZL_MNG_REZIM MNG_REZIM INV_CIS LT PLT SLT LVS KVAL_P KAT_PAR_KOD_BZL KAT_PAR_KOD "
         "SKUPPARC LES_URAD_BZL_nazev KU_NAZ_BZL CeleOznaceni CeleOznaceniKratce BZL_DRUHVPoradku "
         "OCHR_PRIR_BZL Ozn MAJ_KOD MAJ_DRUH"},
        {TCastParcely::StaticClass(),
         "PAR_SKU_KN PAR_CIS PAR_POD PAR_DIL CP_P0r CP_CAST DRUH_POZ PAR_P0r Plocha0 PAR_Vr Vymera"},
        {TCisHs::StaticClass(),
         "LHC_KOD CISLO_HS NAZEV_HS HOSP_ZP OBMYTI OBN_DOBA POC_OBNOVY PovolenaTezbaPod80DleObmyti "
         "JdeDoSestavDTO MZD POC_PROR POC_PROB POC_MYTKLID ODVOZ_TEZ"},
        {TCisHsMN::StaticClass(),
         "HScoNejdouDoSestavDTO"},
        {TCisSCHU::StaticClass(),
         "SCHU_KOD SCHU_NAZEV SCHU_SML SCHU_POPIS LHC_KOD"},
        {TDatabaseClass::StaticClass(),
         "DataSourcePath DataSourceType DataSource AdressField NameField PropertyCount RecordSize"},
        {TDatabaseMel_DrevClass::StaticClass(),
         "DR_ZKR LT_SLT"},
        {TDilec::StaticClass(),
         "DIL CeleOznaceni CeleOznaceniKratce"},
        {TDrevina::StaticClass(),
         "VypoctenaDR_ZAS_HAzTabulek VypoctenaDR_ZAS_CELzTabulekDleETAZ_PS KontrolniDR_ZAS_HADleETAZ_PS "
         "KontrolniDR_ZAS_CEL POCET_KMENUVypocteny VYCETNI_ZAKLADNATabul SpocteneN_ProcentoTV "
         "SpocteneN_ObjemHaTV SpocteneDR_TV KontrolniN_ObjemHaTV BeznyPrirTab PMPTab CPPTab "
         "RedukovanaPlocha BeznyPrirSkut CPPSkut DR_CPP PMPSkut DR_PMP DR_CBP DR_ZKR "
         "Poskozeni_Slovne_Prelamane Poskozeni_Ciselne_Prelamane Poskozeni_Ciselne_sMezerou DR_NAZ "
         "DR_ZKR_nazev Nazev_nemecky Zkratka_nebo_Nazev_nemecky Cislo_SLHP DR_KOD DR_PUVOD_nazev "
         "IMISE_nazev GEN_KLAS_nazev VYB_STRInt VYB_STR_XML IMISE StihlKoef RedukovanaPlochaDrDleZasoby "
         "RedukovanaPlochaDrevT0 ZastoupenizRedukPl DR_ZAS_CELzeZASTaZAKM SpocteneDR_TO OBJ_SOUS HMOT "
         "VypoctenaTabulkovaZasoba HMOT_vratTab1 Jehlicnaty DR_ZKRvPoradku BON_R BON_RVyhl JeBON_AvPoradku "
         "ZAST TLOUSTKA VYSKA BON_A ZAS_TAB_HA DR_ZAS_HA DR_ZAS_CEL POCET_KMENU VYCETNI_ZAKLADNA GEN_KLAS "
         "DR_PUVOD PROC_SOUS DR_KVAL VYB_STR N_ProcentoTV N_ObjemHaTV DR_TV DR_TO GEN_PUVOD "
         "GEN_PUVOD_OBLAST RS_KLON PLOCHA_DREVINY_XML HMOT_XML BON_A_XML BON_R_XML DR_ZAS_TAB TVyb TL8_16 "
         "TL16_24 TL24_36 TL36_52 TL52_72 TL72_plus DR_ZAS_TABed DR_ZAS_HAed DR_ZAS_CELed POCET_KMENUed "
         "VYCETNI_ZAKLADNAed DR_ZAS_HA_ZORVAN DR_ZAS_CEL_ZORVAN POCET_KMENU_ZORVAN VYCETNI_ZAKLADNA_ZORVAN "
         "GEN_PUVOD_NAZEV Vi METODA_ZJISTENI_PRIRUSTU PLOCHA_DREVINY POC_JEHL ROCNIKY_JEHLIC ZPZADZAS "
         "DR_STAV_ZPRAC ZpZadTV TV_STAV_ZPRAC ZpZadTO TO_STAV_ZPRAC DR_TVYB ZDR_REP HK Volny JedinaProTO_P "
         "JedinaProTV_P PoskozeniMN SmazanyPoskozeniMN CeleOznaceni GEN_PUVOD_OBLAST_ZKR"},
        {TDrevinaMN::StaticClass(),
         "TV_jehlicnata TO_jehlicnata TV_listnata TO_listnata"},
        {TDrKtgDez::StaticClass(),
         "CisRadku Ktg_ZvlSt KtgDez ZvlStDEZ EVLphs POphs CHKOphs CHKO_Zphs NPphs NP_Zphs NPPphs NPRphs "
         "PPphs PRphs SCHUphs ZkrDrev DrevPodpur SpecPodminka"},
        {TDrKtgDezMN::StaticClass(),
         "iKTGaZvlStDohromady KTGaZvlStDohromady"},
        {TEtaz::StaticClass(),
         "PRO_NALi TV_NALi TO_ZPUSOB TO_NAL TO_DUVOD M_TEZ_PROC ODVOZ_TEZ ETAZ HOSP_TV_nazev "
         "M_Z_ZASOBY_nazev PRO_NAL_nazev TV_NAL_nazev TVYB_NAL_nazev TO_NAL_nazev TO_DUVOD_nazev "
         "TO_ZPUSOB_nazev ZAL_DRUH_nazev HS_nazev HS_JdeDoSestavDTO PRO_NAL_XML TV_NAL_XML TO_NAL_XML "
         "TVYB_NAL_XML PRO_NAL_HOSP TV_NAL_HOSP TO_NAL_HOSP TVYB_NAL_HOSP TO_ZPUSOB_JenomNazev "
         "ZAL_DRUH_JenomNazev ZAL_DRUH_Tarvik ZAL_DRUH_xml ZAL_P_xml JeIndex_vxyz ZalesneniDoPece "
         "PlanovanyZasah NalehavostProPlanPece PrumernaVyskaProPlanPece VekovyStupen PocitaneZakmeneniFlo "
         "PocitaneZakmeneniInt NejmensiTabulkovaZasoba PROC_HS ProcentoTODleObmObn DruhVykonu MZDi MZDs "
         "MZD_xml JeHolina MusiBytDTO MusiBytMZD MZDDleHS VsechnyMZDr MZDzeZales EtVedle ETAZ_PS ZAL_DRUH "
         "TV_NAL TV_POC PRO_NAL PRO_POC Rok_zjisteni_zasoby M_Z_ZASOBY KVAL_HS ZAKM VEK HS ETAZ_PP "
         "PODIL_ET OBMYTI OBN_DOBA Etaz_ZAS_HA Etaz_ZAS_CELK PRO_P TV_P_ZORVAN TO_P_ZORVAN TBH_P_ZORVAN "
         "ProcentoTBH EtazN_ObjemHaTV Etaz_TV Etaz_TO ZAL_P HOSP_TV ZAL_P_ZORVAN HSdleLumbraNas "
         "HSdleLumbraNasStary zasahDleDEZ CIL_HSzHS CIL_HSzHS_TVL TV_P_XML TO_P_XML PRO_P_XML ETAZ_PP_XML "
         "ETAZ_PS_XML TVYB_P_XML ETAZ_XML ZAKM_XML TO_NAL_P0135 TO_ZPUSOB_P0135 ExistujeJedinaProTO_P "
         "ExistujeJedinaProTV_P IEtaze PopisZast PopisBonVekZakmZast ETAZzkrPopis DrevinaSMaxZast "
         "PocetRadkuDrevVcetnePoskozeni PocetPoskozeniVEtazi ETAZ_nactene ETAZ_PSMenit POC_OBNOVY MZD "
         "EKOL_HOD STR_VRS STROMOVA_VRSTVA PRO_PMenit TV_P TV_PMenit TO_P TO_PMenit TBH_P TVYB_P TVYB_NAL "
         "ZP_TEZ_ST TER_TYP_ST NALEH_ST ChybaHSDleDez PlochaZalesneniMenit Podil_TO_P ZAL_DRUH_ETAZ "
         "ZastoupeniDrevin ZastoupeniDrevinZal Etaz_OBJ_SOUS RedukovanaPlochaEtDleZasoby CeleOznaceni "
         "RedukovanaPlochaT0 Etaz_ZAS_CELKRozpocit Etaz_ZAS_HARozpocit"},
        {THospSoubDez::StaticClass(),
         "CisRad1 SlHospSoub0 SlHospSoub1 SlHospSoub2 SlHospSoub3 SlHospSoub4 SlHospSoub5 SlHospSoub6 "
         "SlHospSoub7 SlHospSoub8 SlHospSoub9 SlHospSoub10 SlHospSoub11 SlHospSoub12 SlHospSoub13 "
         "SlHospSoub14 SlHospSoub15 SlHospSoub16 SlHospSoub17 SlHospSoub18 SlHospSoub19 SlHospSoub20 "
         "SlHospSoub21 SlHospSoub22 SlHospSoub23 SlHospSoub24 SlHospSoub25 SlHospSoub26 SlHospSoub27 "
         "SlHospSoub28 SlHospSoub29 SlHospSoub30 SlHospSoub31 SlHospSoub32 SlHospSoub33 SlHospSoub34 "
         "SlHospSoub35"},
        {TJinyPozemek::StaticClass(),
         "JP_P_st JP_V_st JP_P_XML JP_P0_XML JP_V_XML JP JP_DRUH_nazev DRUH_POZ_JP_nazev MAJ_NAZ_JP "
         "MAJ_KOD_JP MAJ_DRUH_JP KU_KOD_JP LES_URAD_JP KVAL_P_JP JP_VYUZ JP_DRUH POT_VLAST_JP SKUPPARC_JP "
         "DRUH_POZ_JP INV_CIS_JP LVS_JP SLT_XML JP_PUPFL DRUH_POZ JP_P0 JP_P JP_V VYUZITI JP_MNG_REZIM "
         "KAT_PAR_KOD_JP LES_URAD_JP_nazev KU_NAZ_JP CeleOznaceni CeleOznaceniKratce JP_DRUHVPoradku "
         "OCHR_PRIR_JP Ozn MAJ_KOD MAJ_DRUH"},
        {TKategorie1::StaticClass(),
         "KATEGORIE KAT_SPEC CeleOznaceni"},
        {TKategorie1MN::StaticClass(),
         "KATEGORIEint KategorieVcetnePrekryvu KategorieVcetnePrekryvuSMezerama "
         "NovaKategorieVcetnePrekryvu NovaKategorieVcetnePrekryvuSCarkama"},
        {TKodPlocha::StaticClass(),
         "Kod Plocha"},
        {TKodPlochaZAST::StaticClass(),
         "ZastPl"},
        {TKodPopis::StaticClass(),
         "Kod Popis"},
        {TKolonkaDotazu::StaticClass(),
         "Kolonka Objekt Podminka Exportovat TypeKind_nazev DelkaFtString"},
        {TLesniPlosnyNeporostniPrvek::StaticClass(),
         "VYUZITI INV_CIS"},
        {TLesniPlosnyPrvek::StaticClass(),
         "LES_URAD_Z_KU_KOD NactiORPzKU NactiORPzKU6 KVAL_P_nazev KVAL_P_BZL_nazev KVAL_P_JP_nazev "
         "PLT_nazev PO_Nazev CHKO_Nazev NP_Nazev PP_Nazev PR_Nazev LVS_Nazev CHKO_Z_Nazev NP_Z_Nazev "
         "NazevKatastru KU_NAZ SCHU_Nazev LES_URAD_Nazev ORPzKatastru Plocha PO_KOD CHKO_KOD CHKO_Z_KOD "
         "NP_KOD NP_Z_KOD PP_KOD PR_KOD SCHU_KOD MNG_REZIM EVL_KOD NPP_KOD NPR_KOD EVL_KODLom NPP_KODLom "
         "NPR_KODLom EVL_KOD_XML NPP_KOD_XML NPR_KOD_XML OCHR_PRIR_tarvika OCHR_PRIR_Nazvy "
         "OCHR_PRIR_pocet_RadkuProTisk ChybaVOchrPrir PO_Nazev_HEL CHKO_Nazev_HEL NP_Nazev_HEL "
         "PP_Nazev_HEL PR_Nazev_HEL SCHU_Nazev_HEL CHKO_Z_KOD_HEL NP_Z_KOD_HEL EVL_NazevMN_HEL "
         "NPP_NazevMN_HEL NPR_NazevMN_HEL SCHU_KOD_XML KU_KOD_xml KATUZE_KOD PLT_XML LVS_XML KU_KOD "
         "LES_URAD ORP StaraPlocha Plocha0 Vymera PouzivatPlochuJakoVymeru PlochaDleP0110 VymeraDleP0110 "
         "KVAL_P KAT_PAR_KOD POT_VLAST SKUPPARC LLES_URAD Zona1 PLT LT SLT LVS TRV_KOD_1 EVL_KODmn "
         "NPP_KODmn NPR_KODmn LES_URAD_NazevBezCisla KRAJ OCHR_PRIR"},
        {TLesniPrvek::StaticClass(),
         "KontrolaP0110 JeNactenCely POCET_KMENUCelkem VYCETNI_ZAKLADNACelkem TVybCelkem TL8_16Celkem "
         "TL16_24Celkem TL24_36Celkem TL36_52Celkem TL52_72Celkem TL72_plusCelkem ZasobaCelkem "
         "HektarovaZasobaCelkem SouseCelkem TezbyVychovne TezbyCelkem Cisla_Tel"},
        {TLesniSlozenyPrvek::StaticClass(),
         "PlochaPUPFL VymeraPUPFL PlochaBezlesi PlochaJinychPozemku"},
        {TLesniStringListElement::StaticClass(),
         "StringListElement AktualniPolozka AktualniJeVSeznamu AktualniJeVSeznamuAMaAno"},
        {TLesTypDez::StaticClass(),
         "SlLesTyp0 SlLesTyp1 SlLesTyp2 SlLesTyp3 SlLesTyp4 SlLesTyp5 SlLesTyp6 SlLesTyp7 SlLesTyp8 "
         "SlLesTyp9 SlLesTyp10 SlLesTyp11 SlLesTyp12 SlLesTyp13 SlLesTyp14 SlLesTyp15 SlLesTyp16 "
         "SlLesTyp17 SlLesTyp18 SlLesTyp19 SlLesTyp20 SlLesTyp21 SlLesTyp22 SlLesTyp23 SlLesTyp24 "
         "SlLesTyp25 SlLesTyp26 SlLesTyp27 SlLesTyp28 SlLesTyp29 SlLesTyp30 SlLesTyp31 SlLesTyp32 "
         "SlLesTyp33 SlLesTyp34 SlLesTyp35"},
        {TLHC::StaticClass(),
         "OddeleniMN MAVEX_KOD LHC_KOD_XML ETAT_TO_XML ETAT_TV_XML MVYCH_DO40_XML VYCH_DO40_XML LHO "
         "KU_DATUM LHC_KOD LHC_KOD_ID LHC_NAZ LHP_OD LHO_OD LHP_DO LHO_DO PUVOD_DAT ETAT_TO ETAT_TV ETAT "
         "LHP_ZORVAN LHO_ZORVAN ETAT_TVYB LHP_Z_OD LHO_Z_OD LHP_Z_DO LHO_Z_DO LHP_Z_ZORVAN LHO_Z_ZORVAN "
         "TEZ_PROC NOR_PAS LHC_PN_PRO LHC_IND LHC_IND_TV LHC_IND_TO LHC_MAX LHP_LIC LHO_LIC LHP_Z_LIC "
         "LHO_Z_LIC MVYCH_DO40 VYCH_DO40 LHP_NEZDAR LHO_NEZDAR VerzeProZeru1 VerzeProSLPZelvory "
         "VerzeProHoval VerzeProJelmensko ExportProZIR"},
        {TLHCPrezCele::StaticClass(),
         "LHC_KOD LHC_KOD_ID ETAT_TO ETAT_TV ETAT_TO_XML ETAT_TV_XML ETAT TEZ_PROC NOR_PAS LHC_PN_PRO "
         "LHC_IND LHC_IND_TV LHC_IND_TO LHC_MAX LHC_NAZ LHP_OD LHP_DO LHO_OD LHO_DO MAVEX_KOD PUVOD_DAT "
         "LHP_Z_OD LHP_Z_DO LHP_Z_ZORVAN LHP_ZORVAN LHP_LIC LHP_Z_LIC LHO_Z_OD LHO_Z_DO LHO_Z_ZORVAN "
         "LHO_ZORVAN LHO_LIC LHO_Z_LIC MVYCH_DO40_XML VYCH_DO40_XML MVYCH_DO40 VYCH_DO40 ODD ODDEL ODD_ID "
         "DIL POR PAS_OHR LES_OBL ZVL_STATUT ZVL_STATUT_XML MAJ_KOD SDR_POR DRUH_POZ OLH POR_TEXT_string "
         "HIST_ROZD HIST_LHPOD KATEG_ST TER_SK_POR_ST ORG_UROVEN1 ORG_UROVEN2 ORG_UROVEN3 MAJ_NAZ "
         "HlavniKATEGORIE ORG_UROVEN1_nazev ORG_UROVEN2_nazev OLH_nazev DRUH_POZ_nazev LES_OBL_nazev "
         "ZVL_STATUT_nazev KAT_SPEC MAJ_DRUH HIST_LHC DRUH_UZIV_ST POR_P POR_V PSK PSK_XML LT SLT "
         "HOSP_TVAR TER_TYP Terenni_skupina DAN PSK_TEXT SKUPPARC EVL_KOD NPP_KOD NPR_KOD STAN_RADA "
         "TER_TYP_Nazev HOSP_ZP_Nazev DAN_Nazev Kraj LES_URAD_Nazev LES_URAD_NazevBezCis KU_NAZ "
         "KVAL_P_nazev NMD_Text DTO_Text PRIB_VZD Uzivatel HOSP_ZP KVAL_P KAT_PAR_KOD LES_URAD KU_KOD "
         "PO_KOD CHKO_KOD CHKO_Z_KOD NP_KOD NP_Z_KOD PP_KOD PR_KOD SCHU_KOD PSK_P PSK_P0 PSK_V ETAZ MZDs "
         "HOSP_TV PRO_NAL TV_NAL TO_NAL TO_DUVOD TO_ZPUSOB EKOL_HOD TVYB_NAL ODVOZ_TEZ ZAL_DRUH_ETAZ "
         "zasahDleDEZ VsechnyMZDr HS OBMYTI OBN_DOBA POC_OBNOVY VEK ZAKM M_Z_ZASOBY KVAL_HS "
         "Rok_zjisteni_zasoby MZDi PRO_POC TV_POC ZP_TEZ_ST TER_TYP_ST NALEH_ST PROC_HS MZD PRO_NALi "
         "TV_NALi ProcentoTODleObmObn MZDDleHS MZDzeZales ZastoupeniDrevin ZastoupeniDrevinZal "
         "Etaz_ZAS_CELK Etaz_ZAS_HA Etaz_OBJ_SOUS EtazN_ObjemHaTV Etaz_TV Etaz_TO PocitaneZakmeneniInt "
         "VekovyStupen NejmensiTabulkovaZasoba DruhVykonu IEtaze MusiBytMZDi ETAZ_PP ETAZ_PS PRO_P TV_P "
         "TO_P TVYB_P ZAL_P_ETAZ ZAL_P_ZORVAN RedukovanaPlochaEtDleZasoby PocitaneZakmeneniFlo "
         "ETAZ_PSMenit PRO_PMenit TV_PMenit TO_PMenit MusiBytMZD JeIndex_vxyz DR_ZKR GEN_KLAS VYB_STR "
         "DR_PUVOD IMISE DR_KVAL ZPZADZAS DR_STAV_ZPRAC ZpZadTV TV_STAV_ZPRAC ZpZadTO TO_STAV_ZPRAC "
         "DR_PUVOD_nazev ZAST TLOUSTKA VYSKA BON_A ZAS_TAB_HA DR_ZAS_HA DR_ZAS_CEL POCET_KMENU VYB_STRInt "
         "PROC_SOUS OBJ_SOUS BON_R BON_RVyhl METODA_ZJISTENI_PRIRUSTU DR_CBP POC_JEHL N_ProcentoTV "
         "N_ObjemHaTV DR_TV DR_TO DR_TVYB DR_KOD POCET_KMENUVypocteny KontrolniN_ObjemHaTV "
         "VypoctenaTabulkovaZasoba VypoctenaDR_ZAS_HAzTabulek KontrolniDR_ZAS_HA "
         "VypoctenaDR_ZAS_CELzTabulek KontrolniDR_ZAS_CEL VYCETNI_ZAKLADNA Vi VYCETNI_ZAKLADNATabul HMOT "
         "PLOCHA_DREVINY RedukovanaPlochaDrDleZasoby StihlKoef Jehlicnaty POSKOZ_R POSKOZ_ST POSKOZ_R10 "
         "Jehlicnaty_ZAL ZAL_DRUH ZAL_P ZAL_DR ZAL_DR_P ZAL_P_st JP JP_PUPFL JP_P0 JP_P JP_V JP_P_st "
         "JP_V_st DRUH_POZ_JP JP_VYUZ JP_DRUH MAJ_KOD_JP MAJ_DRUH_JP MAJ_NAZ_JP LES_URAD_JP KU_KOD_JP "
         "LES_URAD_JP_Nazev KU_NAZ_JP KVAL_P_JP KAT_PAR_KOD_JP SKUPPARC_JP BZL BZL_P0 BZL_P BZL_V BZL_P_st "
         "BZL_V_st BZL_VYUZ BZL_DRUH LES_URAD_BZL KU_KOD_BZL LES_URAD_BZL_nazev KU_NAZ_BZL KVAL_P_BZL "
         "KAT_PAR_KOD_BZL SKUPPARC_BZL OST OST_P0 OST_P OST_V OST_P_st OST_V_st OST_VYUZ OP_DRUH "
         "LES_URAD_OST KU_KOD_OST KVAL_P_OST DRUH_POZ_OST POT_VLAST_OST SKUPPARC_OST OP OP_P_XML OP_P0_XML "
         "OP_V_XML OP_VYUZ MAJ_KOD_BAR HOSP_ZP_BAR ETAZ_PS_BAR MZDs_BAR ZAST_BAR BON_A_BAR DR_ZAS_HA_BAR "
         "DR_ZAS_CEL_BAR POCET_KMENU_BAR VYCETNI_ZAKLADNA_BAR ZAL_P_st_BAR AlesponJednoZAL_P_st_BAR "
         "MAJ_NAZ1 MAJ_NAZ2 MAJ_NAZ3 KategorieVcetnePrekryvu Vyberny_LES ExistujeZVL_ST_1 "
         "ExistujeZVL_ST_62 PSK_CELEOZNACENI SediBarvaZasob_a_M_Z_ZASOBY MusiBytDTOi PredchZadZasob "
         "KonfliktBarevVZasobach POSKOZ_D POSKOZ_R26 POSKOZ_R26ZaEtaz POSKOZ_R26_17ZaEtaz POSKOZ_RZaEtaz "
         "CisMAJ_KODvPoradku CisMAJ_DRUHvPoradku CisHSvPoradku CisLES_URADvPoradku CisKU_KODvPoradku "
         "CisKVAL_PvPoradku CisPAS_OHRvPoradku CisOLHvPoradku CisLES_OBLvPoradku CisSDR_PORvPoradku "
         "CisDRUH_POZvPoradku CisORG_UROVEN1vPoradku CisORG_UROVEN2vPoradku CisTER_TYPvPoradku "
         "CisHOSP_ZPvPoradku CisDANvPoradku CisPOT_VLASTvPoradku CisPLT_PSKvPoradku CisPLT_BZLvPoradku "
         "CisM_Z_ZASOBYvPoradku CisPRO_NALvPoradku CisTV_NALvPoradku CisTO_NALvPoradku CisZAL_DRUHvPoradku "
         "CisTO_ZPUSOBvPoradku CisTO_DUVOD_nazevvPoradku CisHOSP_TVvPoradku CisIMISEvPoradku "
         "CisZVL_STATUTvPoradku CisPOSKOZ_DvPoradku CisBZL_DRUHvPoradku CisJP_DRUHvPoradku "
         "CisOP_DRUHvPoradku OznSkupinyvPoradku OznEtazevPoradku LTvPoradku HolinaAVek0vPoradku "
         "Vek0aZakmvPoradku BON_AvPoradku DR_ZKRvPoradku ZAL_DRvPoradku VyskaAVekVPoradku PosledniDrevina "
         "JeToHolina ProvadetDrevinaExit ZobrazovatPoskozeni ZkrUznDr OddDilPorPskEtMinus UpravDIL "
         "UpravPOR UpravDAN UpravPSK UpravETAZ UpravLT UpravDR_ZKR UpravZAL_DR UpravGEN_KLAS "
         "DoplnOznPSKdleEtazi DoplnEtazZPSK DoplnSLT DoplnSLT1 DoplnTerenniSkupinu SpoctiPLT_PSK "
         "SpoctiPLT_BZL DuplicitaDIL DuplicitaPOR DoplnEtaz_PS DoplnEtaz_PSDlePODIL_ET "
         "DoplnPODIL_ETdleETAZ_PS VypoctiParcialniPlochy SpoctiZAL_P DopoctiZAL_DR_P UpravPlochyZalesneni "
         "UpravProcentaZalesneni PridejDrevinu ZeptejSeAPridejDrevinu NastavNaPrvniDrevinu "
         "NastavNaDalsiDrevinu PridejZalesneni PridejZalesneniPL PridejPoskozeni SmazPoskozeni0 "
         "ZrusZalesneni VypoctiZasoby Zasoba_z_TL_ST VypoctiVsechnyZasobyvEtazi VypoctiZastoupeni "
         "DopoctiPoDR_ZAS_CEL DopoctiPoDR_ZAS_HA DopoctiPoPOCET_KMENU DopoctiPoVYCETNI_ZAKLADNA "
         "M_Z_ZASOBYVypln4 VypoctiZakmeneni VypoctiBonA ZeptejSeAVypoctiBonA "
         "ZeptejSeAVypoctiVsechnyBonAvEtazi DoplnRok_zjisteni_zasoby NavrhniPror NavrhniTVJenPlochu "
         "NavrhniTVDleVyhl NavrhniTVDleVyhlPuv NavrhniTVPuv NavrhniJenKubikyTVTabul "
         "NavrhniKubikyTVTabulVynechModre NavrhniTO NavrhniZalesneni NavrhniZasahDleDEZ ZeptejZrusZasahy "
         "DopoctiTV DopoctiDRTV_Proc DopoctiTVHa_Proc vypoctiDR_TOPoTBH HOSP_TVnaV VypoctiHospSoub "
         "VypoctiObmytiObnDobu VypoctiHOSP_ZP DoplnMZD DoplnKategorii DoplnZvlSt "
         "DoplnOchrPrirDleKategPor_PSK DoplnOchrPrirDleKategPor_DoPorostu DoplnPoznamkuDleKategPor_PSK "
         "PrvniMistoPSKDleHovalDoPozn OzviSeNaCiselnik OzviSeNaOznSkupiny OzviSeNaOznEtaze OzviSeNaLT "
         "OzviSeHolinaAVek0 OzviSeZakmAVek0 OzviSeZakmVetsi OzviSeNaDR_ZKR OzviSeNaZnovuDR_ZKR "
         "OzviSeNaProcentaZalesneni OzviSeNaStihlKoef OzviSeNaVyskaAVek OzviSeEtazVyplnena "
         "OzviSeMZDNesmiByt OzviSeNaMZDzeZales OzviSeNaBON_AvPoradku OzviSeNaKonfliktBarev "
         "OzviSeNaStejnouDR_ZKR NastavProvadetExitDreviny NastavNeProvadetExitDreviny "
         "NastavZobrazovatPoskozeni NastavNeZobrazovatPoskozeni NastavNabizetZast100 "
         "NastavNezobrazovatNMD_DTO NastavVedleDoEtaze ZpusobVyplneniPovinnehoMZD ObnovObrazovku "
         "CisloDokladu DruhUkonu DruhPohybu Vykon PodVykon Rok_EV Mesic_EV Drevina_EV Plocha_EV Mnozstvi_EV "
         "Poznamka_EV PrirustekHoliny Kod_EV NazevCinnosti Srafa_EV JeMZD_EV"},
        {Tmajetky::StaticClass(),
         "MAJ_KOD_C MAJ_KOD_C0 KU_KOD_C MAJ_NAZ_C MAJ_NAZ_C1 MAJ_NAZ_C2 MAJ_NAZ_C_DBF MAJ_DRUH_C OLH_C "
         "LV_C PARCIS_C PARPOD_C PARDIL_C PARVYM_C DRUH_POZ_C PUPFL_C TEZB_VYP_C TEZB_MAX_C LesniPoz_C "
         "JinePoz_C RodneCis_C JmePrijm_C ICO_C ObchodJm_C Zastupce_C PSC_C AdrObec_C AdrUlice_C "
         "AdrCDomu_C Obec_C OSTATNI_C KOD_C DOPLKOD_C CISJEDN_C DATVYDANI_C UZIVATEL_C ZADATEL_C CISORG_C "
         "ODB_SPR_C NAJDATE_C NAJPLAT_C CJ_ROZHOD_C NAHRADA_C POZN_C UZIV_C DOHODA_C CjOU_C "
         "LES_URAD_nazev_C1 JmePrijmZpln_C PSCZpln_C EMailZpln_C ObecZpln_C TelefonZpln_C UliceZpln_C "
         "CDomuZpln_C FaxZpln_C VPred_C DnePred_C PrilohyPred_C ZastOU_C TEZB_VYCH_C ZAS_CEL_C PSC_txt_C "
         "PoznamkaDoMapy_C NamePorostu OLH1_C NamePorostuOLH1 OLH2_C NamePorostuOLH2 OLH3_C "
         "NamePorostuOLH3"},
        {TmajetkyMN::StaticClass(),
         "TridenoPodle"},
        {TMajPoPorostech::StaticClass(),
         "MAJ_DRUH MAJ_KOD ODD DIL POR PSK JP KU_KOD ODD_DIL_POR ODD_DIL_PORtr OLH"},
        {TMZDHospSoub::StaticClass(),
         "LHC_KOD CISLO_HS MZD DR_ZKR LT_SLT CISLOHS_LTSLT"},
        {TNasobny_LongInt::StaticClass(),
         "CISLO_LongInt"},
        {TNasobny_Vlastnik::StaticClass(),
         "CISLO_TEL"},
        {TNastavHodnotuProperty::StaticClass(),
         "PropertaStr HodnotaStr"},
        {TObsahDezIni::StaticClass(),
         "Strana1 Strana_Pozadovana_k_tisku PenWidth3 TisknoutMajitele TisknoutNasobnost mistoDilcePorost "
         "dilecIPorost tiskniEvidenciZIR tiskniEvidenciObce levaPrava tisknoutDruh_maj tisknoutOdb_hosp "
         "tisknoutPlDrZal Zhustene mistoRelSchw vymeru nasobneZasahy t0vimisich AniDilecAniPorost"},
        {TOddeleni::StaticClass(),
         "ODD Id_z_Orgur ODD_ID RId Ulozeno DilecMN SmazanyDilecMN"},
        {TOLH::StaticClass(),
         "LHC_KOD KOD JMENO OKR_URAD CIS_LIC"},
        {TOrg_Uroven::StaticClass(),
         "ORG_UROVEN CeleOznaceni"},
        {TOrgUr::StaticClass(),
         "LHC_KOD"},
        {TOstatni::StaticClass(),
         "OST_P_st OST_V_st OP_P_XML OST_P_XML OP_P0_XML OST_P0_XML OP_V_XML OST_V_XML OP OST "
         "OP_DRUH_nazev MAJ_NAZ_OST MAJ_KOD_OST MAJ_DRUH_OST KU_KOD_OST LES_URAD_OST KVAL_P_OST OST_VYUZ "
         "POT_VLAST_OST SKUPPARC_OST DRUH_POZ_OST OP_DRUH INV_CIS_OST DRUH_POZ OP_VYUZ OP_P0 OST_P0 OP_P "
         "OST_P OP_V OST_V VYUZITI KAT_PAR_KOD_OST CeleOznaceni CeleOznaceniKratce OP_DRUHVPoradku "
         "OCHR_PRIR_OST Ozn MAJ_KOD MAJ_DRUH"},
        {TPocetPrvku::StaticClass(),
         "pocetElement"},
        {TPocetPrvkuVEntite::StaticClass(),
         "pocetElement"},
        {TPorost::StaticClass(),
         "PAS_OHR PAS_OHR_XML LES_OBL LES_PODOBL LES_OBL_XML LES_PODOBL_XML POR_TEXT_Vse POR_TEXT_Xml "
         "PocetSkupinBezlaJPaOst NejvyssiPocetzBzlJPOst POR DRUH_POZ_nazev LES_OBL_nazev LES_PODOBL_nazev "
         "SDR_POR_nazev PAS_OHR_nazev MAJ_DR_NAZ OLH_LIC OLH_PRAV_TIT OLH_ID OlH_DleTb_Majetky MAJ_NAZ "
         "MAJ_NAZ_xml ORG_UROVEN1_nazev ORG_UROVEN2_nazev ORG_UROVEN3_nazev OLH_nazev HlavniKATEGORIE "
         "HlavniZVL_STATUT CisHlKATEG ORG_UROVEN1 ORG_UROVEN PRIDPOZN POR_P ZVL_STATUT_nazev "
         "KategorieVcetnePrekryvu_zTabulkyPorostu ZvlStVcetnePrekryvu_zTabulkyPorostu Texty_Z_KategPor "
         "ORG_UROVEN2 ZVL_STATUT KAT_SPEC MAJ_DRUH MAJ_KOD POR_V ORG_UROVEN3 DRUH_POZ SDR_POR OLH_98 "
         "ZVL_STATUT2 ZVL_STATUT3 ZVL_ST_Pridej ZVL_STATUTLom ZVL_STATUTMezery ZVL_STATUT_XML "
         "PoradiAktualnihoKatastruZeSkupin OLH_98n POR_TEXT HIST_ROZD HIST_LHC HIST_LHPOD KATEG_ST "
         "DRUH_UZIV_ST TER_SK_POR_ST ZONACE PODZONA CISLO_ZONY EVCISLO_ZONY Vyb_Les BezPrir CeleOznaceni "
         "CeleOznaceniKratce OLH_XML POR_TEXT_1Radek POR_TEXT_Vse_BezZavin VLASTNIK"},
        {TPorostniSkupina::StaticClass(),
         "PSK_P_XML PSK_P0_XML PSK_V_XML PSK PSK_XML HOSP_ZP_Nazev TER_TYP_Nazev TypManag_Nazev DAN_Nazev "
         "POT_VLAST_Nazev MAJ_KOD MAJ_DRUH PSKzEtaziProKont1 PSKzEtazi3 PSK_P PSK_P_ZORVAN KU_KOD KVAL_P "
         "SKUPPARC LES_URAD HOSP_ZP TER_TYP LT PSK_V PRIB_VZD CIL_HS StareOzn DAN POT_VLAST Uzivatel "
         "Terenni_skupina SLT PSK_TEXT Face BotanLok ZoolLok StupPrir TypManag PLT TxtNepis LVS STAN_RADA "
         "TypPrirStan TYP_STANOVISTE_Nazev PocetCastiSlovne HOSP_TVAR SRAFA ZPUSOB_P0135 TO_P_P0135 "
         "Skup_TO_P Skup_TV_P Skup_PRO_P Skup_TV_PRO_P Skup_PomRek_DomVyst Proc_P0135 ProcTO_P0135 "
         "PSK_Nactene KodPrirStan TYP_STANOVISTE Biotop RSO Revize BIOTOP_REVIZE Prioritni "
         "BIOTOP_PRIORITNI Rok_Sum BIOTOP_REVIZE_ROK StupPriroz STUPEN_PRIROZENOSTI KodLokDruh PocetCasti "
         "PSK_P0 Plocha0 Vymera Plocha PLT_PSK EVL_KOD NPP_KOD NPR_KOD KRAJ LES_URAD_Nazev "
         "LES_URAD_NazevBezCisla KU_NAZ KVAL_P_nazev NMD_Text KAT_PAR_KOD PO_KOD CHKO_KOD CHKO_Z_KOD "
         "NP_KOD NP_Z_KOD PP_KOD PR_KOD SCHU_KOD CeleOznaceni CeleOznaceniKratce JePritomenNMD_DTO "
         "DTO_Text Poznamka_Text PRIDPOZN PSK_PzEtaz_PP Ozn"},
        {TPoskozeni::StaticClass(),
         "POSKOZ_D POSKOZ_D_nazev POSKOZ_Slovne POSKOZ_ciselne POSKOZ_R POSKOZ_D_xml POSKOZ_R_xml "
         "POSKOZ_ST POSKOZ_R10 CeleOznaceni"},
        {TProbirkaDez::StaticClass(),
         "Drevina Podminka ProcTV1 ProcTV2 ProcTV3 ProcTV4 ProcTV5 ProcTV6 ProcTV7 ProcTV8 ProcTV9 "
         "ProcTV10 ProcTV11 ProcTV12 ProcTV13 ProcTV14 ProcTV15 ProcTV16 ProcTV17 ProcTV18 ProcTV19"},
        {TRadekPole::StaticClass(),
         "Klasifikator ProPlocha Soucet"},
        {TSeznamStranek::StaticClass(),
         "NaposledTistenaStrana JenVytvoritSeznam PocetPrvku"},
        {TSpecPodHSDez::StaticClass(),
         "UrciHS PodminHS ZastoupHS MinZastoupHS"},
        {TSumaPodleProperty::StaticClass(),
         "PropertaStr Suma"},
        {TSumRetezecPodleProperty::StaticClass(),
         "PropertaStr Retezec Oddelovac"},
        {TTransforDleMajitele::StaticClass(),
         "ODD DIL POR MAJ_DRUH MAJ_KOD Zmena_nazev celeOzn OddDilPor"},
        {TTypRozhodnuti::StaticClass(),
         "Typ_Dokum Kod Popis JedinecnyTyp"},
        {TVirtualElement::StaticClass(),
         "ElementAdress"},
        {TVlastnosti::StaticClass(),
         "barva_cis UklBarva"},
        {TVybText::StaticClass(),
         "VybTxt"},
        {TVytvorSeznamPodleProperty::StaticClass(),
         "PropertaStr"},
        {TZalesneni::StaticClass(),
         "ZAL_DR ZAL_P_st ZAL_DR_zkratka_nebo_nazev_nemecky ZAL_DR_P ZAL_DRUH ZAL_P ZpZadZal Jehlicnaty "
         "CeleOznaceni Jehlicnaty_ZAL ZAL_DRvPoradku"},
        {TZalesneniMN::StaticClass(),
         "PlochaZalesneni ProcentoZalesneni Pl_Jehlicnata Pl_Listnata"},
        {TZvlSt::StaticClass(),
         "ZVL_STATUT_nazev ZVL_STATUT_nazevZkr ZVL_STATUT ZVL_STATUT_P ZVL_STATUT_XML "
         "CisloZvlStInduktDopredu Z_Porostu CeleOznaceni"},
        {TZvlStMN::StaticClass(),
         "ZvlStVcetnePrekryvu NovaZvlStVcetnePrekryvu NovaZvlStVcetnePrekryvuSCarkama "
         "ZvlStVcetnePrekryvuBezMazani"},
};

} // namespace

TEST(PublikovanaJmena, EveryClassPublishesEveryNameItMust)
{
    int checked = 0;
    for (const TPublikovanaJmena &t : Tridy) {
        for (const QString &jmeno : QString::fromLatin1(t.jmena).split(u' ', Qt::SkipEmptyParts)) {
            EXPECT_GE(t.trida.IndexOfProperty(jmeno), 0) << t.trida.ClassName().toStdString() << "."
                                                           << jmeno.toStdString();
            ++checked;
        }
    }
    EXPECT_GT(checked, 1500);
}
