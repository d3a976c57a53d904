#include "platform/data/ParadoxBackend.h"

#include "platform/data/DataError.h"
#include "platform/data/EditRow.h"
#include "platform/data/NewRows.h"
#include "platform/data/TypedReads.h"
#include "platform/data/Values.h"
#include "platform/paradox/format/Crypt.h"
#include "platform/paradox/format/FieldCodec.h"
#include "platform/paradox/format/KeyOrder.h"
#include "platform/paradox/format/LanguageDriver.h"
#include "platform/paradox/writing/RecordBatch.h"
#include "platform/paradox/reading/ParadoxFile.h"
#include "platform/paradox/reading/Table.h"
#include "platform/paradox/format/TableError.h"
#include "platform/paradox/writing/TableWriter.h"

#include <QFileInfo>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <numeric>
#include <vector>

namespace platform::data {

namespace {

using paradox::FieldType;

FieldDef fieldDef(const paradox::Field &field)
{
    switch (field.type) {
    case FieldType::Alpha:
        return {field.name, data::FieldType::String, field.size, 0};
    case FieldType::Date:
        return {field.name, data::FieldType::Date, 0, 0};
    case FieldType::Short:
        return {field.name, data::FieldType::Integer, 2, 0};
    case FieldType::Long:
    case FieldType::AutoIncrement:
        return {field.name, data::FieldType::Integer, 0, 0};
    case FieldType::Currency:
    case FieldType::Number:
        return {field.name, data::FieldType::Float, 0, 0};
    case FieldType::Bcd:
        return {field.name, data::FieldType::Float, 0, field.decimals};
    case FieldType::Logical:
        return {field.name, data::FieldType::Boolean, 0, 0};
    case FieldType::Memo:
    case FieldType::FormattedMemo:
        return {field.name, data::FieldType::Memo, 0, 0};
    case FieldType::Time:
        return {field.name, data::FieldType::Time, 0, 0};
    case FieldType::Timestamp:
        return {field.name, data::FieldType::DateTime, 0, 0};
    default:
        return {field.name, data::FieldType::Bytes, 0, 0};
    }
}

/// The Paradox field a new field of ours becomes: an Integer of size 2 is a
/// short (S), any other a long integer (I). Memos keep a 10-character leader
/// in the record (the common choice of the original tools); blobs none.
paradox::Field paradoxField(const FieldDef &field)
{
    switch (field.type) {
    case data::FieldType::String:
        if (field.size < 1 || field.size > 255)
            throw DataError(QStringLiteral("field %1: a Paradox text field holds 1 to 255 characters").arg(field.name));
        return {field.name, FieldType::Alpha, field.size, 0};
    case data::FieldType::Integer:
        return field.size == 2 ? paradox::Field{field.name, FieldType::Short, 2, 0}
                               : paradox::Field{field.name, FieldType::Long, 4, 0};
    case data::FieldType::Float:
        return {field.name, FieldType::Number, 8, 0};
    case data::FieldType::Boolean:
        return {field.name, FieldType::Logical, 1, 0};
    case data::FieldType::Date:
        return {field.name, FieldType::Date, 4, 0};
    case data::FieldType::Time:
        return {field.name, FieldType::Time, 4, 0};
    case data::FieldType::DateTime:
        return {field.name, FieldType::Timestamp, 8, 0};
    case data::FieldType::Memo:
        return {field.name, FieldType::Memo, 20, 0};
    case data::FieldType::Bytes:
        return {field.name, FieldType::Blob, 10, 0};
    }
    throw DataError(QStringLiteral("field %1: unknown kind").arg(field.name));
}

QVariant toVariant(const paradox::Value &value)
{
    return std::visit(
        [](const auto &stored) -> QVariant {
            if constexpr (std::is_same_v<std::decay_t<decltype(stored)>, std::monostate>)
                return {};
            else
                return QVariant::fromValue(stored);
        },
        value.storage());
}

/// A checked value of ours (see FieldDef) as the engine takes it.
paradox::Value toValue(const FieldDef &field, const QVariant &value)
{
    // The checked kinds of the commonest fields are taken as they are held,
    // before asking the value whether it is NULL.
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return {};
    case QMetaType::QString: {
        const QString &text = *static_cast<const QString *>(value.constData());
        if (text.isNull())
            return {};
        if (field.type == data::FieldType::String || field.type == data::FieldType::Memo)
            return paradox::Value(text);
        break;
    }
    case QMetaType::LongLong:
        if (field.type == data::FieldType::Integer)
            return paradox::Value(*static_cast<const qint64 *>(value.constData()));
        break;
    case QMetaType::Double:
        if (field.type == data::FieldType::Float)
            return paradox::Value(*static_cast<const double *>(value.constData()));
        break;
    default:
        break;
    }
    if (value.isNull())
        return {};
    switch (field.type) {
    case data::FieldType::String:
    case data::FieldType::Memo:
        return paradox::Value(value.toString());
    case data::FieldType::Integer:
        return paradox::Value(value.toLongLong());
    case data::FieldType::Float:
        return paradox::Value(value.toDouble());
    case data::FieldType::Boolean:
        return paradox::Value(value.toBool());
    case data::FieldType::Date:
        return paradox::Value(value.toDate());
    case data::FieldType::Time:
        return paradox::Value(value.toTime());
    case data::FieldType::DateTime:
        return paradox::Value(value.toDateTime());
    case data::FieldType::Bytes:
        return paradox::Value(value.toByteArray());
    }
    return {};
}

QVariantList toVariants(const QList<paradox::Value> &record)
{
    QVariantList values;
    values.reserve(record.size());
    for (const paradox::Value &value : record)
        values.append(toVariant(value));
    return values;
}

/// A value as an index key holds it, as KeyValue(toVariant(value)) would.
KeyValue toKeyValue(paradox::Value value)
{
    if (value.holds<qint64>())
        return KeyValue(value.as<qint64>());
    if (value.holds<double>())
        return KeyValue(value.as<double>());
    if (value.holds<QString>())
        return KeyValue(value.as<QString>());
    return KeyValue(toVariant(value));
}

/// The kind of QVariant toVariant() makes of a value.
QMetaType variantKind(const paradox::Value &value)
{
    return std::visit(
        [](const auto &stored) {
            using T = std::decay_t<decltype(stored)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return QMetaType();
            else
                return QMetaType::fromType<T>();
        },
        value.storage());
}

/// Whether a read of the field just written from `written` gives `given`
/// back as it is: a value the engine reads back itself
/// (paradox::decodesAsGiven) held in the QVariant kind a read makes, or an
/// empty QVariant for a field that stores it as empty (not an auto-increment
/// number, which the engine fills in, nor a memo or blob).
bool readsBackAsGiven(const paradox::Field &field, const QVariant &given, const paradox::Value &written)
{
    if (!given.isValid())
        return field.type != FieldType::AutoIncrement && !paradox::isBlobType(field.type);
    // A checked whole or real number of its own kind of field (toValue takes
    // it as it is) is told without asking the value its kind.
    switch (given.typeId()) {
    case QMetaType::LongLong:
        if (field.type == FieldType::Short || field.type == FieldType::Long || field.type == FieldType::AutoIncrement)
            return true;
        break;
    case QMetaType::Double:
        if (field.type == FieldType::Number || field.type == FieldType::Currency)
            return !std::isnan(*static_cast<const double *>(given.constData()));
        break;
    default:
        break;
    }
    return paradox::decodesAsGiven(field, written) && given.metaType() == variantKind(written);
}

/// An empty text, which a text field stores as an empty field: it reads as
/// NULL without decoding anything.
bool isEmptyText(const paradox::Field &field, const QVariant &given)
{
    return field.type == FieldType::Alpha && given.typeId() == QMetaType::QString
           && static_cast<const QString *>(given.constData())->isEmpty();
}

} // namespace

