#pragma once

namespace platform::canvas {
class BandReport;
class ReportRows;
}
namespace platform::data {
class Database;
}

// The printed stand report: per stand its designation, age, area and
// stocking, a row per species of its stored summary and the stand's sums,
// with the stand's comment when asked for; every stand on the page the
// paging gives it.

/// The report's layout (A4 portrait, millimetres), with the comment under
/// each stand or without.
[[nodiscard]] platform::canvas::BandReport SestavaPorostu(bool sKomentarem);

/// The report's rows of the stands with keys from `od` to `po`.
[[nodiscard]] platform::canvas::ReportRows RadkySestavyPorostu(platform::data::Database &db, int od, int po,
                                                               const platform::canvas::BandReport &sestava);

/// "Tento porost" (`od` = `po` = its key) or "Celá databáze" (0 to the
/// largest key): the report in the print preview.
void TiskPorostu(platform::data::Database &db, int od, int po, bool sKomentarem);
