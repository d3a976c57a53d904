#pragma once

#include <memory>

class QWidget;
class RendalContext;

namespace platform::canvas {
class TSestCanvas;
}

// The afforestation reports: afforestation by species ("Zalesnění po
// dřevinách", TBZalDre.DB in species order, 40 rows a page, with totals for
// all species, conifers and broadleaves) and planned afforestation
// (TBHolina.DB: a stand group's row with its species rows, never split by a
// page start unless it is longer than a page), whole or of one kind.

/// The kinds of planned afforestation the menu offers.
enum class TDruhZalesneni { Vse, Holiny, Vylepseni, ZTezby };

[[nodiscard]] std::unique_ptr<platform::canvas::TSestCanvas> SestavaZalDre(RendalContext &kontext);
/// "     Po dřevinách": its preview "SCZalDre".
QWidget *NahledZalDre(RendalContext &kontext);

[[nodiscard]] std::unique_ptr<platform::canvas::TSestCanvas> SestavaZales(RendalContext &kontext,
                                                                          TDruhZalesneni druh);
/// "Zalesnění", "     Holiny", "     Vylepšení", "     Z těžby": the previews
/// "SCZales", "SCZalesHol", "SCZalesVyl" and "SCZalesTez".
QWidget *NahledZales(RendalContext &kontext, TDruhZalesneni druh);
