/*
 * Gathers the results of a unit's computation in result sets, fed one compartment at a time and
 * then written out as tables. Two constant tables drive the work: one says how each set is made,
 * the other in what order and under which file names the sets are saved. A set is made on first
 * use, handed to the unit as its element, and shares one store of compartment data with the
 * others. Switching on comes before feeding, and feeding before saving. Saving writes into a
 * temporary folder first and then moves all tables into place together.
 */
#include "forest/unit/celek/E_lesCelVysledky.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/rutiny/LesRutiny.h"
#include "forest/unit/vypocty/LesVypocKategorie.h"
#include "forest/unit/vypocty/LesVypocKubiky.h"
#include "forest/unit/vypocty/LesVypocLesniTypy.h"
#include "forest/unit/vypocty/LesVypocORP.h"
#include "forest/unit/vypocty/LesVypocOchrana.h"
#include "forest/unit/vypocty/LesVypocPlochy.h"
#include "forest/unit/vypocty/LesVypocPocty.h"
#include "forest/unit/vypocty/LesVypocPodklady.h"
#include "forest/unit/vypocty/LesVypocPoskozeni.h"
#include "forest/unit/vypocty/LesVypocProbirky.h"
#include "forest/unit/vypocty/LesVypocTezby.h"
#include "forest/unit/vypocty/LesVypocUkoly.h"
#include "forest/unit/vypocty/LesVypocVek.h"
#include "forest/unit/vypocty/LesVypocVosmar.h"
#include "platform/data/Database.h"
#include "platform/text/PathResolver.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace {

using V = TVysledek;

/// A set in the order of the compartments: its getter, how it is made, the
/// end of the progress text before it is fed (none: nil) and whether it
/// shows its own progress.
struct TPopisVysledku
{
    const char *Jmeno;
    // A plain function without arguments, so that the whole table can be constexpr. The set it
    // returns has no owner yet; Vysledek hands it to the unit.
    TVysledkovaMnozina *(*Vytvor)();
    const char *Popisek;
    bool Edit;
};

template <class S> TVysledkovaMnozina *Nova()
{
    return new S;
}

// The kind is a template argument because Vytvor takes none at run time. Six rows thus share one
// class and differ only in the number from 0 to 5 given to its constructor.
template <quint8 Druh> TVysledkovaMnozina *NovaProbirka()
{
    return new TProbirkyVEtazichMN(Druh);
}

