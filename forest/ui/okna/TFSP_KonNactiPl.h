#pragma once

#include <QDialog>

class QWidget;
class TStringGridMuj;
class TSumNactP0110Mn;

/// "Kontrola načítaných ploch": the check list of a GIS area import in an
/// overview grid, one line per designation with its presence in the stand
/// data and its number of rows in the table. The planner reads it and closes
/// the window; the import then goes on.
class TFSP_KonNactiPl : public QDialog
{
public:
    TFSP_KonNactiPl(TSumNactP0110Mn &Kontrola, QWidget *Rodic = nullptr);

    [[nodiscard]] TStringGridMuj &StGrmSumNact() const { return *mGrid; }

private:
    TStringGridMuj *mGrid = nullptr;
};

/// Shows the check list modally; returns when the planner closed it.
void ZobrazKontroluNactenychPloch(TSumNactP0110Mn &Kontrola, QWidget *Rodic);
