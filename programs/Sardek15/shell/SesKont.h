#pragma once

#include <QString>

namespace platform::canvas {
class BandReport;
class ReportRows;
}

// The printed list of the error table, "Seznam chyb": a title, the column
// headers on every page and one detail band per row of the table, in its
// order, the message wrapped and its band grown to hold it.

/// The list's layout: A4 portrait, margins 10 mm, Arial.
[[nodiscard]] platform::canvas::BandReport SestavaChyb();

/// The rows of the error table of `slozka`. Throws the table layer's error
/// when the table cannot be opened.
[[nodiscard]] platform::canvas::ReportRows RadkySestavyChyb(const QString &slozka);

/// "Chyby sestava": the list of the error table of `slozka` in the print
/// preview. The opening's error reaches the caller; no preview then.
void ZobrazSestavuChyb(const QString &slozka);