// A row is found by using the value of TVysledek as the index, so the rows must stand in the order
// of the enumerators. A row in the wrong place still compiles, but Sada then casts its set to the
// wrong class. With a row too few the last one would be empty, and Vysledek would call a null
// Vytvor.
constexpr TPopisVysledku PopisyVysledku[size_t(V::Pocet)] = {
    {"OddeleniPoOrgUrovnichMN", Nova<TOddeleniPoOrgUrovnichMN>, "OddOrgUr.db", false},
    {"PlochyLesnichTypuMN", Nova<TPlochyLesnichTypuMN>, "CHS_LT.db", false},
    {"VybLHPVosmarMN", Nova<TVybLHPVosmarMN>, "VybLHPVos.db", false},
    {"PlochyDR_LoupaniMN", Nova<TPlochyDR_LoupaniMN>, "ttt1.db", false},
    {"PlochyDR_ImiseMN", Nova<TPlochyDR_ImiseMN>, "ttt2.db", false},
    {"PlochyORP_FenKlasMN", Nova<TPlochyORP_FenKlasMN>, "ttt3.db", false},
    {"PlochyORP_KatParKodMN", Nova<TPlochyORP_KatParKodMN>, "ttt4.db", false},
    {"PlochyORP_SK_BzlJpOstMN", Nova<TPlochyORP_SK_BzlJpOstMN>, "ttt5.db", false},
    {"PlochyVychZasahMN", Nova<TPlochyVychZasahMN>, "ttt6.db", true},
    {"PlochyAPocetJPRLMN", Nova<TPlochyAPocetJPRLMN>, "ttt7.db", false},
    {"PlochyVEK_STMN", Nova<TPlochyVEK_STMN>, "ttt8.db", true},
    {"PlochyObmytObnDobaMN", Nova<TPlochyObmytObnDobaMN>, "ttt8.db", true},
    {"PlochyZAl_DRUHMN", Nova<TPlochyZAl_DRUHMN>, "ttt9.db", true},
    {"PlochyTrofickychRadMN", Nova<TPlochyTrofickychRadMN>, "TROF.db", true},
    {"PlochyLesnichTypuKorbelMN", Nova<TPlochyLesnichTypuKorbelMN>, "LT.db", true},
    {"PlochyCilHSzLTMN", Nova<TPlochyCilHSzLTMN>, "CilHS.db", true},
    {"PlochyCilHSzHSMN", Nova<TPlochyCilHSzHSMN>, nullptr, true},
    {"PlochyLvsMN", Nova<TPlochyLvsMN>, "LVS.db", true},
    {"PlochyPLOMN", Nova<TPlochyPLOMN>, "PLO.db", true},
    {"EtazStup1MN", Nova<TEtazStup1MN>, "LEtazStup1.db", false},
    {"ViceEtazStup1aMN", Nova<TViceEtazStup1aMN>, "LViceEtazStup1.db", false},
    {"ViceEtazStup2aMN", Nova<TViceEtazStup2aMN>, nullptr, false},
    {"ViceEtazStup3aMN", Nova<TViceEtazStup3aMN>, nullptr, false},
    {"ViceEtazStup4aMN", Nova<TViceEtazStup4aMN>, nullptr, false},
    {"SeznDrevinHmotnMN", Nova<TSeznDrevinHmotnMN>, "LSeznDrevinHmotn.db", false},
    {"ZpusobZjZasobMN", Nova<TZpusobZjZasobMN>, "LZpusobZjZasob.db", false},
    {"Holiny_vxyzMN", Nova<THoliny_vxyzMN>, "LHoliny_vxyz.db", false},
    {"MytEtZakm6MN", Nova<TMytEtZakm6MN>, "LMytEtZakm6.db", false},
    {"VelkeTezbyMN", Nova<TVelkeTezbyMN>, "LVelkeTezby.db", false},
    {"DuvodyTezbyVsechnyMN", Nova<TDuvodyTezbyVsechnyMN>, "LDuvTezVse.db", false},
    {"DuvodyTezbyPod80letMN", Nova<TDuvodyTezbyPod80letMN>, "LDuvTezPod80.db", false},
    {"DuvodyTezbyVetsi1HaMN", Nova<TDuvodyTezbyVetsi1HaMN>, "LDuvTez1Ha.db", false},
    {"EtazeDleKtgHSMN", Nova<TEtazeDleKtgHSMN>, "LEtazeDleKtgHS.db", false},
    {"PlanovaneProrezavkyMN", NovaProbirka<0>, "PlanovaneProrezavky", false},
    {"PlanovaneProrezavkyNal1MN", NovaProbirka<1>, "PlanovaneProrezavkyNal1 ", false},
    {"ProbirkaDo40MN", NovaProbirka<2>, "ProbirkaDo40", false},
    {"ProbirkaDo40Nal1MN", NovaProbirka<3>, "ProbirkaDo40Nal1", false},
    {"ProbirkaNad40MN", NovaProbirka<4>, "ProbirkaNad40", false},
    {"ProbirkaNad40Nal1MN", NovaProbirka<5>, "ProbirkaNad40Nal1", false},
    {"UkolyTezbyMN", Nova<TUkolyTezbyMN>, "UkolyTezby", false},
    {"UkolyTVMN", Nova<TUkolyTVMN>, "UkolyTV ", false},
    {"UkolyTVDo40MN", Nova<TUkolyTVDo40MN>, "UkolyTVDo40", false},
    {"UkolyTVNad40MN", Nova<TUkolyTVNad40MN>, "UkolyTVNad40", false},
    {"UkolyProrezMN", Nova<TUkolyProrezMN>, "UkolyProrez", false},
    {"KubikyTezbyDleDrevinMN", Nova<TKubikyTezbyDleDrevinMN>, "KubTezDr", false},
    {"PorostyPoKategoriichMN", Nova<TPorostyPoKategoriichMN>, "PorPoKtg.db", false},
    {"PorostyPoKategoriichBzlJpMN", Nova<TPorostyPoKategoriichBzlJpMN>, "PorPoKtgBzlJp.db", false},
    {"PrirustyPoHS_ZvlSt_KtgMN", Nova<TPrirustyPoHS_ZvlSt_KtgMN>, "Prirusty.db", false},
    {"PlochyOchrPrirMN", Nova<TPlochyOchrPrirMN>, "PlOchrPrir.db", false},
    {"SkupinyOchrPrirMN", Nova<TSkupinyOchrPrirMN>, "SkOchrPrir.db", false},
};

/// A set in the order of the tables: its table and the progress texts
/// before and after its writer (none: nil).
struct TTabulkaSady
{
    // The set is named in the row because these rows follow the order of writing and not that of
    // the enumerators: EtazStup1 is written first, yet it is the twentieth row of PopisyVysledku.
    V Vysledek;
    // The name the finished table has in "vypocty" and the one that errors report. All tables end
    // up in that one folder, so two rows must not share a name.
    const char *Soubor;
    const char *Pred;
    const char *Po;
};