ParadoxBackend::ParadoxBackend(const QString &path, QString readOnlyReason, QStringList passwords)
    : mPath(path)
    , mReadOnlyReason(std::move(readOnlyReason))
    , mPasswords(std::move(passwords))
{
    const paradox::Header header = load();
    if (mReadOnlyReason.isEmpty() && header.version < 40) // the writer keeps to the formats of Paradox 4 and later
        mReadOnlyReason = QStringLiteral("Paradox %1 tables are read-only here").arg(header.version / 10.0, 0, 'f', 1);
    const quint32 checksum = header.encryption;
    if (mReadOnlyReason.isEmpty() && checksum != 0
        && std::none_of(mPasswords.cbegin(), mPasswords.cend(),
                        [&](const QString &password) { return paradox::checkPassword(checksum, password.toLatin1()); }))
        mReadOnlyReason = QStringLiteral("the table is password-protected and none of the registered passwords fits");
}

namespace {

/// The Paradox table of these fields; see ParadoxBackend::create().
paradox::TableDefinition definitionOf(const QString &path, const FieldDefs &fields, int keyFieldCount)
{
    if (fields.isEmpty())
        throw DataError(QStringLiteral("%1: a table needs at least one field").arg(path));
    if (keyFieldCount < 0 || keyFieldCount > fields.size())
        throw DataError(QStringLiteral("%1: the key cannot have %2 fields").arg(path).arg(keyFieldCount));
    paradox::TableDefinition definition;
    for (const FieldDef &field : fields)
        definition.fields.append(paradoxField(field));
    definition.keyFieldCount = keyFieldCount;
    return definition;
}

} // namespace

