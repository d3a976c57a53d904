#include "platform/canvas/ReportColumns.h"

namespace platform::canvas {

void addColumns(BandReport &report, std::span<const ReportColumn> columns, const Font &headerFont)
{
    for (const ReportColumn &c : columns) {
        const ItemAlign align = &c == columns.data() ? ItemAlign::Left : ItemAlign::Right;
        report.columnHeader.items.append(
            textItem(QString::fromUtf8(c.header), c.left, align).wide(c.width).withFont(headerFont));
        report.detail.items.append(columnField(c.field, c.left, c.width, c.mask, align));
    }
}

ReportItem columnField(const char *field, double left, double width, const char *mask, ItemAlign align)
{
    return fieldItem(QString::fromLatin1(field), left, align, QString::fromLatin1(mask)).wide(width);
}

void addColumnSums(ReportBand &footer, std::span<const ReportColumn> columns, std::span<const char *const> fields)
{
    for (const char *field : fields)
        for (const ReportColumn &c : columns)
            if (QLatin1StringView(c.field) == QLatin1StringView(field))
                footer.items.append(
                    sumItem(QString::fromLatin1(field), c.left, ItemAlign::Right, QString::fromLatin1(c.mask))
                        .wide(c.width));
}

} // namespace platform::canvas
