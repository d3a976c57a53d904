/*
 * Moves a stand group between its element and the current TB_SK row, and offers the areal columns
 * (vegetation zone, types, protection codes) to other areal elements as well. A group's own
 * columns are one map; the areal ones are separate maps, because which of them apply depends on
 * the element's class and on the columns the table has. Reading converts the office code after the
 * map has filled it, then takes the note and the areal columns. Writing puts both groups of
 * columns into one pass over the row, then stores the note.
 */
#include "forest/database/radky98/RadkySkupiny98.h"

#include "forest/database/radky98/MapaSloupcu.h"
#include "forest/database/radky98/Poznamky98.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "framework/elements/E_Class.h"
#include "platform/data/Table.h"

using platform::data::Table;
using K = TKomponentaOvr98;

namespace {

constexpr unsigned NP = VydaniNarodniPark;
constexpr unsigned HOVAL = VydaniHOVAL;
constexpr unsigned JELM = VydaniJelmensko;
// Read and written, but only where the table has the column; a line without KdyzJe requires it.
constexpr unsigned Volitelny = CtePise | KdyzJe;

/// TER_TYP "0" (blanks aside) reads as no terrain type.
QVariant NulaJakoPrazdna(const QVariant &Hodnota)
{
    // "0" and " 0 " become the empty text. Any other value, "00" included, passes unchanged with
    // its blanks.
    return BezMezer(Hodnota.toString()) == u"0" ? QString() : Hodnota.toString();
}

// The fourth value ties a line to editions, and joining two with | lets the line serve both, as
// for TypManag. PSK is read twice, into PSK and Puvodni_oznaceni, and written from PSK alone.
// LES_URAD fills LLES_URAD, the property PrevedUradNaORP works on, so the office code written back
// may be the converted one.
constexpr TSloupecMapy SloupceSkupiny[] = {
    {"Id", "RId", Cte},
    {"Vazba", "Vazba", Cte},
    {"PSK", "PSK"},
    {"PSK", "Puvodni_oznaceni", Cte},
    {"LES_URAD", "LLES_URAD"},
    {"KU_KOD", "KU_KOD"},
    {"PRIB_VZD", "PRIB_VZD"},
    {"CIL_HS", "CIL_HS", Volitelny},
    {"HOSP_TVAR", "HOSP_TVAR"},
    {"TER_TYP", "TER_TYP", CtePise, 0, NulaJakoPrazdna, CisliceNeboNulou},
    {"Terenni_skupina", "Terenni_skupina"},
    {"Uzivatel", "Uzivatel"},
    {"HOSP_ZP", "HOSP_ZP"},
    {"PSK_P", "PSK_P", CtePise, 0, Zaokrouhleno6},
    {"PSK_P0", "PSK_P0", CtePise, 0, Zaokrouhleno6, NaSetiny},
    {"PSK_V", "PSK_V", CtePise, 0, Zaokrouhleno6},
    {"KVAL_P", "KVAL_P"},
    {"POT_VLAST", "POT_VLAST"},
    {"SKUPPARC", "SKUPPARC"},
    {"DAN", "DAN"},
    {"TXTNEPIS", "TxtNepis"},
    {"PocCasti", "PocetCasti"},
    {"StareOzn", "StareOzn", Volitelny},
    {"CISLO_TEL", "CISLO_TEL_XML", Volitelny},
    {"Face", "Face", Volitelny, HOVAL},
    {"BotanLok", "BotanLok", Volitelny, HOVAL},
    {"ZoolLok", "ZoolLok", Volitelny, HOVAL},
    {"StupPrir", "StupPrir", Volitelny, HOVAL},
    {"TypManag", "TypManag", Volitelny, HOVAL | JELM},
    {"PrirStan", "KodPrirStan", Volitelny, NP},
    {"Biotop", "Biotop", Volitelny, NP},
    {"RSO", "RSO", Volitelny, NP},
    {"Revize", "Revize", Volitelny, NP},
    {"Prioritni", "Prioritni", Volitelny, NP},
    {"Rok_Sum", "Rok_Sum", Volitelny, NP},
    {"StupPriroz", "StupPriroz", Volitelny, NP},
    {"KodLokDruh", "KodLokDruh", Volitelny, NP},
};
// PSK_P_br is read into two names, PSK_P and PSK_P_ZORVAN, but written from the second alone; were
// both lines writing, the later would overwrite the earlier.
constexpr TBarvaMapy BarvySkupiny[] = {
    {"PSK_br", "PSK"},
    {"LES_URAD_br", "LES_URAD"},
    {"KU_KOD_br", "KU_KOD"},
    {"PRIB_VZD_br", "PRIB_VZD"},
    {"CIL_HS_br", "CIL_HS", Volitelny},
    {"HOSP_TVAR_br", "HOSP_TVAR"},
    {"TER_TYP_br", "TER_TYP"},
    {"Terenni_skupina_br", "Terenni_skupina"},
    {"Uzivatel_br", "Uzivatel"},
    {"HOSP_ZP_br", "HOSP_ZP"},
    {"PSK_P_br", "PSK_P", Cte},
    {"PSK_P_br", "PSK_P_ZORVAN"},
    {"PSK_P0_br", "PSK_P0"},
    {"PSK_V_br", "PSK_V"},
    {"KVAL_P_br", "KVAL_P"},
    {"POT_VLAST_br", "POT_VLAST"},
    {"SKUPPARC_br", "SKUPPARC"},
    {"DAN_br", "DAN"},
    {"TXTNEPIS_br", "TxtNepis"},
    {"StareOzn_br", "StareOzn", Volitelny},
};
constexpr TMapaSloupcu MapaSkupiny{SloupceSkupiny, BarvySkupiny};

// The areal columns. The vegetation zone is read for every areal element;
// the types are read and written, with LVS written, for stand groups,
// non-forest land and other land, each kind with colours of its own.
constexpr TSloupecMapy SloupceLVS[] = {{"LVS", "LVS", Cte | KdyzJe}};
// Kept apart from the types because every areal element reads the zone, even one for which
// MapaTypu returns nothing.
constexpr TMapaSloupcu MapaLVS{SloupceLVS, {}};

// LVS is write only here, since MapaLVS has already read it by the time this map runs.
constexpr TSloupecMapy SloupceTypu[] = {
    {"LVS", "LVS", Pise | KdyzJe},
    {"LT", "LT", Volitelny},
    {"SLT", "SLT", Volitelny},
    {"PLT", "PLT", Volitelny},
};
// The colour of SLT is written but not read for stand groups; other land does the same, while
// non-forest land reads it into SLT_BZL.
constexpr TBarvaMapy BarvyTypuSkupiny[] = {
    {"LVS_br", "LVS", Volitelny},
    {"LT_br", "LT", Volitelny},
    {"PLT_br", "PLT", Volitelny},
    {"SLT_br", "SLT", Pise | KdyzJe},
};
// Non-forest land reads the colours into both names and writes them from the
// second; other land keeps them under names of its own, SLT aside.
constexpr TBarvaMapy BarvyTypuBezlesi[] = {
    {"LVS_br", "LVS", Cte | KdyzJe},
    {"LT_br", "LT", Cte | KdyzJe},
    {"PLT_br", "PLT", Cte | KdyzJe},
    {"LVS_br", "LVS_BZL", Volitelny},
    {"LT_br", "LT_BZL", Volitelny},
    {"PLT_br", "PLT_BZL", Volitelny},
    {"SLT_br", "SLT_BZL", Volitelny},
};
constexpr TBarvaMapy BarvyTypuJinehoPozemku[] = {
    {"LVS_br", "LVS_JP", Volitelny},
    {"LT_br", "LT_JP", Volitelny},
    {"PLT_br", "PLT_JP", Volitelny},
    {"SLT_br", "SLT", Pise | KdyzJe},
};
constexpr TMapaSloupcu MapaTypuSkupiny{SloupceTypu, BarvyTypuSkupiny};
constexpr TMapaSloupcu MapaTypuBezlesi{SloupceTypu, BarvyTypuBezlesi};
constexpr TMapaSloupcu MapaTypuJinehoPozemku{SloupceTypu, BarvyTypuJinehoPozemku};

constexpr TSloupecMapy SloupceOchrany[] = {
    {"EVL_KOD", "EVL_KOD", Volitelny},     {"NPP_KOD", "NPP_KOD", Volitelny},   {"NPR_KOD", "NPR_KOD", Volitelny},
    {"PO_KOD", "PO_KOD", Volitelny},       {"CHKO_KOD", "CHKO_KOD", Volitelny}, {"CHKO_Z_KOD", "CHKO_Z_KOD", Volitelny},
    {"NP_KOD", "NP_KOD", Volitelny},       {"NP_Z_KOD", "NP_Z_KOD", Volitelny}, {"PP_KOD", "PP_KOD", Volitelny},
    {"PR_KOD", "PR_KOD", Volitelny},       {"SCHU_KOD", "SCHU_KOD", Volitelny}, {"MNG_REZIM", "MNG_REZIM", Volitelny},
};
constexpr TBarvaMapy BarvyOchrany[] = {
    {"EVL_KOD_br", "EVL_KOD", Volitelny},   {"PO_KOD_br", "PO_KOD", Volitelny},
    {"CHKO_KOD_br", "CHKO_KOD", Volitelny}, {"CHKO_Z_KOD_br", "CHKO_Z_KOD", Volitelny},
    {"NP_KOD_br", "NP_KOD", Volitelny},     {"NP_Z_KOD_br", "NP_Z_KOD", Volitelny},
    {"NPP_KOD_br", "NPP_KOD", Volitelny},   {"NPR_KOD_br", "NPR_KOD", Volitelny},
    {"PP_KOD_br", "PP_KOD", Volitelny},     {"PR_KOD_br", "PR_KOD", Volitelny},
    {"SCHU_KOD_br", "SCHU_KOD", Volitelny}, {"MNG_REZIM_br", "MNG_REZIM", Volitelny},
};
constexpr TMapaSloupcu MapaOchrany{SloupceOchrany, BarvyOchrany};

/// The types' map of the element's kind; other areas have none.
const TMapaSloupcu *MapaTypu(const TLesniPlosnyPrvek &Prvek)
{
    // InheritsFrom accepts derived classes too, and the first match decides. For an element of no
    // listed kind the result is null: its zone is still read by NactiPlosneSloupce98, but
    // ZapisPlosneSloupce98 writes neither zone nor types.
    if (Prvek.InheritsFrom(TPorostniSkupina::StaticClass()))
        return &MapaTypuSkupiny;
    if (Prvek.InheritsFrom(TBezlesi::StaticClass()))
        return &MapaTypuBezlesi;
    if (Prvek.InheritsFrom(TJinyPozemek::StaticClass()))
        return &MapaTypuJinehoPozemku;
    return nullptr;
}

const QString PSK_TEXT = QStringLiteral("PSK_TEXT");

} // namespace

