#pragma once

#include "forest/unit/vypocty/LesVypocSeznamy.h"

// The storeys with a planned cleaning or thinning: one set class in six
// kinds (cleanings, thinnings up to age 40 and above it, each also only the
// urgent ones), each writing its own table.

/// A storey with a planned cleaning or thinning.
class TProbirkyVEtazich : public TSeznEtazi
{
    NEXOR_CLASS(TProbirkyVEtazich)
public:
    TProbirkyVEtazich() = default;
    /// The planned area of the intervention (ha).
    double mPlochaProb = 0;
};

class TProbirkyVEtazichMN : public TSeznamEtaziMN
{
    NEXOR_CLASS(TProbirkyVEtazichMN)
public:
    TProbirkyVEtazichMN();
    /// The set of kind `druh` (see Druh).
    explicit TProbirkyVEtazichMN(quint8 druh);

    /// 0 cleanings, 1 urgent cleanings, 2 thinnings up to age 40, 3 the
    /// urgent ones, 4 thinnings above age 40, 5 the urgent ones; any other
    /// kind selects nothing.
    [[nodiscard]] quint8 Druh() const { return mDruh; }
    void SetDruh(quint8 druh) { mDruh = druh; }

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;

private:
    quint8 mDruh = 0;
};
