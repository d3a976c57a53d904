#pragma once

#include "forest/model/obec/ELesObec.h"
#include "forest/unit/celek/E_lesCelVysledky.h"

#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>

enum class TSadaStandardu;
class TCiselNexor;
class TCtenariZdroju;
class TFU_DTB_LES;
class TLHC;
class TNacitaniZIR;
class TObsahDezIni;
class TOddDilPorSkABlokMapyMN;
class TOddeleni;
class TOvr;
class TOvr98;
class TPrenasecZeStandarduData;
class TPoznNmdDto;
class TPripojeniMajitele;
class TSeznamOddeleni;
class TTransforDleMajiteleMN;
class TUnivStareLHP;
class TUznanePorostyMN;
enum class TPlanPece;
class tciselnik;
struct TCteniCelku;

namespace platform::data {
class Table;
}
namespace platform::ui {
class Progress;
}

// The forest management unit (LHC) as a program works on it: it finds out
// what a folder holds, connects that source, owns the unit's element tree
// (TLHC, one compartment at a time), its code lists, the export item lists
// and the book print options, and writes the header and compartments back
// to the stand database. Every program with the forest model creates one.

// The source kinds of DruhZdroje; DruhZdrojeNenastaven (7) is "none found".
constexpr quint8 DruhZdrojeLHP160 = 0;      ///< old plan record files 1234.01V
constexpr quint8 DruhZdrojeZorvan97 = 1;    ///< the older stand database
constexpr quint8 DruhZdrojeZorvan98 = 2;    ///< the stand database (TOvr98)
constexpr quint8 DruhZdrojeStandard97 = 3;  ///< data-standard files PP, BZL, JP
constexpr quint8 DruhZdrojeStandard98 = 4;  ///< as 3 with LHC.FST, code lists and Maj.FST
constexpr quint8 DruhZdrojeIDC = 5;         ///< the IDC Oracle database ("ALIAS")
constexpr quint8 DruhZdrojeExport2000 = 6;  ///< set by the conversion program before an export
constexpr quint8 DruhZdrojeStandard2000 = 8; ///< handled as 4
constexpr quint8 DruhZdrojeZIR = 9;         ///< the state-forest Oracle database

// How the unit was connected (JakBylNacten).
inline const QString NactenZorvan97 = QStringLiteral("Zorvan97-Paradox");
inline const QString NactenZorvan98 = QStringLiteral("Zorvan98-Paradox");
inline const QString NactenLHP160 = QStringLiteral("LHP160");

/// A source of a kind whose records this version cannot read yet (no
/// reader of it installed): connecting it says so, naming the kind, and
/// loads nothing.
class EZdrojNelzeNacist : public std::runtime_error
{
public:
    explicit EZdrojNelzeNacist(quint8 Druh);
    /// The source cannot be read for the reason given (its module's message).
    EZdrojNelzeNacist(quint8 Druh, const QString &Zprava);
    [[nodiscard]] quint8 Druh() const { return mDruh; }

private:
    quint8 mDruh;
};

/// Where the walk puts the readers of PP.FST, BZL.FST and JP.FST: a byte
/// offset of the file, or its end.
using TPoziceCtenaru = std::array<std::optional<qint64>, 3>;

/// The export item lists of the data standard, each read from a section of
/// a settings file on first use.
enum class TSeznamStandardu {
    ExportStandard, PP_FST, BZL_FST, CPP_FST, CPB_FST, CPJ_FST, JP_FST, OST_FST, LHC_FST,
    Pocet
};

class TLesniCelek : public TObecnyLesniPrvek, public TVysledkyCelku
{
    NEXOR_CLASS(TLesniCelek)
public:
    TLesniCelek();
    /// Frees the data modules, then the child elements.
    ~TLesniCelek() override;

    // ---- Finding and connecting the source (E_lesCelZdroj.cpp) -----------

