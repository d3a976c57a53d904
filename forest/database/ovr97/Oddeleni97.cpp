// The element tree read from the older stand tables: the unit header from
// LHC.DB and one compartment with every row below it, through the master
// links of the module's cursors. Each level is a column map and the rules
// of its rows; the reader changes no data.

#include "forest/database/ovr97/Sp_ovr97.h"

#include "forest/database/ovr98/Kfindtab.h"
#include "forest/database/radky98/MapaSloupcu.h"
#include "forest/database/radky98/NovePrvky.h"
#include "forest/model/lesmiry/E_LesOddKategorie.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "platform/data/Table.h"
#include "platform/ui/Interaction.h"

using platform::data::Table;
using K = TKomponentaOvr97;

namespace {

constexpr TSloupecMapy SloupceLHC[] = {
    {"LHC_KOD", "LHC_KOD", Cte}, {"LHC_NAZ", "LHC_NAZ", Cte}, {"LHP_OD", "LHP_OD", Cte},
    {"LHP_DO", "LHP_DO", Cte},   {"ETAT_TO", "ETAT_TO", Cte}, {"ETAT_TV", "ETAT_TV", Cte},
};
constexpr TSloupecMapy SloupceOddeleni[] = {
    {"ID", "RId", Cte}, {"VAZBA", "Vazba", Cte}, {"ODD", "ODD", Cte},
};
constexpr TSloupecMapy SloupceDilce[] = {
    {"ID", "RId", Cte}, {"VAZBA", "Vazba", Cte}, {"DIL", "DIL", Cte},
};
constexpr TSloupecMapy SloupcePorostu[] = {
    {"ID", "RId", Cte},           {"VAZBA", "Vazba", Cte},         {"MAJ_KOD", "MAJ_KOD", Cte},
    {"MAJ_DRUH", "MAJ_DRUH", Cte}, {"POR", "POR", Cte},             {"PAS_OHR", "PAS_OHR", Cte},
    {"LES_OBL", "LES_OBL", Cte},   {"KAT_SPEC", "KAT_SPEC", Cte},   {"ZVL_STATUS", "ZVL_STATUT", Cte},
    {"SDR_POR", "SDR_POR", Cte},   {"DRUH_POZ", "DRUH_POZ", Cte},   {"OLH", "OLH_98n", Cte},
};
constexpr TSloupecMapy SloupceKategorie[] = {
    {"ID", "RId", Cte}, {"VAZBA", "Vazba", Cte}, {"Ktg_str", "KATEGORIE", Cte},
};
// The areal columns of the side rows: the office code is kept as stored.
constexpr TSloupecMapy SloupceBezlesi[] = {
    {"ID", "RId", Cte},           {"VAZBA", "Vazba", Cte},         {"BZL", "BZL", Cte},
    {"KU_KOD", "KU_KOD", Cte},    {"LES_URAD", "LLES_URAD", Cte},  {"BZL_P0", "BZL_P0", Cte},
    {"BZL_P", "BZL_P", Cte},      {"BZL_V", "BZL_V", Cte},         {"KVAL_P", "KVAL_P", Cte},
    {"BZL_VYUZ", "BZL_VYUZ", Cte}, {"POT_VLAST", "POT_VLAST", Cte}, {"SKUPPARC", "SKUPPARC", Cte},
    {"Vyuziti", "VYUZITI", Cte},
};
constexpr TSloupecMapy SloupceJinehoPozemku[] = {
    {"ID", "RId", Cte},              {"VAZBA", "Vazba", Cte},         {"JP", "JP", Cte},
    {"JP_PUPFL", "JP_PUPFL", Cte},   {"KU_KOD", "KU_KOD", Cte},       {"LES_URAD", "LLES_URAD", Cte},
    {"JP_P0", "JP_P0", Cte},         {"JP_P", "JP_P", Cte},           {"JP_V", "JP_V", Cte},
    {"KVAL_P", "KVAL_P", Cte},       {"DRUH_POZ", "DRUH_POZ_JP", Cte}, {"JP_VYUZ", "JP_VYUZ", Cte},
    {"POT_VLAST", "POT_VLAST", Cte}, {"SKUPPARC", "SKUPPARC", Cte},   {"Vyuziti", "VYUZITI", Cte},
};
constexpr TSloupecMapy SloupceOstatni[] = {
    {"ID", "RId", Cte},              {"VAZBA", "Vazba", Cte},          {"OST", "OST", Cte},
    {"KU_KOD", "KU_KOD", Cte},       {"LES_URAD", "LLES_URAD", Cte},   {"OST_P0", "OST_P0", Cte},
    {"OST_P", "OST_P", Cte},         {"OST_V", "OST_V", Cte},          {"KVAL_P", "KVAL_P", Cte},
    {"DRUH_POZ", "DRUH_POZ_OST", Cte}, {"OST_VYUZ", "OST_VYUZ", Cte},  {"POT_VLAST", "POT_VLAST", Cte},
    {"SKUPPARC", "SKUPPARC", Cte},   {"Vyuziti", "VYUZITI", Cte},
};
constexpr TSloupecMapy SloupceSkupiny[] = {
    {"ID", "RId", Cte},
    {"VAZBA", "Vazba", Cte},
    {"PSK", "PSK", Cte},
    {"LES_URAD", "LLES_URAD", Cte},
    {"KU_KOD", "KU_KOD", Cte},
    {"LT", "LT", Cte},
    {"SLT", "SLT", Cte},
    {"PRIB_VZD", "PRIB_VZD", Cte},
    {"HOSP_TVAR", "HOSP_TVAR", Cte},
    {"TER_TYP", "TER_TYP", Cte},
    {"Terenni_skupina", "Terenni_skupina", Cte},
    {"Uzivatel", "Uzivatel", Cte},
    {"HOSP_ZP", "HOSP_ZP", Cte},
    {"PSK_P", "PSK_P", Cte},
    {"PSK_P0", "PSK_P0", Cte},
    {"PSK_V", "PSK_V", Cte},
    {"KVAL_P", "KVAL_P", Cte},
    {"POT_VLAST", "POT_VLAST", Cte},
    {"SKUPPARC", "SKUPPARC", Cte},
    {"DAN", "DAN", Cte},
};
constexpr TSloupecMapy SloupceEtaze[] = {
    {"ID", "RId", Cte},
    {"VAZBA", "Vazba", Cte},
    {"ETAZ", "ETAZ", Cte},
    {"HS", "HS", Cte},
    {"ETAZ_PP", "ETAZ_PP", Cte},
    {"ETAZ_PS", "ETAZ_PS", Cte},
    {"OBMYTI", "OBMYTI", Cte},
    {"OBN_DOBA", "OBN_DOBA", Cte},
    {"POC_OBNOVY", "POC_OBNOVY", Cte},
    {"VEK", "VEK", Cte},
    {"ZAKM", "ZAKM", Cte},
    {"Metoda_zjisteni_zasoby", "M_Z_ZASOBY", Cte},
    {"Rok_zjisteni_zasoby", "Rok_zjisteni_zasoby", Cte},
    {"MZD", "MZDs", Cte},
    {"HOSP_TV", "HOSP_TV", Cte},
};
constexpr TSloupecMapy SloupceProrezavky[] = {
    {"N_Plocha", "PRO_P", Cte}, {"N_Nalehavost", "PRO_NAL", Cte}, {"Pocet_Zasahu", "PRO_POC", Cte},
};
constexpr TSloupecMapy SloupceVychovne[] = {
    {"N_Plocha", "TV_P", Cte}, {"N_Nalehavost", "TV_NAL", Cte}, {"Pocet_Zasahu", "TV_POC", Cte},
};
constexpr TSloupecMapy SloupceObnovni[] = {
    {"N_Plocha", "TO_P", Cte}, {"N_Nalehavost", "TO_NAL", Cte}, {"Duvod", "TO_DUVOD", Cte},
};
constexpr TSloupecMapy SloupceZalesneni[] = {
    {"ID", "RId", Cte},           {"Vazba", "Vazba", Cte},           {"N_Druh_vykonu", "ZAL_DRUH", Cte},
    {"N_Plocha", "ZAL_P", Cte},   {"N_Zkratka_dreviny", "ZAL_DR", Cte}, {"N_Procento", "ZAL_DR_P", Cte},
    {"ZpZadTV", "ZpZadZal", Cte},
};
constexpr TSloupecMapy SloupceDreviny[] = {
    {"ID", "RId", Cte},
    {"VAZBA", "Vazba", Cte},
    {"DR_ZKR", "DR_ZKR", Cte},
    {"ZAST", "ZAST", Cte},
    {"TLOUSTKA", "TLOUSTKA", Cte},
    {"VYSKA", "VYSKA", Cte},
    {"BON_A", "BON_A", Cte},
    {"ZAS_TAB_HA", "ZAS_TAB_HA", Cte},
    {"DR_ZAS_HA", "DR_ZAS_HA", Cte},
    {"DR_ZAS_CELK", "DR_ZAS_CEL", Cte},
    {"POCET_KMENU", "POCET_KMENU", Cte},
    {"VYCETNI_ZAKLADNA", "VYCETNI_ZAKLADNA", Cte},
    {"GEN_KLAS", "GEN_KLAS", Cte},
    {"VYB_STR", "VYB_STR", Cte},
    {"PUVOD_DR", "DR_PUVOD", Cte},
    {"IMISE", "IMISE", Cte},
    {"PROC_SOUS", "PROC_SOUS", Cte},
    {"DR_KVAL", "DR_KVAL", Cte},
    {"BON_R", "BON_R", Cte},
    {"Vi", "Vi", Cte},
    {"METODA_ZJISTENI_PRIRUSTU", "METODA_ZJISTENI_PRIRUSTU", Cte},
    {"DR_CBP", "DR_CBP", Cte},
    {"PLOCHA_DREVINY", "PLOCHA_DREVINY", Cte},
    {"ZPZADZAS", "ZPZADZAS", Cte},
};
constexpr TSloupecMapy SloupceVychovneDreviny[] = {
    {"N_Objem", "DR_TV", Cte}, {"N_Procento", "N_ProcentoTV", Cte}, {"N_ObjemHa", "N_ObjemHaTV", Cte},
    {"ZpZadTV", "ZpZadTV", Cte},
};
constexpr TSloupecMapy SloupceObnovniDreviny[] = {{"N_Objem", "DR_TO", Cte}, {"ZpZadTV", "ZpZadTO", Cte}};
constexpr TSloupecMapy SloupcePoskozeni[] = {
    {"Vazba", "Vazba", Cte}, {"Druh_poskozeni", "POSKOZ_D", Cte}, {"Stupen_poskozeni", "POSKOZ_R", Cte},
};

template <size_t N> constexpr TMapaSloupcu Mapa(const TSloupecMapy (&Sloupce)[N])
{
    return {Sloupce, {}};
}

/// The value a property takes when its proposal view has no row.
struct TBezRadku
{
    const char *Vlastnost;
    QVariant Hodnota;
};

void NastavBezRadku(TObecnyLesniPrvek &Prvek, std::initializer_list<TBezRadku> Hodnoty)
{
    for (const TBezRadku &hodnota : Hodnoty) {
        const QString vlastnost = QString::fromLatin1(hodnota.Vlastnost);
        if (hodnota.Hodnota.typeId() == QMetaType::QString)
            Prvek.SetPropertyAsString(vlastnost, hodnota.Hodnota.toString());
        else
            Prvek.SetPropertyAsInteger(vlastnost, hodnota.Hodnota.toInt());
    }
}

QString CeleOznaceni(TObecnyLesniPrvek &Prvek)
{
    return Prvek.GetPropertyAsString(QStringLiteral("CeleOznaceni"));
}

void Zprava(const QString &Text)
{
    platform::ui::interaction().message(Text);
}

class TNacteni
{
public:
    TNacteni(TOvr97 &Modul, platform::ui::Progress *Prubeh)
        : mModul(Modul)
        , mPrubeh(Prubeh)
    {
    }

