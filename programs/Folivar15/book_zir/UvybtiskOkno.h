#pragma once

#include "programs/Folivar15/book/OknoVyberu.h"
#include "programs/Folivar15/book_zir/Uvybtisk.h"

#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

/// The selection form "Výběr tisku hospodářské  knihy  pro  DAZ": besides
/// the list and the commands, the number edits, the page mode and the
/// options in two columns; the controls carry the names the options table
/// gives them.
class TFVybTisk : public TOknoVyberu<TVybTisk>
{
public:
    explicit TFVybTisk(QWidget *parent = nullptr);

    void SetFontKnihy(const QString &font) { mVyber.FontKnihy = font; }

private:
    void Obnov() override;
    QWidget *SestavVolby();

    bool mObnovuji = false;
    QComboBox *mComboBox1 = nullptr;
    std::map<TPoleVyberu, QLineEdit *> mPole;
    std::vector<QCheckBox *> mVolby;
    std::map<TEvidence, QRadioButton *> mEvidence;
    /// With its column caption "Tarvika"; only in the park edition.
    QRadioButton *mRBLheTarvik = nullptr;
    /// Shows the stopwatch of "Od řádku do XLS".
    QLabel *mUplynulyCas = nullptr;
};