std::unique_ptr<ParadoxBackend> ParadoxBackend::create(const QString &path, const FieldDefs &fields, int keyFieldCount)
{
    paradox::TableWriter::create(path, definitionOf(path, fields, keyFieldCount));
    return std::make_unique<ParadoxBackend>(path, QString(), QStringList());
}

namespace {

/// New rows encoded straight into a batch of the table's records.
class BatchRows : public NewRows
{
public:
    BatchRows(const FieldDefs &fields, paradox::RecordBatch &batch)
        : mFields(fields)
        , mBatch(batch)
    {
    }

    void add() override { mBatch.add(); }
    void reserve(qsizetype rows) override { mBatch.reserve(rows); }

    // A value of the field's own kind goes straight into the batch; the
    // conversion of any other is kept apart, so that the straight way needs
    // no frame of its own.
    void setText(int field, QStringView text) override
    {
        const FieldDef &f = def(field);
        if (f.type == data::FieldType::String && (f.size <= 0 || text.size() <= f.size))
            return mBatch.setText(field, text);
        setConverted(field, text);
    }

    void setInteger(int field, qint64 value) override
    {
        if (def(field).type == data::FieldType::Integer)
            return mBatch.setInteger(field, value);
        setConverted(field, value);
    }

    void setFloat(int field, double value) override
    {
        if (def(field).type == data::FieldType::Float)
            return mBatch.setNumber(field, value);
        setConverted(field, value);
    }

    void setValue(int field, const QVariant &value) override
    {
        const FieldDef &f = def(field);
        mBatch.setValue(field, toValue(f, fitsAsItIs(f, value) ? value : coerceValue(f, value)));
    }

private:
    template <class T> Q_NEVER_INLINE Q_DECL_COLD_FUNCTION void setConverted(int field, const T &value)
    {
        setValue(field, value);
    }
    Q_NEVER_INLINE Q_DECL_COLD_FUNCTION void setConverted(int field, QStringView text)
    {
        setValue(field, text.toString());
    }

    const FieldDef &def(int field) const
    {
        if (field < 0 || field >= mFields.size()) [[unlikely]]
            noField(field);
        return mFields[field];
    }

    [[noreturn]] static void noField(int field)
    {
        throw DataError(QStringLiteral("field %1 does not exist").arg(field));
    }

    const FieldDefs &mFields;
    paradox::RecordBatch &mBatch;
};

} // namespace

