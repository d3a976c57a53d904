#pragma once

#include "forest/database/ovr98/KatalogTabulek.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class TCitacID;
class TMapySloupcu;
class TKSekvenFind;
class TObecnyLesniPrvek;
class TOddeleni;
class TDilec;
class TPorost;
class TPorostniSkupina;
class TEtaz;
class TDrevina;
class TPoskozeni;
class TZalesneni;
class TBezlesi;
class TJinyPozemek;
class TOstatni;
class TKategorie1;
class TZvlSt;
enum class TZpusobVyplneniPovinnehoMZD;

namespace platform::data {
class Database;
class Session;
class Table;
}

// The stand database module: the tables of one forest management unit's data
// folder, of the management-set folder DEZ beside it and of the national code
// lists in CISELNIK of the program folder, opened and brought up to the
// current layout when the module is created. Several modules may live side by
// side (the conversion program holds a source and a target); what they share
// is the unit state below.

/// The program is to end: the user cancelled the choice of the data folder,
/// or the data folder cannot be used (the message has been shown). The
/// program shell ends the run in order.
class EUkonceniAplikace : public std::runtime_error
{
public:
    EUkonceniAplikace();
    /// Ends the run for the reason the user was shown.
    explicit EUkonceniAplikace(const QString &Duvod);
};

/// The module could not be created: a table it needs exists but cannot be
/// opened (locked, damaged), or is missing. Nothing stays open; the message
/// names the table.
class EOtevreniOvr98 : public std::runtime_error
{
public:
    explicit EOtevreniOvr98(const QString &Zprava);
};

/// What every module of the run shares (reset with the session state).
struct TPromenneSp_ovr98
{
    /// The data folder: as the settings give it ("PATH=" and the folder)
    /// while a module is created, then the folder found on this machine.
    QString CestaDat;
    /// Take the data folder from DataNacist instead of DATA (a source database).
    bool NacistZeZdroje = false;
    /// Do not offer the chooser of the data folder while a module is created.
    bool NevyhledavatAdresar = false;
    /// The chooser offers "Vytvoř nový adresář".
    bool NabidnoutNovyAdresar = false;
};

[[nodiscard]] TPromenneSp_ovr98 &PromenneSp_ovr98();

/// The table passwords of the run, for every module's databases. The two
/// passwords the suite's protected tables were made with are settings of
/// vqv.ini [DATABASE] (HesloTabulekSady, HesloTabulekModulu) with the values
/// of the original as defaults; they are never shown or logged.
[[nodiscard]] platform::data::Session &RelaceOvr98();

/// The sequential finders of the module, named after the cursors they search.
enum class THledacOvr98 {
    dtz_NAVRH, dtz_TEZOB, DTZ_DR, DTZ_ODD, DTZ_DL, DTZ_POROST, DTZ_SK, DS_BZL, DS_ost, DS_Jine, DTZ_PREKRYV,
    DTZ_ZvlSt, DTZ_POSKOZ,
    Pocet
};

/// The two kinds of felling a species has a row of its own for.
enum class TDruhTezby {
    Vychovna, ///< tending felling, kind 11, view TB_NAVRH
    Obnovni,  ///< regeneration felling, kind 10, view TB_TEZOB
};

class TOvr98
{
public:
    /// Creates the module: finds the data folder in vqv.ini (offering the
    /// chooser unless MANAGER is "NE" or NevyhledavatAdresar is set), reads
    /// the switches of dez.ini into the model, loads MelDRVyhl.DB, opens the
    /// code lists, the management-set and the stand tables and brings them up
    /// to the current layout. Throws EUkonceniAplikace when the choice of
    /// the data folder was cancelled and EOtevreniOvr98 when a table cannot
    /// be opened; nothing stays open then.
    TOvr98();
    /// The module over the data folder `SlozkaDat` (a path as settings give
    /// it): vqv.ini's DATA is neither read nor written and no chooser shown.
    explicit TOvr98(const QString &SlozkaDat);
    /// Closes every table (a row being edited is posted).
    ~TOvr98();
    TOvr98(const TOvr98 &) = delete;
    TOvr98 &operator=(const TOvr98 &) = delete;

