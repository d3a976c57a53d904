#pragma once

#include <QAbstractTableModel>

namespace platform::data {

class Table;

/// An editable item model over the rows a cursor sees: a row per record, a
/// column per field. Edits go through the cursor (edit, set, post), so its
/// hooks and checks apply; a refused edit changes nothing and reports false.
class TableModel : public QAbstractTableModel
{
public:
    /// The cursor must outlive the model.
    explicit TableModel(Table &table, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    /// The message of the last refused edit, as the user is told it.
    [[nodiscard]] const QString &lastError() const { return mLastError; }

private:
    /// Puts the cursor on the row shown at `row`.
    void goTo(int row) const;

    Table &mTable;
    QString mLastError;
};

} // namespace platform::data
