// What the engine writes reads back identically: Czech text in the code page
// of the language driver, memos of both kinds, NULLs, and record-level changes.

#include "platform/dbase/DbaseError.h"
#include "platform/dbase/DbfHeader.h"
#include "platform/dbase/Table.h"
#include "platform/dbase/tests/TestFiles.h"
#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

using namespace platform::dbase;
using platform::dbase::test::fileBytes;

namespace {

/// Rows of texts added as the checks' error table adds them: each record
/// encoded on its own into room holding what earlier rows left there, then
/// all of them in one write. A last row may be cut short.
int appendTexts(Table &table, std::span<const QString> texts)
{
    // The count of rows is rounded up: with two fields, four texts make two rows, and three texts
    // also make two, the second with one text only. Such a short row is passed on as it is, for
    // the table to refuse.
    const qsizetype fields = table.fields().size();
    const qsizetype length = table.recordLength();
    const qsizetype rows = (qsizetype(texts.size()) + fields - 1) / fields;
    // One byte more than the records need, because appendRecords() expects room for the end mark
    // behind them. The filling of '#' stands for old contents: a byte that encodeTextRecord()
    // forgot to write would show in the file.
    QByteArray bytes(rows * length + 1, '#');
    std::vector<QStringView> row;
    for (qsizetype i = 0; i < rows; ++i) {
        row.assign(texts.begin() + i * fields, texts.begin() + std::min(qsizetype(texts.size()), (i + 1) * fields));
        table.encodeTextRecord(row, table.recordCount() + int(i), bytes.data() + i * length);
    }
    // Returns the index of the first record added; with no texts the buffer is that single byte
    // and the result is the present record count.
    return table.appendRecords(bytes);
}

// 38 letters, so it fits the text field of 40 in allTypes() and is padded there with two blanks.
const QString Czech = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy");

QList<Field> allTypes()
{
    // One field of each type, in an order the tests rely on through bare indexes: 0 is the text, 1
    // the whole number and 6 the memo.
    return {{QStringLiteral("Odd"), 'C', 40, 0},     {QStringLiteral("Pocet"), 'N', 10, 0},
            {QStringLiteral("Plocha"), 'N', 12, 2},  {QStringLiteral("Koef"), 'F', 20, 8},
            {QStringLiteral("Platny"), 'L', 1, 0},   {QStringLiteral("Datum"), 'D', 8, 0},
            {QStringLiteral("Poznamka"), 'M', 10, 0}};
}

QString longMemo()
{
    // 40 lines of 42 or 43 letters, 1710 in all and one byte each in the code pages used, which
    // fill more than three blocks.
    QString text;
    for (int i = 0; i < 40; ++i)
        text += Czech + QStringLiteral(" %1\r\n").arg(i);
    return text; // several 512-byte blocks
}

QList<QVariantList> sampleRows()
{
    // The values have the very types a read gives back: qint64 where the field has no decimals,
    // double where it has. The second row has leading blanks, which must survive, and NULL in each
    // field that can have it; its missing memo is an empty text, not a NULL. The third has an
    // empty text and zero, which must not turn into NULL.
    return {
        {Czech, qint64(-12345), 1234.56, 0.12345678, true, QDate(2024, 2, 29), longMemo()},
        {QStringLiteral("  odsazený"), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QString()},
        {QString(), qint64(0), -0.5, -1.5, false, QDate(1901, 1, 1), QStringLiteral("ěščřžýáíé")},
    };
}

struct DriverCase
{
    quint8 languageDriver;
    bool dBase4Memo;
    int codePage;
    // The version byte expected in the header, which follows from the kind of memo and not from
    // the language driver.
    quint8 version;
};

class RoundTrip : public testing::TestWithParam<DriverCase>
{
protected:
    QTemporaryDir mDir;
    QString path(const QString &name) const { return mDir.filePath(name); }
};

TEST_P(RoundTrip, ReadsBackWhatItWrote)
{
    const DriverCase &c = GetParam();
    const QString dbf = path(QStringLiteral("TB_CHYBY.DBF"));
    const QList<QVariantList> rows = sampleRows();
    {
        // Lives in a block of its own, so the table is closed before its file is opened again
        // below.
        const Table created = Table::create(dbf, allTypes(), rows, {c.languageDriver, c.dBase4Memo});
        EXPECT_EQ(created.recordCount(), rows.size());
    }
    // The memo file takes its ending in the same case as the table's, here upper case; this
    // matters on file systems that tell the two apart.
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("TB_CHYBY.DBT"))));

    const Table table = Table::open(dbf);
    EXPECT_EQ(table.version(), c.version);
    EXPECT_EQ(table.languageDriver(), c.languageDriver);
    // For a table without a language driver this is the default page, the one its text was also
    // written in.
    EXPECT_EQ(table.codePage(), c.codePage);
    EXPECT_EQ(table.lastUpdate(), QDate::currentDate());
    EXPECT_EQ(table.fields(), allTypes());
    ASSERT_EQ(table.recordCount(), rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const QVariantList &expected = rows[i];
        const Record record = table.record(i);
        EXPECT_FALSE(record.deleted);
        for (int f = 0; f < expected.size(); ++f)
            EXPECT_EQ(record.values[f], expected[f]) << "record " << i << " field " << f;
    }

    // The text is stored in the driver's code page, not in UTF-8.
    const QByteArray bytes = fileBytes(dbf);
    EXPECT_EQ(quint8(bytes[29]), c.languageDriver);
    // Looks for the sample text as encoded apart from the table, since a wrong page used for both
    // writing and reading would still read back the same text.
    EXPECT_TRUE(bytes.contains(platform::text::encode(c.codePage, Czech)));
    EXPECT_EQ(bytes.back(), char(0x1A));
}

