#pragma once

class QWidget;
class TLesniCelek;

/// The main window's own options that "Hlavička a nastavení" shows and
/// changes. The dialog's other options are program-wide switches (the save
/// settings of the run, the switches of the element model, the unit
/// header's MZD mode), which it reads and sets itself.
struct TVolbyHlavnihoOkna
{
    /// Level the GIS areas are loaded at once: 0 compartment,
    /// 1 sub-compartment, 2 stand, 3 stand group.
    int NacitatPlochyNajednouDo = 0;
    bool ZablokovatZmenyVPHS = false;
    bool nesklepStOzn = false;
    bool nesklepOchrPrir = false;
    /// Scale the main window's controls with its size.
    bool MenitVelikostiPrvku = true;
};

/// The header command's dialog: shows "Hlavička a nastavení" modally for
/// the unit, its options set from `volby` and the program-wide switches; a
/// check box sets its switch the moment it is clicked, and every option is
/// taken back when the dialog closes. Header edits stay in the unit's TLHC
/// (its edited mark tells the caller to ask about them). Returns whether the
/// main window's size is to be stored.
bool ZobrazHlavickuANastaveni(TLesniCelek &celek, TVolbyHlavnihoOkna &volby, QWidget *rodic);
