#pragma once

#include "programs/Zorvan2015/vyhlaska/MzdHs.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableView;
class TLesniCelek;

/// "Meliorační a zpevňující dřeviny dle hospodářských souborů a les. typů":
/// the upper table in the upper grid, the lower table below it with the
/// button that creates or deletes it, the status line and the copy of a
/// management set. Whatever way it closes, pending rows are stored.
class TFSP_MzdHs : public QDialog
{
public:
    /// The controller must outlive the dialog.
    explicit TFSP_MzdHs(TMzdHs &Rizeni, QWidget *parent = nullptr);

    void done(int result) override;

    QTableView *DBGrid1 = nullptr;
    QTableView *DBGrid2 = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

private:
    /// Shows the lower table when it exists, with the button's caption.
    void UkazDolni();
    void Button1Click();
    void Button2Click();

    TMzdHs &mRizeni;
    bool mZavreno = false;
};

/// The main window's menu item "MZD dle LT a HS": the dialog over the unit's
/// management-set folder, shown modally.
void OtevriMzdHs(TLesniCelek &Celek, QWidget *Rodic);