// Every set has exactly one row, and the rows are worked through from top to bottom. PlochyVEK_ST
// has to stay ahead of PlochyObmytObnDoba: the normal areas are computed when its row is reached,
// and the other set would otherwise be saved before that.
constexpr TTabulkaSady TabulkySad[size_t(V::Pocet)] = {
    {V::EtazStup1, "EtSt1.db", "Ukládám TbEtazStup1 ", "Ruším TbEtazStup1 "},
    {V::ViceEtazStup1a, "VicEtSt1a.db", "Ukládám TbViceEtazStup1a ", "Ruším TbViceEtazStup1a "},
    {V::ViceEtazStup2a, "VicEtSt2a.db", "Ukládám TbViceEtazStup2a ", "Ruším TbViceEtazStup2a "},
    {V::ViceEtazStup3a, "VicEtSt3a.db", "Ukládám TbViceEtazStup3a ", "Ruším TbViceEtazStup3a "},
    {V::ViceEtazStup4a, "VicEtSt4a.db", "Ukládám TbViceEtazStup4a ", "Ruším TbViceEtazStup4a "},
    {V::SeznDrevinHmotn, "DrevHmot.db", "Ukládám TbSeznDrevinHmotn ", "Ruším TbSeznDrevinHmotn "},
    {V::ZpusobZjZasob, "ZpZZasob.db", "Ukládám TbZpusobZjZasob ", "Ruším TbZpusobZjZasob "},
    {V::Holiny_vxyz, "Hol_vxyz.db", "Ukládám TbHoliny_vxyz ", "Ruším TbHoliny_vxyz "},
    {V::MytEtZakm6, "MytZakm6.db", "Ukládám TbMytEtZakm6 ", "Ruším TbMytEtZakm6 "},
    {V::VelkeTezby, "VEL_TEZB.db", "Ukládám TbVelkeTezby ", "Ruším TbVelkeTezby "},
    {V::DuvodyTezbyVsechny, "DUV_TEZBVse.db", "Ukládám TbDuvodyTezbyVse ", "Ruším TbDuvodyTezbyVse "},
    {V::DuvodyTezbyPod80let, "DUV_TEZBPod80.db", "Ukládám TbDuvodyTezbyPod80 ", "Ruším TbDuvodyTezbyPod80 "},
    {V::DuvodyTezbyVetsi1Ha, "DUV_TEZB1ha.db", "Ukládám TbDuvodyTezby1ha ", "Ruším TbDuvodyTezby1ha "},
    {V::EtazeDleKtgHS, "EtKtgHS.db", "Ukládám TbEtazeDleKtgHS ", "Ruším TbEtazeDleKtgHS "},
    {V::PlanovaneProrezavky, "Pror.db", "Ukládám TbPlanovaneProrezavky ", "Ruším TbPlanovaneProrezavky "},
    {V::PlanovaneProrezavkyNal1, "ProrNal.db", "Ukládám TbPlanovaneProrezavkyNal1 ",
     "Ruším TbPlanovaneProrezavkyNal1 "},
    {V::ProbirkaDo40, "Do40.db", "Ukládám TbProbirkaDo40 ", "Ruším TbProbirkaDo40 "},
    {V::ProbirkaDo40Nal1, "Do40Nal.db", "Ukládám TbProbirkaDo40Nal1 ", "Ruším TbProbirkaDo40Nal1 "},
    {V::ProbirkaNad40, "Nad40.db", "Ukládám TbProbirkaNad40 ", "Ruším TbProbirkaNad40 "},
    {V::ProbirkaNad40Nal1, "Nad40Nal.db", "Ukládám TbProbirkaNad40Nal1 ", "Ruším TbProbirkaNad40Nal1 "},
    {V::UkolyTezby, "UkolyTez.db", "Ukládám TbUkolyTezby ", "Ruším TbUkolyTezby "},
    {V::UkolyTV, "UkTV.db", "Ukládám TbUkolyTV ", "Ruším TbUkolyTV "},
    {V::UkolyTVDo40, "UkDo40.db", "Ukládám TbUkolyTVDo40 ", "Ruším TbUkolyTVDo40 "},
    {V::UkolyTVNad40, "UkNad40.db", "Ukládám TbUkolyTVNad40 ", "Ruším TbUkolyTVNad40 "},
    {V::UkolyProrez, "UkPror.db", "Ukládám TbUkolyProrez ", "Ruším TbUkolyProrez "},
    {V::KubikyTezbyDleDrevin, "KubTezDr.db", "Ukládám TBKubikyTezbyDleDrevin ", "Ruším TBKubikyTezbyDleDrevin "},
    {V::PlochyLesnichTypu, "CHS_LT.db", "Ukládám CHS_LT.db ", "Ruším TbPlochyLesnichTypu "},
    {V::PlochyDR_Loupani, "Loupani.db", "Ukládám 101010.db ", "Ruším TbPlochyDR_Loupani "},
    {V::VybLHPVosmar, "VybLHPVos.db", "Ukládám VybLHPVos.db ", "Ruším TbVybLHPVosmar "},
    {V::PlochyDR_Imise, "PlDrImise.db", "Ukládám 9999.db ", "Ruším TbPlochyDR_Imise "},
    {V::PlochyORP_FenKlas, "ORPFenKl.db", "Ukládám 8888.db ", "Ruším TbPlochyORP_FenKlas "},
    {V::PlochyORP_KatParKod, "KatParKod.db", "Ukládám 7777.db ", "Ruším TbPlochyORP_KatParKod "},
    {V::PlochyORP_SK_BzlJpOst, "SkBzlJpOst.db", "Ukládám 6666.db ", "Ruším TbPlochyORP_SK_BzlJpOst "},
    {V::PlochyVychZasah, "PlVychZas.db", "Ukládám 5555.db ", "Ruším TbPlochyVychZasah "},
    {V::PlochyAPocetJPRL, "PocJPRL.db", "Ukládám 4444.db ", "Ruším TbPlochyAPocetJPRL "},
    {V::PlochyVEK_ST, "plVek.db", "Ukládám 3333.db ", "Ruším TbPlochyVEK_ST "},
    {V::PlochyObmytObnDoba, "ObmObnD.db", "Ukládám 3333.db ", "Ruším TbPlochyObmObnD "},
    {V::PlochyZAl_DRUH, "plZAl_DR.db", "Ukládám 2222.db ", "Ruším TbPlochyZAl_DRUH "},
    {V::PlochyLesnichTypuKorbel, "LT_LT.db", "Ukládám LT_LT.db ", "Ruším TbPlochyLesnichTypuKorbel "},
    {V::PlochyTrofickychRad, "TROF.db", "Ukládám TROF.db ", "Ruším TbPlochyTrofickychRad "},
    {V::PlochyCilHSzLT, "CilHSzLT.db", "Ukládám CilHSzLT.db ", "Ruším TbPlochyCilHSzLT "},
    {V::PlochyCilHSzHS, "CilHSzHS.db", "Ukládám CilHSzHS.db ", "Ruším TbPlochyCilHSzHS "},
    {V::PlochyLvs, "Lvs.db", "Ukládám Lvs.db ", "Ruším TbPlochyLVS "},
    {V::PlochyPLO, "PLO.db", "Ukládám PLO.db ", "Ruším TbPlochyPLO "},
    {V::OddeleniPoOrgUrovnich, "OddOrgUr.db", "Ukládám OddOrgUr.db ", "Ruším TbOddeleniPoOrgUrovnich "},
    {V::PorostyPoKategoriichBzlJp, "PorKtgBzJ.db", "Ukládám PorKtgBzJ.db ", "Ruším TbPorostyPoKategoriichBzlJp "},
    {V::PorostyPoKategoriich, "PorPoKtg.db", "Ukládám PorPoKtg.db ", nullptr},
    {V::PrirustyPoHS_ZvlSt_Ktg, "Prirusty.db", "Ukládám prirPoHs.db ", "Ruším TbPrirustyPoHS_ZvlSt_Ktg "},
    {V::PlochyOchrPrir, "PlOchrPrir.db", "Ukládám PlOchrPrir.db ", "Ruším TbPlOchrPrir "},
    {V::SkupinyOchrPrir, "SkOchrPrir.db", "Ukládám SkOchrPrir.db ", "Ruším TbSkOchrPrir "},
};