void ParadoxBackend::createWithRows(const QString &path, const FieldDefs &fields, int keyFieldCount,
                                    const std::function<void(NewRows &)> &fill,
                                    const std::function<void(qsizetype)> &leftOut)
{
    const paradox::TableDefinition definition = definitionOf(path, fields, keyFieldCount);
    if (QFileInfo::exists(path))
        throw paradox::TableError(path, QStringLiteral("the table exists already"));
    paradox::RecordBatch batch(path, definition);
    BatchRows rows(fields, batch);
    fill(rows);
    // In key order the records go in without a search for their places; a
    // key that repeats follows the record that has it first.
    const QList<qsizetype> repeated = batch.sortByKey();
    if (!repeated.isEmpty() && !leftOut)
        throw paradox::TableError(path, QStringLiteral("row %1 repeats the key of a row before it (key violation); "
                                                       "nothing written")
                                            .arg(repeated.first()));
    for (const qsizetype row : repeated)
        leftOut(row);
    paradox::TableWriter::create(path, definition, batch);
}

ParadoxBackend::~ParadoxBackend() = default;

paradox::Header ParadoxBackend::load()
{
    mWriter.reset();
    mTable.reset();
    mStoredRecords = {};
    const paradox::ParadoxFile file = paradox::ParadoxFile::readHeader(mPath);
    const paradox::Header &header = file.header();
    mLayout = file.fields();
    mFields.clear();
    mStoredFields.clear();
    mBlobFields.clear();
    int offset = 0;
    for (const paradox::Field &field : std::as_const(mLayout)) {
        if (paradox::isBlobType(field.type))
            mBlobFields.append(int(mFields.size()));
        mFields.append(fieldDef(field));
        mStoredFields.push_back(StoredRecord::layout(field, offset));
        offset += field.size;
    }
    mKeyFieldCount = header.kind == paradox::FileKind::KeyedTable ? header.keyFieldCount : 0;
    mWritten.clear();
    mDeleted.clear();
    mWrittenRecords.clear(header.recordSize);
    mWrittenBlobs.clear();
    mRecent.fill({-1, QVariantList()});
    mDeletedCount = 0;
    mSlotsArePositions = true;
    return header;
}

const paradox::Table &ParadoxBackend::readTable() const
{
    auto table = std::make_unique<paradox::Table>(mPath);
    // Nothing of ours changed the files since the header was read (a change
    // reads them first); another program's restructure would leave the
    // fields the cursors know wrong.
    if (table->fields() != mLayout)
        throw DataError(QStringLiteral("%1: the table's fields changed since it was opened").arg(mPath));
    mWritten.assign(size_t(table->recordCount()), nullptr);
    mDeleted.assign(mWritten.size(), false);
    mStoredRecords = table->records();
    mStoredCodePage = table->codePage();
    mTable = std::move(table);
    return *mTable;
}

int ParadoxBackend::slotCount() const
{
    (void)table();
    return int(mWritten.size());
}

bool ParadoxBackend::isDeleted(int slot) const
{
    (void)table();
    return isDeletedSlot(slot);
}

QVariantList ParadoxBackend::row(int slot) const
{
    if (isDeletedSlot(slot))
        return {};
    // Not kept: a walk over a large table holds only the rows its cursors
    // stand on, and the few decoded or written last (a detail cursor goes to
    // its first row once as its master moves and again when it is read; a
    // row posted is read back and posted again).
    auto &[recentSlot, recentRow] = mRecent[size_t(slot) % mRecent.size()];
    if (recentSlot != slot) {
        if (mWritten[size_t(slot)]) {
            recentRow = writtenRow(slot);
        } else {
            recentRow = toVariants(table().record(slot));
            showWarnings(mTable->warnings());
        }
        recentSlot = slot;
    }
    return recentRow;
}

paradox::Value ParadoxBackend::storedValue(int slot, int field) const
{
    paradox::Value decoded = table().value(slot, field);
    showWarnings(mTable->warnings());
    return decoded;
}

paradox::Value ParadoxBackend::writtenValue(int slot, int field) const
{
    const StoredRecord::Field &f = mStoredFields[size_t(field)];
    try {
        return paradox::decodeField(*f.stored, mWritten[size_t(slot)] + f.offset, mWrittenCodePage);
    } catch (const paradox::FieldCodecError &error) {
        // Bytes the writer made from a value of the field: not expected, but
        // read as a stored value would be.
        showWarning(QStringLiteral("%1: field %2: %3; values that cannot be read are taken as empty")
                        .arg(mPath, f.stored->name, QString::fromUtf8(error.what())));
        return {};
    }
}

