#pragma once

#include "platform/paradox/format/FieldType.h"
#include "platform/paradox/format/Header.h"

#include <QByteArray>
#include <QList>

namespace platform::paradox {

struct LanguageDriver;

/// Where the counts and links live in a Paradox header, and how headers of
/// new files are laid out. Everything else in an existing header is kept as
/// it was, byte for byte.
namespace layout {

inline constexpr int kRecordCount = 0x06;
inline constexpr int kUsedBlocks = 0x0A;
inline constexpr int kFileBlocks = 0x0C;
inline constexpr int kFirstBlock = 0x0E;
inline constexpr int kLastBlock = 0x10;
inline constexpr int kIndexRoot = 0x1E;
inline constexpr int kIndexLevels = 0x20;
inline constexpr int kAutoIncrement = 0x49;
inline constexpr int kFirstFreeBlock = 0x4D;
inline constexpr int kBlockHeaderSize = 6;

} // namespace layout

/// The counts of a file's block chain as the header stores them.
struct BlockCounts
{
    qint64 records = 0;
    int blocks = 0; ///< blocks in the file, all in use
    int first = 0;
    int last = 0;
};

/// Bytes per block by the header's block-size code.
[[nodiscard]] int blockSizeOf(const QByteArray &header);

void writeBlockCounts(QByteArray &header, const BlockCounts &counts);
void writeIndexRoot(QByteArray &header, int root, int levels);

/// The header of a new table (.DB), Paradox 7 unless another version code
/// is given. Field names are stored in the driver's code page (ASCII where
/// it names none). Throws TableError.
[[nodiscard]] QByteArray buildTableHeader(const QList<Field> &fields, int keyFieldCount,
                                          const LanguageDriver &driver, int blockSize, int versionByte = 0x0C);

/// The header of a table whose fields change from `oldFields` to `fields`
/// (fields added at the end or widened): laid out anew, with everything else
/// of the old header (version, sort order, code page, password, counters,
/// table name) kept.
[[nodiscard]] QByteArray restructuredHeader(const QByteArray &old, const QList<Field> &oldFields,
                                            const QList<Field> &fields, const Header &parsed);

/// The header of a new primary index (.PX) over the first `keyFieldCount`
/// fields of the table whose header is `tableHeader`.
[[nodiscard]] QByteArray buildPrimaryIndexHeader(const QByteArray &tableHeader, const QList<Field> &keyFields);

/// The block-size code for the smallest standard block that holds a record.
[[nodiscard]] int chooseBlockSize(int recordSize);

} // namespace platform::paradox
