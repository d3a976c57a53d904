#pragma once

#include <QString>

namespace platform::data {
class Database;
class Table;
}

// The tables of soil-improving and stabilising species (MZD) of a
// management-set folder: the upper table MEL_DREV.DB the planner edits and
// the lower table MelDRVyhl.DB filled with the decree's built-in rows.

/// The forest-type list of an upper-table row as it is stored: trimmed and
/// upper-cased, ending with " X" (" X" alone when at most one character
/// remains).
[[nodiscard]] QString NormalizovaneLTMelDrev(const QString &LT);

/// Attaches to a cursor of MEL_DREV.DB the rule that normalises LT of every
/// row before it is stored.
void PripojNormalizaciLT(platform::data::Table &MelDrev);

/// Appends to MEL_DREV.DB a copy of every row of management set `CisloHS`,
/// numbered CisloHS + 10000 (a number the MZD look-up never uses until it
/// is renumbered), through the cursor, so its rules apply. Answers the rows
/// copied; the cursor ends on the last copy.
int ZkopirujHospodarskySoubor(platform::data::Table &MelDrev, int CisloHS);

/// The lower table's name.
[[nodiscard]] QString NazevMelDRVyhl();

/// Writes MelDRVyhl.DB with the 89 built-in decree rows, in their order; the
/// table is made beside the folder's files and moved in when complete, so
/// that a failure leaves an existing table as it was. Refused (DataError)
/// while a cursor has it open.
void VytvorMelDRVyhl(platform::data::Database &Databaze);
