// Values that do not fit are errors that write nothing; damaged and cut-off
// files are errors that name the file, never a crash.

#include "platform/dbase/DbaseError.h"
#include "platform/dbase/Table.h"
#include "platform/dbase/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

using namespace platform::dbase;
using platform::dbase::test::fileBytes;
using platform::dbase::test::writeBytes;

namespace {

// Expects `action` to throw DbaseError whose message holds `fragment`.
template<typename Action>
void expectError(Action &&action, const QString &fragment)
{
    // ADD_FAILURE records the failure without throwing, so a missing error does not stop the
    // checks after it. An exception of any other type is not caught here and fails the whole test
    // through gtest.
    try {
        action();
        ADD_FAILURE() << "no error; expected one with: " << fragment.toStdString();
    } catch (const DbaseError &error) {
        EXPECT_TRUE(error.message().contains(fragment)) << error.message().toStdString();
    }
}

// One field of each kind the overflow cases reach; OverflowCase::field is an index into this list,
// so a change of order here needs the same change in goodRow() and in the cases. The memo field
// makes each table come with a .dbt file.
const QList<Field> Layout{{QStringLiteral("Skup"), 'C', 5, 0},
                          {QStringLiteral("Plocha"), 'N', 6, 2},
                          {QStringLiteral("Datum"), 'D', 8, 0},
                          {QStringLiteral("Poznamka"), 'M', 10, 0}};

struct OverflowCase
{
    const char *name;
    quint8 languageDriver;
    int field;
    QVariant value;
    // Part of the expected message, in UTF-8 because some cases quote letters such as ж and €; it
    // is decoded with fromUtf8 before the comparison.
    const char *message;
};

class Overflow : public testing::TestWithParam<OverflowCase>
{
protected:
    // Must stay before the two paths: members are initialised in the order of their declaration,
    // and both paths are built from this directory.
    QTemporaryDir mDir;
    QString mDbf = mDir.filePath(QStringLiteral("t.dbf"));
    QString mDbt = mDir.filePath(QStringLiteral("t.dbt"));

