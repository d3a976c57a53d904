#pragma once

#include <QString>

/// The item lists of the data-standard exports of the sample.
[[nodiscard]] QString PolozkyExportuVzorku();

/// The export list of those item lists written into DEZ.INI of the
/// management-set folder `Dez`, where a unit takes it from.
void ZapisSeznamExportu(const QString &Dez);
