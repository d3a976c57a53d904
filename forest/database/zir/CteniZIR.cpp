// The element tree read from the state-forest tables: one selection per
// level, keyed by the designations of the elements already built, each row
// copied into its element by a column table.

#include "forest/database/zir/CteniZIR.h"

#include "forest/database/radky98/MapaSloupcu.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/RemoteDatabase.h"
#include "platform/data/Table.h"

#include <initializer_list>

using platform::data::Table;

namespace {

/// How a column reaches its property.
enum class TPrevod {
    Hodnota, ///< unchanged, in the property's kind
    Cislice, ///< the number the digits of its text make (TextNaCislo)
};

// One line of a column table: the database column, the published property that takes it and the
// conversion between them. Without a third member the value goes over unchanged.
struct TSloupecZIR
{
    const char *Sloupec;
    const char *Vlastnost;
    TPrevod Prevod = TPrevod::Hodnota;
};

using TMapaZIR = std::initializer_list<TSloupecZIR>;

// The index of a column that must be there. A selection without it ends the reading with an
// exception, so a changed table is not read as empty values.
int Pole(const Table &Radek, const QString &Sloupec)
{
    const int pole = Radek.fieldIndex(Sloupec);
    if (pole < 0)
        throw ChybiSloupec(Radek, Sloupec);
    return pole;
}

QString Text(const Table &Radek, const char *Sloupec)
{
    return Radek.asString(Pole(Radek, QString::fromLatin1(Sloupec)));
}

/// The columns of the current row into the element's properties, through
/// their published setters.
void Kopiruj(const Table &Radek, TElement &Prvek, TMapaZIR Mapa)
{
    // The setters run in the order of the table's lines, so a property whose setter relies on
    // another must stand below it.
    for (const TSloupecZIR &s : Mapa) {
        const TPropInfo &vlastnost = VlastnostTridy(Prvek.ClassType(), s.Vlastnost);
        const int pole = Pole(Radek, QString::fromLatin1(s.Sloupec));
        // The conversion to a number starts from the column's text; the other branch lets the
        // property's description decide the kind of value.
        NastavVlastnost(Prvek, vlastnost,
                        s.Prevod == TPrevod::Cislice ? QVariant(qint64(TextNaCislo(Radek.asString(pole))))
                                                     : CtiSloupecProVlastnost(Radek, pole, vlastnost));
    }
}

/// The element of that name in the set, made when missing (NovyNeboAktualniPrvek).
template <class E> E &NovyNeboAktualni(TLesniMnozina *Mnozina, const QString &Jmeno)
{
    // The set makes the found or new element its current one, which is then fetched. The cast is
    // unchecked: E must be the type this set holds.
    Mnozina->SetNovyNeboAktualniPrvek(Jmeno);
    return *static_cast<E *>(Mnozina->AktualniPrvek());
}

// Column tables, one per kind of element. A TMapaZIR only points at its array, which lives as long
// as the constant because the constant is initialised directly from the braces; a copy of a local
// list would dangle.
const TMapaZIR Porost{{"POR", "POR"},         {"MAJ_KOD", "MAJ_KOD"},     {"PAS_OHR", "PAS_OHR"},
                      {"LES_OBL", "LES_OBL"}, {"SDR_POR", "SDR_POR"},     {"OLH", "OLH_98n"},
                      {"HIST_ROZD", "HIST_ROZD"}, {"HIST_LHC", "HIST_LHC", TPrevod::Cislice},
                      {"HIST_LHPOD", "HIST_LHPOD"}};
const TMapaZIR Kategorie{{"KATEGORIE", "KATEGORIE"}, {"PORADI", "RId"}};
const TMapaZIR Bezlesi{{"BZL", "BZL"},       {"KU_KOD", "KU_KOD"},
                       {"LES_URAD", "LES_URAD", TPrevod::Cislice},
                       {"BZL_P0", "BZL_P0"}, {"BZL_V", "BZL_V"},   {"BZL_P", "BZL_P"},
                       {"KVAL_P", "KVAL_P", TPrevod::Cislice},   {"BZL_VYUZ", "BZL_VYUZ"},
                       {"BZL_DRUH", "BZL_DRUH"}};
const TMapaZIR JinyPozemek{{"JP", "JP"},       {"KU_KOD", "KU_KOD"}, {"LES_URAD", "LES_URAD"},
                           {"JP_P0", "JP_P0"}, {"JP_V", "JP_V"},     {"JP_P", "JP_P"},
                           {"KVAL_P", "KVAL_P"}, {"JP_DRUH", "JP_DRUH"}, {"JP_VYUZ", "JP_VYUZ"}};
// PSK goes to PSK_Nactene, not to the property PSK: the loaded designation serves as the key of
// the storeys, and PSK itself is set at the end of the method Skupina.
const TMapaZIR Skupina{{"PSK", "PSK_Nactene"}, {"PSK_P0", "PSK_P0"},
                       {"PSK_V", "PSK_V"},     {"PSK_P", "PSK_P"},
                       {"KVAL_P", "KVAL_P", TPrevod::Cislice}, {"LES_URAD", "LES_URAD"},
                       {"SLT", "SLT"},         {"LT", "LT"},
                       {"TER_TYP", "TER_TYP"}, {"PRIB_VZD", "PRIB_VZD"},
                       {"KU_KOD", "KU_KOD"},   {"PSK_TEXT", "PSK_TEXT"},
                       {"HOSP_ZP", "HOSP_ZP", TPrevod::Cislice}};
// ETAZ is kept as loaded in ETAZ_nactene; the method Etaz sets the property ETAZ from the same
// column in an adjusted form.
const TMapaZIR Etaz{{"ETAZ", "ETAZ_nactene"}, {"ETAZ_PS", "ETAZ_PS"},     {"ETAZ_PP", "ETAZ_PP"},
                    {"HS", "HS"},             {"OBMYTI", "OBMYTI"},       {"OBN_DOBA", "OBN_DOBA"},
                    {"MZD", "MZDs"},          {"VEK", "VEK"},             {"ZAKM", "ZAKM"},
                    {"HOSP_TV", "HOSP_TV"},   {"M_Z_ZASOBY", "M_Z_ZASOBY"}, {"PRO_P", "PRO_P"},
                    {"PRO_NAL", "PRO_NAL"},   {"PRO_POC", "PRO_POC"},     {"TV_P", "TV_P"},
                    {"TV_NAL", "TV_NAL"},     {"TV_POC", "TV_POC"},       {"TO_P", "TO_P"},
                    {"TO_NAL", "TO_NAL"},     {"TO_DUVOD", "TO_DUVOD"},   {"TO_ZPUSOB", "TO_ZPUSOB"},
                    {"TVYB_P", "TVYB_P"},     {"TVYB_NAL", "TVYB_NAL"},   {"M_TEZ_PROC", "M_TEZ_PROC"},
                    {"ODVOZ_TEZ", "ODVOZ_TEZ"}};
// Two more columns of the T_ETAZ row, apart from the table above because they are copied only
// after the storey's children are read.
const TMapaZIR ZalesneniEtaze{{"ZAL_DRUH", "ZAL_DRUH"}, {"ZAL_P", "ZAL_P"}};
const TMapaZIR Drevina{{"DR_ZKR", "DR_ZKR"},     {"PROC_SOUS", "PROC_SOUS"}, {"DR_PUVOD", "DR_PUVOD"},
                       {"ZAST", "ZAST"},         {"VYSKA", "VYSKA"},         {"TLOUSTKA", "TLOUSTKA"},
                       {"GEN_KLAS", "GEN_KLAS"}, {"VYB_STR", "VYB_STR"},     {"DR_KVAL", "DR_KVAL"},
                       {"DR_TVYB", "DR_TVYB"},   {"BON_R", "BON_R", TPrevod::Cislice},
                       {"BON_A", "BON_A"},       {"DR_ZAS_HA", "DR_ZAS_HA"}, {"DR_ZAS_CEL", "DR_ZAS_CEL"},
                       {"IMISE", "IMISE"},       {"DR_TV", "DR_TV"},         {"DR_TO", "DR_TO"},
                       {"DR_ZAS_TAB", "ZAS_TAB_HA"}};
const TMapaZIR Zalesneni{{"ZAL_DR", "ZAL_DR"}, {"ZAL_DR_P", "ZAL_DR_P"}};
const TMapaZIR Poskozeni{{"POSKOZ_D", "POSKOZ_D"}, {"POSKOZ_R", "POSKOZ_R"}};

const QString LHC_ID = QStringLiteral("LHC_ID");
const QString ODD = QStringLiteral("ODD");
// The key columns of each level extend those of the level above: 2 for T_DIL, 3 for T_POR, 5
// inside a stand, 6 inside a group, 7 inside a storey and 9 inside a species. The order must match
// that in which SKlici appends the values to mKlice. Each list is built from the one before it, so
// their order of declaration matters too.
const QStringList KliceDilce{LHC_ID, ODD};
const QStringList KlicePorostu = KliceDilce + QStringList{QStringLiteral("DIL")};
const QStringList KliceVPorostu = KlicePorostu + QStringList{QStringLiteral("POR"), QStringLiteral("MAJ_KOD")};
const QStringList KliceVeSkupine = KliceVPorostu + QStringList{QStringLiteral("PSK")};
const QStringList KliceVEtazi = KliceVeSkupine + QStringList{QStringLiteral("ETAZ")};
const QStringList KliceVDrevine = KliceVEtazi + QStringList{QStringLiteral("DR_ZKR"), QStringLiteral("PROC_SOUS")};

/// A whole number held as text, as the numeric key columns compare it.
qint64 CisloVlastnosti(TElement &Prvek, const char *Vlastnost)
{
    return TextNaCislo(Prvek.GetPropertyAsString(QString::fromLatin1(Vlastnost)));
}

} // namespace

