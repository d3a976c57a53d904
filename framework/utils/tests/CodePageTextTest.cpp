#include "framework/utils/CodePageText.h"

#include <gtest/gtest.h>

namespace {

struct DetectCase
{
    QByteArray bytes;
    int codePage;
};

TEST(DetectCodePage, TellsCodePagesApart)
{
    const DetectCase cases[] = {
        {QByteArray("plain ASCII text"), 2},
        {QByteArray(), 2},
        // á as E1 exists only in Windows-1250.
        {QByteArray("p\xE1n"), 1250},
        // á and é in both DOS code pages.
        {QByteArray("\xA0\x82"), 3},
        // Č in Latin 2 (AC) settles it.
        {QByteArray("\xA0\xAC"), 852},
        // ř in Kamenický (A9) settles it.
        {QByteArray("\xA0\xA9"), 1},
        // A byte in no column: still several.
        {QByteArray("\xFF"), 3},
        // 0x80 (Kamenický Č) is not examined.
        {QByteArray("\x80"), 2},
    };
    for (const DetectCase &c : cases)
        EXPECT_EQ(DetectCodePage(c.bytes), c.codePage) << c.bytes.toHex().toStdString();
}

TEST(IsLatin2Text, EveryHighByteMustBeLatin2)
{
    EXPECT_TRUE(IsLatin2Text(QByteArray("\xAC\xA0 abc")));
    EXPECT_TRUE(IsLatin2Text(QByteArray("abc")));
    EXPECT_FALSE(IsLatin2Text(QByteArray("\xAC\xE1")));
}

TEST(Latin2ToWin1250, ConvertsTableLettersOnly)
{
    EXPECT_EQ(Latin2ToWin1250(QByteArray("\xAC\xA0 x\xFF")), QByteArray("\xC8\xE1 x\xFF"));
    // Ô/ô bytes (E2, 94) stand for Ö and ö.
    EXPECT_EQ(Latin2ToWin1250(QByteArray("\xE2\x94")), QByteArray("\xD6\xF6"));
}

TEST(GetSemicolonItem, GivesNthItem)
{
    const QString list = QStringLiteral("A;B;C");
    EXPECT_EQ(GetSemicolonItem(list, 1), QStringLiteral("A"));
    EXPECT_EQ(GetSemicolonItem(list, 2), QStringLiteral("B"));
    EXPECT_EQ(GetSemicolonItem(list, 3), QStringLiteral("C"));
    EXPECT_EQ(GetSemicolonItem(list, 4), QString());
    EXPECT_EQ(GetSemicolonItem(list, 0), QString());
    EXPECT_EQ(GetSemicolonItem(QStringLiteral("whole"), 1), QStringLiteral("whole"));
    EXPECT_EQ(GetSemicolonItem(QStringLiteral("A;;C"), 2), QString());
}

} // namespace