// Replaces the office code with the one the code list gives for the cadastral area. Both LLES_URAD
// and KU_KOD must have been read before. Whatever prevents the conversion leaves the code as it
// was read.
void PrevedUradNaORP(TLesniPlosnyPrvek &Prvek, TMapySloupcu &Mapy)
{
    const TPropInfo &urad = Mapy.Vlastnost(Prvek.ClassType(), "LLES_URAD");
    const qint32 kod = urad.ReadOrd(Prvek);
    const qint32 katastr = Prvek.KU_KOD();
    // Only office codes from 100000 to 199999 are converted, and only with a six-digit cadastral
    // number. Code 123456 in area 654321 goes on to the lookup; code 4205 is kept, and so is any
    // code while the area is 0.
    if (kod < 100000 || kod >= 200000 || katastr < 100000 || katastr > 999999)
        return;
    auto *ciselnik = dynamic_cast<tciselnik *>(Prvek.GetCiselnik());
    // The cast also gives null for an element without a code list, so that case ends here as well.
    if (!ciselnik)
        return;
    int orp = 0;
    try {
        orp = ciselnik->ORPKatastru(katastr);
    } catch (const std::exception &) {
        return; // the code read stays
    }
    // A result of 0 or less counts as not found and must not overwrite the code.
    if (orp > 0)
        urad.WriteOrd(Prvek, orp);
}

