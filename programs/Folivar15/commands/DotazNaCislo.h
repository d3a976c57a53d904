#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

/// The prompt for one number: a line of text over the edit `EdCislo`
/// (starting with "0"). It has no buttons: the user types and closes the
/// window, and the caller reads the edit whatever it holds.
class TFdotazNaCislo : public QDialog
{
public:
    explicit TFdotazNaCislo(QWidget *parent = nullptr);

    QLabel *Label1;
    QLineEdit *EdCislo;
};
