#pragma once

#include <QDate>
#include <QStringList>

#include <memory>

// The printed list "Seznam porostů navržených k uznání ke sklizni osiva
// lesních dřevin": a page head with the column block, then the rows of the
// work table, pages kept apart by forest office.

namespace platform::canvas {
class Canvas;
class ReportRows;
class TSestCanvas;
} // namespace platform::canvas
namespace platform::data {
class Database;
}

/// The report name of the list's preview.
inline const QString NazevSeznamuUznanych = QStringLiteral("LHP - Výpis uznaných porostů");

/// The order of the list's rows.
[[nodiscard]] QStringList PoradiUznanych();
/// The rows of the work table of `tabulky`, in the list's order.
[[nodiscard]] platform::canvas::ReportRows RadkyUznanych(platform::data::Database &tabulky);

/// The page head with the page number and the values of the page's first
/// row; `dnes` is the date of the proposal.
void KresliHlavicku(platform::canvas::TSestCanvas &sestava, platform::canvas::Canvas &canvas, const QDate &dnes);
/// The rows from the current one to the end of the page.
void KresliRadky(platform::canvas::TSestCanvas &sestava, platform::canvas::Canvas &canvas);

/// The list over the rows, paginated, in portrait.
[[nodiscard]] std::unique_ptr<platform::canvas::TSestCanvas> SeznamUznanych(platform::canvas::ReportRows radky,
                                                                            const QDate &dnes);