QVariant ParadoxBackend::writtenVariant(int slot, int field) const
{
    if (field < 0 || field >= mLayout.size())
        return {};
    if (const qsizetype blob = mBlobFields.indexOf(field); blob >= 0)
        return mWrittenBlobs.value(slot).value(blob);
    return toVariant(writtenValue(slot, field));
}

QVariantList ParadoxBackend::writtenRow(int slot) const
{
    QVariantList values;
    values.reserve(mLayout.size());
    for (int i = 0; i < mLayout.size(); ++i)
        values.append(writtenVariant(slot, i));
    return values;
}

// A row not written here stands at its position in mTable (see mWritten).
// The typed reads take the engine's value as it is where it has the kind
// asked for, the rest as value() gives it.

QVariant ParadoxBackend::value(int slot, int field) const
{
    (void)table();
    if (mWritten[size_t(slot)])
        return writtenVariant(slot, field);
    return toVariant(storedValue(slot, field));
}

KeyValue ParadoxBackend::keyValue(int slot, int field) const
{
    // An index is built from the keys of every row: the commonest fields
    // are read from their bytes without a Value (nor a warning, as those
    // reads cannot fail).
    if (StoredRecord record; field >= 0 && field < mLayout.size() && storedRecord(slot, record))
        if (std::optional<KeyValue> key = record.key(field))
            return *std::move(key);
    if (mWritten[size_t(slot)])
        return mBlobFields.contains(field) ? KeyValue(writtenVariant(slot, field)) : toKeyValue(writtenValue(slot, field));
    return toKeyValue(storedValue(slot, field));
}

bool ParadoxBackend::storedRecord(int slot, StoredRecord &record) const
{
    (void)table();
    if (isDeletedSlot(slot))
        return false;
    // A slot not written here is a position of mTable (see mWritten).
    if (const char *written = mWritten[size_t(slot)])
        record = {written, mStoredFields, mWrittenCodePage};
    else
        record = {mStoredRecords[size_t(slot)], mStoredFields, mStoredCodePage};
    return true;
}

template <typename T>
T ParadoxBackend::typedValue(int slot, int field, bool (StoredRecord::*direct)(int, T &) const,
                             T (*fromVariant)(const FieldDef &, const QVariant &)) const
{
    // The commonest fields are read from their bytes without a Value; those
    // reads cannot fail, so there is no warning to show either.
    if (StoredRecord record; field >= 0 && field < mLayout.size() && storedRecord(slot, record))
        if (T stored{}; (record.*direct)(field, stored))
            return stored;
    return fromVariant(mFields[field], value(slot, field));
}

qint64 ParadoxBackend::integerValue(int slot, int field) const
{
    return typedValue<qint64>(slot, field, &StoredRecord::integer, &integerOf);
}

double ParadoxBackend::floatValue(int slot, int field) const
{
    return typedValue<double>(slot, field, &StoredRecord::real, &floatOf);
}

QString ParadoxBackend::textValue(int slot, int field) const
{
    return typedValue<QString>(slot, field, &StoredRecord::text,
                               [](const FieldDef &, const QVariant &value) { return textOf(value); });
}

int ParadoxBackend::compareText(QStringView a, QStringView b) const
{
    const paradox::LanguageDriver *driver = table().languageDriver();
    return paradox::compareText(driver ? driver->collation : paradox::Collation::Ascii, mTable->codePage(), a, b);
}

paradox::TableWriter &ParadoxBackend::writer()
{
    if (!isWritable())
        throw DataError(QStringLiteral("%1: %2").arg(mPath, mReadOnlyReason));
    (void)table(); // the slots of the rows as they were before the change
    mSlotsArePositions = false;
    if (!mWriter) {
        mWriter = std::make_unique<paradox::TableWriter>(mPath, paradox::WriteOptions{mPasswords});
        mWriter->setAutoCommit(!mDeferred);
    }
    return *mWriter;
}

