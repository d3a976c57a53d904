// Tables written by other dBase software read as their published summaries
// (the *_summary.txt beside them) and as their contents say.

#include "platform/dbase/Table.h"
#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

using platform::dbase::Field;
using platform::dbase::Table;

namespace {

// SUITE_CORPUS_DIR has to be a string literal, since it is joined with "/dbf/" at compile time.
// `relative` is read as UTF-8 and names a file below that folder.
QString corpusPath(const char *relative)
{
    return QStringLiteral(SUITE_CORPUS_DIR "/dbf/") + QString::fromUtf8(relative);
}

// Both numbers start at -1, which no version byte can equal, so a summary lacking its "Type:" or
// "Records:" line fails the comparison instead of matching by chance.
struct Summary
{
    int version = -1;
    int records = -1;
    QList<Field> fields;
};

// The layout a *_summary.txt gives: "Type: (83) ...", "Records: 67" and one
// line per field under the dashed rule.
Summary readSummary(const QString &path)
{
    QFile file(path);
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one. When the file does not open, the parse goes on over no text and
    // gives an empty field list, which the caller must check.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    Summary summary;
    bool inFields = false;
    static const QRegularExpression typeLine(QStringLiteral("^Type: \\(([0-9a-fA-F]+)\\)"));
    // Name, type letter, length and decimals, in the order Field is filled below. The end of the
    // line is left open, so a trailing carriage return does no harm.
    static const QRegularExpression fieldLine(QStringLiteral("^(\\S+)\\s+(\\S)\\s+(\\d+)\\s+(\\d+)"));
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // The type is hexadecimal: "Type: (83)" gives 0x83, that is 131. "Records: 67" is cut
        // after its eight characters and trimmed to 67. A line shaped like a field counts only
        // once the dashed rule has set inFields, which keeps the text above it out of the list.
        if (const auto m = typeLine.match(line); m.hasMatch())
            summary.version = m.captured(1).toInt(nullptr, 16);
        else if (line.startsWith(QStringLiteral("Records:")))
            summary.records = line.mid(8).trimmed().toInt();
        else if (line.startsWith(QStringLiteral("---")))
            inFields = true;
        else if (const auto f = fieldLine.match(line); inFields && f.hasMatch())
            summary.fields.append({f.captured(1), char(f.captured(2).at(0).toLatin1()), f.captured(3).toInt(),
                                   f.captured(4).toInt()});
    }
    return summary;
}

class SummarisedTable : public testing::TestWithParam<const char *>
{
};

TEST_P(SummarisedTable, ReadsAsItsSummarySays)
{
    const QString dbf = corpusPath(GetParam());
    // "dbase_83.dbf" becomes "dbase_83_summary.txt". replace() changes the string it is called on,
    // hence the copy of `dbf`. The "/dbf/" folder in the path stays as it is because it has no
    // dot.
    const Summary expected = readSummary(QString(dbf).replace(QStringLiteral(".dbf"), QStringLiteral("_summary.txt")));
    // Stops here when the summary was missing or had no field lines, before the table is compared
    // with nothing.
    ASSERT_FALSE(expected.fields.isEmpty());

    const Table table = Table::open(dbf);
    EXPECT_EQ(table.version(), expected.version);
    EXPECT_EQ(table.recordCount(), expected.records);
    EXPECT_EQ(table.fields(), expected.fields);
    // Reading every record also checks that none of them throws, as an exception fails the test.
    for (int i = 0; i < table.recordCount(); ++i) {
        const platform::dbase::Record record = table.record(i);
        EXPECT_FALSE(record.deleted);
        ASSERT_EQ(record.values.size(), expected.fields.size());
    }
}

// A table added here needs its summary beside it under the derived name, and no deleted records.
INSTANTIATE_TEST_SUITE_P(DbaseCorpus, SummarisedTable,
                         testing::Values("DBFFile/dbase_83.dbf", "DBFFile/dbase_8b.dbf",
                                         "javadbf/fixtures/cp1251.dbf"));

// Files without a summary: their layout as their headers give it.
struct HeaderCase
{
    const char *file;
    int version;
    int records;
    quint8 languageDriver;
    int fieldCount;
    Field firstField;
};

class HeaderOnly : public testing::TestWithParam<HeaderCase>
{
};

