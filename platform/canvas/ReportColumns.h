#pragma once

#include "platform/canvas/BandReport.h"

#include <span>

namespace platform::canvas {

/// A column of a report's rows: its header, field and mask (UTF-8 and
/// Latin-1 texts of a layout table), left edge and width in millimetres.
struct ReportColumn
{
    const char *header;
    const char *field;
    const char *mask;
    double left;
    double width;
};

/// The columns' headers into the column header (right-aligned but the
/// first, in `headerFont`) and their fields into the detail band (likewise).
void addColumns(BandReport &report, std::span<const ReportColumn> columns, const Font &headerFont);

/// A field item of a layout table's texts, in a box of `width`.
[[nodiscard]] ReportItem columnField(const char *field, double left, double width, const char *mask, ItemAlign align);

/// The footer's sums of these fields, each under its column.
void addColumnSums(ReportBand &footer, std::span<const ReportColumn> columns, std::span<const char *const> fields);

} // namespace platform::canvas