    QVariantList goodRow() const
    {
        // Fits each field of Layout in both code pages the cases use, so a row fails only through
        // the value that badRow() puts in.
        return {QStringLiteral("1a"), 12.5, QDate(2020, 1, 1), QStringLiteral("poznámka")};
    }
    QVariantList badRow() const
    {
        QVariantList row = goodRow();
        row[GetParam().field] = GetParam().value;
        return row;
    }
};

TEST_P(Overflow, IsAnErrorThatLeavesTheFilesUnchanged)
{
    const OverflowCase &c = GetParam();
    // The false asks for memos of the dBase III kind, where byte 0x1A ends a text; the case with
    // that byte inside a memo depends on it.
    Table table = Table::create(mDbf, Layout, {goodRow()}, {c.languageDriver, false});
    // Taken while the table is still open for writing, after its one good row, and compared once
    // all three refused writes are over.
    const QByteArray dbf = fileBytes(mDbf);
    const QByteArray dbt = fileBytes(mDbt);

    expectError([&] { table.append(badRow()); }, QString::fromUtf8(c.message));
    expectError([&] { table.update(0, badRow()); }, QString::fromUtf8(c.message));
    // Creates over the path of the existing table with a good row before the bad one. Messages
    // count records from 1, so the second row is "record 2". The files compared below must survive
    // this failed replacement too.
    expectError([&] { (void)Table::create(mDbf, Layout, {goodRow(), badRow()}, {c.languageDriver, false}); },
                QStringLiteral("record 2"));

    EXPECT_EQ(fileBytes(mDbf), dbf);
    EXPECT_EQ(fileBytes(mDbt), dbt);
    EXPECT_EQ(QDir(mDir.path()).entryList(QDir::Files).size(), 2); // no temporary files left
}

INSTANTIATE_TEST_SUITE_P(
    Dbase, Overflow,
    testing::Values(OverflowCase{"TextTooLong", LanguageDriverWindows1250, 0, QStringLiteral("123456"), "longer than 5"},
                    OverflowCase{"CzechTextTooLong", LanguageDriverCp852, 0, QStringLiteral("žluťou"), "longer than 5"},
                    OverflowCase{"CharacterNotInCodePage", LanguageDriverWindows1250, 0, QStringLiteral("ж"), "'ж' is not in code page 1250"},
                    OverflowCase{"AsciiThenCharacterNotInCodePage", LanguageDriverWindows1250, 0, QStringLiteral("ab ж"), "'ж' is not in code page 1250"},
                    OverflowCase{"MemoCharacterNotInCodePage", LanguageDriverCp852, 3, QStringLiteral("cena 5 €"), "'€' is not in code page 852"},
                    OverflowCase{"NumberTooWide", LanguageDriverWindows1250, 1, 1234.5, "does not fit into 6 characters"},
                    OverflowCase{"NegativeNumberTooWide", LanguageDriverWindows1250, 1, qint64(-1000), "does not fit into 6 characters"},
                    OverflowCase{"NotANumber", LanguageDriverWindows1250, 1, std::nan(""), "cannot be stored"},
                    OverflowCase{"TextForNumber", LanguageDriverWindows1250, 1, QStringLiteral("12"), "expects a number"},
                    OverflowCase{"YearTooLarge", LanguageDriverWindows1250, 2, QDate(10000, 1, 1), "cannot be stored"},
                    OverflowCase{"EndMarkInDBase3Memo", LanguageDriverWindows1250, 3, QStringLiteral("a\x1A" "b"), "0x1A"}),
    [](const testing::TestParamInfo<OverflowCase> &info) { return info.param.name; });

TEST(DbaseErrors, ReadOnlyTableRefusesWrites)
{
    QTemporaryDir dir;
    const QString dbf = dir.filePath(QStringLiteral("t.dbf"));
    { (void)Table::create(dbf, Layout); }
    // Without a mode the table opens for reading only, which is what the next line relies on.
    Table table = Table::open(dbf);
    // One empty value for each of the four fields, so the row itself gives no reason for an error
    // and the mode must be what is refused.
    expectError([&] { table.append({QString(), QVariant(), QVariant(), QVariant()}); }, QStringLiteral("reading only"));
}

TEST(DbaseErrors, BadFieldListsAreRefused)
{
    QTemporaryDir dir;
    const QString dbf = dir.filePath(QStringLiteral("t.dbf"));
    // Each list breaks one rule: a name of 12 letters, two names that differ only in case, a
    // number wider than 20, a number of width 3 whose two decimals and point leave no place for a
    // digit before them, a text of 255, an unknown type and no field at all.
    const QList<std::pair<QList<Field>, const char *>> cases{
        {{{QStringLiteral("PrilisDlouhe"), 'C', 5, 0}}, "1 to 10 characters"},
        {{{QStringLiteral("A"), 'C', 5, 0}, {QStringLiteral("a"), 'N', 5, 0}}, "there twice"},
        {{{QStringLiteral("A"), 'N', 21, 0}}, "numbers need"},
        {{{QStringLiteral("A"), 'N', 3, 2}}, "room for the decimals"},
        {{{QStringLiteral("A"), 'C', 255, 0}}, "text needs"},
        {{{QStringLiteral("A"), 'X', 5, 0}}, "not supported"},
        {{}, "at least one field"},
    };
    for (const auto &[fields, message] : cases)
        expectError([&] { (void)Table::create(dbf, fields); }, QString::fromUtf8(message));
    // One check after the loop is enough, since every case uses the same path and none may leave a
    // file there.
    EXPECT_FALSE(QFile::exists(dbf));
}

// A copy of a real table with its memo file, cut or patched.
class DbaseDamaged : public testing::Test
{
protected:
    QTemporaryDir mDir;
    // The table and its memo share the base name in one directory, which is how the table is
    // matched with its memo file. The bytes of both are kept in memory, so each test can damage a
    // fresh copy.
    QString mDbf = mDir.filePath(QStringLiteral("dbase_83.dbf"));
    QString mDbt = mDir.filePath(QStringLiteral("dbase_83.dbt"));
    QByteArray mTable = fileBytes(QStringLiteral(SUITE_CORPUS_DIR "/dbf/DBFFile/dbase_83.dbf"));
    QByteArray mMemo = fileBytes(QStringLiteral(SUITE_CORPUS_DIR "/dbf/DBFFile/dbase_83.dbt"));

