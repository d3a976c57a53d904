#pragma once

// Internal to the writer: its in-memory model of a table's blocks.

#include "platform/paradox/HeaderLayout.h"
#include "platform/paradox/MemoFile.h"
#include "platform/paradox/MemoWriter.h"
#include "platform/paradox/ParadoxFile.h"
#include "platform/paradox/PrimaryIndexWriter.h"
#include "platform/paradox/SecondaryIndexWriter.h"
#include "platform/paradox/TableError.h"
#include "platform/paradox/TableWriter.h"

#include <QSet>

#include <memory>
#include <vector>

namespace platform::paradox {

struct LanguageDriver;

/// One data block as held in memory.
struct DataBlock
{
    int number = 0;
    int count = 0;
    QByteArray bytes; ///< the whole block, decrypted, its header included
};

struct TableWriter::Private
{
    QString path;
    std::unique_ptr<ParadoxFile> source; // parsed header and fields
    QByteArray header;        // current header bytes
    QByteArray writtenHeader; // as on disk
    int codePage = 0;
    const LanguageDriver *driver = nullptr;
    int recordSize = 0;
    int blockSize = 0;
    int capacity = 0; // records per block
    int keyFields = 0;
    int keyBytes = 0;
    quint32 checksum = 0;
    QList<DataBlock> blocks; // chain order, key order in a keyed table
    QList<qint64> starts;    // position of each block's first record
    qint64 records = 0;
    int fileBlocks = 0;
    int writtenFileBlocks = 0;
    qint64 storedSize = 0;
    QSet<int> dirty;
    bool indexDirty = false;     // block structure or keys changed
    bool secondaryDirty = false; // a field of a secondary index changed
    bool autoCommit = true;
    std::unique_ptr<PrimaryIndexWriter> primary;
    std::vector<std::unique_ptr<SecondaryIndexWriter>> secondary;
    mutable std::unique_ptr<MemoFile> memo; // the .MB as on disk, for reading
    std::unique_ptr<MemoWriter> memoWriter;

    [[nodiscard]] char *recordAt(int block, int slot)
    {
        return blocks[block].bytes.data() + layout::kBlockHeaderSize + qsizetype(slot) * recordSize;
    }
    [[nodiscard]] const char *recordAt(int block, int slot) const
    {
        return blocks[block].bytes.constData() + layout::kBlockHeaderSize + qsizetype(slot) * recordSize;
    }
    [[nodiscard]] std::pair<int, int> locate(qint64 position) const;
    [[nodiscard]] QList<Value> keyOf(const char *record) const;
    [[nodiscard]] int compare(const char *record, const QList<Value> &key) const;
    [[nodiscard]] qint64 keyPosition(const QList<Value> &key, bool *exists) const;
    [[nodiscard]] QByteArray encode(const QList<Value> &values, const char *old);
    [[nodiscard]] Value blobValue(const Field &field, const char *bytes) const;
    [[nodiscard]] QByteArray encodeBlob(const Field &field, const Value &value);
    /// Encodes a record; memo data it adds is taken back when this throws.
    [[nodiscard]] QByteArray encodeRecord(const QList<Value> &values, const char *old);
    void fail(const QString &problem) const { throw TableError(path, problem); }

    void setCount(int block, int count);
    void relink(int block);
    void restart(int from);
    void insertAt(qint64 position, const QByteArray &record);
    void removeAt(qint64 position);
    void changed();
    void commit();
};

/// Writes a whole new file under a temporary name and moves it into place.
void writeNewFile(const QString &path, const QByteArray &bytes);

/// The file beside `path` with another extension, in the case of its name.
[[nodiscard]] QString swapExtension(const QString &path, const QString &extension);

} // namespace platform::paradox
