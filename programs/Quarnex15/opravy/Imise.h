#pragma once

#include <QString>

class TOddeleni;

// The immission damage codes of the species lines by four variants of one
// user's tables: by the stand's zone (PAS_OHR), the species and the
// storey's age.

enum class TVariantaImisi { Hoval, Hoval1, Hoval2, Hoval3 };

/// The code the variant's table gives (blanks in the species ignored);
/// empty where no row applies.
[[nodiscard]] QString KodImise(TVariantaImisi Varianta, const QString &Pasmo, const QString &Drevina, qint32 Vek);

/// Hoval and Hoval1 raise a line's code only (an empty or "0" code is
/// always raised, an empty or "0" new code never writes); Hoval2 and
/// Hoval3 set the code, even to empty, only on lines whose code is empty
/// or "0".
void DoplnImise(TOddeleni &Oddeleni, TVariantaImisi Varianta);
void DoplnImiseHoval(TOddeleni &Oddeleni);
void DoplnImiseHoval1(TOddeleni &Oddeleni);
void DoplnImiseHoval2(TOddeleni &Oddeleni);
void DoplnImiseHoval3(TOddeleni &Oddeleni);
