// The previews and the batch print of tables 4 and 5.

#include "programs/Rendal13/tabulky/Tabulka45.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/stranky/MiraStranky.h"
#include "programs/Rendal13/stranky/OknoTabulky.h"
#include "programs/Rendal13/tabulky/NahledTabulky.h"
#include "programs/Rendal13/tabulky/StrankyTabulek.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Printers_f.h"

#include <cmath>

using platform::canvas::Canvas;

namespace {

void KresliTabulku45(Canvas &canvas, const TUdajeTabulky &udaje, int tabulka)
{
    if (tabulka == 4)
        KresliTabulku4(canvas, udaje);
    else
        KresliTabulku5(canvas, udaje);
}

// The picture is `radku` heights of "A" in the measuring font high and √2
// times that wide.
QSize VelikostObrazku(int radku)
{
    // The one-pixel picture is thrown away; it merely provides a canvas to measure the font on. If
    // "A" is 16 pixels high, 52 rows give a height of 832 and a width of 1177.
    int vyska = 0;
    (void)ObrazekStranky(QSize(1, 1), [&vyska](Canvas &c) {
        NastavPismoMiry(c);
        vyska = c.textHeight(QStringLiteral("A"));
    });
    vyska *= radku;
    return {int(std::lround(vyska * std::sqrt(2.0))), vyska};
}

QWidget *NahledTabulky45(RendalContext &kontext, int tabulka, const QString &titulek)
{
    // The page number is ignored, as these tables have one page. The data is loaded again for each
    // print instead of being taken from the preview.
    const auto tisk = [&kontext, tabulka](int) {
        TUdajeTabulky udaje;
        if (!NactiUdajeTabulky(kontext, tabulka, udaje)) {
            HlaskaChybiVypocet();
            return;
        }
        TiskniStranku([&](Canvas &c) { KresliTabulku45(c, udaje, tabulka); });
    };
    return OtevriOknoTabulky(
        kontext, tabulka, QStringLiteral("TFRendal%1").arg(tabulka),
        [tisk, titulek] { return new TFNahledTabulky(titulek, tisk); },
        [&kontext, tabulka](QWidget &okno, const THlavickaSestavy &) {
            TUdajeTabulky udaje;
            if (!NactiUdajeTabulky(kontext, tabulka, udaje))
                return;
            // The drawing function keeps a copy of the data, because it can run after this one has
            // returned. Table 5 gets 66 rows of height since its form reaches down to 60.5.
            static_cast<TFNahledTabulky &>(okno).Zobraz(
                {{QString(), VelikostObrazku(tabulka == 4 ? 52 : 66),
                  [udaje, tabulka](Canvas &c) { KresliTabulku45(c, udaje, tabulka); }}});
        });
}

} // namespace

QWidget *NahledTabulky4(RendalContext &kontext)
{
    return NahledTabulky45(kontext, 4, QStringLiteral("LHP - Základní údaje dle kategorií lesa a obmýtí"));
}

QWidget *NahledTabulky5(RendalContext &kontext)
{
    return NahledTabulky45(kontext, 5, QStringLiteral("LHP -  Zákl. údaje dle hosp. způsobů, kategorií a tvarů lesa"));
}

void TiskTabulky45(RendalContext &kontext, int tabulka)
{
    TUdajeTabulky udaje;
    // Leaves before the printer is touched, so a table without data adds nothing to the job. No
    // new page is started here; the caller has to have one ready.
    if (!NactiUdajeTabulky(kontext, tabulka, udaje))
        return;
    Canvas &platno = platform::canvas::Printer().GetCanvas();
    NastavPismoMiry(platno);
    KresliTabulku45(platno, udaje, tabulka);
}
