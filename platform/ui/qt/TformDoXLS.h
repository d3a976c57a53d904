#pragma once

#include <QDialog>

#include <memory>

class QTableView;

namespace platform::office {
class TF1Book;
}

namespace platform::ui {

class SheetModel;

/// The window of the plain table exports: the spreadsheet control
/// (F1Book1) over its whole client area. The caller fills the control, shows
/// the window modally and saves the control's book when it is closed.
class TformDoXLS : public QDialog
{
public:
    explicit TformDoXLS(QWidget *parent = nullptr);
    ~TformDoXLS() override;

    [[nodiscard]] office::TF1Book &F1Book1() const { return *mBook; }
    [[nodiscard]] QTableView *grid() const { return mGrid; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<office::TF1Book> mBook;
    SheetModel *mModel;
    QTableView *mGrid;
};

} // namespace platform::ui
