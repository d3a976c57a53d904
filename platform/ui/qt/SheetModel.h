#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <memory>

namespace platform::office {
class Workbook;
}

namespace platform::ui {

/// A worksheet shown in a grid, read-only: columns "A", "B" ... or the
/// captions given for them, rows numbered from 1, numbers with the Czech
/// decimal comma.
class SheetModel : public QAbstractTableModel
{
public:
    SheetModel(std::shared_ptr<office::Workbook> book, int sheet, QObject *parent = nullptr);

    /// Takes the sheet's present size and content.
    void refresh();
    /// Captions of the first columns, shown in place of their letters.
    void setColumnCaptions(const QStringList &captions);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<office::Workbook> mBook;
    int mSheet;
    QStringList mCaptions;
    int mRows = 0;
    int mColumns = 0;
};

} // namespace platform::ui
