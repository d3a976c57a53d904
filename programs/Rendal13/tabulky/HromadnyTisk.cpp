/*
 * Prints the output tables as a single job. The page data is loaded once and the work tables 2, 3
 * and 6 are checked before the print callback is entered; inside it the pages are drawn in a fixed
 * order, with a page break between one table and the next. Table 0, table 1 and the felling
 * indicators draw from the loaded data, while the routines for the other tables get just the
 * context and the options they need.
 */
#include "programs/Rendal13/tabulky/HromadnyTisk.h"

#include "programs/Rendal13/nastaveni/RendalGlo.h"
#include "programs/Rendal13/sestavy/Tabulka6.h"
#include "programs/Rendal13/stranky/MiraStranky.h"
#include "programs/Rendal13/tabulky/Etat.h"
#include "programs/Rendal13/tabulky/StrankyTabulek.h"
#include "programs/Rendal13/tabulky/Tabulka0.h"
#include "programs/Rendal13/tabulky/Tabulka1.h"
#include "programs/Rendal13/tabulky/Tabulka2.h"
#include "programs/Rendal13/tabulky/Tabulka3.h"
#include "programs/Rendal13/tabulky/Tabulka45.h"
#include "programs/Rendal13/tabulky/UdajeStranek.h"

#include "forest/ui/nastroje/TiskStranky.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Printers_f.h"

#include <QFileInfo>

#include <numbers>

using platform::canvas::Canvas;

void HromadnyTisk(RendalContext &kontext, TLHC *lhc, bool podrobne)
{
    // Every check comes before the job, so that a missing table leaves no
    // half-printed job behind.
    TUdajeStranek udaje;
    if (!NactiUdajeStranek(kontext, lhc, udaje)) {
        HlaskaChybiVypocet();
        HlaskaChybiVypocet();
        return;
    }
    THlavickaSestavy hlavicka;
    const QString tabulka6 = kontext.PracovniSoubor(QStringLiteral("TABULKA6.DB"));
    if (!JeVypoctenaTabulka(kontext, 2, hlavicka) || !JeVypoctenaTabulka(kontext, 3, hlavicka) || tabulka6.isEmpty() ||
        !QFileInfo::exists(tabulka6)) {
        HlaskaChybiVypocet();
        return;
    }
    TiskniStranku(platform::canvas::TPrinterOrientation::poPortrait, [&](Canvas &platno) {
        platform::canvas::TPrinter &tiskarna = platform::canvas::Printer();
        // Each table after table 0 starts through here, so the measure font is set again after the
        // page break and before the table draws.
        const auto dalsi = [&tiskarna] {
            tiskarna.NewPage();
            NastavPismoMiry(tiskarna.GetCanvas());
        };
        KresliTabulku0(platno, udaje);
        dalsi();
        // The job is portrait, so this wide page is turned by pi/2 to lie along the sheet.
        KresliTabulku1(tiskarna.GetCanvas(), udaje, std::numbers::pi / 2);
        dalsi();
        (void)TiskTabulky2(kontext);
        dalsi();
        (void)TiskTabulky3(kontext, podrobne);
        for (const int tabulka : {4, 5}) {
            dalsi();
            TiskTabulky45(kontext, tabulka);
        }
        dalsi();
        (void)TiskTabulky6(kontext);
        dalsi();
        KresliEtat(tiskarna.GetCanvas(), udaje, std::numbers::pi / 2);
    });
}