void NactiPlosneSloupce98(TLesniPlosnyPrvek &Prvek, TOvr98 &Modul, Table &tabulka, bool BezBarev)
{
    TMapySloupcu &mapy = Modul.MapySloupcu();
    mapy.Mapa(MapaLVS, tabulka, Prvek).Cti(Prvek);
    if (const TMapaSloupcu *typy = MapaTypu(Prvek)) {
        const TVazanaMapa &mapa = mapy.Mapa(*typy, tabulka, Prvek);
        mapa.Cti(Prvek);
        if (!BezBarev)
            mapa.CtiBarvy(Prvek);
    }
    // Asked for every area row: the columns are found once per table.
    if (mapy.Pole(tabulka, u"EVL_KOD") < 0)
        return;
    // EVL_KOD stands for the whole group: a table without it is taken to have no protection
    // columns and none of the others is tried. EVL_KOD_br decides in the same way about their
    // colours.
    const TVazanaMapa &ochrana = mapy.Mapa(MapaOchrany, tabulka, Prvek);
    ochrana.Cti(Prvek);
    if (!BezBarev && mapy.Pole(tabulka, u"EVL_KOD_br") >= 0)
        ochrana.CtiBarvy(Prvek);
}

// Neither opens nor posts the row, so the caller has to have it in edit; the group's writer calls
// it from inside ZapisRadek. The table is passed in, which lets rows of other areal tables use it
// too.
void ZapisPlosneSloupce98(TLesniPlosnyPrvek &Prvek, TOvr98 &Modul, Table &tabulka, bool BezBarev)
{
    TMapySloupcu &mapy = Modul.MapySloupcu();
    if (const TMapaSloupcu *typy = MapaTypu(Prvek)) {
        const TVazanaMapa &mapa = mapy.Mapa(*typy, tabulka, Prvek);
        mapa.Zapis(Prvek);
        if (!BezBarev)
            mapa.ZapisBarvy(Prvek);
    }
    if (mapy.Pole(tabulka, u"EVL_KOD") < 0)
        return;
    const TVazanaMapa &ochrana = mapy.Mapa(MapaOchrany, tabulka, Prvek);
    ochrana.Zapis(Prvek);
    if (!BezBarev && mapy.Pole(tabulka, u"EVL_KOD_br") >= 0)
        ochrana.ZapisBarvy(Prvek);
}

