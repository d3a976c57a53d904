// The header our writer produces, byte for byte against one assembled by hand
// from the published dBase III layout, and the language-driver table.

#include "platform/dbase/LanguageDriver.h"
#include "platform/dbase/Table.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace platform::dbase;

namespace {

// Builds one 32-byte entry of the field list: the name from byte 0, the type at 11, the width at
// 16. What is not set stays zero, including the end of the name and the decimals at 17. The name
// replaces as many bytes as it has, which keeps the size at 32. A width of 250 does not fit a
// signed char as a number, but its byte is the right one.
QByteArray descriptor(const char *name, char type, int length)
{
    QByteArray bytes(32, '\0');
    bytes.replace(0, int(qstrlen(name)), name);
    bytes[11] = type;
    bytes[16] = char(length);
    return bytes;
}

TEST(DbaseHeaderBytes, ErrorTableLayoutMatchesAHandAssembledHeader)
{
    const QList<Field> fields{{QStringLiteral("Odd"), 'C', 4, 0},      {QStringLiteral("Dil"), 'C', 1, 0},
                              {QStringLiteral("Por"), 'C', 1, 0},      {QStringLiteral("Skup"), 'C', 12, 0},
                              {QStringLiteral("Etaz"), 'C', 3, 0},     {QStringLiteral("CisKont"), 'C', 4, 0},
                              {QStringLiteral("Poznamka"), 'C', 250, 0}};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TB_CHyby.DBF"));
    { (void)Table::create(path, fields, {{QStringLiteral("12"), QStringLiteral("A"), QStringLiteral("1"), QString(),
                                           QString(), QStringLiteral("72"), QStringLiteral("Chybí dřevina")}}); }

    const QDate today = QDate::currentDate();
    QByteArray expected(32, '\0');
    expected[0] = 0x03;
    // The year is stored as years since 1900, so 2024 gives 124.
    expected[1] = char(today.year() - 1900);
    expected[2] = char(today.month());
    expected[3] = char(today.day());
    expected[4] = 1;                         // one record
    // Both lengths are stored low byte first: 257 is 0x0101 and gives 1 and 1, 276 is 0x0114 and
    // gives 0x14 and 1.
    expected[8] = char(257 & 0xFF);          // 32 + 7 * 32 + 1
    expected[9] = char(257 >> 8);
    expected[10] = char(276 & 0xFF);         // 1 + 4 + 1 + 1 + 12 + 3 + 4 + 250
    expected[11] = char(276 >> 8);
    expected[29] = char(0xC8);               // Windows-1250
    // The first element names std::pair so that the type of the whole list can be deduced from it.
    for (const auto &[name, length] : {std::pair{"Odd", 4}, {"Dil", 1}, {"Por", 1}, {"Skup", 12},
                                       {"Etaz", 3}, {"CisKont", 4}, {"Poznamka", 250}})
        expected += descriptor(name, 'C', length);
    expected += '\x0D';
    // A blank for a record not deleted, "12" padded to four, then A and 1; the empty Skup and Etaz
    // are 12 + 3 blanks. The last text is 13 bytes in Windows-1250, hence 250 - 13 blanks. Its
    // literal is split after \xF8 because the e would be read as a hex digit.
    expected += QByteArray(" 12  A1") + QByteArray(12 + 3, ' ') + QByteArray("72  ") + QByteArray("Chyb\xED d\xF8""evina")
                + QByteArray(250 - 13, ' ');
    expected += '\x1A';

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compared as hex text, so that a failure shows the differing bytes and zero bytes do not cut
    // the output short.
    EXPECT_EQ(file.readAll().toHex(' ').toStdString(), expected.toHex(' ').toStdString());
}

struct MemoLayoutCase
{
    bool dBase4Memo;
    QByteArray firstBlock; // the memo "ahoj" as stored in block 1
};

class MemoLayout : public testing::TestWithParam<MemoLayoutCase>
{
};

TEST_P(MemoLayout, MatchesThePublishedBlockFormat)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("m.dbf"));
    { (void)Table::create(path, {{QStringLiteral("Text"), 'M', 10, 0}}, {{QStringLiteral("ahoj")}, {QString()}},
                          {LanguageDriverWindows1250, GetParam().dBase4Memo}); }

    QFile dbf(path);
    ASSERT_TRUE(dbf.open(QIODevice::ReadOnly));
    const QByteArray table = dbf.readAll();
    // The header of one field is 32 + 32 + 1 = 65 bytes and a record is 11: the deleted mark and a
    // block number of ten characters, aligned right. The empty text of the second row takes no
    // block, so its number is left blank.
    EXPECT_EQ(table.mid(65, 22), QByteArray("          1") + QByteArray(11, ' ')); // pointers: block 1, none

    QFile dbt(dir.filePath(QStringLiteral("m.dbt")));
    ASSERT_TRUE(dbt.open(QIODevice::ReadOnly));
    const QByteArray memo = dbt.readAll();
    // Two blocks of 512: the one that heads the file and the one with the only text. The next free
    // block is therefore number 2.
    ASSERT_EQ(memo.size(), 1024);
    EXPECT_EQ(memo.left(4), QByteArray("\x02\0\0\0", 4)); // next free block
    if (GetParam().dBase4Memo) {
        EXPECT_EQ(memo.mid(20, 2), QByteArray("\0\x02", 2)); // block size 512
    }
    EXPECT_EQ(memo.mid(512, GetParam().firstBlock.size()), GetParam().firstBlock);
}

// The dBase III text is closed by two 0x1A bytes. The dBase IV text has a head of eight bytes
// instead, whose length counts the head as well: 8 + 4 letters = 12, or 0x0C. It holds zero bytes,
// so its size is given.
INSTANTIATE_TEST_SUITE_P(Dbase, MemoLayout,
                         testing::Values(MemoLayoutCase{false, QByteArray("ahoj\x1A\x1A")},
                                         MemoLayoutCase{true, QByteArray("\xFF\xFF\x08\0\x0C\0\0\0ahoj", 12)}));

struct DriverCase
{
    quint8 id;
    // Empty for a byte that stands for no known page; such a case must leave writtenForPage false,
    // since the test then reads the page through the optional.
    std::optional<int> codePage;
    bool writtenForPage; // the byte the writer picks for that page
};

class Drivers : public testing::TestWithParam<DriverCase>
{
};

TEST_P(Drivers, MapBothWays)
{
    const DriverCase &c = GetParam();
    EXPECT_EQ(codePageOfLanguageDriver(c.id), c.codePage);
    if (c.writtenForPage) {
        EXPECT_EQ(languageDriverOfCodePage(*c.codePage), c.id);
    }
}

// Several bytes may mean one page, but only one is written for it: 0x64 and 0x1F both read as 852,
// and 852 is written as 0x64. The same holds for 0x68 and 0x20 with 867, and for 0xC8 and 0x57
// with 1250.
INSTANTIATE_TEST_SUITE_P(Dbase, Drivers,
                         testing::Values(DriverCase{0xC8, 1250, true}, DriverCase{0x64, 852, true},
                                         DriverCase{0x68, 867, true}, DriverCase{0x1F, 852, false},
                                         DriverCase{0x20, 867, false}, DriverCase{0x57, 1250, false},
                                         DriverCase{0x03, 1252, true}, DriverCase{0x01, 437, true},
                                         DriverCase{0x02, 850, true}, DriverCase{0xC9, 1251, true},
                                         DriverCase{0x00, std::nullopt, false},
                                         DriverCase{0xFF, std::nullopt, false}));

} // namespace
