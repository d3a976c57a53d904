#pragma once

#include "programs/Rendal13/stranky/KresleniSestav.h"

#include "platform/canvas/ReportRows.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QWidget;
class RendalContext;

namespace platform::canvas {
class Canvas;
class TSestCanvas;
} // namespace platform::canvas

// What every canvas report of the output-tables program shares: its rows
// read from a work table, the start of every page header, and the starter
// that opens its preview once per report name.

/// The rows of a work table of the work folder, stably sorted by the whole
/// number of `razeni` when it is given; empty without the work database.
[[nodiscard]] platform::canvas::ReportRows RadkyPracovniTabulky(const RendalContext &kontext, const QString &tabulka,
                                                                const QString &razeni = {});

/// A page of a report grouped by a field: the rows it reads from (the first
/// row of the group its first own row belongs to) and the rows it owns, as
/// row indexes from 0; a page of totals alone starts and owns the row count.
struct TStrankaSkupin
{
    int Zacatek = 0;
    int PrvniVlastni = 0;
    int PosledniVlastni = -1;
};

/// Moves each page's start back to the first row of the group (rows of
/// equal `skupina`) that its first own row belongs to.
void UrciZacatkySkupin(QList<TStrankaSkupin> &stranky, const std::function<QVariant(int)> &skupina, int radku);

/// The body of a grouped report whose pages are laid out beforehand: draws
/// the page of the page number being drawn by `kresli` (its index), leaves
/// the rows at the next page's first own row and ends the data after the
/// last page.
void KresliStrankuSkupin(platform::canvas::TSestCanvas &sestava, const QList<TStrankaSkupin> &stranky,
                         const std::function<void(int)> &kresli);

/// The start of every page header: Arial 10 regular, the measure taken from
/// the canvas, the raster.
void ZacniHlavicku(platform::canvas::TSestCanvas &sestava, platform::canvas::Canvas &canvas,
                   const TRastr &rastr = {});

/// Opens the preview of report `nazev` over work table `tabulka`: without
/// the table "Dosud nebyl proveden výpočet !!!" and nothing; while a preview
/// of that name is open, that one stays as it is. `vytvor` makes and
/// paginates the report; when it fails its message is shown and no window
/// is left behind. The preview is registered under the report's name and
/// offers the page range when `rozsah` is set.
QWidget *OtevriSestavu(RendalContext &kontext, const QString &nazev, const QString &tabulka, const QString &titulek,
                       const std::function<std::unique_ptr<platform::canvas::TSestCanvas>()> &vytvor,
                       bool rozsah = false);
