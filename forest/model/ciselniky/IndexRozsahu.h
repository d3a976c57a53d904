#pragma once

#include "platform/data/FieldDef.h"

#include <QHash>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace platform::data {
class Table;
class TableData;
}

/// The rows of a table in the order of some key columns and ID, read once
/// with their key values as the table compares them. The per-stand look-ups
/// search a range for every element of a unit: here each is a binary search,
/// and each key text is converted to its column's kind once, not at every
/// search. The corrections of one compartment ask for the same keys again
/// and again (each element's fallback chain, per table and correction, the
/// compartment's wider keys for every element): the rows of the keys asked
/// for lately are kept, so each is searched once.
class TIndexRozsahu
{
public:
    /// Reads the rows through a cursor of its own. Throws DataError when the
    /// table lacks a key column or ID.
    TIndexRozsahu(const platform::data::Table &table, const QStringList &klicoveSloupce);

    /// Whether it still holds the rows of the table as they are now.
    [[nodiscard]] bool Aktualni(const platform::data::Table &table) const;
    [[nodiscard]] const platform::data::FieldDefs &Pole() const { return mPole; }
    /// The rows from key `od` to key `po` (texts of the key columns without
    /// ID; a missing text is blank), both included, with ID from -1 to 99999
    /// (30999 where the field cannot hold 99999): the rows a cursor shows
    /// over that range. Throws DataError for a text its column cannot hold.
    [[nodiscard]] std::span<const QVariantList> Rozsah(const QStringList &od, const QStringList &po);
    /// The rows of one key: Rozsah(klic, klic), its texts converted once.
    [[nodiscard]] std::span<const QVariantList> Rozsah(const QStringList &klic);
    /// The rows of the first key of the fallback chain of `klic` that has
    /// any: the key, then its trailing texts emptied one by one, last "0"
    /// alone. A key whose text its column cannot hold finds nothing and
    /// calls `chyba`, also each time the chain is asked for again. Every
    /// correction of a compartment asks each element's chain: the chains
    /// asked for lately are kept, and with them those of the wider keys
    /// their elements' neighbours share, so each is followed once; a chain
    /// whose compartment has no rows is told without following it.
    [[nodiscard]] std::span<const QVariantList> RozsahRetezce(const QStringList &klic,
                                                              const std::function<void()> &chyba);

private:
    /// Rows mRadky[od .. od + pocet).
    struct TUsek
    {
        quint32 od = 0;
        quint32 pocet = 0;
    };

    /// The field of key column i, read without a copy check of the lists:
    /// every element's key asks it for each column.
    [[nodiscard]] const platform::data::FieldDef &PoleKlice(size_t i) const
    {
        return mPole[mKlicovaPole[qsizetype(i)]];
    }
    /// The key of texts in the kinds of the key columns.
    [[nodiscard]] QVariantList Klic(const QStringList &texty);
    /// The text in the kind of key column i; false when the column cannot
    /// hold it. A text converted is kept for the next ask when `zapamatovat`.
    [[nodiscard]] bool Preved(size_t i, const QString &text, QVariant &hodnota, bool zapamatovat = true);
    /// Whether key column i can hold the text.
    [[nodiscard]] bool Drzi(size_t i, const QString &text);
    /// Whether some row has the value in the first key column.
    [[nodiscard]] bool MaPrvni(const QVariant &hodnota) const;
    /// Whether the first key column can hold the text and no row has it
    /// there. Every element of a compartment asks it with the same text:
    /// the last text's answer is kept.
    [[nodiscard]] bool BezPrvni(const QString &text);
    /// The rows from key `zacatek` with the first ID to key `konec` with the last.
    [[nodiscard]] TUsek Radky(const QVariantList &zacatek, const QVariantList &konec) const;
    /// The order of a row's key (with ID) against the key `hledany` followed by `id`.
    [[nodiscard]] int Porovnej(const QVariantList &klic, const QVariantList &hledany, const QVariant &id) const;
    [[nodiscard]] std::span<const QVariantList> Radky(TUsek usek) const;

    const platform::data::TableData *mData;
    quint64 mZmeny;
    quint64 mRozlozeni;
    platform::data::FieldDefs mPole;
    /// The fields of the key columns and ID.
    QList<int> mKlicovaPole;
    std::vector<QVariantList> mKlice;
    std::vector<QVariantList> mRadky;
    QVariant mIdOd;
    QVariant mIdPo;
    /// Per key column: each text met so far in its column's kind.
    std::vector<QHash<QString, QVariant>> mPrevedene;
    /// The texts of a key asked for, hashed in one pass over their letters:
    /// a walk asks millions of short keys.
    struct TTexty
    {
        QStringList texty;
        friend bool operator==(const TTexty &, const TTexty &) = default;
        friend size_t qHash(const TTexty &klic, size_t seed) noexcept
        {
            // FNV-1a over the letters, each text closed by a mark no letter hashes to.
            quint64 hash = 14695981039346656037ull ^ seed;
            for (const QString &text : klic.texty) {
                for (const QChar znak : text)
                    hash = (hash ^ znak.unicode()) * 1099511628211ull;
                hash = (hash ^ 0x10000u) * 1099511628211ull;
            }
            return size_t(hash);
        }
    };
    /// The rows of each key asked for lately.
    QHash<TTexty, TUsek> mNalezene;
    /// What a chain found, and how many of its keys could not be converted.
    struct TRetezec
    {
        TUsek usek;
        int chyb = 0;
    };
    /// A key of a chain and the number of its texts not yet emptied: the
    /// chain from there is that key, then the one with its last such text
    /// emptied, the key "0" alone after the first text.
    struct TKlicRetezce
    {
        TTexty texty;
        int uroven = 0;
        friend bool operator==(const TKlicRetezce &, const TKlicRetezce &) = default;
        friend size_t qHash(const TKlicRetezce &klic, size_t seed) noexcept
        {
            return qHash(klic.texty, seed) ^ size_t(klic.uroven);
        }
    };
    /// What the chain from `klic` at `uroven` finds.
    [[nodiscard]] TRetezec Retezec(const QStringList &klic, int uroven);
    /// The chains asked for lately, by their first key.
    QHash<TKlicRetezce, TRetezec> mRetezce;
    /// The chain of `klic` when no row has its compartment: its last key's
    /// rows and the failures of the keys before; none otherwise.
    [[nodiscard]] std::optional<TRetezec> RetezecBezOddeleni(const QStringList &klic);
    /// The last key of every chain, "0" alone, once found.
    std::optional<TRetezec> mNula;
    /// The text BezPrvni was last asked, and its answer.
    std::optional<std::pair<QString, bool>> mPosledniPrvni;
    /// The key RozsahRetezce was last asked, and what its chain found: an
    /// element asks each table for its codes and then for its notes.
    QStringList mPosledniKlic;
    std::optional<TRetezec> mPosledniRetezec;
};
