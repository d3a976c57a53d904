#pragma once

#include <QString>
#include <QStringList>

namespace platform::canvas {

class Canvas;

/// The text broken at blanks into lines no wider than `width` in the canvas
/// font, each taking as many whole words as fit; a word wider than that
/// stands on a line of its own (the canvas clips it), so breaking always ends.
[[nodiscard]] QStringList ZalomText(const Canvas &canvas, const QString &text, int width);

/// Draws the text wrapped into the rectangle, each line centred in its band;
/// the font shrinks (down to size 1) until the bands are as high as the
/// text. The font size is restored afterwards.
void VypisZalomenyText(Canvas &canvas, int Left, int Top, const QString &Text, int Bottom, int Right);

} // namespace platform::canvas
