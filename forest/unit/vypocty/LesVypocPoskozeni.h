#pragma once

#include "forest/unit/vypocty/LesVypoc.h"

#include <array>

// Species areas and stocks under harm: bark peeling by species and age
// class, and air pollution by threat zone, species and degree of damage.

/// The bark peeling of one species.
class TPlochyDR_Loupani : public TOwnerEntity
{
    NEXOR_CLASS(TPlochyDR_Loupani)
public:
    /// Age classes 1 to 17; the 17th holds every storey older than 160 years.
    static constexpr int PocetTrid = 17;
    TPlochyDR_Loupani() = default;
    QString mDR_ZKR;
    /// Damaged reduced area (ha) and stock (m³) of class i + 1.
    std::array<double, PocetTrid> mPlocha{};
    std::array<qint32, PocetTrid> mZasoba{};
};

/// Damaged share of area and stock by species and age class, from the
/// bark-peeling damage lines.
class TPlochyDR_LoupaniMN : public TVysledkovaMnozina
{
    NEXOR_CLASS(TPlochyDR_LoupaniMN)
public:
    TPlochyDR_LoupaniMN();

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
};

/// One threat zone and species.
class TPlochyDR_IMISE : public TOwnerEntity
{
    NEXOR_CLASS(TPlochyDR_IMISE)
public:
    /// Undamaged, then the degrees "0/1", "1", "2", "3a", "3b", "4a", "4b".
    static constexpr int PocetStupnu = 8;
    TPlochyDR_IMISE() = default;
    QString mDR_ZKR;
    QString mPAS_OHR;
    double mPlochaZaPasmo = 0;
    std::array<double, PocetStupnu> mPlocha{};
    std::array<qint32, PocetStupnu> mZasoba{};
};

/// Species areas and stocks by the air-pollution threat zone of the stand
/// and by the degree of pollution damage of the species.
class TPlochyDR_ImiseMN : public TVysledkovaMnozina
{
    NEXOR_CLASS(TPlochyDR_ImiseMN)
public:
    TPlochyDR_ImiseMN();
    /// The species areas within the zones over all rows.
    [[nodiscard]] double SoucetPlochZaPasmo();

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
};
