#pragma once

#include <QString>

class TOddeleni;

/// Merges the stand groups of a compartment as the GIS area table (a dBase
/// table such as "P0110.DBF", its path as the settings give it) lists them:
/// for each sub-compartment, the table's rows of the compartment (ODDELENI)
/// and the sub-compartment (POROST equal to DIL; DILEC when no row has that
/// POROST), ordered by SKUPINA, each a "/"-separated list of stand groups
/// merged into its first (TDilec.SlucPorostniSkupiny, areas as they are). The
/// table is read once per call. Throws platform::dbase::DbaseError when the
/// table cannot be read and ERadek98 when it lacks a column.
void DoplnSkupinyZTabulky(const QString &Cesta, TOddeleni &Oddeleni);
