#include "platform/canvas/ZalomenyText.h"

#include "platform/canvas/Canvas.h"
#include "platform/text/Rounding.h"

namespace platform::canvas {

QStringList ZalomText(const Canvas &canvas, const QString &text, int width)
{
    QStringList lines;
    QString rest = text;
    for (;;) {
        // One measurement a line: how much of the rest fits, then the last
        // blank within that.
        const qsizetype fits = canvas.textFitLength(rest, width);
        if (fits >= rest.size())
            break;
        qsizetype cut = rest.lastIndexOf(u' ', fits);
        if (cut <= 0) {
            // No blank gives a fitting start: the first word alone, however
            // wide, so that the loop always moves on.
            cut = rest.indexOf(u' ', rest.startsWith(u' ') ? 1 : 0);
            if (cut < 0)
                break;
        }
        lines.append(rest.left(cut));
        rest = rest.mid(cut + 1);
    }
    lines.append(rest);
    return lines;
}

void VypisZalomenyText(Canvas &canvas, int Left, int Top, const QString &Text, int Bottom, int Right)
{
    const int keptSize = canvas.font().size;
    const int width = Right - Left;
    QStringList lines;
    int band = 0;
    for (;;) {
        lines = ZalomText(canvas, Text, width);
        band = (Bottom - Top) / int(lines.size());
        // A font of size 1 is the smallest: the text is then drawn as it fits.
        if (band >= canvas.textHeight(Text) || canvas.font().size <= 1)
            break;
        canvas.setFontSize(canvas.font().size - 1);
    }
    for (int i = 1; i <= int(lines.size()); ++i) {
        const QString &line = lines[i - 1];
        const int y = Top + int(platform::text::roundHalfEven((i - 0.5) * band)) - canvas.textHeight(line) / 2;
        canvas.textOut(Left, y, line);
    }
    canvas.setFontSize(keptSize);
}

} // namespace platform::canvas
