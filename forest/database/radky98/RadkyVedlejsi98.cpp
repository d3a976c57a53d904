/*
 * Moves the side rows of a stand between their tables and the model through column maps: lists of
 * column, property and direction that the module binds to an open table and an element. The three
 * areal kinds share one reader and one writer, told by a TDruhPlochy which cursor, map and texts
 * to use; categories and special statuses have shorter maps and functions of their own. Values go
 * before colours, and a writer moves Puvodni_oznaceni on only once the row is stored. An exception
 * caught on the way ends in Ohlas, which shows it and does not throw it again.
 */
#include "forest/database/radky98/RadkyVedlejsi98.h"

#include "forest/database/radky98/MapaSloupcu.h"
#include "forest/database/radky98/RadkySkupiny98.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "framework/elements/E_Class.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

using platform::data::Table;
using K = TKomponentaOvr98;

namespace {

// For a column that a table may lack: with KdyzJe the map passes over CISLO_TEL where it is
// absent, instead of failing the whole row.
constexpr unsigned Volitelny = CtePise | KdyzJe;

// Non-forest land, other land and other areas: the same columns under names
// of each kind. MAJ_KOD and MAJ_DRUH are what the element derives: written,
// never read back.
constexpr TSloupecMapy SloupceBezlesi[] = {
    {"Id", "RId", Cte},
    {"Vazba", "Vazba", Cte},
    {"BZL", "BZL"},
    {"BZL", "Puvodni_oznaceni", Cte},
    {"MAJ_KOD", "MAJ_KOD", Pise},
    {"MAJ_DRUH", "MAJ_DRUH", Pise},
    {"KU_KOD", "KU_KOD"},
    {"LES_URAD", "LLES_URAD"},
    {"BZL_P0", "BZL_P0", CtePise, 0, Zaokrouhleno6},
    {"BZL_P", "BZL_P", CtePise, 0, Zaokrouhleno6},
    {"BZL_V", "BZL_V", CtePise, 0, Zaokrouhleno6},
    {"KVAL_P", "KVAL_P"},
    {"BZL_VYUZ", "BZL_VYUZ"},
    {"BZL_DRUH", "BZL_DRUH"},
    {"POT_VLAST", "POT_VLAST"},
    {"SKUPPARC", "SKUPPARC"},
    {"INV_CIS", "INV_CIS"},
    {"CISLO_TEL", "CISLO_TEL_Lom", Volitelny},
};
// The second name is where the colour is kept, often not the property of the value: BZL_P_br goes
// with BZL_P_st while the area is BZL_P, and KU_KOD_br with KU_KOD_BZL while the code is KU_KOD.
constexpr TBarvaMapy BarvyBezlesi[] = {
    {"BZL_br", "BZL"},
    {"MAJ_KOD_br", "MAJ_KOD_BZL"},
    {"MAJ_DRUH_br", "MAJ_DRUH_BZL"},
    {"KU_KOD_br", "KU_KOD_BZL"},
    {"LES_URAD_br", "LES_URAD_BZL"},
    {"BZL_P0_br", "BZL_P0"},
    {"BZL_P_br", "BZL_P_st"},
    {"BZL_V_br", "BZL_V_st"},
    {"KVAL_P_br", "KVAL_P_BZL"},
    {"BZL_VYUZ_br", "BZL_VYUZ"},
    {"POT_VLAST_br", "POT_VLAST_BZL"},
    {"SKUPPARC_br", "SKUPPARC_BZL"},
    {"BZL_DRUH_br", "BZL_DRUH"},
    {"INV_CIS_BR", "INV_CIS_BZL"},
};

// JP stands here twice, as the number does in the other two areal maps: once both ways, once only
// read into Puvodni_oznaceni. After a read both hold the stored number, say 201; if JP is then set
// to 205, the map writes 205 and leaves Puvodni_oznaceni to ZapisPlochu.
constexpr TSloupecMapy SloupceJinehoPozemku[] = {
    {"Id", "RId", Cte},
    {"Vazba", "Vazba", Cte},
    {"JP", "JP"},
    {"JP", "Puvodni_oznaceni", Cte},
    {"JP_PUPFL", "JP_PUPFL"},
    {"MAJ_KOD", "MAJ_KOD", Pise},
    {"MAJ_DRUH", "MAJ_DRUH", Pise},
    {"KU_KOD", "KU_KOD"},
    {"LES_URAD", "LLES_URAD"},
    {"JP_P0", "JP_P0", CtePise, 0, Zaokrouhleno6},
    {"JP_P", "JP_P", CtePise, 0, Zaokrouhleno6},
    {"JP_V", "JP_V", CtePise, 0, Zaokrouhleno6},
    {"KVAL_P", "KVAL_P"},
    {"JP_VYUZ", "JP_VYUZ"},
    {"DRUH_POZ", "DRUH_POZ_JP", CtePise, 0, nullptr, CisliceNeboNulou},
    {"JP_DRUH", "JP_DRUH"},
    {"POT_VLAST", "POT_VLAST"},
    {"SKUPPARC", "SKUPPARC"},
    {"INV_CIS", "INV_CIS"},
    {"CISLO_TEL", "CISLO_TEL_Lom", Volitelny},
};
// LVS_BR is the one colour of this map that is only written, and its value has no line in
// SloupceJinehoPozemku.
constexpr TBarvaMapy BarvyJinehoPozemku[] = {
    {"JP_br", "JP"},
    {"JP_PUPFL_br", "JP_PUPFL"},
    {"MAJ_KOD_br", "MAJ_KOD_JP"},
    {"MAJ_DRUH_br", "MAJ_DRUH_JP"},
    {"KU_KOD_br", "KU_KOD_JP"},
    {"LES_URAD_br", "LES_URAD_JP"},
    {"JP_P0_br", "JP_P0"},
    {"JP_P_br", "JP_P_st"},
    {"JP_V_br", "JP_V_st"},
    {"KVAL_P_br", "KVAL_P_JP"},
    {"DRUH_POZ_br", "DRUH_POZ_JP"},
    {"JP_VYUZ_br", "JP_VYUZ"},
    {"POT_VLAST_br", "POT_VLAST_JP"},
    {"SKUPPARC_br", "SKUPPARC_JP"},
    {"JP_DRUH_br", "JP_DRUH"},
    {"INV_CIS_BR", "INV_CIS_JP"},
    {"LVS_BR", "LVS_JP", Pise},
};

// DRUH_POZ has no conversion here, unlike in the other-land map, and VYUZITI is kept under
// OP_DRUH, a property not named after its column.
constexpr TSloupecMapy SloupceOstatni[] = {
    {"Id", "RId", Cte},
    {"Vazba", "Vazba", Cte},
    {"OST", "OST"},
    {"OST", "Puvodni_oznaceni", Cte},
    {"MAJ_KOD", "MAJ_KOD", Pise},
    {"MAJ_DRUH", "MAJ_DRUH", Pise},
    {"KU_KOD", "KU_KOD"},
    {"LES_URAD", "LLES_URAD"},
    {"OST_P0", "OST_P0", CtePise, 0, Zaokrouhleno6},
    {"OST_P", "OST_P", CtePise, 0, Zaokrouhleno6},
    {"OST_V", "OST_V", CtePise, 0, Zaokrouhleno6},
    {"KVAL_P", "KVAL_P"},
    {"OST_VYUZ", "OST_VYUZ"},
    {"DRUH_POZ", "DRUH_POZ_OST"},
    {"VYUZITI", "OP_DRUH"},
    {"POT_VLAST", "POT_VLAST"},
    {"SKUPPARC", "SKUPPARC"},
    {"INV_CIS", "INV_CIS"},
    {"CISLO_TEL", "CISLO_TEL_Lom", Volitelny},
};
constexpr TBarvaMapy BarvyOstatni[] = {
    {"OST_br", "OST"},
    {"MAJ_KOD_br", "MAJ_KOD_OST"},
    {"MAJ_DRUH_br", "MAJ_DRUH_OST"},
    {"KU_KOD_br", "KU_KOD_OST"},
    {"LES_URAD_br", "LES_URAD_OST"},
    {"OST_P0_br", "OST_P0"},
    {"OST_P_br", "OST_P_st"},
    {"OST_V_br", "OST_V_st"},
    {"KVAL_P_br", "KVAL_P_OST"},
    {"DRUH_POZ_br", "DRUH_POZ_OST"},
    {"OST_VYUZ_br", "OST_VYUZ"},
    {"POT_VLAST_br", "POT_VLAST_OST"},
    {"SKUPPARC_br", "SKUPPARC_OST"},
    {"VYUZITI_br", "OP_DRUH"},
    {"INV_CIS_BR", "INV_CIS_OST"},
};

/// One kind of areal side row.
struct TDruhPlochy
{
    // The cursor that OtevriTabulku is asked for; it must be the one whose columns Mapa lists.
    K Tabulka;
    TMapaSloupcu Mapa;
    // Read by name after a write to renew Puvodni_oznaceni, so it has to match the property that
    // the map stores in the number's column.
    const char *Cislo; ///< the property of its number
    const char *ChybaCteni;
    const char *ChybaZapisu;
};

const TDruhPlochy Bezlesi{K::Tb_BZL, {SloupceBezlesi, BarvyBezlesi}, "BZL", "Chyba při načítání bezlesí : ",
                          "Chyba při ukládání bezlesí : "};
const TDruhPlochy JinyPozemek{K::Tb_jine, {SloupceJinehoPozemku, BarvyJinehoPozemku}, "JP",
                              "Chyba při načítání jiného pozemku : ", "Chyba při ukládání jiného pozemku : "};
const TDruhPlochy Ostatni{K::Tb_OST, {SloupceOstatni, BarvyOstatni}, "OST", "Chyba při načítání ostatní plochy : ",
                          "Chyba při ukládání ostatní plochy : "};

constexpr TSloupecMapy SloupceKategorie[] = {
    {"Id", "RId", Cte},
    {"Vazba", "Vazba", Cte},
    {"KTG_STR", "KATEGORIE"},
    {"KTG_STR", "Puvodni_oznaceni", Cte},
};
// Pise alone keeps this colour out of reading, which is why NactiKategoriiZRadku98 takes no
// BezBarev.
constexpr TBarvaMapy BarvyKategorie[] = {{"KTG_STR_br", "KATEGORIE", Pise}};
constexpr TMapaSloupcu MapaKategorie{SloupceKategorie, BarvyKategorie};

// One status feeds two columns: ZVL_STATUT as it is and, where the table has it, IZVL_STAT through
// CisloZCislic. IZVL_STAT is only written, so a read takes the status from ZVL_STATUT alone.
constexpr TSloupecMapy SloupceZvlSt[] = {
    {"Id", "RId", Cte},
    {"Vazba", "Vazba", Cte},
    {"ZVL_STATUT", "ZVL_STATUT"},
    {"ZVL_STATUT", "Puvodni_oznaceni", Cte},
    {"IZVL_STAT", "ZVL_STATUT", Pise | KdyzJe, 0, nullptr, CisloZCislic},
};
constexpr TBarvaMapy BarvyZvlSt[] = {{"ZVL_STATUT_br", "ZVL_STATUT"}};
constexpr TMapaSloupcu MapaZvlSt{SloupceZvlSt, BarvyZvlSt};

/// The operation's text, the element and what failed.
void Ohlas(const QString &Text, TObecnyLesniPrvek &Prvek, const std::exception &Chyba)
{
    // An ERadek98 carries its message as a QString; any other exception has only what(), which is
    // taken as UTF-8.
    const auto *radek = dynamic_cast<const ERadek98 *>(&Chyba);
    platform::ui::interaction().error(Text + Prvek.GetPropertyAsString(QStringLiteral("CeleOznaceni"))
                                      + u'\n' + (radek ? radek->Zprava() : QString::fromUtf8(Chyba.what())));
}

// Reads one areal row in steps that build on each other. An exception ends the sequence where it
// stands, so the properties filled by the earlier steps keep what was read.
void NactiPlochu(TLesniPlosnyPrvek &Prvek, TOvr98 &Modul, bool BezBarev, const TDruhPlochy &Druh)
{
    try {
        Table &tabulka = Modul.OtevriTabulku(Druh.Tabulka);
        const TVazanaMapa &mapa = Modul.MapySloupcu().Mapa(Druh.Mapa, tabulka, Prvek);
        mapa.Cti(Prvek);
        // Has to follow Cti: it works on the office code and the KU_KOD that Cti has just put into
        // the element.
        PrevedUradNaORP(Prvek, Modul.MapySloupcu());
        NactiPlosneSloupce98(Prvek, Modul, tabulka, BezBarev);
        if (!BezBarev)
            mapa.CtiBarvy(Prvek);
    } catch (const std::exception &chyba) {
        Ohlas(QString::fromUtf8(Druh.ChybaCteni), Prvek, chyba);
    }
}

// Writes one areal row. The values, the shared areal columns and the colours are set inside a
// single ZapisRadek, so they are stored together or not at all.
void ZapisPlochu(TLesniPlosnyPrvek &Prvek, TOvr98 &Modul, bool BezBarev, const TDruhPlochy &Druh)
{
    try {
        Table &tabulka = Modul.OtevriTabulku(Druh.Tabulka);
        const TVazanaMapa &mapa = Modul.MapySloupcu().Mapa(Druh.Mapa, tabulka, Prvek);
        ZapisRadek(tabulka, [&] {
            mapa.Zapis(Prvek);
            ZapisPlosneSloupce98(Prvek, Modul, tabulka, BezBarev);
            if (!BezBarev)
                mapa.ZapisBarvy(Prvek);
        });
        // The map only reads Puvodni_oznaceni, so it is renewed here by hand. Standing after
        // ZapisRadek, it is skipped when the store throws, and the element still remembers the
        // number its row has.
        Prvek.SetPuvodni_oznaceni(Prvek.GetPropertyAsString(QString::fromLatin1(Druh.Cislo)));
    } catch (const std::exception &chyba) {
        Ohlas(QString::fromUtf8(Druh.ChybaZapisu), Prvek, chyba);
    }
}

} // namespace

