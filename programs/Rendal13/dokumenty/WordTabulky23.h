#pragma once

class RendalContext;

namespace platform::canvas {
class ReportRows;
}

// The Word tables 2 and 3 from the rows of TABULKA2.DB and TABULKA3.DB, in
// the stand areas or (`skutecne`) the actual areas with the "sk" template and
// document; throw platform::office::OfficeError with the user's message.

/// "Tabulka2.docx": one filled copy of the template per category with a
/// stand area, in the order of the categories, a page break between copies.
void ZapisTabulku2(const RendalContext &kontext, const platform::canvas::ReportRows &tabulka2, bool skutecne);
/// "Tabulka3.docx": a row per species with a stand area in each of the
/// three tables above the template's total and normal-area rows.
void ZapisTabulku3(const RendalContext &kontext, const platform::canvas::ReportRows &tabulka3, bool skutecne);
