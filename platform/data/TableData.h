#pragma once

#include "platform/data/FieldDef.h"
#include "platform/data/KeyValue.h"

#include <QHash>
#include <QVariantList>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace platform::data {

class EditRow;
class TableBackend;

/// Rows of a table sorted by some of its fields (ties by slot), kept in step
/// with every change, so that key search and child lookup are binary searches.
/// The rows are read and sorted when the index is first searched, not when it
/// is chosen: a module opens many tables it never walks. Keys are held as
/// typed values side by side, one run per entry.
class TableIndex
{
public:
    TableIndex(QList<int> fields, const TableBackend &backend);

    [[nodiscard]] const QList<int> &fields() const { return mFields; }
    [[nodiscard]] qsizetype size() const { return qsizetype(entries().size()); }
    [[nodiscard]] int slotAt(qsizetype position) const { return entries()[size_t(position)].slot; }
    /// The key at `position`, valid until the index next changes.
    [[nodiscard]] std::span<const KeyValue> keyAt(qsizetype position) const
    {
        return {mCells.data() + entries()[size_t(position)].cells, size_t(mFields.size())};
    }
    /// Orders the key at `position` against a key or prefix over the
    /// prefix's length.
    [[nodiscard]] int compareAt(qsizetype position, std::span<const KeyValue> prefix) const
    {
        return compare(entries()[size_t(position)], prefix);
    }
    /// The first position whose key is not below `prefix` (compared over the
    /// prefix's length).
    [[nodiscard]] qsizetype lowerBound(std::span<const KeyValue> prefix) const;
    /// The same, searched outwards from `hint`: a detail following its master
    /// through the keys in order finds each master's rows next to the last.
    [[nodiscard]] qsizetype lowerBound(std::span<const KeyValue> prefix, qsizetype hint) const;
    /// The first position from `from` on whose key is above `prefix`; `from`
    /// must not be past the keys equal to it. Searches outwards from `from`,
    /// so a short run of equal keys (the children of one parent) costs few
    /// comparisons.
    [[nodiscard]] qsizetype upperBound(std::span<const KeyValue> prefix, qsizetype from = 0) const;
    /// Where the row of `slot` with these values stands; -1 when absent.
    /// `hint` is where it stood before: a row whose key did not move, or
    /// moved by one as another row came or went before it, is found there
    /// without a search, as is the row inserted last.
    [[nodiscard]] qsizetype positionOf(int slot, const QVariantList &row, qsizetype hint = -1) const;
    /// The same for a live row of the storage, reading only its indexed
    /// values: a cursor going back to a bookmark decodes no whole row, and
    /// finds it at `hint` without reading anything when it stands there.
    [[nodiscard]] qsizetype positionOfSlot(int slot, qsizetype hint = -1) const;
    [[nodiscard]] IndexKey keyOf(const QVariantList &row) const;

    /// Changes of the rows; an index not built yet reads them when it is.
    void insert(int slot, const QVariantList &row);
    /// The same for a live row of the storage, reading only its indexed values.
    void insert(int slot);
    void erase(int slot, const QVariantList &row);
    /// The row of `slot` changed from `old` to `row`.
    void replace(int slot, const QVariantList &old, const QVariantList &row);

private:
    struct Entry
    {
        int slot;
        /// Where the entry's key begins in mCells.
        quint32 cells;
    };
    /// The entries, read from the storage and sorted on first use.
    [[nodiscard]] const std::vector<Entry> &entries() const
    {
        if (!mBuilt)
            build();
        return mEntries;
    }
    void build() const;
    /// An entry for `slot` whose key is added to the cells.
    [[nodiscard]] Entry added(int slot, const IndexKey &key) const;
    /// The indexed values of a live row, read from the storage one by one.
    [[nodiscard]] IndexKey storedKey(int slot) const;
    /// Puts a new entry in its place.
    void insertEntry(const Entry &entry);
    /// Inline: every search and walk of a link compares keys, mostly of
    /// numbers, which KeyValue orders at once.
    [[nodiscard]] int compare(const Entry &entry, std::span<const KeyValue> prefix) const
    {
        const KeyValue *key = mCells.data() + entry.cells;
        const size_t n = std::min(prefix.size(), size_t(mFields.size()));
        for (size_t i = 0; i < n; ++i)
            if (const int order = key[i].compare(prefix[i], mBackend))
                return order;
        return 0;
    }
    [[nodiscard]] bool less(const Entry &a, const Entry &b) const;
    /// The entry of `slot` with this key; end() when absent.
    [[nodiscard]] std::vector<Entry>::const_iterator find(int slot, const IndexKey &key) const;
    /// Drops the cells of entries gone when they outnumber the live ones.
    void compact();
    /// Lays the cells of the entries out anew in the entries' order, without
    /// those of entries gone.
    void relayCells() const;

