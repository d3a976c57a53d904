#pragma once

#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariantList>

namespace platform::canvas {

/// The rows a banded report runs over, read once from their table: random
/// access, fields found by name without regard to case. A field the rows do
/// not have reads as NULL, so that an item bound to it prints nothing, as the
/// designed reports did.
class ReportRows
{
public:
    ReportRows() = default;
    /// `rows` hold one value per field, in the order of `fields`.
    ReportRows(QStringList fields, QList<QVariantList> rows);

    [[nodiscard]] const QStringList &fields() const { return mFields; }
    [[nodiscard]] int rowCount() const { return int(mRows.size()); }
    /// The index of the field; -1 when the rows have none of that name.
    [[nodiscard]] int fieldIndex(QStringView name) const;
    [[nodiscard]] bool hasField(QStringView name) const { return fieldIndex(name) >= 0; }
    /// NULL (an invalid QVariant) for a field index of -1.
    [[nodiscard]] QVariant value(int row, int field) const;
    [[nodiscard]] QVariant value(int row, QStringView name) const { return value(row, fieldIndex(name)); }

private:
    QStringList mFields;
    QHash<QString, int> mIndex;
    QList<QVariantList> mRows;
};

/// One row of a report, as a group's key function sees it.
class ReportRow
{
public:
    ReportRow(const ReportRows &rows, int row) : mRows(rows), mRow(row) {}
    [[nodiscard]] QVariant value(QStringView name) const { return mRows.value(mRow, name); }
    /// The value as a number; 0 for NULL or a text that is not one.
    [[nodiscard]] double number(QStringView name) const;
    /// The value as text; empty for NULL.
    [[nodiscard]] QString text(QStringView name) const;

private:
    const ReportRows &mRows;
    int mRow;
};

} // namespace platform::canvas
