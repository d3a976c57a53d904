#include "platform/text/CzechLetters.h"

#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace platform::text;

namespace {

QString letterOf(unsigned char win1250)
{
    return decode(Cp1250, QByteArray(1, static_cast<char>(win1250)));
}

unsigned char byteIn(int codePage, const QString &letter)
{
    return static_cast<unsigned char>(encode(codePage, letter).at(0));
}

} // namespace

TEST(CzechLetters, SampleRowsStandAsTabulated)
{
    const DetectionLetter l4 = DetectionLetters[3];
    EXPECT_EQ((std::array{l4.win1250, l4.latin2, l4.kamenicky}), (std::array<unsigned char, 3>{0xC5, 0x91, 0x4C}));
    const DetectionLetter l22 = DetectionLetters[21];
    EXPECT_EQ((std::array{l22.win1250, l22.latin2, l22.kamenicky}), (std::array<unsigned char, 3>{0xD6, 0xE2, 0xA7}));
    const DetectionLetter l38 = DetectionLetters[37];
    EXPECT_EQ((std::array{l38.win1250, l38.latin2, l38.kamenicky}), (std::array<unsigned char, 3>{0xBE, 0x96, 0x8C}));

    const ConversionLetter c31 = ConversionLetters[30];
    EXPECT_EQ(letterOf(c31.win1250), QStringLiteral("ľ"));
    EXPECT_EQ(c31.baseLetter, 'l');
    const ConversionLetter c33 = ConversionLetters[32];
    EXPECT_EQ((std::array{c33.win1250, c33.cp852, c33.dbf}), (std::array<unsigned char, 3>{0xF6, 0x93, 0xF6}));
    const ConversionLetter c34 = ConversionLetters[33];
    EXPECT_EQ((std::array{c34.win1250, c34.cp852, c34.dbf}), (std::array<unsigned char, 3>{0xF8, 0xFD, 0x80}));
}

TEST(CzechLetters, BothTablesHoldTheSame38LettersInTheirOwnOrders)
{
    std::set<unsigned char> detection;
    std::set<unsigned char> conversion;
    for (const DetectionLetter &l : DetectionLetters)
        detection.insert(l.win1250);
    for (const ConversionLetter &l : ConversionLetters)
        conversion.insert(l.win1250);
    EXPECT_EQ(detection.size(), 38u);
    EXPECT_EQ(detection, conversion);
    EXPECT_EQ(letterOf(DetectionLetters[30].win1250), QStringLiteral("ň"));
    EXPECT_EQ(letterOf(ConversionLetters[30].win1250), QStringLiteral("ľ"));
}

TEST(CzechLetters, BaseLetterIsTheLetterWithoutItsMark)
{
    for (const ConversionLetter &l : ConversionLetters) {
        const QString letter = letterOf(l.win1250);
        EXPECT_EQ(letter.normalized(QString::NormalizationForm_D).at(0), QLatin1Char(l.baseLetter))
            << letter.toStdString();
    }
}

// Where a column departs from the real code page, the departure is the one
// the old routines had; every other byte is the code page's own.
TEST(CzechLetters, DosColumnsAgreeWithTheCodePagesExceptTheKnownQuirks)
{
    const std::map<QString, QString> cp852StandIns{{QStringLiteral("Ö"), QStringLiteral("Ô")},
                                                   {QStringLiteral("ö"), QStringLiteral("ô")}};
    for (const ConversionLetter &l : ConversionLetters) {
        const QString letter = letterOf(l.win1250);
        const auto standIn = cp852StandIns.find(letter);
        EXPECT_EQ(l.cp852, byteIn(Cp852, standIn == cp852StandIns.end() ? letter : standIn->second))
            << letter.toStdString();
    }
    for (const DetectionLetter &l : DetectionLetters) {
        const QString letter = letterOf(l.win1250);
        const bool capitalO = letter == QStringLiteral("Ö");
        EXPECT_EQ(l.latin2, byteIn(Cp852, capitalO ? QStringLiteral("Ô") : letter)) << letter.toStdString();
        if (letter == QStringLiteral("Ĺ"))
            EXPECT_EQ(l.kamenicky, 'L');
        else
            EXPECT_EQ(l.kamenicky, byteIn(Kamenicky, capitalO ? QStringLiteral("Ô") : letter)) << letter.toStdString();
    }
}

TEST(CzechLetters, DbfColumnRepeatsExactlyThreeBytes)
{
    std::map<unsigned char, int> counts;
    for (const ConversionLetter &l : ConversionLetters)
        ++counts[l.dbf];
    std::set<unsigned char> repeated;
    for (const auto &[byte, count] : counts)
        if (count > 1)
            repeated.insert(byte);
    EXPECT_EQ(repeated, (std::set<unsigned char>{0xC5, 0xE0, 0xE5}));
    EXPECT_EQ(counts[0xC5], 2);
}

TEST(CzechLetters, ExchangeVariantAddsTheSeparatorsAsBlanks)
{
    static_assert(ExchangeLetters.size() == ConversionLetters.size() + 2);
    for (std::size_t i = 0; i < ConversionLetters.size(); ++i) {
        EXPECT_EQ(ExchangeLetters[i].win1250, ConversionLetters[i].win1250);
        EXPECT_EQ(ExchangeLetters[i].cp852, ConversionLetters[i].cp852);
    }
    EXPECT_EQ(ExchangeLetters[38].win1250, '@');
    EXPECT_EQ(ExchangeLetters[38].cp852, ' ');
    EXPECT_EQ(ExchangeLetters[39].win1250, '&');
    EXPECT_EQ(ExchangeLetters[39].cp852, ' ');
}
