#pragma once

#include <QString>

#include <array>

// The management-set records of the harvest percentages and the rules the
// walk of the stand tables applies to their keys.

/// The age at which regeneration starts: round(int((rotation − period / 2
/// − 1) / 10) × 10 + 1), int cutting the fraction (110 and 30 give 91).
[[nodiscard]] int PocatekObnovy(int obmyti, int obnDoba);

/// The key of a management-set record: the category right-aligned in three
/// characters, the HS in four, a blank, the rotation in three and the
/// regeneration period in two, cut to 20 characters.
[[nodiscard]] QString KlicZaznamuHS(const QString &kategorie, int hs, int obmyti, int obnDoba);

/// The category of a stand after its overlapping categories, in table
/// order: the first replaces it, one beginning with "2" replaces it and
/// ends the scan, and "31c" replaces "31a" or "31b".
class TKategoriePrekryvu
{
public:
    /// The first five characters of KATEGORIE, lower-cased and trimmed.
    explicit TKategoriePrekryvu(const QString &kategorie);
    /// One overlap row's Ktg_str.
    void Pridej(const QString &prekryv);
    [[nodiscard]] const QString &Kategorie() const { return mKategorie; }

private:
    QString mKategorie;
    bool mPrvni = true;
    bool mKonec = false;
};

/// The zone of a stand group, a later rule overriding an earlier one: first
/// zone of a protected landscape area 6, first zone of a national park 2,
/// a nature reserve 11, a national nature reserve 10; else 0.
[[nodiscard]] int ZonaSkupinyHS(int chkoZona, int npZona, int pr, const QString &npr);

/// The quantities of a block, in order.
enum TVelicinaHS { PlochaHS, ZasobaHS, TezbaUmistena, TezbaZProcent, ProbirkaUmistena, ProbirkaZProcent };
inline constexpr int PocetVelicinHS = 6;
/// Slots 0 to 13 are the species groups, then conifers, broadleaves, all.
inline constexpr int SlotJehlicnate = 16, SlotListnate = 17, SlotVse = 18, PocetSlotu = 19;
/// Block 0 sums every age class, blocks 1 to 30 are the classes, block 31
/// sums the classes 17 and above.
inline constexpr int BlokOd17 = 31, PocetBloku = 32;

using TBlokHS = std::array<std::array<double, PocetSlotu>, PocetVelicinHS>;

/// One management-set record (category, HS, rotation and regeneration
/// period), or an aggregate of them ("1", "2", "3", "Cel").
struct TZaznamHS
{
    QString Kategorie;
    QString HS;                     ///< "%4d"
    QString Mezera = QStringLiteral(" ");
    double PlochaHolin = 0;         ///< area of the storeys of age 0
    int Obmyti = 0;
    int ObnDoba = 0;
    int Pocatek = 0;                ///< start of regeneration
    double ZasobaMytni = 0;
    double PlochaMytni = 0;
    double NormalniPaseka = 0;      ///< an area until the last step of the aggregation, then a volume
    std::array<TBlokHS, PocetBloku> Bloky{};

    /// Adds every field that the aggregates sum.
    void Pricti(const TZaznamHS &z);
};
