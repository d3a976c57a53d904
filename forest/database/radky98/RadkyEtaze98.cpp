// The storey row (ETAZ.DB) and the storey's proposal rows: the first row of
// each proposal view read into the storey, the cleaning row written, and
// the proposal rows of a storey without such a proposal deleted.

#include "forest/database/radky98/RadkyEtaze98.h"
#include "forest/database/radky98/RadkyEtaze98Spolecne.h"

#include "forest/database/ovr98/KatalogTabulek.h"
#include "forest/database/ovr98/MaleRutiny.h"
#include "forest/database/ovr98/PridelNoveID.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

using platform::data::Table;
using K = TKomponentaOvr98;

namespace {

// The columns of both layouts. PODIL_ET, ZAKM_ET, ZAKM, PROC_HS, TBH_P and
// ProcentoTBH are written where the table has them; the reader takes the
// layout's own columns below.
constexpr TSloupecMapy SloupceEtaze[] = {
    {"ID", "RId", Cte},
    {"VAZBA", "Vazba", Cte},
    {"ETAZ", "ETAZ"},
    {"ETAZ", "Puvodni_oznaceni", Cte},
    {"HS", "HS"},
    {"ETAZ_PP", "ETAZ_PP", CtePise, 0, Zaokrouhleno6},
    {"ETAZ_PS", "ETAZ_PS", CtePise, 0, Zaokrouhleno6},
    {"PODIL_ET", "PODIL_ET", Pise | KdyzJe},
    {"OBMYTI", "OBMYTI"},
    {"OBN_DOBA", "OBN_DOBA"},
    {"POC_OBNOVY", "POC_OBNOVY"},
    {"PROC_HS", "PROC_HS", Pise | KdyzJe},
    {"VEK", "VEK"},
    {"ZAKM_ET", "ZAKM", Pise | KdyzJe},
    {"ZAKM", "ZAKM", Pise | KdyzJe},
    {"Metoda_zjisteni_zasoby", "M_Z_ZASOBY"},
    {"KVAL_HS", "KVAL_HS"},
    // "Not entered" is NULL: MZDs is empty then, where MZDi would give 0.
    {"MZD", "MZDs"},
    {"HOSP_TV", "HOSP_TV"},
    {"EtVedle", "EtVedle", Pise},
    {"TO_ZPUSOB", "TO_ZPUSOB"},
    {"TBH_P", "TBH_P", CtePise | KdyzJe},
    {"ProcentoTBH", "ProcentoTBH", CtePise | KdyzJe},
    {"STR_VRS", "STR_VRS", CtePise, VydaniNarodniPark},
};
constexpr TBarvaMapy BarvyEtaze[] = {
    {"ETAZ_br", "ETAZ"},
    {"HS_br", "HS"},
    {"ETAZ_PP_br", "ETAZ_PP"},
    {"ETAZ_PS_br", "ETAZ_PS"},
    {"PODIL_ET_br", "PODIL_ET", Pise | KdyzJe},
    {"OBMYTI_br", "OBMYTI"},
    {"OBN_DOBA_br", "OBN_DOBA"},
    {"POC_OBNOVY_br", "POC_OBNOVY"},
    {"PROC_HS_br", "PROC_HS", Pise | KdyzJe},
    {"VEK_br", "VEK"},
    {"ZAKM_ET_br", "ZAKM", Pise | KdyzJe},
    {"ZAKM_br", "ZAKM", Pise | KdyzJe},
    {"Metoda_zjisteni_zasoby_br", "M_Z_ZASOBY"},
    {"KVAL_HS_br", "KVAL_HS"},
    {"Rok_zjisteni_zasoby_br", "Rok_zjisteni_zasoby"},
    {"MZD_br", "MZDs"},
    {"HOSP_TV_br", "HOSP_TV"},
    {"EtVedle_br", "EtVedle", Pise},
    {"TO_ZPUSOB_br", "TO_ZPUSOB"},
    {"EKOL_HOD_br", "EKOL_HOD"},
    {"ZAL_P_ZORVAN_br", "ZAL_P_ZORVAN"},
    {"TBH_P_br", "TBH_P_ZORVAN", CtePise | KdyzJe},
    {"ProcentoTBH_br", "ProcentoTBH", CtePise | KdyzJe},
};
const TMapaSloupcu MapaEtaze{SloupceEtaze, BarvyEtaze};

// What the reader takes in the current layout and in the older one (a table
// without PODIL_ET).
constexpr TSloupecMapy SloupceNovehoFormatu[] = {
    {"PODIL_ET", "PODIL_ET", Cte},
    {"ZAKM_ET", "ZAKM", Cte},
    {"EtVedle", "EtVedle", Cte},
};
constexpr TBarvaMapy BarvyNovehoFormatu[] = {
    {"PODIL_ET_br", "PODIL_ET", Cte | KdyzJe},
    {"ZAKM_ET_br", "ZAKM", Cte | KdyzJe},
    {"EtVedle_br", "EtVedle", Cte},
};
const TMapaSloupcu MapaNovehoFormatu{SloupceNovehoFormatu, BarvyNovehoFormatu};

constexpr TSloupecMapy SloupceStarehoFormatu[] = {{"ZAKM", "ZAKM", Cte}};
constexpr TBarvaMapy BarvyStarehoFormatu[] = {{"ZAKM_br", "ZAKM", Cte}};
const TMapaSloupcu MapaStarehoFormatu{SloupceStarehoFormatu, BarvyStarehoFormatu};

/// The step codes of the storey writer's columns.
constexpr TKrokSloupce KrokyEtaze[] = {
    {"ETAZ", "0"},
    {"HS", "2"},
    {"ETAZ_PP", "3"},
    {"ETAZ_PS", "4"},
    {"PODIL_ET", "401"},
    {"OBMYTI", "5"},
    {"OBN_DOBA", "6"},
    {"POC_OBNOVY", "7"},
    {"PROC_HS", "8"},
    {"VEK", "9"},
    {"ZAKM_ET", "10"},
    {"ZAKM", "10"},
    {"Metoda_zjisteni_zasoby", "11"},
    {"KVAL_HS", "12"},
    {"Rok_zjisteni_zasoby", "12"},
    {"MZD", "13"},
    {"HOSP_TV", "14"},
    {"EtVedle", "141"},
    {"TO_ZPUSOB", "15"},
    {"TBH_P", "17"},
    {"ProcentoTBH", "18"},
    {"STR_VRS", "19"},
    {"ETAZ_br", "18"},
    {"HS_br", "19"},
    {"ETAZ_PP_br", "20"},
    {"ETAZ_PS_br", "21"},
    {"PODIL_ET_br", "22"},
    {"OBMYTI_br", "2201"},
    {"OBN_DOBA_br", "23"},
    {"POC_OBNOVY_br", "24"},
    {"PROC_HS_br", "25"},
    {"VEK_br", "26"},
    {"ZAKM_ET_br", "27"},
    {"ZAKM_br", "27"},
    {"Metoda_zjisteni_zasoby_br", "28"},
    {"KVAL_HS_br", "291"},
    {"Rok_zjisteni_zasoby_br", "29"},
    {"MZD_br", "30"},
    {"HOSP_TV_br", "31"},
    {"EtVedle_br", "31"},
    {"TO_ZPUSOB_br", "32"},
    {"EKOL_HOD_br", "33"},
    {"ZAL_P_ZORVAN_br", "34"},
    {"TBH_P_br", "341"},
    {"ProcentoTBH_br", "342"},
    // the cleaning row
    {"N_Zkratka_dreviny", "48"},
    {"N_Druh_vykonu", "49"},
    {"N_Plocha", "50"},
    {"N_Nalehavost", "51"},
    {"Pocet_Zasahu", "52"},
    {"N_Plocha_br", "53"},
    {"N_Nalehavost_br", "54"},
    {"Pocet_Zasahu_br", "55"},
};

/// The cleaning row's kind and its species column.
constexpr int kProrezavka = 12;
const QString kBezDreviny = QStringLiteral("000");

/// The year as the table holds it: 0 to 49 stand for 2000 to 2049, 50 to 99
/// for 1950 to 1999, 100 and more are years in full.
int RokZTabulky(qint64 Rok)
{
    qint64 rok = Rok;
    if (rok < 50)
        rok += 2000;
    if (rok >= 50 && rok <= 99)
        rok += 1900;
    return int(rok);
}

/// The year to store (a year of 0 or less is not stored): 1950 to 2049 as
/// their two digits, which the suite's other programs expect, every other
/// year in full, as two digits would read back as another year.
int RokDoTabulky(int Rok)
{
    if (Rok >= 1950 && Rok <= 2049)
        return Rok >= 2000 ? Rok - 2000 : Rok - 1900;
    return Rok;
}

[[noreturn]] void NekompatibilniData()
{
    platform::ui::interaction().error(
        QStringLiteral("Data nejsou kompatibilní s Zorvan2011. Je třeba provést konverzi."));
    throw EUkonceniAplikace();
}

/// Decides the layout of the storey table when it is not known yet.
void UrciFormatEtazi(TOvr98 &Modul, const Table &Etaze)
{
    if (Modul.StaryFormatEtazi())
        return;
    // Asked for every storey: the columns are found once per table.
    TMapySloupcu &mapy = Modul.MapySloupcu();
    if (mapy.Pole(Etaze, u"PODIL_ET") < 0) {
        if (!Modul.PovolitStaryFormatEtazi())
            NekompatibilniData();
        Modul.SetStaryFormatEtazi(true); // for every later storey too
        return;
    }
    if (mapy.Pole(Etaze, u"ZAKM_ET") < 0)
        NekompatibilniData();
}

/// The storey's values from the first row of a proposal view; the empty
/// values when the view has no row.
void CtiNavrh(TEtaz &Etaz, TOvr98 &Modul, K Pohled, const TMapaSloupcu &Mapa, bool BezBarev)
{
    Table *pohled = Modul.Tabulka(Pohled);
    if (JeDatasetPrazdny(pohled)) {
        VyprazdniVlastnosti(Modul.MapySloupcu(), Mapa, Etaz);
        return;
    }
    pohled->first();
    CtiMapu(Modul, Mapa, *pohled, Etaz, BezBarev);
}

/// Goes to the storey's cleaning row in the full proposal view; false when
/// it has none.
bool NajdiProrezavku(Table &Navrhy)
{
    for (Navrhy.first(); !Navrhy.eof(); Navrhy.next())
        if (Navrhy.asString(u"N_Zkratka_dreviny") == kBezDreviny && Navrhy.asInteger(u"N_Druh_vykonu") == kProrezavka)
            return true;
    return false;
}

} // namespace

