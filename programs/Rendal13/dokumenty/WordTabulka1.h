#pragma once

#include <array>

class RendalContext;

namespace platform::canvas {
class ReportRows;
}

// The Word title page (table 0) and table 1 from the rows of TABULKA1.DB and
// the record of the computed unit, each from its template into its document;
// throw platform::office::OfficeError with the user's message.

/// The unit's etat: ETAT, ETAT_TO and ETAT_TV of its header.
using TEtat = std::array<double, 3>;

/// "Tabulka0.docx": the unit, "LESNÍ HOSPODÁŘSKÁ OSNOVA" or "LESNÍ
/// HOSPODÁŘSKÝ PLÁN", validity, authority and region, the areas by owner
/// and the main figures of the row "Cel", every value written.
void ZapisTabulku0(const RendalContext &kontext, const platform::canvas::ReportRows &tabulka1, const TEtat &etat);
/// "Tabulka1.docx": a template row per category found by its Kateg (a
/// category the table lacks leaves its row as the template has it), the
/// subtotals of 21a to 21c and of 31a to 32h, the total and the etat; in the
/// category rows only values above 0.
void ZapisTabulku1(const RendalContext &kontext, const platform::canvas::ReportRows &tabulka1, const TEtat &etat);
