/*
 * Moves compartments, their parts and stands between their elements and the current rows of
 * TB_ODD, TB_DL and TB_Porost. The two upper levels are one column map each, written by the local
 * ZapisMapu. A stand takes two maps, because its special status and organisation levels have to be
 * handled between them, in reading and in writing alike. Puvodni_oznaceni follows the designation
 * in the row: it is set on reading and again once a write has gone through. The stand's note is
 * written last, after its row.
 */
#include "forest/database/radky98/RadkyPorostu98.h"

#include "forest/database/radky98/MapaSloupcu.h"
#include "forest/database/radky98/Poznamky98.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "framework/elements/E_Class.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

#include <array>

using platform::data::Table;
using K = TKomponentaOvr98;

namespace {

constexpr unsigned NP = VydaniNarodniPark;
constexpr unsigned SLP = VydaniSLPZelvory;

// ODD feeds two properties. The second line is read only, so a write sets the column once, from
// the property ODD, and Puvodni_oznaceni never reaches the table.
constexpr TSloupecMapy SloupceOddeleni[] = {
    {"ID", "RId", Cte},
    {"VAZBA", "Vazba", Cte},
    {"ODD", "ODD"},
    {"ODD", "Puvodni_oznaceni", Cte},
};
constexpr TBarvaMapy BarvyOddeleni[] = {{"ODD_br", "ODD"}};
constexpr TMapaSloupcu MapaOddeleni{SloupceOddeleni, BarvyOddeleni};

constexpr TSloupecMapy SloupceDilce[] = {
    {"Id", "RId", Cte},
    {"Vazba", "Vazba", Cte},
    {"DIL", "DIL"},
};
constexpr TBarvaMapy BarvyDilce[] = {{"DIL_br", "DIL"}};
constexpr TMapaSloupcu MapaDilce{SloupceDilce, BarvyDilce};

// The stand row in two parts: its special status and organisation levels
// come between them.
constexpr TSloupecMapy SloupcePorostu[] = {
    {"Id", "RId", Cte},
    {"Vazba", "Vazba", Cte},
    {"MAJ_KOD", "MAJ_KOD"},
    {"MAJ_DRUH", "MAJ_DRUH"},
    {"POR", "POR"},
    {"POR", "Puvodni_oznaceni", Cte},
    {"PAS_OHR", "PAS_OHR"}, // read as stored; the property gives it in capitals without blanks
    {"LES_OBL", "LES_OBL"},
    {"LES_PODOBL", "LES_PODOBL"},
    {"KAT_SPEC", "KAT_SPEC"},
    {"ZVL_STATUS", "ZVL_STATUT", CtePise, 0, nullptr, BezMezerUprava},
    {"Vyb_Les", "Vyb_Les", CtePise, SLP},
    {"BezPrir", "BezPrir", CtePise, SLP},
};
// Has no colours of its own: those of the whole stand row hang on the second map, so they are
// handled after the status and the levels are in place.
constexpr TMapaSloupcu MapaPorostu{SloupcePorostu, {}};

// MAJ_KOD and MAJ_DRUH stand in the first map too. Here they are read only, so they are set a
// second time after the status and the levels, yet written once. OLH is read into one property and
// written from another, which needs two lines for the one column.
constexpr TSloupecMapy SloupcePorostuKonec[] = {
    {"MAJ_KOD", "MAJ_KOD", Cte},
    {"MAJ_DRUH", "MAJ_DRUH", Cte},
    {"SDR_POR", "SDR_POR"},
    {"DRUH_POZ", "DRUH_POZ"},
    {"OLH", "OLH_98n", Cte},
    {"OLH", "OLH_98", Pise, 0, nullptr, CisloZCislic},
    {"ZONACE", "ZONACE", CtePise, NP},
    {"CISLO_ZONY", "CISLO_ZONY", CtePise, NP},
};
// Covers columns whose values no map line carries, such as KATEGORIE and the organisation levels.
// The special status has its value in ZVL_STATUS but its colour in ZVL_STATUT_br.
constexpr TBarvaMapy BarvyPorostu[] = {
    {"POR_br", "POR"},
    {"KATEGORIE_br", "KATEGORIE"},
    {"PAS_OHR_br", "PAS_OHR"},
    {"LES_OBL_br", "LES_OBL"},
    {"LES_PODOBL_br", "LES_PODOBL"},
    {"KAT_SPEC_br", "KAT_SPEC"},
    {"ZVL_STATUT_br", "ZVL_STATUT"},
    {"MAJ_KOD_br", "MAJ_KOD"},
    {"OLH_br", "OLH"},
    {"MAJ_DRUH_br", "MAJ_DRUH"},
    {"KTG_STR_br", "KTG_STR"},
    {"ORG_UROVEN1_br", "ORG_UROVEN1"},
    {"ORG_UROVEN2_br", "ORG_UROVEN2"},
    {"ORG_UROVEN3_br", "ORG_UROVEN3"},
    {"SDR_POR_br", "SDR_POR"},
    {"DRUH_POZ_br", "DRUH_POZ"},
};
constexpr TMapaSloupcu MapaPorostuKonec{SloupcePorostuKonec, BarvyPorostu};

constexpr std::array<const char16_t *, 3> SloupceUrovni{u"ORG_UROVEN1", u"ORG_UROVEN2", u"ORG_UROVEN3"};

/// The columns of the organisation levels, all required; found by name
/// once per table, as every stand asks for them.
std::array<int, 3> PoleUrovni(TMapySloupcu &Mapy, const Table &Tabulka)
{
    std::array<int, 3> pole{};
    for (size_t i = 0; i < SloupceUrovni.size(); ++i) {
        pole[i] = Mapy.Pole(Tabulka, SloupceUrovni[i]);
        // A negative index means the table has no such column. Throwing here keeps it from
        // reaching asInteger or NastavSloupec, which are handed these indexes unchecked.
        if (pole[i] < 0)
            throw ChybiSloupec(Tabulka, QString::fromUtf16(SloupceUrovni[i]));
    }
    return pole;
}

/// Every level up to the last one set becomes an element, a level of 0 below
/// a set one too: the writer takes the levels from the set's positions, so a
/// level 3 without a level 2 must not become the second element.
void NactiUrovne(TPorost &Porost, const Table &Tabulka, const std::array<int, 3> &pole)
{
    // Stored levels 5, 0, 7 give 3 here and the elements "5", "0", "7"; 5, 0, 0 give 1 and the
    // single element "5"; three zeros give no element at all. A negative number counts as not set.
    int posledni = 0;
    for (int i = 0; i < 3; ++i)
        if (Tabulka.asInteger(pole[i]) > 0)
            posledni = i + 1;
    for (int i = 0; i < posledni; ++i) {
        const QString text = QString::number(qMax<qint64>(0, Tabulka.asInteger(pole[i])));
        TNazvyLesOdd::SetOrgUroven(Porost, i + 1, text);
        // Relies on the call before it: setting level i + 1 must have left an element at position
        // i. Filling the levels from the lowest up keeps that true.
        PrvkyMnoziny<TOrg_Uroven>(Porost.Org_UrovenMN()).at(i)->SetPuvodni_oznaceni(text);
    }
}

/// The levels the set holds; a column without its element keeps its value.
void ZapisUrovne(TPorost &Porost, TMapySloupcu &Mapy, Table &Tabulka)
{
    // All three columns are looked up before the first is written, so a missing one throws before
    // any level has been changed in the row.
    const std::array<int, 3> pole = PoleUrovni(Mapy, Tabulka);
    for (int i = 0; i < 3; ++i) {
        const QString uroven = TNazvyLesOdd::OrgUroven(Porost, i + 1);
        if (!uroven.isEmpty())
            NastavSloupec(Tabulka, pole[i], uroven.toLongLong());
    }
}

/// The status that ZVL_STATUS made comes from the stand row.
void OznacStatutZPorostu(TPorost &Porost)
{
    // Has to run after the first map is read, since ZVL_STATUT is what makes the status. A single
    // status is marked with Z_Porostu = 1. With several it cannot be told which one came from the
    // row, so none is marked and the user gets a message; with none nothing happens.
    const QList<TZvlSt *> statuty = Porost.ZvlStMN()->Statuty();
    if (statuty.size() == 1)
        VlastnostTridy(TZvlSt::StaticClass(), "Z_Porostu").WriteOrd(*statuty.first(), 1);
    else if (statuty.size() > 1)
        platform::ui::interaction().message(QStringLiteral(" V porostu ")
                                            + Porost.GetPropertyAsString(QStringLiteral("CeleOznaceni"))
                                            + QStringLiteral(" už jsou zvláštní statuty."));
}

/// Writes a level that is one map into its table's edited row, with the
/// colours unless `BezBarev`.
void ZapisMapu(TOvr98 &Modul, K Komponenta, const TMapaSloupcu &Mapa, TObecnyLesniPrvek &Prvek, bool BezBarev)
{
    Table &tabulka = Modul.OtevriTabulku(Komponenta);
    // The map is bound before ZapisRadek begins, so a failure in binding comes before any field is
    // set. Values and colours then go into the same pass and are posted together.
    const TVazanaMapa &mapa = Modul.MapySloupcu().Mapa(Mapa, tabulka, Prvek);
    ZapisRadek(tabulka, [&] {
        mapa.Zapis(Prvek);
        if (!BezBarev)
            mapa.ZapisBarvy(Prvek);
    });
}

} // namespace

