#pragma once

#include "forest/unit/vypocty/LesVypoc.h"

// Storey areas by ten-year age class and by the pair of rotation and
// regeneration period, and the normal areas of the age classes that the
// pairs give.

/// One age class.
class TPlochyVEK_ST : public TOwnerEntity
{
    NEXOR_CLASS(TPlochyVEK_ST)
public:
    TPlochyVEK_ST() = default;
    qint32 mVEK_ST = 0;
    double mPlocha = 0;
    double mNormalniPlocha = 0;
    double mPodilKNormalite = 0;
};

/// Storey areas by age class: 30 classes from creation, 17 once
/// VypoctiNormalniPlochy has folded the classes above 160 years.
class TPlochyVEK_STMN : public TVysledkovaMnozina
{
    NEXOR_CLASS(TPlochyVEK_STMN)
public:
    TPlochyVEK_STMN();

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
};

/// One pair of rotation and regeneration period.
class TPlochyObmytObnDoba : public TOwnerEntity
{
    NEXOR_CLASS(TPlochyObmytObnDoba)
public:
    TPlochyObmytObnDoba() = default;
    /// The sort key: rotation × 1000 + regeneration period.
    [[nodiscard]] qint32 ObmytObnDoba() const { return mObmyti * 1000 + mObnDoba; }
    qint32 mObmyti = 0;
    qint32 mObnDoba = 0;
    double mPlocha = 0;
};

/// Storey areas by rotation and regeneration period, written in the order
/// of the rotations.
class TPlochyObmytObnDobaMN : public TVysledkovaMnozina
{
    NEXOR_CLASS(TPlochyObmytObnDobaMN)
public:
    TPlochyObmytObnDobaMN();
    /// Spreads the area of every pair over the age classes as a regularly
    /// aged forest would hold it (NormalniPlocha), gives each class its
    /// share of that (PodilKNormalite) and folds the classes above 17 into
    /// the 17th. The share of the folded class is its own area over its own
    /// normal area. A second call on the folded classes gives the same
    /// figures.
    void VypoctiNormalniPlochy(TPlochyVEK_STMN &vekoveStupne);

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
    void PripravKZapisu() override;
};