/// The age-class table: the normal areas are computed just before it.
constexpr V PoNormalnichPlochach = V::PlochyVEK_ST;

} // namespace

// The call of arg with two values fills %1 and %2 in one pass, so a percent sign in the file name
// or the reason is not taken for a placeholder. The message also makes a promise: throw this only
// while the tables of the previous computation are still in place.
EVysledkyNeulozeny::EVysledkyNeulozeny(const QString &tabulka, const QString &duvod)
    : std::runtime_error(QStringLiteral("Výsledky výpočtu se nepodařilo uložit do tabulky %1: %2\n"
                                        "Tabulky předchozího výpočtu zůstaly beze změny.")
                             .arg(tabulka, duvod)
                             .toStdString())
    , mTabulka(tabulka)
{
}

// The store of compartment data is made here once, since Vysledek hands the same object to every
// set it creates.
TVysledkyCelku::TVysledkyCelku(TEntity &celek)
    : mCelek(celek)
    , mPodklady(std::make_shared<TPodkladyOddeleni>())
{
}

// No set is freed here explicitly, because the sets were handed to the unit. UvolniVysledky is the
// way to free them earlier.
TVysledkyCelku::~TVysledkyCelku() = default;

QString TVysledkyCelku::JmenoVysledku(TVysledek vysledek)
{
    return QString::fromLatin1(PopisyVysledku[size_t(vysledek)].Jmeno);
}

