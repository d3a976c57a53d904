// The fixed column lists of the element classes: which cells of a level
// carry a descriptor with its own colour.
#include "forest/model/lesodd/E_LesOdd.h"

#include "forest/model/obec/ELesObecVlastnosti.h"
#include "platform/ui/Interaction.h"

#include <span>

namespace {

using TSeznam = std::span<const char *const>;

constexpr bool StejneJmeno(const char *a, const char *b)
{
    const auto velke = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
    for (; *a && *b; ++a, ++b)
        if (velke(*a) != velke(*b))
            return false;
    return *a == *b;
}

/// Whether no name of the lists repeats another (the set, which finds its
/// elements by name without regard to case, would keep only the first), so
/// that a new set takes every name without looking for it.
constexpr bool BezOpakovani(std::initializer_list<TSeznam> seznamy)
{
    for (auto a = seznamy.begin(); a != seznamy.end(); ++a)
        for (std::size_t i = 0; i < a->size(); ++i)
            for (auto b = a; b != seznamy.end(); ++b)
                for (std::size_t j = b == a ? i + 1 : 0; j < b->size(); ++j)
                    if (StejneJmeno((*a)[i], (*b)[j]))
                        return false;
    return true;
}

constexpr const char *Ochrana[] = {"EVL_KOD", "PO_KOD",   "CHKO_KOD", "CHKO_Z_KOD", "NP_KOD",   "NP_Z_KOD",
                                   "NPP_KOD", "NPR_KOD", "PP_KOD",   "PR_KOD",     "SCHU_KOD", "MNG_REZIM"};

constexpr const char *Drevina[] = {"DR_ZKR", "ZAST", "TLOUSTKA", "VYSKA", "BON_A", "ZAS_TAB_HA", "DR_ZAS_HA",
                                   "DR_ZAS_CEL", "POCET_KMENU", "VYCETNI_ZAKLADNA", "GEN_KLAS", "DR_PUVOD",
                                   "IMISE", "PROC_SOUS", "DR_KVAL", "VYB_STR", "N_ProcentoTV", "N_ObjemHaTV",
                                   "DR_TV", "DR_TO", "Poskozeni_Ciselne_Prelamane", "GEN_PUVOD",
                                   "GEN_PUVOD_OBLAST", "RS_KLON"};
constexpr const char *Etaz[] = {"ETAZ", "ETAZ_PS", "MZDi", "ZAL_DRUH", "TO_DUVOD", "TO_ZPUSOB", "TO_NAL",
                                "TV_NAL", "TV_POC", "PRO_NAL", "PRO_POC", "Rok_zjisteni_zasoby", "M_Z_ZASOBY",
                                "KVAL_HS", "ZAKM", "VEK", "HS", "ETAZ_PP", "PODIL_ET", "OBMYTI", "OBN_DOBA",
                                "Etaz_ZAS_HA", "Etaz_ZAS_CELK", "PRO_P", "TV_P_ZORVAN", "TO_P_ZORVAN",
                                "TBH_P_ZORVAN", "ProcentoTBH", "EtazN_ObjemHaTV", "Etaz_TV", "Etaz_TO", "ZAL_P",
                                "HOSP_TV", "EtVedle", "ZAL_P_ZORVAN", "MZDs"};
constexpr const char *Skupina[] = {"PSK", "PSK_P", "PSK_P_ZORVAN", "KU_KOD", "KVAL_P", "SKUPPARC", "LES_URAD",
                                   "HOSP_ZP", "TER_TYP", "LT", "PSK_V", "PRIB_VZD", "CIL_HS", "StareOzn", "DAN",
                                   "POT_VLAST", "Uzivatel", "Terenni_skupina", "SLT", "PSK_TEXT", "Face",
                                   "BotanLok", "ZoolLok", "StupPrir", "TypManag", "PLT", "TxtNepis", "LVS"};
constexpr const char *Porost[] = {"POR", "POR_P", "ORG_UROVEN2", "ORG_UROVEN1", "PAS_OHR", "ZVL_STATUT",
                                  "KAT_SPEC", "MAJ_DRUH", "MAJ_KOD", "POR_V", "ORG_UROVEN3", "DRUH_POZ",
                                  "SDR_POR", "OLH_98", "LES_OBL", "LES_PODOBL", "CisHlKATEG", "POR_TEXT_Vse"};
constexpr const char *Dilec[] = {"DIL"};
constexpr const char *Kategorie[] = {"KATEGORIE"};
constexpr const char *ZvlSt[] = {"ZVL_STATUT"};
constexpr const char *Zalesneni[] = {"ZAL_DR", "ZAL_DR_P", "ZAL_P_st"};
constexpr const char *Poskozeni[] = {"POSKOZ_D", "POSKOZ_R"};
constexpr const char *Bezlesi[] = {"BZL", "MAJ_KOD_BZL", "MAJ_DRUH_BZL", "KU_KOD_BZL", "LES_URAD_BZL",
                                   "BZL_P_st", "BZL_V_st", "KVAL_P_BZL", "BZL_VYUZ", "BZL_DRUH",
                                   "POT_VLAST_BZL", "SKUPPARC_BZL", "INV_CIS_BZL", "LT_BZL", "SLT_BZL",
                                   "PLT_BZL", "LVS_BZL"};
constexpr const char *JinyPozemek[] = {"JP", "MAJ_KOD_JP", "MAJ_DRUH_JP", "KU_KOD_JP", "LES_URAD_JP", "JP_P_st",
                                       "JP_V_st", "KVAL_P_JP", "JP_VYUZ", "JP_DRUH", "POT_VLAST_JP",
                                       "SKUPPARC_JP", "DRUH_POZ_JP", "INV_CIS_JP", "LVS_JP"};
constexpr const char *Ostatni[] = {"OST", "MAJ_KOD_OST", "MAJ_DRUH_OST", "KU_KOD_OST", "LES_URAD_OST",
                                   "OST_P_st", "OST_V_st", "KVAL_P_OST", "OST_VYUZ", "POT_VLAST_OST",
                                   "SKUPPARC_OST", "DRUH_POZ_OST", "OP_DRUH", "INV_CIS_OST"};

static_assert(BezOpakovani({Drevina}) && BezOpakovani({Etaz}) && BezOpakovani({Skupina, Ochrana})
              && BezOpakovani({Porost}) && BezOpakovani({Zalesneni}) && BezOpakovani({Poskozeni})
              && BezOpakovani({Bezlesi, Ochrana}) && BezOpakovani({JinyPozemek, Ochrana})
              && BezOpakovani({Ostatni, Ochrana}));

void Pridej(TVlastnostiMN *set, TSeznam names)
{
    for (const char *name : names)
        set->SetNovyPrvek(QString::fromLatin1(name));
}

/// The layout of the descriptors of a list (and of the protection codes
/// when `sOchranou`), made once: every element of a class starts with it.
template <const auto &Names, bool sOchranou>
const TRozlozeniVlastnosti &Rozlozeni()
{
    static const TRozlozeniVlastnosti rozlozeni = [] {
        QList<QString> names;
        for (const TSeznam seznam : {TSeznam(Names), sOchranou ? TSeznam(Ochrana) : TSeznam()})
            for (const char *name : seznam)
                names.append(QString::fromLatin1(name));
        return TRozlozeniVlastnosti(names);
    }();
    return rozlozeni;
}

/// The descriptors of the list (and of the protection codes when
/// `sOchranou`). A second call keeps the existing set and its colours (as
/// the base creation does) and completes it.
template <const auto &Names, bool sOchranou = false>
void VytvorSeznam(TObecnyLesniPrvek &element)
{
    VytvorVlastnostiRozlozeni(&element, Rozlozeni<Names, sOchranou>());
}

} // namespace

