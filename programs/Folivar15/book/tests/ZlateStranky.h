#pragma once

#include <QString>

/// Compares a recording printer's log with the golden file of that name in
/// the folder (relative to the repository); with SUITE_WRITE_GOLDEN set in
/// the environment the file is written instead.
void PorovnejSeZlatym(const QString &log, const QString &slozka, const QString &soubor);
