#pragma once

#include "forest/unit/vypocty/LesVypoc.h"

// Areas by one code each: forest vegetation zone, natural forest region,
// target management set (of the stand group, or of each storey's management
// set) and afforestation kind.

class TPlochyLvs : public TOwnerEntity
{
    NEXOR_CLASS(TPlochyLvs)
public:
    TPlochyLvs() = default;
    QString mLvs;
    double mPlocha = 0;
};

/// Stand-group areas by forest vegetation zone.
class TPlochyLvsMN : public TVysledkovaMnozina
{
    NEXOR_CLASS(TPlochyLvsMN)
public:
    TPlochyLvsMN();

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
};

class TPlochyPLO : public TOwnerEntity
{
    NEXOR_CLASS(TPlochyPLO)
public:
    TPlochyPLO() = default;
    QString mPLO;
    QString mPLO_nazev;
    double mPlocha = 0;
};

/// Stand-group areas by the natural forest region of the stand.
class TPlochyPLOMN : public TVysledkovaMnozina
{
    NEXOR_CLASS(TPlochyPLOMN)
public:
    TPlochyPLOMN();

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
};

class TPlochyCilHS : public TOwnerEntity
{
    NEXOR_CLASS(TPlochyCilHS)
public:
    TPlochyCilHS() = default;
    QString mCilHS;
    QString mNazevCilHS;
    double mPlocha = 0;
};

/// Areas by target management set over the 28 built-in sets; a set not
/// among them gets a row of its own at the end.
class TPlochyCilHSpMN : public TVysledkovaMnozina
{
    NEXOR_CLASS(TPlochyCilHSpMN)
public:
    TPlochyCilHSpMN();

protected:
    /// Adds `plocha` to the row of the target set.
    void Pricti(qint32 cilovyHS, double plocha);
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
};

/// Stand-group areas by the stand group's target management set.
class TPlochyCilHSzLTMN : public TPlochyCilHSpMN
{
    NEXOR_CLASS(TPlochyCilHSzLTMN)
public:
    TPlochyCilHSzLTMN() = default;

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
};

/// Storey areas by the target management set of each storey's management
/// set. Each storey adds its own reduced area, so the table sums to the
/// storeys' area and never to more than the unit has.
class TPlochyCilHSzHSMN : public TPlochyCilHSpMN
{
    NEXOR_CLASS(TPlochyCilHSzHSMN)
public:
    TPlochyCilHSzHSMN() = default;

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
};

class TPlochyZAl_DRUH : public TOwnerEntity
{
    NEXOR_CLASS(TPlochyZAl_DRUH)
public:
    TPlochyZAl_DRUH() = default;
    QString mZAl_DRUH;
    QString mZAl_DRUH_nazev;
    double mPlocha = 0;
};

/// Afforestation areas of the storeys by afforestation kind, over the five
/// built-in kinds.
class TPlochyZAl_DRUHMN : public TVysledkovaMnozina
{
    NEXOR_CLASS(TPlochyZAl_DRUHMN)
public:
    TPlochyZAl_DRUHMN();

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
};
