#pragma once

#include "forest/database/ovr98/KatalogTabulek.h"
#include "forest/database/stare/Sp_ovr.h"

#include <QList>
#include <QString>

#include <memory>
#include <stdexcept>

class TCitacID;
class TKSekvenFind;
class TMapySloupcu;

namespace platform::data {
class Database;
class Table;
}

// The stand database module of the older generation ("97"): the stand
// tables of a unit's data folder (DB_Qv), the management-set tables of the
// folder DEZ beside it (DB_DEZ) and the code lists of CISELNIK (DB_CIS), with
// their master links, the views of the proposal table and the table rules.
// It lives beside the current module (TOvr98) as an instance of its own; the
// unit state and the table passwords of the run are shared with it.

/// The module could not be created: the choice of the data folder was
/// cancelled, or a table is missing, cannot be opened or lacks a column its
/// component needs. Nothing stays open; the message says why and is for
/// the caller to show.
class EOtevreniOvr97 : public std::runtime_error
{
public:
    explicit EOtevreniOvr97(const QString &Zprava);
};

class TOvr97 final : public TOvr
{
public:
    /// Creates the module on the data folder of vqv.ini [DATABASE] DATA,
    /// offering the chooser first unless MANAGER is exactly "NE" or the unit
    /// state says not to ask (the answer is written back to DATA), then opens
    /// and upgrades the tables. Throws EOtevreniOvr97.
    TOvr97();
    /// The module over the data folder `SlozkaDat`: vqv.ini's DATA is neither
    /// read nor written and no chooser shown.
    explicit TOvr97(const QString &SlozkaDat);
    /// Closes every table (a row being edited is posted).
    ~TOvr97() override;
    TOvr97(const TOvr97 &) = delete;
    TOvr97 &operator=(const TOvr97 &) = delete;

    // ---- What the forest management unit uses (TOvr) ---------------------
    [[nodiscard]] QString AdresarDat() const override;
    [[nodiscard]] QString AdresarDEZ() const override;
    void NactiLHC_db(TLHC &LHC) override;
    void PriradTabulkyCiselniku(tciselnik &Ciselnik) override;
    void UvolniTabulkyCiselniku(tciselnik &Ciselnik) override;
    void PrvniOddeleni() override;
    void DalsiOddeleni() override;
    [[nodiscard]] bool KonecOddeleni() const override;
    [[nodiscard]] int PocetOddeleni() const override;
    [[nodiscard]] qint32 ODDAktualnihoOddeleni() const override;
    [[nodiscard]] std::unique_ptr<TOddeleni> NactiOddeleni_db(platform::ui::Progress *Prubeh) override;
    [[nodiscard]] std::unique_ptr<TOddeleni> NajdiANactiOddeleni_db(qint32 Cislo) override;

    // ---- Tables --------------------------------------------------------------
    [[nodiscard]] platform::data::Database &DB_zr() const;    ///< DB_Qv, the data folder
    [[nodiscard]] platform::data::Database &DB_ph() const;    ///< DB_DEZ, the management-set folder
    [[nodiscard]] platform::data::Database &Db_cisel() const; ///< DB_CIS, the code lists (read only)
    [[nodiscard]] platform::data::Database &Databaze(TDatabazeOvr98 Databaze) const;

    /// The cursor of a component; nullptr before its table was opened.
    [[nodiscard]] platform::data::Table *Tabulka(TKomponentaOvr97 Komponenta) const;
    /// Opens a component's cursor (created on first use, with its index and
    /// master link) and checks that the table has every column the
    /// catalogue lists; throws EOtevreniOvr97 naming table and column.
    platform::data::Table &OtevriTabulku(TKomponentaOvr97 Komponenta);
    /// Opens the stand tables in their fixed order; the land tables of an
    /// older layout get their missing columns first (one rewrite each, the
    /// user told what to fill in). An open table stays as it is.
    void OtevriTabulky();

    /// The finders over the tending (Find_NAVRH) and the regeneration felling
    /// view (Find_TEZOB), on N_Zkratka_Dreviny from the first row.
    [[nodiscard]] TKSekvenFind &Find_NAVRH() const;
    [[nodiscard]] TKSekvenFind &Find_TEZOB() const;
    /// Limits each open proposal view to the current storey and its kinds.
    void NastavRozsahyNavrhu();

    /// The identifier counters of ID.DB.
    [[nodiscard]] TCitacID &CitacID();
    /// The column maps of the readers, bound to the module's tables.
    [[nodiscard]] TMapySloupcu &MapySloupcu();

    // ---- Rows ------------------------------------------------------------------
    /// Appends a row to the component's table under the current row of
    /// `Rodic` (VAZBA), with an ID from the table's counter (none for damage)
    /// and the proposal kind when given; posts it and leaves it current in
    /// edit, for the caller to fill and post.
    void NovyRadek(TKomponentaOvr97 Komponenta, TKomponentaOvr97 Rodic, int DruhVykonu = -1);
    /// The counter table and the tables of a compartment's rows, in the
    /// order their changes are committed: the counters first, so that a
    /// save killed between the commits never leaves a row whose ID the
    /// counter has not passed.
    [[nodiscard]] QList<platform::data::Table *> TabulkyOddeleni();
    /// Deletes the current compartment row with every row below it (its
    /// sub-compartments, stands with their categories, notes and
    /// non-forest land, stand groups, storeys, proposals, species, damage,
    /// and its other land and other areas), last rows first
    /// (Sp_ovr97Mazani.cpp).
    void SmazOddeleni();
    /// Deletes every compartment with every row below it, pending edits
    /// posted first; the counters of ID.DB stay. One commit per table.
    void SmazVsechnaOddeleni();

    // ---- Table rules (Sp_ovr97Udalosti.cpp) ---------------------------------
    /// Binds or detaches the rules of the stand tables: all of them, or only
    /// those of the species table and the tending and regeneration views
    /// (their open, insert and post rules), which a save of whole
    /// compartments goes without; see TBezUdalostiOvr97.
    void NastavUdalosti(bool Pripojit, bool JenDrevinyANavrhy = false);

private:
    struct Data;
    void Vytvor(const QString &SlozkaDat);
    [[nodiscard]] QString SouborKomponenty(TKomponentaOvr97 Komponenta) const;
    /// Adds the columns an older land table lacks (KrokyUprav97).
    void Uprav(TKomponentaOvr97 Komponenta);
    /// ORGUR1.DB or ORGUR2.DB, created empty and offered for filling when missing.
    void OtevriOrganizacniUroven(TKomponentaOvr97 Komponenta, const QString &Vyzva);

    std::unique_ptr<Data> d;
};

/// Detaches the rules of the species table and of the tending and
/// regeneration views while it lives (a save of whole compartments, which
/// writes those rows itself); they are bound again also when an exception
/// passes. The other rules (the rounding of areas, say) stay.
class TBezUdalostiOvr97
{
public:
    explicit TBezUdalostiOvr97(TOvr97 &Ovr);
    ~TBezUdalostiOvr97();
    TBezUdalostiOvr97(const TBezUdalostiOvr97 &) = delete;
    TBezUdalostiOvr97 &operator=(const TBezUdalostiOvr97 &) = delete;

private:
    TOvr97 &mOvr;
};