void NactiBezlesiZRadku98(TBezlesi &Bezlesi, TOvr98 &Modul, bool BezBarev)
{
    // The parameter hides the constant of the same name; the leading :: reaches the TDruhPlochy in
    // the unnamed namespace.
    NactiPlochu(Bezlesi, Modul, BezBarev, ::Bezlesi);
}

void ZapisBezlesiDoRadku98(TBezlesi &Bezlesi, TOvr98 &Modul, bool BezBarev)
{
    ZapisPlochu(Bezlesi, Modul, BezBarev, ::Bezlesi);
}

void NactiJinyPozemekZRadku98(TJinyPozemek &JinyPozemek, TOvr98 &Modul, bool BezBarev)
{
    NactiPlochu(JinyPozemek, Modul, BezBarev, ::JinyPozemek);
}

void ZapisJinyPozemekDoRadku98(TJinyPozemek &JinyPozemek, TOvr98 &Modul, bool BezBarev)
{
    ZapisPlochu(JinyPozemek, Modul, BezBarev, ::JinyPozemek);
}

void NactiOstatniZRadku98(TOstatni &Ostatni, TOvr98 &Modul, bool BezBarev)
{
    NactiPlochu(Ostatni, Modul, BezBarev, ::Ostatni);
}

void ZapisOstatniDoRadku98(TOstatni &Ostatni, TOvr98 &Modul, bool BezBarev)
{
    ZapisPlochu(Ostatni, Modul, BezBarev, ::Ostatni);
}

