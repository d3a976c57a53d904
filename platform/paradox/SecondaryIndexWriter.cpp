#include "platform/paradox/SecondaryIndexWriter.h"

#include "platform/paradox/Crypt.h"
#include "platform/paradox/FieldCodec.h"
#include "platform/paradox/HeaderLayout.h"
#include "platform/paradox/KeyOrder.h"
#include "platform/paradox/LanguageDriver.h"
#include "platform/paradox/ParadoxFile.h"
#include "platform/paradox/PrimaryIndexWriter.h"
#include "platform/paradox/TableError.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <numeric>

namespace platform::paradox {

namespace {

/// The tree beside an index data file: .X06 -> .Y06, .XG0 -> .YG0.
QString treeFileOf(const QString &dataPath)
{
    const QFileInfo info(dataPath);
    QString extension = info.suffix();
    extension[0] = extension[0].isUpper() ? QLatin1Char('Y') : QLatin1Char('y');
    const QString existing = companionFile(dataPath, extension);
    return existing.isEmpty() ? info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + extension) : existing;
}

} // namespace

QStringList secondaryIndexFiles(const QString &tablePath)
{
    const QFileInfo info(tablePath);
    const QString base = info.completeBaseName() + QLatin1Char('.');
    QStringList found;
    for (const QString &name : info.dir().entryList(QDir::Files)) {
        if (!name.startsWith(base, Qt::CaseInsensitive))
            continue;
        const QString extension = name.mid(base.size()).toUpper();
        if (extension.size() == 3 && extension[0] == QLatin1Char('X')
            && (extension[1].isDigit() || extension[1] == QLatin1Char('G')))
            found.append(info.dir().filePath(name));
    }
    return found;
}

struct SecondaryIndexWriter::Layout
{
    QByteArray dataHeader;
    QByteArray treeHeader;
    QList<Field> keyFields;     // the index's own key: indexed fields, then the primary key
    QList<int> sourceOffsets;   // where each key field lies in a table record
    int codePage = 0;
    Collation collation = Collation::Ascii;
    quint32 checksum = 0;
};

SecondaryIndexWriter::SecondaryIndexWriter(const QString &path, const QList<Field> &tableFields, int keyFieldCount)
    : mData(path)
    , mTree(treeFileOf(path))
    , mLayout(std::make_unique<Layout>())
{
    const ParadoxFile data(path, mData.bytes());
    const Header &h = data.header();
    if (h.recordSize < 2 || data.fields().isEmpty() || data.fields().last().type != FieldType::Short)
        throw TableError(path, QStringLiteral("not a secondary index of a keyed table"));
    mLayout->dataHeader = h.raw;
    // The change counters that tie the index to the table stay as the engine
    // left them: the table's are not changed either.
    mLayout->keyFields = data.fields().first(data.fields().size() - 1);
    const LanguageDriver *driver = h.sortOrderId.isEmpty() ? findLanguageDriver(h.sortOrder, h.codePage)
                                                           : findLanguageDriver(h.sortOrderId);
    mLayout->collation = driver ? driver->collation : Collation::Ascii;
    mLayout->codePage = h.codePage != 0 ? h.codePage : (driver ? driver->codePage : 437);
    mLayout->checksum = h.encryption;
    QList<int> offsets;
    int offset = 0;
    for (const Field &field : tableFields) {
        offsets.append(offset);
        offset += field.size;
    }
    // The indexed fields by name, then the primary key fields in order.
    const qsizetype indexed = mLayout->keyFields.size() - keyFieldCount;
    for (qsizetype i = 0; i < mLayout->keyFields.size(); ++i) {
        const Field &field = mLayout->keyFields[i];
        qsizetype source = i - indexed;
        if (i < indexed) {
            source = std::find_if(tableFields.cbegin(), tableFields.cend(),
                                  [&](const Field &f) { return f.name.compare(field.name, Qt::CaseInsensitive) == 0; })
                     - tableFields.cbegin();
        }
        if (source < 0 || source >= tableFields.size() || tableFields[source].type != field.type
            || tableFields[source].size != field.size)
            throw TableError(path, QStringLiteral("index field %1 does not match the table").arg(field.name));
        mLayout->sourceOffsets.append(offsets[source]);
    }
    if (!mTree.bytes().isEmpty())
        mLayout->treeHeader = ParadoxFile(mTree.path(), mTree.bytes()).header().raw;
}

