#pragma once

#include "platform/canvas/CanvasTypes.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>

#include <array>

namespace platform::canvas {

/// A canvas font made concrete at one resolution: the Qt font and its
/// metrics in device units. Texts are laid out glyph by glyph without
/// kerning or ligatures, as the original platform's text output did, so the
/// width of a text is the sum of its characters' advances; these are cached.
class FontFace
{
public:
    FontFace(const Font &font, int dotsPerInch);

    [[nodiscard]] const QFont &qfont() const { return mFont; }
    /// The em height in pixels (the original's font height, without its sign).
    [[nodiscard]] int pixelSize() const { return mPixelSize; }
    [[nodiscard]] int ascent() const { return mAscent; }
    /// The height of the text cell: ascent and descent.
    [[nodiscard]] int height() const { return mAscent + mDescent; }
    [[nodiscard]] int width(const QString &text) const;
    /// The length of the longest start of the text whose width is at most
    /// `width`: one pass over the text, the widths as width() gives them.
    [[nodiscard]] qsizetype fittingLength(QStringView text, int width) const;
    /// Different for every face made in this process: lets a device that
    /// keeps the font it set last tell whether it must set it again.
    [[nodiscard]] quint64 serial() const { return mSerial; }

private:
    [[nodiscard]] double advance(char32_t character) const;

    QFont mFont;
    QFontMetricsF mMetrics;
    int mPixelSize;
    int mAscent;
    int mDescent;
    quint64 mSerial;
    // The letters of Czech, German and English texts; others in the hash.
    static constexpr char32_t kTableSize = 0x250;
    mutable std::array<float, kTableSize> mAdvances;
    mutable QHash<char32_t, double> mOtherAdvances;
};

} // namespace platform::canvas