void NactiOddeleniZRadku98(TOddeleni &Oddeleni, TOvr98 &Modul, bool BezBarev)
{
    Table &tabulka = Modul.OtevriTabulku(K::TB_ODD);
    const TVazanaMapa &mapa = Modul.MapySloupcu().Mapa(MapaOddeleni, tabulka, Oddeleni);
    if (const int odd = tabulka.fieldIndex(u"ODD"); odd >= 0)
        Oddeleni.SetName(tabulka.asString(odd)); // ODD renames it in its set
    mapa.Cti(Oddeleni);
    if (!BezBarev)
        mapa.CtiBarvy(Oddeleni);
}

void ZapisOddeleniDoRadku98(TOddeleni &Oddeleni, TOvr98 &Modul, bool BezBarev)
{
    ZapisMapu(Modul, K::TB_ODD, MapaOddeleni, Oddeleni, BezBarev);
    // Reached only when the row was written. A compartment stored as 12 and renumbered to 15 keeps
    // "12" if the write throws, which still matches its row, and gets "15" once it has succeeded.
    Oddeleni.SetPuvodni_oznaceni(QString::number(Oddeleni.ODD()));
}

void NactiDilecZRadku98(TDilec &Dilec, TOvr98 &Modul, bool BezBarev)
{
    Table &tabulka = Modul.OtevriTabulku(K::TB_DL);
    const TVazanaMapa &mapa = Modul.MapySloupcu().Mapa(MapaDilce, tabulka, Dilec);
    mapa.Cti(Dilec);
    // The map has no line for Puvodni_oznaceni. It is taken from the property after DIL has been
    // read, so it has the same form as the one ZapisDilecDoRadku98 sets.
    Dilec.SetPuvodni_oznaceni(Dilec.DIL());
    if (!BezBarev)
        mapa.CtiBarvy(Dilec);
}

