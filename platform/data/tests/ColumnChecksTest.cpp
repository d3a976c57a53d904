#include "platform/data/ColumnChecks.h"

#include "platform/data/DataError.h"

#include <gtest/gtest.h>

#include <functional>

namespace platform::data {
namespace {

TEST(ColumnChecks, TextsAndShortIntegersThatTheirColumnsCannotHoldAreRefused)
{
    EXPECT_NO_THROW(checkText(QStringLiteral("Žluťoučký"), 9, "POPIS"));
    EXPECT_NO_THROW(checkText(QString(5000, QLatin1Char('x')), -1, "KOMENT"));
    EXPECT_NO_THROW(checkSmallint(-32768, "ODD"));
    EXPECT_NO_THROW(checkSmallint(32767, "ODD"));
    const struct
    {
        std::function<void()> Kontrola;
        const char *Zprava;
    } odmitnute[] = {
        {[] { checkText(QStringLiteral("Žluťoučký"), 8, "POPIS"); }, "Text \"Žluťoučký\" je pro sloupec POPIS delší než 8 znaků."},
        {[] { checkText(QStringLiteral("€ ✓"), -1, "KOMENT"); }, "Text \"€ ✓\" pro sloupec KOMENT obsahuje znak, který nelze uložit."},
        {[] { checkSmallint(32768, "STANOVISKO"); }, "Číslo 32768 se do sloupce STANOVISKO nevejde."},
        {[] { checkSmallint(-32769, "ODD"); }, "Číslo -32769 se do sloupce ODD nevejde."},
    };
    for (const auto &o : odmitnute) {
        try {
            o.Kontrola();
            ADD_FAILURE() << o.Zprava;
        } catch (const DataError &chyba) {
            EXPECT_EQ(QString::fromUtf8(chyba.what()), QString::fromUtf8(o.Zprava));
        }
    }
}

} // namespace
} // namespace platform::data