INSTANTIATE_TEST_SUITE_P(Dbase, RoundTrip,
                         testing::Values(DriverCase{LanguageDriverWindows1250, false, 1250, VersionDBase3Memo},
                                         DriverCase{LanguageDriverCp852, true, 852, VersionDBase4Memo},
                                         DriverCase{0x68, false, 867, VersionDBase3Memo},
                                         DriverCase{LanguageDriverNone, true, DefaultCodePage, VersionDBase4Memo}));

class DbaseEditing : public testing::Test
{
protected:
    QTemporaryDir mDir;
    QString mPath = mDir.filePath(QStringLiteral("p0110.dbf"));
};

/// Rows of every kind of field, many of them, for writes of many rows.
QList<QVariantList> manyRows()
{
    // Gives 303 rows, the three samples first. The remainders vary each field at its own pace:
    // text lengths from none to the whole of Czech, a NULL number in every seventh row, a NULL
    // fraction in every fifth, and a memo in every third, up to 27 repeats or 1026 letters. The
    // files in testdata hold just these values, so a change here makes the comparison with them
    // fail.
    QList<QVariantList> rows = sampleRows();
    for (int i = 0; i < 300; ++i) {
        rows.append({Czech.left(i % 41), i % 7 ? QVariant(qint64(i * 37 - 5000)) : QVariant(), i * -0.37,
                     i % 5 ? QVariant(i / 3.0) : QVariant(), i % 2 == 0, QDate(1990, 1, 1).addDays(i * 11),
                     i % 3 ? QString() : Czech.repeated(i % 30)});
    }
    return rows;
}

TEST_F(DbaseEditing, RowsAppendedTogetherGiveTheBytesOfTheWriterOfOneRecordAtATime)
{
    // The files in testdata were written by the former writer, which encoded
    // each record on its own; only the date of the last change may differ.
    const QList<QVariantList> rows = manyRows();
    {
        Table table = Table::create(mPath, allTypes(), {}, {LanguageDriverWindows1250, false});
        // The rows come in groups of 1, 150, none and 152, because the bytes must not depend on
        // how rows are grouped. The empty group must add nothing.
        table.appendRows(rows.mid(0, 1));
        table.appendRows(rows.mid(1, 150));
        table.appendRows({});
        table.appendRows(rows.mid(151));
    }
    const QString expected = QStringLiteral(SUITE_SOURCE_DIR "/testdata/dbfzapis/PRIPOJ");
    QByteArray dbf = fileBytes(mPath);
    QByteArray expectedDbf = fileBytes(expected + QStringLiteral(".DBF"));
    // Guards the replacement below, which needs the three bytes of the date to exist in the file.
    ASSERT_GT(dbf.size(), HeaderStampOffset + 3);
    ASSERT_EQ(dbf.size(), expectedDbf.size());
    dbf.replace(HeaderStampOffset, 3, expectedDbf.mid(HeaderStampOffset, 3));
    // Compared as a truth value, so a difference does not print the whole of both files.
    EXPECT_TRUE(dbf == expectedDbf) << "the records differ";
    EXPECT_TRUE(fileBytes(mDir.filePath(QStringLiteral("p0110.dbt"))) == fileBytes(expected + QStringLiteral(".DBT")))
        << "the memos differ";
}

