#include "platform/paradox/format/FieldCodec.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include <QTimeZone>

using namespace platform::paradox;

TEST(ParadoxFieldCodec, RoundTripKeepsNullDistinctFromZero)
{
    struct Case
    {
        Field field;
        Value value;
    };
    const QList<Case> cases{
        {{u"a"_qs, FieldType::Alpha, 10, 0}, Value(u"Žluťoučký"_qs.left(9))},
        {{u"a"_qs, FieldType::Alpha, 10, 0}, Value()},
        {{u"s"_qs, FieldType::Short, 2, 0}, Value(qint64(0))},
        {{u"s"_qs, FieldType::Short, 2, 0}, Value(qint64(-32767))},
        {{u"s"_qs, FieldType::Short, 2, 0}, Value()},
        {{u"i"_qs, FieldType::Long, 4, 0}, Value(qint64(0))},
        {{u"i"_qs, FieldType::Long, 4, 0}, Value(qint64(-5))},
        {{u"i"_qs, FieldType::AutoIncrement, 4, 0}, Value(qint64(2147483647))},
        {{u"n"_qs, FieldType::Number, 8, 0}, Value(0.0)},
        {{u"n"_qs, FieldType::Number, 8, 0}, Value(-1.5)},
        {{u"n"_qs, FieldType::Number, 8, 0}, Value()},
        {{u"c"_qs, FieldType::Currency, 8, 0}, Value(1234.56)},
        {{u"b"_qs, FieldType::Bcd, 17, 2}, Value(-1.23)},
        {{u"b"_qs, FieldType::Bcd, 17, 2}, Value(0.0)},
        {{u"l"_qs, FieldType::Logical, 1, 0}, Value(false)},
        {{u"l"_qs, FieldType::Logical, 1, 0}, Value(true)},
        {{u"d"_qs, FieldType::Date, 4, 0}, Value(QDate(1, 1, 1))},
        {{u"d"_qs, FieldType::Date, 4, 0}, Value(QDate(2024, 2, 29))},
        {{u"t"_qs, FieldType::Time, 4, 0}, Value(QTime(0, 0))},
        {{u"t"_qs, FieldType::Time, 4, 0}, Value(QTime(23, 59, 59, 999))},
        {{u"@"_qs, FieldType::Timestamp, 8, 0},
         Value(QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 1), QTimeZone::utc()))},
        {{u"y"_qs, FieldType::Bytes, 4, 0}, Value(QByteArray("\x01\x00\x02\x00", 4))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(1, fieldTypeLetter(c.field.type).toLatin1()));
        const QByteArray bytes = encodeField(c.field, c.value, 1250);
        ASSERT_EQ(bytes.size(), c.field.size);
        EXPECT_EQ(decodeField(c.field, bytes.constData(), 1250), c.value);
    }
}

TEST(ParadoxFieldCodec, StoredByteOrderIsValueOrder)
{
    const Field number{u"n"_qs, FieldType::Number, 8, 0};
    const QList<double> ascending{-1e10, -2.5, -0.0001, 0.0, 0.0001, 3.0, 1e300};
    for (qsizetype i = 1; i < ascending.size(); ++i)
        EXPECT_LT(encodeField(number, Value(ascending[i - 1]), 1250), encodeField(number, Value(ascending[i]), 1250));
}

TEST(ParadoxFieldCodec, RejectsWhatTheFieldCannotHold)
{
    EXPECT_THROW((void)encodeField({u"s"_qs, FieldType::Short, 2, 0}, Value(qint64(40000)), 1250), FieldCodecError);
    EXPECT_THROW((void)encodeField({u"a"_qs, FieldType::Alpha, 3, 0}, Value(u"abcd"_qs), 1250), FieldCodecError);
    EXPECT_THROW((void)encodeField({u"i"_qs, FieldType::Long, 4, 0}, Value(1.5), 1250), FieldCodecError);
    const QByteArray badTime = encodeField({u"i"_qs, FieldType::Long, 4, 0}, Value(qint64(90'000'000)), 1250);
    EXPECT_THROW((void)decodeField({u"t"_qs, FieldType::Time, 4, 0}, badTime.constData(), 1250), FieldCodecError);
}

TEST(ParadoxFieldCodec, DecodesAsGivenOnlyWhereTheBytesGiveTheValueBack)
{
    struct Case
    {
        Field field;
        Value value;
        bool asGiven;
    };
    const QList<Case> cases{
        {{u"a"_qs, FieldType::Alpha, 10, 0}, Value(u"JS 12 ~x"_qs), true},
        {{u"a"_qs, FieldType::Alpha, 10, 0}, Value(u"buk lesní"_qs), false},
        {{u"a"_qs, FieldType::Alpha, 10, 0}, Value(QString()), false}, // empty text is stored as NULL
        {{u"a"_qs, FieldType::Alpha, 10, 0}, Value(u"a\tb"_qs), false},
        {{u"s"_qs, FieldType::Short, 2, 0}, Value(qint64(-32767)), true},
        {{u"i"_qs, FieldType::Long, 4, 0}, Value(qint64(0)), true},
        {{u"i"_qs, FieldType::AutoIncrement, 4, 0}, Value(), false}, // numbered when written
        {{u"n"_qs, FieldType::Number, 8, 0}, Value(-0.0), true},
        {{u"n"_qs, FieldType::Number, 8, 0}, Value(0.1), true},
        {{u"n"_qs, FieldType::Number, 8, 0}, Value(std::nan("")), false},
        {{u"c"_qs, FieldType::Currency, 8, 0}, Value(1234.56), true},
        {{u"b"_qs, FieldType::Bcd, 17, 2}, Value(1.234), false}, // rounded to its decimals
        {{u"l"_qs, FieldType::Logical, 1, 0}, Value(false), true},
        {{u"d"_qs, FieldType::Date, 4, 0}, Value(QDate(1, 1, 1)), true},
        {{u"d"_qs, FieldType::Date, 4, 0}, Value(QDate(2024, 2, 29)), true},
        {{u"t"_qs, FieldType::Time, 4, 0}, Value(QTime(23, 59, 59, 999)), true},
        {{u"@"_qs, FieldType::Timestamp, 8, 0}, Value(QDateTime(QDate(1999, 12, 31), QTime(23, 59))), false},
        {{u"y"_qs, FieldType::Bytes, 4, 0}, Value(QByteArray("\x01", 1)), false}, // padded
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(1, fieldTypeLetter(c.field.type).toLatin1()));
        EXPECT_EQ(decodesAsGiven(c.field, c.value), c.asGiven);
        if (c.asGiven) {
            const QByteArray bytes = encodeField(c.field, c.value, 852);
            EXPECT_EQ(decodeField(c.field, bytes.constData(), 852), c.value);
        }
    }
}

