#pragma once

#include "forest/unit/celek/ZdrojOddeleni.h"
#include "framework/elements/ElementsHandles.h"

#include <QString>

#include <array>
#include <memory>
#include <stdexcept>

// The summary computation of a forest management unit: the unit owns one
// result set per summary, hands every compartment of its source to each of
// them in one fixed order, and then has each set whose computation is on
// write its table into the folder "vypocty" of the data folder, in another
// fixed order. The sets keep their rows until they are released, so that the
// workbooks can read them after the tables are written.

class TEntity;
class TOddeleni;
class TPodkladyOddeleni;
class TVysledkovaMnozina;
class TOddeleniPoOrgUrovnichMN;
class TPlochyLesnichTypuMN;
class TVybLHPVosmarMN;
class TPlochyDR_LoupaniMN;
class TPlochyDR_ImiseMN;
class TPlochyORP_FenKlasMN;
class TPlochyORP_KatParKodMN;
class TPlochyORP_SK_BzlJpOstMN;
class TPlochyVychZasahMN;
class TPlochyAPocetJPRLMN;
class TPlochyVEK_STMN;
class TPlochyObmytObnDobaMN;
class TPlochyZAl_DRUHMN;
class TPlochyTrofickychRadMN;
class TPlochyLesnichTypuKorbelMN;
class TPlochyCilHSzLTMN;
class TPlochyCilHSzHSMN;
class TPlochyLvsMN;
class TPlochyPLOMN;
class TEtazStup1MN;
class TViceEtazStup1aMN;
class TViceEtazStup2aMN;
class TViceEtazStup3aMN;
class TViceEtazStup4aMN;
class TSeznDrevinHmotnMN;
class TZpusobZjZasobMN;
class THoliny_vxyzMN;
class TMytEtZakm6MN;
class TVelkeTezbyMN;
class TDuvodyTezbyVsechnyMN;
class TDuvodyTezbyPod80letMN;
class TDuvodyTezbyVetsi1HaMN;
class TEtazeDleKtgHSMN;
class TProbirkyVEtazichMN;
class TUkolyTezbyMN;
class TUkolyTVMN;
class TUkolyTVDo40MN;
class TUkolyTVNad40MN;
class TUkolyProrezMN;
class TKubikyTezbyDleDrevinMN;
class TPorostyPoKategoriichMN;
class TPorostyPoKategoriichBzlJpMN;
class TPrirustyPoHS_ZvlSt_KtgMN;
class TPlochyOchrPrirMN;
class TSkupinyOchrPrirMN;
namespace platform::ui {
class Progress;
}

/// The result sets, in the order in which each compartment is handed to them.
enum class TVysledek {
    OddeleniPoOrgUrovnich, PlochyLesnichTypu, VybLHPVosmar, PlochyDR_Loupani, PlochyDR_Imise,
    PlochyORP_FenKlas, PlochyORP_KatParKod, PlochyORP_SK_BzlJpOst, PlochyVychZasah, PlochyAPocetJPRL,
    PlochyVEK_ST, PlochyObmytObnDoba, PlochyZAl_DRUH, PlochyTrofickychRad, PlochyLesnichTypuKorbel,
    PlochyCilHSzLT, PlochyCilHSzHS, PlochyLvs, PlochyPLO, EtazStup1,
    ViceEtazStup1a, ViceEtazStup2a, ViceEtazStup3a, ViceEtazStup4a, SeznDrevinHmotn,
    ZpusobZjZasob, Holiny_vxyz, MytEtZakm6, VelkeTezby, DuvodyTezbyVsechny,
    DuvodyTezbyPod80let, DuvodyTezbyVetsi1Ha, EtazeDleKtgHS, PlanovaneProrezavky, PlanovaneProrezavkyNal1,
    ProbirkaDo40, ProbirkaDo40Nal1, ProbirkaNad40, ProbirkaNad40Nal1, UkolyTezby,
    UkolyTV, UkolyTVDo40, UkolyTVNad40, UkolyProrez, KubikyTezbyDleDrevin,
    PorostyPoKategoriich, PorostyPoKategoriichBzlJp, PrirustyPoHS_ZvlSt_Ktg, PlochyOchrPrir, SkupinyOchrPrir,
    Pocet
};

