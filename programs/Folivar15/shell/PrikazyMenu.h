#pragma once

class QWidget;
class TDotazy;
class TVybHkPt;

/// Attaches to the menu items of the print program the commands and the
/// selection forms that exist: the computations, the MZD table and its
/// workbook, the recognised seed stands and their forms, the book selection
/// form and the area-table window. `okno` is the window the checklist and
/// the forms are shown over; the commands ask `dotazy` (the dialogs over
/// `okno` when nil), which must outlive the attached commands.
void PripojPrikazy(TVybHkPt &ovladac, QWidget *okno, TDotazy *dotazy = nullptr);
