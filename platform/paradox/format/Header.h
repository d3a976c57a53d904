#pragma once

#include <QByteArray>
#include <QString>

namespace platform::paradox {

/// What a Paradox file holds, by the file-type byte of its header.
enum class FileKind : quint8 {
    KeyedTable = 0,            // .DB with a primary key
    PrimaryIndex = 1,          // .PX
    Table = 2,                 // .DB without a key
    SecondaryData = 3,         // .Xnn, not maintained
    SecondaryTree = 4,         // .Ynn
    MaintainedSecondaryData = 5, // .Xnn
    CompositeData = 6,         // .XGn, not maintained
    CompositeTree = 7,         // .YGn
    MaintainedCompositeData = 8, // .XGn
};

/// The header of a Paradox file as stored. The raw bytes are kept so that a
/// writer can preserve what this reader does not interpret.
struct Header
{
    FileKind kind = FileKind::Table;
    int versionByte = 0;    ///< stored version code (3 = 3.0 ... 12 = 7)
    int version = 0;        ///< 30, 35, 40, 50 or 70
    int recordSize = 0;
    int headerSize = 0;
    int blockSize = 0;      ///< bytes per block
    qint64 recordCount = 0;
    int usedBlocks = 0;
    int fileBlocks = 0;
    int firstBlock = 0;
    int lastBlock = 0;
    int fieldCount = 0;
    int keyFieldCount = 0;
    /// In a single-field secondary index the indexed field's number, in a
    /// composite one the number of indexed fields.
    int indexFieldNumber = 0;
    int indexRoot = 0;
    int indexLevels = 0;
    quint32 encryption = 0; ///< password checksum, 0 when not encrypted
    bool writeProtected = false;
    int sortOrder = 0;      ///< language-driver byte
    QString sortOrderId;    ///< language-driver ID string, e.g. "ANSII850"
    int codePage = 0;       ///< 0 in 3.x files
    qint32 autoIncrement = 0;
    int changeCount1 = 0;
    int changeCount2 = 0;
    int changeCount4 = 0;
    quint32 fileUpdateTime = 0;
    QString tableName;
    QByteArray raw;         ///< the first headerSize bytes of the file

    [[nodiscard]] bool isEncrypted() const { return encryption != 0; }
    [[nodiscard]] bool hasFieldNames() const;
    [[nodiscard]] bool isIndexTree() const;
};

} // namespace platform::paradox