// Makes the set on the first request and returns the same one afterwards. If the slot no longer
// gives an element, a new set is made, so callers always get a usable reference and need not ask
// whether the set exists.
TVysledkovaMnozina &TVysledkyCelku::Vysledek(TVysledek vysledek)
{
    TWeakElement &clen = mVysledky[size_t(vysledek)];
    // The slot is filled only at the end of this method, with a set that came from Vytvor, so the
    // cast to the common base class holds.
    if (TElement *sada = clen.Get())
        return static_cast<TVysledkovaMnozina &>(*sada);
    TVysledkovaMnozina *sada = PopisyVysledku[size_t(vysledek)].Vytvor();
    sada->SetName(JmenoVysledku(vysledek));
    sada->SdilejPodklady(mPodklady);
    // Name and shared store are set before this, so the unit receives a finished set. From here on
    // the unit owns it, and the slot merely refers to it.
    mCelek.SetNextElement(sada);
    clen = sada;
    return *sada;
}

// Nothing checks the cast at run time: S has to be the class that the row of this value creates,
// or a base of it. For V::ProbirkaDo40 the row makes a TProbirkyVEtazichMN, so its getter must ask
// for that class.
template <class S> S *TVysledkyCelku::Sada(TVysledek vysledek)
{
    return static_cast<S *>(&Vysledek(vysledek));
}

