#pragma once

#include "forest/model/lesmiry/E_LesOddOdvozene.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// The area tables of a composite element that the area tables and the
// cadastral summaries print: the 17-row land-use table of its non-forest and
// other land, and the cadastre table of its stand groups. Each row accessor
// reads the row that PoradiAktualnihoKatastruZeSkupin names.
//
// A read without a table memory walks the subtree afresh, so it is right
// after any edit. Printers and summing read one element many times while
// nothing changes: they pass a TPametPloch, which keeps each element's tables
// from their first read for its lifetime.

class TElement;
class TLesniPlosnyPrvek;
class TLesniSlozenyPrvek;
class TPorost;
template <class T> class TPropertyBuilder;

/// The land-use codes, in the order of the rows (1..17) and of the area
/// table's columns: eleven of non-forest land, then six of other land.
inline constexpr int PocetDruhuVyuziti = 17;
inline constexpr int PocetDruhuBezlesi = 11;
inline constexpr std::array<const char *, PocetDruhuVyuziti> KodyVyuziti = {
    "RP", "NC", "SK", "LS", "SP", "PE", "OP", "SS", "MA", "KA", "DB", "ZC", "VP", "HP", "ZP", "NP", "DJ"};

/// The row (1..17) of a land-use code, trimmed and upper-cased; 0 for none.
[[nodiscard]] int RadekVyuziti(const QString &kod);

/// Areas (ha) by land-use row; index 0 is row 1.
using TTabulkaVyuziti = std::array<double, PocetDruhuVyuziti>;

/// One cadastral area among an element's stand groups.
struct TRadekKatastru
{
    /// KU_KOD as text.
    QString kod;
    /// The summed areas of its stand groups.
    double plocha = 0;
    /// The first stand group met in it (its name comes from there).
    TLesniPlosnyPrvek *prvni = nullptr;
};

/// Tables of elements kept from their first read; the elements must not be
/// edited or freed while it is used.
class TPametPloch
{
public:
    [[nodiscard]] const TTabulkaVyuziti &Vyuziti(TLesniSlozenyPrvek &prvek);
    [[nodiscard]] const QList<TRadekKatastru> &Katastry(TLesniSlozenyPrvek &prvek);
    /// PlochyPodstromu of the element, its composite children's taken from here too.
    [[nodiscard]] TPlochyPodstromu Plochy(TLesniSlozenyPrvek &prvek);

private:
    QHash<const TLesniSlozenyPrvek *, TTabulkaVyuziti> mVyuziti;
    QHash<const TLesniSlozenyPrvek *, TPlochyPodstromu> mPlochy;
    QHash<const TLesniSlozenyPrvek *, QList<TRadekKatastru>> mKatastry;
};

/// Calls `pridej` for every child of the element and, for a child that is an
/// element set, for every element of that set instead (one level deep). The
/// sets of removed children are passed over: every measure of the element
/// reads the tree as it stands, between a removal and the save too.
void ProDetiASady(TLesniSlozenyPrvek &prvek, const std::function<void(TElement &)> &pridej);

/// The land-use table: the areas of the non-forest and other-land plots among
/// the element's children and in its child sets, by their VYUZITI, and those
/// of its composite children row by row. A plot whose code has no row adds
/// nothing and is named in a message while the model's messages are on.
[[nodiscard]] TTabulkaVyuziti TabulkaVyuziti(TLesniSlozenyPrvek &prvek, TPametPloch *pamet = nullptr);
/// The cadastre table: one row per distinct KU_KOD of the element's stand
/// groups, in the order first met.
[[nodiscard]] QList<TRadekKatastru> TabulkaKatastru(TLesniSlozenyPrvek &prvek);

/// Row `radek` (1..17) of the land-use table; 0 outside.
[[nodiscard]] double PlochaVyuziti(TLesniSlozenyPrvek &prvek, int radek, TPametPloch *pamet = nullptr);
/// The row that PoradiAktualnihoKatastruZeSkupin names, of each table.
[[nodiscard]] double PlochaVyuzitiRadku(TLesniSlozenyPrvek &prvek, TPametPloch *pamet = nullptr);
[[nodiscard]] double PlochaKatastruRadku(TLesniSlozenyPrvek &prvek, TPametPloch *pamet = nullptr);
[[nodiscard]] QString KodKatastruRadku(TLesniSlozenyPrvek &prvek, TPametPloch *pamet = nullptr);
/// The cadastral-area name from the code lists (the look-up's marker when
/// the code is missing there); empty outside the table.
[[nodiscard]] QString NazevKatastruRadku(TLesniSlozenyPrvek &prvek, TPametPloch *pamet = nullptr);
/// The number of rows of the cadastre table.
[[nodiscard]] int PocetKatastru(TLesniSlozenyPrvek &prvek, TPametPloch *pamet = nullptr);
/// The areas of every plot outside PUPFL (TOstatni) below the element.
[[nodiscard]] double PlochaOstatnich(TLesniSlozenyPrvek &prvek);

/// The row index the row accessors read.
[[nodiscard]] qint32 PoradiAktualnihoKatastru(TLesniSlozenyPrvek &prvek);
void SetPoradiAktualnihoKatastru(TLesniSlozenyPrvek &prvek, qint32 radek);

// The published forms of the values above.
void TabulkyPlochVlastnosti(TPropertyBuilder<TLesniSlozenyPrvek> &p);
void TabulkyPlochVlastnosti(TPropertyBuilder<TPorost> &p);
