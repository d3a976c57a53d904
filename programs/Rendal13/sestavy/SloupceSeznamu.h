#pragma once

#include <QString>

#include <span>

namespace platform::canvas {
class Canvas;
class ReportRow;
class TOMira;
} // namespace platform::canvas

// The columns of the list reports: a heading starting at its position and
// a value of a row aligned by the width of a text measured on the page's
// canvas in the font the value is drawn in.

enum class TZarovnani {
    /// Starts at the position, moved on by `Odsazeni` inches.
    Vlevo,
    /// Ends `Podil` of the measured width after the position.
    Vpravo,
    /// Its middle half the measured width after the position.
    NaStred,
};

struct TSloupecSeznamu
{
    double X;
    const char *Nadpis;
    const char *Pole;
    /// "4": a whole number four wide (a real rounded half to even); "7.2": a
    /// real of seven characters with two decimals; none: the text.
    const char *Format = nullptr;
    TZarovnani Zarovnani = TZarovnani::Vlevo;
    double Podil = 1;
    /// The text whose width aligns the value; the heading when none.
    const char *Mereny = nullptr;
    double Odsazeni = 0;
};

/// The headings, each starting at its column, at device y.
void KresliNadpisy(platform::canvas::Canvas &canvas, const platform::canvas::TOMira &mira,
                   std::span<const TSloupecSeznamu> sloupce, int y);
/// The row's value of one column at device y.
void KresliHodnotu(platform::canvas::Canvas &canvas, const platform::canvas::TOMira &mira,
                   const TSloupecSeznamu &sloupec, const platform::canvas::ReportRow &radek, int y);
/// The row's values of every column at device y.
void KresliHodnoty(platform::canvas::Canvas &canvas, const platform::canvas::TOMira &mira,
                   std::span<const TSloupecSeznamu> sloupce, const platform::canvas::ReportRow &radek, int y);
/// Where a value of the column ends (Vpravo) or has its middle (NaStred).
[[nodiscard]] int KonecSloupce(platform::canvas::Canvas &canvas, const platform::canvas::TOMira &mira,
                               const TSloupecSeznamu &sloupec);
