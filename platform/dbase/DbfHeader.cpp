#include "platform/dbase/DbfHeader.h"

#include "platform/dbase/DbaseError.h"
#include "platform/dbase/LanguageDriver.h"
#include "platform/dbase/Table.h"
#include "platform/text/CodePage.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <algorithm>

namespace platform::dbase {

namespace {

constexpr int FixedHeaderSize = 32;
constexpr int DescriptorSize = 32;
constexpr int NameSize = 11;
constexpr char DescriptorEnd = 0x0D;
constexpr int ProductionIndexOffset = 28;
constexpr int LanguageDriverOffset = 29;
constexpr QLatin1StringView KnownTypes("CNFLDM");

// Versions whose records this engine reads: dBase III/IV with and without a
// .dbt, and Visual FoxPro tables without memo fields.
bool isReadableVersion(quint8 version)
{
    switch (version) {
    case VersionDBase3:
    case VersionDBase3Memo:
    case VersionDBase4Memo:
    case 0x30:
    case 0x31:
        return true;
    default:
        return false;
    }
}

bool hasDbtMemo(quint8 version)
{
    return version == VersionDBase3Memo || version == VersionDBase4Memo;
}

[[noreturn]] void fail(const QFile &file, const QString &what)
{
    throw DbaseError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file.fileName()), what));
}

QDate dateOfStamp(const uchar *stamp)
{
    // The year is stored from 1900, but many writers store it modulo 100.
    int year = 1900 + stamp[0];
    if (year < 1980)
        year += 100;
    return QDate(year, stamp[1], stamp[2]);
}

Field readDescriptor(const QFile &file, const uchar *bytes, int codePage)
{
    Field field;
    int nameLength = 0;
    while (nameLength < NameSize && bytes[nameLength] != 0)
        ++nameLength;
    field.name = platform::text::decode(codePage, QByteArrayView(bytes, nameLength)).trimmed();
    field.type = char(bytes[11]);
    field.length = bytes[16];
    field.decimals = bytes[17];
    if (!KnownTypes.contains(QLatin1Char(field.type)))
        fail(file, QStringLiteral("field %1 has the type '%2', which is not read")
                       .arg(field.name, QString(QLatin1Char(field.type))));
    // A field without width (exported so by other software) is read as
    // always empty.
    return field;
}

} // namespace

int resolveCodePage(quint8 languageDriver, std::optional<int> override)
{
    if (override)
        return *override;
    return codePageOfLanguageDriver(languageDriver).value_or(DefaultCodePage);
}

