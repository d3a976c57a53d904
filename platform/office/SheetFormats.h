#pragma once

#include <QString>

namespace platform::office {

class Worksheet;

// Formats the table programs give the sheets they fill, as the spreadsheet
// control's selection formats did.

/// The number, shown with `decimals` decimals when it is above 0; zero and
/// negative numbers keep the default format.
void setNumberWithDecimals(Worksheet &sheet, int row, int column, double value, int decimals);

/// Every cell from A1 to the last used row and column in the font `name`,
/// with the size and style of A1's font.
void setSheetFont(Worksheet &sheet, const QString &name);

} // namespace platform::office
