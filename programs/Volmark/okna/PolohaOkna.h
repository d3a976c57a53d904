#pragma once

#include <QString>

class QWidget;

// The places of the program's windows in VOLMARK.INI: section "PracPlo",
// keys "<name>Leva" and "<name>Horni".

/// Moves the window to its remembered place when the settings file exists;
/// a missing key keeps the window's own coordinate.
void NactiPolohuOkna(QWidget &okno, const QString &souborNastaveni, const QString &jmeno);

/// Writes the window's place; the settings file is created when missing.
void UlozPolohuOkna(const QWidget &okno, const QString &souborNastaveni, const QString &jmeno);
