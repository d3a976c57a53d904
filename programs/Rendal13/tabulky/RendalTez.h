#pragma once

#include <QDialog>

class QLineEdit;
class TLesniCelek;

// "Vstupní dialog pro záznam maximální výše těžeb": the maximum final and
// pre-final fellings (and the selection felling of a unit with selection
// forest) beside the computed indicators of the unit header; OK writes
// them with their sums into the header and saves it.

/// Saves the unit header (LHC.DB of a unit from the stand database) under
/// the shared-use lock of the data folder when the installation uses it;
/// false when the user declined to take the lock over.
bool UlozHlavickuPodSdilenim(TLesniCelek &celek);

class TFRendalTez : public QDialog
{
public:
    /// `tvUmistena`: the placed pre-final felling of the total row, offered
    /// by "TV umístěná"; ETAT_TVYB is editable only with `vybernyLes`.
    TFRendalTez(TLesniCelek &celek, double tvUmistena, bool vybernyLes, QWidget *parent = nullptr);

    /// OK: refused with a message while a field holds no whole number;
    /// else ETAT_TO, ETAT_TV (and ETAT_TVYB), LHC_MAX = ETAT_TO + ETAT_TV
    /// and ETAT = LHC_MAX + ETAT_TVYB go into the header, which is saved.
    void accept() override;
    /// "TV umístěná": the placed pre-final felling, rounded, as ETAT_TV.
    void TVUmistena();

private:
    TLesniCelek &mCelek;
    double mTvUmistena;
    QLineEdit *mEdit1;
    QLineEdit *mEdit2;
    QLineEdit *mEdit5;
};
