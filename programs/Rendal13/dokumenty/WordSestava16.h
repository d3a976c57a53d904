#pragma once

class RendalContext;

namespace platform::canvas {
class ReportRows;
}

/// "SZalDr.docx", afforestation by species, from the rows of TBZalDre.DB in
/// the order of Kod: the template's data row sized to the species (none
/// left when there is none), the unit and validity of the first row, the
/// total and the conifer and broadleaf sums three to five rows below the
/// last species; shares of the total only when it is above 0. Throws
/// platform::office::OfficeError with the user's message.
void ZapisSestavuZalDre(const RendalContext &kontext, const platform::canvas::ReportRows &tbZalDre);