TEST(ParadoxFieldCodec, TypedReadsGiveWhatTheValueGives)
{
    const Field alpha{u"a"_qs, FieldType::Alpha, 6, 0};
    const Field shortField{u"s"_qs, FieldType::Short, 2, 0};
    const Field longField{u"i"_qs, FieldType::Long, 4, 0};
    const Field counter{u"+"_qs, FieldType::AutoIncrement, 4, 0};
    const Field number{u"n"_qs, FieldType::Number, 8, 0};
    const Field money{u"c"_qs, FieldType::Currency, 8, 0};
    const auto stored = [](const Field &field, const Value &value) { return encodeField(field, value, 852); };
    const QList<std::pair<Field, QByteArray>> cases{
        {alpha, stored(alpha, Value(u"buk lesní"_qs.left(6)))},
        {alpha, stored(alpha, Value())},
        {alpha, QByteArray("\0x\0\0\0\0", 6)}, // another program's leftover after the end
        {alpha, QByteArray("abcdef", 6)},      // no NUL: the text fills the field
        {shortField, stored(shortField, Value(qint64(-32767)))},
        {shortField, stored(shortField, Value())},
        {longField, stored(longField, Value(qint64(-5)))},
        {counter, stored(counter, Value(qint64(2147483647)))},
        {number, stored(number, Value(-0.5))},
        {number, stored(number, Value(2.5))},
        {number, stored(number, Value())},
        {money, stored(money, Value(1234.56))},
    };
    for (const auto &[field, bytes] : cases) {
        SCOPED_TRACE(std::string(1, fieldTypeLetter(field.type).toLatin1()) + " " + bytes.toHex().toStdString());
        const Value value = decodeField(field, bytes.constData(), 852);
        const std::optional<qint64> whole = decodeWholeField(field, bytes.constData());
        const std::optional<double> real = decodeRealField(field, bytes.constData());
        const std::optional<QString> text = decodeTextField(field, bytes.constData(), 852);
        EXPECT_EQ(whole.has_value(), field.type == FieldType::Short || field.type == FieldType::Long
                                         || field.type == FieldType::AutoIncrement);
        EXPECT_EQ(real.has_value(), field.type == FieldType::Number || field.type == FieldType::Currency);
        EXPECT_EQ(text.has_value(), field.type == FieldType::Alpha);
        if (value.isNull()) { // NULL reads as nothing: 0, or the null text
            EXPECT_EQ(whole.value_or(0), 0);
            EXPECT_EQ(real.value_or(0.0), 0.0);
            EXPECT_TRUE(text.value_or(QString()).isNull());
        } else if (whole) {
            EXPECT_EQ(*whole, value.as<qint64>());
        } else if (real) {
            EXPECT_EQ(std::bit_cast<quint64>(*real), std::bit_cast<quint64>(value.as<double>()));
        } else {
            ASSERT_TRUE(text);
            EXPECT_EQ(*text, value.as<QString>());
            EXPECT_EQ(text->isNull(), value.as<QString>().isNull());
        }
    }
    // Other fields are left to decodeField.
    const Field date{u"d"_qs, FieldType::Date, 4, 0};
    const QByteArray day = stored(date, Value(QDate(2024, 2, 29)));
    EXPECT_FALSE(decodeWholeField(date, day.constData()));
    EXPECT_FALSE(decodeRealField(date, day.constData()));
    EXPECT_FALSE(decodeTextField(date, day.constData(), 852));
}

TEST(ParadoxFieldCodec, NullIsToldFromEveryByteOfFieldsOfEverySize)
{
    // Fields are told empty a word at a time, the last bytes in a load that
    // may overlap those seen: every size, a byte set at each place, and the
    // bytes beside the field set, which no load may take in.
    for (int size = 1; size <= 70; ++size) {
        const Field field{u"a"_qs, FieldType::Alpha, size, 0};
        QByteArray record(size + 16, '\x7f');
        char *bytes = record.data() + 8;
        std::fill(bytes, bytes + size, '\0');
        EXPECT_TRUE(isNullField(field, bytes)) << size;
        for (int at = 0; at < size; ++at) {
            bytes[at] = '\x01';
            EXPECT_FALSE(isNullField(field, bytes)) << size << " " << at;
            bytes[at] = '\0';
        }
    }
}
