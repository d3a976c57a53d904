#pragma once

#include <QList>
#include <QString>

namespace platform::data {

/// The kind of value a field holds, the same for every table kind. Values
/// travel as QVariant: an invalid QVariant is NULL; String and Memo hold
/// QString, Integer qint64, Float double, Boolean bool, Date QDate, Time
/// QTime, DateTime QDateTime, Bytes QByteArray.
enum class FieldType { String, Integer, Float, Boolean, Date, Time, DateTime, Memo, Bytes };

/// One column of a table. `size` is the width of a String (characters) or of a
/// dBase number, and for a Paradox Integer its bytes: 2 for a short integer
/// (S), 0 (or 4) for a long one (I); 0 where the kind has no width.
struct FieldDef
{
    QString name;
    FieldType type = FieldType::String;
    int size = 0;
    int decimals = 0;

    friend bool operator==(const FieldDef &, const FieldDef &) = default;
};

using FieldDefs = QList<FieldDef>;

} // namespace platform::data
