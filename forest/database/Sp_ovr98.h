#pragma once

#include "forest/database/KatalogTabulek.h"

#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

class TKSekvenFind;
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

/// The program is to end: the user cancelled the choice of the data folder
/// (the message has been shown). The program shell ends the run in order.
class EUkonceniAplikace : public std::runtime_error
{
public:
    EUkonceniAplikace();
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

private:
    struct Data;
    void Vytvor();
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

    std::unique_ptr<Data> d;
};
