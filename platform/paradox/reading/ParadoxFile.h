#pragma once

#include "platform/paradox/format/FieldType.h"
#include "platform/paradox/format/Header.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform::paradox {

/// One Paradox file of any kind (.DB, .PX, .Xnn, .Ynn, .XGn, .YGn) held in
/// memory: its parsed header, field descriptors and decrypted blocks. Every
/// count, size and pointer taken from the file is checked against the file's
/// real size here, so the readers above never index out of range.
class ParadoxFile
{
public:
    struct Block
    {
        int number = 0;
        int next = 0;
        int previous = 0;
        int recordCount = 0;
        const char *records = nullptr; ///< recordCount * recordSize bytes
    };

    /// Reads and checks the file; throws TableError. Field and table names
    /// decode with the header's code page; 3.x headers and index trees name
    /// none, so `fallbackCodePage` applies there.
    explicit ParadoxFile(const QString &path, int fallbackCodePage = 437);
    /// Parses bytes already in memory (`path` only names them in errors).
    ParadoxFile(const QString &path, QByteArray bytes, int fallbackCodePage = 437);

    [[nodiscard]] const QString &path() const { return mPath; }
    [[nodiscard]] const Header &header() const { return mHeader; }
    [[nodiscard]] const QList<Field> &fields() const { return mFields; }

    /// The data block with the given number (from 1); throws for a number
    /// outside the file or a block whose record count does not fit.
    [[nodiscard]] Block block(int number) const;

    /// Block numbers from the header's first block along the next links,
    /// checked for loops and for their total against the header's count.
    [[nodiscard]] QList<int> chain() const;

    /// The whole decrypted block (block header included); same checks as block().
    [[nodiscard]] QByteArrayView blockBytes(int number) const;

    /// The size of the file as stored (the last block may be cut short).
    [[nodiscard]] qint64 storedSize() const { return mStoredSize; }

    [[noreturn]] void fail(const QString &problem, qint64 offset = -1) const;

    /// Reads and checks the header alone: a look at a file's layout without
    /// its records. The blocks are not there (block() and chain() refuse).
    [[nodiscard]] static ParadoxFile readHeader(const QString &path, int fallbackCodePage = 437);

private:
    struct HeaderOnly
    {
    };
    ParadoxFile(const QString &path, QByteArray header, int fallbackCodePage, HeaderOnly);
    void parse();
    void parseFields(qsizetype position);
    [[nodiscard]] QString decodeName(const char *bytes, qsizetype size) const;
    void decrypt();

    QString mPath;
    QByteArray mBytes;
    int mNameCodePage = 437;
    qint64 mStoredSize = 0;
    Header mHeader;
    QList<Field> mFields;
    bool mHeaderOnly = false;
};

/// The file beside `path` with another extension, found without regard to
/// case (tables copied from Windows mix .MB and .mb); empty when missing.
[[nodiscard]] QString companionFile(const QString &path, const QString &extension);

} // namespace platform::paradox