// clang-format off
TOddeleniPoOrgUrovnichMN *TVysledkyCelku::OddeleniPoOrgUrovnichMN() { return Sada<TOddeleniPoOrgUrovnichMN>(V::OddeleniPoOrgUrovnich); }
// Each of these getters fixes one pair of class and enumerator. Calling one creates the set if it
// is not there yet, so even a mere look can add an element to the unit. A further result needs an
// enumerator, a row in both tables and a getter here.
TPlochyLesnichTypuMN *TVysledkyCelku::PlochyLesnichTypuMN() { return Sada<TPlochyLesnichTypuMN>(V::PlochyLesnichTypu); }
TVybLHPVosmarMN *TVysledkyCelku::VybLHPVosmarMN() { return Sada<TVybLHPVosmarMN>(V::VybLHPVosmar); }
TPlochyDR_LoupaniMN *TVysledkyCelku::PlochyDR_LoupaniMN() { return Sada<TPlochyDR_LoupaniMN>(V::PlochyDR_Loupani); }
TPlochyDR_ImiseMN *TVysledkyCelku::PlochyDR_ImiseMN() { return Sada<TPlochyDR_ImiseMN>(V::PlochyDR_Imise); }
TPlochyORP_FenKlasMN *TVysledkyCelku::PlochyORP_FenKlasMN() { return Sada<TPlochyORP_FenKlasMN>(V::PlochyORP_FenKlas); }
TPlochyORP_KatParKodMN *TVysledkyCelku::PlochyORP_KatParKodMN() { return Sada<TPlochyORP_KatParKodMN>(V::PlochyORP_KatParKod); }
TPlochyORP_SK_BzlJpOstMN *TVysledkyCelku::PlochyORP_SK_BzlJpOstMN() { return Sada<TPlochyORP_SK_BzlJpOstMN>(V::PlochyORP_SK_BzlJpOst); }
TPlochyVychZasahMN *TVysledkyCelku::PlochyVychZasahMN() { return Sada<TPlochyVychZasahMN>(V::PlochyVychZasah); }
TPlochyAPocetJPRLMN *TVysledkyCelku::PlochyAPocetJPRLMN() { return Sada<TPlochyAPocetJPRLMN>(V::PlochyAPocetJPRL); }
TPlochyVEK_STMN *TVysledkyCelku::PlochyVEK_STMN() { return Sada<TPlochyVEK_STMN>(V::PlochyVEK_ST); }
TPlochyObmytObnDobaMN *TVysledkyCelku::PlochyObmytObnDobaMN() { return Sada<TPlochyObmytObnDobaMN>(V::PlochyObmytObnDoba); }
TPlochyZAl_DRUHMN *TVysledkyCelku::PlochyZAl_DRUHMN() { return Sada<TPlochyZAl_DRUHMN>(V::PlochyZAl_DRUH); }
TPlochyTrofickychRadMN *TVysledkyCelku::PlochyTrofickychRadMN() { return Sada<TPlochyTrofickychRadMN>(V::PlochyTrofickychRad); }
TPlochyLesnichTypuKorbelMN *TVysledkyCelku::PlochyLesnichTypuKorbelMN() { return Sada<TPlochyLesnichTypuKorbelMN>(V::PlochyLesnichTypuKorbel); }
TPlochyCilHSzLTMN *TVysledkyCelku::PlochyCilHSzLTMN() { return Sada<TPlochyCilHSzLTMN>(V::PlochyCilHSzLT); }
TPlochyCilHSzHSMN *TVysledkyCelku::PlochyCilHSzHSMN() { return Sada<TPlochyCilHSzHSMN>(V::PlochyCilHSzHS); }
TPlochyLvsMN *TVysledkyCelku::PlochyLvsMN() { return Sada<TPlochyLvsMN>(V::PlochyLvs); }
TPlochyPLOMN *TVysledkyCelku::PlochyPLOMN() { return Sada<TPlochyPLOMN>(V::PlochyPLO); }
TEtazStup1MN *TVysledkyCelku::EtazStup1MN() { return Sada<TEtazStup1MN>(V::EtazStup1); }
TViceEtazStup1aMN *TVysledkyCelku::ViceEtazStup1aMN() { return Sada<TViceEtazStup1aMN>(V::ViceEtazStup1a); }
TViceEtazStup2aMN *TVysledkyCelku::ViceEtazStup2aMN() { return Sada<TViceEtazStup2aMN>(V::ViceEtazStup2a); }
TViceEtazStup3aMN *TVysledkyCelku::ViceEtazStup3aMN() { return Sada<TViceEtazStup3aMN>(V::ViceEtazStup3a); }
TViceEtazStup4aMN *TVysledkyCelku::ViceEtazStup4aMN() { return Sada<TViceEtazStup4aMN>(V::ViceEtazStup4a); }
TSeznDrevinHmotnMN *TVysledkyCelku::SeznDrevinHmotnMN() { return Sada<TSeznDrevinHmotnMN>(V::SeznDrevinHmotn); }
TZpusobZjZasobMN *TVysledkyCelku::ZpusobZjZasobMN() { return Sada<TZpusobZjZasobMN>(V::ZpusobZjZasob); }
THoliny_vxyzMN *TVysledkyCelku::Holiny_vxyzMN() { return Sada<THoliny_vxyzMN>(V::Holiny_vxyz); }
TMytEtZakm6MN *TVysledkyCelku::MytEtZakm6MN() { return Sada<TMytEtZakm6MN>(V::MytEtZakm6); }
TVelkeTezbyMN *TVysledkyCelku::VelkeTezbyMN() { return Sada<TVelkeTezbyMN>(V::VelkeTezby); }
TDuvodyTezbyVsechnyMN *TVysledkyCelku::DuvodyTezbyVsechnyMN() { return Sada<TDuvodyTezbyVsechnyMN>(V::DuvodyTezbyVsechny); }
TDuvodyTezbyPod80letMN *TVysledkyCelku::DuvodyTezbyPod80letMN() { return Sada<TDuvodyTezbyPod80letMN>(V::DuvodyTezbyPod80let); }
TDuvodyTezbyVetsi1HaMN *TVysledkyCelku::DuvodyTezbyVetsi1HaMN() { return Sada<TDuvodyTezbyVetsi1HaMN>(V::DuvodyTezbyVetsi1Ha); }
TEtazeDleKtgHSMN *TVysledkyCelku::EtazeDleKtgHSMN() { return Sada<TEtazeDleKtgHSMN>(V::EtazeDleKtgHS); }
// This getter and the next five return the same class. The sets differ by the enumerator, whose
// row passes the kind to the constructor: 0 for this one, 5 for ProbirkaNad40Nal1.
TProbirkyVEtazichMN *TVysledkyCelku::PlanovaneProrezavkyMN() { return Sada<TProbirkyVEtazichMN>(V::PlanovaneProrezavky); }
TProbirkyVEtazichMN *TVysledkyCelku::PlanovaneProrezavkyNal1MN() { return Sada<TProbirkyVEtazichMN>(V::PlanovaneProrezavkyNal1); }
TProbirkyVEtazichMN *TVysledkyCelku::ProbirkaDo40MN() { return Sada<TProbirkyVEtazichMN>(V::ProbirkaDo40); }
TProbirkyVEtazichMN *TVysledkyCelku::ProbirkaDo40Nal1MN() { return Sada<TProbirkyVEtazichMN>(V::ProbirkaDo40Nal1); }
TProbirkyVEtazichMN *TVysledkyCelku::ProbirkaNad40MN() { return Sada<TProbirkyVEtazichMN>(V::ProbirkaNad40); }
TProbirkyVEtazichMN *TVysledkyCelku::ProbirkaNad40Nal1MN() { return Sada<TProbirkyVEtazichMN>(V::ProbirkaNad40Nal1); }
TUkolyTezbyMN *TVysledkyCelku::UkolyTezbyMN() { return Sada<TUkolyTezbyMN>(V::UkolyTezby); }
TUkolyTVMN *TVysledkyCelku::UkolyTVMN() { return Sada<TUkolyTVMN>(V::UkolyTV); }
TUkolyTVDo40MN *TVysledkyCelku::UkolyTVDo40MN() { return Sada<TUkolyTVDo40MN>(V::UkolyTVDo40); }
TUkolyTVNad40MN *TVysledkyCelku::UkolyTVNad40MN() { return Sada<TUkolyTVNad40MN>(V::UkolyTVNad40); }
TUkolyProrezMN *TVysledkyCelku::UkolyProrezMN() { return Sada<TUkolyProrezMN>(V::UkolyProrez); }
TKubikyTezbyDleDrevinMN *TVysledkyCelku::KubikyTezbyDleDrevinMN() { return Sada<TKubikyTezbyDleDrevinMN>(V::KubikyTezbyDleDrevin); }
TPorostyPoKategoriichMN *TVysledkyCelku::PorostyPoKategoriichMN() { return Sada<TPorostyPoKategoriichMN>(V::PorostyPoKategoriich); }
TPorostyPoKategoriichBzlJpMN *TVysledkyCelku::PorostyPoKategoriichBzlJpMN() { return Sada<TPorostyPoKategoriichBzlJpMN>(V::PorostyPoKategoriichBzlJp); }
TPrirustyPoHS_ZvlSt_KtgMN *TVysledkyCelku::PrirustyPoHS_ZvlSt_KtgMN() { return Sada<TPrirustyPoHS_ZvlSt_KtgMN>(V::PrirustyPoHS_ZvlSt_Ktg); }
TPlochyOchrPrirMN *TVysledkyCelku::PlochyOchrPrirMN() { return Sada<TPlochyOchrPrirMN>(V::PlochyOchrPrir); }
TSkupinyOchrPrirMN *TVysledkyCelku::SkupinyOchrPrirMN() { return Sada<TSkupinyOchrPrirMN>(V::SkupinyOchrPrir); }
// clang-format on