    /// The data folder of the unit.
    [[nodiscard]] QString AdresarDat() const;
    /// The management-set folder: "DEZ" beside the data folder, in whatever
    /// letter case it exists.
    [[nodiscard]] QString AdresarDEZ() const;

    [[nodiscard]] platform::data::Database &DB_zr98() const;    ///< DB_QV98, the data folder
    [[nodiscard]] platform::data::Database &DB_ph98() const;    ///< DB_DEZ98, the management-set folder
    /// DB_CIS98, the code lists: opened for reading only, without our folder lock.
    [[nodiscard]] platform::data::Database &Db_cisel98() const;
    [[nodiscard]] platform::data::Database &Databaze(TDatabazeOvr98 Databaze) const;

    /// The cursor of a component, open or closed; nullptr while its table
    /// has never been opened (its file missing, or not needed yet).
    [[nodiscard]] platform::data::Table *Tabulka(TKomponentaOvr98 Komponenta) const;
    /// The same by the component's name ("TB_SK"), without regard to case.
    [[nodiscard]] platform::data::Table *Tabulka(QStringView Jmeno) const;
    /// Opens a component's cursor (creating it on first use) with its index
    /// and master link. Throws the table layer's error when the table cannot
    /// be opened.
    platform::data::Table &OtevriTabulku(TKomponentaOvr98 Komponenta);
    /// Closes a component's cursor and lets go of it, so that its table may
    /// be replaced or deleted; OtevriTabulku makes it anew. Only for a
    /// component without master or details (a management-set table).
    void UvolniTabulku(TKomponentaOvr98 Komponenta);

    [[nodiscard]] TKSekvenFind &Hledac(THledacOvr98 Hledac) const;

    // Settings of dez.ini, fixed at creation.
    [[nodiscard]] bool VerzeProNarodniPark() const;
    [[nodiscard]] bool VerzeProSLPZelvory() const;
    [[nodiscard]] bool VerzeProHOVAL() const;
    [[nodiscard]] bool VerzeProJelmensko() const;
    /// The editions above as a mask of TVydani.
    [[nodiscard]] unsigned Vydani() const;
    [[nodiscard]] TZpusobVyplneniPovinnehoMZD ZpusobVyplneniPovinnehoMZD() const;

    /// The storey table has no PODIL_ET (set by the storey reader).
    [[nodiscard]] bool StaryFormatEtazi() const;
    void SetStaryFormatEtazi(bool Hodnota);
    /// The older storey layout is accepted without a message.
    [[nodiscard]] bool PovolitStaryFormatEtazi() const;
    void SetPovolitStaryFormatEtazi(bool Hodnota);

    /// Posts a row being edited and closes the stand tables.
    void ZavriTabulky();
    /// Closes the code lists and the management-set tables.
    void ZavriCiselniky();

    /// Limits each open proposal view (TB_Pror, TB_TEZOB, TB_NAVRH, TB_ZAL)
    /// to the current storey and its kinds of intervention.
    void NastavRozsahyNavrhu();
    /// Runs the storey hook (NastavRozsahyNavrhu unless replaced); the table
    /// rules and deletions call it whenever the current storey changes.
    void HakEtaze();
    void SetHakEtaze(std::function<void()> Hak);
    /// Puts the storey row just posted back into edit without the storey
    /// hook: its post has narrowed the views to it, and an edit would only
    /// narrow them to it once more.
    void EditujUlozenouEtaz();

    // Schema upgrades of older tables: each adds what its markers say is
    // missing, in one rewrite of each table (nothing when nothing is
    // missing). A failure is told once per table naming the columns; the
    // table stays as it was and open, and the module does not try it again.
    // The module's creation runs all of them, so that a table is rewritten
    // only while nothing else uses it; later calls find nothing to do.

