#pragma once

#include "programs/Folivar15/book_svol/Uvybsvol.h"

#include <QDialog>

#include <map>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableWidget;
class TMrizkaSeznamu;

/// The selection form "Výběr tisku hospodářské  knihy  pro SVOL": the list
/// with its buttons at the left, the commands, the number edits, the page
/// mode, the options and the species of the records columns at the right.
/// Every control shows a value of its TVybSVOL and calls its handlers.
class TFVybSVOL : public QDialog
{
public:
    explicit TFVybSVOL(QWidget *parent = nullptr);
    ~TFVybSVOL() override;

    /// What the main window hands over before showing the form.
    void SetCelek(TLesniCelek *celek) { mVyber.Celek = celek; }
    void SetUkoncovatTisk(bool ukoncovat) { mVyber.UkoncovatTisk = ukoncovat; }

    /// Reads the species, lists the stands, shows the form modally and
    /// writes the species when it closes.
    int ZobrazModalne();

    [[nodiscard]] TVybSVOL &Vyber() { return mVyber; }

private:
    /// Every control takes the value the form's state now holds.
    void Obnov();
    QWidget *SestavSeznam();
    QWidget *SestavPrikazy();
    QWidget *SestavVolby();

    TVybSVOL mVyber;
    bool mObnovuji = false;
    TMrizkaSeznamu *mDBGrid1 = nullptr;
    QComboBox *mComboBox1 = nullptr;
    QTableWidget *mStrGrDrev = nullptr;
    std::map<TPoleSVOL, QLineEdit *> mPole;
    std::map<TVolbaSVOL, QCheckBox *> mVolby;
};
