#include "platform/data/TableData.h"

#include "platform/data/TableBackend.h"
#include "platform/data/StoredRecord.h"
#include "platform/data/Values.h"
#include "platform/paradox/format/FieldType.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>

namespace platform::data {

namespace {

/// Whether a text field holds the same bytes in two records of one layout and
/// code page, so that it reads as the same text.
bool sameText(const StoredRecord &a, const StoredRecord &b, int field)
{
    const StoredRecord::Field &f = b.fields[size_t(field)];
    return f.stored->type == paradox::FieldType::Alpha && a.codePage == b.codePage && a.fields.data() == b.fields.data()
           && std::memcmp(a.bytes + f.offset, b.bytes + f.offset, size_t(f.stored->size)) == 0;
}

/// The key texts of one field read lately, by the records they came from: a
/// code such as a storey's or a kind of work comes back row after row among
/// few others, and is then taken, shared, from the cell that holds it
/// without decoding and allocating it again.
class SeenKeyTexts
{
public:
    /// The cell holding the text of `field` in `record`, when one of the
    /// records seen has the same bytes there; nullopt otherwise.
    [[nodiscard]] std::optional<size_t> find(const StoredRecord &record, int field) const
    {
        for (size_t i = 0; i < mCount; ++i)
            if (sameText(mSeen[i].record, record, field))
                return mSeen[i].cell;
        return std::nullopt;
    }
    /// Keeps the text of `record` read into `cell`, in place of the oldest.
    void keep(const StoredRecord &record, size_t cell)
    {
        mSeen[mNext] = {record, cell};
        mNext = (mNext + 1) % mSeen.size();
        mCount = std::min(mCount + 1, mSeen.size());
    }

private:
    struct Seen
    {
        StoredRecord record;
        size_t cell = 0;
    };
    std::array<Seen, 8> mSeen;
    size_t mCount = 0;
    size_t mNext = 0;
};

} // namespace

TableIndex::TableIndex(QList<int> fields, const TableBackend &backend)
    : mFields(std::move(fields))
    , mBackend(backend)
{
}

void TableIndex::build() const
{
    const TableBackend &backend = mBackend;
    const int slotTotal = backend.slotCount();
    mEntries.clear(); // what a build that threw left
    mCells.clear();
    mEntries.reserve(size_t(slotTotal));
    mCells.reserve(size_t(slotTotal) * size_t(mFields.size()));
    // Only the key fields are read: the rows themselves are decoded when a
    // cursor comes to them. A record the storage keeps as bytes is bound once
    // per row, and a key text with the letters of a row read lately (the code
    // of a parent shared by its children, a storey's code) is taken from it
    // without decoding.
    const qsizetype width = mFields.size();
    std::vector<SeenKeyTexts> seen(static_cast<size_t>(width));
    StoredRecord record;
    for (int slot = 0; slot < slotTotal; ++slot) {
        // A row bound is live: only one that is not is asked whether it was deleted.
        const bool bound = backend.storedRecord(slot, record);
        if (bound || !backend.isDeleted(slot)) {
            const size_t cells = mCells.size();
            mEntries.push_back({slot, quint32(cells)});
            for (qsizetype i = 0; i < width; ++i) {
                const int field = mFields[i];
                const std::optional<size_t> repeated = bound ? seen[size_t(i)].find(record, field) : std::nullopt;
                // The cells are reserved: the one to share stays where it is.
                KeyValue &cell = mCells.emplace_back();
                if (repeated)
                    cell = mCells[*repeated];
                else if (!bound || !record.keyInto(field, cell))
                    cell = backend.keyValue(slot, field);
                if (bound && !repeated && record.fields[size_t(field)].stored->type == paradox::FieldType::Alpha)
                    seen[size_t(i)].keep(record, mCells.size() - 1);
            }
        }
    }
    // A keyed table stores its rows in key order: those are checked in one
    // pass, not sorted again, and their keys lie in order already.
    const auto byKey = [this](const Entry &a, const Entry &b) { return less(a, b); };
    if (!std::is_sorted(mEntries.begin(), mEntries.end(), byKey)) {
        std::sort(mEntries.begin(), mEntries.end(), byKey);
        // The keys in the order of the entries: a walk and a search read
        // them one after another, not from wherever their slots put them.
        relayCells();
    }
    mBuilt = true;
}

IndexKey TableIndex::keyOf(const QVariantList &row) const
{
    IndexKey key;
    key.reserve(mFields.size());
    for (int field : mFields)
        key.append(KeyValue(row.value(field)));
    return key;
}

TableIndex::Entry TableIndex::added(int slot, const IndexKey &key) const
{
    const Entry entry{slot, quint32(mCells.size())};
    mCells.insert(mCells.end(), key.cbegin(), key.cend());
    return entry;
}

bool TableIndex::less(const Entry &a, const Entry &b) const
{
    const int order = compare(a, {mCells.data() + b.cells, size_t(mFields.size())});
    return order != 0 ? order < 0 : a.slot < b.slot;
}

qsizetype TableIndex::lowerBound(std::span<const KeyValue> prefix) const
{
    const std::vector<Entry> &all = entries();
    const auto it = std::partition_point(all.begin(), all.end(), [&](const Entry &candidate) {
        return compare(candidate, prefix) < 0;
    });
    return it - all.begin();
}

qsizetype TableIndex::lowerBound(std::span<const KeyValue> prefix, qsizetype hint) const
{
    const std::vector<Entry> &all = entries();
    const auto below = [&](const Entry &candidate) { return compare(candidate, prefix) < 0; };
    const qsizetype count = size();
    hint = std::clamp<qsizetype>(hint, 0, count);
    // Gallop from the hint towards the first key not below the prefix, then
    // search the last step.
    qsizetype low = hint;
    qsizetype high = hint;
    qsizetype step = 1;
    if (hint == count || !below(all[size_t(hint)])) {
        while (high - step >= 0 && !below(all[size_t(high - step)])) {
            high -= step;
            step *= 2;
        }
        low = std::max<qsizetype>(high - step, 0);
    } else {
        while (low + step < count && below(all[size_t(low + step)])) {
            low += step;
            step *= 2;
        }
        high = std::min(low + step, count);
    }
    return std::partition_point(all.begin() + low, all.begin() + high, below) - all.begin();
}

qsizetype TableIndex::upperBound(std::span<const KeyValue> prefix, qsizetype from) const
{
    const auto notAbove = [&](const Entry &candidate) { return compare(candidate, prefix) <= 0; };
    const std::vector<Entry> &all = entries();
    // A key above the prefix at `from` ends the search there (a range or a
    // link without rows, the next master's rows); otherwise gallop: double
    // the step until a key above the prefix is passed, each key passed known
    // not to be above it.
    qsizetype low = from;
    if (low >= size() || !notAbove(all[size_t(low)]))
        return low;
    qsizetype step = 1;
    while (low + step < size() && notAbove(all[size_t(low + step)])) {
        low += step;
        step *= 2;
    }
    const auto first = all.begin() + low + 1;
    const auto last = all.begin() + std::min(low + step, size());
    return std::partition_point(first, last, notAbove) - all.begin();
}

std::vector<TableIndex::Entry>::const_iterator TableIndex::find(int slot, const IndexKey &key) const
{
    const std::vector<Entry> &all = entries();
    const auto it = std::partition_point(all.begin(), all.end(), [&](const Entry &candidate) {
        const int order = compare(candidate, key);
        return order != 0 ? order < 0 : candidate.slot < slot;
    });
    return it != all.end() && it->slot == slot ? it : all.end();
}

qsizetype TableIndex::positionOf(int slot, const QVariantList &row, qsizetype hint) const
{
    // A slot has one entry: standing at a place, it stands nowhere else.
    for (const qsizetype at : {hint, hint + 1, hint - 1, mLastInserted})
        if (at >= 0 && at < size() && slotAt(at) == slot)
            return at;
    const auto it = find(slot, keyOf(row));
    return it == entries().end() ? -1 : it - entries().begin();
}

qsizetype TableIndex::positionOfSlot(int slot, qsizetype hint) const
{
    for (const qsizetype at : {hint, hint + 1, hint - 1, mLastInserted})
        if (at >= 0 && at < size() && slotAt(at) == slot)
            return at;
    // A storage that decodes whole rows anyway decodes this one once.
    if (!mBackend.readsValuesAlone())
        return positionOf(slot, mBackend.row(slot));
    const auto it = find(slot, storedKey(slot));
    return it == entries().end() ? -1 : it - entries().begin();
}

void TableIndex::insert(int slot)
{
    if (!mBuilt)
        return;
    if (!mBackend.readsValuesAlone()) {
        insert(slot, mBackend.row(slot));
        return;
    }
    insertEntry(added(slot, storedKey(slot)));
}

IndexKey TableIndex::storedKey(int slot) const
{
    IndexKey key;
    key.reserve(mFields.size());
    for (int field : mFields)
        key.append(mBackend.keyValue(slot, field));
    return key;
}

void TableIndex::insert(int slot, const QVariantList &row)
{
    if (!mBuilt)
        return;
    insertEntry(added(slot, keyOf(row)));
}

void TableIndex::insertEntry(const Entry &entry)
{
    // Rows mostly come in key order (a copy, new numbers): after the last.
    if (mEntries.empty() || less(mEntries.back(), entry)) {
        mLastInserted = qsizetype(mEntries.size());
        mEntries.push_back(entry);
        return;
    }
    const auto it = std::lower_bound(mEntries.begin(), mEntries.end(), entry,
                                     [this](const Entry &a, const Entry &b) { return less(a, b); });
    mLastInserted = it - mEntries.begin();
    mEntries.insert(it, entry);
}

void TableIndex::erase(int slot, const QVariantList &row)
{
    if (!mBuilt)
        return;
    const auto it = find(slot, keyOf(row));
    if (it != mEntries.end()) {
        mEntries.erase(it);
        compact();
    }
}

void TableIndex::compact()
{
    if (mCells.size() >= 2 * mEntries.size() * size_t(mFields.size()) + 1024)
        relayCells();
}

void TableIndex::relayCells() const
{
    std::vector<KeyValue> cells;
    cells.reserve(mEntries.size() * size_t(mFields.size()));
    for (Entry &entry : mEntries) {
        const auto key = mCells.begin() + entry.cells;
        entry.cells = quint32(cells.size());
        cells.insert(cells.end(), std::make_move_iterator(key), std::make_move_iterator(key + mFields.size()));
    }
    mCells = std::move(cells);
}

void TableIndex::replace(int slot, const QVariantList &old, const QVariantList &row)
{
    // Most changes leave the indexed values as they were: the entry keeps
    // its place, and the entries after it are not moved twice.
    if (!mBuilt
        || std::all_of(mFields.cbegin(), mFields.cend(), [&](int field) { return old.value(field) == row.value(field); }))
        return;
    erase(slot, old);
    insert(slot, row);
}

TableData::TableData(std::unique_ptr<TableBackend> backend)
    : mBackend(std::move(backend))
{
    rebuild();
}

TableData::~TableData() = default;

const FieldDefs &TableData::fields() const
{
    return mBackend->fields();
}

int TableData::fieldIndex(QStringView name) const
{
    SeenName &seen = mSeenNames[size_t((quintptr(name.data()) >> 1) * 0x9E3779B97F4A7C15ULL >> 59) % mSeenNames.size()];
    if (seen.text == name.data() && seen.size == name.size()
        && std::equal(name.begin(), name.end(), seen.letters.begin(),
                      [](QChar a, char16_t b) { return a.unicode() == b; }))
        return seen.field;
    const int field = lookUpField(name);
    if (name.size() <= qsizetype(seen.letters.size())) {
        seen.text = name.data();
        seen.size = name.size();
        seen.field = field;
        std::transform(name.begin(), name.end(), seen.letters.begin(), [](QChar c) { return c.unicode(); });
    }
    return field;
}

int TableData::lookUpField(QStringView name) const
{
    // Callers mostly spell a field as the table does: that look-up copies
    // no text.
    const auto exact = mFieldByName.constFind(QString::fromRawData(name.data(), name.size()));
    if (exact != mFieldByName.cend())
        return exact.value();
    // Another letter case of a plain ASCII name (most of them) is folded on
    // the stack.
    std::array<char16_t, 64> slozene;
    if (name.size() <= qsizetype(slozene.size())) {
        bool ascii = true;
        for (qsizetype i = 0; i < name.size() && ascii; ++i) {
            const char16_t c = name[i].unicode();
            ascii = c < 0x80;
            slozene[size_t(i)] = c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
        }
        if (ascii)
            return mFieldByName.value(QString::fromRawData(reinterpret_cast<const QChar *>(slozene.data()), name.size()),
                                      -1);
    }
    return mFieldByName.value(name.toString().toCaseFolded(), -1);
}

const TableIndex &TableData::index(const QList<int> &fields)
{
    for (const auto &index : mIndexes)
        if (index->fields() == fields)
            return *index;
    mIndexes.push_back(std::make_unique<TableIndex>(fields, *mBackend));
    return *mIndexes.back();
}

int TableData::append(QVariantList &&values)
{
    const int slot = mBackend->append(std::move(values));
    // Index what the table stored: a storage may fill in values (an
    // auto-increment number) or convert them.
    const QVariantList stored = mBackend->row(slot);
    for (const auto &index : mIndexes)
        index->insert(slot, stored);
    ++mChanges;
    return slot;
}

int TableData::append(const EditRow &row)
{
    const int slot = mBackend->appendRow(row);
    // The storage's own values, read from it only for the indexes built.
    for (const auto &index : mIndexes)
        index->insert(slot);
    ++mChanges;
    return slot;
}

void TableData::update(int slot, const QVariantList &values)
{
    const QVariantList old = mBackend->row(slot);
    if (!mBackend->update(slot, values))
        return; // nothing changed: the indexes hold and no cursor has to look again
    const QVariantList stored = mBackend->row(slot);
    for (const auto &index : mIndexes)
        index->replace(slot, old, stored);
    ++mChanges;
}

void TableData::remove(int slot)
{
    const QVariantList old = mBackend->row(slot);
    mBackend->remove(slot);
    for (const auto &index : mIndexes)
        index->erase(slot, old);
    ++mChanges;
}

void TableData::empty()
{
    mBackend->empty();
    rebuild();
}

void TableData::restructure(const FieldDefs &fields)
{
    if (!mBackend->restructure(fields)) {
        rebuild();
        return;
    }
    // Rows kept their slots and the indexed fields their numbers and values.
    mapFieldNames();
    ++mChanges;
    ++mLayouts;
}

void TableData::addField(const FieldDef &field)
{
    restructure(FieldDefs(fields()) << field);
}

void TableData::updateRows(const QList<std::pair<int, QVariantList>> &rows)
{
    QList<QVariantList> old;
    for (const auto &row : rows)
        old.append(mBackend->row(row.first));
    mBackend->updateRows(rows);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QVariantList stored = mBackend->row(rows[i].first);
        for (const auto &index : mIndexes)
            index->replace(rows[i].first, old[i], stored);
    }
    ++mChanges;
}

