#pragma once

#include "programs/Folivar15/book_zir/Uvybtisk.h"

#include <QDialog>

#include <map>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TMrizkaSeznamu;
struct TTlacitko;

/// The selection form "Výběr tisku hospodářské  knihy  pro  DAZ": the list
/// with its buttons at the left, the commands at the top right, the number
/// edits, the page mode and the options in two columns at the right. Every
/// control shows a value of its TVybTisk and calls its handlers; the
/// controls carry the names the options table gives them.
class TFVybTisk : public QDialog
{
public:
    explicit TFVybTisk(QWidget *parent = nullptr);
    ~TFVybTisk() override;

    /// What the main window hands over before showing the form.
    void SetCelek(TLesniCelek *celek) { mVyber.Celek = celek; }
    void SetFontKnihy(const QString &font) { mVyber.FontKnihy = font; }
    void SetUkoncovatTisk(bool ukoncovat) { mVyber.UkoncovatTisk = ukoncovat; }

    /// Reads the options, lists the stands, shows the form modally and
    /// writes the options when it closes.
    int ZobrazModalne();

    [[nodiscard]] TVybTisk &Vyber() { return mVyber; }

private:
    /// Every control takes the value the form's state now holds.
    void Obnov();
    /// A button that runs its handler of the form.
    QPushButton *Tlacitko(QWidget *rodic, const TTlacitko &tlacitko);
    QWidget *SestavSeznam();
    QWidget *SestavPrikazy();
    QWidget *SestavVolby();

    TVybTisk mVyber;
    bool mObnovuji = false;
    TMrizkaSeznamu *mDBGrid1 = nullptr;
    QComboBox *mComboBox1 = nullptr;
    std::map<TPoleVyberu, QLineEdit *> mPole;
    std::vector<QCheckBox *> mVolby;
    std::map<TEvidence, QRadioButton *> mEvidence;
    /// With its column caption "Tarvika"; only in the park edition.
    QRadioButton *mRBLheTarvik = nullptr;
};