void NactiKategoriiZRadku98(TKategorie1 &Kategorie, TOvr98 &Modul)
{
    try {
        Table &tabulka = Modul.OtevriTabulku(K::TB_PREKRYV1);
        Modul.MapySloupcu().Mapa(MapaKategorie, tabulka, Kategorie).Cti(Kategorie);
    } catch (const std::exception &chyba) {
        Ohlas(QStringLiteral("Chyba při načítání kategorie : "), Kategorie, chyba);
    }
}

void ZapisKategoriiDoRadku98(TKategorie1 &Kategorie, TOvr98 &Modul, bool BezBarev)
{
    try {
        Table &tabulka = Modul.OtevriTabulku(K::TB_PREKRYV1);
        const TVazanaMapa &mapa = Modul.MapySloupcu().Mapa(MapaKategorie, tabulka, Kategorie);
        ZapisRadek(tabulka, [&] {
            mapa.Zapis(Kategorie);
            if (!BezBarev)
                mapa.ZapisBarvy(Kategorie);
        });
        // As for the areal rows, only a stored row changes the remembered designation.
        Kategorie.SetPuvodni_oznaceni(Kategorie.GetPropertyAsString(QStringLiteral("KATEGORIE")));
    } catch (const std::exception &chyba) {
        Ohlas(QStringLiteral("Chyba při ukládání kategorie : "), Kategorie, chyba);
    }
}

