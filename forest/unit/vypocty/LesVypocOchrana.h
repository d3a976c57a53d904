#pragma once

#include "forest/unit/vypocty/LesVypoc.h"

#include <QHash>

#include <array>
#include <memory>

class TLesniPlosnyPrvek;
class TPorost;
struct TPodkladyPlochy;

// The areas under nature protection: per kind of protection, code and zone
// for the whole unit, and the same split by the stand's organisational
// levels and by compartment with a short list of the protected parts.

/// A kind of protection with its code, zone and name from the code lists.
struct TOchranaPrirody
{
    QString OchrPrir;
    qint32 SpecOchr = 0;
    qint32 Zona = 0;
    QString OchrJmeno;
};

/// The areas a protection covers: stand groups, non-forest land, other plots
/// and other land, in the order of TDruhPlochy.
using TPlochyOchrany = std::array<double, 4>;

/// One protection of the whole unit.
class TPlochyOchrPrir : public TOwnerEntity
{
    NEXOR_CLASS(TPlochyOchrPrir)
public:
    TPlochyOchrPrir() = default;
    /// The kind left-padded with "-" to 5, the code to 10, then the zone.
    [[nodiscard]] QString OchrPrir_SpecOchr_Zona() const;
    TOchranaPrirody mOchrana;
    TPlochyOchrany mPlochy{};
};

/// One sub-compartment, stand and areal element under a protection.
class TDilPorPSK : public TOwnerEntity
{
    NEXOR_CLASS(TDilPorPSK)
public:
    TDilPorPSK() = default;
    [[nodiscard]] QString DilPor() const { return mDil + mPor; }
    QString mDil;
    QString mPor;
    /// The stand group's PSK, or the number of the other areal element.
    QString mPsk;
};

class TDilPorPskMN : public TLesniMnozina
{
    NEXOR_CLASS(TDilPorPskMN)
public:
    TDilPorPskMN();
};

/// One protection within one pair of organisational levels and compartment.
class TSkupinyOchrPrir : public TOwnerEntity
{
    NEXOR_CLASS(TSkupinyOchrPrir)
public:
    /// Creates its set of protected parts as its own child.
    TSkupinyOchrPrir();
    /// The parts of the compartment added to the row, in the order added.
    [[nodiscard]] TDilPorPskMN &DilPorPskMN() const;
    /// The names of the levels that are neither empty nor begin with "*",
    /// joined by ",".
    [[nodiscard]] QString OrgUROchNazvy() const;
    /// OchrPrir_SpecOchr_Zona, the three levels each left-padded with "-" to
    /// 5, and the compartment left-padded with "-" to 4.
    [[nodiscard]] QString OchrPrir_SpecOchr_Zona_Orgur_ODD() const;
    TOchranaPrirody mOchrana;
    std::array<QString, 3> mOrgUR;
    std::array<QString, 3> mOrgURNazev;
    qint32 mOddOch = 0;
    TPlochyOchrany mPlochy{};
    QString mZkrDilPorPSK;

private:
    TWeakElement mDilPorPskMN;
};

/// The protected areas of the whole unit per kind, code and zone, and the
/// unit's total area.
class TPlochyOchrPrirMN : public TVysledkovaMnozina
{
    NEXOR_CLASS(TPlochyOchrPrirMN)
public:
    TPlochyOchrPrirMN();
    /// PUPFL and other land of every compartment given, protected or not.
    [[nodiscard]] double plochaLHC() const { return mPlochaLHC; }
    void SetplochaLHC(double value) { mPlochaLHC = value; }
    /// The rows of one kind (blanks and letter case aside), ascending by
    /// their key; the rows stay in this set as well. The caller owns it.
    [[nodiscard]] std::unique_ptr<TPlochyOchrPrirMN> VyberDruhOchrany(const QString &druh);

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
    /// Sorts the rows descending by their key, as the table holds them.
    void PripravKZapisu() override;

private:
    double mPlochaLHC = 0;
};

/// The protected areas per kind, code, zone, organisational levels and
/// compartment, with the protected parts of the compartment in short.
class TSkupinyOchrPrirMN : public TVysledkovaMnozina
{
    NEXOR_CLASS(TSkupinyOchrPrirMN)
public:
    TSkupinyOchrPrirMN();
    ~TSkupinyOchrPrirMN() override;
    /// As TPlochyOchrPrirMN::VyberDruhOchrany.
    [[nodiscard]] std::unique_ptr<TSkupinyOchrPrirMN> VyberDruhOchrany(const QString &druh);
    // Group breaks of row i: the first row, a row past the end, or a change
    // from row i-1 of the code; of the code or zone; of those or a level.
    [[nodiscard]] bool ZacinaKod(int i);
    [[nodiscard]] bool ZacinaZona(int i);
    [[nodiscard]] bool ZacinaOrgUroven(int i);

protected:
    void Zpracuj(TPodkladyOddeleni &podklady, platform::ui::Progress *prubeh) override;
    [[nodiscard]] const TTabulkaVysledku &Tabulka() const override;
    void PripravKZapisu() override;

private:
    /// The rows of the compartment being added, by their exact key: rows of
    /// earlier compartments are never joined.
    QHash<QString, TSkupinyOchrPrir *> mRadkyOddeleni;
};
