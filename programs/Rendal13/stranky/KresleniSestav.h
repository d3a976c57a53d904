#pragma once

#include <QString>

namespace platform::canvas {
class Canvas;
class TOMira;
} // namespace platform::canvas

// The drawing routines of the canvas reports and table forms: texts and
// formatted numbers right-aligned or centred at a point, text turned by an
// angle, the four pens of relative widths and the raster that checks a
// layout. Positions are device units of the canvas; y is the top of the text.
// Numbers take the decimal comma.

void TextVpravoStr(platform::canvas::Canvas &canvas, int x, int y, const QString &text);
/// The whole number as "%<sirka>d", ending at x.
void TextVpravoInt(platform::canvas::Canvas &canvas, int x, int y, int hodnota, int sirka);
/// The number as "%<format>f" ("7.2": seven characters, two decimals), ending
/// at x; zero is drawn as well.
void TextVpravoReal(platform::canvas::Canvas &canvas, int x, int y, double hodnota, const char *format);
/// The trimmed text, its middle at x.
void TextNaStredStr(platform::canvas::Canvas &canvas, int x, int y, const QString &text);
void TextNaStredInt(platform::canvas::Canvas &canvas, int x, int y, int hodnota, int sirka);
void TextNaStredReal(platform::canvas::Canvas &canvas, int x, int y, double hodnota, const char *format);
/// The text turned by `uhel` tenths of a degree counter-clockwise; the
/// canvas font is as before afterwards.
void TextOtoceny(platform::canvas::Canvas &canvas, int x, int y, int uhel, const QString &text);

/// "%<sirka>d" and "%<format>f" with the decimal comma.
[[nodiscard]] QString FormatInt(int hodnota, int sirka);
[[nodiscard]] QString FormatReal(double hodnota, const char *format);

/// The pens of the table forms, relative to the program's base line width
/// in device units: its own width, 1, twice and four times it.
void PeroZakladni(platform::canvas::Canvas &canvas, double zakladniSirkaPera);
void PeroTenke(platform::canvas::Canvas &canvas);
void PeroDvojite(platform::canvas::Canvas &canvas, double zakladniSirkaPera);
void PeroCtyrnasobne(platform::canvas::Canvas &canvas, double zakladniSirkaPera);

/// The raster's switches of the settings form: `Meritko` draws it at all,
/// "rastr - palce" adds tenths of an inch, "rastr - znaky" draws character
/// columns and text lines instead of inches.
struct TRastr
{
    bool Meritko = false;
    bool Palce = true;
    bool Znaky = false;
};

/// The raster with its rulers from the canvas's corner; nothing while
/// `Meritko` is off. It leaves the measure without margins.
void KresliRastr(platform::canvas::Canvas &canvas, platform::canvas::TOMira &mira, const TRastr &rastr);
