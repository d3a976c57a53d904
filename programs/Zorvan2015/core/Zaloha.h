#pragma once

#include <QString>

class TLesniCelek;

// "Zálohuj": the unit's data folder, with all its sub-folders, packed into
// ZorvanData.zip in a folder the user picks; the folder picked last is
// remembered in DEZ.INI [DATABASE] AdresarProZalohovani.

/// The archive's name in the backup folder.
inline const QString ZalohaDat = QStringLiteral("ZorvanData.zip");

/// Offers the remembered backup folder (else `SlozkaProgramu`) in the
/// compact folder chooser, creates and remembers the folder chosen, and
/// packs the data folder into it under the folder lock of the data, with a
/// progress report whose cancel leaves no archive behind (an earlier one
/// stays). Says the outcome: "Zálohování provedeno.", "Zálohování nebude
/// provedeno." when nothing was chosen, or "Zálohování neproběhlo
/// v pořádku. Chyba č." with the archive library's error code. Whether the
/// archive was written.
bool Zalohuj(TLesniCelek &Celek, const QString &SlozkaProgramu);
