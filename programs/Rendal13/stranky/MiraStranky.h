#pragma once

namespace platform::canvas {
class Canvas;
}

// The page measure of the table pages: positions given in character columns
// and text lines of the measuring font (Courier New, regular, 10 pt) become
// device pixels of the canvas the page is drawn on, the printer's or a
// preview picture's alike. Each table keeps its own measure with its own
// margins.

/// The margins a measure starts with, in inches.
inline constexpr double VychoziOkrajVlevo = 0.75;
inline constexpr double VychoziOkrajNahore = 0.75;

class TMiraStranky
{
public:
    /// Width in device pixels of "0" in the measuring font.
    double JednotkaSloupce = 1;
    /// Added to every x; always 0.
    double PosunSloupce = 0;
    /// The measuring font's height in device pixels (table 3 shortens it for
    /// the detailed species list).
    double JednotkaRadku = 1;
    /// Added to every y (table 2 moves it down band by band).
    double PosunRadku = 0;
    int PPI = 96;
    /// Device pixels from the canvas's left and top edges to the page origin.
    int OkrajVlevo = 0;
    int OkrajNahore = 0;

    /// The device x of column x: [x × column unit + column offset + left offset].
    [[nodiscard]] int XZnaky(double x) const;
    /// The device y of line y: [y × line unit + vertical offset + top offset].
    [[nodiscard]] int YRadky(double y) const;

    /// Sets the measuring font on the canvas and takes the measure from it,
    /// with the default margins.
    void NastavMiru(platform::canvas::Canvas &canvas);
    /// The margins in inches; both 0 for the measuring raster.
    void NastavOkraje(double horniPalce, double levyPalce);
    /// Units 1 and offsets 0, as a table form starts.
    void Vynuluj();
};

/// Sets Courier New, regular, 10 pt, the font of the table pages' measure.
void NastavPismoMiry(platform::canvas::Canvas &canvas);
