#pragma once

#include "forest/unit/vypocty/LesVypoc.h"

// Two small sets of fixed rows: the number and area of the elements of each
// level of the unit, and the planned areas of cleaning and thinning.

/// One level of the unit.
class TPlochyAPocetJPRL : public TOwnerEntity
{
    NEXOR_CLASS(TPlochyAPocetJPRL)
public:
    TPlochyAPocetJPRL() = default;
    QString mJPRL;
    qint32 mPocet = 0;
    double mPlocha = 0;
};

/// Counts and areas of compartments, sub-compartments, stands, stand
/// groups, storeys and species lines.
class TPlochyAPocetJPRLMN : public TVysledkovaMnozina
{
    NEXOR_CLASS(TPlochyAPocetJPRLMN)
public:
    TPlochyAPocetJPRLMN();
    /// The six levels in their order, named, with count and area 0.
    void PripravRadky();

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
};

/// One tending intervention.
class TPlochyVychZasah : public TOwnerEntity
{
    NEXOR_CLASS(TPlochyVychZasah)
public:
    TPlochyVychZasah() = default;
    QString mVychZasah;
    double mPlocha = 0;
    double mPlochaNaleh = 0;
};

/// Planned areas of cleaning and of thinning up to and above age 40, each
/// with its urgent part, and their total.
class TPlochyVychZasahMN : public TVysledkovaMnozina
{
    NEXOR_CLASS(TPlochyVychZasahMN)
public:
    TPlochyVychZasahMN();
    /// The four rows in their order, named, with areas 0.
    void PripravRadky();

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
};
