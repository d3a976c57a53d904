#pragma once

#include "programs/Zorvan2015/vyhlaska/Probirky.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QTableView;
class TLesniCelek;

/// "Probírky": the management set's thinning table in a grid, the two
/// thinning options and the four buttons that rebuild the table from the
/// decrees. Whatever way it closes, the options and the table are taken
/// over by the running program (TProbirky::Zavri).
class TFSP_Probir : public QDialog
{
public:
    /// The controller must outlive the dialog.
    explicit TFSP_Probir(TProbirky &Rizeni, QWidget *parent = nullptr);

    void done(int result) override;

    QTableView *DBGrid1 = nullptr;
    QCheckBox *Ch_probZTab = nullptr;
    QCheckBox *Ch_ZasetrovatHodnotnePrimesy = nullptr;

private:
    /// Shows the controller's table (again after a rebuild).
    void UkazTabulku();
    void Generuj(TObsahProbirDleVyhlasky Obsah);

    TProbirky &mRizeni;
    bool mZavreno = false;
};

/// The main window's command "Probírky": the dialog over the unit's
/// management-set folder, shown modally.
void OtevriProbirky(TLesniCelek &Celek, QWidget *Rodic);