    /// Opens every stand table and adds the columns of the older layouts
    /// (with those of DoplnTBH and DoplnOchranuPrirody).
    void AktualizujStrukturu();
    void DoplnBarevneSloupce();
    void DoplnStareOzn();
    void DoplnCilHS();
    void DoplnTBH();
    void DoplnOchranuPrirody();
    /// The columns of the mountain national-park edition (in that edition only).
    void DoplnFace();
    /// The natural-state columns of the national-park edition (in that edition only).
    void DoplnPrirStan();
    // PROC_HS of the storey table is added by AktualizujStrukturu when the
    // module is created, never in the middle of writing a storey row.

    /// Creates ZvlSt.DB when its file is missing and opens it; an existing
    /// file is never replaced. False (with the message "nemuzu vytvorit
    /// tabulku "ZvlSt.DB"") when it cannot be made.
    bool VytvorZvlSt();
    /// The same for the other tables the module creates when missing
    /// (CisSCHU.db and the side tables PorPO.DB ... PorKtg.DB).
    bool VytvorTabulku(TKomponentaOvr98 Komponenta);

    // ---- Table rules (Sp_ovr98Udalosti.cpp) -------------------------------
    // Bound to the stand tables when the module is created, they run for
    // every row posted, whoever posts it: defaults and rounding of stand
    // groups, storeys, new felling rows; the storey hook; a new species row
    // starts the felling rows its storey lacks; afforestation rows with an
    // unknown species and repeated kinds of damage are refused.

    /// Detaches the rules of TB_DR, TB_NAVRH and TB_TEZOB (the full save
    /// appends a whole compartment without them); see TBezUdalostiDrevinANavrhu.
    void OdpojUdalostiDrevinANavrhu();
    void PripojUdalostiDrevinANavrhu();

    /// The identifier counters of ID.DB, in blocks (PridelNoveID). The
    /// unused end of a block goes back to ID.DB when the stand tables are
    /// closed; a save may give it back earlier with Uloz().
    [[nodiscard]] TCitacID &CitacID();

    /// The column maps of the level readers and writers bound to the
    /// module's tables (MapaSloupcu.h), in the module's editions.
    [[nodiscard]] TMapySloupcu &MapySloupcu();

    // ---- Row look-up, appending, deletion (Sp_ovr98Radky.cpp) -------------
    // Each look-up searches the key of the element's table within the
    // current row of the parent table (VAZBA, the stored designation
    // Puvodni_oznaceni, ID = RId) and leaves the table on the row: true when
    // it is the element's row. A closed or missing table finds nothing.

