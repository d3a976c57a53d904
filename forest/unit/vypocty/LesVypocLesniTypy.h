#pragma once

#include "forest/unit/vypocty/LesVypoc.h"

#include <span>

// Stand-group areas by the site classification of the group: by
// management-set group and forest type, by forest-type complex of the
// national typology, and by trophic series.

/// One management-set group and forest type.
class TPlochyLesnichTypu : public TOwnerEntity
{
    NEXOR_CLASS(TPlochyLesnichTypu)
public:
    TPlochyLesnichTypu() = default;
    /// The forest-type complex: the first two characters of the type.
    [[nodiscard]] QString SLT() const { return mLT.left(2); }
    /// The group left-padded with "-" to 3 characters, then the type.
    [[nodiscard]] QString CHS_LT() const;
    QString mLT;
    qint32 mCHS = 0;
    double mPlocha = 0;
};

class TPlochyLesnichTypuMN : public TVysledkovaMnozina
{
    NEXOR_CLASS(TPlochyLesnichTypuMN)
public:
    TPlochyLesnichTypuMN();

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
};

/// One forest-type complex.
class TPlochyLesnichTypuKorbel : public TOwnerEntity
{
    NEXOR_CLASS(TPlochyLesnichTypuKorbel)
public:
    TPlochyLesnichTypuKorbel() = default;
    QString mLT;
    QString mNazevLT;
    QString mEkologickaRada;
    double mPlocha = 0;
};

/// A forest-type complex of the built-in list: code, name, ecological series.
struct TSouborLesnichTypu
{
    const char *Kod;
    const char *Nazev;
    const char *EkologickaRada;
};

/// The 227 complexes in the order of the list.
[[nodiscard]] std::span<const TSouborLesnichTypu> SouboryLesnichTypu();

/// Stand-group areas over the built-in list of complexes; rows are never added.
class TPlochyLesnichTypuKorbelMN : public TVysledkovaMnozina
{
    NEXOR_CLASS(TPlochyLesnichTypuKorbelMN)
public:
    TPlochyLesnichTypuKorbelMN();
    /// The area of every stand group that found its complex.
    [[nodiscard]] double SumaPlochy() const { return mSumaPlochy; }
    /// The area of the complexes whose series equals the text exactly.
    [[nodiscard]] double PlochaEkologickeRady(const QString &rada);

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;

private:
    double mSumaPlochy = 0;
};

/// One trophic series.
class TPlochyTrofickychRad : public TOwnerEntity
{
    NEXOR_CLASS(TPlochyTrofickychRad)
public:
    TPlochyTrofickychRad() = default;
    QString mTrofickaRada;
    double mPlocha = 0;
};

/// Stand-group areas by the trophic series of the forest type's letter.
class TPlochyTrofickychRadMN : public TVysledkovaMnozina
{
    NEXOR_CLASS(TPlochyTrofickychRadMN)
public:
    TPlochyTrofickychRadMN();
    /// The eight series in their order, with area 0.
    void PripravRadky();

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
};
