// The drawing routines of the canvas reports and table forms.

#include "programs/Rendal13/stranky/KresleniSestav.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/OMira.h"
#include "platform/canvas/PageMeasure.h"
#include "platform/text/CzechFormat.h"
#include "platform/text/Rounding.h"

using platform::canvas::Canvas;
using platform::canvas::PenStyle;

namespace {

// These routines put padded, centred or rotated texts on a canvas, set pen widths as multiples of
// a base width, and draw a measuring grid over a page. Numbers are first made into padded strings,
// and the string routines then place them. Fractional positions and pen widths pass through this
// rounding, which sends halves to the even number: 2.5 becomes 2 and 3.5 becomes 4.
int Zaokrouhli(double hodnota)
{
    return int(platform::text::roundHalfEven(hodnota));
}

} // namespace

QString FormatInt(int hodnota, int sirka)
{
    // Pads but never cuts: 42 in width 5 gets three spaces, while 123456 in width 3 stays whole.
    return QString::number(hodnota).rightJustified(sirka, u' ');
}

QString FormatReal(double hodnota, const char *format)
{
    const QString f = QString::fromLatin1(format);
    // The format is width, point, decimals: "10.2" gives two decimals in ten characters. Without a
    // point the whole text is the width and six decimals are used.
    const int tecka = f.indexOf(u'.');
    const int sirka = f.left(tecka < 0 ? f.size() : tecka).toInt();
    const int desetin = tecka < 0 ? 6 : f.mid(tecka + 1).toInt();
    return platform::text::formatNumber(hodnota, desetin).rightJustified(sirka, u' ');
}

void TextVpravoStr(Canvas &canvas, int x, int y, const QString &text)
{
    platform::canvas::TextVpravo(canvas, x, y, text);
}

void TextVpravoInt(Canvas &canvas, int x, int y, int hodnota, int sirka)
{
    TextVpravoStr(canvas, x, y, FormatInt(hodnota, sirka));
}

void TextVpravoReal(Canvas &canvas, int x, int y, double hodnota, const char *format)
{
    TextVpravoStr(canvas, x, y, FormatReal(hodnota, format));
}

void TextNaStredStr(Canvas &canvas, int x, int y, const QString &text)
{
    // Padding would shift the centre, so it is removed first; the width passed by the number
    // variants therefore does not move the text.
    const QString oriznuty = text.trimmed();
    canvas.textOut(x - canvas.textWidth(oriznuty) / 2, y, oriznuty);
}

void TextNaStredInt(Canvas &canvas, int x, int y, int hodnota, int sirka)
{
    TextNaStredStr(canvas, x, y, FormatInt(hodnota, sirka));
}

void TextNaStredReal(Canvas &canvas, int x, int y, double hodnota, const char *format)
{
    TextNaStredStr(canvas, x, y, FormatReal(hodnota, format));
}

void TextOtoceny(Canvas &canvas, int x, int y, int uhel, const QString &text)
{
    // The angle belongs to the canvas font, so the old one is put back or later texts would be
    // turned too.
    const int puvodni = canvas.font().angle;
    canvas.setFontAngle(uhel);
    canvas.textOut(x, y, text);
    canvas.setFontAngle(puvodni);
}

void PeroZakladni(Canvas &canvas, double zakladniSirkaPera)
{
    canvas.setPenWidth(Zaokrouhli(zakladniSirkaPera));
}

void PeroTenke(Canvas &canvas)
{
    canvas.setPenWidth(1);
}

void PeroDvojite(Canvas &canvas, double zakladniSirkaPera)
{
    // Multiplies before rounding: a base of 1.3 gives 3 here, not twice its rounded width of 1.
    canvas.setPenWidth(Zaokrouhli(2 * zakladniSirkaPera));
}

void PeroCtyrnasobne(Canvas &canvas, double zakladniSirkaPera)
{
    canvas.setPenWidth(Zaokrouhli(4 * zakladniSirkaPera));
}

namespace {

void Cara(Canvas &canvas, int x1, int y1, int x2, int y2, PenStyle styl)
{
    // The style stays set on the canvas after the line, so the caller has to reset it.
    canvas.setPenStyle(styl);
    canvas.moveTo(x1, y1);
    canvas.lineTo(x2, y2);
}

void RastrPalcu(Canvas &canvas, int p, bool desetiny)
{
    for (int i = 0; i <= 9; ++i) {
        Cara(canvas, i * p, 0, i * p, 12 * p, PenStyle::Solid);
        // Runs from 1 to 9, so the tenths never fall on the solid lines; with p of 96, i = 2 and j
        // = 5 give x = 240.
        for (int j = 1; desetiny && j <= 9; ++j) {
            const int x = Zaokrouhli(p * (i + j / 10.0));
            Cara(canvas, x, 0, x, 12 * p, PenStyle::Dot);
        }
    }
    for (int i = 0; i <= 12; ++i) {
        Cara(canvas, 0, i * p, 9 * p, i * p, PenStyle::Solid);
        for (int j = 1; desetiny && j <= 9; ++j) {
            const int y = Zaokrouhli(p * (i + j / 10.0));
            Cara(canvas, 0, y, 12 * p, y, PenStyle::Dot);
        }
    }
}

void RastrZnaku(Canvas &canvas, const platform::canvas::TOMira &m)
{
    // Every tenth line is solid, counting from zero.
    const auto styl = [](int poradi) { return poradi % 10 == 0 ? PenStyle::Solid : PenStyle::Dot; };
    for (int p = 0; p <= 120; ++p)
        Cara(canvas, m.XZnaky(p), m.YRadky(0), m.XZnaky(p), m.YRadky(120), styl(p));
    for (int p = 1; p <= 120; ++p)
        Cara(canvas, m.XZnaky(0), m.YRadky(p), m.XZnaky(120), m.YRadky(p), styl(p));
}

} // namespace

void KresliRastr(Canvas &canvas, platform::canvas::TOMira &mira, const TRastr &rastr)
{
    if (!rastr.Meritko)
        return;
    const platform::canvas::Pen pero = canvas.pen();
    canvas.setPenWidth(1);
    // Zero margins make the grid start at the edge; the measure is the caller's own object, and
    // only the pen is put back at the end.
    mira.NastavOkraje(0, 0);
    if (rastr.Znaky)
        RastrZnaku(canvas, mira);
    else
        RastrPalcu(canvas, mira.BodyNaPalec(), rastr.Palce);
    canvas.setPenStyle(PenStyle::Solid);
    canvas.textOut(mira.XZnaky(0), mira.YRadky(0), QStringLiteral("1234567890").repeated(10));
    for (int p = 1; p <= 100; ++p)
        canvas.textOut(mira.XZnaky(p), mira.YRadky(0), QString::number(p % 10));
    QString cisla;
    // Each number fills ten characters and ends its group, so 1 is nine underscores and a 1; ten
    // groups span 100 characters.
    for (int p = 1; p <= 10; ++p)
        cisla += FormatInt(p, 10).replace(u' ', u'_');
    canvas.textOut(mira.XZnaky(1), mira.YRadky(1), cisla);
    for (int p = 0; p <= 79; ++p)
        canvas.textOut(mira.XZnaky(0), mira.YRadky(p), QString::number(p));
    canvas.setPen(pero);
}
