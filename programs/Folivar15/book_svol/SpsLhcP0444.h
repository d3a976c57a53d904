#pragma once

#include <QDialog>
#include <QStringList>

class QTableWidget;

/// The dialog of the list by the renumbering overlay: the units (LHC) of the
/// overlay to list from, typed one a row into its grid; an empty grid lists
/// from every unit.
class TFSpsLhcP0444 : public QDialog
{
public:
    explicit TFSpsLhcP0444(QWidget *parent = nullptr);

    /// True after "Provést", false after "Storno" and whenever it is shown.
    [[nodiscard]] bool Provedeno() const { return mProvedeno; }
    /// The texts of the grid's cells, from the first row.
    [[nodiscard]] QStringList Bunky() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QTableWidget *mStringGrid1 = nullptr;
    bool mProvedeno = false;
};
