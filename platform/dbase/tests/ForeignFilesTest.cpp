// Tables written by other programs: numbers that did not fit (asterisks),
// values that are none of their kind and columns without width read as NULL
// with one warning per table; numbers of every form read by their kind;
// what our writes cannot keep opens read-only.

#include "platform/dbase/DbaseError.h"
#include "platform/dbase/Table.h"
#include "platform/dbase/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QtEndian>

#include <bit>

using namespace platform::dbase;
using platform::dbase::test::writeBytes;

namespace {

struct RawField
{
    const char *name;
    char type;
    int length;
    int decimals;
};

/// A dBase III table assembled byte by byte from the published layout, the
/// records given as their stored text (deleted mark included).
QByteArray dbfBytes(const QList<RawField> &fields, const QList<QByteArray> &records)
{
    int recordLength = 1;
    for (const RawField &field : fields)
        recordLength += field.length;
    const int headerLength = 32 + 32 * int(fields.size()) + 1;
    QByteArray bytes(headerLength, '\0');
    bytes[0] = 0x03;
    bytes[1] = char(124);
    bytes[2] = 5;
    bytes[3] = 17;
    qToLittleEndian<quint32>(quint32(records.size()), bytes.data() + 4);
    qToLittleEndian<quint16>(quint16(headerLength), bytes.data() + 8);
    qToLittleEndian<quint16>(quint16(recordLength), bytes.data() + 10);
    bytes[29] = char(0xC8); // Windows-1250
    for (qsizetype i = 0; i < fields.size(); ++i) {
        char *descriptor = bytes.data() + 32 + 32 * i;
        qstrncpy(descriptor, fields[i].name, 11);
        descriptor[11] = fields[i].type;
        descriptor[16] = char(fields[i].length);
        descriptor[17] = char(fields[i].decimals);
    }
    bytes[headerLength - 1] = 0x0D;
    for (const QByteArray &record : records) {
        EXPECT_EQ(record.size(), recordLength) << record.constData();
        bytes += record;
    }
    return bytes + '\x1A';
}

} // namespace

TEST(DbaseForeignFiles, UnreadableValuesAreNullWithOneWarningPerTable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZASOBY.DBF"));
    // Three records, each with values that cannot be read: asterisks for a
    // number too wide, a date and a logical that are none.
    ASSERT_TRUE(writeBytes(path, dbfBytes({{"PSK", 'C', 4, 0}, {"ZASOBA", 'N', 7, 2}, {"KUSY", 'N', 3, 0},
                                           {"DATUM", 'D', 8, 0}, {"PLATNY", 'L', 1, 0}},
                                          {" 1a  1234.50  720240131T", " 1b  **********20241399x", " 2   abc.def 12         "})));
    const Table table = Table::open(path);
    EXPECT_EQ(table.record(0).values, (QVariantList{QStringLiteral("1a"), 1234.5, qint64(7), QDate(2024, 1, 31), true}));
    EXPECT_TRUE(table.warnings().isEmpty());
    EXPECT_EQ(table.record(1).values, (QVariantList{QStringLiteral("1b"), QVariant(), QVariant(), QVariant(), QVariant()}));
    EXPECT_EQ(table.record(2).values, (QVariantList{QStringLiteral("2"), QVariant(), qint64(12), QVariant(), QVariant()}));
    ASSERT_EQ(table.warnings().size(), 1);
    EXPECT_TRUE(table.warnings().first().contains(QStringLiteral("record 2: field ZASOBA: '*******'")))
        << table.warnings().first().toStdString();
    EXPECT_TRUE(table.warnings().first().contains(QStringLiteral("ZASOBY.DBF")));

    // Our writer still refuses a number that does not fit.
    Table writable = Table::open(path, Table::Mode::ReadWrite);
    EXPECT_THROW(writable.update(1, {QStringLiteral("1b"), 12345.5, QVariant(), QVariant(), QVariant()}), DbaseError);
    writable.update(1, {QStringLiteral("1b"), 99.5, qint64(3), QVariant(), QVariant()});
    EXPECT_EQ(Table::open(path).record(1).values,
              (QVariantList{QStringLiteral("1b"), 99.5, qint64(3), QVariant(), QVariant()}));
}