    std::unique_ptr<TOddeleni> Oddeleni();

private:
    Table &T(K Komponenta) { return mModul.OtevriTabulku(Komponenta); }
    void Cti(const TMapaSloupcu &Mapa, K Komponenta, TObecnyLesniPrvek &Prvek)
    {
        mModul.MapySloupcu().Mapa(Mapa, T(Komponenta), Prvek).Cti(Prvek);
    }
    /// Reads a row whose failure is told and passed over: the element keeps
    /// what was read before it.
    void CtiHlidane(const char *Chyba, TObecnyLesniPrvek &Prvek, const std::function<void()> &Cteni)
    {
        try {
            Cteni();
        } catch (const std::exception &) {
            Zprava(QString::fromUtf8(Chyba) + CeleOznaceni(Prvek));
        }
    }
    void Ukaz(const QString &Text) { ZobrazPrubeh(Text, mPrubeh); }

    void Porost(TPorost &Porost);
    void Skupina(TPorostniSkupina &Skupina);
    void Etaz(TEtaz &Etaz);
    void Drevina(TDrevina &Drevina);
    void Pozemky(TOddeleni &Oddeleni);
    /// The first row of a proposal view into the storey, or the values
    /// without a row.
    void PrvniNavrh(TEtaz &Etaz, K Pohled, const TMapaSloupcu &Mapa, std::initializer_list<TBezRadku> BezRadku);