SecondaryIndexWriter::~SecondaryIndexWriter() = default;

std::pair<QByteArray, QByteArray> SecondaryIndexWriter::build(const QList<Source> &records) const
{
    const Layout &l = *mLayout;
    const int entrySize = qFromLittleEndian<quint16>(l.dataHeader.constData());
    const int keySize = entrySize - 2;
    QByteArray entries(records.size() * qsizetype(entrySize), '\0');
    QList<QList<Value>> keys;
    keys.reserve(records.size());
    for (qsizetype i = 0; i < records.size(); ++i) {
        char *at = entries.data() + i * entrySize;
        QList<Value> key;
        for (qsizetype f = 0; f < l.keyFields.size(); ++f) {
            const Field &field = l.keyFields[f];
            std::memcpy(at, records[i].record + l.sourceOffsets[f], field.size);
            key.append(decodeField(field, at, l.codePage));
            at += field.size;
        }
        qToBigEndian<quint16>(quint16(records[i].block) ^ 0x8000, at);
        keys.append(std::move(key));
    }
    QList<qsizetype> order(records.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return compareKeys(keys[a], keys[b], l.keyFields, l.collation, l.codePage) < 0;
    });

    QByteArray header = l.dataHeader;
    const int blockSize = blockSizeOf(header);
    const int capacity = (blockSize - layout::kBlockHeaderSize) / entrySize;
    const int blocks = int((records.size() + capacity - 1) / capacity);
    QByteArray data = header;
    QList<PrimaryIndexWriter::BlockEntry> treeEntries;
    for (int b = 0; b < blocks; ++b) {
        QByteArray block(blockSize, '\0');
        const qsizetype first = qsizetype(b) * capacity;
        const int count = int(std::min<qsizetype>(capacity, records.size() - first));
        qToLittleEndian<quint16>(quint16(b + 2 <= blocks ? b + 2 : 0), block.data());
        qToLittleEndian<quint16>(quint16(b), block.data() + 2);
        qToLittleEndian<qint16>(qint16((count - 1) * entrySize), block.data() + 4);
        for (int i = 0; i < count; ++i)
            std::memcpy(block.data() + layout::kBlockHeaderSize + qsizetype(i) * entrySize,
                        entries.constData() + order[first + i] * entrySize, entrySize);
        treeEntries.append({block.mid(layout::kBlockHeaderSize, keySize), b + 1, count});
        if (l.checksum != 0)
            encryptTableBlock(block.data(), block.size(), l.checksum, b + 1);
        data += block;
    }
    writeBlockCounts(header, {records.size(), blocks, blocks > 0 ? 1 : 0, blocks});
    data.replace(0, header.size(), header);
    const QByteArray tree = l.treeHeader.isEmpty() ? QByteArray() : PrimaryIndexWriter::build(l.treeHeader, treeEntries);
    return {data, tree};
}

bool SecondaryIndexWriter::differs(const char *a, const char *b) const
{
    for (qsizetype f = 0; f < mLayout->keyFields.size(); ++f) {
        const int at = mLayout->sourceOffsets[f];
        if (std::memcmp(a + at, b + at, mLayout->keyFields[f].size) != 0)
            return true;
    }
    return false;
}

QList<FileChange> SecondaryIndexWriter::update(const QList<Source> &records)
{
    const auto [data, tree] = build(records);
    QList<FileChange> changes;
    if (auto change = mData.change(data, int(mLayout->dataHeader.size()), blockSizeOf(mLayout->dataHeader)))
        changes.append(*change);
    if (!tree.isEmpty())
        if (auto change = mTree.change(tree, int(mLayout->treeHeader.size()), blockSizeOf(mLayout->treeHeader)))
            changes.append(*change);
    return changes;
}

void SecondaryIndexWriter::written()
{
    mData.written();
    mTree.written();
}

} // namespace platform::paradox
