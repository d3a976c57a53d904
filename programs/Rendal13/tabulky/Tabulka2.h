#pragma once

class QWidget;
class RendalContext;
struct TUdajeTabulky;

namespace platform::canvas {
class Canvas;
}

// Table 2, "Základní údaje podle kategorií a věkových stupňů": for one
// forest category a page of the stock, the fellings and the stand areas of
// conifers and broadleaves, the felling area and the stocking by age degree
// in three bands, and the clear-cut area, from TABULKA2.DB.

/// The categories of the four pages in page order; 0 is the total ("C").
inline constexpr int KategorieTabulky2[] = {1, 2, 3, 0};

/// Draws the page of `kategorie` (1, 2, 3 or 0).
void KresliTabulku2(platform::canvas::Canvas &canvas, const TUdajeTabulky &udaje, int kategorie);

/// "2. Základní údaje podle kategorií a věkových stupňů": the preview
/// "TFRendal2", a page per category.
QWidget *NahledTabulky2(RendalContext &kontext);

/// The four pages onto the job the batch print has open; false, printing
/// nothing, without a current computation.
[[nodiscard]] bool TiskTabulky2(RendalContext &kontext);
