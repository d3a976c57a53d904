#pragma once

#include "programs/Rendal13/sestavy/SestavyRendalu.h"

#include <memory>

class QWidget;
class RendalContext;

namespace platform::canvas {
class ReportRows;
class TSestCanvas;
} // namespace platform::canvas

// The area table ("Plochová tabulka", table 8) as a spread of two portrait
// pages over TABPLOCH.DB: the left page the designations and the stand soil
// in seven categories, the right page the non-forest land, the stand area,
// the other land and the other areas; each compartment opens with its
// categories and closes with a boxed sum row. The area table summary
// ("Sumář plochové tabulky", table 9) over TABPLOSU.DB. Both in stand areas
// or in land-register measures; version A puts both sides on one landscape
// page over TABPLOCHA.DB.

/// The pages of the area table, the same for both sides: rows 1.5 lines
/// apart from line 19.5 down to line 75, a compartment's first row after
/// its category row; a compartment whose sum row finds the page full moves
/// its last stand row and the sum row to the next page.
[[nodiscard]] QList<TStrankaSkupin> StrankyPloTab(const platform::canvas::ReportRows &radky);

/// The pages of the summary: rows from line 12 down to line 75, a closing
/// line after each cadastral area; one that ends on a full page moves its
/// last three rows to the next page.
[[nodiscard]] QList<TStrankaSkupin> StrankyPloTabSum(const platform::canvas::ReportRows &radky);

/// The pages of version A: rows from line 19.5 down to line 50, a separator
/// row after each block (a compartment's rows, its sum row); nothing is
/// carried, a block simply continues on the next page.
[[nodiscard]] QList<TStrankaSkupin> StrankyPloTabSirka(const platform::canvas::ReportRows &radky);

/// One side of the area table, paginated; `vymery` takes the land-register
/// measures.
[[nodiscard]] std::unique_ptr<platform::canvas::TSestCanvas> SestavaPloTab(const RendalContext &kontext, bool leva,
                                                                          bool vymery);
[[nodiscard]] std::unique_ptr<platform::canvas::TSestCanvas> SestavaPloTabSum(const RendalContext &kontext,
                                                                             bool vymery);

/// Version A ("Tabulka 8 a") over TABPLOCHA.DB: both sides on one
/// landscape page, a row per category of a stand.
[[nodiscard]] std::unique_ptr<platform::canvas::TSestCanvas> SestavaPloTabSirka(const RendalContext &kontext,
                                                                               bool vymery);

/// "levá strana" and "pravá strana" of the area-table submenus, in the
/// measure the submenu chose: previews "SCPloTabLeva" and "SCPloTabPrava".
QWidget *NahledPloTab(RendalContext &kontext, bool leva);
/// "Sumář": its preview "SCPloTabSum".
QWidget *NahledPloTabSum(RendalContext &kontext);
/// "Plochová tabulka - verze A - plochy" and "- výměry": its preview
/// "SCPloTabSirka".
QWidget *NahledPloTabSirka(RendalContext &kontext, bool vymery);
