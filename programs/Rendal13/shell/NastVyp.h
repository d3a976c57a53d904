#pragma once

#include "programs/Rendal13/shell/RendalMn.h"

#include <QDialog>

class QCheckBox;

/// "Volitelná nastavení výpočtu": the five option boxes of the computation,
/// OK and "Návrat".
class TFNastVyp : public QDialog
{
public:
    TFNastVyp(const TVolitelnaNastaveni &boxy, QWidget *parent = nullptr);

    /// The boxes as the user left them.
    [[nodiscard]] TVolitelnaNastaveni Boxy() const;

private:
    QCheckBox *mCBOdkor;
    QCheckBox *mCBDoRTF;
    QCheckBox *mCBDoExceku;
    QCheckBox *mCB32eInd;
    QCheckBox *mCBSouse;
};

/// Shows the dialog modally over `okno`; whether it was closed with OK. The
/// boxes are left in `boxy` either way.
bool ZobrazNastaveniVypoctu(TVolitelnaNastaveni &boxy, QWidget *okno);
