#pragma once

#include "forest/unit/vypocty/LesVypocSeznamy.h"

// The planned interventions as tasks, storey by storey: regeneration and
// final fellings, thinnings up to age 40 and above it, cleanings, and all
// tending together. Each task carries the administration and district of
// its stand.

/// One task of a storey.
class TUkoly : public TSeznEtazi
{
    NEXOR_CLASS(TUkoly)
public:
    TUkoly() = default;
    /// The sort key of the task workbooks: the administration, district and
    /// compartment left-padded with "0" to 5, 4 and 4 characters, then DIL,
    /// POR and ETAZ.
    [[nodiscard]] QString NSpravaRevir() const;
    qint32 mSprava = 0;
    qint32 mRevir = 0;
    qint32 mPROC_HS = 0;
    qint32 mZAS_CEL = 0;
    double mPlochaTezby = 0;
    qint32 mObjemTezby = 0;
    qint32 mNalehavost = 0;
    qint32 mNasobnost = 0;
    /// The kind of intervention, in the list of all tending only.
    QString mTypZasahu;
};

/// The base of the task lists: rows named by administration, district and
/// designation, with the fields of a felling, a thinning or a cleaning.
class TUkolyMN : public TSeznamEtaziMN
{
    NEXOR_CLASS(TUkolyMN)
public:
    TUkolyMN() = default;

protected:
    explicit TUkolyMN(const QString &predpona);
    /// A new task of the storey with the fields every task has.
    TUkoly &PridejUkol(TPodkladyOddeleni &podklady, TPodkladyEtaze &etaz);
    /// Whether the storey has a thinning: an area above 0.001 ha or a volume.
    [[nodiscard]] static bool MaProbirku(TPodkladyOddeleni &podklady, TPodkladyEtaze &etaz);
    /// Whether the storey has a cleaning of more than 0.001 ha.
    [[nodiscard]] static bool MaProrezavku(const TPodkladyEtaze &etaz);
    TUkoly &PridejTezbu(TPodkladyOddeleni &podklady, TPodkladyEtaze &etaz);
    TUkoly &PridejProbirku(TPodkladyOddeleni &podklady, TPodkladyEtaze &etaz);
    TUkoly &PridejProrezavku(TPodkladyOddeleni &podklady, TPodkladyEtaze &etaz);
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
};

/// Fellings of every storey older than 0 that must carry soil-improving
/// species, whether a felling is planned or not.
class TUkolyTezbyMN : public TUkolyMN
{
    NEXOR_CLASS(TUkolyTezbyMN)
public:
    TUkolyTezbyMN();

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
};

/// Thinnings of storeys up to age 40.
class TUkolyTVDo40MN : public TUkolyMN
{
    NEXOR_CLASS(TUkolyTVDo40MN)
public:
    TUkolyTVDo40MN();

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
};

/// Thinnings of storeys above age 40.
class TUkolyTVNad40MN : public TUkolyMN
{
    NEXOR_CLASS(TUkolyTVNad40MN)
public:
    TUkolyTVNad40MN();

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
};

/// Cleanings.
class TUkolyProrezMN : public TUkolyMN
{
    NEXOR_CLASS(TUkolyProrezMN)
public:
    TUkolyProrezMN();

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
};

/// All tending: a storey's cleaning, then its thinning at any age, each
/// with its kind.
class TUkolyTVMN : public TUkolyMN
{
    NEXOR_CLASS(TUkolyTVMN)
public:
    TUkolyTVMN();

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
};