    [[nodiscard]] bool NajdiOddeleni(const TOddeleni &Oddeleni);
    [[nodiscard]] bool NajdiDilec(const TDilec &Dilec);
    [[nodiscard]] bool NajdiPorost(const TPorost &Porost);
    /// PSK compared without blanks at either end (so NajdiEtaz with ETAZ).
    [[nodiscard]] bool NajdiPorostniSkupinu(const TPorostniSkupina &Skupina);
    [[nodiscard]] bool NajdiEtaz(const TEtaz &Etaz);
    [[nodiscard]] bool NajdiDrevinu(const TDrevina &Drevina);
    /// BZL is the number of the designation's digits ("B12": 12, "B": 0);
    /// the same for JP and OST.
    [[nodiscard]] bool NajdiBezlesi(const TBezlesi &Bezlesi);
    [[nodiscard]] bool NajdiJinyPozemek(const TJinyPozemek &JinyPozemek);
    [[nodiscard]] bool NajdiOstatni(const TOstatni &Ostatni);
    [[nodiscard]] bool NajdiPrekryv(const TKategorie1 &Kategorie);
    [[nodiscard]] bool NajdiZvlSt(const TZvlSt &ZvlSt);
    /// By VAZBA and the kind of damage (damage rows have no ID).
    [[nodiscard]] bool NajdiPoskozeni(const TPoskozeni &Poskozeni);
    /// In Tb_navrh1, by VAZBA, the kind of afforestation and ID.
    [[nodiscard]] bool NajdiZalesneni(const TZalesneni &Zalesneni);
    /// TB_ODD on the compartment of that number (blanks ignored: " 1 2" is
    /// 12) of the current unit row; false for a text that is no number.
    [[nodiscard]] bool NajdiOddeleniPodleCisla(const QString &Cislo);
    /// TB_NAVRH or TB_TEZOB on the first row of the species' abbreviation
    /// (both trimmed) and of that kind of felling.
    [[nodiscard]] bool NajdiVychovnouTezbu(const TDrevina &Drevina);
    [[nodiscard]] bool NajdiObnovniTezbu(const TDrevina &Drevina);
    /// The felling row of the species on the current row of TB_DR, whose
    /// abbreviation is `Zkratka`: when the storey holds the species more
    /// than once, the k-th species row of it owns the k-th felling row of
    /// it in the view; otherwise the first felling row of it. The view stays
    /// on the row found; TB_DR stays on its row. The views must show the
    /// current storey (HakEtaze).
    [[nodiscard]] bool NajdiTezbuDreviny(TDruhTezby Druh, const QString &Zkratka);
    /// Which of the storey's lines of the species `Zkratka` the current row
    /// of TB_DR is (Poradi, from 1) and how many the storey has (Pocet);
    /// both 0 without species rows. TB_DR stays on its row.
    struct TPoradiDreviny
    {
        int Pocet = 0;
        int Poradi = 0;
    };
    [[nodiscard]] TPoradiDreviny PoradiDreviny(const QString &Zkratka);
    /// PoradiDreviny of every species row of the storey, in the rows' order,
    /// numbered in one walk of TB_DR; TB_DR stays on its row.
    [[nodiscard]] QList<TPoradiDreviny> PoradiDrevinEtaze();
    /// NajdiTezbuDreviny with the place of the line taken once for both
    /// kinds of felling (PoradiDreviny of the same row).
    [[nodiscard]] bool NajdiTezbuDreviny(TDruhTezby Druh, const QString &Zkratka, const TPoradiDreviny &Poradi);
    /// The element's RId and Vazba from the current row of the table; left
    /// as they were when the table has no such row or columns.
    static void PrevezmiIdAVazbu(TObecnyLesniPrvek &Prvek, const platform::data::Table &Tabulka);

    // Appends: a new row under the current row of the parent table (VAZBA
    // its ID), its ID drawn from the table's counter, posted (through the
    // rules) and left current in edit state for the writer to fill.
    void NoveOddeleni();
    void NovyDilec();
    void NovyPorost();
    void NovaPorostniSkupina();
    void NovaPoznamkaPorostu();
    void NovaPoznamkaSkupiny();
    void NovaEtaz();
    void NovaDrevina();
    /// Into Tb_navrh1 (afforestation and cleaning rows).
    void NovyRadekNavrhu();
    void NovaVychovnaTezba();
    void NovaObnovniTezba();
    void NovaKategoriePrekryvu();
    /// Creates ZvlSt.DB first when it is missing.
    void NovyZvlSt();
    /// Without an ID; a repeated kind of damage is refused when it is posted.
    void NovePoskozeni();
    void NovyJinyPozemek();
    void NoveOstatni();
    void NoveBezlesi();

