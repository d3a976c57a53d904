#include "platform/data/TableModel.h"

#include "platform/data/ErrorText.h"
#include "platform/data/Table.h"

#include <exception>

namespace platform::data {

TableModel::TableModel(Table &table, QObject *parent)
    : QAbstractTableModel(parent)
    , mTable(table)
{
}

int TableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !mTable.isOpen() ? 0 : mTable.recordCount();
}

int TableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(mTable.fields().size());
}

void TableModel::goTo(int row) const
{
    const int current = mTable.recordNumber();
    if (current == 0) {
        mTable.first();
        mTable.moveBy(row);
    } else if (current != row + 1) {
        mTable.moveBy(row + 1 - current);
    }
}

QVariant TableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    goTo(index.row());
    return role == Qt::DisplayRole ? QVariant(mTable.asString(index.column())) : mTable.value(index.column());
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section < mTable.fields().size() ? QVariant(mTable.fields().at(section).name) : QVariant();
    return section + 1;
}

Qt::ItemFlags TableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (index.isValid() && mTable.isWritable())
        result |= Qt::ItemIsEditable;
    return result;
}

bool TableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    goTo(index.row());
    try {
        mTable.edit();
        mTable.setValue(index.column(), value);
        mTable.post();
    } catch (const std::exception &error) {
        mLastError = errorText(error);
        if (mTable.state() != Table::State::Browse)
            mTable.cancel();
        return false;
    }
    mLastError.clear();
    // A changed key can move rows: show the table afresh.
    beginResetModel();
    endResetModel();
    return true;
}

} // namespace platform::data
