#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

// The messages of the check catalogue, letter for letter, in one table
// keyed by check number and variant; each catalogue file adds its rows.

/// The message of check `cislo` in variant `varianta` ('a', 'b' … as the
/// check names its findings and boxes; ' ' for a check's only message),
/// with `hodnoty` put in for %1, %2 … in one pass (a value is never read
/// as a place holder). Throws std::logic_error for a message not in the table.
[[nodiscard]] QString Zprava(int cislo, char varianta, const QStringList &hodnoty = {});
/// The same for values listed at the call, without a list made for them.
[[nodiscard]] QString Zprava(int cislo, char varianta, std::initializer_list<QString> hodnoty);
