#pragma once

// The element tree written into the older ("97") stand tables: a whole
// compartment, the unit header and the unit's code lists. A compartment is
// appended row by row with new identifiers from ID.DB, whatever the tables
// hold already: a caller that replaces a unit empties them first
// (TOvr97::SmazVsechnaOddeleni).

class TCiselNexor;
class TLHC;
class TOddeleni;
class TOvr97;

namespace platform::ui {
class Progress;
}

/// Appends the compartment with its whole subtree under the current LHC
/// row, with the rules of the species table and the felling views detached
/// (back also when an exception passes). Each table is committed once, at
/// the end. Duplicate damage kinds of a species are removed from the tree
/// first. A non-forest land, other land or other area element that cannot
/// be written is told ("Chyba při ukládání bezlesí : " and its designation)
/// and left out; any other failure is told naming the table, the rows
/// already appended for the compartment are deleted again and the answer
/// is false. Progress texts go to `Prubeh` when given.
bool UlozOddeleni_db(TOddeleni &Oddeleni, TOvr97 &Ovr, platform::ui::Progress *Prubeh = nullptr);

/// Writes the header into the current LHC row (the caller positions or
/// inserts it) and posts it; an older table without ETAT_TO, ETAT_TV or
/// ETAT ends those columns there. PUVOD_DAT then reads the row's Puv_Dat as
/// the load does. A value that does not fit throws ERadek98 and the row
/// keeps its stored values.
void UlozLHC_db(TLHC &LHC, TOvr97 &Ovr);

/// Replaces the rows of the management-set tables TAB_HS, ORGUR1, ORGUR2,
/// KATASTRY, OLH and MAJETKY with the container's lists, in list order: the
/// forest managers numbered from "0", an owner whose code is there already
/// added once. Each table is written whole or, when it fails, left as it
/// was; the error (naming the table) goes to the caller.
void UlozCiselniky_db(TCiselNexor &Ciselniky, TOvr97 &Ovr);
