#pragma once

#include "programs/Sardek15/shell/SpKont.h"

#include <QHash>
#include <QMainWindow>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QWidget;
class TSpx_Chyby;

/// The checks window: the buttons of the program, the file name of the
/// rule-set file, the status line of the run and the 127 check boxes laid
/// out by number in a scrolling area; the 11 boxes of the state-forest
/// checks are in their own window ("Kontroly DAZ"). "Chyby - databáze" shows
/// the error table of the data folder in a grid, "Chyby sestava" its printed
/// list in the print preview. A box that receives the
/// focus marks the set as changed. While a run goes on only the interrupt
/// stays enabled. Closing asks to save a changed set and ends the program.
class TSPX_Kont : public QMainWindow
{
public:
    explicit TSPX_Kont(QWidget *parent = nullptr);
    ~TSPX_Kont() override;

    /// The first showing's start-up with the running program's version.
    void FormShow();
    /// The same with a given file version (tests).
    void FormShow(const QString &verzeSouboru);

    [[nodiscard]] TSpKont &Ovladac() { return mOvladac; }
    /// The box of that number, in either window.
    [[nodiscard]] QCheckBox *Policko(int cislo) const { return mPolicka.value(cislo); }
    /// The state-forest checks window.
    [[nodiscard]] QWidget *OknoDaz() const { return mOknoDaz; }
    /// The error grid window.
    [[nodiscard]] TSpx_Chyby *OknoChyb() const { return mChyby; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    /// Shows what the controller holds now.
    void Obnov();

    TSpKont mOvladac;
    QWidget *mOknoDaz;
    TSpx_Chyby *mChyby;
    QHash<int, QCheckBox *> mPolicka;
    QLineEdit *mEdAdrKont;
    QLineEdit *mEdit1;
    QPushButton *mButPrer;
    QList<QPushButton *> mPrikazy;
};
