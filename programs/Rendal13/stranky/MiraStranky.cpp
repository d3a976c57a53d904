#include "programs/Rendal13/stranky/MiraStranky.h"

#include "platform/canvas/Canvas.h"
#include "platform/text/Rounding.h"

#include <cmath>

using platform::text::roundHalfEvenToInt32;

int TMiraStranky::XZnaky(double x) const
{
    return roundHalfEvenToInt32(x * JednotkaSloupce + PosunSloupce + OkrajVlevo);
}

int TMiraStranky::YRadky(double y) const
{
    return roundHalfEvenToInt32(y * JednotkaRadku + PosunRadku + OkrajNahore);
}

void TMiraStranky::NastavMiru(platform::canvas::Canvas &canvas)
{
    NastavPismoMiry(canvas);
    JednotkaSloupce = canvas.textWidth(QStringLiteral("0"));
    PosunSloupce = 0;
    JednotkaRadku = std::abs(canvas.fontPixelHeight());
    PosunRadku = 0;
    PPI = canvas.pixelsPerInch();
    NastavOkraje(VychoziOkrajNahore, VychoziOkrajVlevo);
}

void TMiraStranky::NastavOkraje(double horniPalce, double levyPalce)
{
    OkrajVlevo = roundHalfEvenToInt32(PPI * levyPalce);
    OkrajNahore = roundHalfEvenToInt32(PPI * horniPalce);
}

void TMiraStranky::Vynuluj()
{
    *this = TMiraStranky{};
}

void NastavPismoMiry(platform::canvas::Canvas &canvas)
{
    canvas.setFont(platform::canvas::Font(QStringLiteral("Courier New"), 10));
}
