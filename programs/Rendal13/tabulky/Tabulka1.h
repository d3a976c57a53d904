#pragma once

class QWidget;
class RendalContext;
class TLHC;
struct TUdajeStranek;

namespace platform::canvas {
class Canvas;
}

// Table 1, "Základní údaje podle kategorií lesa": per category of
// TABULKA1.DB its stand area, stock, fellings, tending and afforestation,
// the subtotals of 21a to 21c and of 31a to 32h, the total and the unit's
// maximum fellings, on a landscape page.

/// Draws the page turned by `uhel` radians about the canvas's centre
/// (π/2 puts the landscape page on a portrait sheet). Rows are found by
/// their category; a category the table lacks stays empty. Zeros are not
/// drawn.
void KresliTabulku1(platform::canvas::Canvas &canvas, const TUdajeStranek &udaje, double uhel);

/// "1. Základní údaje podle kategorií lesa": the preview "TFRendal1".
QWidget *NahledTabulky1(RendalContext &kontext, TLHC *lhc);