void TableData::beginDeferred()
{
    if (mDeferred++ == 0)
        mBackend->setDeferredCommit(true);
}

void TableData::commitDeferred(const QList<TableData *> &tables)
{
    // The tables of each commit, in the order of the commits' first tables.
    QList<QList<TableData *>> commits;
    QHash<QString, qsizetype> commitOfKey;
    for (TableData *table : tables) {
        if (table->mDeferred == 0 || --table->mDeferred > 0)
            continue;
        const QString key = table->mBackend->jointCommitKey();
        if (key.isEmpty() || !commitOfKey.contains(key)) {
            if (!key.isEmpty())
                commitOfKey.insert(key, commits.size());
            commits.append({table});
        } else {
            commits[commitOfKey.value(key)].append(table);
        }
    }
    std::exception_ptr first;
    for (const QList<TableData *> &commit : std::as_const(commits)) {
        QList<TableBackend *> others;
        for (TableData *table : commit.sliced(1))
            others.append(table->mBackend.get());
        bool failed = false;
        try {
            commit.first()->mBackend->commitDeferred(others);
        } catch (...) {
            failed = true;
            if (!first)
                first = std::current_exception();
        }
        for (TableData *table : commit) {
            table->mBackend->setDeferredCommit(false);
            if (failed)
                table->rebuild();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

void TableData::abandonDeferred(const QList<TableData *> &tables)
{
    for (TableData *table : tables) {
        if (table->mDeferred == 0 || --table->mDeferred > 0)
            continue;
        table->mBackend->abandonDeferred();
        table->mBackend->setDeferredCommit(false);
        table->rebuild();
    }
}

void TableData::mapFieldNames()
{
    mSeenNames.fill({});
    mFieldByName.clear();
    const FieldDefs &defs = mBackend->fields();
    for (int i = defs.size() - 1; i >= 0; --i)
        mFieldByName.insert(defs[i].name.toCaseFolded(), i);
    // The names as spelt, each leading where its folded name leads.
    for (int i = 0; i < defs.size(); ++i)
        if (mFieldByName.value(defs[i].name.toCaseFolded()) == i)
            mFieldByName.insert(defs[i].name, i);
}

void TableData::rebuild()
{
    mapFieldNames();
    std::vector<std::unique_ptr<TableIndex>> indexes;
    indexes.swap(mIndexes);
    for (const auto &index : indexes)
        mIndexes.push_back(std::make_unique<TableIndex>(index->fields(), *mBackend));
    ++mChanges;
    ++mLayouts;
}

} // namespace platform::data