    /// Decides DruhZdroje from what `Adresar` holds and records the folder in
    /// vqv.ini. Without a folder the user picks one ("Obecné hledání", with
    /// "ALIAS" and, when `NovyAdresar`, "Vytvoř nový adresář"), starting at
    /// [DATABASE] DATA_OBECNE. Old plan record files give 0 and the unit code
    /// (a second code is reported, the first one kept); PP.FST gives 3, 4 or
    /// 8 by JP.FST's header and KATALOG.FST; OST_POZ.DB gives 2 or 1 by
    /// LHC.DB's column LHC_PN_PRO, with the unit code from LHC.DB; "ALIAS"
    /// gives 5 and a folder text holding "ZIR-Oracle" 9. The tables are only
    /// read: nothing is locked or deleted in the folder. A current stand
    /// database (kind 2) whose ETAZ.DB lacks PODIL_ET is reported and ends
    /// the program (EUkonceniAplikace) unless `BezKontrolyKompatibility`. When something
    /// was found, DATA_OBECNE and adresarObecnychDatLHP take the folder, and
    /// for a stand database DATA takes "PATH=" and the folder, MANAGER "NE"
    /// when `ZapsatManager` (else the stand database module is told not to
    /// ask for its folder). Nothing is written when nothing was found.
    /// Throws EHlavickaStandardu for a JP.FST whose header has no separators.
    void UrciZdroj(bool NovyAdresar, const QString &Adresar, bool ZapsatManager, bool BezKontrolyKompatibility);
    /// UrciZdroj without writing vqv.ini: what it would write waits for
    /// ZapisZdroj, so that a program whose start-up fails writes nothing.
    void ZjistiZdroj(bool NovyAdresar, const QString &Adresar, bool ZapsatManager, bool BezKontrolyKompatibility);
    /// Writes into vqv.ini what the last ZjistiZdroj found; nothing when it
    /// found nothing. Throws the settings file's error.
    void ZapisZdroj();
    /// Connects the source of DruhZdroje; a kind this version cannot read is
    /// reported and nothing is loaded; kinds 5, 6, 7 and 9 connect nothing.
    void PripojZdroj();
    /// Reads the header and points the code lists at the older database
    /// (DejOvr97), clears the four edition flags of the header.
    void PripojZdroj97();
    /// Reads the header from LHC.DB of the stand database module (created
    /// when none is held), hands the code lists its tables, and takes the
    /// module's editions and MZD filling mode. Throws the header's and the
    /// module's errors.
    void PripojZdroj98();
    void PripojZdrojLHP160();
    /// The older database: the one handed over (NastavOvr97), else one the
    /// installed readers (or, without them, the suite's own) create on the
    /// data folder of vqv.ini. Throws EZdrojNelzeNacist with the module's
    /// message when it cannot be opened (a cancelled folder question).
    [[nodiscard]] TOvr &DejOvr97();
    /// The stand database module, created on first use without asking for
    /// the data folder (vqv.ini names it). Throws the module's errors.
    [[nodiscard]] TOvr98 &DejOvr98();
    /// Takes over a module the caller created; a module held before is freed
    /// unless it is the same one.
    void NastavOvr98(TOvr98 *Ovr);
    /// Hands the stand database module back to the caller, the code lists
    /// let go of its tables first, so that it outlives the unit; nil when
    /// none is held. The unit holds no module afterwards.
    [[nodiscard]] std::unique_ptr<TOvr98> OdevzdejOvr98();
    void NastavOvr97(TOvr *Ovr);

    [[nodiscard]] const QString &JakBylNacten() const { return mJakBylNacten; }
    void SetJakBylNacten(const QString &value) { mJakBylNacten = value; }
    [[nodiscard]] const QString &AdresarStandardu() const { return mAdresarStandardu; }
    void SetAdresarStandardu(const QString &value) { mAdresarStandardu = value; }
    [[nodiscard]] const QString &adresarObecnychDatLHP() const { return mAdresarObecnychDatLHP; }
    void SetadresarObecnychDatLHP(const QString &value) { mAdresarObecnychDatLHP = value; }
    /// The settings file of the data-standard item lists; set by the callers.
    [[nodiscard]] const QString &AdrStandardIniFile() const { return mAdrStandardIniFile; }
    void SetAdrStandardIniFile(const QString &value) { mAdrStandardIniFile = value; }
    [[nodiscard]] const QString &AdresarMapy() const { return mAdresarMapy; }
    void SetAdresarMapy(const QString &value) { mAdresarMapy = value; }
    /// The loading mode handed to every compartment load from the stand
    /// database: 1 after creation, the data-entry program sets 0.
    [[nodiscard]] quint8 RezimNacitani() const { return mRezimNacitani; }
    void SetRezimNacitani(quint8 value) { mRezimNacitani = value; }

