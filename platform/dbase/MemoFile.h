#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace platform::dbase {

/// The .dbt file beside a table: memo texts in blocks. dBase III ends a text
/// with 0x1A 0x1A in blocks of 512 bytes; dBase IV prefixes it with its length
/// and takes the block size from the file header.
class MemoFile
{
public:
    enum class Kind { DBase3, DBase4 };

    static constexpr quint32 DefaultBlockSize = 512;

    /// Opens an existing memo file; throws DbaseError when it is missing or
    /// its header is damaged.
    MemoFile(const QString &path, Kind kind, bool writable);

    /// Writes a memo file holding nothing but its header.
    static void createEmpty(const QString &path, Kind kind);

    /// Throws DbaseError when `text` cannot be stored in a memo of this kind.
    static void checkText(Kind kind, QByteArrayView text, const QString &fieldName);

    /// The bytes of the memo that starts at `block`.
    [[nodiscard]] QByteArray read(quint32 block);

    /// Stores a memo after every block in use; returns its first block.
    [[nodiscard]] quint32 append(QByteArrayView text);

private:
    [[noreturn]] void fail(const QString &what) const;
    void readAt(qint64 position, char *target, qint64 size);
    void writeAt(qint64 position, QByteArrayView bytes);

    QString mPath;
    Kind mKind;
    QFile mFile;
    quint32 mBlockSize = DefaultBlockSize;
};

} // namespace platform::dbase
