#pragma once

#include <QString>

/// Writes LHC.DB into `Slozka` (created when missing) with one row naming the
/// unit, as a data folder holds it.
void VytvorTabulkuLHC(const QString &Slozka, qint32 Kod, const QString &Nazev);