    // ---- Folders -------------------------------------------------------------

    /// The folder of the connected older or current stand database; empty
    /// while none is connected, so that no path is built from it.
    [[nodiscard]] QString ZdrojNazev();
    /// The management-set folder (DEZ) of that database; empty while none.
    [[nodiscard]] QString DEZNazev();
    /// Whether AdrStandardIniFile is the state forest's ZIR.INI (in capitals).
    [[nodiscard]] bool StandardProZIR() const;
    /// AdresarStandardu with "ISHULLCR" when AdrStandardIniFile names
    /// "ZIR.INI" in capitals, else with "ISHUL".
    [[nodiscard]] QString AdresarIshulu() const;
    /// TBSepMaj.DB of the stand database for kinds 1, 2 and 6 once one is
    /// connected; empty otherwise.
    [[nodiscard]] QString AdresarTabulky_TBSepMaj();
    /// The number of the compartment current before the last change of the
    /// current compartment; -1 before the unit has one or for a name that
    /// is no number.
    [[nodiscard]] qint32 stareOddeleni() const;

    // ---- Members made on first use -----------------------------------------

    /// The unit root, a child named "TLHC".
    [[nodiscard]] TLHC &LHC();
    /// The code-list holder, filled by PripojZdroj97 and PripojZdroj98; the
    /// lists they do not bind it opens from CISELNIK of the suite's folder.
    [[nodiscard]] tciselnik &Ciselnik();
    /// The code-list container "CiselNexor" with the decision types of
    /// CISELNIK/CisDokum.DB of the suite's folder.
    [[nodiscard]] TCiselNexor &CiselNexor();
    [[nodiscard]] TPoznNmdDto &PoznNmdDto();
    [[nodiscard]] TTransforDleMajiteleMN &TransforDleMajiteleMN();
    /// Links of stand groups to map blocks: the unit has no entry in the
    /// list of forest units that would name them, so the set stays empty.
    [[nodiscard]] TOddDilPorSkABlokMapyMN &OddDilPorSkABlokMapy();
    /// Map blocks of compartments: empty, as OddDilPorSkABlokMapy.
    [[nodiscard]] const QStringList &OddeleniABlokMapy() const { return mOddeleniABlokMapy; }
    /// The book print options of DEZ.ini [Hosp_Kniha], read on the first
    /// call (defaults while no database is connected); later calls give the
    /// same object without reading the file again.
    [[nodiscard]] TObsahDezIni &ObsahDezIni();
    /// An item list, read once and added as a child; nil while the unit is
    /// connected to neither stand database, with the message "Nevím jak byl
    /// načten lesní celek." for the lists of the export, PP, JP, OST and LHC.
    [[nodiscard]] TLesniStringListElement *SeznamStandardu(TSeznamStandardu Seznam);

    [[nodiscard]] TEntity *GetCiselnik() override;
    [[nodiscard]] TOwnerEntity *GetciselNexorOwnEnt() override;
    [[nodiscard]] TLesniStringListElement *GetSeznamExportStandard() override;

    // ---- Compartments: the list and the walk (E_lesCelOddeleni.cpp) -----------
    // A walk: ObnovSeznamANactiPrvniOddeleni, then while not JeKonecOddeleni
    // NactiDalsiOddeleni; after each load the compartment is the current one
    // of TLHC, which holds only it. Progress texts go to EditPrubehu.

    /// The readers of the old record files, the data-standard files and the
    /// Oracle databases: TCtenariZdroju unless another is installed; a
    /// source whose reader is missing is reported as not readable yet.
    void NastavCtenareZdroju(std::shared_ptr<TCtenariZdroju> Ctenari);
    // The unit's progress report (EditPrubehu, SetEditPrubehu) is the one of
    // its summary computation: loads and the pass write into the same one.