    // Deletions work on the current rows, children before their parent.
    /// Every row the table shows (a detail: the children of its parent's row).
    void SmazVsechnyRadky(platform::data::Table &Tabulka);
    /// The current compartment row and every row below it in every stand table.
    void SmazOddeleni();
    void SmazDilec();
    /// The current stand row with its stand groups (and all below), its
    /// non-forest, other land, other areas, categories, special statuses and note.
    void SmazPorost();
    void SmazPorostniSkupinu();
    /// The current storey row with its species, damage and every proposal row.
    void SmazEtaz();
    void SmazDreviny();
    /// The damage rows of the current species row.
    void SmazPoskozeni();
    void SmazVychovneTezby();
    void SmazObnovniTezby();
    void SmazProrezavky();
    void SmazZalesneni();
    /// The current species row with its damage rows and its own tending
    /// and regeneration rows (NajdiTezbuDreviny).
    void SmazDrevinu();
    void SmazRadekPoskozeni();
    void SmazRadekZalesneni();
    /// Deletes the compartment's row and everything below it; false when
    /// its row is not found.
    bool NajdiASmazOddeleni(const TOddeleni &Oddeleni);
    /// Deletes the rows of the elements removed from the compartment since
    /// it was loaded (its Smazany…MN sets, emptied here), before anything of
    /// it is written. False when the compartment's row, a removed
    /// sub-compartment's row or a removed stored element's row is not found;
    /// an element whose own row is not found is reported and passed over.
    bool SmazOdstranenePrvky(TOddeleni &Oddeleni);
    /// Gives the unit row ID 0 when it has none and links every compartment row to it.
    void OpravVazbyOddeleni();

private:
    struct Data;
    /// `SlozkaDat` empty: the data folder of vqv.ini.
    void Vytvor(const QString &SlozkaDat);
    /// Opens every stand table (the first part of AktualizujStrukturu).
    void OtevriTabulkyPorostu();
    /// Every upgrade of this edition, when the module is created: a table is
    /// rewritten at most once, and the later calls of the upgrades find
    /// nothing to do.
    void AktualizujVse();
    void NactiDezIni();
    void OtevriCiselniky();
    void OtevriTabulkySpravy();
    void OtevriStranoveTabulky();
    /// Opens a component or ends the creation with EOtevreniOvr98.
    platform::data::Table &OtevriNutne(TKomponentaOvr98 Komponenta);
    /// Opens a component the module can do without; a failure is reported
    /// (protocol) and the component stays closed.
    bool OtevriNepovinne(TKomponentaOvr98 Komponenta);
    /// ORGUR1.DB or ORGUR2.DB, created and offered for filling when missing.
    void OtevriOrganizacniUroven(TKomponentaOvr98 Komponenta, const QString &Vyzva);
    void VytvorHledace();
    /// The file of a component as the module uses it (switches choose some).
    [[nodiscard]] QString SouborKomponenty(TKomponentaOvr98 Komponenta) const;
    void Uprav(std::initializer_list<TUpravaOvr98> Upravy);
    void UpravTabulku(const TTabulkaKatalogu &Tabulka, const QList<const TKrokUpravy *> &Kroky);
    /// Binds the table rules (all, or those of TB_DR, TB_NAVRH and TB_TEZOB).
    void NastavUdalosti(bool Pripojit, bool JenDrevinyANavrhy);
    /// A new row of the component under the current row of `Rodic`.
    void NovyRadek(TKomponentaOvr98 Komponenta, TKomponentaOvr98 Rodic, int DruhVykonu = -1);
    /// Deletes the rows of `Tabulka` below the current row of its master, each
    /// by `Smaz` on the last row, until none is left.
    void SmazDeti(TKomponentaOvr98 Tabulka, void (TOvr98::*Smaz)());

    std::unique_ptr<Data> d;
};

/// Detaches the rules of TB_DR, TB_NAVRH and TB_TEZOB while it lives.
class TBezUdalostiDrevinANavrhu
{
public:
    explicit TBezUdalostiDrevinANavrhu(TOvr98 &Ovr);
    ~TBezUdalostiDrevinANavrhu();
    TBezUdalostiDrevinANavrhu(const TBezUdalostiDrevinANavrhu &) = delete;
    TBezUdalostiDrevinANavrhu &operator=(const TBezUdalostiDrevinANavrhu &) = delete;

private:
    TOvr98 &mOvr;
};

/// The places of the species lines of the storey TB_DR shows, numbered in
/// one walk of TB_DR when a line first asks and kept while the storey's rows
/// are read.
class TPoradiDrevinEtaze
{
public:
    explicit TPoradiDrevinEtaze(TOvr98 &Ovr)
        : mOvr(Ovr)
    {
    }
    /// TOvr98::PoradiDreviny of the storey's species row `Radek` (from 0, in
    /// the rows' order).
    [[nodiscard]] TOvr98::TPoradiDreviny Radku(qsizetype Radek);
    /// Whether the felling view of that kind has no row (JeDatasetPrazdny),
    /// asked of the view once for all the storey's lines.
    [[nodiscard]] bool BezTezeb(TDruhTezby Druh);

private:
    TOvr98 &mOvr;
    std::optional<QList<TOvr98::TPoradiDreviny>> mPoradi;
    std::optional<bool> mBezTezeb[2];
};
