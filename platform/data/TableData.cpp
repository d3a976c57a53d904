#include "platform/data/TableData.h"

#include "platform/data/TableBackend.h"
#include "platform/data/Values.h"

#include <algorithm>
#include <array>
#include <exception>

namespace platform::data {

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
    mEntries.reserve(size_t(slotTotal));
    // Only the key fields are read: the rows themselves are decoded when a
    // cursor comes to them.
    for (int slot = 0; slot < slotTotal; ++slot)
        if (!backend.isDeleted(slot)) {
            QVariantList key;
            key.reserve(mFields.size());
            for (int field : std::as_const(mFields))
                key.append(backend.value(slot, field));
            mEntries.push_back(entry(std::move(key), slot));
        }
    std::sort(mEntries.begin(), mEntries.end(), [this](const Entry &a, const Entry &b) { return less(a, b); });
    mBuilt = true;
}

QVariantList TableIndex::keyOf(const QVariantList &row) const
{
    QVariantList key;
    key.reserve(mFields.size());
    for (int field : mFields)
        key.append(row.value(field));
    return key;
}

namespace {

/// A key value as its double, when compareValues orders it against any other
/// such value as their doubles order: a double, or a whole number a double
/// holds exactly.
std::optional<double> exactDouble(const QVariant &value)
{
    constexpr qint64 exactLimit = qint64(1) << 53;
    switch (value.typeId()) {
    case QMetaType::Double:
        return *static_cast<const double *>(value.constData());
    case QMetaType::LongLong: {
        const qint64 whole = *static_cast<const qint64 *>(value.constData());
        if (whole >= -exactLimit && whole <= exactLimit)
            return double(whole);
        return std::nullopt;
    }
    case QMetaType::Int:
        return double(*static_cast<const int *>(value.constData()));
    default:
        return std::nullopt;
    }
}

} // namespace

TableIndex::Entry TableIndex::entry(QVariantList key, int slot) const
{
    std::optional<double> lead;
    if (!key.isEmpty())
        lead = exactDouble(key.constFirst()); // key[0] would copy a key shared with the caller's
    return {std::move(key), slot, lead};
}

int TableIndex::compare(const Entry &entry, const Entry &prefix) const
{
    if (entry.lead && prefix.lead) {
        const double x = *entry.lead;
        const double y = *prefix.lead;
        if (const int order = (x > y) - (x < y))
            return order;
        if (prefix.key.size() == 1)
            return 0;
    }
    return compareKeyPrefix(entry.key, prefix.key, mBackend);
}

bool TableIndex::less(const Entry &a, const Entry &b) const
{
    const int order = compare(a, b);
    return order != 0 ? order < 0 : a.slot < b.slot;
}

qsizetype TableIndex::lowerBound(const QVariantList &prefix) const
{
    const Entry probe = entry(prefix, -1);
    const std::vector<Entry> &all = entries();
    const auto it = std::partition_point(all.begin(), all.end(), [&](const Entry &candidate) {
        return compare(candidate, probe) < 0;
    });
    return it - all.begin();
}

qsizetype TableIndex::lowerBound(const QVariantList &prefix, qsizetype hint) const
{
    const Entry probe = entry(prefix, -1);
    const std::vector<Entry> &all = entries();
    const auto below = [&](const Entry &candidate) { return compare(candidate, probe) < 0; };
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

qsizetype TableIndex::upperBound(const QVariantList &prefix, qsizetype from) const
{
    const Entry probe = entry(prefix, -1);
    const auto notAbove = [&](const Entry &candidate) { return compare(candidate, probe) <= 0; };
    const std::vector<Entry> &all = entries();
    // Gallop: double the step until a key above the prefix is passed.
    qsizetype low = from;
    qsizetype step = 1;
    while (low + step < size() && notAbove(all[size_t(low + step)])) {
        low += step;
        step *= 2;
    }
    const auto first = all.begin() + low;
    const auto last = all.begin() + std::min(low + step, size());
    return std::partition_point(first, last, notAbove) - all.begin();
}

std::vector<TableIndex::Entry>::const_iterator TableIndex::find(int slot, QVariantList key) const
{
    const Entry probe = entry(std::move(key), slot);
    const std::vector<Entry> &all = entries();
    const auto it = std::lower_bound(all.begin(), all.end(), probe,
                                     [this](const Entry &a, const Entry &b) { return less(a, b); });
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

qsizetype TableIndex::positionOfSlot(int slot) const
{
    // A storage that decodes whole rows anyway decodes this one once.
    if (!mBackend.readsValuesAlone())
        return positionOf(slot, mBackend.row(slot));
    QVariantList key;
    key.reserve(mFields.size());
    for (int field : mFields)
        key.append(mBackend.value(slot, field));
    const auto it = find(slot, std::move(key));
    return it == entries().end() ? -1 : it - entries().begin();
}

void TableIndex::insert(int slot, const QVariantList &row)
{
    if (!mBuilt)
        return;
    Entry added = entry(keyOf(row), slot);
    // Rows mostly come in key order (a copy, new numbers): after the last.
    if (mEntries.empty() || less(mEntries.back(), added)) {
        mLastInserted = qsizetype(mEntries.size());
        mEntries.push_back(std::move(added));
        return;
    }
    const auto it = std::lower_bound(mEntries.begin(), mEntries.end(), added,
                                     [this](const Entry &a, const Entry &b) { return less(a, b); });
    mLastInserted = it - mEntries.begin();
    mEntries.insert(it, std::move(added));
}

void TableIndex::erase(int slot, const QVariantList &row)
{
    if (!mBuilt)
        return;
    const auto it = find(slot, keyOf(row));
    if (it != mEntries.end())
        mEntries.erase(it);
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

int TableData::append(const QVariantList &values)
{
    const int slot = mBackend->append(values);
    // Index what the table stored: a storage may fill in values (an
    // auto-increment number) or convert them.
    const QVariantList stored = mBackend->row(slot);
    for (const auto &index : mIndexes)
        index->insert(slot, stored);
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
