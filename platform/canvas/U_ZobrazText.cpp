#include "platform/canvas/U_ZobrazText.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/PageMeasure.h"
#include "platform/canvas/ZalomenyText.h"

namespace platform::canvas {

namespace {

constexpr int kSmallestShrunkSize = 7;

void writeAligned(Canvas &canvas, int x1, int x2, int y, const QString &piece, int alignment)
{
    switch (alignment) {
    case 1:
        TextVpravoOdsazeny(canvas, x2, y, piece);
        break;
    case 2:
        TextNaStred(canvas, x1, x2, y, piece);
        break;
    default:
        canvas.textOut(x1, y, piece);
        break;
    }
}

} // namespace

bool VypisTextDoObdelniku(Canvas &canvas, int x1, int x2, bool &fitsWidth, bool draw, const QString &text,
                          int alignment, int yBottom, int yTop)
{
    const int width = x2 - x1 - 1;
    const int height = canvas.textHeight(text);
    int y = yTop;
    for (const QString &piece : text.split(QStringLiteral("@$&"))) {
        fitsWidth = canvas.textWidth(piece) <= width;
        if (fitsWidth) {
            if (draw)
                writeAligned(canvas, x1, x2, y, piece, alignment);
            y += height;
            continue;
        }
        for (const QString &line : ZalomText(canvas, piece, width)) {
            if (y > yBottom)
                break;
            if (draw)
                canvas.textOut(x1, y, line);
            y += height;
        }
    }
    return y <= yBottom;
}

bool VypisTextPrizpusobeny(Canvas &canvas, int x1, int x2, const QString &text, int alignment, bool shrink,
                           int yBottom, int yTop)
{
    const QString keptName = canvas.font().name;
    const int keptSize = canvas.font().size;
    bool fitsWidth = true;
    if (shrink) {
        bool fitsHeight = VypisTextDoObdelniku(canvas, x1, x2, fitsWidth, false, text, alignment, yBottom, yTop);
        while ((!fitsHeight || !fitsWidth) && canvas.font().size > kSmallestShrunkSize) {
            canvas.setFontSize(canvas.font().size - 1);
            fitsHeight = VypisTextDoObdelniku(canvas, x1, x2, fitsWidth, false, text, alignment, yBottom, yTop);
        }
    }
    const bool fits = VypisTextDoObdelniku(canvas, x1, x2, fitsWidth, true, text, alignment, yBottom, yTop);
    canvas.setFontName(keptName);
    canvas.setFontSize(keptSize);
    return fits;
}

bool VypisTextZmensenymFontem(Canvas &canvas, int left, int right, int top, int bottom, const QString &text,
                              int alignment)
{
    return VypisTextPrizpusobeny(canvas, left, right, text, alignment, true, bottom, top);
}

} // namespace platform::canvas
