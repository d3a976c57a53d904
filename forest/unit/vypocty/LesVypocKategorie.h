#pragma once

#include "forest/unit/vypocty/LesVypoc.h"

#include <array>

struct TPodkladyPorostu;

// Stand-level summaries: the forest land of compartments by organisational
// levels, the stands by category (with and without the kinds of land) and
// the increments by main category and management set.

/// One pair of organisational levels and compartment.
class TOddeleniPoOrgUrovnich : public TOwnerEntity
{
    NEXOR_CLASS(TOddeleniPoOrgUrovnich)
public:
    TOddeleniPoOrgUrovnich() = default;
    /// The two levels and the compartment, each left-padded with "0" to 4 characters.
    [[nodiscard]] QString ORG1ORG2ODD() const;
    qint32 mOdd = 0;
    qint32 mORG_UROVEN1 = 0;
    qint32 mORG_UROVEN2 = 0;
    double mPlocha = 0;
};

/// Forest land by organisational levels 1 and 2 and compartment. The levels
/// are keyed by their numbers, so "01" and "1" (and a blank and "0") are one.
class TOddeleniPoOrgUrovnichMN : public TVysledkovaMnozina
{
    NEXOR_CLASS(TOddeleniPoOrgUrovnichMN)
public:
    TOddeleniPoOrgUrovnichMN();

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
};

/// One category of a stand.
class TRadekKategoriePorostu : public TOwnerEntity
{
    NEXOR_CLASS(TRadekKategoriePorostu)
public:
    TRadekKategoriePorostu() = default;
    QString mKategorie;
    qint32 mOdd = 0;
    QString mDil;
    QString mPor;
};

/// The stand's forest land as area of its first category and as overlap of
/// the others.
class TPorostyPoKategoriich : public TRadekKategoriePorostu
{
    NEXOR_CLASS(TPorostyPoKategoriich)
public:
    TPorostyPoKategoriich() = default;
    double mPlocha = 0;
    double mPrekryv = 0;
};

/// The same, split into the stand's stand groups, non-forest land and other
/// land.
class TPorostyPoKategoriichBzlJP : public TRadekKategoriePorostu
{
    NEXOR_CLASS(TPorostyPoKategoriichBzlJP)
public:
    /// Forest land, stand groups, non-forest land, other land.
    static constexpr int PocetPloch = 4;
    TPorostyPoKategoriichBzlJP() = default;
    std::array<double, PocetPloch> mPlocha{};
    std::array<double, PocetPloch> mPrekryv{};
};

/// One row per stand and category, appended in the order of the walk; a
/// stand without categories gets one row of category "0". A category that
/// a stand has twice counts once.
class TKategoriePorostuMN : public TVysledkovaMnozina
{
    NEXOR_CLASS(TKategoriePorostuMN)
public:
    TKategoriePorostuMN() = default;
    TKategoriePorostuMN(const TElementClass &tridaRadku, const QString &predpona);

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    /// Fills the areas of the stand's row of its first (`prvni`) or a further category.
    virtual void NastavPlochy(TRadekKategoriePorostu &radek, TPodkladyOddeleni &podklady,
                              TPodkladyPorostu &porost, bool prvni) = 0;
    /// The table fields of the category and the designation, then `plochy`.
    [[nodiscard]] static TTabulkaVysledku TabulkaKategorii(std::vector<TPoleVysledku> plochy);
};

class TPorostyPoKategoriichMN : public TKategoriePorostuMN
{
    NEXOR_CLASS(TPorostyPoKategoriichMN)
public:
    TPorostyPoKategoriichMN();

protected:
    void NastavPlochy(TRadekKategoriePorostu &radek, TPodkladyOddeleni &podklady, TPodkladyPorostu &porost,
                      bool prvni) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
};

class TPorostyPoKategoriichBzlJpMN : public TKategoriePorostuMN
{
    NEXOR_CLASS(TPorostyPoKategoriichBzlJpMN)
public:
    TPorostyPoKategoriichBzlJpMN();

protected:
    void NastavPlochy(TRadekKategoriePorostu &radek, TPodkladyOddeleni &podklady, TPodkladyPorostu &porost,
                      bool prvni) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
};

/// One main category and management set.
class TPrirustyPoHS_ZvlSt_Ktg : public TOwnerEntity
{
    NEXOR_CLASS(TPrirustyPoHS_ZvlSt_Ktg)
public:
    TPrirustyPoHS_ZvlSt_Ktg() = default;
    /// The age weighted by reduced area; 0 below 0.002 ha.
    [[nodiscard]] double PrumVek() const;
    /// The category and the special status left-padded with "0" to 15
    /// characters, then the management set left-padded with "0" to 4.
    [[nodiscard]] QString KtgZvlStHs() const;
    qint32 mHS = 0;
    /// Always empty.
    QString mZvlSt;
    QString mKtg;
    double mCPP = 0;
    double mPMP = 0;
    double mCBP = 0;
    double mPrPlo = 0;
    double mSumVek = 0;
};

/// Increments, reduced area and area-weighted age of the species lines by
/// the main category of their stand and the management set of their storey.
class TPrirustyPoHS_ZvlSt_KtgMN : public TVysledkovaMnozina
{
    NEXOR_CLASS(TPrirustyPoHS_ZvlSt_KtgMN)
public:
    TPrirustyPoHS_ZvlSt_KtgMN();

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
};