    /// The compartment list, built by NactiSeznamOddeleni when there is none.
    /// For the record and data-standard files it is complete only once the
    /// first compartment has been loaded.
    [[nodiscard]] const TSeznamOddeleni &SeznamOddeleni();
    /// Builds the list anew from the source: the 97 and 98 compartment tables
    /// (with a progress report), the two Oracle databases (the unit's rows,
    /// selected with bound values); empty for the files, filled by their
    /// first load; "Neumím načíst seznam oddělení." for any other kind.
    void NactiSeznamOddeleni();
    void ObnovSeznamOddeleni();
    /// Loads the first compartment of the source into TLHC (connecting the
    /// source where that is how it connects), then applies the owner
    /// renamings to TLHC's current compartment, made empty when none loaded.
    void NactiPrvniOddeleni();
    /// The start of every walk.
    void ObnovSeznamANactiPrvniOddeleni();
    /// No further compartment: the files, tables or readers are at their end;
    /// always for the Oracle sources, whose walk ends after the first
    /// compartment, and for a kind without a walk.
    [[nodiscard]] bool JeKonecOddeleni();
    /// Loads the next compartment into TLHC.
    void NactiDalsiOddeleni(bool ZobrazitPrubeh);
    /// The compartment of that number, not added to TLHC; nil when the
    /// source lacks it (TLHC is then as it was).
    [[nodiscard]] std::unique_ptr<TOddeleni> NactiOddeleni(qint32 Cislo);
    /// NactiOddeleni, then the compartment replaces the one TLHC holds and
    /// takes the owner renamings; nil, with TLHC unchanged, when none.
    TOddeleni *NactiAPridejOddeleni(qint32 Cislo);
    /// The IDC form and the state-forest loader, created on first use; throw
    /// EZdrojNelzeNacist while no reader of them is installed.
    [[nodiscard]] TFU_DTB_LES &DejFormUDtbLes();
    [[nodiscard]] TNacitaniZIR &DejFormOraZIR();

    // ---- Old record files, kind 0 (E_lesCelLHP160.cpp) --------------------------
    // Files adresarObecnychDatLHP/<LHC_KOD>.<version>V; a name whose version
    // is no number is left out with a warning.

    /// Reads every record file once: the compartment list and the file in
    /// which each compartment starts (a compartment keeps its first file).
    void NactiIndexLHP160();
    /// The pairs compartment=version text the index found, by compartment.
    [[nodiscard]] QStringList SeznamSouboruLHP160() const;
    /// The highest version; -1 without files.
    [[nodiscard]] qint32 NejvyssiVerzeLHP160();
    /// The lowest version; 1000 without files.
    [[nodiscard]] qint32 NejnizsiVerzeLHP160();
    /// The reader's file has the highest version.
    [[nodiscard]] bool JePosledniSouborLHP160();
    /// The name (without folder) of the file after the reader's: the next
    /// version when that file exists, else the next higher version found;
    /// empty after the last one.
    [[nodiscard]] QString DalsiSouborLHP160();
    void NactiPrvniOddeleniLHP160();
    [[nodiscard]] std::unique_ptr<TOddeleni> NactiOddeleniLHP160(qint32 Cislo);
    /// The compartment at the reader's record, going on to the next file at
    /// the end of one; nil after the last file.
    [[nodiscard]] std::unique_ptr<TOddeleni> NactiAktualniOddeleniLHP160();

    // ---- Data-standard files, kinds 3, 4 and 8 (E_lesCelStandard.cpp) ----------

