#pragma once

#include <memory>

class QWidget;
class RendalContext;

namespace platform::canvas {
class TSestCanvas;
}

// Table 6 of the management plan, the cadastral areas the unit occupies
// ("Výčet zaujatých katastrálních území"): a row per cadastral area of
// TABULKA6.DB in the order of its code, its official and actual areas, and
// a total row, 38 rows a page.

/// The report, paginated, with its totals: the unit name and validity from
/// the computed unit's record (which become the program's current validity;
/// "-" without them).
[[nodiscard]] std::unique_ptr<platform::canvas::TSestCanvas> SestavaTabulky6(RendalContext &kontext);

/// "6. Výčet zaujatých katastrálních území": its preview "SCRendal6".
QWidget *NahledTabulky6(RendalContext &kontext);

/// Prints table 6 onto the job the bulk print has open, each page after the
/// first on a new sheet; false, printing nothing, when TABULKA6.DB is
/// missing (the bulk print then stops). It prints from an instance of its
/// own, also while the preview is open, and leaves no window behind.
[[nodiscard]] bool TiskTabulky6(RendalContext &kontext);
