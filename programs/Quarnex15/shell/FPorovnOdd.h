#pragma once

#include "forest/model/porovnani/PorovnavaneProperty.h"

#include <QCheckBox>
#include <QDialog>

class QScrollArea;

/// A check box bound to one comparable property: its state is the
/// property's Porovnavat, both ways.
class TCheckBoxPorovn : public QCheckBox
{
public:
    TCheckBoxPorovn(TPorovnavanaProperta &Properta, QWidget *parent);
};

/// "FPorovnOdd": what the comparison of two sources compares, a column of
/// check boxes per level in a scrolling area. Porovnavat.ini is read each
/// time the window is shown and written each time it closes, however it
/// closes.
class TFPorovnOdd : public QDialog
{
public:
    /// `SouborIni`: Porovnavat.ini.
    explicit TFPorovnOdd(QString SouborIni, QWidget *parent = nullptr);

    [[nodiscard]] TSadyPorovnani &Sady() { return mSady; }
    /// Whether "Porovnej" closed the window.
    [[nodiscard]] bool Vysledek() const { return mVysledek; }
    /// NastavPorovnani: shows the window modally; whether to compare.
    bool NastavPorovnani();

    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    /// RozmistiVolby: the column titles and check boxes of every level.
    void RozmistiVolby(QWidget &Plocha);

    QString mSouborIni;
    TSadyPorovnani mSady;
    bool mVysledek = false;
};
