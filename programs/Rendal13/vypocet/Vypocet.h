#pragma once

#include "programs/Rendal13/vypocet/StavVypoctu.h"

#include <QString>

#include <functional>
#include <optional>

class RendalContext;
class TLesniCelek;
class TSesityTabulek;
class TOddeleni;

namespace platform::data {
class Database;
}

// The computation of all output tables: two walks over the loaded unit with
// a progress report that can stop them, and the record of the computed unit.

/// The compartment walk the computation drives.
class TPruchodOddeleni
{
public:
    virtual ~TPruchodOddeleni() = default;
    /// Starts the walk at the first compartment.
    virtual void PripravCteniOddeleni() = 0;
    /// The number of compartments, known once the walk has started.
    [[nodiscard]] virtual int PocetOddeleni() = 0;
    [[nodiscard]] virtual bool KonecOddeleni() = 0;
    virtual void NactiDalsiOddeleni() = 0;
    /// The current compartment's number; nothing when none is loaded.
    [[nodiscard]] virtual std::optional<int> CisloOddeleni() = 0;
    /// The current compartment; nil when none is loaded.
    [[nodiscard]] virtual TOddeleni *Oddeleni() = 0;
    /// The unit's data type (PUVOD_DAT).
    [[nodiscard]] virtual QString TypDat() = 0;
};

/// The walk over a loaded forest management unit.
class TPruchodLesnimCelkem final : public TPruchodOddeleni
{
public:
    explicit TPruchodLesnimCelkem(TLesniCelek &celek) : mCelek(celek) {}
    void PripravCteniOddeleni() override;
    [[nodiscard]] int PocetOddeleni() override;
    [[nodiscard]] bool KonecOddeleni() override;
    void NactiDalsiOddeleni() override;
    [[nodiscard]] std::optional<int> CisloOddeleni() override;
    [[nodiscard]] TOddeleni *Oddeleni() override;
    [[nodiscard]] QString TypDat() override;

private:
    TLesniCelek &mCelek;
};

/// The work of a phase in the current compartment (nil when none is
/// loaded); `vybrane` is false for a compartment outside the restriction
/// list.
using TKrokVypoctu = std::function<void(TStavVypoctu &stav, TOddeleni *oddeleni, bool vybrane)>;

/// The steps of the two phases: the selected compartments' stands
/// classified and summed; tables 5 and 6 take every compartment.
void KrokPrvniFaze(TStavVypoctu &stav, TOddeleni *oddeleni, bool vybrane);
void KrokDruheFaze(TStavVypoctu &stav, TOddeleni *oddeleni, bool vybrane);

class TVypocet
{
public:
    /// Starts with the steps KrokPrvniFaze and KrokDruheFaze.
    explicit TVypocet(RendalContext &kontext);

    void NastavKroky(TKrokVypoctu prvniFaze, TKrokVypoctu druhaFaze);
    /// What writes the indicators of the unit header: called only after a
    /// run that completed over every compartment and wrote its tables.
    void NastavZapisHlavicky(std::function<void(const TUkazateleLHC &)> zapis) { mZapisHlavicky = std::move(zapis); }
    /// The workbook writer the tables are handed to while the settings ask
    /// for workbooks ("Výsledné tabulky ukládat do excelovského souboru
    /// XLS"); none, and no workbooks, while it is not set.
    void NastavSesity(TSesityTabulek *sesity) { mSesity = sesity; }
    /// What writes the lists as RTF documents ("Výsledné sestavy ukládat do
    /// dokumentů RTF"), called after the tables while the settings ask for them.
    void NastavSestavyRTF(std::function<void(const TUdajeSeznamu &)> zapis) { mSestavyRTF = std::move(zapis); }

    /// The run over the walk. False at once, doing nothing, while a run is in
    /// progress. The record of the computed unit is removed at the start and
    /// written only when the run completes; a stop in the progress report or
    /// a failure leaves none, and the next run may start. The office and
    /// region tables are written after the second phase, also after a stop;
    /// with the diagnostic folder the average stockings (unless stopped in
    /// the first phase) and the thinning estimates are written there.
    bool Vypocet(TPruchodOddeleni &pruchod);
    [[nodiscard]] bool Probiha() const { return mProbiha; }

private:
    RendalContext &mKontext;
    TKrokVypoctu mPrvniFaze;
    TKrokVypoctu mDruhaFaze;
    std::function<void(const TUkazateleLHC &)> mZapisHlavicky;
    TSesityTabulek *mSesity = nullptr;
    std::function<void(const TUdajeSeznamu &)> mSestavyRTF;
    bool mProbiha = false;
};

/// The work tables of tables 1 to 6 and of the area table from what a run
/// accumulated, each in place of the previous one, in the order in which
/// they build on each other's sums; table 1 last gives the indicators of
/// the unit header.
void ZapisKoncoveTabulky(platform::data::Database &pracovni, TStavVypoctu &stav);

/// The plan years of a validity given as year texts.
[[nodiscard]] double RokyPlatnosti(const QString &od, const QString &do_);
