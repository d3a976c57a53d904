#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TLesniCelek;

/// "Kopirování porostní skupiny": copies the unit's current stand group (or,
/// in stand mode, the current stand) to the place typed into the target
/// row. The opener fills both rows, locks the source row, chooses the mode
/// and shows the dialog modally, which starts in the target sub-compartment; it closes with Hotovo() once the copy is
/// inserted, and stays open after a refusal.
class TFDilPorPsk : public QDialog
{
public:
    explicit TFDilPorPsk(QWidget *parent = nullptr);

    void SetLesniCelek(TLesniCelek *celek) { mCelek = celek; }
    /// Stand mode: caption "Kopírování porostu" and the stand-group fields
    /// with their captions hidden.
    void NastavRezimPorostu();
    /// A copy was inserted.
    [[nodiscard]] bool Hotovo() const { return mHotovo; }

    QLineEdit *EdOdd = nullptr;
    QLineEdit *EdDil = nullptr;
    QLineEdit *EdPor = nullptr;
    QLineEdit *EdPSK = nullptr;
    QLineEdit *EdOddKam = nullptr;
    QLineEdit *EdDilKam = nullptr;
    QLineEdit *EdPorKam = nullptr;
    QLineEdit *EdPSKKam = nullptr;
    QPushButton *ButOK = nullptr;
    QPushButton *ButCancel = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    /// Enter moves on: sub-compartment, stand, stand group, "Zkopírovat".
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ButOKClick();

    QLabel *LabPSK = nullptr;
    QLabel *LabPSKKam = nullptr;
    TLesniCelek *mCelek = nullptr;
    bool mHotovo = false;
};
