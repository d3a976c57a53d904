#pragma once

class RendalContext;

namespace platform::canvas {
class ReportRows;
}

// The Word felling indicators (table 7) from the seven rows of TABULKAE.DB,
// in the stand areas or (`skutecne`) the actual areas with the "sk" template
// and document; throws platform::office::OfficeError with the user's message.

/// The check boxes of the start-up configuration that choose the values.
struct TVolbyEtatu
{
    /// "Prob. intenz.": the thinning volume with the storey stocking.
    bool ProbDet = false;
    /// "Mytni porosty": the regeneration-phase area and stock.
    bool MytPorDet = false;
    /// "Normalni paseka": the normal felling area of the storey sums.
    bool NormPasDet = false;
    /// "Scitat etaze v PSK": the thinning volumes with the storeys summed.
    bool CBSumZakmEtV = false;
};

/// "Tabulka7.docx": every addressed cell written, zeros included; the
/// commercial and special-purpose total with its bounds, the means, the
/// selection forest when the unit has it.
void ZapisTabulku7(const RendalContext &kontext, const platform::canvas::ReportRows &tabulkaE, bool skutecne,
                   const TVolbyEtatu &volby);
