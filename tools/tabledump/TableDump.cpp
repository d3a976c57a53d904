/*
 * Turns Paradox and dBase files into plain text that can be compared line by line. Records come
 * out as a field line starting with # and then one tab-separated line each, with every value
 * passing through a formatted overload that marks nulls and escapes text. Tables and headers are
 * told apart by file extension, while an index is told apart by its header: trees are listed here
 * entry by entry, and other indexes go through the same record printer as tables. Nothing is
 * caught here, so a reading error reaches the caller after whatever was already written.
 */
#include "tools/tabledump/TableDump.h"

#include "platform/dbase/Table.h"
#include "platform/paradox/reading/IndexTree.h"
#include "platform/paradox/reading/ParadoxFile.h"
#include "platform/paradox/reading/SecondaryIndex.h"
#include "platform/paradox/reading/Table.h"
#include "platform/paradox/reading/TableSnapshot.h"

#include <QFileInfo>
#include <QTextStream>

#include <charconv>

namespace tabledump {

using namespace platform::paradox;

namespace {

// Keeps a record on one line and its columns countable. The backslash is escaped too, so a text
// made of a backslash and N comes out with two backslashes and cannot be mistaken for the null
// mark.
QString escaped(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '\\': result += QLatin1String("\\\\"); break;
        case '\t': result += QLatin1String("\\t"); break;
        case '\r': result += QLatin1String("\\r"); break;
        case '\n': result += QLatin1String("\\n"); break;
        default: result += c;
        }
    }
    return result;
}

QString shortestNumber(double value)
{
    // Without a precision, to_chars gives the shortest digits that read back as the same double,
    // whatever the locale: 12.5 stays 12.5. That form takes at most 24 characters, so the buffer
    // is large enough.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, end - buffer);
}

QString formatted(const Field &field, const Value &value)
{
    // Has to come first, because the cases below take the value out by type.
    if (value.isNull())
        return QStringLiteral("\\N");
    switch (field.type) {
    case FieldType::Number:
    case FieldType::Currency:
    case FieldType::Bcd:
        return shortestNumber(value.as<double>());
    case FieldType::Date:
        return value.as<QDate>().toString(QStringLiteral("yyyy-MM-dd"));
    case FieldType::Time:
        return value.as<QTime>().toString(QStringLiteral("hh:mm:ss.zzz"));
    case FieldType::Timestamp:
        return value.as<QDateTime>().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz"));
    case FieldType::Logical:
        return value.as<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    // The remaining field types are told apart by what the value holds, not by the type in the
    // header.
    default:
        break;
    }
    if (value.holds<QString>())
        return escaped(value.as<QString>());
    if (value.holds<qint64>())
        return QString::number(value.as<qint64>());
    // Just the byte count is printed, so two blobs of equal length look the same in the dump.
    if (value.holds<QByteArray>())
        return QStringLiteral("blob:%1").arg(value.as<QByteArray>().size());
    return QStringLiteral("?");
}

// dBase values: numbers as the paradox ones, text and memo escaped.
QString formatted(const QVariant &value)
{
    // Null means an invalid QVariant. An empty string is valid and gives an empty column instead.
    if (!value.isValid())
        return QStringLiteral("\\N");
    switch (value.typeId()) {
    case QMetaType::Double:
        return shortestNumber(value.toDouble());
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    default:
        return escaped(value.toString());
    }
}

bool isDbase(const QString &path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("dbf"), Qt::CaseInsensitive) == 0;
}

// The extra columns come ready formatted and follow the fields; dumpIndex uses them for the
// numbers it prints after each key.
QString fieldLine(const QList<Field> &fields, const QStringList &extra = {})
{
    QStringList parts{QStringLiteral("#")};
    for (const Field &field : fields)
        parts.append(QStringLiteral("%1:%2:%3").arg(field.name, fieldTypeLetter(field.type)).arg(field.declaredSize()));
    parts += extra;
    return parts.join(QLatin1Char('\t'));
}

// Index trees (.PX, .Ynn) name no code page: their keys are in the code
// page of the table they index, or of the index data file beside them.
int indexCodePage(const QString &path)
{
    const QString extension = QFileInfo(path).suffix();
    // The table is the last resort. For an extension of Y05 the list becomes X05, DB, so the index
    // data file is tried first.
    QStringList owners{QStringLiteral("DB")};
    if (extension.startsWith(QLatin1Char('Y'), Qt::CaseInsensitive))
        owners.prepend(QLatin1Char('X') + extension.mid(1));
    for (const QString &owner : owners) {
        const QString ownerPath = companionFile(path, owner);
        if (!ownerPath.isEmpty())
            return Table(ownerPath).codePage();
    }
    // With no owner beside the index, text keys are read in the IBM PC page 437.
    return 437;
}

} // namespace

