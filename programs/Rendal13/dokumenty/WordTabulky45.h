#pragma once

class RendalContext;

namespace platform::canvas {
class ReportRows;
}

// The Word tables 4 and 5 from the rows of TABULKA4.DB and TABULKA5.DB, in
// the stand areas or (`skutecne`) the actual areas with the "sk" template and
// document; throw platform::office::OfficeError with the user's message.

/// "Tabulka4.docx": the template's data rows sized to the records, a row per
/// category and rotation, the category's caption on its first row, the
/// total last; every value written.
void ZapisTabulku4(const RendalContext &kontext, const platform::canvas::ReportRows &tabulka4, bool skutecne);
/// "Tabulka5.docx": the forms of the categories 1 to 3 and of all (rows 6
/// to 17) and the selection forest (rows 24 to 27); the category totals are
/// not written. Only the table's 20 records are read.
void ZapisTabulku5(const RendalContext &kontext, const platform::canvas::ReportRows &tabulka5, bool skutecne);
