#pragma once

#include <QDialog>

class QAbstractItemModel;
class QLabel;
class QTableView;

namespace platform::ui {

/// The table window: a title line (Label1) over a grid (DBGrid1) in which
/// the user edits the rows of a model.
class TTabulkaForm : public QDialog
{
public:
    TTabulkaForm(const QString &title, QAbstractItemModel &model, QWidget *parent = nullptr);

    [[nodiscard]] QLabel *Label1() const { return mLabel; }
    [[nodiscard]] QTableView *DBGrid1() const { return mGrid; }

private:
    QLabel *mLabel;
    QTableView *mGrid;
};

} // namespace platform::ui
