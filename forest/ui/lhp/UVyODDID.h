#pragma once

#include <QDialog>
#include <QStringList>

class QLineEdit;

/// "Výběr ODD_ID": the identities the destination unit has for a
/// compartment, and the edit with the identity the copied rows take
/// (pre-filled with the first).
class TFVyODDID : public QDialog
{
public:
    TFVyODDID(const QString &Odd, const QStringList &Identity, QWidget *parent = nullptr);

    [[nodiscard]] QString NoveODD_ID() const;

    /// Shows the dialog modally; the text left in the edit.
    [[nodiscard]] static QString Vyber(const QString &Odd, const QStringList &Identity, QWidget *parent);

private:
    QLineEdit *mNove;
};