/// One compartment: the key values of the level being read are kept on the
/// way down, so each selection binds its parent's values.
class TCteniZIR::TCteniOddeleni
{
public:
    // The unit's identifier is the first key of every level and stays in the list for the object's
    // life.
    TCteniOddeleni(TCteniZIR &Cteni, qint64 LhcId)
        : mCteni(Cteni)
        , mKlice{LhcId}
    {
    }

    std::unique_ptr<TOddeleni> Oddeleni(const Table &Radek);

private:
    std::unique_ptr<Table> Vyber(const char *Tabulka, const QStringList &Klice)
    {
        // Binds as many leading values as there are key columns; with the three columns of
        // KlicePorostu these are unit, compartment and the DIL value.
        return mCteni.Vyber(QString::fromLatin1(Tabulka), Klice, mKlice.mid(0, Klice.size()));
    }
    /// Every row of a selection, the row positioned for `Radek`.
    template <class F> void ProKazdy(const char *Tabulka, const QStringList &Klice, F Radek)
    {
        // The walk goes depth first and each level has a table of its own, so a prepared selection
        // is not run again while its earlier rows are still being walked.
        const auto radky = Vyber(Tabulka, Klice);
        for (radky->first(); !radky->eof(); radky->next())
            Radek(*radky);
    }
    /// The keys of the level below, added for its walk and dropped after it.
    template <class F> void SKlici(const QVariantList &Klice, F Prace)
    {
        // The length before the append is restored afterwards, so siblings start from the same
        // keys. If Prace throws, the keys stay; that does no harm as long as a reader serves one
        // compartment and is dropped with the exception.
        const qsizetype pred = mKlice.size();
        mKlice.append(Klice);
        Prace();
        mKlice.resize(pred);
    }

