#pragma once

#include "programs/Rendal13/stranky/KresleniSestav.h"

#include "platform/canvas/ReportRows.h"
#include "platform/data/Query.h"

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

/// The pens of the canvas reports, their widths in inches: 0.3, 0.6 and
/// 0.9 mm.
inline constexpr double Pero03 = 0.011811023622047244;
inline constexpr double Pero06 = 0.023622047244094488;
inline constexpr double Pero09 = 0.03543307086614173;

/// The rows of a work table of the work folder, stably sorted by the whole
/// number of `razeni` when it is given; empty without the work database.
[[nodiscard]] platform::canvas::ReportRows RadkyPracovniTabulky(const RendalContext &kontext, const QString &tabulka,
                                                                const QString &razeni = {});

/// The rows of a work table that `kde` accepts (every row without it), in
/// the order of `razeni` (ties in the table's order); a field that the
/// order names and the table lacks is the database's error.
[[nodiscard]] platform::canvas::ReportRows RadkyDotazu(const RendalContext &kontext, const QString &tabulka,
                                                       const platform::data::Table::Filter &kde,
                                                       const QList<platform::data::OrderBy> &razeni);

/// Stops a report whose work table lacks a field its pages read: "Tabulka
/// <tabulka> nemá pole <pole>." for the first one missing.
void PozadujPole(const platform::canvas::ReportRows &radky, const QString &tabulka, const QStringList &pole);

/// The text of a field in the row a page starts at (the last row on a page
/// that starts after them): what the headers show of the unit.
[[nodiscard]] QString TextNaZacatku(const platform::canvas::TSestCanvas &sestava, QStringView pole);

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

/// Where the rows of a grouped report with a sum block after each group
/// stand: the line of the first row, the row step and the line below which
/// a page is full.
struct TRozvrhSkupin
{
    double PrvniRadek;
    double Krok;
    double PlnaStranka;
};

/// The pages of rows grouped by `skupina`: a row a step, a sum block of two
/// steps after each group; a group that ends on a full page carries its last
/// row with its sum block to the next page, and a grand total that does not
/// fit gets a page of its own.
[[nodiscard]] QList<TStrankaSkupin> StrankySkupin(const platform::canvas::ReportRows &radky,
                                                  const std::function<QVariant(int)> &skupina,
                                                  const TRozvrhSkupin &rozvrh);

/// The drawing of a page of grouped rows: each row from the page's start to
/// its last own row (the rows an earlier page shows are read and summed, not
/// drawn), a sum block after the last row of each group, and the grand total
/// after the last row on the last page or alone on a page of totals.
class TKresbaSkupin
{
public:
    virtual ~TKresbaSkupin() = default;
    /// Draws page `index` of `stranky` over `radku` rows.
    void Stranka(const QList<TStrankaSkupin> &stranky, int index, int radku);

protected:
    [[nodiscard]] virtual QVariant Skupina(int radek) const = 0;
    /// `vynechat`: the row is summed, not drawn.
    virtual void Radek(int radek, const TStrankaSkupin &stranka, bool vynechat) = 0;
    virtual void SoucetSkupiny(int posledni, bool vynechat) = 0;
    virtual void Celkem() = 0;
};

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

/// The first header line of the list reports, at line 6: the unit name of
/// the page's first row at 1 inch, "Platnost:" at `xPlatnosti` inches and the
/// row's validity 0.7 inch after it.
void RadekLHC(platform::canvas::TSestCanvas &sestava, platform::canvas::Canvas &canvas, double xPlatnosti);

/// A rule along line `radek` from device x `od` to `po` with a pen of `pero`
/// inches; the pen's width is given back.
void Cara(platform::canvas::TSestCanvas &sestava, platform::canvas::Canvas &canvas, double pero, double radek, int od,
          int po);

/// Opens the preview of report `nazev` over work table `tabulka`: without
/// the table "Dosud nebyl proveden výpočet !!!" and nothing; while a preview
/// of that name is open, that one stays as it is. `vytvor` makes and
/// paginates the report; when it fails its message is shown and no window
/// is left behind (`chybaDat` is shown instead of its message when given).
/// The preview is registered under the report's name and offers the page
/// range when `rozsah` is set.
QWidget *OtevriSestavu(RendalContext &kontext, const QString &nazev, const QString &tabulka, const QString &titulek,
                       const std::function<std::unique_ptr<platform::canvas::TSestCanvas>()> &vytvor,
                       bool rozsah = false, const QString &chybaDat = {});