    /// Creates the readers and importers of PP.FST, BZL.FST and JP.FST (1997,
    /// origin "IS 97"); false, after a message, when the folder does not exist.
    bool PripravStandard97();
    /// Fills empty code lists of CiselNexor from the folder's code-list
    /// files and Maj.FST, then creates the readers and importers as
    /// PripravStandard97 does with LHC.FST besides (origin "IS 98").
    bool PripravStandard98();
    /// Where each compartment starts in the three files, and the compartment
    /// list; nothing when both are there.
    void NactiIndexStandardu();
    void NactiPrvniOddeleniStd97();
    void NactiPrvniOddeleniStd98();
    /// The compartment of that number, from the three files positioned at it.
    [[nodiscard]] std::unique_ptr<TOddeleni> NactiOddeleniStd97(qint32 Cislo);
    [[nodiscard]] std::unique_ptr<TOddeleni> NactiOddeleniStd98(qint32 Cislo);
    /// The lowest compartment number of the three readers' lines; 30000 for
    /// a reader at its end.
    [[nodiscard]] qint32 NejmensiCisloOddeleniStd() const;
    /// The compartment that the readers' current lines begin, merged from
    /// the three files; TLHC holds what it held before.
    [[nodiscard]] std::unique_ptr<TOddeleni> NactiOddeleniZeStandardu97(bool ZobrazitPrubeh);
    [[nodiscard]] std::unique_ptr<TOddeleni> NactiOddeleniZeStandardu98(bool ZobrazitPrubeh);

    // ---- Writing back to the stand database ---------------------------------

    /// Writes what changed in the compartment into the stand database (kind
    /// 2): the rows of removed elements are deleted first, then edited and
    /// new elements written, with progress texts to EditPrubehu. True only
    /// when every step succeeded; false for any other kind (nothing written).
    bool UlozOddeleni(TOddeleni &Oddeleni);
    /// Deletes the compartment's rows from the stand database (kind 2);
    /// false when its row is not found or for any other kind.
    bool SmazOddeleni(TOddeleni &Oddeleni);
    /// Writes the header into LHC.DB (kind 2; nothing for other kinds).
    /// Throws the header writer's error.
    void UlozLHC();

    // ---- Export to the data standard (E_lesCelExport.cpp) -------------------------
    // Each connects its source (the older stand tables for 97 and 98-from-97,
    // the stand database otherwise), creates AdresarIshulu and writes the
    // set's code lists, MAJ.FST (not for ZIR.INI), the unit's code lists, the
    // data files and KATALOG.FST, which lists only the files of this run.
    // Every file is written whole through a temporary file or not at all.
    // The data files' columns are the items of each kind's list that the
    // export list holds, in the kind list's order; every line gives its
    // values in that order. True only for a complete export; false, after
    // the message, for a unit without maximum felling (ETAT_TO -1), with
    // nothing written. A file that cannot be written stops the export with
    // EZapisStandardu naming it (no catalogue is written); errors of the
    // compartment loads reach the caller. The unit's tree and modules are
    // changed: the caller replaces the unit afterwards.

    bool ExportDoStandardu97();
    bool ExportDoStandardu98Z97();
    /// The same export under its other name.
    bool ExportDoStandardu97Do98() { return ExportDoStandardu98Z97(); }
    bool ExportDoStandardu98();
    bool ExportDoStandardu2000();

    // ---- Compartments for the summaries (E_lesCelDB98.cpp) ---------------------
    // Each compartment handed over is the current one of TLHC; the next load
    // frees it and the last one goes when the walk ends, however it ends. A
    // compartment that fails to load is named in the message "Chyba v
    // oddělění " + its number with the reason, and left out; the walk goes
    // on. Errors of the module itself (a table that cannot be opened) and
    // the end of the program end the walk.

    /// Whether the summaries can walk the compartments of the connected
    /// source: only the stand database's. The older database's compartments
    /// cannot be read yet, which `Hlasit` says in a message.
    [[nodiscard]] bool LzeProjitOddeleni(bool Hlasit);
    /// Every compartment of the stand database once, in the order of its
    /// compartment table, after connecting it again (header and code lists).
    /// Gives nothing for any other source (for the older database after the
    /// message of LzeProjitOddeleni).
    [[nodiscard]] TZdrojOddeleni OddeleniZdroje();
    /// The compartments whose numbers (column ODD) the rows of `Dotaz` hold,
    /// from its current row to its end, each loaded from the stand database
    /// by its number after the code lists were bound to it again; a number
    /// no compartment has is skipped. Nothing for any other source. `Dotaz`
    /// must outlive the source.
    [[nodiscard]] TZdrojOddeleni OddeleniDotazu(platform::data::Table &Dotaz);
    /// Binds the code lists to the tables of the connected stand database
    /// again; nothing for any other source.
    void ObnovCiselniky();

