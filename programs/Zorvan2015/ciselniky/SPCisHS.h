#pragma once

#include <QDialog>

class QPushButton;
class TLesniCelek;
class TStringGridMuj;

/// "Číselník hospodářských zásahů": the unit's management-set list in the
/// interventions grid, with the buttons that add, copy and remove a set.
/// Closing after a change asks whether to save: "Ano" writes the five stored
/// management-set tables, DEZ.POM and TAB_HS of the management-set folder,
/// "Ne" discards the changes. With the code lists locked the grid is
/// read-only, the buttons disabled and nothing is saved.
class TFSPCisHS : public QDialog
{
public:
    TFSPCisHS(TLesniCelek &Celek, bool Zamceno, QWidget *parent = nullptr);

    void done(int result) override;
    /// Whether the user declined to save changes (or could not, locked).
    [[nodiscard]] bool ZmenyZahozeny() const { return mZmenyZahozeny; }

    TStringGridMuj *StGrmHSZasahDez;
    QPushButton *ButPridHSZasah;
    QPushButton *ButZkopHSZasah;
    QPushButton *ButUbHSZasah;

private:
    /// The current set removed, its number cleared from the overview first.
    void UberHS();
    /// The three outputs, each tried whatever became of the one before;
    /// each failure is reported.
    void Uloz();

    TLesniCelek &mCelek;
    bool mZamceno;
    bool mOdstranenRadek = false;
    bool mZmenyZahozeny = false;
    bool mZavreno = false;
};

/// The main window's command "Číselníky hosp.souborů": the dialog over the
/// unit, shown modally; changes it discarded are replaced by the stored
/// tables of the management-set folder.
void OtevriCiselnikHS(TLesniCelek &Celek, QWidget *Rodic);
