#pragma once

#include "programs/Folivar15/book/OknoVyberu.h"
#include "programs/Folivar15/book_svol/Uvybsvol.h"

#include <map>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableWidget;

/// The selection form "Výběr tisku hospodářské  knihy  pro SVOL": besides the
/// list and the commands, the number edits, the page mode, the options and
/// the species of the records columns.
class TFVybSVOL : public TOknoVyberu<TVybSVOL>
{
public:
    explicit TFVybSVOL(QWidget *parent = nullptr);

private:
    void Obnov() override;
    QWidget *SestavVolby();

    bool mObnovuji = false;
    QComboBox *mComboBox1 = nullptr;
    QTableWidget *mStrGrDrev = nullptr;
    std::map<TPoleSVOL, QLineEdit *> mPole;
    std::map<TVolbaSVOL, QCheckBox *> mVolby;
};
