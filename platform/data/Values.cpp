#include "platform/data/Values.h"

#include "platform/data/DataError.h"
#include "platform/data/TableBackend.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>

namespace platform::data {

namespace {

[[noreturn]] void misfit(const FieldDef &field, const QVariant &value, const QString &why)
{
    throw DataError(QStringLiteral("field %1: value \"%2\" %3").arg(field.name, value.toString(), why));
}

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool isWhole(const QVariant &value)
{
    return isNumber(value) && value.typeId() != QMetaType::Double && value.typeId() != QMetaType::Float;
}

double parseNumber(const FieldDef &field, const QVariant &value)
{
    // Keys and values mostly come as int or qint64: taken without QVariant's
    // conversion.
    if (value.typeId() == QMetaType::Int)
        return *static_cast<const int *>(value.constData());
    if (value.typeId() == QMetaType::LongLong)
        return double(*static_cast<const qint64 *>(value.constData()));
    if (isNumber(value))
        return value.toDouble();
    QString text = value.toString().trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok)
        misfit(field, value, QStringLiteral("is not a number"));
    return number;
}

bool isBlankText(const QVariant &value)
{
    return value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty();
}

QVariant toInteger(const FieldDef &field, const QVariant &value)
{
    if (value.typeId() == QMetaType::Int)
        return QVariant(qint64(*static_cast<const int *>(value.constData())));
    if (isWhole(value))
        return QVariant(value.toLongLong());
    const double number = parseNumber(field, value);
    if (number != std::floor(number) || std::abs(number) > 9.0e15)
        misfit(field, value, QStringLiteral("is not a whole number"));
    return QVariant(static_cast<qint64>(number));
}

QVariant convertTo(const FieldDef &field, const QVariant &value, QMetaType::Type type)
{
    if (value.typeId() == type)
        return value;
    QVariant copy = value;
    if (!copy.convert(QMetaType(type)) || !copy.isValid())
        misfit(field, value, QStringLiteral("is of the wrong kind"));
    return copy;
}

} // namespace

QVariant coerceValue(const FieldDef &field, const QVariant &value)
{
    // A number of its field's own kind, most values set, is taken at once.
    if ((value.typeId() == QMetaType::LongLong && field.type == FieldType::Integer)
        || (value.typeId() == QMetaType::Double && field.type == FieldType::Float))
        return value;
    if (!value.isValid() || value.isNull())
        return {};
    if (field.type != FieldType::String && field.type != FieldType::Memo && isBlankText(value))
        return {};
    // Most values come as their field holds them (a copy, a typed read).
    if (fitsAsItIs(field, value))
        return value;
    switch (field.type) {
    case FieldType::String: {
        const QString text = value.toString();
        if (field.size > 0 && text.size() > field.size)
            misfit(field, value, QStringLiteral("is longer than %1 characters").arg(field.size));
        return text;
    }
    case FieldType::Memo:
        return value.toString();
    case FieldType::Integer:
        return toInteger(field, value);
    case FieldType::Float:
        return QVariant(parseNumber(field, value));
    case FieldType::Boolean:
        return convertTo(field, value, QMetaType::Bool);
    case FieldType::Date:
        return convertTo(field, value, QMetaType::QDate);
    case FieldType::Time:
        return convertTo(field, value, QMetaType::QTime);
    case FieldType::DateTime:
        return convertTo(field, value, QMetaType::QDateTime);
    case FieldType::Bytes:
        return convertTo(field, value, QMetaType::QByteArray);
    }
    return value;
}

bool fitsAsItIs(const FieldDef &field, const QVariant &value)
{
    switch (field.type) {
    case FieldType::String:
        return value.typeId() == QMetaType::QString &&
               (field.size <= 0 || static_cast<const QString *>(value.constData())->size() <= field.size);
    case FieldType::Integer:
        return value.typeId() == QMetaType::LongLong;
    case FieldType::Float:
        return value.typeId() == QMetaType::Double;
    default:
        return false;
    }
}

bool isBlank(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return true;
    case QMetaType::QString:
        return static_cast<const QString *>(value.constData())->isEmpty();
    case QMetaType::LongLong:
    case QMetaType::Double:
        return false;
    default:
        return value.isNull();
    }
}

int compareValues(const QVariant &a, const QVariant &b, const TableBackend &backend)
{
    // Keys are mostly numbers (ID, VAZBA; Paradox stores them as N, read as
    // doubles): compare those of one kind at once.
    if (a.typeId() == QMetaType::LongLong && b.typeId() == QMetaType::LongLong) {
        const qint64 x = *static_cast<const qint64 *>(a.constData());
        const qint64 y = *static_cast<const qint64 *>(b.constData());
        return (x > y) - (x < y);
    }
    if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double) {
        const double x = *static_cast<const double *>(a.constData());
        const double y = *static_cast<const double *>(b.constData());
        return (x > y) - (x < y);
    }
    const bool aNull = isBlank(a);
    const bool bNull = isBlank(b);
    if (aNull || bNull)
        return int(bNull) - int(aNull);
    if (isNumber(a) && isNumber(b)) {
        if (isWhole(a) && isWhole(b)) {
            const qint64 x = a.toLongLong();
            const qint64 y = b.toLongLong();
            return (x > y) - (x < y);
        }
        const double x = a.toDouble();
        const double y = b.toDouble();
        return (x > y) - (x < y);
    }
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return backend.compareText(a.toString(), b.toString());
    const QPartialOrdering order = QVariant::compare(a, b);
    if (order == QPartialOrdering::Less)
        return -1;
    if (order == QPartialOrdering::Greater)
        return 1;
    return 0;
}

int compareKeyPrefix(const QVariantList &key, const QVariantList &prefix, const TableBackend &backend)
{
    const qsizetype n = std::min(key.size(), prefix.size());
    for (qsizetype i = 0; i < n; ++i)
        if (const int order = compareValues(key[i], prefix[i], backend))
            return order;
    return 0;
}

} // namespace platform::data