    QList<int> mFields;
    const TableBackend &mBackend;
    mutable std::vector<Entry> mEntries;
    /// The keys of the entries, mFields.size() values each; those of erased
    /// entries stay until compact().
    mutable std::vector<KeyValue> mCells;
    mutable bool mBuilt = false;
    /// Where insert() put its entry last; -1 before any.
    qsizetype mLastInserted = -1;
};

/// What every cursor over one table shares: the backend, the indexes built
/// so far and a change counter by which a cursor sees that another one moved
/// rows under it.
class TableData
{
public:
    explicit TableData(std::unique_ptr<TableBackend> backend);
    ~TableData();

    [[nodiscard]] TableBackend &backend() const { return *mBackend; }
    [[nodiscard]] const FieldDefs &fields() const;
    /// The field of that name, compared without regard to case; -1 when none.
    [[nodiscard]] int fieldIndex(QStringView name) const;
    /// The index over these fields, built on first use.
    [[nodiscard]] const TableIndex &index(const QList<int> &fields);

    /// Grows with every change of the rows.
    [[nodiscard]] quint64 changeCount() const { return mChanges; }
    /// Grows when the rows were rewritten and slots lost their meaning;
    /// changeCount() grows with it.
    [[nodiscard]] quint64 layoutCount() const { return mLayouts; }

    /// See TableBackend::append.
    int append(QVariantList &&values);
    /// The same with a cursor's new row as it holds it (TableBackend::appendRow).
    int append(const EditRow &row);
    void update(int slot, const QVariantList &values);
    void remove(int slot);
    void empty();
    /// See TableBackend::restructure.
    void restructure(const FieldDefs &fields);
    /// Adds a field at the end; existing rows hold NULL there.
    void addField(const FieldDef &field);
    /// See TableBackend::updateRows.
    void updateRows(const QList<std::pair<int, QVariantList>> &rows);
    /// Changes collect in memory until the matching commitDeferred()
    /// (CommitGroup); nested calls commit with the outermost.
    void beginDeferred();
    /// Writes what collected since beginDeferred() in the tables whose
    /// outermost call this is, in as few commits as their storage allows (one
    /// for the Paradox tables of one folder), in the order of the tables. A
    /// commit that fails leaves the files of its tables as they were before,
    /// their rows read from them anew (cursors lose their row); the other
    /// commits are still made, and the first failure is thrown.
    static void commitDeferred(const QList<TableData *> &tables);
    /// Ends beginDeferred() without writing: the tables whose outermost call
    /// this is drop what collected and are read from their files anew
    /// (cursors lose their row); an inner call leaves the changes to the
    /// outermost one, as commitDeferred() does.
    static void abandonDeferred(const QList<TableData *> &tables);

private:
    void rebuild();
    void mapFieldNames();
    [[nodiscard]] int lookUpField(QStringView name) const;

    std::unique_ptr<TableBackend> mBackend;
    /// Fields by their case-folded names and by their names as spelt.
    QHash<QString, int> mFieldByName;
    /// Names looked up lately, by where their letters lie: fields are mostly
    /// named by literals, whose letters stay where they are, so that the same
    /// name comes back without a hash. An entry is taken only where the name
    /// has the letters kept with it.
    struct SeenName
    {
        const QChar *text = nullptr;
        qsizetype size = -1;
        int field = -1;
        std::array<char16_t, 32> letters{};
    };
    mutable std::array<SeenName, 32> mSeenNames;
    std::vector<std::unique_ptr<TableIndex>> mIndexes;
    quint64 mChanges = 0;
    quint64 mLayouts = 0;
    int mDeferred = 0;
};

} // namespace platform::data
