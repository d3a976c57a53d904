#pragma once

#include <QString>

namespace platform::canvas {

class Canvas;

// Text in a box, for the grids' cells and the book pages alike. The text is
// cut at every "@$&" into pieces, each starting a new line, and written from
// the top downwards, one text height per line. Alignment: 0 left, 1 right
// (ending one width of "I" before the right edge), 2 centred.

/// Writes (with `draw`) or only measures the text in the box x1..x2 from
/// yTop down. A piece wider than x2 − x1 − 1 is wrapped at blanks
/// (ZalomText) into left-aligned lines, stopping when the next line would
/// start below yBottom. `fitsWidth` tells whether the last piece fits on one
/// line. True when the text ends at or above yBottom.
bool VypisTextDoObdelniku(Canvas &canvas, int x1, int x2, bool &fitsWidth, bool draw, const QString &text,
                          int alignment, int yBottom, int yTop);

/// Writes the text as VypisTextDoObdelniku does; with `shrink` the font size
/// first goes down a point at a time, not below 7, until the text fits in
/// height and its last piece on one line. The font's name and size are set
/// back afterwards (which also unturns it). Whether the text fitted in height.
bool VypisTextPrizpusobeny(Canvas &canvas, int x1, int x2, const QString &text, int alignment, bool shrink,
                           int yBottom, int yTop);

/// VypisTextPrizpusobeny with shrinking, for a grid cell.
bool VypisTextZmensenymFontem(Canvas &canvas, int left, int right, int top, int bottom, const QString &text,
                              int alignment);

} // namespace platform::canvas