// Reads in two separate tries, so that a colour that fails gets a message of its own and the
// status already read stays.
void NactiZvlStZRadku98(TZvlSt &ZvlSt, TOvr98 &Modul, bool BezBarev)
{
    // Set in the first try and used in the second, so the bound map must live on in the module's
    // maps after the first block ends.
    const TVazanaMapa *mapa = nullptr;
    try {
        Table &tabulka = Modul.OtevriTabulku(K::Tb_ZvlSt);
        mapa = &Modul.MapySloupcu().Mapa(MapaZvlSt, tabulka, ZvlSt);
        mapa->Cti(ZvlSt);
    } catch (const std::exception &chyba) {
        Ohlas(QStringLiteral("Chyba při načítání ZvlSt : "), ZvlSt, chyba);
        // Without this return the second try could use a map that was never bound.
        return;
    }
    if (BezBarev)
        return;
    try {
        mapa->CtiBarvy(ZvlSt);
    } catch (const std::exception &chyba) {
        Ohlas(QStringLiteral("Chyba při načítání barva ZvlSt : "), ZvlSt, chyba);
    }
}

// Unlike the other writers here it steps through edit, post and edit itself, so that the message
// can name the step: 1 for the values, 3 for the colours, 6 for the post, 7 for going back into
// edit.
void ZapisZvlStDoRadku98(TZvlSt &ZvlSt, TOvr98 &Modul, bool BezBarev)
{
    const Table *otevrena = Modul.Tabulka(K::Tb_ZvlSt);
    if (!otevrena || !otevrena->isOpen()) {
        // Nobody could have found or appended the status's row.
        if (!Modul.VytvorZvlSt())
            return; // told by VytvorZvlSt
        Modul.NovyZvlSt();
    }
    // Asked for again, because the pointer taken above may be null or belong to a table that was
    // not open.
    Table &tabulka = *Modul.Tabulka(K::Tb_ZvlSt);
    // The steps as the message numbers them.
    QChar krok = u'1';
    try {
        const TVazanaMapa &mapa = Modul.MapySloupcu().Mapa(MapaZvlSt, tabulka, ZvlSt);
        // Only a browsed row is put into edit; one that is already being edited or was just
        // appended is written as it is.
        if (tabulka.state() == Table::State::Browse)
            tabulka.edit();
        mapa.Zapis(ZvlSt);
        krok = u'3';
        if (!BezBarev)
            mapa.ZapisBarvy(ZvlSt);
        krok = u'6';
        tabulka.post();
        ZvlSt.SetPuvodni_oznaceni(ZvlSt.ZVL_STATUT());
        krok = u'7';
        tabulka.edit();
    } catch (const std::exception &chyba) {
        // At step 7 the row is already posted and there is nothing to take back; a failure at 1, 3
        // or 6 drops the unposted changes.
        if (krok != u'7')
            ZrusZmenyRadku(tabulka);
        Ohlas(QStringLiteral("Chyba \"%1\" při ukládání ZvlSt : ").arg(krok), ZvlSt, chyba);
    }
}