TEST_F(DbaseEditing, RowsAppendedTogetherReadAsRowsAppendedOneByOne)
{
    const QString jednotlive = mDir.filePath(QStringLiteral("jednotlive.dbf"));
    {
        Table table = Table::create(jednotlive, allTypes(), {}, {LanguageDriverWindows1250, true});
        for (const QVariantList &row : sampleRows())
            table.append(row);
    }
    {
        Table table = Table::create(mPath, allTypes(), {}, {LanguageDriverWindows1250, true});
        table.append(sampleRows()[0]);
        // The result is the index of the first row added, 1 after the single row before it.
        EXPECT_EQ(table.appendRows(sampleRows().mid(1)), 1);
        QVariantList tooLong = sampleRows()[0];
        // 300 letters for a field of 40, placed behind a row that fits. Neither may be written, so
        // the fitting row must not reach the file before the next one has been checked.
        tooLong[0] = QString(300, u'x');
        EXPECT_THROW(table.appendRows({sampleRows()[0], tooLong}), DbaseError);
        EXPECT_EQ(table.recordCount(), 3) << "a row that does not fit writes none";
    }
    const Table a = Table::open(jednotlive);
    const Table b = Table::open(mPath);
    ASSERT_EQ(b.recordCount(), a.recordCount());
    // Compares what the tables read as, not their bytes, so the two ways of writing may lay out
    // their files differently.
    for (int i = 0; i < a.recordCount(); ++i)
        EXPECT_EQ(b.record(i).values, a.record(i).values) << i;
}

TEST_F(DbaseEditing, AppendUpdateDeleteAndPackKeepEveryOtherRecord)
{
    {
        Table table = Table::create(mPath, allTypes(), {}, {LanguageDriverWindows1250, true});
        for (const QVariantList &row : sampleRows())
            table.append(row);
        EXPECT_EQ(Table::open(mPath).recordCount(), 3); // the header is written at once

        // Differs from the stored row only in the number; the long memo is the same text, which
        // the table must notice to leave the memo file at its size.
        QVariantList changed = sampleRows()[0];
        changed[1] = qint64(7);
        const qint64 memoSize = QFileInfo(mDir.filePath(QStringLiteral("p0110.dbt"))).size();
        table.update(0, changed); // memo unchanged: no new blocks
        EXPECT_EQ(QFileInfo(mDir.filePath(QStringLiteral("p0110.dbt"))).size(), memoSize);
        changed[6] = QStringLiteral("nová poznámka");
        // Record 2 takes over the values of record 0 apart from the memo, which is new.
        table.update(2, changed);
        table.setDeleted(1, true);
    }
    {
        // Opened after the writing table is closed, so all of this is read from the file.
        const Table reopened = Table::open(mPath);
        EXPECT_TRUE(reopened.isDeleted(1));
        EXPECT_EQ(reopened.value(0, 1), QVariant(qint64(7)));
        EXPECT_EQ(reopened.value(0, 6), QVariant(longMemo()));
        EXPECT_EQ(reopened.value(2, 6), QVariant(QStringLiteral("nová poznámka")));
    }
    // Measured before pack(), which must leave the memo file smaller than it was.
    const qint64 memoBefore = QFileInfo(mDir.filePath(QStringLiteral("p0110.dbt"))).size();
    Table table = Table::open(mPath, Table::Mode::ReadWrite);
    table.pack();
    // Record 1 was marked as deleted and is dropped, so the former record 2 is now at index 1.
    // That is where its memo is looked for, and it must not have inherited the deleted mark.
    EXPECT_EQ(table.recordCount(), 2);
    EXPECT_LT(QFileInfo(mDir.filePath(QStringLiteral("p0110.dbt"))).size(), memoBefore);
    EXPECT_EQ(table.value(0, 0), QVariant(Czech));
    EXPECT_EQ(table.value(0, 6), QVariant(longMemo()));
    EXPECT_EQ(table.value(1, 6), QVariant(QStringLiteral("nová poznámka")));
    EXPECT_FALSE(table.isDeleted(1));
    EXPECT_EQ(QDir(mDir.path()).entryList(QDir::Files).size(), 2); // no temporary files left
}

