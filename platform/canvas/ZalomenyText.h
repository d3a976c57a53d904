#pragma once

#include <QString>
#include <QStringList>

// Word-wrapped text in a rectangle, shrinking the font until the lines fit.

/// What the wrapped text needs of a canvas: the font size, text extents and drawing.
class TPlatnoTextu
{
public:
    virtual ~TPlatnoTextu() = default;
    [[nodiscard]] virtual int VelikostPisma() const = 0;
    virtual void NastavVelikostPisma(int size) = 0;
    [[nodiscard]] virtual int SirkaTextu(const QString &text) const = 0;
    [[nodiscard]] virtual int VyskaTextu(const QString &text) const = 0;
    /// Draws the text with its top-left corner at (x, y).
    virtual void VypisText(int x, int y, const QString &text) = 0;
};

/// The text broken at blanks into lines no wider than `width`; a word wider
/// than that stands on a line of its own (the canvas clips it).
[[nodiscard]] QStringList ZalomText(const TPlatnoTextu &canvas, const QString &text, int width);

/// Draws the text wrapped into the rectangle, each line centred in its band;
/// the font shrinks (down to size 1) until the bands are as high as the
/// text. The font size is restored afterwards.
void VypisZalomenyText(TPlatnoTextu &canvas, int Left, int Top, const QString &Text, int Bottom, int Right);
