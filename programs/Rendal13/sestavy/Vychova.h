#pragma once

#include "programs/Rendal13/sestavy/SestavyRendalu.h"

#include <memory>

class QWidget;
class RendalContext;

namespace platform::canvas {
class ReportRows;
class TSestCanvas;
} // namespace platform::canvas

// The minimum extent of tending up to 40 years ("Minimální plošný rozsah
// výchovy do 40 let"): the rows of TABVYCHO.DB compartment by compartment,
// a total after each compartment and the grand total, in portrait. A
// compartment over a page break is summed whole where it ends, and the
// page's first row repeats the designation it carries.

/// The pages of the rows, grouped by compartment: a row step of 1.5 lines
/// from line 16.5, a page full below line 74.
[[nodiscard]] QList<TStrankaSkupin> StrankyVychovy(const platform::canvas::ReportRows &radky);

[[nodiscard]] std::unique_ptr<platform::canvas::TSestCanvas> SestavaVychovy(RendalContext &kontext);
/// "Minimální rozsah výchovy do 40 let - výpis": its preview "SCVych".
QWidget *NahledVychova(RendalContext &kontext);