    // ---- Summary computation (E_lesCelVysledky) ------------------------------

    using TVysledkyCelku::ZpracujVsechnaOddeleni;
    /// Hands every compartment of the stand database to the result sets
    /// (OddeleniZdroje). The older database computes nothing: writing its
    /// tables says why.
    void ZpracujVsechnaOddeleni();
    using TVysledkyCelku::UlozVysledkyDoTabulek;
    /// Writes the result tables into "vypocty" of the connected stand
    /// database. The older database's tables are not written while its
    /// compartments cannot be read (said in a message); any other source
    /// writes none, its progress texts shown all the same.
    void UlozVysledkyDoTabulek();
    /// Writes every enabled result set into its workbook, a copy of its
    /// template from `SlozkaSablon` saved into "vypocty" of the stand
    /// database's folder (forest/unit/sesity). Reconnects the stand database
    /// and loads the first compartment for the header values first; nothing
    /// is written for any other source. A template that cannot be read ends
    /// the pass after its message; a failed save is shown and the next
    /// section follows. Other failures are thrown.
    void ZapisSestavyDoXLS(const QString &SlozkaSablon);
    /// Connects the stand database again and loads the first compartment
    /// for the header values, as the workbooks need; gives its folder, empty
    /// (nothing done) for any other source.
    [[nodiscard]] QString PripojProSesity();

    // ---- Recognised seed stands (forest/unit/formulare) -----------------------

    /// The recognised-stand set, created on first use.
    [[nodiscard]] TUznanePorostyMN &UznanePorostyMN();
    /// Hands every compartment of `Zdroj` (the stand database's walk,
    /// OddeleniZdroje, which gives nothing for any other source) to the set
    /// with that print kind.
    void VypoctiUznanePorosty(bool TiskAB, const TZdrojOddeleni &Zdroj);
    /// The decree forms of the set's rows from the templates of
    /// `SlozkaSablon` into "vypocty" of the stand database's folder; each
    /// failed form is named in a message. False when any failed; nothing is
    /// written (true) for any other source.
    bool UznanePorosty29DoXLS(const QString &SlozkaSablon);
    bool UznanePorosty44DoXLS(const QString &SlozkaSablon);

    // ---- Owners of the unit (forest/unit/majitele) ----------------------------

    /// Walks the unit and rebuilds the owners list of CiselNexor, sorted by
    /// the number of MAJ_KOD_C: the owners of the list before are merged
    /// into the new one (two of one kind and code with different forest
    /// managers give "Více OLH"), then every stand adds its owner and its
    /// rows (one per stand group for the old record files, else one per
    /// stand). The owner details of TBSepMaj.DB are read after, for the
    /// sources that have the table. Leaves TLHC with the walk's last
    /// compartment.
    void VytvorSeznamMajitelu();
    /// Copies the owner details of TBSepMaj.DB (the columns the table has)
    /// into the owners of the list by MAJ_DRUH and MAJ_KOD; nothing, silently,
    /// when the table cannot be opened.
    void NactiTabulkuSeparatu();
    /// Makes the owner of the query's first row (columns MAJ_DRUH, MAJ_KOD,
    /// ODD) the one owner of TLHC, in place of the one held before, and loads
    /// each row's compartment into it, stripped to that owner's stands; a
    /// compartment the database lacks is named in a message and passed over.
    /// Every area element then uses its area as its acreage. An empty query
    /// changes nothing.
    void NactiOddeleniMajitelu(platform::data::Table &Dotaz);
    /// Asks for the return table (the chooser again after one that cannot
    /// be opened) and links it with the column mappings of dez.ini, its
    /// index built from the "index:" entries; no link when the chooser is
    /// cancelled or the index cannot be built.
    void PripojTabulkuNavratu();
    /// The return table chosen: the chosen folder's "navrat.DBF" as it
    /// exists there in any letter case, remembered under [DATABASE] NAVRAT
    /// of vqv.ini; empty when cancelled.
    [[nodiscard]] QString VyberTabulkuNavratu();
    /// The return-table link; nil when there is none. The dialog that asked
    /// for it frees it and sets nil.
    [[nodiscard]] TPripojeniMajitele *PripojeniMajitele() const;
    void SetPripojeniMajitele(TPripojeniMajitele *Pripojeni);

