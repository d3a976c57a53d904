/*
 * Rewrites a table with added fields or wider text fields. The old table is opened through a
 * TableWriter, which supplies its records in order along with its indexes; the wish is checked
 * against its fields before anything is built. The records are then packed into new blocks in
 * memory, and the same pass collects what the primary and secondary indexes need. All files are
 * written beside the old ones and replaced together at the end, so a failure before that leaves
 * the table as it was.
 */
#include "platform/paradox/writing/TableWriter.h"

#include "platform/paradox/format/Crypt.h"
#include "platform/paradox/writing/FileJournal.h"
#include "platform/paradox/reading/SecondaryIndex.h"
#include "platform/paradox/writing/TableWriterPrivate.h"

#include <QtEndian>

namespace platform::paradox {

using layout::kBlockHeaderSize;

void TableWriter::restructure(const QString &path, const QList<Field> &fields, const WriteOptions &options)
{
    const TableWriter old(path, options);
    const Private &o = *old.d;
    const QList<Field> &oldFields = o.source->fields();
    QStringList indexed;
    for (const auto &index : o.secondary)
        indexed += SecondaryIndex(index->dataPath()).indexedFields();
    if (fields.size() < oldFields.size())
        o.fail(QStringLiteral("fields can only be added or widened; nothing changed"));
    for (qsizetype i = 0; i < oldFields.size(); ++i) {
        const Field &was = oldFields[i];
        const Field &now = fields[i];
        if (now.name.compare(was.name, Qt::CaseInsensitive) != 0 || now.type != was.type || now.decimals != was.decimals
            || now.size < was.size)
            o.fail(QStringLiteral("field %1 can only keep its name and type and grow; nothing changed").arg(was.name));
        // Key and indexed fields must keep their size because the indexes are built from their
        // existing headers, which describe the old sizes.
        if (now.size != was.size && (now.type != FieldType::Alpha || i < o.keyFields || indexed.contains(was.name, Qt::CaseInsensitive)))
            o.fail(QStringLiteral("field %1 cannot be widened (only text fields outside the key and the secondary "
                                  "indexes can); nothing changed").arg(was.name));
    }
    QByteArray header = restructuredHeader(o.header, oldFields, fields, o.source->header());
    const int recordSize = qFromLittleEndian<quint16>(header.constData());
    const int blockSize = blockSizeOf(header);
    const int capacity = (blockSize - kBlockHeaderSize) / recordSize;
    const qint64 records = o.records();
    // Rounded up: 25 records at 10 to a block give (25 + 9) / 10 = 3 blocks, and no records give
    // none.
    const int blocks = int((records + capacity - 1) / capacity);

    // The records in their order, each field moved to its new place.
    QByteArray clear(qint64(blocks) * blockSize, '\0');
    // Both lists point into `clear`, which therefore must not be resized or encrypted before the
    // indexes are built.
    QList<SecondaryIndexWriter::Source> sources;
    QList<PrimaryIndexWriter::BlockEntry> entries;
    for (qint64 position = 0; position < records; ++position) {
        const auto [block, slot] = o.locate(position);
        const char *from = std::as_const(*o.chain).recordAt(block, slot);
        // Blocks count from 1: at 10 to a block, position 10 goes to block 2, slot 0.
        const int number = int(position / capacity) + 1;
        char *blockStart = clear.data() + qint64(number - 1) * blockSize;
        char *to = blockStart + kBlockHeaderSize + (position % capacity) * recordSize;
        int source = 0;
        int target = 0;
        // Source and target advance by the old and the new size. The rest of a widened field and
        // all added fields keep the zeros that `clear` was filled with.
        for (qsizetype i = 0; i < oldFields.size(); ++i) {
            std::memcpy(to + target, from + source, oldFields[i].size);
            source += oldFields[i].size;
            target += fields[i].size;
        }
        sources.append({to, number});
        // The first record of a block supplies the block's key in the primary index. The last
        // block may be short: 25 records at 10 to a block leave it 25 - 20 = 5.
        if (position % capacity == 0)
            entries.append({QByteArrayView(to, o.keyBytes), number, int(std::min<qint64>(capacity, records - position))});
    }
    for (int number = 1; number <= blocks; ++number) {
        char *block = clear.data() + qint64(number - 1) * blockSize;
        const int count = int(std::min<qint64>(capacity, records - qint64(number - 1) * capacity));
        // Links to the next and the previous block, 0 at either end, then the offset of the last
        // record: 5 records of 40 bytes give 160.
        qToLittleEndian<quint16>(quint16(number < blocks ? number + 1 : 0), block);
        qToLittleEndian<quint16>(quint16(number - 1), block + 2);
        qToLittleEndian<qint16>(qint16((count - 1) * recordSize), block + 4);
    }
    writeBlockCounts(header, {records, blocks, blocks > 0 ? 1 : 0, blocks});

    // Everything is written beside the old files first, then moved over them.
    QList<std::pair<QString, QString>> moves;
    const auto writeBeside = [&](const QString &target, const QByteArray &bytes) {
        const QString temporary = target + QStringLiteral(".new");
        writeWholeFile(temporary, bytes);
        moves.append({temporary, target});
    };
    if (o.primary) {
        const QString pxPath = companionFile(path, QStringLiteral("PX"));
        const QByteArray pxHeader = pxPath.isEmpty() ? buildPrimaryIndexHeader(header, fields.first(o.keyFields))
                                                     : ParadoxFile(pxPath).header().raw;
        writeBeside(pxPath.isEmpty() ? swapExtension(path, QStringLiteral("PX")) : pxPath,
                    PrimaryIndexWriter::build(pxHeader, entries));
    }
    // Opened anew with the new fields, so that the offsets fit the new records. The old index
    // files are still in place to read, since the moves come last.
    for (const auto &index : o.secondary) {
        const auto [data, tree] = SecondaryIndexWriter(index->dataPath(), fields, o.keyFields).build(sources);
        writeBeside(index->dataPath(), data);
        if (!tree.isEmpty())
            writeBeside(index->treePath(), tree);
    }
    // A copy, encrypted block by block; each block's number enters into its encryption.
    QByteArray table = header + clear;
    if (o.checksum != 0)
        for (int number = 1; number <= blocks; ++number)
            encryptTableBlock(table.data() + header.size() + qint64(number - 1) * blockSize, blockSize, o.checksum, number);
    writeBeside(path, table);
    // Until here only the .new files have been written. The journal covers all the moves as one
    // change.
    replaceFiles(journalPathFor(path), moves);
}

} // namespace platform::paradox