    void Porost(TPorost &Porost, const Table &Radek);
    void OrganizacniUrovne(TPorost &Porost, const Table &Radek);
    void Skupina(TPorostniSkupina &Skupina, const Table &Radek);
    void Etaz(TEtaz &Etaz, const Table &Radek);
    void Drevina(TDrevina &Drevina, const Table &Radek);

    TCteniZIR &mCteni;
    QVariantList mKlice;
};

std::unique_ptr<TOddeleni> TCteniZIR::TCteniOddeleni::Oddeleni(const Table &Radek)
{
    auto oddeleni = std::make_unique<TOddeleni>();
    oddeleni->SetName(Text(Radek, "ODD")); // ODD renames it in its set
    Kopiruj(Radek, *oddeleni, {{"ODD", "ODD"}});
    // The lambdas capture by reference and run at once, inside SKlici and ProKazdy, so the local
    // elements they use are still alive.
    SKlici({oddeleni->ODD()}, [&] {
        ProKazdy("T_DIL", KliceDilce, [&](const Table &dil) {
            const QString jmeno = Text(dil, "DIL");
            auto &dilec = NovyNeboAktualni<TDilec>(oddeleni->DilecMN(), jmeno);
            Kopiruj(dil, dilec, {{"DIL", "DIL"}});
            // The key is the text of the row, not the property read back, so T_POR is asked for
            // the value as T_DIL holds it.
            SKlici({jmeno}, [&] {
                ProKazdy("T_POR", KlicePorostu, [&](const Table &por) {
                    Porost(NovyNeboAktualni<TPorost>(dilec.PorostMN(), Text(por, "POR")), por);
                });
            });
        });
    });
    return oddeleni;
}