void TVysledkyCelku::UvolniVysledky()
{
    // Each set is freed through the unit that owns it, so pointers obtained from the getters
    // earlier must not be used any more. The slots are emptied as well, and the next getter call
    // makes a new set.
    for (TWeakElement &clen : mVysledky) {
        if (TElement *sada = clen.Get())
            mCelek.FreeElement(sada);
        clen = nullptr;
    }
    // The store is emptied and not replaced: the object stays, and the sets made later share it
    // again.
    mPodklady->Zapomen();
}

void TVysledkyCelku::ZapniVsechnyVysledky()
{
    // Goes through all values of the enumeration and so also creates the sets that do not exist
    // yet.
    for (size_t i = 0; i < size_t(V::Pocet); ++i)
        Vysledek(TVysledek(i)).SetProvadetVypocet(true);
    // These three sets get their rows prepared in addition, so this method belongs ahead of the
    // feeding of compartments.
    PlochyTrofickychRadMN()->PripravRadky();
    PlochyAPocetJPRLMN()->PripravRadky();
    PlochyVychZasahMN()->PripravRadky();
}

// Feeds one compartment to all the sets in the order of the enumerators. Each set is given the
// compartment first and processes it afterwards; the other way round it would still work with the
// previous one.
void TVysledkyCelku::ZpracujOddeleniDoVysledku(TOddeleni &oddeleni)
{
    for (size_t i = 0; i < size_t(V::Pocet); ++i) {
        const TPopisVysledku &popis = PopisyVysledku[i];
        // The text is passed as a function, which leaves it to UkazPrubeh whether to build it;
        // this point is reached for every compartment and set. For compartment 12 and PlochyLvs
        // the text is "Zpracovávám oddělení 12 do tabulky LVS.db".
        if (popis.Popisek)
            UkazPrubeh(mEditPrubehu, [&] {
                return QStringLiteral("Zpracovávám oddělení ") + QString::number(oddeleni.ODD())
                       + QStringLiteral(" do tabulky ") + QString::fromUtf8(popis.Popisek);
            });
        TVysledkovaMnozina &sada = Vysledek(TVysledek(i));
        sada.SetAktualniOddeleni(&oddeleni);
        sada.ZpracujOddeleni(popis.Edit ? mEditPrubehu : nullptr);
    }
}

// The source drives the loop and calls the function below for each compartment, so the
// compartments need not all be in memory together. Without a source nothing happens, and even the
// shared store stays as it was.
void TVysledkyCelku::ZpracujVsechnaOddeleni(const TZdrojOddeleni &zdroj)
{
    if (!zdroj)
        return;
    // Nothing kept from a pass that ended early is taken for this one.
    mPodklady->Zapomen();
    zdroj([&](TLesniSlozenyPrvek &prvek) {
        // The source hands out a more general type, so the class is checked before the
        // static_cast. The exception ends the pass, and the sets keep what they were fed up to
        // then.
        if (!prvek.InheritsFrom(TOddeleni::StaticClass()))
            throw std::logic_error("zdroj oddělení dal prvek " + prvek.ClassName().toStdString());
        ZpracujOddeleniDoVysledku(static_cast<TOddeleni &>(prvek));
    });
    // The source freed its last compartment: nothing read of it is kept.
    mPodklady->Zapomen();
}

