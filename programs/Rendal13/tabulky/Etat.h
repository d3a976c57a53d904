#pragma once

#include <array>

struct TUdajeStranek;

namespace platform::canvas {
class Canvas;
}

// The felling indicators page ("Tabulka: 7", "Údaje potřebné pro stanovení
// etátu celkové těžby"): per category group of TABULKAE.DB its area,
// fellings placed and by percentage, the normal felling area and the mature
// stands, the bounds of the commercial and special-purpose forest, the
// means and the selection forest line.

/// The seven rows of TABULKAE.DB in table order (an eighth or later row
/// lands on the last), 17 values each.
using TBlokEtatu = std::array<std::array<double, 17>, 7>;

[[nodiscard]] TBlokEtatu NactiBlokEtatu(const TUdajeStranek &udaje);

/// The placed pre-final felling of the total row.
[[nodiscard]] double UmistenaTVCelkem(const TUdajeStranek &udaje);

/// Draws the page turned by `uhel` radians about the canvas's centre; every
/// value is drawn, zeros included.
void KresliEtat(platform::canvas::Canvas &canvas, const TUdajeStranek &udaje, double uhel);
