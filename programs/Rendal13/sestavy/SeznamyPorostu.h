#pragma once

#include <memory>

class QWidget;
class RendalContext;

namespace platform::canvas {
class TSestCanvas;
}

// The stand lists: phenotypically valuable stands (TBGenKL.DB, 24 rows a
// landscape page), the storeys whose share of soil-improving and
// stabilising species is short of or over the decree's (TBMelDr1.DB), and
// the final fellings that need the forest authority's permission
// (TBDuvTO.DB, with the unplaced ones TBDuvTO_N.DB). The last two list a
// record on a line and its note below, a page for each forest authority
// (and paragraph of the forest act).

[[nodiscard]] std::unique_ptr<platform::canvas::TSestCanvas> SestavaGenKl(RendalContext &kontext);
/// "Fenotypové třídy": its preview "SCGenKl". A table from an older
/// computation, without a field the report reads, asks for a new one.
QWidget *NahledGenKl(RendalContext &kontext);

/// `prekrocen`: the exceeded share, else the share not kept.
[[nodiscard]] std::unique_ptr<platform::canvas::TSestCanvas> SestavaMelDr(RendalContext &kontext, bool prekrocen);
/// "Podíl MZD nedodržen" and "Podíl MZD překročen": "SCMelDrN" and "SCMelDrP".
QWidget *NahledMelDr(RendalContext &kontext, bool prekrocen);

/// `neumistene`: the unplaced fellings included.
[[nodiscard]] std::unique_ptr<platform::canvas::TSestCanvas> SestavaDuvTO(RendalContext &kontext, bool neumistene);
/// "Jen umístěná těžba" and "Včetně neumístěné těžby": "SCDuvTO" and
/// "SCDuvTON", each checking for the table it lists.
QWidget *NahledDuvTO(RendalContext &kontext, bool neumistene);
