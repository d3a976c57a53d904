#pragma once

#include <QString>

namespace platform::canvas {

class Canvas;

// The page grid and text placing of the book and area-table layouts: lengths
// in centimetres of a 28.6 cm wide and 20 cm high layout become device units
// against an extent the caller chooses (the page, a preview picture, a scaled
// size); every length is converted on its own.

/// round(x / 28.6 × extent) in extended precision, halves to even.
[[nodiscard]] int CmNaSirku(int extent, double x);
/// round(y / 20 × extent) in extended precision, halves to even.
[[nodiscard]] int CmNaVysku(int extent, double y);

// Each writes one line of text with the canvas's font, pen and brush; y is
// the top of the text line. Divisions truncate towards zero.

/// Ends at x.
void TextVpravo(Canvas &canvas, int x, int y, const QString &text);
/// Ends one width of "I" before x.
void TextVpravoOdsazeny(Canvas &canvas, int x, int y, const QString &text);
/// Centred between x1 and x2.
void TextNaStred(Canvas &canvas, int x1, int x2, int y, const QString &text);
/// Centred between x1 and x2 by its height: for text turned by 90° (whose
/// height runs across), starting at y.
void SvislyTextNaStred(Canvas &canvas, int x1, int x2, int y, const QString &text);

/// Turns the canvas font by the angle in degrees (counter-clockwise, 90 for
/// text running upwards), to tenths of a degree with halves to even, until
/// its name, size or style is set again. A null canvas is ignored.
void NatocPismo(Canvas *canvas, double angle);

} // namespace platform::canvas
