/*
 * Lays out Paradox headers in memory as byte arrays, with multi-byte numbers in little-endian
 * order. A new table header is filled at fixed offsets first, then by a cursor that walks the
 * parts whose place depends on the field count. A primary index header takes its block size, sort
 * order and version from the header of its table. A restructured header is a new table header with
 * the old fixed part laid back over it, apart from some sizes and counts. Built headers carry zero
 * record and block counts, which the small patching functions can set afterwards.
 */
#include "platform/paradox/format/HeaderLayout.h"

#include "platform/paradox/format/LanguageDriver.h"
#include "platform/paradox/format/TableError.h"
#include "platform/text/CodePage.h"

#include <QtEndian>

namespace platform::paradox {

namespace {

constexpr int kVersion7 = 0x0C;
constexpr int kHeaderSize = 0x800;
constexpr int kCommonSize = 0x58;
constexpr int kDataHeaderSize = 0x20;
constexpr int kTableNameSize7 = 261;
constexpr int kTableNameSize = 79;
// 4.x+ tables keep the password checksum in the data header and mark that here.
constexpr quint32 kEncryptionInDataHeader = 0xFF00FF00;

void put16(QByteArray &bytes, int at, int value) { qToLittleEndian<quint16>(quint16(value), bytes.data() + at); }
void put32(QByteArray &bytes, int at, quint32 value) { qToLittleEndian<quint32>(value, bytes.data() + at); }

int recordSizeOf(const QList<Field> &fields)
{
    int total = 0;
    for (const Field &field : fields)
        total += field.size;
    return total;
}

/// A field name as the header stores it: in the table's code page, as the
/// readers decode it (plain ASCII where the driver names no code page).
QByteArray encodeName(const QString &name, int codePage)
{
    const bool printable = std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() >= 0x20; });
    const bool ascii = std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x7F; });
    // The length is counted in UTF-16 units before encoding, so a multi-byte code page may store
    // more than 25 bytes.
    if (name.isEmpty() || !printable || name.size() > 25)
        throw TableError(QString(), QStringLiteral("field name \"%1\" must be 1 to 25 printable characters").arg(name));
    // ASCII names skip the code page checks, so they can be stored even when the driver's code
    // page is not supported.
    if (ascii)
        return name.toLatin1();
    if (!platform::text::isSupported(codePage) || !platform::text::canEncode(codePage, name))
        throw TableError(QString(), QStringLiteral("field name \"%1\" has a character that code page %2 lacks")
                                        .arg(name)
                                        .arg(codePage));
    return platform::text::encode(codePage, name);
}

} // namespace

int blockSizeOf(const QByteArray &header)
{
    // The unsigned cast keeps codes from 0x80 up from turning negative. Code 4 gives 4096 bytes.
    return quint8(header[0x05]) * 0x400;
}

void writeBlockCounts(QByteArray &header, const BlockCounts &counts)
{
    put32(header, layout::kRecordCount, quint32(counts.records));
    put16(header, layout::kUsedBlocks, counts.blocks);
    put16(header, layout::kFileBlocks, counts.blocks);
    put16(header, layout::kFirstBlock, counts.first);
    put16(header, layout::kLastBlock, counts.last);
}

void writeIndexRoot(QByteArray &header, int root, int levels)
{
    put16(header, layout::kIndexRoot, root);
    header[layout::kIndexLevels] = char(levels);
}

int chooseBlockSize(int recordSize)
{
    // The block header takes 6 bytes of each block, so a record of 2042 bytes still fits 2 KiB and
    // one of 2043 moves to 4 KiB. The result is in bytes; buildTableHeader() divides it down to
    // the stored code.
    for (int kilobytes : {2, 4, 8, 16, 32})
        if (kilobytes * 0x400 - layout::kBlockHeaderSize >= recordSize)
            return kilobytes * 0x400;
    throw TableError(QString(), QStringLiteral("records of %1 bytes do not fit any block size").arg(recordSize));
}

