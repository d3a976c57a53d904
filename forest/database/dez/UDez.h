#pragma once

#include <QString>

class TCiselNexor;
class THospSoubDezMN;
class tciselnik;

// The checks of the five management-set tables of a unit's code-list
// container and the repair steps used when a management set is removed.
// Every finding is one message of the interaction service; the check goes on
// after it.

/// The forest-type and management-set columns (0 to 20) that take part in
/// the checks and the exports; the further columns are carried untouched.
constexpr int PocetSloupcuPrehleduDez = 21;

/// Whether any of the 21 management-set cells of any row holds the number
/// (a cell's number from its digits, 0 when it has none).
[[nodiscard]] bool HSPouzitVTabulce(qint32 HS, THospSoubDezMN &Tabulka);
/// Clears every management-set cell that holds the number.
void SmazHSZRadku(qint32 HS, THospSoubDezMN &Tabulka);
/// Fills each empty first management-set column from the first filled one
/// of the 20 further columns; a row with none is reported.
void DoplnPrvniHS(THospSoubDezMN &Tabulka);
/// Sorts the management-set list by its number, ascending.
void SeradCisHS(TCiselNexor &Nexor);

/// Reports each category and special status of the comma list that the
/// code lists lack; `Radek` counts from 0.
void KontrolujKategorieRadku(tciselnik &Ciselnik, const QString &Seznam, int Radek);
/// Reports each species of the comma list that the species code list lacks.
void KontrolujDrevinyRadku(tciselnik &Ciselnik, const QString &Seznam, int Radek);
/// The numeric code of a species abbreviation; -1 when the species table
/// lacks it (or gives no number).
[[nodiscard]] int CiselnyKodDreviny(tciselnik &Ciselnik, const QString &Zkratka);

/// Checks the five tables, storing back their normalised texts (blanks
/// removed, letter case, a trailing comma), sorts the management-set list,
/// reports each finding and ends with "kontrola provedena". Never deletes a
/// row.
void KontrolujDEZ(TCiselNexor &Nexor, tciselnik &Ciselnik);
