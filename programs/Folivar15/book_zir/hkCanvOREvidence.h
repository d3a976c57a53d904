#pragma once

#include <array>

// The records pages after each book page, on which the forester writes by
// hand what was carried out: the DAZ form (fellings, afforestation,
// cleaning, enclosures) and the form by municipalities.

namespace platform::canvas {
class Canvas;
}
class TPorost;
struct TVolbyTiskuZIR;

/// The column boundaries b0 … b19 of the DAZ records grid and the width u of
/// its regeneration columns, in device units.
struct TSloupceEvidence
{
    std::array<int, 20> b{};
    int u = 0;
};

/// The grid from the left edge x0 to the right edge xR of a page whose
/// centimetre grid is `sirka` device units wide; with `oploceni` a column of
/// enclosures. Each width is converted on its own (records centimetres are
/// 21/24.1 of a book centimetre), each boundary is the previous one plus it.
[[nodiscard]] TSloupceEvidence SpoctiSloupceEvidence(int x0, int xR, int sirka, bool oploceni);

/// Where a DAZ records page lies on its page (device units).
struct TRozmeryEvidence
{
    /// The extent of the centimetre grid (the page width less 2).
    int sirka = 0;
    int x0 = 0;
    int xR = 0;
    bool pravaStrana = false;
    /// Row height (the book's line height) and its quarter.
    int c = 0;
    int r = 0;
    /// Top line and bottom limit of the page.
    int top = 0;
    int bottom = 0;
    /// Labels: 7 points, 6 in condensed print.
    int malePismo = 7;
    TSloupceEvidence sloupce;
};

/// Draws the DAZ records page of the stand: its title, the designation boxes,
/// the headings and the ruled grid; every other cell stays blank.
void TiskStrankyEvidence(platform::canvas::Canvas &platno, TPorost &porost, const TVolbyTiskuZIR &volby,
                         const TRozmeryEvidence &rozmery);
