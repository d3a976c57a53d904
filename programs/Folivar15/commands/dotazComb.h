#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

/// The question of the computation commands: three lines, the answers "Ano",
/// "Ne" and (when shown) "Ano všem", "Ne všem", and the choices of the
/// recognised seed stands: the region, the species ("*" for all) and the
/// phenotype classes ("A,B" or "C"). Esc and the close box answer "Ne";
/// Enter presses the focused button, else "Ano".
class TFdotazComb : public QDialog
{
public:
    explicit TFdotazComb(QWidget *parent = nullptr);

    /// The region items, code before the "-".
    [[nodiscard]] static const QStringList &PolozkyKraju();

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QComboBox *ComboBox1;
    QLineEdit *EdDrev;
    QRadioButton *RadButAB;
    QRadioButton *RadButC;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;
    QPushButton *ButAnoVsem;
    QPushButton *ButNeVsem;

    /// The answer: true for "Ano" or "Ano všem".
    [[nodiscard]] bool Odpoved() const { return mOdpoved; }
    /// Whether the answer holds for all further questions of the kind.
    [[nodiscard]] bool ProVsechny() const { return mProVsechny; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    /// Closes with that answer.
    void Odpovez(bool odpoved, bool proVsechny);

    bool mOdpoved = false;
    bool mProVsechny = false;
};
