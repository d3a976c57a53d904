#pragma once

#include "forest/database/stare/FU_DTB_LES.h"

#include <QDialog>

#include <optional>

class QLineEdit;

/// "Zadej LHC": the code and variant of a unit. OK takes them only as whole
/// numbers; otherwise it says which one is not and the dialog stays open.
class TFVybLHCID : public QDialog
{
public:
    explicit TFVybLHCID(const TKlicLHC_IDC &Predvyplneno, QWidget *parent = nullptr);

    /// The pair entered once OK closed the dialog.
    [[nodiscard]] const std::optional<TKlicLHC_IDC> &Zadano() const { return mZadano; }

    /// Shows the dialog modally: the pair entered, nothing on "Storno".
    [[nodiscard]] static std::optional<TKlicLHC_IDC> Zadej(const TKlicLHC_IDC &Predvyplneno, QWidget *parent);

private:
    void ButOKClick();

    QLineEdit *mKod;
    QLineEdit *mVarianta;
    std::optional<TKlicLHC_IDC> mZadano;
};
