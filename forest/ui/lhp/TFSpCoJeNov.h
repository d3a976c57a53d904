#pragma once

#include <QDialog>

/// "Co je nového ?": the release notes of the suite, newest first, in a
/// read-only memo filling the dialog.
class TFSpCoJeNov : public QDialog
{
public:
    explicit TFSpCoJeNov(QWidget *parent = nullptr);

    /// The notes: for each version a heading with its number and date, then
    /// the changes.
    [[nodiscard]] static QString Poznamky();

    /// The command "Co je nového": the dialog shown modally.
    static void Ukaz(QWidget *parent = nullptr);
};
