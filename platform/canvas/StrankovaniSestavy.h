#pragma once

#include <QString>

#include <span>
#include <vector>

namespace platform::canvas {

class BandReport;
struct ReportColumn;
struct ReportGroup;

// The paging of a stand report before it prints: every stand is a block of
// its header, a row per line and its footer, never split between two pages,
// and the page each stand starts on is stored with its rows for the report
// to break on.

/// The heights the paging counts with, in the report's length units.
struct TRozmerySestavy
{
    double Stranka = 1200;       ///< page height
    double Horni = 0;            ///< top margin
    double Dolni = 0;            ///< bottom margin
    double Titul = 0;            ///< title, first page only
    double Hlavicka = 0;         ///< page header
    double Radek = 0;            ///< one line of a stand
    double Paticka = 0;          ///< page footer
    double HlavickaPorostu = 0;  ///< a stand's header
    double PatickaPorostu = 0;   ///< a stand's footer
};

/// The page of each stand in order, `radku[i]` the lines of stand i: a
/// stand stays on the page while it, the page footer and the bottom margin
/// fit below what the page holds; otherwise it opens the next page.
[[nodiscard]] std::vector<int> Strankuj(const TRozmerySestavy &rozmery, const std::vector<int> &radku);

/// The heights of a layout whose last group is the stand: the sheet, its
/// margins and the bands, in millimetres.
[[nodiscard]] TRozmerySestavy RozmerySestavy(const BandReport &sestava);

/// The group that opens a new sheet wherever the stored page `pole` of the
/// rows changes: the outermost group of a paged report.
[[nodiscard]] ReportGroup SkupinaStranky(const QString &pole);

/// The layout of a stand report (A4 portrait, millimetres, "Arial CE" of
/// `pismo` points): the title, the columns of the species rows, a new sheet
/// at every stored page (STRANKA) and a group per stand (KLIC) with its
/// designation, age, area, stocking and description above its rows and
/// "Celkem" with the sums of `soucty` below them, with the stand's comment
/// (KOMENT) when asked for.
[[nodiscard]] BandReport SestavaPorostu(const QString &titul, int pismo, std::span<const ReportColumn> sloupce,
                                        std::span<const char *const> soucty, bool sKomentarem);

} // namespace platform::canvas
