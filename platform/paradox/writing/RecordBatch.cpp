#include "platform/paradox/writing/RecordBatch.h"

#include "platform/paradox/format/FieldCodec.h"
#include "platform/paradox/format/KeyOrder.h"
#include "platform/paradox/format/LanguageDriver.h"
#include "platform/paradox/format/TableError.h"
#include "platform/paradox/writing/TableWriter.h"
#include "platform/text/CodePage.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <utility>

namespace platform::paradox {

namespace {

/// The bytes of a key a sort compares as one number first.
constexpr qsizetype kHeadSize = 8;

} // namespace

RecordBatch::RecordBatch(const TableWriter &writer)
    : mWriter(&writer)
    , mPath(writer.path())
    , mFields(writer.fields())
    , mKeys(std::make_unique<SortKeys>(writer.keyOrder()))
    , mCodePage(writer.codePage())
    , mRecordSize(writer.recordSize())
{
    layOut();
}

RecordBatch::RecordBatch(const QString &path, const TableDefinition &definition)
    : mPath(path)
    , mFields(definition.fields)
{
    const LanguageDriver *driver = findLanguageDriver(definition.languageDriverId);
    if (!driver)
        throw TableError(path, QStringLiteral("unknown language driver %1").arg(definition.languageDriverId));
    if (definition.keyFieldCount < 0 || definition.keyFieldCount > mFields.size())
        throw TableError(path, QStringLiteral("key of %1 fields in a table of %2").arg(definition.keyFieldCount).arg(mFields.size()));
    mKeys = std::make_unique<SortKeys>(mFields.first(definition.keyFieldCount), driver->collation, driver->codePage);
    mCodePage = driver->codePage;
    layOut();
}

void RecordBatch::layOut()
{
    int size = 0;
    for (const Field &field : std::as_const(mFields)) {
        if (isBlobType(field.type))
            throw TableError(mPath, QStringLiteral("field %1: memo and blob fields are not written in a batch")
                                        .arg(field.name));
        mOffsets.push_back(size);
        size += field.size;
    }
    mRecordSize = std::max(mRecordSize, size);
    qsizetype parts = 0;
    for (const Field &field : mKeys->fields()) {
        mPartAt.push_back(parts);
        const qsizetype room = field.type == FieldType::Alpha ? SortKeys::asciiTextRoom(field.size) : 0;
        parts += room;
        mKeyRoom += field.type == FieldType::Alpha ? room : SortKeys::storedRoom(field);
    }
    mTextParts.resize(size_t(parts));
    mPartSize.resize(mPartAt.size());
    mTextSet.resize(mOffsets.size());
}

bool RecordBatch::isFor(const TableDefinition &definition) const
{
    return !mWriter && definition.fields == mFields && definition.keyFieldCount == mKeys->fields().size();
}

RecordBatch::~RecordBatch() = default;

void RecordBatch::add()
{
    finishKey();
    // Room for twice as many, the records ending at mCount: growing by one
    // record would copy every record made so far with each new one, and a
    // resize for each is a call.
    const qsizetype size = (mCount + 1) * mRecordSize;
    if (size > mRecords.size())
        mRecords.resize(std::max(size, 2 * mRecords.size()));
    mRecord = mRecords.data() + mCount * mRecordSize;
    std::memset(mRecord, 0, size_t(mRecordSize));
    ++mCount;
    mInKeyOrder = false;
    std::fill(mPartSize.begin(), mPartSize.end(), 0);
    std::fill(mTextSet.begin(), mTextSet.end(), char(false));
    mKeyPending = !mPartSize.empty();
}

void RecordBatch::reserve(qsizetype records)
{
    if (records * mRecordSize > mRecords.size()) {
        mRecords.resize(records * mRecordSize);
        if (mCount > 0)
            mRecord = mRecords.data() + (mCount - 1) * mRecordSize;
    }
    if (mKeyRoom == 0)
        return;
    if (records * mKeyRoom > mKeyBytes.size())
        mKeyBytes.resize(records * mKeyRoom);
    mKeyEnds.reserve(size_t(records));
}

void RecordBatch::noField(int field) const
{
    throw TableError(mPath, QStringLiteral("field %1 of record %2 does not exist").arg(field).arg(mCount - 1));
}

void RecordBatch::fail(int field, const QString &problem) const
{
    throw TableError(mPath, QStringLiteral("record %1, field %2: %3; nothing written")
                                         .arg(mCount - 1)
                                         .arg(mFields[field].name, problem));
}

void RecordBatch::setText(int field, QStringView text)
{
    char *out = at(field);
    const Field &f = mFields[field];
    if (f.type != FieldType::Alpha)
        fail(field, QStringLiteral("text for a field of another kind"));
    if (text.size() > f.size)
        fail(field, QStringLiteral("text longer than the field"));
    // Most texts are plain ASCII: one byte per character in every code page
    // we write, copied as they are checked, and a key part made from the
    // text itself.
    qsizetype copied = 0;
    while (copied < text.size() && text[copied].unicode() - 1u < 0x7Fu) {
        out[copied] = char(text[copied].unicode());
        ++copied;
    }
    // The record was added with zero bytes: only a text set before may have
    // left some past this one.
    const bool setBefore = std::exchange(mTextSet[size_t(field)], char(true));
    if (copied == text.size()) {
        if (setBefore)
            std::memset(out + copied, 0, size_t(f.size - copied));
        if (size_t(field) < mPartSize.size()) {
            char *part = mTextParts.data() + mPartAt[size_t(field)];
            mPartSize[size_t(field)] = mKeys->putAsciiText(part, text) - part;
        }
        return;
    }
    // Letters past ASCII: encoded straight into the field, as a value would be.
    qsizetype size = 0;
    try {
        size = platform::text::encodeInto(mCodePage, text, out, f.size);
    } catch (const platform::text::EncodeError &error) {
        failToEncode(field, error);
    }
    if (size > f.size) // a code page of several bytes a character
        fail(field, QStringLiteral("text longer than the field"));
    std::memset(out + size, 0, size_t(f.size - size));
    keyPartFromStored(field);
}

void RecordBatch::setInteger(int field, qint64 value)
{
    char *out = at(field);
    try {
        if (encodeWholeInto(mFields[field], value, out))
            return keyPartFromStored(field);
    } catch (const FieldCodecError &error) {
        fail(field, QString::fromUtf8(error.what()));
    }
    encode(field, Value(value), out);
}

void RecordBatch::setNumber(int field, double value)
{
    char *out = at(field);
    if (encodeRealInto(mFields[field], value, out))
        return keyPartFromStored(field);
    encode(field, Value(value), out);
}

void RecordBatch::setValue(int field, const Value &value)
{
    char *out = at(field);
    if (mFields[field].type == FieldType::Alpha && value.holds<QString>())
        setText(field, value.as<QString>());
    else
        encode(field, value, out);
}

void RecordBatch::encode(int field, const Value &value, char *out)
{
    try {
        encodeFieldInto(mFields[field], value, mCodePage, out);
    } catch (const FieldCodecError &error) {
        fail(field, QString::fromUtf8(error.what()));
    } catch (const platform::text::EncodeError &error) {
        failToEncode(field, error);
    }
    keyPartFromStored(field);
}

void RecordBatch::failToEncode(int field, const platform::text::EncodeError &error) const
{
    fail(field, QStringLiteral("the character U+%1 does not exist in code page %2")
                    .arg(quint32(error.character()), 4, 16, QLatin1Char('0'))
                    .arg(mCodePage));
}

char *RecordBatch::keyRoom(qsizetype size)
{
    // Room for twice as many keys: each grows the bytes without a call.
    if (mKeyUsed + size > mKeyBytes.size())
        mKeyBytes.resize(std::max(mKeyUsed + size, 2 * mKeyBytes.size()));
    return mKeyBytes.data() + mKeyUsed;
}

void RecordBatch::finishKey()
{
    if (!mKeyPending)
        return;
    mKeyPending = false;
    const char *stored = record(mCount - 1);
    const QList<Field> &fields = mKeys->fields();
    char *out = keyRoom(mKeyRoom);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const Field &field = fields[i];
        const char *bytes = stored + mOffsets[size_t(i)];
        if (const qsizetype made = mPartSize[size_t(i)]) {
            std::memcpy(out, mTextParts.data() + mPartAt[size_t(i)], size_t(made));
            out += made;
        } else if (field.type != FieldType::Alpha) {
            out = SortKeys::putStored(out, field, bytes);
        } else {
            // A text with letters past ASCII, decoded as any stored key is:
            // its part may be longer than the room.
            mStoredPart.resize(0);
            mKeys->appendStored(mStoredPart, field, bytes);
            mKeyUsed = out - mKeyBytes.constData();
            out = keyRoom(mStoredPart.size() + mKeyRoom);
            std::memcpy(out, mStoredPart.constData(), size_t(mStoredPart.size()));
            out += mStoredPart.size();
        }
    }
    mKeyUsed = out - mKeyBytes.constData();
    mKeyEnds.push_back(mKeyUsed);
}