    TOvr97 &mModul;
    platform::ui::Progress *mPrubeh;
};

std::unique_ptr<TOddeleni> TNacteni::Oddeleni()
{
    Ukaz(QStringLiteral("V NactiOddeleni_db "));
    auto odd = std::make_unique<TOddeleni>();
    Cti(Mapa(SloupceOddeleni), K::TB_ODD, *odd); // ODD names the compartment
    Ukaz(QStringLiteral("Za NactiPolozkyOddeleni_db ") + QString::number(odd->ODD()));
    Table &dilce = T(K::TB_DL);
    Table &porosty = T(K::TB_Porost);
    for (dilce.first(); !dilce.eof(); dilce.next()) {
        auto *dilec = NovyPrvek<TDilec>(*odd->DilecMN(), dilce.asString(u"DIL"));
        if (!dilec)
            continue; // a repeated sub-compartment is passed over
        Cti(Mapa(SloupceDilce), K::TB_DL, *dilec);
        Ukaz(QStringLiteral("Za NactiPolozkyDilce_db ") + CeleOznaceni(*dilec));
        for (porosty.first(); !porosty.eof(); porosty.next()) {
            auto *porost = NovyPrvek<TPorost>(*dilec->PorostMN(), porosty.asString(u"POR"));
            if (!porost) {
                Zprava(CeleOznaceni(*dilec) + QStringLiteral(" vyskytuje se duplicitní označení porostu."));
                continue;
            }
            Porost(*porost);
            Ukaz(QStringLiteral("Za NactiPolozkyPorostu_db ") + CeleOznaceni(*dilec));
        }
    }
    dilce.first();
    porosty.first();
    odd->ZalozChybejiciDilecAPorost();
    Pozemky(*odd);
    return odd;
}

void TNacteni::Porost(TPorost &Porost)
{
    Cti(Mapa(SloupcePorostu), K::TB_Porost, Porost);
    const Table &porost = T(K::TB_Porost);
    const qint64 uroven1 = porost.asInteger(u"ORG_UROVEN1");
    const qint64 uroven2 = porost.asInteger(u"ORG_UROVEN2");
    // The organisational units: the first whenever either is set, the
    // second when it is.
    const auto uroven = [&Porost](qint64 Kod) {
        Porost.Org_UrovenMN()->SetNovyPrvekVzdy(QString::number(Kod));
        Porost.Org_UrovenMN()->AktualniPrvek()->SetPropertyAsInteger(QStringLiteral("ORG_UROVEN"), Kod);
    };
    if (uroven1 > 0 || uroven2 > 0)
        uroven(uroven1);
    if (uroven2 > 0)
        uroven(uroven2);

    Table &poznamky = T(K::TB_POR_POZN);
    for (poznamky.first(); !poznamky.eof(); poznamky.next())
        Porost.POR_TEXT().append(poznamky.asString(u"POZNAMKA"));

    Table &prekryv = T(K::TB_PREKRYV);
    for (prekryv.first(); !prekryv.eof(); prekryv.next()) {
        const QString ktg = prekryv.asString(u"Ktg_str");
        auto *kategorie = NovyPrvek<TKategorie1>(*Porost.Kategorie1MN(), ktg);
        if (!kategorie) {
            Zprava(CeleOznaceni(Porost) + QStringLiteral(" KTG:\"") + ktg
                   + QStringLiteral("\" vyskytuje se duplicitní označení kategorie v překryvu."));
            prekryv.next();
            break;
        }
        CtiHlidane("Chyba při načítání kategorie : ", *kategorie,
                   [&] { Cti(Mapa(SloupceKategorie), K::TB_PREKRYV, *kategorie); });
    }

    Table &bezlesi = T(K::Tb_BZL);
    for (bezlesi.first(); !bezlesi.eof(); bezlesi.next()) {
        const qint64 bzl = bezlesi.asInteger(u"BZL");
        if (bzl == 0) {
            Zprava(CeleOznaceni(Porost) + QStringLiteral(" vyskytuje se chybné označení bezlesi."));
            continue;
        }
        QString jmeno;
        TBezlesi &prvek = NoveBezlesi(*Porost.BezlesiMN(), bzl, jmeno);
        CtiHlidane("Chyba při načítání bezlesí : ", prvek, [&] { Cti(Mapa(SloupceBezlesi), K::Tb_BZL, prvek); });
        ObnovJmeno(prvek, *Porost.BezlesiMN(), jmeno);
    }

    Table &skupiny = T(K::TB_SK);
    for (skupiny.first(); !skupiny.eof(); skupiny.next()) {
        auto *skupina = NovyPrvek<TPorostniSkupina>(*Porost.PorostniSkupinaMN(), skupiny.asString(u"PSK"));
        if (!skupina) {
            Zprava(CeleOznaceni(Porost) + QStringLiteral(" vyskytuje se duplicitní označení porostní skupiny."));
            continue;
        }
        Skupina(*skupina);
    }
}

void TNacteni::Skupina(TPorostniSkupina &Skupina)
{
    Cti(Mapa(SloupceSkupiny), K::TB_SK, Skupina);
    Table &poznamky = T(K::TB_PS_POZN);
    poznamky.first();
    Skupina.SetPropertyAsString(QStringLiteral("PSK_TEXT"), poznamky.eof() ? QString() : poznamky.asString(u"Poznamka"));
    Table &etaze = T(K::TB_ETAZ);
    for (etaze.first(); !etaze.eof(); etaze.next()) {
        mModul.NastavRozsahyNavrhu();
        auto *etaz = NovyPrvek<TEtaz>(*Skupina.EtazMN(), etaze.asString(u"ETAZ"));
        if (!etaz) {
            // The storey's rows are passed over with it.
            Zprava(CeleOznaceni(Skupina) + u' ' + etaze.asString(u"ETAZ")
                   + QStringLiteral(" vyskytuje se duplicitní označení etáže."));
            continue;
        }
        Etaz(*etaz);
    }
}

void TNacteni::PrvniNavrh(TEtaz &Etaz, K Pohled, const TMapaSloupcu &Mapa, std::initializer_list<TBezRadku> BezRadku)
{
    Table &pohled = T(Pohled);
    pohled.first();
    if (!pohled.eof()) {
        Cti(Mapa, Pohled, Etaz);
        return;
    }
    NastavBezRadku(Etaz, BezRadku);
}

void TNacteni::Etaz(TEtaz &Etaz)
{
    Cti(Mapa(SloupceEtaze), K::TB_ETAZ, Etaz);
    PrvniNavrh(Etaz, K::TB_Pror, Mapa(SloupceProrezavky), {{"PRO_P", 0}, {"PRO_NAL", QString()}, {"PRO_POC", 0}});
    PrvniNavrh(Etaz, K::TB_NAVRH, Mapa(SloupceVychovne), {{"TV_P", 0}, {"TV_NAL", QString()}, {"TV_POC", 0}});
    PrvniNavrh(Etaz, K::TB_TEZOB, Mapa(SloupceObnovni), {{"TO_P", 0}, {"TO_NAL", QString()}, {"TO_DUVOD", QString()}});

    Table &zalesneni = T(K::TB_ZAL);
    for (zalesneni.first(); !zalesneni.eof(); zalesneni.next()) {
        auto *prvek = NovyPrvek<TZalesneni>(*Etaz.ZalesneniMN(), zalesneni.asString(u"N_Zkratka_dreviny"));
        if (!prvek) {
            Zprava(CeleOznaceni(Etaz) + QStringLiteral(" vyskytuje se duplicitní drevina k zalesnění."));
            continue;
        }
        CtiHlidane("Chyba při načítání zalesnění : ", *prvek,
                   [&] { Cti(Mapa(SloupceZalesneni), K::TB_ZAL, *prvek); });
    }

    Table &dreviny = T(K::TB_DR);
    Table &poskozeni = T(K::Tb_Poskoz);
    for (dreviny.first(); !dreviny.eof(); dreviny.next()) {
        QString jmeno;
        TDrevina *drevina = NovaDrevina(*Etaz.DrevinaMN(), dreviny.asString(u"DR_ZKR"),
                                        dreviny.asInteger(u"PROC_SOUS") == 100, true, jmeno);
        if (!drevina) {
            Zprava(CeleOznaceni(Etaz) + QStringLiteral(" vyskytuje se duplicitní drevina."));
            continue;
        }
        Drevina(*drevina);
        ObnovJmeno(*drevina, *Etaz.DrevinaMN(), jmeno);
        for (poskozeni.first(); !poskozeni.eof(); poskozeni.next()) {
            auto *prvek = NovyPrvek<TPoskozeni>(*drevina->PoskozeniMN(), poskozeni.asString(u"Druh_poskozeni"));
            if (!prvek) {
                Zprava(CeleOznaceni(*drevina) + QStringLiteral(" vyskytuje se duplicitní označení poškození."));
                continue;
            }
            CtiHlidane("Chyba při načítání poškození : ", *prvek, [&] {
                Cti(Mapa(SloupcePoskozeni), K::Tb_Poskoz, *prvek);
                prvek->SetPropertyAsInteger(QStringLiteral("RId"), 0);
            });
        }
    }
}

void TNacteni::Drevina(TDrevina &Drevina)
{
    const TZasobySKurou sKurou; // the values as stored, over bark
    CtiHlidane("Chyba při načítání dřeviny : ", Drevina, [&] { Cti(Mapa(SloupceDreviny), K::TB_DR, Drevina); });
    const QString zkratka = T(K::TB_DR).asString(u"DR_ZKR");

    Table &vychovne = T(K::TB_NAVRH);
    if (vychovne.isOpen() && !vychovne.isEmpty() && mModul.Find_NAVRH().Hledej(zkratka, true))
        CtiHlidane("Chyba při načítání těžby výchovné : ", Drevina,
                   [&] { Cti(Mapa(SloupceVychovneDreviny), K::TB_NAVRH, Drevina); });
    else
        NastavBezRadku(Drevina, {{"DR_TV", 0}, {"N_ProcentoTV", 0}, {"N_ObjemHaTV", 0}, {"ZpZadTV", QString()}});

    Table &obnovni = T(K::TB_TEZOB);
    const bool maRadky = obnovni.isOpen() && !obnovni.isEmpty();
    if (maRadky && mModul.Find_TEZOB().Hledej(zkratka, true)) {
        CtiHlidane("Chyba při načítání těžby obnovní : ", Drevina,
                   [&] { Cti(Mapa(SloupceObnovniDreviny), K::TB_TEZOB, Drevina); });
    } else {
        if (maRadky)
            Zprava(CeleOznaceni(Drevina) + QStringLiteral("chybí v TO dřevina . Zruš TO a navrhni jej znovu."));
        NastavBezRadku(Drevina, {{"DR_TO", 0}, {"ZpZadTO", QString()}});
    }
    Drevina.SetPropertyAsInteger(QStringLiteral("DR_TVYB"), 0);
}

/// Other land and other areas hang under the compartment: they go into the
/// first stand of the first sub-compartment.
void TNacteni::Pozemky(TOddeleni &Oddeleni)
{
    auto &dilec = *static_cast<TDilec *>(Oddeleni.DilecMN()->AktualniPrvek());
    auto &porost = *static_cast<TPorost *>(dilec.PorostMN()->AktualniPrvek());
    Table &jine = T(K::Tb_jine);
    for (jine.first(); !jine.eof(); jine.next()) {
        auto &prvek = NovyPrvekVzdy<TJinyPozemek>(*porost.JinyPozemekMN(), jine.asString(u"JP"));
        CtiHlidane("Chyba při načítání jiného pozemku : ", prvek, [&] {
            Cti(Mapa(SloupceJinehoPozemku), K::Tb_jine, prvek);
            TKategorieLesOdd::NovaKategorieVcetnePrekryvu(*prvek.Kategorie1MN(), jine.asString(u"Kategorie"),
                                                          QStringLiteral("/"));
        });
        Ukaz(QStringLiteral("Za jinypozemek ") + CeleOznaceni(prvek));
    }
    Table &ostatni = T(K::Tb_ost);
    for (ostatni.first(); !ostatni.eof(); ostatni.next()) {
        auto *prvek = NovyPrvek<TOstatni>(*porost.OstatniMN(), ostatni.asString(u"OST"));
        if (!prvek)
            continue;
        Ukaz(QStringLiteral("Pred ostatni ") + CeleOznaceni(*prvek));
        CtiHlidane("Chyba při načítání ostatní plochy : ", *prvek,
                   [&] { Cti(Mapa(SloupceOstatni), K::Tb_ost, *prvek); });
        Ukaz(QStringLiteral("Za Ostatni ") + CeleOznaceni(*prvek));
    }
}

} // namespace

