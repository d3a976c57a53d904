#pragma once

#include "platform/paradox/writing/FileJournal.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include <map>
#include <optional>
#include <set>

namespace platform::paradox {

/// A table's .MB file held in memory for writing: memo and blob data are
/// read from it as they stand, changes included, and stored as the engine
/// stores them: pieces up to the file's sharing threshold in a slot of a
/// block that up to 64 small pieces share, larger ones in blocks of their
/// own. Space that no record names any more (a replaced or removed memo) is
/// used again; freed blocks are marked free, free blocks at the end are cut
/// off. The file is created with its header block when the table has none.
class MemoWriter
{
public:
    /// A piece of data as a record names it: pointer and length.
    using Piece = std::pair<quint32, quint32>;

    /// The .MB at `path` (it may not exist yet), encrypted like the table
    /// when `checksum` is set. `used` are the pieces the table's records
    /// name: every other place in the file is free. Throws TableError.
    MemoWriter(const QString &path, quint32 checksum, const QList<Piece> &used);

    /// The data a record's pointer names. Throws TableError.
    [[nodiscard]] QByteArray read(quint32 pointer, quint32 length) const;
    /// Stores `data` and returns the pointer a record keeps for it.
    [[nodiscard]] quint32 store(const QByteArray &data);
    /// Frees a piece that no record names any more; a pointer into nothing
    /// known is ignored.
    void release(const Piece &piece);

    /// The writes that bring the file up to date; call written() once applied.
    [[nodiscard]] std::optional<FileChange> change() const;
    void written();

    [[nodiscard]] const QString &path() const { return mPath; }

private:
    struct Shared
    {
        int paragraphs = 0; ///< in use, of the block's data area
        int pieces = 0;     ///< slots in use
    };

    [[nodiscard]] char *block(int number) { return mImage.data() + qsizetype(number) * 0x1000; }
    [[nodiscard]] int blockCount() const;
    [[nodiscard]] int takeBlocks(int count);
    void freeBlock(int number);
    /// Lays the used slots of a shared block out anew, packed from the start
    /// of its data area, leaving out `dropped`.
    void repack(int number, int dropped = -1);
    void setUsedSlot(int number, int slot, bool used);

    QString mPath;
    quint32 mChecksum = 0;
    QByteArray mImage;       ///< whole blocks, decrypted
    qint64 mFileSize = 0;    ///< as on disk
    bool mExists = false;
    int mThreshold = 0;      ///< largest piece that shares a block
    std::set<int> mFree;     ///< free blocks
    std::map<int, Shared> mShared;
    QSet<qint64> mUsedSlots; ///< block * 256 + slot of the shared pieces in use
    QSet<int> mDirty;
};

} // namespace platform::paradox