qint64 ParadoxBackend::position(int slot)
{
    if (isDeletedSlot(slot))
        throw DataError(QStringLiteral("%1: the row was deleted").arg(mPath));
    if (mKeyFieldCount == 0) // rows without a key keep their order, appended ones at the end
        return mDeletedCount == 0 ? slot : std::count(mDeleted.begin(), mDeleted.begin() + slot, false);
    QList<paradox::Value> key;
    if (mWritten[size_t(slot)])
        for (int i = 0; i < mKeyFieldCount; ++i)
            key.append(writtenValue(slot, i));
    else
        for (int i = 0; i < mKeyFieldCount; ++i)
            key.append(mTable->value(slot, i)); // unchanged since the table was read
    const std::optional<qint64> found = writer().findKey(key);
    if (!found)
        throw DataError(QStringLiteral("%1: the row is no longer in the file").arg(mPath));
    return *found;
}

const QList<paradox::Value> &ParadoxBackend::encoded(const QVariantList &values)
{
    mRecord.resize(mFields.size());
    paradox::Value *out = mRecord.data();
    for (qsizetype i = 0; i < mFields.size(); ++i)
        out[i] = i < values.size() ? toValue(mFields[i], values[i]) : paradox::Value();
    return mRecord;
}

const QList<paradox::Value> &ParadoxBackend::encoded(const EditRow &row)
{
    mRecord.resize(mFields.size());
    paradox::Value *out = mRecord.data();
    for (qsizetype i = 0; i < mFields.size(); ++i) {
        const EditRow::Field *held = i < row.size() ? &row.at(int(i)) : nullptr;
        const data::FieldType type = mFields[i].type;
        if (!held || std::holds_alternative<std::monostate>(*held))
            out[i] = paradox::Value();
        else if (const qint64 *whole = std::get_if<qint64>(held); whole && type == data::FieldType::Integer)
            out[i] = paradox::Value(*whole);
        else if (const double *real = std::get_if<double>(held); real && type == data::FieldType::Float)
            out[i] = paradox::Value(*real);
        else if (const QString *text = std::get_if<QString>(held);
                 text && !text->isNull() && (type == data::FieldType::String || type == data::FieldType::Memo))
            out[i] = paradox::Value(*text);
        else
            out[i] = toValue(mFields[i], row.value(int(i)));
    }
    return mRecord;
}

void ParadoxBackend::readBack(qint64 position, QVariantList &values, const QList<paradox::Value> &written) const
{
    if (values.size() != mLayout.size()) {
        values = toVariants(mWriter->record(position, written));
        return;
    }
    // Most values read back as given; only the others are decoded again,
    // before any is put in.
    QVarLengthArray<qsizetype, 64> others;
    bool decode = false;
    for (qsizetype i = 0; i < mLayout.size(); ++i)
        if (!readsBackAsGiven(mLayout[i], values.at(i), written.at(i))) {
            others.append(i);
            decode = decode || !isEmptyText(mLayout[i], values.at(i));
        }
    if (others.isEmpty())
        return;
    const QList<paradox::Value> read = decode ? mWriter->record(position, written) : QList<paradox::Value>();
    for (const qsizetype i : std::as_const(others))
        values[i] = isEmptyText(mLayout[i], values.at(i)) ? QVariant() : toVariant(read[i]);
}

void ParadoxBackend::keepRecord(int slot, QByteArrayView record, const std::function<QVariant(int)> &blobs)
{
    char *&kept = mWritten[size_t(slot)];
    if (!kept)
        kept = mWrittenRecords.add();
    Q_ASSERT(record.size() == mWrittenRecords.recordSize());
    std::memcpy(kept, record.data(), size_t(record.size()));
    mWrittenCodePage = mWriter->codePage();
    if (!mBlobFields.isEmpty()) {
        QVariantList values;
        for (const int field : std::as_const(mBlobFields))
            values.append(blobs(field));
        mWrittenBlobs.insert(slot, values);
    }
}