void ZapisDilecDoRadku98(TDilec &Dilec, TOvr98 &Modul, bool BezBarev)
{
    ZapisMapu(Modul, K::TB_DL, MapaDilce, Dilec, BezBarev);
    Dilec.SetPuvodni_oznaceni(Dilec.DIL());
}

void NactiPorostZRadku98(TPorost &Porost, TOvr98 &Modul, bool BezBarev)
{
    Table &tabulka = Modul.OtevriTabulku(K::TB_Porost);
    const TVazanaMapa &zacatek = Modul.MapySloupcu().Mapa(MapaPorostu, tabulka, Porost);
    // Both references are used further down, so binding the second map must leave the first one
    // valid.
    const TVazanaMapa &konec = Modul.MapySloupcu().Mapa(MapaPorostuKonec, tabulka, Porost);
    // Every column is there before anything is read.
    const std::array<int, 3> urovne = PoleUrovni(Modul.MapySloupcu(), tabulka);
    zacatek.Cti(Porost);
    OznacStatutZPorostu(Porost);
    NactiUrovne(Porost, tabulka, urovne);
    konec.Cti(Porost);
    if (!BezBarev)
        konec.CtiBarvy(Porost);
}

void ZapisPorostDoRadku98(TPorost &Porost, TOvr98 &Modul, bool BezBarev)
{
    Table &tabulka = Modul.OtevriTabulku(K::TB_Porost);
    const TVazanaMapa &zacatek = Modul.MapySloupcu().Mapa(MapaPorostu, tabulka, Porost);
    const TVazanaMapa &konec = Modul.MapySloupcu().Mapa(MapaPorostuKonec, tabulka, Porost);
    // Everything for the stand row goes into this one pass. A column that fails in the second map
    // therefore also stops the columns set by the first from being posted.
    ZapisRadek(tabulka, [&] {
        zacatek.Zapis(Porost);
        // No map writes this column; its number is worked out from the stand's set of categories.
        NastavSloupec(tabulka, u"KATEGORIE", qint64(TNazvyLesOdd::KATEGORIEint(*Porost.Kategorie1MN())));
        ZapisUrovne(Porost, Modul.MapySloupcu(), tabulka);
        konec.Zapis(Porost);
        if (!BezBarev)
            konec.ZapisBarvy(Porost);
    });
    // From here on the stand row is stored. If writing the note throws, the row and the new
    // Puvodni_oznaceni stay as they are.
    Porost.SetPuvodni_oznaceni(Porost.POR());
    // Without colours the note is handed no colour at all (nullopt), which differs from handing it
    // a default one.
    ZapisPoznamku98(Modul, K::TB_POR_POZN, &TOvr98::NovaPoznamkaPorostu,
                    Porost.GetPropertyAsString(QStringLiteral("POR_TEXT_Vse")),
                    BezBarev ? std::nullopt
                             : std::optional(BarvaNaCislo(BarvaProperty(&Porost, QStringLiteral("POR_TEXT_Vse")))));
}