/// The result tables were not written: names the table that failed. The
/// tables of the previous computation stay as they were: the new ones move
/// into place all in one commit.
class EVysledkyNeulozeny : public std::runtime_error
{
public:
    EVysledkyNeulozeny(const QString &tabulka, const QString &duvod);
    [[nodiscard]] const QString &Tabulka() const { return mTabulka; }

private:
    QString mTabulka;
};

/// The folder "vypocty" of the data folder as it is written on disk (in
/// any letter case), made when missing; throws EVysledkyNeulozeny naming it
/// when it cannot be made.
[[nodiscard]] QString VytvorSlozkuVypoctu(const QString &slozkaDat);

/// The result sets of a unit and the pass that fills and writes them. The
/// unit's element owns the sets as its children.
class TVysledkyCelku
{
public:
    /// The sets become children of `celek`, which must outlive this object.
    explicit TVysledkyCelku(TEntity &celek);
    ~TVysledkyCelku();
    TVysledkyCelku(const TVysledkyCelku &) = delete;
    TVysledkyCelku &operator=(const TVysledkyCelku &) = delete;

    /// The set, created on first use (computation off, no rows).
    [[nodiscard]] TVysledkovaMnozina &Vysledek(TVysledek vysledek);
    /// The getter's name of the set, which is also its element name
    /// ("PlochyDR_LoupaniMN").
    [[nodiscard]] static QString JmenoVysledku(TVysledek vysledek);

    [[nodiscard]] TOddeleniPoOrgUrovnichMN *OddeleniPoOrgUrovnichMN();
    [[nodiscard]] TPlochyLesnichTypuMN *PlochyLesnichTypuMN();
    [[nodiscard]] TVybLHPVosmarMN *VybLHPVosmarMN();
    [[nodiscard]] TPlochyDR_LoupaniMN *PlochyDR_LoupaniMN();
    [[nodiscard]] TPlochyDR_ImiseMN *PlochyDR_ImiseMN();
    [[nodiscard]] TPlochyORP_FenKlasMN *PlochyORP_FenKlasMN();
    [[nodiscard]] TPlochyORP_KatParKodMN *PlochyORP_KatParKodMN();
    [[nodiscard]] TPlochyORP_SK_BzlJpOstMN *PlochyORP_SK_BzlJpOstMN();
    [[nodiscard]] TPlochyVychZasahMN *PlochyVychZasahMN();
    [[nodiscard]] TPlochyAPocetJPRLMN *PlochyAPocetJPRLMN();
    [[nodiscard]] TPlochyVEK_STMN *PlochyVEK_STMN();
    [[nodiscard]] TPlochyObmytObnDobaMN *PlochyObmytObnDobaMN();
    [[nodiscard]] TPlochyZAl_DRUHMN *PlochyZAl_DRUHMN();
    [[nodiscard]] TPlochyTrofickychRadMN *PlochyTrofickychRadMN();
    [[nodiscard]] TPlochyLesnichTypuKorbelMN *PlochyLesnichTypuKorbelMN();
    [[nodiscard]] TPlochyCilHSzLTMN *PlochyCilHSzLTMN();
    [[nodiscard]] TPlochyCilHSzHSMN *PlochyCilHSzHSMN();
    [[nodiscard]] TPlochyLvsMN *PlochyLvsMN();
    [[nodiscard]] TPlochyPLOMN *PlochyPLOMN();
    [[nodiscard]] TEtazStup1MN *EtazStup1MN();
    [[nodiscard]] TViceEtazStup1aMN *ViceEtazStup1aMN();
    [[nodiscard]] TViceEtazStup2aMN *ViceEtazStup2aMN();
    [[nodiscard]] TViceEtazStup3aMN *ViceEtazStup3aMN();
    [[nodiscard]] TViceEtazStup4aMN *ViceEtazStup4aMN();
    [[nodiscard]] TSeznDrevinHmotnMN *SeznDrevinHmotnMN();
    [[nodiscard]] TZpusobZjZasobMN *ZpusobZjZasobMN();
    [[nodiscard]] THoliny_vxyzMN *Holiny_vxyzMN();
    [[nodiscard]] TMytEtZakm6MN *MytEtZakm6MN();
    [[nodiscard]] TVelkeTezbyMN *VelkeTezbyMN();
    [[nodiscard]] TDuvodyTezbyVsechnyMN *DuvodyTezbyVsechnyMN();
    [[nodiscard]] TDuvodyTezbyPod80letMN *DuvodyTezbyPod80letMN();
    [[nodiscard]] TDuvodyTezbyVetsi1HaMN *DuvodyTezbyVetsi1HaMN();
    [[nodiscard]] TEtazeDleKtgHSMN *EtazeDleKtgHSMN();
    [[nodiscard]] TProbirkyVEtazichMN *PlanovaneProrezavkyMN();
    [[nodiscard]] TProbirkyVEtazichMN *PlanovaneProrezavkyNal1MN();
    [[nodiscard]] TProbirkyVEtazichMN *ProbirkaDo40MN();
    [[nodiscard]] TProbirkyVEtazichMN *ProbirkaDo40Nal1MN();
    [[nodiscard]] TProbirkyVEtazichMN *ProbirkaNad40MN();
    [[nodiscard]] TProbirkyVEtazichMN *ProbirkaNad40Nal1MN();
    [[nodiscard]] TUkolyTezbyMN *UkolyTezbyMN();
    [[nodiscard]] TUkolyTVMN *UkolyTVMN();
    [[nodiscard]] TUkolyTVDo40MN *UkolyTVDo40MN();
    [[nodiscard]] TUkolyTVNad40MN *UkolyTVNad40MN();
    [[nodiscard]] TUkolyProrezMN *UkolyProrezMN();
    [[nodiscard]] TKubikyTezbyDleDrevinMN *KubikyTezbyDleDrevinMN();
    [[nodiscard]] TPorostyPoKategoriichMN *PorostyPoKategoriichMN();
    [[nodiscard]] TPorostyPoKategoriichBzlJpMN *PorostyPoKategoriichBzlJpMN();
    [[nodiscard]] TPrirustyPoHS_ZvlSt_KtgMN *PrirustyPoHS_ZvlSt_KtgMN();
    [[nodiscard]] TPlochyOchrPrirMN *PlochyOchrPrirMN();
    [[nodiscard]] TSkupinyOchrPrirMN *SkupinyOchrPrirMN();

