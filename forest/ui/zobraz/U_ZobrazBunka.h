#pragma once

#include "platform/canvas/CanvasTypes.h"

#include <QString>

class QRect;
class TObecnyLesniPrvek;

namespace platform::canvas {
class Canvas;
}

// What the element grid and the one-cell grid do alike with one cell: the
// checks of typed text, the colour marks of a hand entry, and the red corner
// of a cell that carries a mark number.

/// The highlighted current cell.
constexpr platform::canvas::Color clNavy = 0x00800000;
/// The header row of the looks.
constexpr platform::canvas::Color clBtnFace = platform::canvas::Color(0x8000000Fu);

/// Whether typed text is refused for a cell: any text when the maximum
/// length `pocetZnaku` is negative (a value only the program sets); `delka`
/// (the length that counts) above a maximum length above 0; item type 'I' with
/// other characters than digits; 'A' with other characters than letters
/// A–Z, a–z, blanks and dashes; 'F' that is no decimal number, or with more
/// than `desMista` (above 0) decimals after the first "," (without one, the
/// first ".").
[[nodiscard]] bool TextOdmitnut(const QString &text, int delka, int pocetZnaku, QChar typPolozky, int desMista);

/// Whether a key from "0" upward is swallowed: the text less its selected
/// part has the maximum length already.
[[nodiscard]] bool DelkaVycerpana(int delkaTextu, int delkaVyberu, int pocetZnaku);

/// A hand entry into the property: its colour becomes aqua and the element
/// counts as edited.
void OznacRucniZadani(TObecnyLesniPrvek *prvek, const QString &vlastnost);

/// The "$" key: an aqua property turns yellow (to be computed), any other
/// aqua; the element counts as edited.
void PrepniBarvuZadani(TObecnyLesniPrvek *prvek, const QString &vlastnost);

/// The red corner of a marked cell with its mark number in "Small Fonts" 7.
void KresliZnacku(platform::canvas::Canvas &canvas, const QRect &bunka, qint32 znacka);