TEST(DbaseForeignFiles, ColumnWithoutWidthIsAlwaysNullAndKeepsTheTableReadOnly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("EXPORT.DBF"));
    ASSERT_TRUE(writeBytes(path, dbfBytes({{"ODD", 'C', 3, 0}, {"PRAZDNE", 'C', 0, 0}, {"PLOCHA", 'N', 6, 2}},
                                          {" 12   1.25", " 13 100.00"})));
    Table table = Table::open(path, Table::Mode::ReadWrite);
    ASSERT_EQ(table.fields().size(), 3);
    EXPECT_EQ(table.fields()[1].length, 0);
    EXPECT_EQ(table.record(0).values, (QVariantList{QStringLiteral("12"), QVariant(), 1.25}));
    EXPECT_EQ(table.record(1).values, (QVariantList{QStringLiteral("13"), QVariant(), 100.0}));
    EXPECT_TRUE(table.warnings().isEmpty());
    EXPECT_FALSE(table.isWritable());
    EXPECT_TRUE(table.readOnlyReason().contains(QStringLiteral("PRAZDNE")));
    try {
        table.append({QStringLiteral("14"), QVariant(), 2.0});
        ADD_FAILURE() << "written";
    } catch (const DbaseError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("PRAZDNE"))) << error.message().toStdString();
    }
}

TEST(DbaseForeignFiles, ProductionIndexKeepsTheTableReadOnly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("INDEX.DBF"));
    QByteArray bytes = dbfBytes({{"ODD", 'C', 3, 0}}, {" 12 "});
    bytes[28] = 1;
    ASSERT_TRUE(writeBytes(path, bytes));
    const Table table = Table::open(path, Table::Mode::ReadWrite);
    EXPECT_FALSE(table.isWritable());
    EXPECT_TRUE(table.readOnlyReason().contains(QStringLiteral(".mdx")));
    EXPECT_EQ(table.record(0).values, QVariantList{QStringLiteral("12")});
}

namespace {

/// A stored number and what it reads as: a whole number (a field without
/// decimals and a text that is one), a double, or NULL for a text that is
/// no number.
struct NumberText
{
    const char *stored;
    int decimals;
    QVariant value;
};

class NumberTexts : public testing::TestWithParam<NumberText>
{
};

NumberText whole(const char *stored, qint64 value)
{
    return {stored, 0, QVariant(value)};
}

NumberText fraction(const char *stored, int decimals, double value)
{
    return {stored, decimals, QVariant(value)};
}

NumberText none(const char *stored, int decimals)
{
    return {stored, decimals, QVariant()};
}

} // namespace

TEST_P(NumberTexts, ReadAsTheirKind)
{
    const NumberText &c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("CISLA.DBF"));
    ASSERT_TRUE(writeBytes(path, dbfBytes({{"CISLO", 'N', 20, c.decimals}}, {' ' + QByteArray(c.stored).rightJustified(20)})));
    const Table table = Table::open(path);
    const QVariant value = table.value(0, 0);
    ASSERT_EQ(value.typeId(), c.value.typeId()) << value.typeName();
    EXPECT_EQ(table.warnings().size(), c.value.isValid() ? 0 : 1);
    if (c.value.typeId() == QMetaType::LongLong) {
        EXPECT_EQ(value.toLongLong(), c.value.toLongLong());
    } else if (c.value.isValid()) {
        // The same bits: -0 keeps its sign, a decimal text its rounding.
        EXPECT_EQ(std::bit_cast<quint64>(value.toDouble()), std::bit_cast<quint64>(c.value.toDouble())) << value.toDouble();
    }
}

INSTANTIATE_TEST_SUITE_P(
    DbaseForeignFiles, NumberTexts,
    testing::Values(whole("42", 42), whole("-17", -17), whole("-0", 0), whole("007", 7), whole("+5", 5),
                    whole("123456789012345678", 123456789012345678), whole("-999999999999999999", -999999999999999999),
                    // Past 18 digits: still whole while it fits, else a double.
                    whole("4611686018427387905", 4611686018427387905), fraction("9999999999999999999", 0, 1e19),
                    fraction("99999999999999999999", 0, 1e20),
                    fraction("12.5", 0, 12.5), fraction("5.", 0, 5), fraction("-.5", 0, -0.5), fraction("1e5", 0, 1e5),
                    fraction("3", 4, 3), fraction("0.2500", 4, 0.25), fraction("-0.0000", 4, -0.0), fraction(".5", 4, 0.5),
                    fraction("0.1", 4, 0.1), fraction("1234567.8901", 4, 1234567.8901), none("12.3.4", 0), none("-", 0),
                    none(".", 4), none("1-2", 0), none("-.", 4)));