QString VytvorSlozkuVypoctu(const QString &slozkaDat)
{
    const QString vypocty =
        platform::text::PathResolver::entryPath(slozkaDat, QStringLiteral("vypocty"));
    // mkpath also succeeds when the folder is already there, so repeated computations use the same
    // one.
    if (!QDir().mkpath(vypocty))
        throw EVysledkyNeulozeny(vypocty, QStringLiteral("složku nelze vytvořit"));
    return vypocty;
}

// Writes one table for each set whose computation is switched on. With an empty slozkaDat no file
// is written, but the loop still runs and computes the normal areas. A failure while the tables
// are being written leaves those in "vypocty" untouched, since nothing has been moved yet.
void TVysledkyCelku::UlozVysledkyDoTabulek(const QString &slozkaDat)
{
    ZobrazPrubeh(QStringLiteral("Vytvářím TbOddeleniPoOrgUrovnich "), mEditPrubehu);
    // The tables are written into a folder of their own inside "vypocty" and
    // moved into place once all of them are complete.
    std::optional<QString> vypocty;
    // QTemporaryDir deletes its folder with everything in it when it goes out of scope, so
    // half-written tables disappear also when an exception leaves the method. It must live until
    // the move at the end is done.
    std::optional<QTemporaryDir> novy;
    if (!slozkaDat.isEmpty()) {
        vypocty = VytvorSlozkuVypoctu(slozkaDat);
        novy.emplace(QDir(*vypocty).filePath(QStringLiteral(".vypocet-XXXXXX")));
        if (!novy->isValid())
            throw EVysledkyNeulozeny(*vypocty, novy->errorString());
    }
    // Each table has a folder of its own there, so that writing it and
    // moving it look through its own few files only.
    const auto slozkaTabulky = [&](qsizetype poradi) {
        // The folder is named after the position of the table in zapsane, and the same number
        // finds it again when the moves are collected.
        return QDir(novy->path()).filePath(QString::number(poradi));
    };
    QStringList zapsane;
    for (const TTabulkaSady &tabulka : TabulkySad) {
        // Both sets taking part are written only after this point, so whatever the computation
        // changes in either gets into the tables. It depends neither on a folder being given nor
        // on the sets being switched on.
        if (tabulka.Vysledek == PoNormalnichPlochach)
            PlochyObmytObnDobaMN()->VypoctiNormalniPlochy(*PlochyVEK_STMN());
        ZobrazPrubeh(QString::fromUtf8(tabulka.Pred), mEditPrubehu);
        TVysledkovaMnozina &sada = Vysledek(tabulka.Vysledek);
        const QString soubor = QString::fromLatin1(tabulka.Soubor);
        // A set that is switched off is not written and so not moved either, which leaves its
        // table from an earlier computation as it is.
        if (novy && sada.ProvadetVypocet()) {
            // The size before the append is the index the table is about to get: after two written
            // tables the third goes into folder "2" and becomes zapsane[2]. Sets passed over leave
            // no gap in the numbers.
            const QString slozka = slozkaTabulky(zapsane.size());
            if (!QDir().mkdir(slozka))
                throw EVysledkyNeulozeny(soubor, QStringLiteral("složku %1 nelze vytvořit").arg(slozka));
            // The database object lives only inside this block, so it is gone before the next
            // table is begun and before the files are moved. Failures are passed on under the name
            // of the table they concern.
            try {
                // Nobody else knows the folder: it needs no lock.
                platform::data::Database rozepsana(QStringLiteral("VYPOCTY"), slozka, nullptr,
                                                   platform::data::Database::Access::Private);
                sada.UlozDoTabulky(rozepsana, soubor, mEditPrubehu);
            } catch (const std::exception &chyba) {
                throw EVysledkyNeulozeny(soubor, QString::fromUtf8(chyba.what()));
            }
            zapsane.append(soubor);
        }
        if (tabulka.Po)
            ZobrazPrubeh(QString::fromUtf8(tabulka.Po), mEditPrubehu);
    }
    if (vypocty) {
        // All in one commit: every table new, or every one from the
        // previous computation.
        QList<std::pair<QString, QString>> presuny;
        for (qsizetype i = 0; i < zapsane.size(); ++i)
            presuny.append({zapsane[i], QDir(slozkaTabulky(i)).filePath(zapsane[i])});
        try {
            // This database stands over "vypocty" itself and is opened without the private access
            // used above, because this folder is not known to this method alone.
            platform::data::Database(QStringLiteral("VYPOCTY"), *vypocty).moveTablesInto(presuny);
        } catch (const std::exception &chyba) {
            throw EVysledkyNeulozeny(*vypocty, QString::fromUtf8(chyba.what()));
        }
    }
    ZobrazPrubeh(QStringLiteral("Výsledky uloženy "), mEditPrubehu);
}
