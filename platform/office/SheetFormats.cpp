#include "platform/office/SheetFormats.h"

#include "platform/office/CellStyle.h"
#include "platform/office/Workbook.h"

namespace platform::office {

void setNumberWithDecimals(Worksheet &sheet, int row, int column, double value, int decimals)
{
    sheet.setNumber(row, column, value);
    if (value > 0) {
        CellStyle s = sheet.style(row, column);
        s.numberFormat = decimals > 0 ? QStringLiteral("#0.") + QString(decimals, QLatin1Char('0')) : QStringLiteral("#0");
        sheet.setStyle(row, column, s);
    }
}

void setSheetFont(Worksheet &sheet, const QString &name)
{
    const Font a1 = sheet.style(1, 1).font;
    for (int r = 1; r <= sheet.lastRow(); ++r)
        for (int c = 1; c <= sheet.lastColumn(); ++c) {
            CellStyle s = sheet.style(r, c);
            s.font = a1;
            s.font.name = name;
            sheet.setStyle(r, c, s);
        }
}

} // namespace platform::office
