#pragma once

#include <QFlags>
#include <QString>

class QColor;

namespace platform::canvas {

/// A colour as the layouts give it: $00BBGGRR ($0000FFFF yellow, $0000FF
/// red); a negative value is a system colour (its low byte the index).
using Color = qint32;

inline constexpr Color clBlack = 0x000000;
inline constexpr Color clWhite = 0xFFFFFF;

/// The colour on screen and paper; system colours take the classic values.
[[nodiscard]] QColor toQColor(Color color);

enum class FontStyle : quint8 { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };
Q_DECLARE_FLAGS(FontStyles, FontStyle)

/// A canvas font. The size is in points; the canvas turns it into pixels at
/// its own resolution, so a size gives the same physical height everywhere.
struct Font
{
    Font() = default;
    Font(QString fontName, int points, FontStyles fontStyle = {}, Color fontColor = clBlack)
        : name(std::move(fontName)), size(points), style(fontStyle), color(fontColor)
    {
    }

    QString name = QStringLiteral("MS Sans Serif");
    int size = 8;
    FontStyles style;
    Color color = clBlack;
    /// Counter-clockwise, in tenths of a degree (900: text running upwards).
    int angle = 0;

    friend bool operator==(const Font &, const Font &) = default;
};

/// Dot: a dotted line; as on the original platform only a pen one unit wide
/// is dotted, a wider one draws solid. Clear draws no outline.
enum class PenStyle : quint8 { Solid, Dot, Clear };

/// A pen whose width is in device units (0 counts as 1).
struct Pen
{
    Color color = clBlack;
    int width = 1;
    PenStyle style = PenStyle::Solid;

    friend bool operator==(const Pen &, const Pen &) = default;
};

/// Solid: rectangles are filled and text gets the brush colour behind it;
/// Clear: neither.
enum class BrushStyle : quint8 { Solid, Clear };

struct Brush
{
    Color color = clWhite;
    BrushStyle style = BrushStyle::Solid;

    friend bool operator==(const Brush &, const Brush &) = default;
};

} // namespace platform::canvas

Q_DECLARE_OPERATORS_FOR_FLAGS(platform::canvas::FontStyles)
