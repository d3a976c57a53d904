#include "platform/data/Table.h"

#include "platform/data/DataError.h"
#include "platform/data/EditRow.h"
#include "platform/data/MemoryBackend.h"
#include "platform/data/Record.h"
#include "platform/data/TableBackend.h"
#include "platform/data/TableData.h"
#include "platform/data/TypedReads.h"
#include "platform/data/Values.h"

#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <vector>

// A lambda's own inline attribute: the reads below are the hottest calls of a
// walk, and MSVC has no such attribute for a lambda.
#if defined(__GNUC__) || defined(__clang__)
#define SUITE_LAMBDA_INLINE __attribute__((always_inline))
#else
#define SUITE_LAMBDA_INLINE
#endif

namespace platform::data {

namespace {

constexpr int EventCount = int(Table::Event::AfterScroll) + 1;

/// The leading `values` of a key over `indexFields` in the kinds of their
/// fields; the values themselves, not copied, when they have those kinds
/// already (a master's link values, keys read from another cursor).
QVariantList keyValues(const FieldDefs &defs, const QList<int> &indexFields, const QVariantList &values)
{
    qsizetype i = 0;
    while (i < values.size()
           && (!values[i].isValid() || (fitsAsItIs(defs[indexFields[i]], values[i]) && !values[i].isNull())))
        ++i;
    if (i == values.size())
        return values;
    QVariantList key;
    key.reserve(values.size());
    for (qsizetype j = 0; j < values.size(); ++j)
        key.append(j < i ? values[j] : coerceValue(defs[indexFields[j]], values[j]));
    return key;
}

/// The same as typed key values.
IndexKey typedKey(const FieldDefs &defs, const QList<int> &indexFields, const QVariantList &values)
{
    IndexKey key;
    key.reserve(values.size());
    for (qsizetype i = 0; i < values.size(); ++i) {
        const FieldDef &def = defs[indexFields[i]];
        // A value of its field's kind goes in as it is, without a copy.
        key.append(fitsAsItIs(def, values[i]) ? KeyValue(values[i]) : KeyValue(coerceValue(def, values[i])));
    }
    return key;
}

/// Copies a key into one held before, mostly of the same length, value by
/// value: emptying the array first would go through its reallocation.
void assign(IndexKey &to, std::span<const KeyValue> from)
{
    if (to.size() != qsizetype(from.size()))
        to.resize(qsizetype(from.size()));
    // Through a pointer: the array's data is not looked up again per value.
    KeyValue *into = to.data();
    for (const KeyValue &value : from)
        (into++)->assign(value);
}

/// Whether a key value has the kind of its index field, as fitsAsItIs()
/// tells of a value.
Q_ALWAYS_INLINE bool fitsAsItIs(const FieldDef &def, const KeyValue &value)
{
    return value.isBlank() || (value.whole() && def.type == FieldType::Integer)
           || (value.real() && def.type == FieldType::Float)
           || (value.text() && def.type == FieldType::String && (def.size <= 0 || value.text()->size() <= def.size));
}

/// A master's value of a linked field, or a typed key value, in the kind of
/// the index field, as keyValues() would give it.
KeyValue fitted(const FieldDef &def, KeyValue value)
{
    if (fitsAsItIs(def, value))
        return value;
    return KeyValue(coerceValue(def, value.toVariant()));
}

} // namespace

struct Table::Private
{
    QList<int> indexFields;             // empty: physical order
    const TableIndex *index = nullptr;  // nullptr: physical order
    // A range is set anew for every storey a module reads: its keys are
    // copied over the last ones.
    bool ranged = false;
    IndexKey rangeStart;
    IndexKey rangeEnd;
    QList<int> masterFields;
    QList<Table *> details;
    Filter filter;
    std::array<Hook, EventCount> hooks;

    // Where the cursor stands. Positions count in the order (index entries or
    // physical slots); [lo, hi) is what range and master link leave.
    mutable bool boundsValid = false;
    mutable qsizetype lo = 0;
    mutable qsizetype hi = 0;
    mutable qsizetype pos = -1;
    mutable int slot = -1;
    // The current row's values, decoded when first asked for where the
    // storage reads single values cheaply (rowLoaded false until then), and
    // its key in the index, by which a row gone from under the cursor is
    // passed.
    mutable QVariantList row;
    mutable bool rowLoaded = false;
    mutable IndexKey key;
    mutable quint64 seenChange = 0;
    mutable quint64 seenLayout = 0;
    // The record bytes of the row at recordSlot as the storage gave them
    // (recordBound) at that change and layout.
    mutable StoredRecord record;
    mutable bool recordBound = false;
    mutable int recordSlot = -1;
    mutable quint64 recordChange = 0;
    mutable quint64 recordLayout = 0;
    // That record where a typed read took its value from it and the cursor
    // has neither moved, nor left browsing, nor had its bounds or row
    // dropped since: the next read of the row asks only whether the rows
    // changed. Dropped by everything that could make a read answer
    // otherwise (readyRecord()).
    mutable const StoredRecord *ready = nullptr;
    // The last texts read from each field (asString), by field number, for
    // every field of the record bound.
    mutable std::vector<StoredRecord::SeenText> seenTexts;
    // The current row went away under the cursor (another cursor deleted it
    // or moved it out of this view, or the table was rebuilt): pos is where
    // it stood, and editing it is an error until the cursor moves.
    mutable bool rowGone = false;
    // The master's key values the link bounds [linkLo, linkHi) were last
    // searched for: a detail is synced on every move of its master and
    // searches again only when the key, the index or the rows changed.
    mutable bool linkValid = false;
    mutable IndexKey linkValues;
    mutable const TableIndex *linkIndex = nullptr;
    mutable quint64 linkChange = 0;
    mutable quint64 linkLayout = 0;
    mutable qsizetype linkLo = 0;
    mutable qsizetype linkHi = 0;
    bool eof = true;
    bool bof = true;
    // The master moved and the cursor is to stand on its first row; it goes
    // there when it is next used. A walk that goes down its details with
    // first() then positions each once, not once per level above it. Only a
    // cursor without an edit to post and without an AfterScroll hook, in
    // itself and in its details, waits: nothing it would have fired is lost.
    mutable bool firstPending = false;
    // canWait() as last found; -1 to be found anew.
    mutable int waits = -1;

