#pragma once

#include "forest/unit/vypocty/LesVypoc.h"

#include <cstddef>
#include <unordered_map>

// Planned felling volumes by species and age class: the volumes entered for
// the species lines (thinning and regeneration felling) and the volumes the
// felling percentages give, each with its volume-weighted mean diameter.

/// One species in one age class.
class TKubikyTezbyDleDrevin : public TOwnerEntity
{
    NEXOR_CLASS(TKubikyTezbyDleDrevin)
public:
    TKubikyTezbyDleDrevin() = default;
    QString mDrev;
    qint32 mVek_st = 0;
    /// Entered volumes DR_TV + DR_TO (m³) and their mean diameter (cm).
    qint32 mObjem_TezSkut = 0;
    double mPrumTloustka = 0;
    /// Computed volumes SpocteneDR_TV + SpocteneDR_TO (m³) and their mean diameter (cm).
    qint32 mObjemTezDleProc = 0;
    double mPrumTloustkaSpoc = 0;
};

/// One row per species and age class, the species compared letter for
/// letter; a species line without any felling volume adds nothing. A mean
/// outside -1 to 100 cm is reported and kept.
class TKubikyTezbyDleDrevinMN : public TVysledkovaMnozina
{
    NEXOR_CLASS(TKubikyTezbyDleDrevinMN)
public:
    TKubikyTezbyDleDrevinMN();

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;

private:
    /// A row's species code, compared exactly, and its age class.
    struct TKlic
    {
        TKlicTextu Drevina;
        qint32 Stupen;
        friend bool operator==(const TKlic &, const TKlic &) = default;
    };
    struct THash
    {
        [[nodiscard]] std::size_t operator()(const TKlic &klic) const noexcept
        {
            return klic.Drevina.Hash ^ (std::size_t(klic.Stupen) * 0x9E3779B97F4A7C15ull);
        }
    };
    /// Rows by species and age class.
    std::unordered_map<TKlic, TWeakElement, THash> mRadky;
};