void dumpRecords(const Table &table, QTextStream &out)
{
    const QList<Field> &fields = table.fields();
    out << fieldLine(fields) << '\n';
    QStringList parts;
    for (qint64 position = 0; position < table.recordCount(); ++position) {
        const QList<Value> values = table.record(position);
        parts.clear();
        // Values are matched to fields by position, so a record must have at least as many values
        // as the table has fields.
        for (qsizetype i = 0; i < fields.size(); ++i)
            parts.append(formatted(fields[i], values[i]));
        out << parts.join(QLatin1Char('\t')) << '\n';
    }
}

void dumpRecords(const platform::dbase::Table &table, QTextStream &out)
{
    QStringList parts{QStringLiteral("#")};
    for (const platform::dbase::Field &field : table.fields())
        parts.append(QStringLiteral("%1:%2:%3").arg(field.name, QChar::fromLatin1(field.type)).arg(field.length));
    out << parts.join(QLatin1Char('\t')) << '\n';
    for (int index = 0; index < table.recordCount(); ++index) {
        const platform::dbase::Record record = table.record(index);
        // The count includes deleted records, so the dump can have fewer lines than the header's
        // record number.
        if (record.deleted)
            continue;
        parts.clear();
        for (const QVariant &value : record.values)
            parts.append(formatted(value));
        out << parts.join(QLatin1Char('\t')) << '\n';
    }
}

void dumpTable(const QString &path, QTextStream &out)
{
    // The temporary table lives until the call returns, so the reference passed on stays valid
    // throughout.
    if (isDbase(path))
        dumpRecords(platform::dbase::Table::open(path), out);
    else
        dumpRecords(Table(path), out);
}

void dumpHeader(const QString &path, QTextStream &out)
{
    if (isDbase(path)) {
        const platform::dbase::Table table = platform::dbase::Table::open(path);
        // Counted by going through the records. With three records and one marked deleted this
        // prints records=3 and deleted=1, and dumpTable lists two.
        int deleted = 0;
        for (int index = 0; index < table.recordCount(); ++index)
            deleted += table.isDeleted(index) ? 1 : 0;
        out << "version=" << table.version() << '\n'
            << "last update=" << table.lastUpdate().toString(QStringLiteral("yyyy-MM-dd")) << '\n'
            << "records=" << table.recordCount() << '\n'
            << "deleted=" << deleted << '\n'
            << "fields=" << table.fields().size() << '\n'
            << "header length=" << table.headerLength() << '\n'
            << "record length=" << table.recordLength() << '\n'
            << "language driver=" << table.languageDriver() << '\n'
            << "code page=" << table.codePage() << '\n';
        return;
    }
    const ParadoxFile file(path, readTableFiles(path).main.bytes);
    const Header &h = file.header();
    out << "file type=" << int(h.kind) << '\n'
        << "version=" << h.version << '\n'
        << "record size=" << h.recordSize << '\n'
        << "block size=" << h.blockSize << '\n'
        << "records=" << h.recordCount << '\n'
        << "fields=" << h.fieldCount << '\n'
        << "key fields=" << h.keyFieldCount << '\n'
        << "code page=" << h.codePage << '\n'
        << "sort order=" << h.sortOrder << '\n'
        << "sort order ID=" << h.sortOrderId << '\n'
        << "auto-increment=" << h.autoIncrement << '\n'
        << "encrypted=" << (h.isEncrypted() ? "true" : "false") << '\n'
        << "change count 1=" << h.changeCount1 << '\n'
        << "change count 2=" << h.changeCount2 << '\n'
        << "change count 4=" << h.changeCount4 << '\n';
}

void dumpIndex(const QString &path, QTextStream &out)
{
    const QByteArray bytes = readTableFiles(path).main.bytes;
    // Opened just to learn the file's kind, which decides the reader. The tree reuses the bytes
    // already read.
    const ParadoxFile probe(path, bytes);
    const Header &h = probe.header();
    if (h.kind == FileKind::PrimaryIndex || h.isIndexTree()) {
        const IndexTree tree(path, bytes, indexCodePage(path));
        out << fieldLine(tree.keyFields(), {QStringLiteral("block:S:2"), QStringLiteral("count:S:2"),
                                            QStringLiteral("hint:S:2")})
            << '\n';
        QStringList parts;
        for (const IndexTree::Entry &entry : tree.entries()) {
            parts.clear();
            // Goes by the entry's own key length, which must not exceed the number of key fields.
            for (qsizetype i = 0; i < entry.key.size(); ++i)
                parts.append(formatted(tree.keyFields()[i], entry.key[i]));
            parts << QString::number(entry.block) << QString::number(entry.count) << QString::number(entry.hint);
            out << parts.join(QLatin1Char('\t')) << '\n';
        }
        return;
    }
    // The entries of such an index form a table themselves, so they need no format of their own.
    const SecondaryIndex index(path);
    dumpRecords(index.entries(), out);
}

} // namespace tabledump
