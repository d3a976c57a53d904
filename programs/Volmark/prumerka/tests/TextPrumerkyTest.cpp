#include "programs/Volmark/prumerka/TextPrumerky.h"

#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

namespace {

const QString Cesky = QStringLiteral("ostatní dřeviny\tžluťoučký kůň");

TEST(TextPrumerky, TheLettersReadTheSameFromEveryCodePageACaliperWrites)
{
    const QByteArray text = (Cesky + QStringLiteral("\r\n2. řádek\r\n")).toUtf8();
    const struct
    {
        const char *Co;
        QByteArray Bajty;
    } pripady[] = {
        {"UTF-8", text},
        {"UTF-8 with a byte-order mark", QByteArray("\xEF\xBB\xBF") + text},
        {"Windows-1250", platform::text::encode(1250, QString::fromUtf8(text))},
        {"Latin 2", platform::text::encode(852, QString::fromUtf8(text))},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(RadkyTextu(p.Bajty), (QStringList{Cesky, QStringLiteral("2. řádek")})) << p.Co;
}

TEST(TextPrumerky, LinesEndInAnyWayAndTheTextAtItsEndOfFileMark)
{
    const struct
    {
        const char *Bajty;
        QStringList Radky;
    } pripady[] = {
        {"", {}},
        {"a", {QStringLiteral("a")}},
        {"a\r\nb\nc\rd", {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}},
        {"a\n\nb\n", {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {"a\r\nb\r\n\x1a" "c\r\n", {QStringLiteral("a"), QStringLiteral("b")}},
        {"a\r", {QStringLiteral("a")}},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(RadkyTextu(QByteArrayView(p.Bajty)), p.Radky) << p.Bajty;
}

} // namespace