void TLesniPlosnyPrvek::DoplnVlastnostiOchrany()
{
    TVlastnostiMN *set = VlastnostiPrvku(this);
    if (!set) {
        platform::ui::interaction().message(QStringLiteral("Pozor, vlastnosti nejdou doplnit, protože jsou nil"));
        return;
    }
    Pridej(set, Ochrana);
}

void TDrevina::VytvorVlastnosti() { VytvorSeznam<Drevina>(*this); }
void TEtaz::VytvorVlastnosti() { VytvorSeznam<Etaz>(*this); }
void TPorostniSkupina::VytvorVlastnosti() { VytvorSeznam<Skupina, true>(*this); }
void TPorost::VytvorVlastnosti() { VytvorSeznam<Porost>(*this); }
void TDilec::VytvorVlastnosti() { VytvorSeznam<Dilec>(*this); }
void TKategorie1::VytvorVlastnosti() { VytvorSeznam<Kategorie>(*this); }
void TZvlSt::VytvorVlastnosti() { VytvorSeznam<ZvlSt>(*this); }
void TZalesneni::VytvorVlastnosti() { VytvorSeznam<Zalesneni>(*this); }
void TPoskozeni::VytvorVlastnosti() { VytvorSeznam<Poskozeni>(*this); }
void TBezlesi::VytvorVlastnosti() { VytvorSeznam<Bezlesi, true>(*this); }
void TJinyPozemek::VytvorVlastnosti() { VytvorSeznam<JinyPozemek, true>(*this); }
void TOstatni::VytvorVlastnosti() { VytvorSeznam<Ostatni, true>(*this); }
