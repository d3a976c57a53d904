#include "platform/ui/qt/SheetModel.h"

#include "platform/office/Workbook.h"

#include <algorithm>

namespace platform::ui {

SheetModel::SheetModel(std::shared_ptr<office::Workbook> book, int sheet, QObject *parent)
    : QAbstractTableModel(parent)
    , mBook(std::move(book))
    , mSheet(sheet)
{
    refresh();
}

void SheetModel::refresh()
{
    beginResetModel();
    const office::Worksheet &sheet = mBook->sheet(mSheet);
    mRows = sheet.lastRow();
    mColumns = sheet.lastColumn();
    endResetModel();
}

void SheetModel::setColumnCaptions(const QStringList &captions)
{
    mCaptions = captions;
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, mColumns - 1));
}

int SheetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : mRows;
}

int SheetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : mColumns;
}

QVariant SheetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const office::Worksheet &sheet = mBook->sheet(mSheet);
    const int row = index.row() + 1;
    const int column = index.column() + 1;
    const auto number = sheet.number(row, column);
    if (role == Qt::TextAlignmentRole)
        return number ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    QString text = sheet.text(row, column);
    if (number)
        text.replace(u'.', u',');
    return text;
}

QVariant SheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return QString::number(section + 1);
    return section < mCaptions.size() ? mCaptions.at(section) : office::columnName(section + 1);
}

} // namespace platform::ui
