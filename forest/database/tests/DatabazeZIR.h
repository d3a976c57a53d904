#pragma once

#include <QString>

/// The tables of the state-forest database with the columns the export
/// writes and the loader reads (T_LHC ... T_JP) and its code lists C_054,
/// C_MAJ, C_ORG_UR and C_KU, in a SQLite file (created when missing), for
/// the tests and benchmarks of the state-forest module. Statements of the
/// test's own run with ProvedVDatabaziIDC.
void VytvorDatabaziZIR(const QString &Soubor);
