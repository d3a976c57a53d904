/*
 * Refuses a value its column cannot hold by throwing DataError with a Czech message that names the
 * value and the column.
 */
#include "platform/data/ColumnChecks.h"

#include "platform/data/DataError.h"
#include "platform/text/CodePage.h"

#include <cstdint>
#include <limits>

namespace platform::data {

void checkText(const QString &text, int width, const char *column)
{
    if (!text::canEncode(text::Cp1250, text))
        throw DataError(QStringLiteral("Text \"%1\" pro sloupec %2 obsahuje znak, který nelze uložit.")
                            .arg(text, QString::fromLatin1(column)));
    // Cp1250 holds one character per byte, so after the check above size() equals the stored
    // length. A width of 0 admits only an empty text.
    if (width >= 0 && text.size() > width)
        throw DataError(QStringLiteral("Text \"%1\" je pro sloupec %2 delší než %3 znaků.")
                            .arg(text, QString::fromLatin1(column))
                            .arg(width));
}

void checkSmallint(long long number, const char *column)
{
    // Taking long long lets 32768 arrive unwrapped and be refused, where 32767 passes.
    if (number < std::numeric_limits<std::int16_t>::min() || number > std::numeric_limits<std::int16_t>::max())
        throw DataError(
            QStringLiteral("Číslo %1 se do sloupce %2 nevejde.").arg(number).arg(QString::fromLatin1(column)));
}

} // namespace platform::data
