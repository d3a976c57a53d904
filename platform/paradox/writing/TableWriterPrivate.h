#pragma once

// Internal to the writer: its in-memory model of a table's blocks.

#include "platform/paradox/format/BlockChain.h"
#include "platform/paradox/format/HeaderLayout.h"
#include "platform/paradox/format/KeyOrder.h"
#include "platform/paradox/reading/MemoFile.h"
#include "platform/paradox/writing/MemoWriter.h"
#include "platform/paradox/reading/ParadoxFile.h"
#include "platform/paradox/writing/PrimaryIndexWriter.h"
#include "platform/paradox/writing/SecondaryIndexWriter.h"
#include "platform/paradox/format/TableError.h"
#include "platform/paradox/writing/TableWriter.h"

#include <memory>
#include <vector>

namespace platform::paradox {

struct LanguageDriver;

struct TableWriter::Private
{
    QString path;
    std::unique_ptr<ParadoxFile> source; // parsed header and fields; the bytes of the blocks not changed yet
    QByteArray header;        // current header bytes
    QByteArray writtenHeader; // as on disk
    int codePage = 0;
    const LanguageDriver *driver = nullptr;
    int recordSize = 0;
    int keyFields = 0;
    int keyBytes = 0;
    quint32 checksum = 0;
    std::unique_ptr<BlockChain> chain; // key order in a keyed table
    std::unique_ptr<SortKeys> keys;    // of the primary key
    bool indexDirty = false;           // block structure or keys changed
    bool autoCommit = true;
    std::unique_ptr<PrimaryIndexWriter> primary;
    std::vector<std::unique_ptr<SecondaryIndexWriter>> secondary;
    mutable std::unique_ptr<MemoWriter> memoWriter; // the .MB with the changes, made on first use
    QList<MemoWriter::Piece> stored;   // memo pieces the change being made stored
    QList<MemoWriter::Piece> replaced; // and those it no longer names

    [[nodiscard]] std::pair<int, int> locate(qint64 position) const { return chain->locate(position, path); }
    [[nodiscard]] qint64 records() const { return chain->size(); }
    /// Position of the first record whose key is not below `sortKey`.
    [[nodiscard]] qint64 keyPosition(const QByteArray &sortKey, bool *exists) const;
    [[nodiscard]] MemoWriter &memos() const;
    /// The memo and blob pieces a record names in the .MB.
    [[nodiscard]] QList<MemoWriter::Piece> piecesOf(const char *record) const;
    /// Ends a change: frees the memo pieces it replaced when `done`, those it
    /// stored when not.
    void settle(bool done);
    [[nodiscard]] QByteArray encode(const QList<Value> &values, const char *old);
    [[nodiscard]] Value blobValue(const Field &field, const char *bytes) const;
    [[nodiscard]] QByteArray encodeBlob(const Field &field, const Value &value);
    /// Encodes a record; memo data it stores is freed again when this throws.
    [[nodiscard]] QByteArray encodeRecord(const QList<Value> &values, const char *old);
    void fail(const QString &problem) const { throw TableError(path, problem); }

    void insertAt(qint64 position, const char *record);
    void removeAt(qint64 position);
    void changed();
    /// The writes that bring the files to the changes made; none when there
    /// are none. written() once they are applied.
    [[nodiscard]] QList<FileChange> pendingChanges();
    void written();
    void commit();
};

/// The file beside `path` with another extension, in the case of its name.
[[nodiscard]] QString swapExtension(const QString &path, const QString &extension);

} // namespace platform::paradox
