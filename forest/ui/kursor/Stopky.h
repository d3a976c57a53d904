#pragma once

#include <QString>
#include <QtGlobal>

// The stopwatch of the data-entry windows: Enter starts it, the cursor
// rules read it when the focus has moved, so that slow rules show.

/// Remembers now as the start.
void StartStopek();
/// The time since the start as "h:mm:ss,mmm"; also kept as the last reading.
QString ZobrazUplynulyCas();
/// The last reading; empty before the first.
[[nodiscard]] QString PosledniUplynulyCas();
/// Milliseconds as "h:mm:ss,mmm": hours as they are, minutes and seconds
/// two digits, milliseconds three.
[[nodiscard]] QString TextUplynulehoCasu(qint64 milisekundy);
