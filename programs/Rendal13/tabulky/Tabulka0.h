#pragma once

class QWidget;
class RendalContext;
class TLHC;
struct TUdajeStranek;

namespace platform::canvas {
class Canvas;
}

// Table 0, the title page of the output tables ("Tabulka: 0"): the unit's
// name and validity, its forest offices and regions, the forest land by
// kind of ownership and one line with the unit's totals, on a portrait page.

/// Draws the page in Arial 10 measure with both margins at -0.2 inch.
void KresliTabulku0(platform::canvas::Canvas &canvas, const TUdajeStranek &udaje);

/// "0. Titulní list": the computed-unit check ("Dosud nebyl proveden výpočet
/// !!!" and nullptr when it fails), then the preview "TFRendal0" captioned
/// with the unit name.
QWidget *NahledTabulky0(RendalContext &kontext, TLHC *lhc);