    /// Keeps the key of the row at `position`, by which the row is passed
    /// should it go away.
    void keepKey(qsizetype position) const
    {
        assign(key, index->keyAt(position));
    }

    const QVariantList &loadedRow(const Table &table) const
    {
        if (!rowLoaded) {
            ready = nullptr;
            row = table.mData->backend().row(slot);
            rowLoaded = true;
        }
        return row;
    }

    /// The slot of the current row when a typed read of `field` takes the
    /// stored value from the storage (no QVariant on the way); -1 when
    /// value() answers: the edit buffer, a decoded row, no row, a bad field.
    int storedSlot(const Table &table, int field) const
    {
        if (!table.mOpen || table.mState != State::Browse || field < 0 || field >= table.fields().size())
            return -1;
        table.sync();
        return slot >= 0 && !rowLoaded ? slot : -1;
    }

    /// The record bytes of the row at `slot` (storedSlot()'s) where the
    /// storage reads them as they are; nullptr where it keeps the row
    /// otherwise. Asked of the storage once per row and change.
    const StoredRecord *storedRecord(const Table &table, int slot) const
    {
        const TableData &data = *table.mData;
        if (recordSlot != slot || recordChange != data.changeCount() || recordLayout != data.layoutCount()) {
            recordSlot = slot;
            recordChange = data.changeCount();
            recordLayout = data.layoutCount();
            recordBound = data.backend().storedRecord(slot, record);
            // Room for the last texts of each field, made before any read.
            if (recordBound && seenTexts.size() < record.fields.size())
                seenTexts.resize(record.fields.size());
        }
        return recordBound ? &record : nullptr;
    }

    /// The record a typed read of `field` takes its value from without
    /// another check: the one the last read took, while no cursor changed
    /// the rows since (a rewrite of the rows is a change too); nullptr where
    /// the read goes the whole way.
    const StoredRecord *readyRecord(const Table &table, int field) const
    {
        return ready && recordChange == table.mData->changeCount() && size_t(field) < ready->fields.size() ? ready
                                                                                                           : nullptr;
    }

    /// A typed read of `field`: from the stored record where there is one
    /// (`direct`), else from the storage (`stored`), else converted from the
    /// value the cursor holds (`converted`), each as the one before would
    /// give it. Each is handed the field rather than holding it, and `direct`
    /// is inlined: the read of the record read last, most reads, then keeps
    /// nothing on the stack and makes no call.
    template <typename T, typename Direct, typename Stored, typename Converted>
    T typedRead(const Table &table, int field, Direct direct, Stored stored, Converted converted) const
    {
        if (const StoredRecord *record = readyRecord(table, field))
            if (T value{}; direct(*this, *record, field, value))
                return value;
        return typedReadAfresh<T>(table, field, direct, stored, converted);
    }

    /// The rest of typedRead(), out of line: the read of the record read
    /// last then saves no registers for it.
    template <typename T, typename Direct, typename Stored, typename Converted>
    Q_NEVER_INLINE T typedReadAfresh(const Table &table, int field, Direct direct, Stored stored,
                                     Converted converted) const
    {
        if (const int at = storedSlot(table, field); at >= 0) {
            if (const StoredRecord *record = storedRecord(table, at)) {
                ready = record;
                if (T value{}; direct(*this, *record, field, value))
                    return value;
            }
            return stored(table.mData->backend(), at, field);
        }
        return converted(table, field);
    }

    /// Whether the cursor and its open details can put off going to their
    /// first row.
    /// Kept as found until waitingChanged(): a walk asks it of every detail
    /// on every move of a master.
    static bool canWait(const Table &table)
    {
        int &waits = table.d->waits;
        if (waits < 0)
            waits = table.mState == State::Browse && !table.d->hooks[size_t(Event::AfterScroll)]
                            && std::all_of(table.d->details.cbegin(), table.d->details.cend(),
                                           [](const Table *detail) { return !detail->mOpen || canWait(*detail); })
                        ? 1
                        : 0;
        return waits != 0;
    }

    /// What canWait() tells of the cursor and its masters is to be found
    /// anew: its state, its hooks, its details or whether one is open changed.
    static void waitingChanged(const Table &table)
    {
        for (const Table *t = &table; t; t = t->mMaster)
            t->d->waits = -1;
    }

    static void putOffFirst(const Table &table)
    {
        table.d->firstPending = true;
        table.invalidateBounds();
        for (const Table *detail : std::as_const(table.d->details))
            if (detail->mOpen)
                putOffFirst(*detail);
    }

    /// The master's current values of the linked fields.
    QVariantList masterValues(const Table &master) const
    {
        QVariantList values;
        values.reserve(masterFields.size());
        for (const int field : masterFields)
            values.append(master.value(field));
        return values;
    }

    /// A field of the current row (the edit buffer while editing) as a key
    /// holds it; a stored value is taken without a QVariant.
    static KeyValue keyValue(const Table &table, int field)
    {
        if (table.mState != State::Browse)
            return KeyValue(table.d->buffer.value(field));
        table.sync();
        if (table.d->slot < 0)
            return {};
        // An indexed field is in the key the cursor keeps of its row: no
        // value is decoded for it (a master's link to its details).
        if (table.d->index)
            if (const qsizetype i = table.d->indexFields.indexOf(field); i >= 0 && i < table.d->key.size())
                return table.d->key[i];
        return table.d->rowLoaded ? KeyValue(table.d->row.value(field))
                                  : table.mData->backend().keyValue(table.d->slot, field);
    }

    /// The master's current values of the linked fields in the kinds of the
    /// index fields they limit. Where they are fields of the master's own
    /// index, one after another, and fit as they are (a parent's ID, the last
    /// of its key, linking its children), they are the key the master keeps
    /// of its row, not copied; otherwise they are built into `built`.
    std::span<const KeyValue> linkKey(const FieldDefs &defs, const Table &master, IndexKey &built) const
    {
        const qsizetype count = masterFields.size();
        if (master.mState == State::Browse) {
            master.sync();
            const Private &m = *master.d;
            const qsizetype start = m.index && m.slot >= 0 ? m.indexFields.indexOf(masterFields.first()) : -1;
            if (start >= 0 && start + count <= m.key.size() && start + count <= m.indexFields.size()
                && std::equal(masterFields.cbegin(), masterFields.cend(), m.indexFields.cbegin() + start)) {
                const KeyValue *linked = m.key.data() + start;
                qsizetype i = 0;
                while (i < count && fitsAsItIs(defs[indexFields[i]], linked[i]))
                    ++i;
                if (i == count)
                    return {linked, size_t(count)};
            }
        }
        built.clear();
        built.reserve(count);
        for (qsizetype i = 0; i < count; ++i)
            built.append(fitted(defs[indexFields[i]], keyValue(master, masterFields[i])));
        return {built.data(), size_t(count)};
    }

