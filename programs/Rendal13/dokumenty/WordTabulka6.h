#pragma once

#include <QVariantList>

class RendalContext;

namespace platform::canvas {
class ReportRows;
}

/// "Tabulka6.docx", the cadastral areas, from the rows of TABULKA6.DB and
/// their totals as SouctyTabulky6 gives them (porostni, bezlesi, jine_poz,
/// then the same as official areas; a null sum is written as 0): the unit
/// and validity of the computed unit, the totals row, and a row per area
/// from row 8 on, the template's two data rows grown to the areas. Throws
/// platform::office::OfficeError with the user's message.
void ZapisTabulku6(const RendalContext &kontext, const platform::canvas::ReportRows &tabulka6,
                   const QVariantList &soucty);
