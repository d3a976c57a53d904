#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

class QTableView;

namespace platform::office {
class TF1Book;
}

namespace platform::ui {

class SheetModel;

/// The window of the plain table exports: the spreadsheet control
/// (F1Book1) over its client area and the button "Uložit jako…", which
/// writes the book as a workbook (.xlsx) where the user chooses. The caller
/// fills the control, shows the window modally and saves the control's book
/// when it is closed.
class TformDoXLS : public QDialog
{
public:
    explicit TformDoXLS(QWidget *parent = nullptr);
    ~TformDoXLS() override;

    [[nodiscard]] office::TF1Book &F1Book1() const { return *mBook; }
    [[nodiscard]] QTableView *grid() const { return mGrid; }
    /// Captions shown over the first columns in place of their letters.
    void setColumnCaptions(const QStringList &captions);
    /// Where "Uložit jako…" offers to save.
    void setSuggestedFile(const QString &path) { mSuggestedFile = path; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    /// Asks for a file and writes the book there; a failure is told.
    void saveAs();

    std::unique_ptr<office::TF1Book> mBook;
    SheetModel *mModel;
    QTableView *mGrid;
    QString mSuggestedFile;
};

} // namespace platform::ui
