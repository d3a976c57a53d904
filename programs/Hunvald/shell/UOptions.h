#pragma once

#include <QDialog>

class QLineEdit;

/// The settings file of the field notebook, "Hunvald.ini" beside vqv.ini.
[[nodiscard]] QString SouborNastaveniZapisniku();

/// "Nastavení": the one option of the field notebook, the maximum number of
/// damage entries written per species, kept in the program's settings file.
class TFOptions final : public QDialog
{
public:
    explicit TFOptions(QWidget *rodic = nullptr);

    /// The edit's text as a whole number not below 0, 2 when it is none;
    /// the number is written back into the edit and, when it changed, into
    /// the settings file (a failed write is told, the number used all the
    /// same).
    int PocetPoskozeni();
    [[nodiscard]] QLineEdit *EPocPosk() const { return mEPocPosk; }

private:
    QLineEdit *mEPocPosk;
};
