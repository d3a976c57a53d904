#pragma once

#include "programs/Quarnex15/shell/Prev_hl.h"

#include <QMainWindow>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

/// The conversion window: the status line Edit1, the version, one button
/// per conversion (from the button table; those without a handler yet are
/// disabled) and the hidden protocol memo. While a run goes every button
/// is disabled.
class TFPrev_hl : public QMainWindow
{
public:
    explicit TFPrev_hl(QWidget *parent = nullptr);
    ~TFPrev_hl() override;

    /// The first showing's start-up: the caption from the running program's
    /// version and a new unit.
    void FormShow();
    /// The same with a given file version (tests).
    void FormShow(const QString &verzeSouboru);

    [[nodiscard]] TPrev_hl &Ovladac() { return mOvladac; }
    /// Enables the buttons that have a handler.
    void ObnovTlacitka();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    TPrev_hl mOvladac;
    QLineEdit *mEdit1;
    QLabel *mLFileVersion;
    QLabel *mLPopisVerze;
    QPlainTextEdit *mMemo1;
    QList<QPushButton *> mTlacitka;
};
