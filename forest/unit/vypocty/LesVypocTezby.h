#pragma once

#include "forest/unit/vypocty/LesVypocSeznamy.h"

// Storeys with planned fellings that need attention: mature understocked
// storeys that must carry soil-improving species, large regeneration
// fellings, and fellings whose reason the reports state (all of them, under
// 80 years, over 1 ha).

/// A mature storey of stocking 6 or less that must carry soil-improving species.
class TMytEtZakm6 : public TSeznEtazi
{
    NEXOR_CLASS(TMytEtZakm6)
public:
    TMytEtZakm6() = default;
    /// The sort text: the management set and the compartment left-padded
    /// with "0" to 4 characters, then the designation.
    [[nodiscard]] QString HSODDDILPOR() const;
    qint32 mHS = 0;
    qint32 mZAKM = 0;
    /// Total stock (m³), for the workbook only.
    qint32 mZas_Celk = 0;
    double mPlochaTezby = 0;
    qint32 mObjemTezby = 0;
};

/// Storeys of age above 20 and stocking at most 6 that must carry
/// soil-improving species.
class TMytEtZakm6MN : public TSeznamEtaziMN
{
    NEXOR_CLASS(TMytEtZakm6MN)
public:
    TMytEtZakm6MN();

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
};

/// A large regeneration felling.
class TVelkeTezby : public TSeznEtazi
{
    NEXOR_CLASS(TVelkeTezby)
public:
    TVelkeTezby() = default;
    double mPlochaTezby = 0;
    qint32 mObjemTezby = 0;
    qint32 mProcentoTezby = 0;
    double mPlochaDleProcenta = 0;
};

/// Storeys of stand groups above 3.999 ha of which at least half is to be
/// felled, by the felling percentage or by the felling area. A stand group
/// below 0.004 ha is reported for each of its storeys and not listed.
class TVelkeTezbyMN : public TSeznamEtaziMN
{
    NEXOR_CLASS(TVelkeTezbyMN)
public:
    TVelkeTezbyMN();

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
};

/// A felling with its reason.
class TDuvodyTezbyVsechny : public TSeznEtazi
{
    NEXOR_CLASS(TDuvodyTezbyVsechny)
public:
    TDuvodyTezbyVsechny() = default;
    qint32 mHS = 0;
    double mPlochaTezby = 0;
    qint32 mObjemTezby = 0;
    QString mDUVOD, mDuvTxt, mKraj;
};

class TDuvodyTezbyPod80let : public TDuvodyTezbyVsechny
{
    NEXOR_CLASS(TDuvodyTezbyPod80let)
public:
    TDuvodyTezbyPod80let() = default;
};

class TDuvodyTezbyVetsi1Ha : public TDuvodyTezbyVsechny
{
    NEXOR_CLASS(TDuvodyTezbyVetsi1Ha)
public:
    TDuvodyTezbyVetsi1Ha() = default;
};

/// Storeys that must state a reason for their felling and whose management
/// set goes into the reason reports.
class TDuvodyTezbyVsechnyMN : public TSeznamEtaziMN
{
    NEXOR_CLASS(TDuvodyTezbyVsechnyMN)
public:
    TDuvodyTezbyVsechnyMN();

protected:
    TDuvodyTezbyVsechnyMN(const TElementClass &tridaRadku, const QString &predpona);
    /// Whether the storey is listed here.
    [[nodiscard]] virtual bool Vybrat(TPodkladyOddeleni &podklady, TPodkladyEtaze &etaz);
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
};

/// Storeys under 80 years with a felling, of a management set that goes
/// into the reason reports.
class TDuvodyTezbyPod80letMN : public TDuvodyTezbyVsechnyMN
{
    NEXOR_CLASS(TDuvodyTezbyPod80letMN)
public:
    TDuvodyTezbyPod80letMN();

protected:
    [[nodiscard]] bool Vybrat(TPodkladyOddeleni &podklady, TPodkladyEtaze &etaz) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
};

/// Storeys with more than 1.001 ha of felling, of a management set that
/// goes into the reason reports.
class TDuvodyTezbyVetsi1HaMN : public TDuvodyTezbyVsechnyMN
{
    NEXOR_CLASS(TDuvodyTezbyVetsi1HaMN)
public:
    TDuvodyTezbyVetsi1HaMN();

protected:
    [[nodiscard]] bool Vybrat(TPodkladyOddeleni &podklady, TPodkladyEtaze &etaz) override;
};
