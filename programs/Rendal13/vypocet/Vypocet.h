#pragma once

#include "programs/Rendal13/vypocet/PrumerneZakmeneni.h"
#include "programs/Rendal13/vypocet/SeznPlo.h"

#include <QString>

#include <functional>
#include <optional>

class RendalContext;
class TLesniCelek;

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
    [[nodiscard]] QString TypDat() override;

private:
    TLesniCelek &mCelek;
};

/// What one run accumulates.
struct TStavVypoctu
{
    /// Plan years: validity to − from + 1, 10 when that is below 1.
    double RokyPlatnosti = 10;
    bool VybernyLes = false;
    TSeznPlo Urady;
    TSeznPlo Oblasti;
    THSDrevPrIntVek PrumerneZakmeneni;
};

/// The work of a phase in the current compartment; `vybrane` is false for a
/// compartment outside the restriction list.
using TKrokVypoctu = std::function<void(TStavVypoctu &stav, bool vybrane)>;

class TVypocet
{
public:
    explicit TVypocet(RendalContext &kontext);

    void NastavKroky(TKrokVypoctu prvniFaze, TKrokVypoctu druhaFaze);

    /// The run over the walk. False at once, doing nothing, while a run is in
    /// progress. The record of the computed unit is removed at the start and
    /// written only when the run completes; a stop in the progress report or
    /// a failure leaves none, and the next run may start.
    bool Vypocet(TPruchodOddeleni &pruchod);
    [[nodiscard]] bool Probiha() const { return mProbiha; }

private:
    RendalContext &mKontext;
    TKrokVypoctu mPrvniFaze;
    TKrokVypoctu mDruhaFaze;
    bool mProbiha = false;
};

/// The plan years of a validity given as year texts.
[[nodiscard]] double RokyPlatnosti(const QString &od, const QString &do_);