    // ---- Subsidies and care plans (forest/unit/formulare) ---------------------

    /// The subsidy workbooks of the government decree from the templates of
    /// `SlozkaSablon` into "vypocty" of the stand database's folder, ages
    /// taken `Roky` years ahead. Asks for the GIS parcel table first; without
    /// one the workbooks get no parcel numbers. Each failed workbook is named
    /// in a message; false when any failed. The older database gives its
    /// message and nothing is written (true), as for any other source.
    bool NarizeniVladyDoXLS(qint32 Roky, const QString &SlozkaSablon);
    /// The care plan `Plan` from its template in `SlozkaSablon` into
    /// "vypocty" of the stand database's folder. The older database's plan
    /// is saved without data rows after the message "Pro Zorvan97-Paradox
    /// nelze provést". False, after a message naming it, when it failed;
    /// nothing is written (true) for any other source.
    bool PlanPeceDoXLS(TPlanPece Plan, const QString &SlozkaSablon);

private:
    /// Makes the child of class C on first use, named `Jmeno`.
    template <class C> C &Dite(TWeakElement &Clen, const QString &Jmeno = {});
    bool ExportDoStandardu(TSadaStandardu Sada);
    /// Every compartment of the connected source once, each the current one
    /// of TLHC during its call.
    void ProjdiOddeleniProExport(const std::function<void(TOddeleni &)> &Zpracuj);
    /// Frees the held stand database modules, unbinding the code lists first.
    void UvolniOvr98();
    void UvolniOvr97();
    /// The stand or management-set folder of the connected 97 or 98
    /// database; empty while none is connected.
    [[nodiscard]] QString SlozkaDatabaze(bool Dez) const;
    /// The installed readers (the suite's own unless a test installed
    /// others); throws EZdrojNelzeNacist(Druh) when none are installed.
    [[nodiscard]] TCtenariZdroju &Ctenari(quint8 Druh);
    /// The walk's state, made on first use.
    [[nodiscard]] TCteniCelku &Cteni();
    /// A progress text through EditPrubehu.
    void Ukaz(const QString &Text) const;
    /// Adds a loaded compartment to TLHC, which frees the one it held; with
    /// `Zdroj` ("97", "98") after the text "Z zorvanu … načteno oddělení".
    void PridejDoLHC(std::unique_ptr<TOddeleni> Oddeleni, const char *Zdroj);
    /// TransformujDleMajitele with the unit's renamings and owners list.
    void PrejmenujDleMajitele(TOddeleni &Oddeleni);
    void NactiPrvniOddeleniIDC();
    void NactiPrvniOddeleniZIR();
    /// The compartment of the current row of TB_ODD, which moves on a row.
    [[nodiscard]] std::unique_ptr<TOddeleni> NactiOddeleniZTabulky98();
    /// Loads a compartment with `Nacti` and hands it over as the current one
    /// of TLHC; a failed load is named by `Cislo` and nothing is handed over.
    /// False when it failed.
    bool PredejOddeleni(const std::function<std::unique_ptr<TOddeleni>()> &Nacti, const QString &Cislo,
                        const std::function<void(TLesniSlozenyPrvek &)> &Zpracuj);
    [[nodiscard]] std::unique_ptr<TOddeleni> NactiOddeleniCislem98(qint32 Cislo);
    /// The reader of the record files, made on first use.
    [[nodiscard]] TUnivStareLHP &CtenarLHP160();
    [[nodiscard]] qint32 LHCKod() const;
    /// adresarObecnychDatLHP as a path of this machine.
    [[nodiscard]] QString SlozkaLHP160() const;
    /// The names of the files <LHC_KOD>.*V of that folder.
    [[nodiscard]] QStringList SouboryLHP160() const;
    /// The old record file of that version text, as it exists on disk.
    [[nodiscard]] QString SouborLHP160(const QString &Verze) const;
    /// The versions of the record files whose names parse.
    [[nodiscard]] QList<qint32> VerzeLHP160();
    // Data-standard files.
    [[nodiscard]] quint8 DruhStandardu98();
    /// A file of the data-standard folder, as it exists on disk.
    [[nodiscard]] QString SouborStandardu(const QString &Jmeno) const;
    /// The folder of the data-standard files, asked for when the unit says
    /// so; false after the message when it does not exist.
    bool OverAdresarStandardu();
    /// New readers and importers of the files (LHC.FST too when `SLHC`)
    /// with that origin; the position lists go.
    void VytvorCtenareStandardu(quint8 Druh, bool SLHC, const QString &Puvod);
    /// Readers and index there, made when missing; false when the folder is not.
    bool PripravenStandard(bool Std98);
    void NactiPrvniOddeleniStandardu(bool Std98);
    [[nodiscard]] std::unique_ptr<TOddeleni> NactiOddeleniStandardu(qint32 Cislo, bool Std98);
    /// Puts PP, BZL and JP each on the line at its offset, or at its end
    /// when it has none; `JPBezChyb`: a failure of JP's is reported and the
    /// load goes on without it.
    void NastavCtenareStandardu(const TPoziceCtenaru &Pozice, bool JPBezChyb);
    /// The compartment whose lines start at those offsets, with the header
    /// line applied first in the 1998 generation; nil when all are at the end.
    [[nodiscard]] std::unique_ptr<TOddeleni> NactiOddeleniNaPozicich(const TPoziceCtenaru &Pozice, bool Std98);
    /// The merge of NactiOddeleniZeStandardu97/98.
    [[nodiscard]] std::unique_ptr<TOddeleni> NactiOddeleniZeStandardu(bool ZobrazitPrubeh);
    /// Imports the lines of one file while they belong to the compartment
    /// being built, with their progress texts.
    void NactiRadkyStandardu(int Soubor, QString (*Popis)(const TPrenasecZeStandarduData &),
                             platform::ui::Progress *Prubeh);

