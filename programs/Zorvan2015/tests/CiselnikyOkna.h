#pragma once

#include <QString>

/// Writes every code list that the main window reads at construction into
/// the folder "CISELNIK" of `slozkaProgramu`, each under its name in lower
/// case (the window names them in mixed case): two items "1 - jedna" and
/// "2 - dvě", or "Jedna" and "Dvě" with the values 1 and 2 beside them.
void ZapisCiselnikyOkna(const QString &slozkaProgramu);
