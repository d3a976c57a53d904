#pragma once

#include "programs/Rendal13/sestavy/SestavyRendalu.h"

#include <QList>

#include <memory>

class QWidget;
class RendalContext;

namespace platform::canvas {
class ReportRows;
class TSestCanvas;
} // namespace platform::canvas

// The recapitulation of the management book ("Rekapitulace hospodářské
// knihy"): the stands of TREKAP.DB compartment by compartment, a sum block
// after each compartment and the grand total after the last, in landscape.

/// The pages of the rows, grouped by compartment: a row step of 1.5 lines from line 16.5, a page
/// full below line 50, a sum block (two steps) after each compartment; a
/// compartment that ends on a full page carries its last row with its sum
/// block to the next page, and a grand total that does not fit gets a page
/// of its own.
[[nodiscard]] QList<TStrankaSkupin> StrankyRekap(const platform::canvas::ReportRows &radky);

/// The report, paginated, with its grand totals.
[[nodiscard]] std::unique_ptr<platform::canvas::TSestCanvas> SestavaRekap(RendalContext &kontext);

/// "Rekapitulace hospodářské knihy": its preview "SCRekap".
QWidget *NahledRekap(RendalContext &kontext);