TEST_P(HeaderOnly, ReadsEveryRecord)
{
    const HeaderCase &c = GetParam();
    const Table table = Table::open(corpusPath(c.file));
    EXPECT_EQ(table.version(), c.version);
    EXPECT_EQ(table.recordCount(), c.records);
    EXPECT_EQ(table.languageDriver(), c.languageDriver);
    // Must stop the test on a mismatch: front() below needs a list that is not empty.
    ASSERT_EQ(table.fields().size(), c.fieldCount);
    EXPECT_EQ(table.fields().front(), c.firstField);
    for (int i = 0; i < table.recordCount(); ++i)
        EXPECT_EQ(table.record(i).values.size(), c.fieldCount);
}

INSTANTIATE_TEST_SUITE_P(DbaseCorpus, HeaderOnly,
                         testing::Values(HeaderCase{"DBFFile/dbase_03.dbf", 0x03, 14, 0x00, 31, {"Point_ID", 'C', 12, 0}},
                                         HeaderCase{"javadbf/continents.dbf", 0x03, 7, 0x57, 1, {"name", 'C', 80, 0}}));

TEST(DbaseCorpus, DBase3MemoAndTypedValues)
{
    const Table table = Table::open(corpusPath("DBFFile/dbase_83.dbf"));
    const platform::dbase::Record first = table.record(0);
    // fieldIndex() ignores case but gives -1 for an unknown name, which would be no valid index
    // into `values`.
    EXPECT_EQ(first.values[table.fieldIndex(QStringLiteral("ID"))], QVariant(qint64(87)));
    EXPECT_EQ(first.values[table.fieldIndex(QStringLiteral("name"))], QVariant(QStringLiteral("Assorted Petits Fours")));
    EXPECT_EQ(first.values[table.fieldIndex(QStringLiteral("WEIGHT"))], QVariant(5.51));
    EXPECT_EQ(first.values[table.fieldIndex(QStringLiteral("TAXABLE"))], QVariant(true));
    const QString memo = first.values[table.fieldIndex(QStringLiteral("DESC"))].toString();
    EXPECT_TRUE(memo.startsWith(QStringLiteral("Our Original assortment...a little taste of heaven for everyone.")))
        << memo.toStdString();
    // 0x1A ends a dBase III memo, so one in the text would mean the end mark was read as content.
    EXPECT_FALSE(memo.contains(QChar(0x1A)));
}

TEST(DbaseCorpus, DBase4MemoDateAndFloat)
{
    const Table table = Table::open(corpusPath("DBFFile/dbase_8b.dbf"));
    const QVariantList values = table.record(0).values;
    EXPECT_EQ(values[0], QVariant(QStringLiteral("One")));
    EXPECT_EQ(values[1], QVariant(1.0));
    EXPECT_EQ(values[2], QVariant(QDate(1970, 1, 1)));
    EXPECT_EQ(values[3], QVariant(true));
    EXPECT_DOUBLE_EQ(values[4].toDouble(), 1.23456789012346);
    // The line break stored in the memo is part of its value and is kept.
    EXPECT_EQ(values[5], QVariant(QStringLiteral("First memo\r\n")));
    EXPECT_EQ(table.lastUpdate(), QDate(2000, 6, 12));
}

TEST(DbaseCorpus, LanguageDriverChoosesTheCodePage)
{
    // Opened without a code page, so 1251 can come only from the header's language driver; the
    // Cyrillic text below then shows that it is used for decoding.
    const Table table = Table::open(corpusPath("javadbf/fixtures/cp1251.dbf"));
    EXPECT_EQ(table.codePage(), 1251);
    EXPECT_EQ(table.value(0, 0), QVariant(qint64(1)));
    EXPECT_EQ(table.value(0, 1), QVariant(QStringLiteral("амбулаторно-поликлиническое")));
}

TEST(DbaseCorpus, CodePageOverrideForATableWithoutDriver)
{
    // Support for this code page may differ between systems, so its absence skips the test rather
    // than failing it.
    if (!platform::text::isSupported(950))
        GTEST_SKIP() << "Big5 is not available";
    const Table table = Table::open(corpusPath("DBFFile/dbase_not_latin1.dbf"), Table::Mode::ReadOnly, 950);
    EXPECT_EQ(table.recordCount(), 2);
    EXPECT_EQ(table.codePage(), 950);
    EXPECT_FALSE(table.fields().front().name.isEmpty());
    EXPECT_EQ(table.fields().front().name.size(), 4); // four Big5 letters, not eight bytes
}

} // namespace
