#pragma once

#include <QStringView>
#include <QVariantList>

namespace platform::data {

class TableData;

/// A row as filters and queries see it: its values, reachable by field index
/// or by name (compared without regard to case).
class Record
{
public:
    Record(const TableData &table, const QVariantList &values)
        : mTable(table)
        , mValues(values)
    {
    }

    [[nodiscard]] const QVariantList &values() const { return mValues; }
    [[nodiscard]] QVariant value(int field) const { return mValues.value(field); }
    /// Throws DataError for a field the table lacks.
    [[nodiscard]] QVariant value(QStringView name) const;
    /// NULL or an empty text.
    [[nodiscard]] bool isNull(QStringView name) const;

private:
    const TableData &mTable;
    const QVariantList &mValues;
};

} // namespace platform::data
