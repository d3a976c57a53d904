// The columns of the list reports.

#include "programs/Rendal13/sestavy/SloupceSeznamu.h"

#include "programs/Rendal13/stranky/KresleniSestav.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/OMira.h"
#include "platform/canvas/ReportRows.h"
#include "platform/text/Rounding.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

// Draws in whatever font the canvas has. The caller should keep that font for the values, whose
// alignment is measured from the heading texts.
void KresliNadpisy(platform::canvas::Canvas &canvas, const platform::canvas::TOMira &mira,
                   std::span<const TSloupecSeznamu> sloupce, int y)
{
    for (const TSloupecSeznamu &s : sloupce)
        canvas.textOut(mira.XPalce(s.X), y, QString::fromUtf8(s.Nadpis));
}

int KonecSloupce(platform::canvas::Canvas &canvas, const platform::canvas::TOMira &mira, const TSloupecSeznamu &sloupec)
{
    const int sirka = canvas.textWidth(QString::fromUtf8(sloupec.Mereny ? sloupec.Mereny : sloupec.Nadpis));
    const int x = mira.XPalce(sloupec.X);
    if (sloupec.Zarovnani == TZarovnani::NaStred)
        return x + sirka / 2;
    return x + int(std::nearbyint(sloupec.Podil * sirka));
}

void KresliHodnotu(platform::canvas::Canvas &canvas, const platform::canvas::TOMira &mira,
                   const TSloupecSeznamu &sloupec, const platform::canvas::ReportRow &radek, int y)
{
    const QString pole = QString::fromLatin1(sloupec.Pole);
    // The dot alone decides: "10.0" prints a real without decimals, "4" a rounded whole number.
    const bool realne = sloupec.Format && std::strchr(sloupec.Format, '.');
    // Left-aligned values need no measuring; they start at the position plus `Odsazeni`.
    if (sloupec.Zarovnani == TZarovnani::Vlevo) {
        const QString text = !sloupec.Format ? radek.text(pole)
                             : realne       ? FormatReal(radek.number(pole), sloupec.Format)
                                            : FormatInt(int(platform::text::roundHalfEven(radek.number(pole))),
                                                        std::atoi(sloupec.Format));
        canvas.textOut(mira.XPalce(sloupec.X + sloupec.Odsazeni), y, text);
        return;
    }
    const int x = KonecSloupce(canvas, mira, sloupec);
    const bool naStred = sloupec.Zarovnani == TZarovnani::NaStred;
    // The missing format has to be handled first, since the whole-number branch passes the format
    // to atoi, which must not get a null pointer.
    if (!sloupec.Format)
        naStred ? TextNaStredStr(canvas, x, y, radek.text(pole)) : TextVpravoStr(canvas, x, y, radek.text(pole));
    else if (realne)
        naStred ? TextNaStredReal(canvas, x, y, radek.number(pole), sloupec.Format)
                : TextVpravoReal(canvas, x, y, radek.number(pole), sloupec.Format);
    else {
        // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
        const int hodnota = int(platform::text::roundHalfEven(radek.number(pole)));
        const int sirka = std::atoi(sloupec.Format);
        naStred ? TextNaStredInt(canvas, x, y, hodnota, sirka) : TextVpravoInt(canvas, x, y, hodnota, sirka);
    }
}

void KresliHodnoty(platform::canvas::Canvas &canvas, const platform::canvas::TOMira &mira,
                   std::span<const TSloupecSeznamu> sloupce, const platform::canvas::ReportRow &radek, int y)
{
    for (const TSloupecSeznamu &s : sloupce)
        KresliHodnotu(canvas, mira, s, radek, y);
}
