#pragma once

#include "programs/Rendal13/stranky/RamecTabulky.h"

#include "platform/canvas/ReportRows.h"

#include <QString>

#include <functional>

class RendalContext;

namespace platform::canvas {
class Canvas;
}

// What the pages of tables 2 to 5 draw from and share: the header of the
// computed unit, the rows of the table's work table read once before the
// page is drawn, the language, and the start of every page.

struct TUdajeTabulky
{
    THlavickaSestavy Hlavicka;
    platform::canvas::ReportRows Radky;
    bool Nemecky = false;
    /// Table 3 from the detailed species list TABDETA3.DB.
    bool Podrobne = false;
};

/// The work table of table `tabulka` (2 to 5); table 3's detailed list
/// when `podrobne`.
[[nodiscard]] QString PracovniTabulka(int tabulka, bool podrobne = false);

/// Table `tabulka`'s computed-unit check and, when it passes, its rows into
/// `udaje`.
[[nodiscard]] bool NactiUdajeTabulky(const RendalContext &kontext, int tabulka, TUdajeTabulky &udaje,
                                     bool podrobne = false);

/// Arial of `velikost` points, bold or regular.
void PismoArial(platform::canvas::Canvas &canvas, int velikost, bool tucne = false);

/// The start of a table page: the measuring font, the measure taken from
/// the canvas and the table's margins in inches.
void ZacniStranku(platform::canvas::Canvas &canvas, TMiraStranky &mira, double horniPalce, double levyPalce);

/// The heading of a table page from (x, y): "Tabulka: " (German "Tabelle: ")
/// and the table's number, its title two lines lower, both Arial bold 12 pt,
/// the unit name 20 columns further and in Arial regular 10 pt the validity
/// 65 columns further; the normal pen.
void NadpisTabulky(TKresleniTabulky &k, const TUdajeTabulky &udaje, double x, double y, const QString &cislo,
                   const QString &nazev);

/// A text read as a whole number; `jinak` when it is none.
[[nodiscard]] int CeleCislo(const QVariant &hodnota, int jinak = 0);

/// Starts a new printer page inside a print job; empty in a preview, which
/// does not break.
using TNovaStrana = std::function<void()>;