void ParadoxBackend::keepWritten(int slot, QByteArrayView record, QVariantList values)
{
    keepRecord(slot, record, [&](int field) { return values.value(field); });
    mRecent[size_t(slot) % mRecent.size()] = {slot, std::move(values)};
}

int ParadoxBackend::appendRow(const EditRow &row)
{
    const QList<paradox::Value> &record = encoded(row);
    const qint64 at = writer().append(record);
    mWritten.push_back(nullptr);
    mDeleted.push_back(false);
    const int slot = int(mWritten.size()) - 1;
    // Nothing of the row is kept but its bytes: a long run of new rows
    // frees no values one by one as they leave the rows decoded last.
    keepRecord(slot, mWriter->rawRecord(at), [&](int field) { return toVariant(record[field]); });
    return slot;
}

namespace {

/// Whether a read of a field written from `held` gives it back as it is:
/// paradox::decodesAsGiven for the kinds a cursor holds, NULL in a field
/// that stores it as empty.
bool readsBackAsHeld(const paradox::Field &field, const EditRow::Field &held)
{
    if (std::holds_alternative<std::monostate>(held))
        return field.type != FieldType::AutoIncrement && !paradox::isBlobType(field.type);
    if (std::holds_alternative<qint64>(held))
        return field.type == FieldType::Short || field.type == FieldType::Long
               || field.type == FieldType::AutoIncrement;
    if (const double *real = std::get_if<double>(&held))
        return (field.type == FieldType::Number || field.type == FieldType::Currency) && !std::isnan(*real);
    if (const QString *text = std::get_if<QString>(&held))
        return field.type == FieldType::Alpha && paradox::decodesAsGiven(field, paradox::Value(*text));
    const QVariant &other = std::get<QVariant>(held);
    switch (other.typeId()) {
    case QMetaType::Bool:
        return field.type == FieldType::Logical;
    case QMetaType::QDate:
        return field.type == FieldType::Date && paradox::decodesAsGiven(field, paradox::Value(other.toDate()));
    case QMetaType::QTime:
        return field.type == FieldType::Time && paradox::decodesAsGiven(field, paradox::Value(other.toTime()));
    default:
        return false;
    }
}

} // namespace

bool ParadoxBackend::fitToStored(int slot, EditRow &row) const
{
    if (row.size() != mLayout.size() || isDeletedSlot(slot) || !mWritten[size_t(slot)])
        return false;
    for (int i = 0; i < mLayout.size(); ++i)
        if (!readsBackAsHeld(mLayout[i], row.at(i)))
            row.set(i, writtenVariant(slot, i));
    return true;
}

bool ParadoxBackend::writesNothingUnchanged(int slot) const
{
    return !isDeletedSlot(slot) && mWritten[size_t(slot)];
}

int ParadoxBackend::append(QVariantList &&values)
{
    const QList<paradox::Value> &record = encoded(values);
    const qint64 at = writer().append(record);
    // The values given become the row decoded last, without a copy.
    readBack(at, values, record);
    mWritten.push_back(nullptr);
    mDeleted.push_back(false);
    const int slot = int(mWritten.size()) - 1;
    keepWritten(slot, mWriter->rawRecord(at), std::move(values));
    return slot;
}

bool ParadoxBackend::update(int slot, const QVariantList &values)
{
    // A row posted again as it was written here (a save leaves each new row
    // in edit, and the next row posts it) has nothing to write.
    if (mWritten[size_t(slot)]) {
        const QVariantList *last = recent(slot);
        if (last ? *last == values : writtenRow(slot) == values)
            return false;
    }
    paradox::TableWriter &w = writer();
    const QList<paradox::Value> &record = encoded(values);
    const qint64 at = w.update(position(slot), record);
    QVariantList row = values;
    readBack(at, row, record);
    keepWritten(slot, w.rawRecord(at), std::move(row));
    return true;
}

void ParadoxBackend::remove(int slot)
{
    paradox::TableWriter &w = writer();
    w.remove(position(slot));
    mDeleted[size_t(slot)] = true;
    ++mDeletedCount;
    mWrittenBlobs.remove(slot);
    if (recent(slot))
        mRecent[size_t(slot) % mRecent.size()] = {-1, QVariantList()};
}

