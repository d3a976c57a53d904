#pragma once

#include <QDialog>

/// "Ukončení transakce": whether the changes of the transaction are made
/// for good. When rows of the copies were refused the dialog says how many,
/// and "NE" is the default.
class TFUkonTrans : public QDialog
{
public:
    explicit TFUkonTrans(int Chybnych, QWidget *parent = nullptr);

    [[nodiscard]] bool Potvrzeno() const { return mPotvrzeno; }

    /// Shows the dialog modally: true for "ANO - provést definitivně změny".
    [[nodiscard]] static bool Potvrdit(int Chybnych, QWidget *parent);

private:
    bool mPotvrzeno = false;
};