void TOvr97::NactiLHC_db(TLHC &LHC)
{
    Table &tabulka = OtevriTabulku(K::TB_LHC);
    tabulka.first();
    const bool etat = tabulka.hasField(u"ETAT_TO") && tabulka.hasField(u"ETAT_TV");
    for (const TSloupecMapy &sloupec : SloupceLHC) {
        const QString jmeno = QString::fromLatin1(sloupec.Sloupec);
        if (!tabulka.hasField(jmeno) || (jmeno.startsWith(u"ETAT") && !etat))
            continue;
        LHC.SetPropertyAsString(QString::fromLatin1(sloupec.Vlastnost), tabulka.asString(jmeno));
    }
    if (!etat) {
        LHC.SetPropertyAsInteger(QStringLiteral("ETAT_TO"), -1);
        LHC.SetPropertyAsInteger(QStringLiteral("ETAT_TV"), -1);
    }
    const QString puvod = tabulka.hasField(u"Puv_Dat") ? tabulka.asString(u"Puv_Dat") : QString();
    LHC.SetPropertyAsString(QStringLiteral("PUVOD_DAT"),
                            puvod.isEmpty() || puvod == u"0" ? QStringLiteral("ZORVAN 97") : puvod);
}

std::unique_ptr<TOddeleni> TOvr97::NactiOddeleni_db(platform::ui::Progress *Prubeh)
{
    return TNacteni(*this, Prubeh).Oddeleni();
}
