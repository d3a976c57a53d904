#pragma once

#include <QString>

// What the pages of both books share: lines with the canvas's pen, and the
// texts of numbers in the cells.

namespace platform::canvas {
class Canvas;
}
class TElement;

/// A line with the canvas's pen.
void Cara(platform::canvas::Canvas &platno, int x1, int y1, int x2, int y2);

// Cell texts, read by name from properties the element publishes: an
// unknown name raises (OverVlastnost).
/// An integer property in decimal.
[[nodiscard]] QString CeleCislo(TElement &prvek, const QString &vlastnost);
/// The same, empty for 0.
[[nodiscard]] QString CeleBezNuly(TElement &prvek, const QString &vlastnost);
/// A number empty for 0.
[[nodiscard]] QString CeleBezNuly(qint64 hodnota);
/// A real property; 0 for an empty one (a text that is no number is reported).
[[nodiscard]] double RealneCislo(TElement &prvek, const QString &vlastnost);
/// The value with 2 decimals after a comma at the precision (significant digits).
[[nodiscard]] QString Pevne(double hodnota, int presnost);
/// A real rounded to an integer, halves to even.
[[nodiscard]] qint64 Zaokrouhlene(double hodnota);