void TCteniZIR::TCteniOddeleni::Porost(TPorost &Porost, const Table &Radek)
{
    // The leading :: picks the column table; inside the class the plain name means the parameter
    // or the method. The copy must come first, because the keys below are read back from the
    // stand's properties.
    Kopiruj(Radek, Porost, ::Porost);
    OrganizacniUrovne(Porost, Radek);
    Porost.POR_TEXT().append(Text(Radek, "POR_TEXT"));
    SKlici({Porost.GetPropertyAsString(QStringLiteral("POR")), CisloVlastnosti(Porost, "MAJ_KOD")}, [&] {
        ProKazdy("T_PSK", KliceVPorostu, [&](const Table &psk) {
            Skupina(NovyNeboAktualni<TPorostniSkupina>(Porost.PorostniSkupinaMN(), Text(psk, "PSK")), psk);
        });
        // Only the first row counts: the stand has one ZVL_STATUT. Without a row the property is
        // left as it was.
        const auto statuty = Vyber("T_ZVS", KliceVPorostu);
        statuty->first();
        if (!statuty->eof())
            Kopiruj(*statuty, Porost, {{"ZVL_STATUT", "ZVL_STATUT"}});
        ProKazdy("T_KATEG", KliceVPorostu, [&](const Table &ktg) {
            Kopiruj(ktg, NovyNeboAktualni<TKategorie1>(Porost.Kategorie1MN(), Text(ktg, "KATEGORIE")), Kategorie);
            // KAT_SPEC belongs to the stand, though it is read from the category rows: with
            // several rows the last one read decides.
            Kopiruj(ktg, Porost, {{"KAT_SPEC", "KAT_SPEC", TPrevod::Cislice}});
        });
        ProKazdy("T_BZL", KliceVPorostu, [&](const Table &bzl) {
            Kopiruj(bzl, NovyNeboAktualni<TBezlesi>(Porost.BezlesiMN(), Text(bzl, "BZL")), Bezlesi);
        });
        ProKazdy("T_JP", KliceVPorostu, [&](const Table &jp) {
            Kopiruj(jp, NovyNeboAktualni<TJinyPozemek>(Porost.JinyPozemekMN(), Text(jp, "JP")), JinyPozemek);
        });
    });
}

/// Levels 1 to 3 from ORG_UR1 ... ORG_UR3. Each level gets an element of
/// its own, also when two levels carry one code, so that every level can
/// be filled.
void TCteniZIR::TCteniOddeleni::OrganizacniUrovne(TPorost &Porost, const Table &Radek)
{
    TOrg_UrovenMN &urovne = *Porost.Org_UrovenMN();
    for (const char *sloupec : {"ORG_UR1", "ORG_UR2", "ORG_UR3"}) {
        const QString kod = Text(Radek, sloupec);
        // The seventh character of the column name is the level: "ORG_UR2" gives 2.
        const int uroven = sloupec[6] - '0';
        // An element is added only while the set is shorter than the level. In an empty set level
        // 1 adds the first and level 2 the second, so the index uroven - 1 below exists.
        if (urovne.PocetPrvku() < uroven)
            urovne.SetNovyPrvekVzdy(kod);
        PrvkyMnoziny<TOrg_Uroven>(urovne).at(uroven - 1)->SetPropertyAsInteger(QStringLiteral("ORG_UROVEN"),
                                                                              TextNaCislo(kod));
    }
}

void TCteniZIR::TCteniOddeleni::Skupina(TPorostniSkupina &Skupina, const Table &Radek)
{
    Kopiruj(Radek, Skupina, ::Skupina);
    // The storeys are selected by the designation as loaded; PSK is not set yet at this point.
    SKlici({Skupina.GetPropertyAsString(QStringLiteral("PSK_Nactene"))}, [&] {
        ProKazdy("T_ETAZ", KliceVeSkupine, [&](const Table &etaz) {
            Etaz(NovyNeboAktualni<TEtaz>(Skupina.EtazMN(), Text(etaz, "ETAZ")), etaz);
        });
    });
    // Computed from the whole group, so it has to follow the walk that fills its storeys.
    Skupina.SetPropertyAsString(QStringLiteral("PSK"), TNazvyLesOdd::PSKzEtaziProKont1(Skupina));
}

