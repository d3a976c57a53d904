#include "platform/canvas/ReportRows.h"

namespace platform::canvas {

ReportRows::ReportRows(QStringList fields, QList<QVariantList> rows)
    : mFields(std::move(fields))
    , mRows(std::move(rows))
{
    for (int i = 0; i < mFields.size(); ++i)
        mIndex.insert(mFields[i].toCaseFolded(), i);
}

int ReportRows::fieldIndex(QStringView name) const
{
    return mIndex.value(name.toString().toCaseFolded(), -1);
}

QVariant ReportRows::value(int row, int field) const
{
    if (field < 0 || row < 0 || row >= mRows.size())
        return {};
    const QVariantList &values = mRows[row];
    return field < values.size() ? values[field] : QVariant();
}

double ReportRow::number(QStringView name) const
{
    return value(name).toDouble();
}

QString ReportRow::text(QStringView name) const
{
    const QVariant v = value(name);
    return v.isNull() ? QString() : v.toString();
}

} // namespace platform::canvas
