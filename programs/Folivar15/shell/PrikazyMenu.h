#pragma once

class QWidget;
class TVybHkPt;

/// Attaches to the menu items of the print program the commands and the
/// selection forms that exist: the computations, the MZD table and its
/// workbook, the book selection form and the area-table window. `okno` is the window the checklist
/// and the forms are shown over.
void PripojPrikazy(TVybHkPt &ovladac, QWidget *okno);