TEST_F(DbaseEditing, DeletedMarksAndValuesOfATableOfManyBlocksReadInAnyOrder)
{
    // Records of 261 bytes, some 160 KB: reads go through several blocks.
    const QList<Field> fields{{QStringLiteral("TEXT"), 'C', 254, 0}, {QStringLiteral("CISLO"), 'N', 6, 0}};
    constexpr int Records = 600;
    QList<QVariantList> rows;
    // Texts of 1 to 200 letters, with the letter changing from row to row, so neighbouring rows
    // cannot be mistaken for each other.
    for (int i = 0; i < Records; ++i)
        rows.append({QString(i % 200 + 1, QLatin1Char('a' + i % 26)), qint64(i)});
    // Marks an uneven pattern, 0, 1, 3, 6, 8 and so on, so that a mark taken from a neighbour is
    // likely to be wrong.
    const auto deleted = [](int i) { return i % 3 == 0 || i % 7 == 1; };
    {
        Table table = Table::create(mPath, fields, rows);
        for (int i = 0; i < Records; ++i) {
            // Reads the mark before changing it, so the record has already been read once when the
            // write comes; the check after the write would catch an outdated copy.
            ASSERT_FALSE(table.isDeleted(i)) << i;
            if (deleted(i))
                table.setDeleted(i, true);
            // A write is read back at once, not from the records read before it.
            ASSERT_EQ(table.isDeleted(i), deleted(i)) << i;
        }
    }
    const Table table = Table::open(mPath);
    std::vector<int> orders[3];
    for (int i = 0; i < Records; ++i) {
        orders[0].push_back(i);
        orders[1].push_back(Records - 1 - i);
        // 257 and 600 have no common divisor, so this visits each record exactly once while
        // jumping far: 0, 257, 514, 171 and so on.
        orders[2].push_back(i * 257 % Records);
    }
    for (const std::vector<int> &order : orders) {
        for (const int i : order) {
            // The mark, the whole record and a single value are asked for in turn, as each is a
            // separate call that has to find the right place in the file.
            ASSERT_EQ(table.isDeleted(i), deleted(i)) << i;
            const Record record = table.record(i);
            ASSERT_EQ(record.deleted, deleted(i)) << i;
            ASSERT_EQ(record.values, rows[i]) << i;
            ASSERT_EQ(table.value(i, 1), QVariant(qint64(i))) << i;
        }
    }

    // A damaged mark far into the table is an error of that record alone.
    QByteArray bytes = fileBytes(mPath);
    // The first byte of the record at index 400 is its deleted mark. Messages count from 1, so the
    // error below speaks of record 401.
    bytes[table.headerLength() + 400 * table.recordLength()] = '#';
    ASSERT_TRUE(platform::dbase::test::writeBytes(mPath, bytes));
    const Table damaged = Table::open(mPath);
    EXPECT_EQ(damaged.value(399, 1), QVariant(qint64(399)));
    EXPECT_EQ(damaged.value(401, 1), QVariant(qint64(401)));
    try {
        (void)damaged.isDeleted(400);
        ADD_FAILURE() << "read";
    } catch (const DbaseError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("record 401 is damaged"))) << error.message().toStdString();
    }
    // Back to the start after the error, to show that the table can still be read.
    EXPECT_EQ(damaged.value(0, 1), QVariant(qint64(0)));
}