    /// Frees every set: the next getter call makes a new, empty one with its
    /// computation off.
    void UvolniVysledky();
    /// Switches every set's computation on and prepares the fixed rows of
    /// the sets that have them: the computation of all summaries.
    void ZapniVsechnyVysledky();

    /// The progress report of the pass, and of the unit's loads where the
    /// unit holds the sets; nil for none (window events still run).
    [[nodiscard]] platform::ui::Progress *EditPrubehu() const { return mEditPrubehu; }
    void SetEditPrubehu(platform::ui::Progress *prubeh) { mEditPrubehu = prubeh; }

    /// Hands the compartment to every set in order, showing for each set
    /// that has a label "Zpracovávám oddělení <ODD> do tabulky <label>".
    void ZpracujOddeleniDoVysledku(TOddeleni &oddeleni);
    /// Hands every compartment of the source to the sets, one at a time.
    void ZpracujVsechnaOddeleni(const TZdrojOddeleni &zdroj);
    /// Writes every set whose computation is on into its table in the folder
    /// "vypocty" of `slozkaDat` (made when missing), showing the progress
    /// texts of each set whatever its flag; the normal areas of the age
    /// classes are computed before their table in any case. Without a folder
    /// nothing is written (a source of no stand database). The tables are
    /// written beside the folder's under temporary names and moved into place
    /// only when every one of them is complete: a failure throws
    /// EVysledkyNeulozeny and leaves every table of the folder as it was.
    /// Tables of sets whose computation is off stay untouched.
    void UlozVysledkyDoTabulek(const QString &slozkaDat);

private:
    template <class S> S *Sada(TVysledek vysledek);

    TEntity &mCelek;
    std::array<TWeakElement, size_t(TVysledek::Pocet)> mVysledky;
    /// What the sets read of the compartment, read once for all of them.
    std::shared_ptr<TPodkladyOddeleni> mPodklady;
    platform::ui::Progress *mEditPrubehu = nullptr;
};
