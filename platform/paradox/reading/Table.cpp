#include "platform/paradox/reading/Table.h"

#include "platform/paradox/format/FieldCodec.h"
#include "platform/paradox/reading/IndexTree.h"
#include "platform/paradox/format/KeyOrder.h"
#include "platform/paradox/format/LanguageDriver.h"
#include "platform/paradox/reading/MemoFile.h"
#include "platform/paradox/reading/ParadoxFile.h"
#include "platform/paradox/format/TableError.h"
#include "platform/paradox/reading/TableSnapshot.h"
#include "platform/text/CodePage.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QtEndian>

namespace platform::paradox {

struct Table::Private
{
    std::unique_ptr<ParadoxFile> file;
    QHash<QString, TableSnapshot::File> companions; // the .PX and .MB as read with the table
    int codePage = 0;
    const LanguageDriver *driver = nullptr;
    QList<const char *> records;
    // Where each field starts in a record, so that one value is found
    // without adding up the sizes before it.
    QList<int> offsets;
    // Data block number -> position of its first record and record count.
    QHash<int, std::pair<qint64, int>> blocks;
    mutable std::unique_ptr<MemoFile> memo;
    mutable std::unique_ptr<IndexTree> primary;
    mutable bool primaryLooked = false;
    mutable QStringList warnings;