TEST_F(DbaseEditing, TextsRepeatedOrChangedRowAfterRowReadAsWritten)
{
    // Two text fields of one width, each text the same as the row before's,
    // the other field's, a longer or shorter one, blank, or past ASCII; read
    // in order, backwards, after a change and by value.
    const QList<Field> fields{{QStringLiteral("A"), 'C', 4, 0}, {QStringLiteral("B"), 'C', 4, 0}};
    // The two lists are read in pairs, row i being a[i] and b[i], so they must stay equally long.
    const QStringList a{QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("xy"), QStringLiteral("x"), QString(),
                        QString(), QStringLiteral("ž"), QStringLiteral("ž"), QStringLiteral("žluť"), QStringLiteral("x")};
    const QStringList b{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("y"), QString(), QStringLiteral("x"),
                        QStringLiteral("ž"), QStringLiteral("ž"), QStringLiteral("z"), QStringLiteral("žluť"), QString()};
    QList<QVariantList> rows;
    for (qsizetype i = 0; i < a.size(); ++i)
        rows.append({a[i], b[i]});
    Table table = Table::create(mPath, fields, rows);
    // Captures the rows by reference, so the second call compares with the changed row. Backwards,
    // a single value is read before the whole record, which mixes both kinds of reading on one
    // row.
    const auto readsAsWritten = [&](const char *how) {
        for (int i = 0; i < rows.size(); ++i)
            EXPECT_EQ(table.record(i).values, rows[i]) << how << " " << i;
        for (int i = int(rows.size()) - 1; i >= 0; --i) {
            EXPECT_EQ(table.value(i, 1), rows[i][1]) << how << " " << i;
            EXPECT_EQ(table.record(i).values, rows[i]) << how << " " << i;
        }
    };
    readsAsWritten("as made");
    // Makes row 1 different from row 0 in its first field and equal in its second, the reverse of
    // before, so a text remembered from the earlier read would give the wrong value.
    rows[1] = {QStringLiteral("xy"), QStringLiteral("x")};
    table.update(1, rows[1]);
    readsAsWritten("after a change");
}

TEST_F(DbaseEditing, CreateReplacesAnOldTableAndItsMemoFile)
{
    { (void)Table::create(mPath, allTypes(), sampleRows()); }
    const QList<Field> plain{{QStringLiteral("Odd"), 'C', 4, 0}};
    const Table table = Table::create(mPath, plain, {{QStringLiteral("12")}});
    // A table without a memo field gets the plain version, and the old .dbt must be gone: the list
    // of files below holds the table alone.
    EXPECT_EQ(table.version(), VersionDBase3);
    EXPECT_EQ(table.recordCount(), 1);
    EXPECT_EQ(QDir(mDir.path()).entryList(QDir::Files), QStringList{QStringLiteral("p0110.dbf")});
}

struct NumberCase
{
    int length;
    int decimals;
    QVariant value;
    const char *stored;
    // May differ from the value written, since rounding to the field's decimals is part of the
    // result, and its type follows the field: a 5 written with two decimals reads back as the
    // double 5.0.
    QVariant readBack;
};

class Numbers : public testing::TestWithParam<NumberCase>
{
};

TEST_P(Numbers, AreRightAlignedWithAPointAndRoundHalfAwayFromZero)
{
    const NumberCase &c = GetParam();
    QTemporaryDir dir;
    const QString dbf = dir.filePath(QStringLiteral("n.dbf"));
    const QList<Field> fields{{QStringLiteral("N"), 'N', c.length, c.decimals}};
    const Table table = Table::create(dbf, fields, {{c.value}});
    const QByteArray bytes = fileBytes(dbf);
    // Skips the header and the deleted mark, which leaves the field's own characters.
    EXPECT_EQ(bytes.mid(table.headerLength() + 1, c.length), QByteArray(c.stored));
    EXPECT_EQ(table.value(0, 0), c.readBack);
}

// 0.125 and 2.5 are exact in binary, so they are true halves and show the direction of rounding:
// 0.13 and 3. A value that rounds to zero loses its sign, -0.001 giving "0.00". The 18 digits with
// their minus fill a field of 19 exactly, and a NULL is stored as blanks.
INSTANTIATE_TEST_SUITE_P(Dbase, Numbers,
                         testing::Values(NumberCase{6, 2, 0.125, "  0.13", 0.13},
                                         NumberCase{6, 2, -0.125, " -0.13", -0.13},
                                         NumberCase{4, 0, 2.5, "   3", qint64(3)},
                                         NumberCase{6, 2, -0.001, "  0.00", 0.0},
                                         NumberCase{6, 2, 5, "  5.00", 5.0},
                                         NumberCase{19, 0, qint64(-999999999999999999), "-999999999999999999",
                                                    qint64(-999999999999999999)},
                                         NumberCase{5, 0, QVariant(), "     ", QVariant()}));

struct TextCase
{
    const char *name;
    int codePage;
    QString text;
    QByteArray stored;
};

