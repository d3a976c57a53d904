#pragma once

#include "forest/unit/vypocty/LesVypoc.h"

#include <array>

// The plan extract: the main plan data of every storey of the unit in one
// flat table, one record per storey designation.

/// The values of one storey's row: whole numbers, real numbers and texts,
/// each in the slot of its column among the columns of its kind.
struct THodnotyVybLHP
{
    static constexpr int PocetCelych = 14, PocetRealnych = 7, PocetTextu = 12;
    std::array<qint32, PocetCelych> Cela{};
    std::array<double, PocetRealnych> Realna{};
    std::array<QString, PocetTextu> Texty;
};

/// One storey; its values are published under the names of the extract's
/// columns ("nOddeleni" ... "nZAL_P").
class TVybLHPVosmar : public TOwnerEntity
{
    NEXOR_CLASS(TVybLHPVosmar)
public:
    TVybLHPVosmar() = default;
    THodnotyVybLHP mHodnoty;
};

/// The storeys of the unit by their designation: designation, areas,
/// categories, site, management set, age, stocking, stocks, the planned
/// cleaning, thinning and felling, the soil-improving share and the
/// afforestation. Two storeys of one designation share a row, which holds
/// the later one.
class TVybLHPVosmarMN : public TVysledkovaMnozina
{
    NEXOR_CLASS(TVybLHPVosmarMN)
public:
    TVybLHPVosmarMN();

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
};
