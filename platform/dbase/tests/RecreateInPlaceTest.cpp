// A table made again over an old one in its file: at every moment it reads
// as the rows it has, and once closed its files are those create() writes.

#include "platform/dbase/Table.h"
#include "platform/dbase/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace platform::dbase;
using platform::dbase::test::fileBytes;
using platform::dbase::test::writeBytes;

namespace {

// The running number goes into both fields, so each row can be told from every other, and a row
// left behind by another table shows in the comparison.
QList<QVariantList> rows(int count, int from = 0)
{
    QList<QVariantList> result;
    for (int i = from; i < from + count; ++i)
        result.append({QString::number(i), QStringLiteral("žluťoučký kůň %1").arg(i)});
    return result;
}

QList<QVariantList> valuesOf(const Table &table)
{
    QList<QVariantList> values;
    for (int i = 0; i < table.recordCount(); ++i)
        values.append(table.record(i).values);
    return values;
}

// Texts and WiderTexts differ by one byte in the first field, records of 35 and 36 bytes, so old
// rows do not line up with the new ones.
const QList<Field> Texts{{QStringLiteral("Odd"), 'C', 4, 0}, {QStringLiteral("Poznamka"), 'C', 30, 0}};
const QList<Field> WiderTexts{{QStringLiteral("Odd"), 'C', 5, 0}, {QStringLiteral("Poznamka"), 'C', 30, 0}};
const QList<Field> WithMemo{{QStringLiteral("Odd"), 'C', 4, 0}, {QStringLiteral("Poznamka"), 'M', 10, 0}};

// What lies at the path beforehand: nothing, a table made by create(), or bytes that are no table.
enum class Old { None, Table, NoTable };

struct OverCase
{
    const char *name;
    Old old;
    QList<Field> oldFields;
    int oldRows;
    QList<Field> fields;
    QList<int> batches; // rows appended in each write
};

class RecreateInPlace : public testing::TestWithParam<OverCase>
{
protected:
    QTemporaryDir mDir;
};

TEST_P(RecreateInPlace, ReadsAsItsRowsAndEndsAsTheTableCreateWrites)
{
    const OverCase &c = GetParam();
    const QString path = mDir.filePath(QStringLiteral("chyby.dbf"));
    const QString expected = mDir.filePath(QStringLiteral("novy.dbf"));
    // The old rows are numbered from 1000 and the new ones from 0, eleven at most, so no old row
    // can pass for a new one. The old table is closed again at the end of its statement.
    switch (c.old) {
    case Old::None:
        break;
    case Old::Table:
        (void)Table::create(path, c.oldFields, rows(c.oldRows, 1000));
        break;
    case Old::NoTable:
        ASSERT_TRUE(writeBytes(path, QByteArray(4000, 'x')));
        break;
    }
    QList<QVariantList> written;
    {
        Table table = Table::recreateInPlace(path, c.fields);
        // Opened a second time while the first handle is still writing, as another reader of the
        // file would see it.
        EXPECT_EQ(Table::open(path).recordCount(), 0) << "the old table is the empty one at once";
        Table same = Table::create(expected, c.fields);
        for (const int batch : c.batches) {
            // Numbering goes on from the rows already written: batches of 3 and 2 give rows 0 to
            // 2, then 3 and 4. Both tables get the same batches, so their files can be compared.
            const QList<QVariantList> next = rows(batch, int(written.size()));
            table.appendRows(next);
            same.appendRows(next);
            written += next;
            EXPECT_EQ(valuesOf(Table::open(path)), written) << "the rows appended, none of the old table's";
        }
    }
    // Both tables are closed by the end of the block above. A larger old file must have shrunk by
    // now: 40 rows take 97 + 40 * 35 + 1 = 1498 bytes, the 8 rows written over them 378.
    EXPECT_EQ(fileBytes(path).toHex(), fileBytes(expected).toHex());
    if (c.fields.last().type == 'M') {
        EXPECT_EQ(fileBytes(mDir.filePath(QStringLiteral("chyby.dbt"))).toHex(),
                  fileBytes(mDir.filePath(QStringLiteral("novy.dbt"))).toHex());
    }
}

// The case with no batches checks that the old rows are gone even if nothing is ever appended. The
// smaller old table covers the other direction, a file that has to grow past its former end.
INSTANTIATE_TEST_SUITE_P(
    Dbase, RecreateInPlace,
    testing::Values(OverCase{"NoOldTable", Old::None, {}, 0, Texts, {3, 2}},
                    OverCase{"OverALargerOne", Old::Table, Texts, 40, Texts, {3, 5}},
                    OverCase{"OverALargerOneWithoutRows", Old::Table, Texts, 40, Texts, {}},
                    OverCase{"OverASmallerOne", Old::Table, Texts, 2, Texts, {1, 6, 4}},
                    OverCase{"OverAnEmptyOne", Old::Table, Texts, 0, Texts, {2}},
                    OverCase{"OverAnotherLayout", Old::Table, WiderTexts, 40, Texts, {3}},
                    OverCase{"OverAFileOfNoTable", Old::NoTable, {}, 0, Texts, {3}},
                    OverCase{"WithMemoFields", Old::Table, WithMemo, 40, WithMemo, {2}}),
    [](const testing::TestParamInfo<OverCase> &info) { return info.param.name; });

} // namespace