class Texts : public testing::TestWithParam<TextCase>
{
};

TEST_P(Texts, AreTheBytesOfTheTablesCodePagePaddedWithBlanks)
{
    // Texts of ASCII characters alone are written without conversion where
    // the code page keeps them; one that does not (EBCDIC) converts them.
    const TextCase &c = GetParam();
    QTemporaryDir dir;
    const QString dbf = dir.filePath(QStringLiteral("t.dbf"));
    const QString texty = dir.filePath(QStringLiteral("texty.dbf"));
    // Both files are made alike and empty, then opened again with the page of the case as third
    // argument, which is used in place of the one the header names.
    for (const QString &cesta : {dbf, texty})
        (void)Table::create(cesta, {{QStringLiteral("Skup"), 'C', 5, 0}});
    Table table = Table::open(dbf, Table::Mode::ReadWrite, c.codePage);
    // The text under test is the second row, behind a plain one, so the check has to find it past
    // one whole record and the deleted mark.
    table.appendRows({{QStringLiteral("x")}, {c.text}});
    EXPECT_EQ(fileBytes(dbf).mid(table.headerLength() + table.recordLength() + 1, 5).toHex(), c.stored.toHex());
    EXPECT_EQ(table.value(1, 0), c.text);
    // The records encoded from texts alone, then added in one write, are the same bytes.
    Table zTextu = Table::open(texty, Table::Mode::ReadWrite, c.codePage);
    const QString radky[] = {QStringLiteral("x"), c.text};
    EXPECT_EQ(appendTexts(zTextu, radky), 0);
    // The whole files are compared, header and end mark included.
    EXPECT_EQ(fileBytes(texty).toHex(), fileBytes(dbf).toHex());
}

TEST_F(DbaseEditing, TextRowsThatDoNotFitWriteNone)
{
    const QList<Field> pole{{QStringLiteral("Odd"), 'C', 4, 0}, {QStringLiteral("Poznamka"), 'C', 10, 0}};
    Table table = Table::create(mPath, pole);
    // Two rows of two texts, the second row blank; the blank row still counts as a record.
    const QString dobre[] = {QStringLiteral("12"), QStringLiteral("žluť"), QString(), QString()};
    EXPECT_EQ(appendTexts(table, dobre), 0);
    const struct
    {
        const char *name;
        QString odd;
    } spatne[] = {{"too long", QStringLiteral("12345")}, {"not in the code page", QStringLiteral("☃")},
                  {"not in the code page after a letter that is", QStringLiteral("ž☃")}};
    for (const auto &[name, odd] : spatne) {
        // The bad text stands in the second row, behind one that fits, so the record count checked
        // further down shows that the good row was not written either.
        const QString radky[] = {QStringLiteral("1"), QStringLiteral("a"), odd, QStringLiteral("b")};
        EXPECT_THROW(appendTexts(table, radky), DbaseError) << name;
    }
    // Three texts for two fields leave the second row with one text, which is refused instead of
    // being filled up with blanks.
    EXPECT_THROW(appendTexts(table, std::span(dobre).first(3)), DbaseError) << "a row cut short";
    // No texts are no error: nothing is added and the result is 2, the index the next record would
    // get.
    EXPECT_EQ(appendTexts(table, {}), 2);
    // Exactly one record long, while appendRecords() needs one byte more.
    QByteArray bezZnacky(table.recordLength(), ' ');
    EXPECT_THROW(table.appendRecords(bezZnacky), DbaseError) << "a record without the byte for the end mark";
    EXPECT_EQ(table.recordCount(), 2);
    EXPECT_EQ(Table::open(mPath).record(0).values, (QVariantList{QStringLiteral("12"), QStringLiteral("žluť")}));

    Table cisla = Table::create(mDir.filePath(QStringLiteral("cisla.dbf")), {{QStringLiteral("N"), 'N', 4, 0}});
    // The text "12" would do as a number, but records of texts can be made only for text fields.
    EXPECT_THROW(appendTexts(cisla, std::span(dobre).first(1)), DbaseError) << "a number field";
    EXPECT_EQ(cisla.recordCount(), 0);
}

