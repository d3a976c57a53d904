#pragma once

#include "forest/database/stare/FU_DTB_LES.h"
#include "platform/data/RemoteDatabase.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace platform::data {
class Database;
}

namespace platform::text {
class IniFile;
}

/// Where the IDC databases are: the unit list's database LHP_ORAC and the
/// target of a unit copy LHP_NOVA, and the folder of the work tables.
struct TNastaveniIDC
{
    platform::data::RemoteSettings Orac;
    platform::data::RemoteSettings Nova;
    QString PracovniSlozka;
};

/// The sections [LHP_ORAC] and [LHP_NOVA] of a settings file (readRemoteSettings);
/// the user the login offers is "LHP" unless a section names one.
[[nodiscard]] TNastaveniIDC NactiNastaveniIDC(const platform::text::IniFile &Ini, const QString &PracovniSlozka);

/// The unit-code dialog "Zadej LHC" pre-filled with a unit's code and
/// variant: the pair entered, nothing on "Storno".
using TZadejLHC = std::function<std::optional<TKlicLHC_IDC>(const TKlicLHC_IDC &Predvyplneno)>;

class TDtbLesIDC;
class TCteniIDC;
class TZapisIDC;

/// Shows the window "Seznam LHC" of the form modally, for the user to move
/// its list to a unit.
using TUkazSeznamLHC = std::function<void(TDtbLesIDC &Form)>;

/// The IDC database as the conversion program keeps it: the login, the unit
/// list (ordered by code and variant, standing on a current unit), the data
/// tables with or without the link to the current unit, and the whole-unit
/// operations of the window "Seznam LHC". Every statement binds its values;
/// table and column names are checked against the database. Progress texts
/// go to the edit set by NastavEditPrubehu.
class TDtbLesIDC final : public TFU_DTB_LES
{
public:
    /// `UkazSeznam` is the window of VyberLHC; without one the list is not shown.
    explicit TDtbLesIDC(TNastaveniIDC Nastaveni, TUkazSeznamLHC UkazSeznam = {});
    ~TDtbLesIDC() override;

    /// Runs OtevriLHC and shows the window "Seznam LHC" where the user picks
    /// a unit; the unit the list stands on then, nothing when the login
    /// failed or the list is empty.
    [[nodiscard]] std::optional<TKlicLHC_IDC> VyberLHC() override;
    [[nodiscard]] platform::data::RemoteDatabase *OtevriLHC() override;
    [[nodiscard]] platform::data::RemoteDatabase *Databaze() override;
    /// The unit header and the compartments read through selections
    /// prepared once while the database stays connected (TCteniIDC).
    void NactiLHC_IDC(TLHC &LHC, const TKlicLHC_IDC &Klic) override;
    [[nodiscard]] std::unique_ptr<TOddeleni> NactiOddeleni_IDC(platform::data::Table &Porosty,
                                                              platform::ui::Progress *Prubeh) override;

    /// A run of writing the unit `Klic` into LHP_DATABASE (logged in), its
    /// failed rows logged in the work folder, progress in the edit.
    [[nodiscard]] std::unique_ptr<TZapisIDC> ZapisIDC(const TKlicLHC_IDC &Klic);

    [[nodiscard]] platform::data::RemoteDatabase &LHP_DATABASE() { return *mOrac; }
    [[nodiscard]] platform::data::RemoteDatabase &NOVA_DATABASE() { return *mNova; }
    /// Connects the database, asking for the login until it connects or the
    /// user cancels (false). A refused login shows the database's error and
    /// "Databázi nelze připojit. Zkuste to znovu.".
    bool PripojDatabazi(platform::data::RemoteDatabase &Databaze);
    void NastavEditPrubehu(platform::ui::Progress *Prubeh) { mEditPrubehu = Prubeh; }
    /// The folder of the work tables (TBKoIDC1.DB and the checks' key tables).
    [[nodiscard]] const QString &PracovniSlozka() const { return mNastaveni.PracovniSlozka; }

    /// The rows of LHC ordered by code and variant, the current row being
    /// the current unit; nil until OtevriLHC.
    [[nodiscard]] platform::data::Table *SeznamLHC() { return mSeznam.get(); }
    /// The current unit of the list.
    [[nodiscard]] std::optional<TKlicLHC_IDC> AktualniLHC() const;
    /// Moves the list to the first unit at or after (code, variant) in its
    /// order, or to its last unit.
    void NastavLHC(qint32 LHC_KOD, qint32 LHC_KOD_ID);

    /// Logs in and opens the list; false (with the Part's message) when the login was cancelled.
    bool OtevriTabulky();
    /// Forgets the list and disconnects.
    void ZavriTabulky();
    /// From now on Tabulka gives only the current unit's rows.
    void NastavVazby();
    /// From now on Tabulka gives every row.
    void ZrusVazby();
    /// The rows of a data table, those of the current unit while linked.
    [[nodiscard]] std::unique_ptr<platform::data::Table> Tabulka(const QString &Jmeno);

    /// "Zrus LHC": after the confirmation, deletes the current unit from the
    /// data tables and LHC in one transaction; true when deleted.
    bool ZrusLHC();
    /// "Kopíruj LHC": copies the current unit under the pair entered into
    /// the database LHP_NOVA; true when copied.
    bool KopirujLHC(const TZadejLHC &Zadej);
    /// "Přečísluj  LHC ": gives the current unit the pair entered, in every
    /// table, in one transaction; true when renumbered.
    bool PreciselujLHC(const TZadejLHC &Zadej);
    /// After the confirmation, empties every data table but LHC and PS_V_KU;
    /// true when emptied.
    bool VyprazdniTabulky();
    /// "VybČárka": for the stand groups of variant 0 whose text holds an
    /// apostrophe, a line naming the group for the user to copy; the
    /// apostrophes of the values are doubled.
    [[nodiscard]] QStringList VybCarka();
    /// Writes TBKoIDC1.DB with the storey and species keys of the current
    /// unit into the work folder and opens it.
    [[nodiscard]] std::unique_ptr<platform::data::Table> tabulkaDrevinychRad1();

private:
    void Ukaz(const QString &Text) const;
    [[nodiscard]] TCteniIDC &Cteni();
    /// Asks for a pair until `Obsazena` says it is free (the message starts
    /// with `Nelze`); nothing on "Storno".
    [[nodiscard]] std::optional<TKlicLHC_IDC> ZadejVolnyPar(const TZadejLHC &Zadej, const QString &Nelze,
                                                           platform::data::RemoteDatabase &Cil);

    TNastaveniIDC mNastaveni;
    TUkazSeznamLHC mUkazSeznam;
    std::unique_ptr<platform::data::RemoteDatabase> mOrac;
    std::unique_ptr<platform::data::RemoteDatabase> mNova;
    std::unique_ptr<platform::data::Table> mSeznam;
    /// The readers' selections, while LHP_DATABASE stays connected.
    std::unique_ptr<TCteniIDC> mCteni;
    /// The work folder's tables, once the key table is made.
    std::unique_ptr<platform::data::Database> mPrace;
    bool mVazby = false;
    platform::ui::Progress *mEditPrubehu = nullptr;
};
