#pragma once

#include <memory>

class QWidget;
class RendalContext;

namespace platform::canvas {
class TSestCanvas;
}

// The tending areas ("Výchova - plochy"): one page of three blocks,
// cleanings, thinnings in total and thinnings up to 40 years, each with a
// row per forest category of TREKVYCH.DB and the bold total of the
// categories below them.

/// The report of one page: the unit name from the table, the validity of
/// the computed unit (which becomes the program's current validity).
[[nodiscard]] std::unique_ptr<platform::canvas::TSestCanvas> SestavaRekVych(RendalContext &kontext);
/// "Výchova - plochy": its preview "SCRekVych".
QWidget *NahledRekVych(RendalContext &kontext);
