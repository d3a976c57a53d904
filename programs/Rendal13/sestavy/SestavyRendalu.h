#pragma once

#include "programs/Rendal13/stranky/KresleniSestav.h"

#include "platform/canvas/ReportRows.h"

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

/// The start of every page header: Arial 10 regular, the measure taken from
/// the canvas, the raster.
void ZacniHlavicku(platform::canvas::TSestCanvas &sestava, platform::canvas::Canvas &canvas,
                   const TRastr &rastr = {});

/// Opens the preview of report `nazev` over work table `tabulka`: without
/// the table "Dosud nebyl proveden výpočet !!!" and nothing; while a preview
/// of that name is open, that one stays as it is. `vytvor` makes and
/// paginates the report; when it fails its message is shown and no window
/// is left behind. The preview is registered under the report's name.
QWidget *OtevriSestavu(RendalContext &kontext, const QString &nazev, const QString &tabulka, const QString &titulek,
                       const std::function<std::unique_ptr<platform::canvas::TSestCanvas>()> &vytvor);
