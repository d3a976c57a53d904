#pragma once

class QWidget;
class RendalContext;
struct TUdajeTabulky;

namespace platform::canvas {
class Canvas;
}

// Tables 4 and 5, one page each: the stand area and the stocks of conifers,
// broadleaves and in total by forest category and rotation (TABULKA4.DB, a
// row per table row) and by management system, category and forest form
// (TABULKA5.DB, a fixed form).

void KresliTabulku4(platform::canvas::Canvas &canvas, const TUdajeTabulky &udaje);
void KresliTabulku5(platform::canvas::Canvas &canvas, const TUdajeTabulky &udaje);

/// "4. Základní údaje dle kategorií lesa a obmýtí": the preview "TFRendal4".
QWidget *NahledTabulky4(RendalContext &kontext);
/// "5. Základní údaje podle hospodářských způsobů, kategorií a tvarů lesa":
/// the preview "TFRendal5".
QWidget *NahledTabulky5(RendalContext &kontext);

/// The page of table `tabulka` (4 or 5) onto the job the batch print has
/// open; nothing without a current computation, and the batch goes on.
void TiskTabulky45(RendalContext &kontext, int tabulka);