    /// Whether the link bounds last searched still hold: the same index, no
    /// change of the rows, and the link's `key` the same.
    bool linkHolds(std::span<const KeyValue> key, const TableData &data) const
    {
        if (!linkValid || linkIndex != index || linkChange != data.changeCount()
            || linkLayout != data.layoutCount())
            return false;
        for (size_t i = 0; i < key.size(); ++i)
            if (!key[i].sameAs(linkValues[qsizetype(i)]))
                return false;
        return true;
    }

    void searchLink(std::span<const KeyValue> key, const TableData &data) const
    {
        // A walk of the master finds the next rows after the last ones: a
        // master moved on in key order has them, if any, where the last
        // ended, which two comparisons tell, and an empty link needs no more.
        const qsizetype count = index->size();
        const bool onward = linkValid && linkIndex == index && linkLayout == data.layoutCount() && linkHi <= count;
        const int atEnd = onward && linkHi < count ? index->compareAt(linkHi, key) : 1;
        if (onward && atEnd >= 0 && (linkHi == 0 || index->compareAt(linkHi - 1, key) < 0)) {
            linkLo = linkHi;
            linkHi = atEnd > 0 ? linkLo : index->upperBound(key, linkLo + 1);
        } else {
            linkLo = onward ? index->lowerBound(key, linkHi) : index->lowerBound(key);
            linkHi = index->upperBound(key, linkLo);
        }
        assign(linkValues, key);
        linkIndex = index;
        linkChange = data.changeCount();
        linkLayout = data.layoutCount();
        linkValid = true;
    }

    /// The definition of a field to be set in the edit buffer; throws
    /// DataError outside edit or insert state and for a bad field.
    static const FieldDef &editedField(Table &table, int field)
    {
        table.ensureOpen();
        if (table.mState == State::Browse)
            throw DataError(QStringLiteral("%1: the table is not being edited").arg(table.path()));
        const FieldDefs &defs = table.fields();
        if (field < 0 || field >= defs.size())
            throw DataError(QStringLiteral("%1: no field number %2").arg(table.path()).arg(field));
        if (table.d->buffer.size() != defs.size())
            table.d->buffer.resize(defs.size()); // another cursor may have added a field
        table.d->bufferSet = true;
        return defs[field];
    }