void TCteniZIR::TCteniOddeleni::Etaz(TEtaz &Etaz, const Table &Radek)
{
    Kopiruj(Radek, Etaz, ::Etaz);
    const QString nactene = Text(Radek, "ETAZ");
    // The model gets the adjusted designation, while the selections below bind the unadjusted
    // text, since that is what the row above them holds.
    Etaz.SetPropertyAsString(QStringLiteral("ETAZ"), UpravCastOznaceniBezNuly(nactene));
    SKlici({nactene}, [&] {
        ProKazdy("T_DREVIN", KliceVEtazi, [&](const Table &dr) {
            // The species is named by its abbreviation as the model writes
            // it, so that a second row of one abbreviation finds it.
            QString zkratka = Text(dr, "DR_ZKR");
            UpravZkratkuDreviny(zkratka);
            Drevina(NovyNeboAktualni<TDrevina>(Etaz.DrevinaMN(), zkratka), dr);
        });
        ProKazdy("T_ZAL_DR", KliceVEtazi, [&](const Table &zal) {
            Kopiruj(zal, NovyNeboAktualni<TZalesneni>(Etaz.ZalesneniMN(), Text(zal, "ZAL_DR")), Zalesneni);
        });
    });
    // Last on purpose: whatever the species and replanting rows may have done to ZAL_DRUH and
    // ZAL_P, the values of the storey's own row stand.
    Kopiruj(Radek, Etaz, ZalesneniEtaze);
}

void TCteniZIR::TCteniOddeleni::Drevina(TDrevina &Drevina, const Table &Radek)
{
    {
        // The stored volumes reach the properties unchanged whatever the
        // display of volumes under bark says.
        const TZasobySKurou sKurou;
        // The guard lives only in this block, so it is gone before the damage rows are read.
        Kopiruj(Radek, Drevina, ::Drevina);
    }
    // The abbreviation as the row holds it: the model pads it with blanks,
    // which a text column of the damage table need not hold.
    SKlici({Text(Radek, "DR_ZKR"), CisloVlastnosti(Drevina, "PROC_SOUS")}, [&] {
        ProKazdy("T_POSKOZ", KliceVDrevine, [&](const Table &skoda) {
            Kopiruj(skoda, NovyNeboAktualni<TPoskozeni>(Drevina.PoskozeniMN(), Text(skoda, "POSKOZ_D")), Poskozeni);
        });
    });
}

TCteniZIR::TCteniZIR(platform::data::RemoteDatabase &Databaze)
    : mDatabaze(Databaze)
{
}

TCteniZIR::~TCteniZIR() = default;

std::unique_ptr<Table> TCteniZIR::Vyber(const QString &Tabulka, const QStringList &Klice, const QVariantList &Hodnoty)
{
    // The map is keyed by table alone, so each table must always come with the same key columns.
    // If the preparation throws, the slot stays empty and the next call tries again.
    std::unique_ptr<platform::data::RemoteSelect> &vyber = mVybery[Tabulka];
    if (!vyber)
        vyber = mDatabaze.prepareSelect(Tabulka, Klice);
    return vyber->rows(Hodnoty);
}

void TCteniZIR::NactiLHCzZIR(TLHC &LHC, qint32 LHC_KOD, qint32 LHC_ID)
{
    // The parameter LHC_ID hides the constant of that name, so the column needs the ::, while the
    // value list takes the parameter.
    const auto radky = Vyber(QStringLiteral("T_LHC"), {QStringLiteral("LHC_KOD"), ::LHC_ID}, {LHC_KOD, LHC_ID});
    radky->first();
    // Without a row the header is cleared explicitly, so a unit object used before does not keep
    // its old code and name.
    if (radky->eof()) {
        LHC.SetPropertyAsInteger(QStringLiteral("LHC_KOD"), 0);
        LHC.SetPropertyAsInteger(QStringLiteral("LHC_KOD_ID"), 0);
        LHC.SetPropertyAsString(QStringLiteral("LHC_NAZ"), QString());
        return;
    }
    Kopiruj(*radky, LHC, {{"LHC_KOD", "LHC_KOD"}, {"LHC_ID", "LHC_KOD_ID"}, {"LHC_NAZ", "LHC_NAZ"}});
}

std::unique_ptr<TOddeleni> TCteniZIR::NactiOddeleniZLCR(const Table &Oddeleni)
{
    // A new reader for each compartment starts with the unit's identifier as its only key. The row
    // must stay current until the call returns, as its columns are read from it.
    return TCteniOddeleni(*this, Oddeleni.asInteger(Pole(Oddeleni, LHC_ID))).Oddeleni(Oddeleni);
}

std::unique_ptr<TOddeleni> TCteniZIR::NajdiANactiOddeleniZIR(qint32 Id, qint32 Cislo)
{
    const auto radky = Vyber(QStringLiteral("T_ODD"), KliceDilce, {Id, Cislo});
    radky->first();
    // A missing compartment is an ordinary result and gives a null pointer; database errors come
    // as exceptions.
    if (radky->eof())
        return {};
    // The selection stays open in this function while the compartment is built from its current
    // row.
    return NactiOddeleniZLCR(*radky);
}
