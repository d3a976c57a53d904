#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// The field-notebook form: a sheet per stand with the stand's head and three
// blocks, one per form line, whose left part repeats the plan's data and
// whose right part is the empty grid of the new survey; drawn in inches on
// the page measure, in landscape, in the normal or the BSL variant (the form
// for richly structured forest).

namespace platform::canvas {
class Canvas;
class ReportRows;
class TOMira;
class TSestCanvas;
} // namespace platform::canvas
namespace platform::data {
class Database;
}

/// The report names of the two previews.
inline const QString NazevVyplnenehoFormulare = QStringLiteral("SCHunvald");
inline const QString NazevPrazdnehoFormulare = QStringLiteral("FormHunvald");

/// The right edge of the whole form, in inches.
[[nodiscard]] double XmaxFormulare(bool bsl);

/// The text broken into lines narrower than `sirka` device units: blanks
/// and line breaks separate words, a one-letter K, S, V or Z (either case)
/// is joined to the word after it, and a word goes onto the line while the
/// line immediately followed by it stays narrower than the width.
[[nodiscard]] QStringList RozdelText(const platform::canvas::Canvas &canvas, const QString &text, int sirka);

/// The blank form (head, three blocks, the closing line); the origin of
/// `mira` is back at the margin afterwards.
void KresliFormular(platform::canvas::Canvas &canvas, platform::canvas::TOMira &mira, bool bsl);

/// The page head of the filled form: the form, filled with the stand of the
/// current row when there is one.
void KresliHlavickuStrany(platform::canvas::TSestCanvas &sestava, platform::canvas::Canvas &canvas, bool bsl);
/// The page body of the filled form: up to three rows from the current one,
/// one per block; a filler row leaves its block empty.
void KresliBloky(platform::canvas::TSestCanvas &sestava, platform::canvas::Canvas &canvas, bool bsl);

/// The rows of Hunvald.DB of `tabulky`, in table order.
[[nodiscard]] platform::canvas::ReportRows RadkyFormulare(platform::data::Database &tabulky);
/// The filled form over the rows, paginated, in landscape; it keeps the
/// variant it is made with.
[[nodiscard]] std::unique_ptr<platform::canvas::TSestCanvas> VyplnenyFormular(platform::canvas::ReportRows radky,
                                                                               bool bsl);
/// The blank form as a report of one page.
[[nodiscard]] std::unique_ptr<platform::canvas::TSestCanvas> PrazdnyFormular(bool bsl);