TEST_F(DbaseEditing, ALetterPastAsciiAnywhereInATextIsWrittenInTheCodePage)
{
    // Texts of every length up to the field's, all ASCII or with one letter
    // of Windows-1250 at each place: é is below 0x100, ě (0x11B) has the
    // low byte of an ASCII control character. Wide enough for two steps of
    // sixteen letters and a last one over them.
    constexpr int Sirka = 40;
    const struct
    {
        QChar pismeno;
        char bajt;
    } pismena[] = {{QChar(0xE9), '\xE9'}, {QChar(0x11B), '\xEC'}};
    QList<QString> texty;
    QByteArray ocekavane;
    // Keeps both lists in step: each text added also adds its expected record, the blank deleted
    // mark and the bytes padded to the full width.
    const auto pridej = [&](const QString &text, QByteArray bajty) {
        texty.append(text);
        ocekavane += ' ' + bajty.leftJustified(Sirka, ' ');
    };
    for (int delka = 0; delka <= Sirka; ++delka) {
        // The source has exactly 40 characters, as many as the field, so left() gives each length
        // from 0 to the full field.
        const QString ascii = QStringLiteral("Ab1.cD2-eF3_gH4+iJ5:kLm6;nO7=pQ8/rS9*tU0").left(delka);
        pridej(ascii, ascii.toLatin1());
        // Every place in every length, for both letters: 2 * 820 texts, and with the 41 of plain
        // ASCII 1681 records in one write.
        for (int misto = 0; misto < delka; ++misto)
            for (const auto &[pismeno, bajt] : pismena) {
                QByteArray bajty = ascii.toLatin1();
                bajty[misto] = bajt;
                pridej(QString(ascii).replace(misto, 1, pismeno), bajty);
            }
    }
    Table table = Table::create(mPath, {{QStringLiteral("Text"), 'C', Sirka, 0}});
    EXPECT_EQ(appendTexts(table, texty), 0);
    // Cut to the expected size, which leaves out the end mark behind the last record.
    EXPECT_EQ(fileBytes(mPath).mid(table.headerLength(), ocekavane.size()).toHex(), ocekavane.toHex());
    for (int radek = 0; radek < texty.size(); ++radek)
        EXPECT_EQ(table.value(radek, 0), texty[radek]) << radek;
}

TEST_F(DbaseEditing, LettersPastAsciiSideBySideAreEachWrittenInTheCodePage)
{
    // Several such letters within one step of letters and across steps, and
    // in texts of one to three letters, as the general encoding of the code
    // page writes them.
    constexpr int Sirka = 40;
    // From one letter to 38 in a field of 40, with the letters past ASCII at the start, at the
    // end, alone and in unbroken runs of up to 30.
    const QString texty[] = {Czech, QStringLiteral("ěščřžýáí"), QStringLiteral("ab  ĎŤŇéúůóx"),
                             QStringLiteral("1234567ž89ěščřžýáíéxyz"), QStringLiteral("ěščřžýáíéúůťďňóĚŠČŘŽÝÁÍÉÚŮŤĎŇÓ"),
                             QStringLiteral("ž"), QStringLiteral("aá"), QStringLiteral("čř"), QStringLiteral("a€b")};
    Table table = Table::create(mPath, {{QStringLiteral("Text"), 'C', Sirka, 0}});
    EXPECT_EQ(appendTexts(table, texty), 0);
    QByteArray ocekavane;
    // The expected bytes come from the general encoder, so this compares two ways of encoding the
    // same text.
    for (const QString &text : texty)
        ocekavane += ' ' + platform::text::encode(platform::text::Cp1250, text).leftJustified(Sirka, ' ');
    EXPECT_EQ(fileBytes(mPath).mid(table.headerLength(), ocekavane.size()).toHex(), ocekavane.toHex());

    // A letter the code page lacks after others past ASCII in its group of
    // eight, first of a group or last of one, writes no row.
    for (const QString &spatny : {QStringLiteral("žluťouč☃"), QStringLiteral("žluťouče☃abcdefg"), QStringLiteral("ab☃déěfž")}) {
        const QString radek[] = {spatny};
        EXPECT_THROW(appendTexts(table, radek), DbaseError) << spatny.toStdString();
    }
    // Such a letter at any place of a text of any length, ASCII or letters
    // past it around.
    for (const QString &okoli : {QStringLiteral("a"), QStringLiteral("ř")})
        for (int delka = 1; delka <= Sirka; ++delka)
            for (int misto = 0; misto < delka; ++misto) {
                // U+2603 is put at each place of each length, 820 texts for each kind of
                // surroundings, and every one of them has to be refused.
                const QString radek[] = {okoli.repeated(delka).replace(misto, 1, QChar(0x2603))};
                EXPECT_THROW(appendTexts(table, radek), DbaseError) << delka << " " << misto;
            }
    // Only the first write counts; none of the refused texts may have added a record.
    EXPECT_EQ(table.recordCount(), int(std::size(texty)));
}