DbfHeader readDbfHeader(QFile &file, std::optional<int> codePageOverride, int &codePage)
{
    const qint64 fileSize = file.size();
    uchar fixed[FixedHeaderSize];
    if (fileSize < FixedHeaderSize || !file.seek(0) || file.read(reinterpret_cast<char *>(fixed), FixedHeaderSize) != FixedHeaderSize)
        fail(file, QStringLiteral("is too short for a dBase table"));

    DbfHeader header;
    header.version = fixed[0];
    if (!isReadableVersion(header.version))
        fail(file, QStringLiteral("is not a dBase III/IV table (version byte 0x%1)")
                       .arg(header.version, 2, 16, QLatin1Char('0')));
    header.lastUpdate = dateOfStamp(fixed + 1);
    header.recordCount = qFromLittleEndian<quint32>(fixed + 4);
    header.headerLength = qFromLittleEndian<quint16>(fixed + 8);
    header.recordLength = qFromLittleEndian<quint16>(fixed + 10);
    header.hasProductionIndex = fixed[ProductionIndexOffset] != 0;
    header.languageDriver = fixed[LanguageDriverOffset];

    codePage = resolveCodePage(header.languageDriver, codePageOverride);
    if (!platform::text::isSupported(codePage))
        fail(file, QStringLiteral("is in code page %1, which is not supported").arg(codePage));

    if (header.headerLength < FixedHeaderSize + 1 || header.headerLength > fileSize)
        fail(file, QStringLiteral("has a damaged header (header length %1)").arg(header.headerLength));
    if (header.recordLength < 1)
        fail(file, QStringLiteral("has a damaged header (record length 0)"));

    QByteArray descriptors(header.headerLength - FixedHeaderSize, Qt::Uninitialized);
    if (file.read(descriptors.data(), descriptors.size()) != descriptors.size())
        fail(file, QStringLiteral("cannot be read: %1").arg(file.errorString()));
    const auto *bytes = reinterpret_cast<const uchar *>(descriptors.constData());
    qsizetype position = 0;
    int offset = 1;
    while (true) {
        if (position >= descriptors.size())
            fail(file, QStringLiteral("has a damaged header (no end of the field list)"));
        if (descriptors[position] == DescriptorEnd)
            break;
        if (position + DescriptorSize > descriptors.size())
            fail(file, QStringLiteral("has a damaged header (field list cut off)"));
        header.fields.append(readDescriptor(file, bytes + position, codePage));
        header.offsets.append(offset);
        offset += header.fields.back().length;
        position += DescriptorSize;
    }
    if (header.fields.isEmpty())
        fail(file, QStringLiteral("has no fields"));
    if (offset != header.recordLength)
        fail(file, QStringLiteral("has a damaged header (fields take %1 bytes, records %2)")
                       .arg(offset)
                       .arg(header.recordLength));
    for (const Field &field : std::as_const(header.fields)) {
        if (field.type == 'M' && !hasDbtMemo(header.version))
            fail(file, QStringLiteral("has memo fields of a kind that is not read (version byte 0x%1)")
                           .arg(header.version, 2, 16, QLatin1Char('0')));
    }

    const qint64 needed = qint64(header.headerLength) + qint64(header.recordCount) * header.recordLength;
    if (fileSize < needed)
        fail(file, QStringLiteral("is cut off: its header promises %1 records, the file holds %2")
                       .arg(header.recordCount)
                       .arg((fileSize - header.headerLength) / header.recordLength));
    return header;
}

DbfHeader newDbfHeader(const QList<Field> &fields, quint8 languageDriver, bool dBase4Memo)
{
    DbfHeader header;
    const bool hasMemo = std::any_of(fields.cbegin(), fields.cend(), [](const Field &f) { return f.type == 'M'; });
    header.version = !hasMemo ? VersionDBase3 : dBase4Memo ? VersionDBase4Memo : VersionDBase3Memo;
    header.languageDriver = languageDriver;
    header.fields = fields;
    header.headerLength = quint16(FixedHeaderSize + DescriptorSize * fields.size() + 1);
    int offset = 1;
    for (const Field &field : fields) {
        header.offsets.append(offset);
        offset += field.length;
    }
    header.recordLength = quint16(offset);
    return header;
}

QByteArray dbfHeaderBytes(const DbfHeader &header, int codePage)
{
    QByteArray bytes(header.headerLength, '\0');
    bytes[0] = char(header.version);
    bytes.replace(HeaderStampOffset, 7, headerStamp(header.lastUpdate, header.recordCount));
    qToLittleEndian<quint16>(header.headerLength, bytes.data() + 8);
    qToLittleEndian<quint16>(header.recordLength, bytes.data() + 10);
    bytes[LanguageDriverOffset] = char(header.languageDriver);
    char *descriptor = bytes.data() + FixedHeaderSize;
    for (const Field &field : header.fields) {
        const QByteArray name = platform::text::encode(codePage, field.name);
        std::copy(name.cbegin(), name.cend(), descriptor);
        descriptor[11] = field.type;
        descriptor[16] = char(field.length);
        descriptor[17] = char(field.decimals);
        descriptor += DescriptorSize;
    }
    *descriptor = DescriptorEnd;
    return bytes;
}

QByteArray headerStamp(const QDate &date, quint32 recordCount)
{
    QByteArray stamp(7, '\0');
    stamp[0] = char(qBound(0, date.year() - 1900, 255));
    stamp[1] = char(date.month());
    stamp[2] = char(date.day());
    qToLittleEndian<quint32>(recordCount, stamp.data() + 3);
    return stamp;
}

} // namespace platform::dbase
