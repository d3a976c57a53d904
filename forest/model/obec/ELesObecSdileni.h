#pragma once

#include <QString>

// The shared-use lock of element sets kept in stored files: a settings file
// named after the set's file with ".UZI" holds, in section "Sdileni" under
// "Prave_uziva", who has the set open for writing ("nikdo" for nobody).

/// The value this user writes as the holder: the computer name and, beside
/// it, the user name, since several users may work on one computer.
[[nodiscard]] QString DrzitelSdileni();
/// The lock file of a set stored in `AdresaNexu`.
[[nodiscard]] QString SouborSdileni(const QString &AdresaNexu);
