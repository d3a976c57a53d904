#pragma once

#include <QString>

#include <memory>

namespace platform::office {

class Workbook;

/// The workbook a template description builds (see TemplateDescription.h):
///
///     sheet "List1"
///     style nadpis font "Arial" 12 bold fill 22 border bottom thin align center wrap format "0.00"
///     column A:C 12.5             (widths in characters)
///     height 5 25.5               (row heights in points)
///     text A1 "Plochy" nadpis     (a text, optionally in a style)
///     number B2 12.5
///     formula C2 "SUM(A1:B1)"
///     apply A5:D5 nadpis          (a style on every cell of a range)
///     merge A1:D1
///     break 10                    (a page break before row 10)
///     name konec A20              (a workbook name of a cell or range)
///     page landscape | fit 1 0 | margins 0.5 0.5 0.7 0.7
///
/// Throws OfficeError naming the description and line.
[[nodiscard]] std::shared_ptr<Workbook> buildWorkbookTemplate(const QString &description, const QString &source);

} // namespace platform::office