void ParadoxBackend::empty()
{
    paradox::TableWriter &w = writer();
    // One commit for the whole table: a single journalled change.
    w.setAutoCommit(false);
    try {
        for (qint64 at = w.recordCount() - 1; at >= 0; --at)
            w.remove(at);
        w.commit();
    } catch (...) {
        mWriter.reset(); // the files are as they were; the next change opens them anew
        throw;
    }
    w.setAutoCommit(!mDeferred);
    mWritten.clear();
    mDeleted.clear();
    mWrittenRecords.clear(mWrittenRecords.recordSize());
    mWrittenBlobs.clear();
    mRecent.fill({-1, QVariantList()});
    mDeletedCount = 0;
}

bool ParadoxBackend::restructure(const FieldDefs &fields)
{
    if (!isWritable())
        throw DataError(QStringLiteral("%1: %2").arg(mPath, mReadOnlyReason));
    QList<paradox::Field> layout = mLayout;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i >= layout.size())
            layout.append(paradoxField(fields[i]));
        else if (layout[i].type == paradox::FieldType::Alpha)
            layout[i].size = fields[i].size;
    }
    if (mWriter && mDeferred)
        mWriter->commit(); // the rewrite starts from the files
    mWriter.reset();
    paradox::TableWriter::restructure(mPath, layout, paradox::WriteOptions{mPasswords});
    // The rewrite keeps the records in their order: when nothing changed
    // since the table was read, slots are still file positions.
    const bool kept = mSlotsArePositions;
    const size_t count = mWritten.size();
    const bool wasRead = mTable != nullptr;
    load();
    return !wasRead || (kept && count == size_t(slotCount()));
}

void ParadoxBackend::updateRows(const QList<std::pair<int, QVariantList>> &rows)
{
    paradox::TableWriter &w = writer();
    // One commit: a single journalled change of the whole set. A row is
    // found by its key as it stands; the rows kept change only after the
    // commit, each to its record as written (a later change may move it).
    QList<std::pair<QByteArray, QVariantList>> stored;
    w.setAutoCommit(false);
    try {
        for (const auto &[slot, values] : rows) {
            const QList<paradox::Value> &record = encoded(values);
            const qint64 at = w.update(position(slot), record);
            const QByteArrayView bytes = w.rawRecord(at);
            stored.append({QByteArray(bytes.data(), bytes.size()), toVariants(w.record(at, record))});
        }
        w.commit();
    } catch (...) {
        mWriter.reset(); // the files are as they were; the next change opens them anew
        throw;
    }
    w.setAutoCommit(!mDeferred);
    for (qsizetype i = 0; i < rows.size(); ++i)
        keepWritten(rows[i].first, stored[i].first, std::move(stored[i].second));
}

void ParadoxBackend::setDeferredCommit(bool on)
{
    mDeferred = on;
    if (mWriter)
        mWriter->setAutoCommit(!on);
}

QString ParadoxBackend::jointCommitKey() const
{
    return QStringLiteral("paradox:") + QFileInfo(mPath).absolutePath();
}

void ParadoxBackend::commitDeferred(const QList<TableBackend *> &others)
{
    QList<ParadoxBackend *> changed;
    QList<paradox::TableWriter *> writers;
    for (TableBackend *backend : QList<TableBackend *>{this} + others) {
        auto *paradox = dynamic_cast<ParadoxBackend *>(backend);
        Q_ASSERT(paradox);
        if (paradox && paradox->mWriter) {
            changed.append(paradox);
            writers.append(paradox->mWriter.get());
        }
    }
    try {
        paradox::TableWriter::commitTogether(writers);
    } catch (...) {
        for (ParadoxBackend *backend : std::as_const(changed))
            backend->load(); // the files as they were before the collected changes
        throw;
    }
}

void ParadoxBackend::abandonDeferred()
{
    if (mWriter)
        load(); // the writer's collected changes go with it, never written
}

} // namespace platform::data