void NactiSkupinuZRadku98(TPorostniSkupina &Skupina, TOvr98 &Modul, bool BezBarev)
{
    Table &tabulka = Modul.OtevriTabulku(K::TB_SK);
    TMapySloupcu &mapy = Modul.MapySloupcu();
    const TVazanaMapa &mapa = mapy.Mapa(MapaSkupiny, tabulka, Skupina);
    mapa.Cti(Skupina);
    // Needs the office and cadastral codes the map has just read, so it cannot come earlier.
    PrevedUradNaORP(Skupina, mapy);
    const TPoznamka98 poznamka = CtiPoznamku98(Modul, K::TB_PS_POZN);
    // The text is set even with `BezBarev`; only the note's colour waits for the colours at the
    // end.
    NastavVlastnost(Skupina, mapy.Vlastnost(Skupina.ClassType(), "PSK_TEXT"), poznamka.Text);
    NactiPlosneSloupce98(Skupina, Modul, tabulka, BezBarev);
    if (!BezBarev) {
        mapa.CtiBarvy(Skupina);
        NastavBarvuProperty(&Skupina, PSK_TEXT, CisloNaBarvu(poznamka.Barva, cl3DLight));
    }
}

void ZapisSkupinuDoRadku98(TPorostniSkupina &Skupina, TOvr98 &Modul, bool BezBarev)
{
    Table &tabulka = Modul.OtevriTabulku(K::TB_SK);
    const TVazanaMapa &mapa = Modul.MapySloupcu().Mapa(MapaSkupiny, tabulka, Skupina);
    ZapisRadek(tabulka, [&] {
        mapa.Zapis(Skupina);
        // Called inside the pass so that the areal columns are posted together with the group's
        // own; after it they would miss the post.
        ZapisPlosneSloupce98(Skupina, Modul, tabulka, BezBarev);
        if (!BezBarev)
            mapa.ZapisBarvy(Skupina);
    });
    // As stored: the table's rules give a group without a designation "vv".
    Skupina.SetPuvodni_oznaceni(tabulka.asString(u"PSK"));
    // The note has a table of its own and is written after the group's row is stored, so a failure
    // here does not take the row back.
    ZapisPoznamku98(Modul, K::TB_PS_POZN, &TOvr98::NovaPoznamkaSkupiny, Skupina.GetPropertyAsString(PSK_TEXT),
                    BezBarev ? std::nullopt : std::optional(BarvaNaCislo(BarvaProperty(&Skupina, PSK_TEXT))));
}