    void SetUp() override
    {
        // A failed assertion in SetUp keeps the test body from running, so a table that could not
        // be read does not show up as a row of misleading errors. Only the memo is written here;
        // each test writes the table itself, damaged or whole.
        ASSERT_FALSE(mTable.isEmpty());
        ASSERT_TRUE(writeBytes(mDbt, mMemo));
    }

    void expectOpenError(const QByteArray &bytes, const char *message)
    {
        // Opens the same bytes twice, once for the kind of damage and once for the file name,
        // because expectError looks for one fragment at a time. A failed ASSERT here leaves only
        // this helper, not the test that called it.
        ASSERT_TRUE(writeBytes(mDbf, bytes));
        expectError([&] { (void)Table::open(mDbf); }, QString::fromUtf8(message));
        expectError([&] { (void)Table::open(mDbf); }, QStringLiteral("dbase_83.dbf"));
    }

    // Replaces as many bytes as it puts in, so the size and all later offsets stay as they were
    // and mTable itself is not changed.
    QByteArray patched(int offset, QByteArray bytes) const { return QByteArray(mTable).replace(offset, bytes.size(), bytes); }
};

TEST_F(DbaseDamaged, CutOffTablesAreErrors)
{
    // The header takes 513 bytes: 32, then 15 fields of 32, then an end mark. So 512 lacks just
    // that mark, and 100 ends within the field list. The last size keeps the header and 30 whole
    // records of 805 bytes, a cut that leaves no record half there.
    for (const qsizetype size : {0, 10, 31, 100, 512, 513 + 805 * 30})
        expectOpenError(mTable.left(size), size < 32 ? "too short" : size < 513 ? "damaged header" : "cut off");
}

TEST_F(DbaseDamaged, DamagedHeadersAreErrors)
{
    expectOpenError(patched(0, QByteArray(1, '\x05')), "version byte 0x05");
    // Bytes 8 and 10 start two little-endian 16-bit lengths, of the header and of one record;
    // "\x10\x00" is a record of 16 bytes. The size is passed to QByteArray because a zero byte
    // would otherwise end the text.
    expectOpenError(patched(8, QByteArray("\xff\xff", 2)), "header length");
    expectOpenError(patched(10, QByteArray("\x10\x00", 2)), "fields take 805 bytes, records 16");
    expectOpenError(patched(32 + 11, "X"), "type 'X'");
    // Byte 16 of a descriptor is the width of the field. Setting the first one to 0 takes its 19
    // bytes out of the sum, 805 - 19 = 786, which no longer agrees with the record length.
    expectOpenError(patched(32 + 16, QByteArray(1, '\0')), "fields take 786 bytes, records 805");
    expectOpenError(patched(512, "A"), "field list cut off");
}

TEST_F(DbaseDamaged, DamagedRecordsAndMemosAreErrorsOfThatRecord)
{
    // Record 1 starts at 513: its deleted mark, then its first number.
    ASSERT_TRUE(writeBytes(mDbf, patched(513, "#")));
    expectError([&] { (void)Table::open(mDbf).record(0); }, QStringLiteral("record 1 is damaged"));
    // A value that is none of its kind is no damage to the table: it reads
    // as NULL, and the table warns once.
    ASSERT_TRUE(writeBytes(mDbf, patched(514, "x1")));
    // The two bytes go to 514, behind the deleted mark, so the record counts as sound and only its
    // first value is not a number.
    const Table table = Table::open(mDbf);
    EXPECT_FALSE(table.record(0).values.first().isValid());
    // Checked after record(0), since a warning is collected when the value is read and not when
    // the table is opened.
    ASSERT_EQ(table.warnings().size(), 1);
    EXPECT_TRUE(table.warnings().first().contains(QStringLiteral("record 1: field ID: 'x1")));

    // The table is put back whole first, so that the errors below can come only from the memo
    // file.
    ASSERT_TRUE(writeBytes(mDbf, mTable));
    // 600 bytes are the first block of 512 and 88 bytes of block 1, which ends before the mark
    // that closes the text.
    ASSERT_TRUE(writeBytes(mDbt, mMemo.left(600)));
    expectError([&] { (void)Table::open(mDbf).record(0); }, QStringLiteral("no end mark"));
    QFile::remove(mDbt);
    expectError([&] { (void)Table::open(mDbf); }, QStringLiteral("memo file"));
}

TEST_F(DbaseDamaged, DBase4MemoCutOff)
{
    const QString dbf = mDir.filePath(QStringLiteral("dbase_8b.dbf"));
    const QString dbt = mDir.filePath(QStringLiteral("dbase_8b.DBT"));
    ASSERT_TRUE(writeBytes(dbf, fileBytes(QStringLiteral(SUITE_CORPUS_DIR "/dbf/DBFFile/dbase_8b.dbf"))));
    // 520 bytes keep the first block and the eight bytes that head block 1, so the length of the
    // text is there but the text is not.
    ASSERT_TRUE(writeBytes(dbt, fileBytes(QStringLiteral(SUITE_CORPUS_DIR "/dbf/DBFFile/dbase_8b.dbt")).left(520)));
    expectError([&] { (void)Table::open(dbf).record(0); }, QStringLiteral("cut off in memo block 1"));
}

} // namespace

