#pragma once

#include "programs/Sardek15/checks/TabulkaChyb.h"

#include <QAbstractTableModel>
#include <QDialog>

class QTableView;

// The error grid "Seznam chyb" (button "Chyby - databáze"): every field of
// the error table in the table's order and its rows in the order the run
// wrote them, read-only.

/// The error table as a read-only table model.
class TModelChyb final : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    /// Shows `obsah` in place of what was shown.
    void Nastav(TObsahTabulkyChyb obsah);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;

private:
    TObsahTabulkyChyb mObsah;
};

/// The grid window, 614 × 487 pixels, one grid filling it.
class TSpx_Chyby final : public QDialog
{
public:
    explicit TSpx_Chyby(QWidget *parent = nullptr);

    /// Reads the error table of `slozka` into the grid; a table that cannot
    /// be read (none before the first run) leaves the grid empty, untold.
    void FormShow(const QString &slozka);

    [[nodiscard]] const TModelChyb &Model() const { return mModel; }

private:
    TModelChyb mModel;
    QTableView *mDBGrid1;
};
