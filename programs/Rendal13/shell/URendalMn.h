#pragma once

#include "programs/Rendal13/shell/RendalMn.h"

#include <QMainWindow>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;

/// The main window of the output-tables program, "LHP - Rendal": the data
/// folder, name, code and validity of the loaded unit, the version, the
/// plan-outline check box and the main menu built from its table. Closing
/// it ends the run (the work files go when asked) and the program.
class TFRendalMn : public QMainWindow
{
public:
    explicit TFRendalMn(QWidget *parent = nullptr);
    ~TFRendalMn() override;

    /// The first showing's start-up with the running program's version;
    /// false when it failed (its message said why), and the window shows
    /// nothing of a unit then.
    [[nodiscard]] bool FormShow();
    /// The same with a given file version (tests).
    [[nodiscard]] bool FormShow(const QString &verzeSouboru);

    [[nodiscard]] TRendalMn &Ovladac() { return mOvladac; }
    /// Enables the entries whose commands exist by now.
    void ObnovMenu();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void VytvorMenu();

    TRendalMn mOvladac;
    QLineEdit *mECestaData;
    QLineEdit *mELHCNaz;
    QLineEdit *mELHCKod;
    QLineEdit *mELHPOD;
    QLabel *mLabel5;
    QCheckBox *mOsnova;
    QList<QAction *> mPolozky;
};
