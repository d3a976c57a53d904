#pragma once

#include "programs/Folivar15/shell/VybHkPt.h"

#include <QMainWindow>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;

/// The main window of the print program: the data folder of the loaded unit,
/// the version, the three options and the main menu built from its table.
/// Closing it stores the print font and ends the program.
class TFVybHkPt : public QMainWindow
{
public:
    explicit TFVybHkPt(QWidget *parent = nullptr);
    ~TFVybHkPt() override;

    /// The first showing's start-up (TVybHkPt::NactiCelek with the running
    /// program's version), then the window shows the unit. Throws what the
    /// start-up throws; the window shows nothing of a unit then.
    void FormShow();
    /// The same with a given file version (tests).
    void FormShow(const QString &verzeSouboru);

    [[nodiscard]] TVybHkPt &Ovladac() { return mOvladac; }
    /// Enables the menu items whose commands exist by now.
    void ObnovMenu();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void VytvorMenu();
    /// The width of the menu bar's items in one row.
    [[nodiscard]] int SirkaMenu() const;

    TVybHkPt mOvladac;
    QLineEdit *mEdit2;
    QLineEdit *mEdit1;
    QLabel *mLFileVersion;
    QLabel *mLPopisVerze;
    QCheckBox *mChOdkor;
    QCheckBox *mChUkonTisk;
    QLineEdit *mEdFont;
    QList<QAction *> mPolozky;
};
