#pragma once

#include "programs/Fendol15/prenos/Prenos.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

/// The clash dialog: what to do with an item the target already holds.
/// Its answer Volba: "N" keep the old one, "D" load the new one as another
/// under the designation typed into EditOzn, "P" delete the old one and
/// load the new one, "S" merge both; closed without a button it stays as it
/// was shown ("Z", or "ZD"), and the transfer asks again.
class TFNahraj : public QDialog
{
public:
    explicit TFNahraj(QWidget *Rodic = nullptr);

    /// Shows the dialog modally for one clash (the question of the transfer).
    TOdpovedStretu Zeptej(const QString &Radek, bool Sehratelna, const QString &Volba);

    [[nodiscard]] QString Volba() const { return mVolba; }

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QPushButton *Button3;
    QPushButton *Button1;
    QPushButton *ButPrehrat;
    QPushButton *ButtonS;
    QLabel *LabelOzn;
    QLineEdit *EditOzn;

private:
    /// Sets the answer and closes.
    void Zvol(const QString &Volba);
    /// "D": the edit line and its label shown, the focus in the edit line.
    void NovaOznaceni();

    QString mVolba = QStringLiteral("Z");
};
