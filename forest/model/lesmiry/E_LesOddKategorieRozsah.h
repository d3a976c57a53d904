#pragma once

#include "forest/model/ciselniky/Ciselnik.h"

#include <QStringList>
#include <QVariantList>

#include <memory>
#include <span>

// The range search in the per-stand tables of the stand database: the rows
// of one stand or area element, found by its key with a fallback to ever
// wider keys. Each search works on a cursor of its own, so the database
// layer's cursors never move.

class TIndexRozsahu;
class TLesniPrvek;

/// How the per-stand tables key an element.
struct TKlicPorostu
{
    QString odd = QStringLiteral("0");
    QString dil;
    QString por;
    /// PSKBzlJp: the stand group's PSK without blanks, or the number of a
    /// non-forest land, other land or other area element; empty for a stand.
    QString prvek;

    /// The texts a range search takes: odd, dil, por, with `prvek` or
    /// without; made at the first ask, once for every table an element
    /// searches, so the key is not changed after.
    [[nodiscard]] const QStringList &Texty(bool sPrvkem) const;

private:
    mutable QStringList mTexty[2];
};

/// The key of a stand or area element (of its owner stand).
[[nodiscard]] TKlicPorostu KlicPorostu(TLesniPrvek &prvek);

/// Rows read out of a range of an index, their columns by name; the index
/// is kept as long as they are.
class TRadkyRozsahu
{
public:
    TRadkyRozsahu() = default;
    TRadkyRozsahu(std::shared_ptr<const TIndexRozsahu> index, std::span<const QVariantList> rows);
    [[nodiscard]] bool isEmpty() const { return mRows.empty(); }
    [[nodiscard]] int size() const { return int(mRows.size()); }
    [[nodiscard]] bool MaSloupec(const QString &name) const { return Sloupec(name) >= 0; }
    /// The text of the column in row i; empty when the table lacks the column.
    [[nodiscard]] QString Text(int i, const QString &name) const;

private:
    [[nodiscard]] int Sloupec(const QString &name) const;

    std::shared_ptr<const TIndexRozsahu> mIndex;
    std::span<const QVariantList> mRows;
};

/// Appends the note followed by a blank unless the text holds it (blanks
/// ignored on both sides). The stand text reads its lines trimmed, so a
/// text that lost its closing blank gets one first. True when it changed.
bool PridejPoznamkuPorostu(QString &text, const QString &poznamka);

/// A per-stand table of the element's code lists: the name shown in a
/// failure, the table (nullptr when the element has no code lists or the
/// table is not bound) and the code lists that keep its range indexes.
struct TTabulkaPorostu
{
    QString jmeno;
    platform::data::Table *tabulka = nullptr;
    tciselnik *ciselnik = nullptr;
};

[[nodiscard]] TTabulkaPorostu TabulkaPorostu(TLesniPrvek &prvek, TCiselnikTab tab, const QString &jmeno);
/// The same from the code lists of an element found before (nullptr: none).
[[nodiscard]] TTabulkaPorostu TabulkaPorostu(tciselnik *ciselnik, TCiselnikTab tab, const QString &jmeno);
/// The code lists of the element; nullptr when it has none.
[[nodiscard]] tciselnik *CiselnikPrvku(TLesniPrvek &prvek);

/// The rows of the element in a per-stand table keyed ODDELENI, DILEC,
/// POROST, [PSKBzlJp], ID: its own key first, then the trailing key
/// columns emptied one by one, the compartment last as 0. "PSKBzlJp" takes
/// part when `sPrvkem` and the table has the column. Empty when nothing is
/// found or the table is missing.
[[nodiscard]] TRadkyRozsahu RadkyPorostu(const TTabulkaPorostu &tabulka, const TKlicPorostu &klic, bool sPrvkem);

/// Range searches in the table ordered by the key columns and ID, through
/// the index the code lists keep of it: the database layer's cursors never
/// move.
class TKurzorRozsahu
{
public:
    TKurzorRozsahu(const TTabulkaPorostu &tabulka, const QStringList &klicoveSloupce);
    [[nodiscard]] bool Platny() const { return mIndex != nullptr; }
    /// The rows from key `od` to key `po` (the key columns without ID; ID
    /// runs from -1 to 99999, or 30999 where the field cannot hold 99999).
    /// A failure shows "Tabulka :<name> chyba při ApplyRange" and finds nothing.
    [[nodiscard]] TRadkyRozsahu Rozsah(const QStringList &od, const QStringList &po);
    /// The rows of one key: Rozsah(klic, klic).
    [[nodiscard]] TRadkyRozsahu Rozsah(const QStringList &klic);
    /// The rows of the first key of the fallback chain of `klic` that has
    /// any (TIndexRozsahu::RozsahRetezce); each key that fails shows the
    /// failure of Rozsah.
    [[nodiscard]] TRadkyRozsahu RozsahRetezce(const QStringList &klic);

private:
    template <typename... Klice> [[nodiscard]] TRadkyRozsahu Radky(const Klice &...klice);

    QString mJmeno;
    std::shared_ptr<TIndexRozsahu> mIndex;
};