namespace {

// Reads the first records and the last of a table; only DbaseError may come
// out.
void readSome(const QString &path)
{
    try {
        const Table table = Table::open(path);
        // In an empty table the last index is -1 and in a table of one record index 1 is past the
        // end; the check below skips both. Small tables may read the same record twice.
        for (const int i : {0, 1, table.recordCount() - 1}) {
            if (i >= 0 && i < table.recordCount())
                (void)table.record(i);
        }
    } catch (const DbaseError &) {
    }
}

} // namespace

TEST_F(DbaseDamaged, NoCorruptionOfHeaderOrMemoCrashes)
{
    ASSERT_TRUE(writeBytes(mDbf, mTable));
    {
        QFile file(mDbf);
        // Unbuffered, so each patched byte is in the file before readSome() opens it through a
        // handle of its own.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
        for (int offset = 0; offset < 520; ++offset) { // the header and the first record's mark
            // The last of the three is the byte's own value, which repairs this offset before the
            // next one is damaged. The table thus never has more than one wrong byte.
            for (const char byte : {'\x00', '\xFF', mTable[offset]}) {
                // Each write moves the position on by one, so it is set again for every value.
                ASSERT_TRUE(file.seek(offset));
                ASSERT_EQ(file.write(&byte, 1), 1);
                readSome(mDbf);
            }
        }
    }
    // Proves that the loop repaired each byte; the cut memos below are then read through an
    // undamaged table.
    ASSERT_EQ(fileBytes(mDbf), mTable);
    // A step of 1009 is 15 short of two blocks, so the cuts fall at changing places within a
    // block: 497 bytes into block 1, then 482 into block 3, and so on.
    for (qsizetype size = 0; size < mMemo.size(); size += 1009) {
        ASSERT_TRUE(writeBytes(mDbt, mMemo.left(size)));
        readSome(mDbf);
    }

    const QString dbf = mDir.filePath(QStringLiteral("dbase_8b.dbf"));
    const QString dbt = mDir.filePath(QStringLiteral("dbase_8b.dbt"));
    const QByteArray memo = fileBytes(QStringLiteral(SUITE_CORPUS_DIR "/dbf/DBFFile/dbase_8b.dbt"));
    ASSERT_TRUE(writeBytes(dbf, fileBytes(QStringLiteral(SUITE_CORPUS_DIR "/dbf/DBFFile/dbase_8b.dbf"))));
    // In a memo of the dBase IV kind, 0 and 1 belong to the number of the next free block, 20 and
    // 21 to the block size, 512 and 513 to the mark of the first text and 516 to 519 to its
    // length. A 0xFF at 519 makes that length more than four billion.
    for (const int offset : {0, 1, 20, 21, 512, 513, 516, 517, 518, 519}) {
        for (const char byte : {'\x00', '\xFF', '\x01'}) {
            // Starts from the whole memo each time, so the damages do not add up.
            ASSERT_TRUE(writeBytes(dbt, QByteArray(memo).replace(offset, 1, QByteArray(1, byte))));
            readSome(dbf);
        }
    }
}