QByteArrayView RecordBatch::key(qsizetype i) const
{
    if (mKeyEnds.empty())
        return {};
    const qsizetype start = i == 0 ? 0 : mKeyEnds[size_t(i - 1)];
    return QByteArrayView(mKeyBytes.constData() + start, mKeyEnds[size_t(i)] - start);
}

QList<qsizetype> RecordBatch::sortByKey()
{
    finishKey();
    mInKeyOrder = true; // as the records are left below
    QList<qsizetype> leftOut;
    if (mKeyEnds.empty())
        return leftOut;
    // The keys padded with zeros to one width, at least that of the head
    // each is sorted by first: a whole key ends itself, so the padding
    // changes no order, and two keys compare as one memcmp of known size.
    qsizetype width = kHeadSize;
    for (qsizetype i = 0; i < mCount; ++i)
        width = std::max(width, key(i).size());
    QByteArray padded(mCount * width, Qt::Uninitialized);
    for (qsizetype i = 0; i < mCount; ++i) {
        const QByteArrayView k = key(i);
        char *out = padded.data() + i * width;
        std::memcpy(out, k.data(), size_t(k.size()));
        std::memset(out + k.size(), 0, size_t(width - k.size()));
    }
    const char *keys = padded.constData();
    struct Entry
    {
        quint64 head; ///< the key's first bytes as a number in their order
        qsizetype index;
    };
    std::vector<Entry> order(static_cast<size_t>(mCount));
    for (qsizetype i = 0; i < mCount; ++i)
        order[size_t(i)] = {qFromBigEndian<quint64>(keys + i * width), i};
    const auto compare = [&](const Entry &a, const Entry &b) {
        if (a.head != b.head)
            return a.head < b.head ? -1 : 1;
        return std::memcmp(keys + a.index * width + kHeadSize, keys + b.index * width + kHeadSize,
                           size_t(width - kHeadSize));
    };
    // Records added in key order, each key new, stay as they are.
    bool sorted = true;
    bool repeats = false;
    for (size_t i = 1; i < order.size() && sorted; ++i) {
        const int c = compare(order[i - 1], order[i]);
        sorted = c <= 0;
        repeats = repeats || c == 0;
    }
    if (sorted && !repeats)
        return leftOut;
    if (!sorted)
        std::stable_sort(order.begin(), order.end(), [&](const Entry &a, const Entry &b) { return compare(a, b) < 0; });
    QByteArray records(mCount * mRecordSize, Qt::Uninitialized);
    QByteArray sortedKeys(padded.size(), Qt::Uninitialized);
    std::vector<qsizetype> ends;
    ends.reserve(order.size());
    qsizetype kept = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && compare(order[i - 1], order[i]) == 0) {
            leftOut.append(order[i].index);
            continue;
        }
        std::memcpy(records.data() + kept * mRecordSize, record(order[i].index), size_t(mRecordSize));
        std::memcpy(sortedKeys.data() + kept * width, keys + order[i].index * width, size_t(width));
        ++kept;
        ends.push_back(kept * width);
    }
    records.truncate(kept * mRecordSize);
    sortedKeys.truncate(kept * width);
    mRecords = std::move(records);
    mKeyBytes = std::move(sortedKeys);
    mKeyUsed = mKeyBytes.size();
    mKeyEnds = std::move(ends);
    mCount = kept;
    mRecord = mCount == 0 ? nullptr : mRecords.data() + (mCount - 1) * mRecordSize;
    return leftOut;
}

} // namespace platform::paradox
