#pragma once

#include "programs/Sardek15/checks/Kontroly.h"

#include "forest/model/ciselniky/Ciselnik.h"

#include <span>

// The code-list checks: coded values of the stand data sought in the unit's
// code lists, names whose code is missing, and the values the data-entry
// logic would take from a table (numbers 7, 9, 11 to 41, 88, 97, 101, 102,
// 105 to 107, 123).

[[nodiscard]] std::span<const TKontrola> KontrolyCiselniku();

/// Whether `hodnota` is missing from the code list `tab` (key `klic`, letter
/// case kept) that check `cislo` seeks it in. A code list the unit cannot
/// open is told once a run, naming the check, and its values are not missing.
[[nodiscard]] bool NeniVCiselniku(TKontext &k, int cislo, TCiselnikTab tab, const char *klic, const QString &hodnota);
/// The same for the decimal text of `hodnota`, without the text made.
[[nodiscard]] bool NeniVCiselniku(TKontext &k, int cislo, TCiselnikTab tab, const char *klic, qint32 hodnota);
