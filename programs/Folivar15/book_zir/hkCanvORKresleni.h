#pragma once

#include "programs/Folivar15/book/KnihaBunky.h"

#include "platform/canvas/CanvasTypes.h"

#include <QString>

#include <array>

// What the blocks of a DAZ book page share: labels in three languages, the
// nature-protection columns, the category colours.

namespace platform::canvas {
class Canvas;
}
class TPorost;

/// A label of one line, or of two lines standing above and below the row's
/// text line (the second may be empty: the first line alone).
struct TPopisek
{
    const char *radek1;
    const char *radek2 = nullptr;
};

/// Czech, German, English.
using TPopisky = std::array<TPopisek, 3>;

/// Writes the label at x with the row's text line at y: one line there, two
/// lines at y − round(0.17 h) and y + round(0.29 h). An empty line draws
/// nothing.
void KresliPopisek(platform::canvas::Canvas &platno, int x, int y, int h, const TPopisek &popisek);

/// Sets a Boolean property on every element of the stand that has it (the
/// book's switch between the stand's area and its official area).
void NastavVeStromu(TPorost &porost, const QString &vlastnost, bool hodnota);

/// "Ochrana přírody:" at (x, yTop), then the three nature-protection texts
/// (large areas, small areas, Natura 2000; lines separated by "@$&") in three
/// columns from after the label to xRight, from yTop down to yBottom, in the
/// canvas's font.
void KresliOchranuPrirody(platform::canvas::Canvas &platno, int x, int xRight, int yTop, int yBottom,
                          const std::array<QString, 3> &texty);

/// The colour of a designation box by the stand's main category: green for
/// a class 3 category, red for class 2 (which also become the stand's header
/// colour), light grey for the others.
struct TBarvaKategorie
{
    platform::canvas::Color barva;
    bool meniZahlavi;
};
[[nodiscard]] TBarvaKategorie BarvaDleKategorie(TPorost &porost);