    std::unique_ptr<TObsahDezIni> mObsahDezIni;
    TWeakElement mTransforDleMajiteleMN;
    TWeakElement mOddDilPorSkABlokMapy;
    QStringList mOddeleniABlokMapy;
    QString mJakBylNacten;
    QString mAdresarStandardu;
    QString mAdresarObecnychDatLHP;
    /// What ZjistiZdroj found to write into vqv.ini [DATABASE].
    struct TZapisZdroje
    {
        QString Slozka;
        bool Manager = false; ///< MANAGER "NE"
        bool Data = false;    ///< DATA "PATH=" and the folder
    };
    std::optional<TZapisZdroje> mZapisZdroje;
    QString mAdrStandardIniFile;
    QString mAdresarMapy;
    std::unique_ptr<TOvr> mOvr97;
    std::unique_ptr<TOvr98> mOvr98;
    TWeakElement mLHC;
    TWeakElement mCiselnik;
    TWeakElement mCiselNexor;
    TWeakElement mPoznNmdDto;
    TWeakElement mUznanePorostyMN;
    TWeakElement mPripojeniMajitele;
    std::array<TWeakElement, size_t(TSeznamStandardu::Pocet)> mSeznamy;
    std::unique_ptr<TCteniCelku> mCteni;
    quint8 mRezimNacitani = 1;
};

/// The unit on the stand database of the data folder that vqv.ini names,
/// without the offer of a new folder: the module made and taken over, the
/// header read, the source kind and the general data folder set. Throws the
/// module's errors (EUkonceniAplikace when the choice of the data folder
/// was cancelled) and the header's.
[[nodiscard]] std::unique_ptr<TLesniCelek> OtevriCelekZNastaveni();

/// A unit on the source the user chooses (no folder preset, vqv.ini not
/// told the manager flag), connected; `bezKontrolyKompatibility` skips the
/// check of the data's version. No source chosen: the message
/// "Nebyla vybrána žádná databáze." and EUkonceniAplikace.
[[nodiscard]] std::unique_ptr<TLesniCelek> OtevriCelekVyberemZdroje(bool bezKontrolyKompatibility = false);
