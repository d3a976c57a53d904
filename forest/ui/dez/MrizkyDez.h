#pragma once

class TStringGridMuj;

// The element grids of the five management-set tables: their names, looks
// and columns, as the management-set editor and the data-entry program's
// interventions code list show them.

enum class TMrizkaDez {
    HSZasah,   ///< StGrmHSZasahDez: the management sets with their interventions
    HospSoub,  ///< StGrmHospSoubDez: the management sets by forest type
    LesTyp,    ///< StGrmLesTypDez: the forest types of the columns
    SpecPodHS, ///< StGrmSpecPodHSDez: the special conditions
    DrKtg,     ///< StGrmDrKtgDez: species and categories of the rows
};

/// Names the grid, gives it its look (editable, no fixed column) and its
/// columns with their captions and widths, every other property of the
/// table's element class hidden. The grid shows no set yet.
void PripravMrizkuDez(TStringGridMuj &mrizka, TMrizkaDez druh);
/// The interventions grid.
inline void PripravGridHSZasahu(TStringGridMuj &mrizka)
{
    PripravMrizkuDez(mrizka, TMrizkaDez::HSZasah);
}
/// The species and categories grid in its mode: categories and special
/// statuses together (the combined column shown) or apart (the separate
/// columns of categories, special status and nature protection shown).
void NastavRezimDrKtg(TStringGridMuj &mrizka, bool dohromady);
