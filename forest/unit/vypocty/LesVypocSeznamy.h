#pragma once

#include "forest/unit/vypocty/LesVypoc.h"

#include <initializer_list>

// Lists rather than sums: one row per storey (or species line) that meets a
// set's condition, appended in the order of the walk and named with the
// element's designation. The storey row TSeznEtazi is shared by the lists of
// thinnings, fellings and tasks too.

struct TPodkladyEtaze;

/// A listed storey: its designation and the values most lists show.
class TSeznEtazi : public TOwnerEntity
{
    NEXOR_CLASS(TSeznEtazi)
public:
    TSeznEtazi() = default;
    qint32 mOdd = 0;
    QString mDil, mPor, mPSK, mEtaz;
    double mPSK_P = 0;
    double mEtaz_PS1 = 0;
    double mEtaz_PP1 = 0;
    QString mStareOzn;
    qint32 mVek = 0;
};

/// The fields of the designation (ODD I, DIL A1, POR A1, PSK A15, ETAZ A4)
/// between the fields `pred` and `za`.
[[nodiscard]] std::vector<TPoleVysledku> PoleSOznacenim(std::initializer_list<TPoleVysledku> pred,
                                                        std::initializer_list<TPoleVysledku> za);

/// A list of storeys: every selected storey appends a row of its own.
class TSeznamEtaziMN : public TVysledkovaMnozina
{
    NEXOR_CLASS(TSeznamEtaziMN)
public:
    TSeznamEtaziMN() = default;

protected:
    TSeznamEtaziMN(const TElementClass &tridaRadku, const QString &predpona);
    /// A new row named with `klic`, the storey's designation filled in.
    TSeznEtazi &PridejEtaz(TPodkladyOddeleni &podklady, const TPodkladyEtaze &etaz, QStringView klic);
    /// The same row named with the storey's designation
    /// (TPodkladyOddeleni::OznaceniVSeznamech).
    TSeznEtazi &PridejEtaz(TPodkladyOddeleni &podklady, const TPodkladyEtaze &etaz);
    template <class R> R &PridejEtaz(TPodkladyOddeleni &podklady, const TPodkladyEtaze &etaz)
    {
        return static_cast<R &>(PridejEtaz(podklady, etaz));
    }
};

/// A storey of an age-class list.
class TViceEtazStup1 : public TSeznEtazi
{
    NEXOR_CLASS(TViceEtazStup1)
public:
    TViceEtazStup1() = default;
};

/// The storeys of one age class, of every stand group or only of those with
/// more than one storey; the base set selects nothing.
class TViceEtazStupMN : public TSeznamEtaziMN
{
    NEXOR_CLASS(TViceEtazStupMN)
public:
    TViceEtazStupMN();

protected:
    TViceEtazStupMN(qint32 vekovyStupen, bool jenViceEtazove);
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;

private:
    qint32 mVekovyStupen = 0;
    bool mJenViceEtazove = false;
};

/// Storeys of age class 1 (ages 1 to 10).
class TEtazStup1MN : public TViceEtazStupMN
{
    NEXOR_CLASS(TEtazStup1MN)
public:
    TEtazStup1MN() : TViceEtazStupMN(1, false) {}
};

/// Storeys of age class 1 in stand groups of more than one storey.
class TViceEtazStup1aMN : public TViceEtazStupMN
{
    NEXOR_CLASS(TViceEtazStup1aMN)
public:
    TViceEtazStup1aMN() : TViceEtazStupMN(1, true) {}
};

class TViceEtazStup2aMN : public TViceEtazStupMN
{
    NEXOR_CLASS(TViceEtazStup2aMN)
public:
    TViceEtazStup2aMN() : TViceEtazStupMN(2, true) {}
};

class TViceEtazStup3aMN : public TViceEtazStupMN
{
    NEXOR_CLASS(TViceEtazStup3aMN)
public:
    TViceEtazStup3aMN() : TViceEtazStupMN(3, true) {}
};

class TViceEtazStup4aMN : public TViceEtazStupMN
{
    NEXOR_CLASS(TViceEtazStup4aMN)
public:
    TViceEtazStup4aMN() : TViceEtazStupMN(4, true) {}
};

/// A storey whose stock was surveyed by a method of its own.
class TZpusobZjZasob : public TSeznEtazi
{
    NEXOR_CLASS(TZpusobZjZasob)
public:
    TZpusobZjZasob() = default;
    /// The sort text: the method and the compartment padded with "0" to 2
    /// and 4 characters, then the designation.
    [[nodiscard]] QString M_Z_ZASOBYOddDilPorPSK() const;
    qint32 mM_Z_ZASOBY = 0;
};

/// Storeys whose stock-survey method is neither 0 nor 4.
class TZpusobZjZasobMN : public TSeznamEtaziMN
{
    NEXOR_CLASS(TZpusobZjZasobMN)
public:
    TZpusobZjZasobMN();

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
};

/// A clear-cut storey.
class THoliny_vxyz : public TSeznEtazi
{
    NEXOR_CLASS(THoliny_vxyz)
public:
    THoliny_vxyz() = default;
};

/// Storeys of age 0 without species lines whose designation holds one of
/// the small letters v, x, y, z.
class THoliny_vxyzMN : public TSeznamEtaziMN
{
    NEXOR_CLASS(THoliny_vxyzMN)
public:
    THoliny_vxyzMN();

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
};

/// A storey with the categories of its stand and its management set.
class TEtazeDleKtgHS : public TSeznEtazi
{
    NEXOR_CLASS(TEtazeDleKtgHS)
public:
    TEtazeDleKtgHS() = default;
    /// The sort text: the categories right-padded with blanks to 3, the
    /// management set left-padded with blanks to 4, the compartment with "0"
    /// to 4, then the designation.
    [[nodiscard]] QString NhsNktg() const;
    qint32 mHS = 0;
    QString mKtg;
};

/// Every storey.
class TEtazeDleKtgHSMN : public TSeznamEtaziMN
{
    NEXOR_CLASS(TEtazeDleKtgHSMN)
public:
    TEtazeDleKtgHSMN();

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
};

/// A species line with its mean stem volume.
class TSeznDrevinHmotn : public TOwnerEntity
{
    NEXOR_CLASS(TSeznDrevinHmotn)
public:
    TSeznDrevinHmotn() = default;
    qint32 mOdd = 0;
    QString mDil, mPor, mPSK, mEtaz;
    QString mDR_ZKR;
    qint32 mZAST = 0;
    double mHmotnatost = 0;
};

/// Species lines whose mean stem volume is above 0.05 m³.
class TSeznDrevinHmotnMN : public TVysledkovaMnozina
{
    NEXOR_CLASS(TSeznDrevinHmotnMN)
public:
    TSeznDrevinHmotnMN();

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
};