TEST_F(DbaseEditing, RowsOfTextsOfSeveralFieldsGiveTheBytesOfRowsOfValues)
{
    // Fields as narrow and as wide as the error table's, each text of every
    // length up to its field's, letters past ASCII at either end and inside:
    // every field padded with blanks and none written past its end.
    const QList<Field> pole{{QStringLiteral("Odd"), 'C', 4, 0},  {QStringLiteral("Dil"), 'C', 1, 0},
                            {QStringLiteral("Skup"), 'C', 12, 0}, {QStringLiteral("Etaz"), 'C', 3, 0},
                            {QStringLiteral("Text"), 'C', 30, 0}, {QStringLiteral("Kont"), 'C', 9, 0}};
    const QString zdroj = QStringLiteral("žAb1.cD2-eF3ěgH4+iJ5:kLmNoPqřsTuVwXyZ012345ť");
    QList<QVariantList> hodnoty;
    QList<QString> texty;
    // 62 rows are twice the 31 lengths, 0 to 30, that the widest field can hold, so each field
    // passes through all of its lengths.
    for (int radek = 0; radek < 62; ++radek) {
        QVariantList hodnotyRadku;
        for (qsizetype k = 0; k < pole.size(); ++k) {
            // The start moves by 0 to 4 and the length depends on both row and field: in row 0 the
            // third field gets six letters from index 2, "b1.cD2". At most 4 + 30 = 34 of the 44
            // letters are needed, so the source never cuts a text short.
            const QString text = zdroj.mid((radek * 7 + k) % 5, (radek + k * 3) % (pole[k].length + 1));
            hodnotyRadku.append(text);
            texty.append(text);
        }
        hodnoty.append(hodnotyRadku);
    }
    const QString zHodnot = mDir.filePath(QStringLiteral("hodnoty.dbf"));
    // The table lives until the end of the statement, so its file is closed before it is read
    // below.
    Table::create(zHodnot, pole).appendRows(hodnoty);
    Table table = Table::create(mPath, pole);
    EXPECT_EQ(appendTexts(table, texty), 0);
    // Both tables have the same fields and so the same header length; the comparison starts behind
    // the header and takes in the end mark.
    EXPECT_EQ(fileBytes(mPath).mid(table.headerLength()).toHex(), fileBytes(zHodnot).mid(table.headerLength()).toHex());
}

// Stored texts are given with their padding, five bytes each. The padding is the blank 0x20 even
// in the EBCDIC case, where the letters themselves are converted. The literal with \xD2 is split
// because the a after it would be read as a hex digit.
INSTANTIATE_TEST_SUITE_P(
    Dbase, Texts,
    testing::Values(TextCase{"Ascii", platform::text::Cp1250, QStringLiteral("Ab 1"), "Ab 1 "},
                    TextCase{"AsciiFillingTheField", platform::text::Cp1250, QStringLiteral("12345"), "12345"},
                    TextCase{"Empty", platform::text::Cp1250, QString(), "     "},
                    TextCase{"Czech1250", platform::text::Cp1250, QStringLiteral("žluť"), "\x9Elu\x9D "},
                    TextCase{"Czech852", platform::text::Cp852, QStringLiteral("žluť"), "\xA7lu\x9C "},
                    TextCase{"UpperHalfOnly1250", platform::text::Cp1250, QStringLiteral("ňŽ€–"), "\xF2\x8E\x80\x96 "},
                    TextCase{"LettersAtBothEnds852", platform::text::Cp852, QStringLiteral("Ďa bé"), "\xD2" "a b\x82"},
                    TextCase{"Ebcdic", 37, QStringLiteral("AB"), "\xC1\xC2   "}),
    [](const testing::TestParamInfo<TextCase> &info) { return info.param.name; });

} // namespace