void NactiEtazZRadku98(TEtaz &Etaz, TOvr98 &Modul, bool BezBarev)
{
    Table &etaze = *Modul.Tabulka(K::TB_ETAZ);
    Modul.HakEtaze(); // the proposal views on this storey
    TMapySloupcu &mapy = Modul.MapySloupcu();
    const TVazanaMapa &radek = mapy.Mapa(MapaEtaze, etaze, Etaz);
    radek.Cti(Etaz);
    UrciFormatEtazi(Modul, etaze);
    const TVazanaMapa &format =
        mapy.Mapa(Modul.StaryFormatEtazi() ? MapaStarehoFormatu : MapaNovehoFormatu, etaze, Etaz);
    format.Cti(Etaz);
    PisVlastnost(mapy, Etaz, "Rok_zjisteni_zasoby",
                 RokZTabulky(etaze.asInteger(mapy.PovinnePole(etaze, u"Rok_zjisteni_zasoby"))));
    if (!BezBarev) {
        radek.CtiBarvy(Etaz);
        format.CtiBarvy(Etaz);
    }
    CtiNavrh(Etaz, Modul, K::TB_Pror, MapaProrezavkyEtaze, BezBarev);
    CtiNavrh(Etaz, Modul, K::TB_NAVRH, MapaVychovneTezbyEtaze, BezBarev);
    CtiNavrh(Etaz, Modul, K::TB_TEZOB, MapaObnovniTezbyEtaze, BezBarev);
}