    [[nodiscard]] Collation collation() const { return driver ? driver->collation : Collation::Ascii; }
    [[nodiscard]] Value decodeBlob(const Field &field, const char *bytes, qint64 offset) const;
    [[nodiscard]] const IndexTree *primaryIndex() const;
    [[nodiscard]] QList<Value> key(qint64 position) const;
    [[nodiscard]] Value fieldValue(qint64 position, const Field &field, const char *bytes) const;
};

Value Table::Private::fieldValue(qint64 position, const Field &field, const char *bytes) const
{
    if (isBlobType(field.type))
        return decodeBlob(field, bytes, -1);
    try {
        return decodeField(field, bytes, codePage);
    } catch (const FieldCodecError &error) {
        // Bytes no value of the field's type has (other programs store them,
        // a date out of range): the value is taken as empty, and the first
        // such value of the table is reported.
        if (warnings.isEmpty())
            warnings.append(QStringLiteral("%1: record %2, field %3: %4; values that cannot be read are taken as empty")
                                .arg(file->path())
                                .arg(position)
                                .arg(field.name, QString::fromUtf8(error.what())));
        return {};
    }
}

Value Table::Private::decodeBlob(const Field &field, const char *bytes, qint64 offset) const
{
    return decodeBlobField(field, bytes, codePage, [&](quint32 pointer, quint32 length) {
        if (!memo) {
            const auto found = companions.constFind(QStringLiteral("MB"));
            if (found == companions.cend())
                file->fail(QStringLiteral("field %1 needs the memo file, which is missing").arg(field.name), offset);
            memo = std::make_unique<MemoFile>(found->path, found->bytes, file->header().encryption);
        }
        return memo->read(pointer, length);
    });
}

const IndexTree *Table::Private::primaryIndex() const
{
    if (!primaryLooked) {
        primaryLooked = true;
        const auto found = companions.constFind(QStringLiteral("PX"));
        if (file->header().kind == FileKind::KeyedTable && found != companions.cend())
            primary = std::make_unique<IndexTree>(found->path, found->bytes, codePage);
    }
    return primary.get();
}

QList<Value> Table::Private::key(qint64 position) const
{
    QList<Value> values;
    const char *record = records[position];
    int offset = 0;
    for (int i = 0; i < file->header().keyFieldCount; ++i) {
        const Field &field = file->fields()[i];
        try {
            values.append(decodeField(field, record + offset, codePage));
        } catch (const FieldCodecError &error) {
            file->fail(QStringLiteral("record %1, key field %2: %3").arg(position).arg(field.name, QString::fromUtf8(error.what())));
        }
        offset += field.size;
    }
    return values;
}

Table::Table(const QString &path, int fallbackCodePage)
    : Table(readTableFiles(path,
                           [](const QByteArray &bytes) {
                               // A table's companions; an index data file has none.
                               const int kind = bytes.size() > 4 ? quint8(bytes[4]) : -1;
                               return kind == int(FileKind::KeyedTable) || kind == int(FileKind::Table)
                                          ? QStringList{QStringLiteral("PX"), QStringLiteral("MB")}
                                          : QStringList();
                           }),
            fallbackCodePage)
{
}

Table::Table(TableSnapshot snapshot, int fallbackCodePage)
    : d(std::make_unique<Private>())
{
    // Moved, so that padding the last block finds the bytes unshared.
    d->file = std::make_unique<ParadoxFile>(snapshot.main.path, std::move(snapshot.main.bytes), fallbackCodePage);
    d->companions = std::move(snapshot.companions);
    const Header &h = d->file->header();
    if (h.kind == FileKind::PrimaryIndex || h.isIndexTree())
        d->file->fail(QStringLiteral("an index tree, not a table"), 0x04);
    d->driver = h.sortOrderId.isEmpty() ? findLanguageDriver(h.sortOrder, h.codePage)
                                        : findLanguageDriver(h.sortOrderId);
    d->codePage = h.codePage != 0 ? h.codePage : fallbackCodePage;
    if (!platform::text::isSupported(d->codePage))
        d->file->fail(QStringLiteral("code page %1 is not supported").arg(d->codePage), 0x6A);

    int offset = 0;
    for (const Field &f : d->file->fields()) {
        d->offsets.append(offset);
        offset += f.size;
    }
    d->records.reserve(h.recordCount);
    const QList<int> chain = d->file->chain();
    d->blocks.reserve(chain.size());
    for (int number : chain) {
        const ParadoxFile::Block block = d->file->block(number);
        d->blocks.insert(number, {d->records.size(), block.recordCount});
        for (int i = 0; i < block.recordCount; ++i)
            d->records.append(block.records + qsizetype(i) * h.recordSize);
    }
}

Table::~Table() = default;
Table::Table(Table &&) noexcept = default;
Table &Table::operator=(Table &&) noexcept = default;

const QString &Table::path() const { return d->file->path(); }
const Header &Table::header() const { return d->file->header(); }
const QList<Field> &Table::fields() const { return d->file->fields(); }
qint64 Table::recordCount() const { return d->records.size(); }
int Table::codePage() const { return d->codePage; }
const LanguageDriver *Table::languageDriver() const { return d->driver; }
const QStringList &Table::warnings() const { return d->warnings; }
bool Table::isKeyed() const { return header().kind == FileKind::KeyedTable && header().keyFieldCount > 0; }

int Table::fieldIndex(QStringView name) const
{
    const QList<Field> &all = fields();
    for (qsizetype i = 0; i < all.size(); ++i)
        if (name.compare(all[i].name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

QByteArrayView Table::rawRecord(qint64 position) const
{
    if (position < 0 || position >= recordCount())
        throw TableError(path(), QStringLiteral("record %1 does not exist").arg(position));
    return QByteArrayView(d->records.at(position), header().recordSize);
}

std::span<const char *const> Table::records() const
{
    return {d->records.constData(), size_t(d->records.size())};
}

const char *Table::fieldBytes(qint64 position, int field) const
{
    if (position < 0 || position >= d->records.size())
        throw TableError(path(), QStringLiteral("record %1 does not exist").arg(position));
    if (field < 0 || field >= d->offsets.size())
        throw TableError(path(), QStringLiteral("field %1 does not exist").arg(field));
    return d->records.at(position) + d->offsets.at(field);
}

Value Table::value(qint64 position, int field) const
{
    const char *bytes = fieldBytes(position, field); // first: it refuses a field the table lacks
    return d->fieldValue(position, fields()[field], bytes);
}

QList<Value> Table::record(qint64 position) const
{
    const char *record = rawRecord(position).data();
    QList<Value> values;
    values.reserve(fields().size());
    int offset = 0;
    for (const Field &f : fields()) {
        values.append(d->fieldValue(position, f, record + offset));
        offset += f.size;
    }
    return values;
}

int Table::compareKeys(const QList<Value> &a, const QList<Value> &b) const
{
    return platform::paradox::compareKeys(a, b, fields().first(header().keyFieldCount), d->collation(), d->codePage);
}

QList<qint64> Table::keyOrder() const
{
    QList<qint64> order;
    const IndexTree *index = d->primaryIndex();
    if (!index) {
        // Without a .PX a keyed table's block chain is still in key order.
        for (qint64 i = 0; i < recordCount(); ++i)
            order.append(i);
        return order;
    }
    order.reserve(recordCount());
    for (int number : index->dataBlocks()) {
        const auto found = d->blocks.constFind(number);
        if (found == d->blocks.cend())
            throw TableError(index->path(), QStringLiteral("index names block %1, which holds no records of the table").arg(number));
        for (int i = 0; i < found->second; ++i)
            order.append(found->first + i);
    }
    if (order.size() != recordCount())
        throw TableError(index->path(), QStringLiteral("index covers %1 of %2 records").arg(order.size()).arg(recordCount()));
    return order;
}

std::optional<qint64> Table::findNearest(const QList<Value> &key) const
{
    if (!isKeyed() || recordCount() == 0)
        return std::nullopt;
    const IndexTree *index = d->primaryIndex();
    if (!index) {
        const QList<qint64> order = keyOrder();
        const auto it = std::partition_point(order.cbegin(), order.cend(),
                                             [&](qint64 p) { return compareKeys(d->key(p), key) < 0; });
        return it == order.cend() ? std::nullopt : std::optional<qint64>(*it);
    }
    const int number = index->findDataBlock([&](const QList<Value> &entryKey) { return compareKeys(entryKey, key); });
    const auto found = d->blocks.constFind(number);
    if (found == d->blocks.cend())
        throw TableError(index->path(), QStringLiteral("index names block %1, which holds no records of the table").arg(number));
    const auto [first, count] = *found;
    qint64 low = first;
    qint64 high = first + count;
    while (low < high) {
        const qint64 middle = (low + high) / 2;
        if (compareKeys(d->key(middle), key) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    if (low < first + count)
        return low;
    // Past the block's last key: the first record of the next block in key order.
    const QList<int> blocks = index->dataBlocks();
    const qsizetype at = blocks.indexOf(number);
    if (at < 0 || at + 1 >= blocks.size())
        return std::nullopt;
    return d->blocks.value(blocks[at + 1]).first;
}

std::optional<qint64> Table::findKey(const QList<Value> &key) const
{
    const std::optional<qint64> nearest = findNearest(key);
    if (nearest && compareKeys(d->key(*nearest), key) == 0)
        return nearest;
    return std::nullopt;
}

} // namespace platform::paradox
