#pragma once

#include "forest/unit/vypocty/LesVypoc.h"

#include <array>

// Areas by the municipality with extended powers (ORP) that an element
// belongs to: species areas of phenotype classes A and B, areas by cadastral
// parcel kind, and areas by kind of land.

/// One municipality, species and natural forest region.
class TPlochyORP_FenKlas : public TOwnerEntity
{
    NEXOR_CLASS(TPlochyORP_FenKlas)
public:
    TPlochyORP_FenKlas() = default;
    /// The municipality left-padded with "0" to 8 characters, then the
    /// region left-padded with "0" to 4: the order of the workbooks.
    [[nodiscard]] QString ORP_LES_OBL() const;
    qint32 mORP = 0;
    QString mORP_Nazev;
    QString mLES_OBL;
    QString mLES_OBL_Nazev;
    QString mDR_ZKR;
    double mPlochaA = 0;
    double mPlochaB = 0;
};

/// Species areas of phenotype classes A and B by municipality, species and
/// region. Spreads every storey's area over its species lines in the loaded
/// tree (PLOCHA_DREVINY), whatever their classes; nothing saves it.
class TPlochyORP_FenKlasMN : public TVysledkovaMnozina
{
    NEXOR_CLASS(TPlochyORP_FenKlasMN)
public:
    TPlochyORP_FenKlasMN();

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
};

/// One municipality by cadastral parcel kind.
class TPlochyORP_KatParKod : public TOwnerEntity
{
    NEXOR_CLASS(TPlochyORP_KatParKod)
public:
    /// The parcel kinds 11 to 14, then every other kind.
    static constexpr int PocetDruhu = 5;
    TPlochyORP_KatParKod() = default;
    qint32 mORP = 0;
    QString mORP_Nazev;
    std::array<double, PocetDruhu> mPlocha{};
};

/// Areas of stand groups, non-forest land and other land by municipality
/// and parcel kind.
class TPlochyORP_KatParKodMN : public TVysledkovaMnozina
{
    NEXOR_CLASS(TPlochyORP_KatParKodMN)
public:
    TPlochyORP_KatParKodMN();

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
};

/// One municipality by kind of land.
class TPlochyORP_SK_BzlJpOst : public TOwnerEntity
{
    NEXOR_CLASS(TPlochyORP_SK_BzlJpOst)
public:
    /// Stand groups, non-forest land, other land, other areas.
    static constexpr int PocetDruhu = 4;
    TPlochyORP_SK_BzlJpOst() = default;
    qint32 mORP = 0;
    QString mORP_Nazev;
    std::array<double, PocetDruhu> mPlocha{};
};

/// Areas of stand groups, non-forest land, other land and other areas by
/// municipality; only stand groups name the municipality.
class TPlochyORP_SK_BzlJpOstMN : public TVysledkovaMnozina
{
    NEXOR_CLASS(TPlochyORP_SK_BzlJpOstMN)
public:
    TPlochyORP_SK_BzlJpOstMN();

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
};
