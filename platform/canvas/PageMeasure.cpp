#include "platform/canvas/PageMeasure.h"

#include "platform/canvas/Canvas.h"
#include "platform/text/Rounding.h"

namespace platform::canvas {

using platform::text::roundHalfEven;

int CmNaSirku(int extent, double x)
{
    return int(roundHalfEven(static_cast<long double>(x) / 28.6L * extent));
}

int CmNaVysku(int extent, double y)
{
    return int(roundHalfEven(static_cast<long double>(y) / 20.0L * extent));
}

void TextVpravo(Canvas &canvas, int x, int y, const QString &text)
{
    canvas.textOut(x - canvas.textWidth(text), y, text);
}

void TextVpravoOdsazeny(Canvas &canvas, int x, int y, const QString &text)
{
    canvas.textOut(x - canvas.textWidth(text) - canvas.textWidth(QStringLiteral("I")), y, text);
}

void TextNaStred(Canvas &canvas, int x1, int x2, int y, const QString &text)
{
    canvas.textOut((x1 + x2 - canvas.textWidth(text)) / 2, y, text);
}

void SvislyTextNaStred(Canvas &canvas, int x1, int x2, int y, const QString &text)
{
    canvas.textOut((x1 + x2 - canvas.textHeight(text)) / 2, y, text);
}

void NatocPismo(Canvas *canvas, double angle)
{
    if (canvas)
        canvas->setFontAngle(int(roundHalfEven(angle * 10.0)));
}

} // namespace platform::canvas