    EditRow buffer;
    // Grows with every start and end of an edit or insert, so that an
    // operation sees whether a hook it fired ended or replaced the row.
    quint64 edits = 0;
    // Set while the BeforePost hook runs: a post from inside it (the hook's
    // own, or the one a move makes) writes the row without entering the
    // hook again.
    bool posting = false;
    /// The row whose values the buffer still holds as last written or read
    /// (-1 for none), as of that change of the rows: an edit of the row just
    /// posted takes them without reading the row.
    int bufferSlot = -1;
    quint64 bufferChange = 0;
    /// Whether a field was set since the edit began.
    bool bufferSet = false;
};

Table::Table(std::shared_ptr<TableData> data)
    : mData(std::move(data))
    , d(std::make_unique<Private>())
{
    d->seenChange = mData->changeCount();
    d->seenLayout = mData->layoutCount();
    // On its first row once it is used: a cursor that is only opened (a
    // module opens every table) neither sorts its rows nor reads one.
    d->firstPending = true;
    setIndexFieldNames(QString());
}

Table::~Table()
{
    // A cursor going away reads nothing more (its files may be gone by now).
    if (mMaster) {
        mMaster->d->details.removeAll(this);
        Private::waitingChanged(*mMaster);
    }
    for (Table *detail : std::as_const(d->details)) {
        if (detail->d->firstPending) {
            // On the first row of this master's link, as it would stand; one
            // that cannot be read now waits and tells when it is next used.
            try {
                detail->sync();
            } catch (const std::exception &) {
                detail->d->firstPending = true;
            }
        }
        detail->mMaster = nullptr;
        detail->invalidateBounds();
    }
}

std::unique_ptr<Table> Table::createInMemory(const QString &name, const FieldDefs &fields, int primaryKeyFieldCount,
                                             std::function<int(QStringView, QStringView)> textOrder)
{
    auto data = std::make_shared<TableData>(
        std::make_unique<MemoryBackend>(name, fields, primaryKeyFieldCount, std::move(textOrder)));
    return std::make_unique<Table>(std::move(data));
}

std::unique_ptr<Table> Table::newCursor() const
{
    return std::make_unique<Table>(mData);
}

QString Table::path() const
{
    return mData->backend().path();
}

const FieldDefs &Table::fields() const
{
    return mData->fields();
}

bool Table::isWritable() const
{
    return mData->backend().isWritable();
}

void Table::ensureOpen() const
{
    if (!mOpen)
        throw DataError(QStringLiteral("%1: the table is closed").arg(path()));
}

void Table::ensureWritable() const
{
    ensureOpen();
    if (!isWritable())
        throw DataError(QStringLiteral("%1: %2").arg(path(), mData->backend().readOnlyReason()));
}

void Table::open()
{
    if (mOpen)
        return;
    mOpen = true;
    Private::waitingChanged(*this);
    invalidateBounds();
    goToFirst(); // as a new cursor: a table opened again is read when it is used
    fire(Event::AfterOpen);
}

void Table::close()
{
    if (!mOpen)
        return;
    checkBrowseMode();
    fire(Event::BeforeClose);
    checkBrowseMode(); // what the hook started is not lost either
    mOpen = false;
    Private::waitingChanged(*this);
    clearPosition();
    d->eof = d->bof = true;
    for (Table *detail : std::as_const(d->details))
        detail->masterMoved();
}

// ---------------------------------------------------------------------------
// Position bookkeeping

void Table::invalidateBounds() const
{
    d->boundsValid = false;
    d->ready = nullptr;
}

QVariantList Table::linkKey() const
{
    return keyValues(fields(), d->indexFields, d->masterValues(*mMaster));
}

void Table::takeUpFirst() const
{
    if (!d->firstPending)
        return;
    d->firstPending = false;
    // A master waits no longer than its details (putOffFirst).
    if (mMaster && mMaster->d->firstPending)
        mMaster->sync();
    clearPosition();
    invalidateBounds();
}

// Called before nearly every read: that nothing moved, as mostly, is told
// here in a few loads, inlined (a call cost as much); the rest is done apart.
Q_ALWAYS_INLINE void Table::sync() const
{
    if (d->firstPending || d->seenLayout != mData->layoutCount() || d->seenChange != mData->changeCount()
        || !d->boundsValid)
        resync();
}

void Table::resync() const
{
    d->ready = nullptr;
    if (d->firstPending) {
        takeUpFirst();
        sync();
        if (const qsizetype p = seek(d->lo, 1); p >= 0)
            place(p);
        d->bof = true;
        d->eof = d->slot < 0;
        return;
    }
    if (d->seenLayout != mData->layoutCount()) {
        // The rows were rewritten: slots lost their meaning, and a row the
        // cursor stood on is gone from it.
        d->seenLayout = mData->layoutCount();
        d->index = d->indexFields.isEmpty() ? nullptr : &mData->index(d->indexFields);
        if (d->slot >= 0)
            d->rowGone = true;
        d->slot = -1;
        d->pos = d->rowGone ? 0 : -1;
        d->row = QVariantList();
        d->rowLoaded = false;
    }
    const bool changed = d->seenChange != mData->changeCount();
    if (!changed && d->boundsValid)
        return;
    d->seenChange = mData->changeCount();
    const TableBackend &backend = mData->backend();
    const qsizetype lastLo = d->lo; // a view moved along its keys begins near where it began
    d->lo = 0;
    d->hi = d->index ? d->index->size() : backend.slotCount();
    if (mMaster && mMaster->d->firstPending)
        mMaster->sync(); // a detail closed while its master was put off
    if (mMaster && (!mMaster->isOpen() || (mMaster->d->slot < 0 && mMaster->mState == State::Browse))) {
        d->hi = 0;
    } else if (d->index) {
        if (mMaster) {
            // The master's values are read once, for both.
            IndexKey built;
            if (const std::span<const KeyValue> key = d->linkKey(fields(), *mMaster, built);
                !d->linkHolds(key, *mData))
                d->searchLink(key, *mData);
            d->lo = d->linkLo;
            d->hi = d->linkHi;
        }
        // Searched from the link's rows on, or without a link from where the
        // view last began: a range within them, or one moved on to the next
        // storey's proposals, costs a few comparisons. An end before the
        // start leaves an empty view either way, as does an empty link
        // without a search.
        if (d->ranged && (!mMaster || d->lo < d->hi)) {
            d->lo = std::max(d->lo, d->index->lowerBound(d->rangeStart, mMaster ? d->lo : lastLo));
            d->hi = std::min(d->hi, d->index->upperBound(d->rangeEnd, d->lo));
        }
    }
    // An empty view when a range starts after its end.
    d->hi = std::max(d->hi, d->lo);
    d->boundsValid = true;
    if (!changed || d->slot < 0)
        return;
    // Rows changed under the cursor: find its row again. A row being edited
    // stays the cursor's row wherever its key went; while browsing, a row
    // that left the view is gone from it as a deleted one is.
    if (d->slot < backend.slotCount() && !backend.isDeleted(d->slot)) {
        const QVariantList now = backend.row(d->slot);
        d->pos = d->index ? d->index->positionOf(d->slot, now, d->pos) : qsizetype(d->slot);
        if (d->pos >= 0
            && (mState != State::Browse || (d->pos >= d->lo && d->pos < d->hi && accepts(d->slot)))) {
            d->row = now;
            d->rowLoaded = true;
            if (d->index)
                d->keepKey(d->pos);
            return;
        }
    }
    // Stand where the row stood, so that the next row is the one after it.
    // Its key as the index held it when the cursor came to it, unless its
    // values were decoded since (a new order keys them anew).
    d->pos = d->index ? d->index->lowerBound(d->rowLoaded ? d->index->keyOf(d->row) : d->key) : qsizetype(d->slot);
    d->slot = -1;
    d->row = QVariantList();
    d->rowGone = true;
}

void Table::clearPosition() const
{
    d->ready = nullptr;
    d->pos = -1;
    d->slot = -1;
    // Rows and edit buffers are dropped, not cleared: clear() on values
    // shared with the stored row would allocate an empty copy. A walk over
    // stored records holds none to drop.
    if (!d->row.isEmpty())
        d->row = QVariantList();
    d->rowLoaded = false;
    d->rowGone = false;
}

void Table::ensureRowNotGone(const char *what) const
{
    if (d->rowGone)
        throw DataError(QStringLiteral("%1: the row to %2 is no longer in the table or this view (another "
                                       "cursor deleted or moved it)")
                            .arg(path(), QLatin1String(what)));
}

bool Table::accepts(int slot) const
{
    const TableBackend &backend = mData->backend();
    // An index holds live rows only.
    if (!d->index && backend.isDeleted(slot))
        return false;
    if (!d->filter)
        return true;
    const QVariantList values = backend.row(slot);
    return d->filter(Record(*mData, values));
}

// Inlined: every move and isEmpty() asks it, and an index without a filter,
// as mostly, answers at once.
Q_ALWAYS_INLINE qsizetype Table::seek(qsizetype from, int direction) const
{
    // An index holds live rows only: without a filter every row in the
    // bounds is shown.
    if (d->index && !d->filter)
        return from >= d->lo && from < d->hi ? from : -1;
    return seekAccepted(from, direction);
}

qsizetype Table::seekAccepted(qsizetype from, int direction) const
{
    for (qsizetype p = from; p >= d->lo && p < d->hi; p += direction)
        if (accepts(d->index ? d->index->slotAt(p) : int(p)))
            return p;
    return -1;
}

void Table::moveTo(qsizetype position)
{
    place(position);
}

void Table::place(qsizetype position) const
{
    d->ready = nullptr;
    d->pos = position;
    d->slot = d->index ? d->index->slotAt(position) : int(position);
    d->rowGone = false;
    if (d->index)
        d->keepKey(position);
    const TableBackend &backend = mData->backend();
    d->rowLoaded = !backend.readsValuesAlone();
    if (d->rowLoaded)
        d->row = backend.row(d->slot);
    else if (!d->row.isEmpty())
        d->row = QVariantList();
}

void Table::setState(State state)
{
    d->ready = nullptr;
    mState = state;
    Private::waitingChanged(*this);
    ++d->edits;
}

void Table::afterMove()
{
    fire(Event::AfterScroll);
    for (Table *detail : std::as_const(d->details))
        detail->masterMoved();
}

void Table::masterMoved()
{
    if (!mOpen)
        return;
    if (Private::canWait(*this)) {
        Private::putOffFirst(*this);
        return;
    }
    checkBrowseMode();
    invalidateBounds();
    first();
}

void Table::goToFirst()
{
    if (Private::canWait(*this))
        Private::putOffFirst(*this);
    else
        first();
}

void Table::fire(Event event)
{
    if (const Hook &hook = d->hooks[size_t(event)])
        hook(*this);
}

Table::Hook Table::setHook(Event event, Hook hook)
{
    Private::waitingChanged(*this);
    return std::exchange(d->hooks[size_t(event)], std::move(hook));
}

const Table::Hook &Table::hook(Event event) const
{
    return d->hooks[size_t(event)];
}

// ---------------------------------------------------------------------------
// Navigation

void Table::first()
{
    checkBrowseMode();
    ensureOpen();
    takeUpFirst();
    clearPosition(); // before sync(): a row left behind need not be found again
    sync();
    if (const qsizetype p = seek(d->lo, 1); p >= 0)
        moveTo(p);
    d->bof = true;
    d->eof = d->slot < 0;
    afterMove();
}

void Table::last()
{
    checkBrowseMode();
    ensureOpen();
    takeUpFirst();
    clearPosition(); // before sync(): a row left behind need not be found again
    sync();
    if (const qsizetype p = seek(d->hi - 1, -1); p >= 0)
        moveTo(p);
    d->eof = true;
    d->bof = d->slot < 0;
    afterMove();
}

void Table::moveBy(int count)
{
    checkBrowseMode();
    ensureOpen();
    sync();
    const int direction = count < 0 ? -1 : 1;
    for (int step = 0; step != count; step += direction) {
        qsizetype found = -1;
        if (d->slot >= 0)
            found = seek(d->pos + direction, direction);
        else if (d->rowGone) // the row went away: the one now in its place is next
            found = direction > 0 ? seek(std::max(d->pos, d->lo), 1) : seek(std::min(d->pos, d->hi) - 1, -1);
        if (found < 0) {
            (direction > 0 ? d->eof : d->bof) = true;
            break;
        }
        moveTo(found);
        d->eof = d->bof = false;
    }
    afterMove();
}

void Table::next()
{
    moveBy(1);
}

void Table::prior()
{
    moveBy(-1);
}

bool Table::eof() const
{
    if (!mOpen)
        return true;
    sync(); // the row may have gone under the cursor
    return d->eof || d->slot < 0;
}

bool Table::bof() const
{
    if (!mOpen)
        return true;
    sync();
    return d->bof || d->slot < 0;
}

bool Table::isEmpty() const
{
    if (!mOpen)
        return true;
    sync();
    // The first row shown tells, without counting the rest.
    return seek(d->lo, 1) < 0;
}

int Table::recordCount() const
{
    if (!mOpen)
        return 0;
    sync();
    if (d->index && !d->filter)
        return int(d->hi - d->lo);
    int count = 0;
    for (qsizetype p = d->lo; p < d->hi; ++p)
        count += accepts(d->index ? d->index->slotAt(p) : int(p)) ? 1 : 0;
    return count;
}

int Table::recordNumber() const
{
    if (!mOpen)
        return 0;
    sync();
    if (d->slot < 0)
        return 0;
    if (d->index && !d->filter)
        return int(d->pos - d->lo + 1);
    int number = 0;
    for (qsizetype p = d->lo; p <= d->pos; ++p)
        number += accepts(d->index ? d->index->slotAt(p) : int(p)) ? 1 : 0;
    return number;
}

// ---------------------------------------------------------------------------
// Fields

int Table::fieldIndex(QStringView name) const
{
    return mData->fieldIndex(name);
}

int Table::field(QStringView name) const
{
    const int index = fieldIndex(name);
    if (index < 0)
        throw DataError(QStringLiteral("%1: no field %2").arg(path(), name.toString()));
    return index;
}

QVariant Table::value(int field) const
{
    ensureOpen();
    if (field < 0 || field >= fields().size())
        throw DataError(QStringLiteral("%1: no field number %2").arg(path()).arg(field));
    if (mState != State::Browse)
        return d->buffer.value(field);
    sync();
    if (d->slot < 0)
        return {};
    return d->rowLoaded ? d->row.value(field) : mData->backend().value(d->slot, field);
}

QVariantList Table::values() const
{
    ensureOpen();
    if (mState != State::Browse)
        return d->buffer.values();
    sync();
    return d->slot < 0 ? QVariantList(fields().size()) : d->loadedRow(*this);
}

bool Table::isNull(int field) const
{
    return isBlank(value(field));
}

QString Table::asString(int field) const
{
    return d->typedRead<QString>(
        *this, field,
        [](const Private &p, const StoredRecord &record, int at, QString &text) SUITE_LAMBDA_INLINE {
            return record.text(at, text, p.seenTexts[size_t(at)]);
        },
        [](const TableBackend &backend, int slot, int at) { return backend.textValue(slot, at); },
        [](const Table &table, int at) { return textOf(table.value(at)); });
}

qint64 Table::asInteger(int field) const
{
    return d->typedRead<qint64>(
        *this, field,
        [](const Private &, const StoredRecord &record, int at, qint64 &whole)
            SUITE_LAMBDA_INLINE { return record.integer(at, whole); },
        [](const TableBackend &backend, int slot, int at) { return backend.integerValue(slot, at); },
        [](const Table &table, int at) {
            const QVariant v = table.value(at); // first: it refuses a field the table lacks
            return integerOf(table.fields()[at], v);
        });
}

double Table::asFloat(int field) const
{
    return d->typedRead<double>(
        *this, field,
        [](const Private &, const StoredRecord &record, int at, double &real)
            SUITE_LAMBDA_INLINE { return record.real(at, real); },
        [](const TableBackend &backend, int slot, int at) { return backend.floatValue(slot, at); },
        [](const Table &table, int at) {
            const QVariant v = table.value(at); // first: it refuses a field the table lacks
            return floatOf(table.fields()[at], v);
        });
}

bool Table::asBoolean(int field) const
{
    return value(field).toBool();
}

QDate Table::asDate(int field) const
{
    const QVariant v = value(field);
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

void Table::setValue(int field, const QVariant &value)
{
    const FieldDef &def = Private::editedField(*this, field);
    // Values of their fields' kinds, most of them, are held without a
    // conversion; a null text goes the long way.
    switch (value.typeId()) {
    case QMetaType::LongLong:
        if (def.type == FieldType::Integer)
            return d->buffer.setWhole(field, *static_cast<const qint64 *>(value.constData()));
        break;
    case QMetaType::Double:
        if (def.type == FieldType::Float)
            return d->buffer.setReal(field, *static_cast<const double *>(value.constData()));
        break;
    case QMetaType::QString:
        if (const QString &text = *static_cast<const QString *>(value.constData());
            !text.isNull() && fitsAsItIs(def, value))
            return d->buffer.setText(field, text);
        break;
    default:
        break;
    }
    d->buffer.set(field, coerceValue(def, value));
}

void Table::setInteger(int field, qint64 value)
{
    const FieldDef &def = Private::editedField(*this, field);
    if (def.type == FieldType::Integer)
        d->buffer.setWhole(field, value);
    else
        d->buffer.set(field, coerceValue(def, QVariant(value)));
}

void Table::setFloat(int field, double value)
{
    const FieldDef &def = Private::editedField(*this, field);
    if (def.type == FieldType::Float)
        d->buffer.setReal(field, value);
    else
        d->buffer.set(field, coerceValue(def, QVariant(value)));
}

void Table::setText(int field, const QString &text)
{
    const FieldDef &def = Private::editedField(*this, field);
    if (!text.isNull() && def.type == FieldType::String && (def.size <= 0 || text.size() <= def.size))
        d->buffer.setText(field, text);
    else
        d->buffer.set(field, coerceValue(def, QVariant(text)));
}

// ---------------------------------------------------------------------------
// Indexes, keys, ranges, filters, links

void Table::setIndexFieldNames(const QString &names)
{
    checkBrowseMode();
    // A cursor waiting for its first row waits for it in the new order.
    const bool waiting = d->firstPending && mOpen && Private::canWait(*this);
    // Nor is the row of a slot read after the rows were rewritten.
    if (mOpen && !waiting && (d->firstPending || d->seenLayout != mData->layoutCount()))
        sync();
    QList<int> indexFields;
    for (const QString &name : names.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        indexFields.append(field(name.trimmed()));
    if (indexFields.isEmpty())
        for (int i = 0; i < mData->backend().primaryKeyFieldCount(); ++i)
            indexFields.append(i);
    if (indexFields.size() < d->masterFields.size())
        throw DataError(QStringLiteral("%1: the index has fewer fields than the master link").arg(path()));
    const int slot = waiting ? -1 : d->slot;
    if (slot >= 0)
        (void)d->loadedRow(*this); // its place in the new order is found by its values
    d->indexFields = indexFields;
    d->index = indexFields.isEmpty() ? nullptr : &mData->index(indexFields);
    d->ranged = false;
    invalidateBounds();
    if (!mOpen)
        return;
    if (waiting) {
        Private::putOffFirst(*this);
        return;
    }
    sync();
    const qsizetype position = slot < 0 ? -1
                               : d->index ? d->index->positionOf(slot, d->row)
                                          : qsizetype(slot);
    if (position >= d->lo && position < d->hi && accepts(slot)) {
        moveTo(position);
        d->bof = d->eof = false;
    } else {
        first();
    }
}

void Table::setIndexName(const QString &name)
{
    if (!name.isEmpty() && fieldIndex(name) < 0)
        throw DataError(QStringLiteral("%1: no index %2").arg(path(), name));
    setIndexFieldNames(name);
}

QStringList Table::indexFieldNames() const
{
    QStringList names;
    for (int field : d->indexFields)
        names.append(fields()[field].name);
    return names;
}

namespace {

void checkKeyLength(const Table &table, const QList<int> &indexFields, qsizetype length)
{
    if (indexFields.isEmpty())
        throw DataError(QStringLiteral("%1: no index is chosen").arg(table.path()));
    if (length > indexFields.size())
        throw DataError(QStringLiteral("%1: the key has more values than the index has fields").arg(table.path()));
}

IndexKey coerceKey(const Table &table, const QList<int> &indexFields, const QVariantList &key)
{
    checkKeyLength(table, indexFields, key.size());
    return typedKey(table.fields(), indexFields, key);
}

bool fitsAsItIs(const FieldDefs &defs, const QList<int> &indexFields, std::span<const KeyValue> key)
{
    for (size_t i = 0; i < key.size(); ++i)
        if (!fitsAsItIs(defs[indexFields[i]], key[i]))
            return false;
    return true;
}

/// A typed key with each value in the kind of its index field.
IndexKey fittedKey(const FieldDefs &defs, const QList<int> &indexFields, std::span<const KeyValue> key)
{
    IndexKey fittedValues;
    fittedValues.reserve(qsizetype(key.size()));
    for (size_t i = 0; i < key.size(); ++i)
        fittedValues.append(fitted(defs[indexFields[i]], key[i]));
    return fittedValues;
}

} // namespace

bool Table::findKey(const QVariantList &key)
{
    checkBrowseMode();
    ensureOpen();
    const IndexKey wanted = coerceKey(*this, d->indexFields, key);
    sync();
    for (qsizetype p = std::max(d->lo, d->index->lowerBound(wanted)); p < d->hi; ++p) {
        const int slot = d->index->slotAt(p);
        if (d->index->compareAt(p, wanted) != 0)
            return false;
        if (accepts(slot)) {
            moveTo(p);
            d->bof = d->eof = false;
            afterMove();
            return true;
        }
    }
    return false;
}

void Table::findNearest(const QVariantList &key)
{
    checkBrowseMode();
    ensureOpen();
    const IndexKey wanted = coerceKey(*this, d->indexFields, key);
    sync();
    if (const qsizetype p = seek(std::max(d->lo, d->index->lowerBound(wanted)), 1); p >= 0) {
        moveTo(p);
        d->bof = d->eof = false;
        afterMove();
        return;
    }
    last();
}

void Table::setRange(const QVariantList &start, const QVariantList &end)
{
    checkBrowseMode();
    const IndexKey from = coerceKey(*this, d->indexFields, start);
    const IndexKey to = coerceKey(*this, d->indexFields, end);
    assign(d->rangeStart, from);
    assign(d->rangeEnd, to);
    rangeSet();
}

void Table::setRange(std::span<const KeyValue> start, std::span<const KeyValue> end)
{
    checkBrowseMode();
    checkKeyLength(*this, d->indexFields, qsizetype(start.size()));
    checkKeyLength(*this, d->indexFields, qsizetype(end.size()));
    if (fitsAsItIs(fields(), d->indexFields, start) && fitsAsItIs(fields(), d->indexFields, end)) {
        assign(d->rangeStart, start);
        assign(d->rangeEnd, end);
    } else {
        // Both fitted before either is taken: a value that does not fit
        // leaves the range as it was.
        const IndexKey from = fittedKey(fields(), d->indexFields, start);
        const IndexKey to = fittedKey(fields(), d->indexFields, end);
        assign(d->rangeStart, from);
        assign(d->rangeEnd, to);
    }
    rangeSet();
}

void Table::rangeSet()
{
    d->ranged = true;
    invalidateBounds();
    if (mOpen)
        goToFirst();
}

void Table::cancelRange()
{
    checkBrowseMode();
    d->ranged = false;
    invalidateBounds();
    if (mOpen)
        goToFirst();
}

void Table::setFilter(Filter filter)
{
    checkBrowseMode();
    d->filter = std::move(filter);
    if (mOpen)
        first();
}

bool Table::locate(const Filter &predicate)
{
    checkBrowseMode();
    ensureOpen();
    sync();
    const TableBackend &backend = mData->backend();
    for (qsizetype p = d->lo; p < d->hi; ++p) {
        const int slot = d->index ? d->index->slotAt(p) : int(p);
        if (!accepts(slot))
            continue;
        const QVariantList values = backend.row(slot);
        if (predicate(Record(*mData, values))) {
            moveTo(p);
            d->bof = d->eof = false;
            afterMove();
            return true;
        }
    }
    return false;
}

bool Table::locate(const QString &fieldNames, const QVariantList &values, LocateOptions options)
{
    QList<int> wantedFields;
    for (const QString &name : fieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        wantedFields.append(field(name.trimmed()));
    if (wantedFields.size() != values.size())
        throw DataError(QStringLiteral("%1: %2 fields but %3 values to locate")
                            .arg(path())
                            .arg(wantedFields.size())
                            .arg(values.size()));
    QVariantList wanted;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const FieldDef &def = fields()[wantedFields[i]];
        // A partial text may be longer than nothing but never than the field.
        wanted.append(def.type == FieldType::String ? QVariant(values[i].isNull() ? QVariant() : values[i].toString())
                                                    : coerceValue(def, values[i]));
    }
    const TableBackend &backend = mData->backend();
    const Qt::CaseSensitivity cs = options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return locate([&](const Record &record) {
        for (qsizetype i = 0; i < wanted.size(); ++i) {
            const QVariant have = record.value(wantedFields[i]);
            const QVariant &want = wanted[i];
            if (have.isNull() || want.isNull()) {
                if (have.isNull() != want.isNull())
                    return false;
            } else if (want.typeId() == QMetaType::QString) {
                const QString text = have.toString();
                const bool match = options.partialKey ? text.startsWith(want.toString(), cs)
                                                      : text.compare(want.toString(), cs) == 0;
                if (!match)
                    return false;
            } else if (compareValues(have, want, backend) != 0) {
                return false;
            }
        }
        return true;
    });
}

// ---------------------------------------------------------------------------
// Bookmarks: a row is named by its slot, which stays the same while the table
// is open; a rewrite of the table (layout change) makes old slots meaningless.

Bookmark Table::bookmark() const
{
    Bookmark result;
    if (!mOpen || mState == State::Insert)
        return result;
    sync();
    if (d->slot < 0)
        return result;
    result.mData = mData;
    result.mLayout = mData->layoutCount();
    result.mSlot = d->slot;
    result.mPosition = d->pos;
    return result;
}

qsizetype Table::bookmarkPosition(const Bookmark &bookmark) const
{
    const TableBackend &backend = mData->backend();
    if (!mOpen || bookmark.isEmpty() || bookmark.mData.lock() != mData || bookmark.mLayout != mData->layoutCount()
        || bookmark.mSlot >= backend.slotCount() || backend.isDeleted(bookmark.mSlot))
        return -1;
    sync();
    const qsizetype position =
        d->index ? d->index->positionOfSlot(bookmark.mSlot, bookmark.mPosition) : qsizetype(bookmark.mSlot);
    if (position < d->lo || position >= d->hi || !accepts(bookmark.mSlot))
        return -1;
    return position;
}

bool Table::bookmarkValid(const Bookmark &bookmark) const
{
    return bookmarkPosition(bookmark) >= 0;
}

bool Table::gotoBookmark(const Bookmark &bookmark)
{
    checkBrowseMode();
    ensureOpen();
    const qsizetype position = bookmarkPosition(bookmark);
    if (position < 0)
        return false;
    moveTo(position);
    d->bof = d->eof = false;
    afterMove();
    return true;
}

void Table::setMasterSource(Table *master, const QString &masterFields)
{
    // Unlinked, the cursor stays on the first row of the old link; linked
    // anew, it goes to the first row of the new one and may wait for it.
    if (d->firstPending && mOpen && (!master || !Private::canWait(*this)))
        sync();
    if (mMaster) {
        mMaster->d->details.removeAll(this);
        Private::waitingChanged(*mMaster);
    }
    mMaster = nullptr;
    d->masterFields.clear();
    d->linkValid = false;
    d->linkValues.clear();
    invalidateBounds();
    if (!master)
        return;
    QList<int> linked;
    for (const QString &name : masterFields.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        linked.append(master->field(name.trimmed()));
    if (linked.isEmpty() || linked.size() > d->indexFields.size())
        throw DataError(
            QStringLiteral("%1: a master link needs an index with at least as many fields").arg(path()));
    for (Table *m = master; m; m = m->mMaster)
        if (m == this)
            throw DataError(QStringLiteral("%1: a table cannot be its own master").arg(path()));
    mMaster = master;
    d->masterFields = linked;
    master->d->details.append(this);
    Private::waitingChanged(*master);
    if (mOpen)
        goToFirst();
}

// ---------------------------------------------------------------------------
// Editing

void Table::append()
{
    checkBrowseMode();
    ensureWritable();
    fire(Event::BeforeInsert);
    checkBrowseMode(); // a row the hook left in edit is posted, as before any new row
    d->buffer.reset(fields().size());
    d->bufferSlot = -1;
    if (mMaster) {
        const QVariantList key = linkKey();
        for (qsizetype i = 0; i < key.size(); ++i)
            d->buffer.set(d->indexFields[i], key[i]);
    }
    setState(State::Insert);
    fire(Event::AfterInsert);
}

void Table::edit()
{
    if (mState != State::Browse)
        return;
    ensureWritable();
    sync();
    if (d->slot < 0) {
        ensureRowNotGone("edit");
        append(); // editing an empty view starts a new row, as the original engine did
        return;
    }
    fire(Event::BeforeEdit);
    if (mState != State::Browse)
        return; // the hook started an edit or insert itself: that one stands
    sync();
    ensureRowNotGone("edit");
    if (d->slot < 0)
        throw DataError(QStringLiteral("%1: there is no row to edit").arg(path()));
    if (d->bufferSlot != d->slot || d->bufferChange != mData->changeCount()
        || !mData->backend().fitToStored(d->slot, d->buffer))
        d->buffer.assign(d->loadedRow(*this));
    d->bufferSlot = -1;
    d->bufferSet = false;
    setState(State::Edit);
    fire(Event::AfterEdit);
}

void Table::post()
{
    if (mState == State::Browse)
        return;
    ensureOpen();
    sync();
    if (mState == State::Edit)
        ensureRowNotGone("post");
    if (!d->posting) {
        const quint64 edit = d->edits;
        {
            d->posting = true;
            const auto done = qScopeGuard([this] { d->posting = false; });
            fire(Event::BeforePost);
        }
        // The hook cancelled, posted, removed or left the row (a move posts
        // it): that ended this post, and nothing more is written.
        if (d->edits != edit)
            return;
        sync();
        if (mState == State::Edit)
            ensureRowNotGone("post");
    }
    // Another cursor may have added a field. The buffer stays as it is
    // should the write fail.
    if (d->buffer.size() != fields().size())
        d->buffer.resize(fields().size());
    // A row edited without a change, which the storage would not write, is
    // not even handed on: the buffer still holds it as a read gives it.
    const TableBackend &backend = mData->backend();
    const bool written = mState == State::Insert || d->bufferSet || !backend.writesNothingUnchanged(d->slot);
    if (mState == State::Insert)
        d->slot = mData->append(d->buffer);
    else if (written)
        mData->update(d->slot, d->buffer.values());
    // The cursor's own change: its row is where the write put it.
    d->seenChange = mData->changeCount();
    if (mState == State::Insert || !written) {
        d->bufferSlot = d->slot;
        d->bufferChange = mData->changeCount();
    }
    setState(State::Browse);
    // Stand on the posted row where the cursor's limits still show it. The
    // row of a storage that reads values alone is read as the stored rows
    // are, field by field, and found by its indexed values.
    d->rowLoaded = !backend.readsValuesAlone();
    d->row = d->rowLoaded ? backend.row(d->slot) : QVariantList();
    d->rowGone = false;
    invalidateBounds();
    sync();
    const qsizetype position = !d->index    ? qsizetype(d->slot)
                               : d->rowLoaded ? d->index->positionOf(d->slot, d->row, d->pos)
                                              : d->index->positionOfSlot(d->slot, d->pos);
    if (position >= d->lo && position < d->hi && accepts(d->slot)) {
        d->pos = position;
        if (d->index)
            d->keepKey(position);
        d->bof = d->eof = false;
    } else {
        first();
    }
    fire(Event::AfterPost);
    for (Table *detail : std::as_const(d->details))
        detail->masterMoved();
}

void Table::checkBrowseMode()
{
    if (mState != State::Browse)
        post();
}

void Table::cancel()
{
    if (mState == State::Browse)
        return;
    const quint64 edit = d->edits;
    fire(Event::BeforeCancel);
    if (d->edits != edit)
        return; // the hook ended the row itself
    setState(State::Browse);
    fire(Event::AfterCancel);
}

void Table::remove()
{
    if (mState == State::Insert) {
        cancel();
        return;
    }
    ensureWritable();
    sync();
    ensureRowNotGone("delete");
    if (d->slot < 0)
        throw DataError(QStringLiteral("%1: there is no row to delete").arg(path()));
    const int slot = d->slot;
    const quint64 edit = d->edits;
    fire(Event::BeforeDelete);
    sync();
    if (d->edits != edit || d->slot != slot)
        return; // the hook moved or ended the row: no other row is deleted
    if (mState != State::Browse)
        setState(State::Browse);
    const qsizetype was = d->pos;
    mData->remove(d->slot);
    d->seenChange = mData->changeCount();
    invalidateBounds();
    sync();
    clearPosition();
    // In index order the next row has moved into the deleted one's place.
    const qsizetype from = d->index ? was : was + 1;
    qsizetype p = seek(std::max(from, d->lo), 1);
    if (p < 0)
        p = seek(std::min(from - 1, d->hi - 1), -1);
    if (p >= 0)
        moveTo(p);
    d->bof = d->eof = d->slot < 0;
    fire(Event::AfterDelete);
    afterMove();
}

} // namespace platform::data
