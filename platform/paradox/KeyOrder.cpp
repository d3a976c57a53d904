#include "platform/paradox/KeyOrder.h"

#include "platform/paradox/TableError.h"

namespace platform::paradox {

int compareKeyValue(const Value &a, const Value &b, const Field &field, Collation collation, int codePage)
{
    if (a.isNull() || b.isNull())
        return int(!a.isNull()) - int(!b.isNull());
    const auto order = [](const auto &x, const auto &y) { return x < y ? -1 : (y < x ? 1 : 0); };
    if (field.type == FieldType::Alpha)
        return compareText(collation, codePage, a.as<QString>(), b.as<QString>());
    if (a.holds<qint64>() && b.holds<qint64>())
        return order(a.as<qint64>(), b.as<qint64>());
    if (a.holds<double>() && b.holds<double>())
        return order(a.as<double>(), b.as<double>());
    if (a.holds<bool>() && b.holds<bool>())
        return order(a.as<bool>(), b.as<bool>());
    if (a.holds<QDate>() && b.holds<QDate>())
        return order(a.as<QDate>(), b.as<QDate>());
    if (a.holds<QTime>() && b.holds<QTime>())
        return order(a.as<QTime>(), b.as<QTime>());
    if (a.holds<QDateTime>() && b.holds<QDateTime>())
        return order(a.as<QDateTime>(), b.as<QDateTime>());
    if (a.holds<QByteArray>() && b.holds<QByteArray>())
        return order(a.as<QByteArray>(), b.as<QByteArray>());
    throw TableError(QString(), QStringLiteral("key value of the wrong kind for field %1").arg(field.name));
}

int compareKeys(const QList<Value> &a, const QList<Value> &b, const QList<Field> &fields, Collation collation,
                int codePage)
{
    const qsizetype n = std::min({a.size(), b.size(), fields.size()});
    for (qsizetype i = 0; i < n; ++i)
        if (const int c = compareKeyValue(a[i], b[i], fields[i], collation, codePage))
            return c;
    return 0;
}

} // namespace platform::paradox