bool ZapisEtazDoRadku98(TEtaz &Etaz, TOvr98 &Modul, bool BezBarev)
{
    Table &etaze = *Modul.Tabulka(K::TB_ETAZ);
    Table &navrhy = *Modul.Tabulka(K::Tb_navrh1);
    TMapySloupcu &mapy = Modul.MapySloupcu();
    QString krok = QStringLiteral("0");
    bool radekEtazeUlozen = false;
    TRozepsanyRadek prorezavka;
    try {
        Modul.HakEtaze();
        etaze.edit();
        ZapisMapu(Modul, MapaEtaze, etaze, Etaz, BezBarev);
        krok = QStringLiteral("12");
        if (const qint64 rok = CtiVlastnost(mapy, Etaz, "Rok_zjisteni_zasoby").toLongLong(); rok > 0)
            NastavSloupec(etaze, u"Rok_zjisteni_zasoby", RokDoTabulky(int(rok)));
        krok = QStringLiteral("35");
        PostIfEditing(etaze); // the storey hook follows the row
        radekEtazeUlozen = true;
        Etaz.SetPuvodni_oznaceni(Etaz.ETAZ());
        krok = QStringLiteral("36");
        Modul.EditujUlozenouEtaz();

        krok = QStringLiteral("37");
        Table &pror = *Modul.Tabulka(K::TB_Pror);
        if (!ShodaNaDesetinnaMista(CtiVlastnost(mapy, Etaz, "PRO_P").toDouble(), 0.0, 3)
            || !CtiVlastnost(mapy, Etaz, "PRO_NAL").toString().isEmpty()
            || CtiVlastnost(mapy, Etaz, "PRO_POC").toLongLong() != 0) {
            krok = QStringLiteral("38");
            if (!JeDatasetPrazdny(&pror) && NajdiProrezavku(navrhy)) {
                navrhy.edit();
                prorezavka = {&navrhy, false};
            } else {
                krok = QStringLiteral("39");
                Modul.NovyRadekNavrhu();
                prorezavka = {&navrhy, true};
            }
            krok = QStringLiteral("48");
            NastavSloupec(navrhy, u"N_Zkratka_dreviny", kBezDreviny);
            NastavSloupec(navrhy, u"N_Druh_vykonu", kProrezavka);
            ZapisMapu(Modul, MapaProrezavkyEtaze, navrhy, Etaz, BezBarev);
            krok = QStringLiteral("59");
            UlozRadekAEdituj(navrhy);
            prorezavka = {};
        } else if (!JeDatasetPrazdny(&pror)) {
            krok = QStringLiteral("62");
            Modul.SmazProrezavky();
        }

        // The species write their own tending and regeneration rows; a
        // storey without those proposals loses them here.
        krok = QStringLiteral("63");
        if (!EtazNavrhujeTezbu(mapy, Etaz, TDruhTezby::Vychovna) && !JeDatasetPrazdny(Modul.Tabulka(K::TB_NAVRH)))
            Modul.SmazVychovneTezby();
        krok = QStringLiteral("64");
        if (!EtazNavrhujeTezbu(mapy, Etaz, TDruhTezby::Obnovni) && !JeDatasetPrazdny(Modul.Tabulka(K::TB_TEZOB)))
            Modul.SmazObnovniTezby();
        return true;
    } catch (const std::exception &chyba) {
        if (!radekEtazeUlozen)
            ZrusZmenyRadku(etaze);
        prorezavka.Zrus();
        OznamChybu(QStringLiteral("Nemohu uložit etáž \"") + TNazvyLesOdd::CeleOznaceni(Etaz)
                       + QStringLiteral("\" do tabulky DB ic=") + KrokChyby(chyba, KrokyEtaze, krok),
                   chyba);
        return false;
    }
}