QByteArray buildTableHeader(const QList<Field> &fields, int keyFieldCount, const LanguageDriver &driver, int blockSize,
                            int versionByte)
{
    if (fields.isEmpty() || fields.size() > 255)
        throw TableError(QString(), QStringLiteral("a table needs 1 to 255 fields, not %1").arg(fields.size()));
    if (keyFieldCount < 0 || keyFieldCount > fields.size())
        throw TableError(QString(), QStringLiteral("key of %1 fields in a table of %2").arg(keyFieldCount).arg(fields.size()));
    QList<QByteArray> names;
    for (const Field &field : fields) {
        // Encoding all names before the layout starts lets a bad one throw early, and the cursor
        // below then advances by encoded bytes, not characters.
        names.append(encodeName(field.name, driver.codePage));
        if (isBlobType(field.type) && (field.size < 10 || field.size > 250))
            throw TableError(QString(), QStringLiteral("memo field %1 needs a size of 10 to 250").arg(field.name));
        if (field.type == FieldType::Alpha && (field.size < 1 || field.size > 255))
            throw TableError(QString(), QStringLiteral("text field %1 needs a size of 1 to 255").arg(field.name));
    }
    const int n = int(fields.size());
    const int nameSize = versionByte >= kVersion7 ? kTableNameSize7 : kTableNameSize;
    // Room for the largest header; cut to whole 2 KiB units at the end.
    QByteArray h(0x10000, '\0');
    put16(h, 0x00, recordSizeOf(fields));
    h[0x04] = char(keyFieldCount > 0 ? 0 : 2);
    h[0x05] = char(blockSize / 0x400);
    put16(h, 0x12, 3);
    put16(h, 0x21, n);
    put16(h, 0x23, keyFieldCount);
    put32(h, 0x25, kEncryptionInDataHeader);
    h[0x29] = char(driver.sortOrder);
    h[0x39] = char(versionByte);
    put16(h, 0x3A, 1);
    put16(h, 0x3E, 0x0F1F);
    h[0x56] = 0x20;
    put16(h, 0x58, 0x0100 | versionByte);
    put16(h, 0x5A, 0x0100 | versionByte);
    put16(h, 0x64, n + 1);
    // Both this value and the one at 0x6E depend on the field count: 3 fields with a 261-byte
    // table name give 261 + 44 + 18 = 323 here and 329 there.
    const int tail = nameSize + 44 + 6 * n;
    put16(h, 0x66, tail);
    put16(h, 0x6A, driver.codePage);
    put16(h, 0x6C, 0x0101);
    put16(h, 0x6E, tail + 2 * n);
    put16(h, 0x70, 1);

    // From here the position follows the field count. With 3 fields the type and size pairs start
    // at 120, the pointers at 126, the table name at 142 and, with 261 bytes for that name, the
    // field names at 403.
    int at = kCommonSize + kDataHeaderSize;
    for (const Field &field : fields) {
        h[at++] = char(field.type);
        // For a BCD field this is the number of decimals, while the record size at 0x00 counts its
        // full width.
        h[at++] = char(field.declaredSize());
    }
    at += 4 + 4 * n; // pointers the engine fills in memory
    at += nameSize;
    for (const QByteArray &name : names) {
        // The replaced range is as long as the name, so nothing behind it shifts. The extra byte
        // stepped over stays zero and ends the name.
        h.replace(at, name.size(), name);
        at += int(name.size()) + 1;
    }
    for (int i = 1; i <= n; ++i, at += 2)
        put16(h, at, i);
    const QByteArray id = QByteArray(driver.id.data(), driver.id.size());
    h.replace(at, id.size(), id);
    at += int(id.size()) + 1;
    put16(h, 0x51, at);
    // Rounds up to whole units: 2048 used bytes stay 2048, 2049 become 4096. The exact end was
    // stored at 0x51 before this.
    const int headerSize = (at + kHeaderSize - 1) / kHeaderSize * kHeaderSize;
    h.truncate(headerSize);
    put16(h, 0x02, headerSize);
    return h;
}

QByteArray buildPrimaryIndexHeader(const QByteArray &tableHeader, const QList<Field> &keyFields)
{
    QByteArray h(kHeaderSize, '\0');
    // An index record is the key fields plus 6 bytes, so keys of 4 and 10 bytes make records of
    // 20.
    put16(h, 0x00, recordSizeOf(keyFields) + 6);
    put16(h, 0x02, kHeaderSize);
    h[0x04] = 1;
    h[0x05] = tableHeader[0x05];
    put16(h, 0x12, 4);
    put16(h, 0x21, int(keyFields.size()));
    h[0x29] = tableHeader[0x29];
    h[0x39] = tableHeader[0x39];
    put16(h, 0x3A, 1);
    h[layout::kAutoIncrement] = 1;
    // The field pairs follow the common part directly, since an index header has no data header
    // between them.
    int at = kCommonSize;
    for (const Field &field : keyFields) {
        h[at++] = char(field.type);
        h[at++] = char(field.declaredSize());
    }
    const int nameSize = quint8(tableHeader[0x39]) >= kVersion7 ? kTableNameSize7 : kTableNameSize;
    put16(h, 0x51, at + 4 + nameSize);
    return h;
}

} // namespace platform::paradox

namespace platform::paradox {

QByteArray restructuredHeader(const QByteArray &old, const QList<Field> &oldFields, const QList<Field> &fields,
                              const Header &parsed)
{
    // The driver holds only a view of these bytes, so the array must live until the header is
    // built.
    const QByteArray id = parsed.sortOrderId.toLatin1();
    const LanguageDriver driver{parsed.sortOrder, QLatin1StringView(id), parsed.codePage, QLatin1StringView(), Collation::Ascii};
    int recordSize = 0;
    for (const Field &field : fields)
        recordSize += field.size;
    // Blocks never shrink here. A table with 4 KiB blocks whose records grow to 5000 bytes moves
    // to 8 KiB.
    const int blockSize = std::max(parsed.blockSize, chooseBlockSize(recordSize));
    QByteArray h = buildTableHeader(fields, parsed.keyFieldCount, driver, blockSize, parsed.versionByte);
    // Everything of the old common and data header but the sizes and counts
    // this change decides.
    QByteArray kept = old.left(kCommonSize + kDataHeaderSize);
    // These ranges come from the new header. The 13 bytes from 0x05 run through the last-block
    // number at 0x11, so the record and block counts come back as zero and have to be written
    // again once the blocks are laid out.
    for (const auto &[at, size] : {std::pair{0x00, 4}, std::pair{0x05, 13}, std::pair{0x21, 2}, std::pair{0x51, 2},
                                    std::pair{0x64, 4}, std::pair{0x6E, 2}})
        kept.replace(at, size, h.mid(at, size));
    h.replace(0, kept.size(), kept);
    // The table name as it was.
    const int nameSize = parsed.versionByte >= kVersion7 ? kTableNameSize7 : kTableNameSize;
    // Each field takes 6 bytes ahead of the table name, 2 for type and size and 4 for a pointer,
    // so going from 3 fields to 4 moves the name from 142 to 148.
    const qsizetype oldName = kCommonSize + kDataHeaderSize + 6 * oldFields.size() + 4;
    const qsizetype newName = kCommonSize + kDataHeaderSize + 6 * fields.size() + 4;
    h.replace(newName, nameSize, old.mid(oldName, nameSize));
    return h;
}

} // namespace platform::paradox
