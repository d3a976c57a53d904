#include "Fixtures.h"

#include "platform/data/DataError.h"
#include "platform/data/KeyValue.h"
#include "platform/data/TableBackend.h"
#include "platform/data/TableData.h"
#include "platform/data/Values.h"
#include "platform/paradox/format/Collation.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace platform::data;
using namespace platform::data::test;

namespace {

const FieldDefs Fields{{QStringLiteral("KOD"), FieldType::String, 5}, {QStringLiteral("POPIS"), FieldType::String, 20}};
const QList<QVariantList> Rows{{"Ž", "zet s háčkem"}, {"C", "cé"}, {"Č", "čé"}, {"Z", "zet"}, {"", "prázdný"}};

QStringList codes(Table &table)
{
    QStringList result;
    for (const QVariantList &row : walk(table))
        result.append(row[0].toString());
    return result;
}

} // namespace

TEST(KeyOrder, TextsOrderByCodePageBytesOrByTheCollationGiven)
{
    Folder folder;
    auto dbase = makeTable(Kind::Dbase, folder, QStringLiteral("KODY"), Fields, Rows);
    dbase->setIndexName(QStringLiteral("kod"));
    // Windows-1250: C 0x43, Z 0x5A, Ž 0x8E, Č 0xC8; the blank code first.
    EXPECT_EQ(codes(*dbase), (QStringList{"", "C", "Z", "Ž", "Č"}));
    EXPECT_THROW(dbase->setIndexName(QStringLiteral("POPIS_KOD")), DataError);

    auto czech = Table::createInMemory(QStringLiteral("KODY"), Fields, 1, [](QStringView a, QStringView b) {
        return platform::paradox::compareText(platform::paradox::Collation::Czech, 1250, a, b);
    });
    for (const QVariantList &row : Rows)
        appendRow(*czech, row);
    EXPECT_EQ(codes(*czech), (QStringList{"", "C", "Č", "Z", "Ž"}));
    // A blank key finds the blank field, and nearest-key search goes by the
    // table's own order.
    EXPECT_TRUE(czech->findKey({QString()}));
    EXPECT_EQ(czech->asString(u"POPIS"), QStringLiteral("prázdný"));
    czech->findNearest({QStringLiteral("CH")});
    EXPECT_EQ(czech->asString(u"KOD"), QStringLiteral("Z"));
}

TEST(KeyOrder, WholeNumbersBeyondADoublesPrecisionKeepTheirOrder)
{
    // 2^53 + 1 and 2^53 are one double: the index must not take them as one.
    constexpr qint64 big = qint64(1) << 53;
    const FieldDefs fields{{QStringLiteral("ID"), FieldType::Integer, 0}, {QStringLiteral("POPIS"), FieldType::String, 5}};
    auto table = Table::createInMemory(QStringLiteral("CISLA"), fields, 1);
    for (const QVariantList &row : QList<QVariantList>{
             {big + 1, "b"}, {big, "a"}, {big + 2, "c"}, {-5, "m"}, {7, "s"}, {-big - 1, "z"}})
        appendRow(*table, row);
    QStringList order;
    for (const QVariantList &row : walk(*table))
        order.append(row[1].toString());
    EXPECT_EQ(order, (QStringList{"z", "m", "s", "a", "b", "c"}));
    ASSERT_TRUE(table->findKey({big + 1}));
    EXPECT_EQ(table->asString(u"POPIS"), QStringLiteral("b"));
    // A double finds the whole number it equals.
    ASSERT_TRUE(table->findKey({7.0}));
    EXPECT_EQ(table->asString(u"POPIS"), QStringLiteral("s"));
    table->setRange({big + 1}, {big + 2});
    EXPECT_EQ(table->recordCount(), 2);
}

TEST(KeyOrder, TypedKeyValuesOrderAsTheValuesThemselvesCompare)
{
    // Every kind a key may hold, against every other: blanks first, whole
    // and real numbers by value, texts by the table's order, the rest (int,
    // bool, dates) as compareValues takes them. One taken over another, as a
    // cursor takes the key of each row it comes to, holds what it took.
    constexpr qint64 big = qint64(1) << 53;
    const QVariantList values{QVariant(),
                              QVariant(QString()),
                              QVariant(QString("")),
                              QVariant(qint64(-3)),
                              QVariant(qint64(5)),
                              QVariant(big + 1),
                              QVariant(-3.0),
                              QVariant(5.0),
                              QVariant(5.5),
                              QVariant(double(big)),
                              QVariant(int(5)),
                              QVariant(true),
                              QVariant(QStringLiteral("C")),
                              QVariant(QStringLiteral("Č")),
                              QVariant(QStringLiteral("c")),
                              QVariant(QStringLiteral("5")),
                              QVariant(QDate(2020, 1, 1)),
                              QVariant(QDate(1999, 12, 31)),
                              QVariant(QDate())};
    auto table = Table::createInMemory(QStringLiteral("KLICE"), Fields, 1, [](QStringView a, QStringView b) {
        return platform::paradox::compareText(platform::paradox::Collation::Czech, 1250, a, b);
    });
    const TableBackend &backend = table->data().backend();
    const auto sign = [](int order) { return (order > 0) - (order < 0); };
    for (const QVariant &a : values)
        for (const QVariant &b : values) {
            EXPECT_EQ(sign(KeyValue(a).compare(KeyValue(b), backend)), sign(compareValues(a, b, backend)))
                << a.typeName() << " " << a.toString().toStdString() << " against " << b.typeName() << " "
                << b.toString().toStdString();
            KeyValue taken(a);
            taken.assign(KeyValue(b));
            EXPECT_TRUE(taken.sameAs(KeyValue(b)))
                << b.typeName() << " " << b.toString().toStdString() << " taken over " << a.typeName();
        }
}

TEST(KeyOrder, AnIndexKeepsItsOrderThroughManyRemovalsAndKeyChanges)
{
    // Enough removals and changed keys that the index drops the keys of the
    // entries gone, while cursors stand on its rows.
    const FieldDefs fields{{QStringLiteral("ID"), FieldType::Integer, 0}, {QStringLiteral("KOD"), FieldType::String, 8}};
    auto table = Table::createInMemory(QStringLiteral("RADKY"), fields, 1);
    constexpr int count = 6000;
    const auto code = [](QChar prefix, qint64 number) {
        return prefix + QStringLiteral("%1").arg(number, 5, 10, QLatin1Char('0'));
    };
    for (int i = 0; i < count; ++i)
        appendRow(*table, {qint64(i), code(u'k', count - i)});
    auto byCode = table->newCursor();
    byCode->setIndexFieldNames(QStringLiteral("KOD"));
    byCode->last();
    table->first();
    const Bookmark lowest = table->bookmark(); // ID 0, the last code
    // First every third row goes and every third gets another code, then
    // those get a code again.
    for (const QChar prefix : {u'b', u'a'})
        for (table->first(); !table->eof();) {
            const qint64 id = table->asInteger(u"ID");
            if (id % 3 == 1) {
                table->remove();
                continue;
            }
            if (id % 3 == 2) {
                table->edit();
                table->setValue(u"KOD", code(prefix, id));
                table->post();
            }
            table->next();
        }
    // The "a" codes in the order of their ids, then the "k" codes, of ids
    // falling.
    QList<qint64> order;
    for (byCode->first(); !byCode->eof(); byCode->next())
        order.append(byCode->asInteger(u"ID"));
    QList<qint64> expected;
    for (qint64 id = 2; id < count; id += 3)
        expected.append(id);
    for (qint64 id = (count - 1) / 3 * 3; id >= 0; id -= 3)
        expected.append(id);
    EXPECT_EQ(order, expected);
    ASSERT_TRUE(byCode->findKey({code(u'a', 500)}));
    EXPECT_EQ(byCode->asInteger(u"ID"), 500);
    EXPECT_FALSE(byCode->findKey({code(u'b', 500)}));
    ASSERT_TRUE(byCode->gotoBookmark(lowest));
    EXPECT_EQ(byCode->asInteger(u"ID"), 0);
    EXPECT_EQ(byCode->recordNumber(), byCode->recordCount());
}

TEST(KeyOrder, KeyTextsRepeatingAmongRowsKeepTheValuesOfTheirOwnRows)
{
    // More codes than a build keeps at hand, coming back in runs and apart,
    // prefixes of one another and blank; the rows stored in key order (a
    // keyed table) and in none.
    const FieldDefs fields{{QStringLiteral("KOD"), FieldType::String, 3}, {QStringLiteral("N"), FieldType::Integer, 10}};
    const QStringList codes{"", "a", "ab", "abc", "b", "ba", "bab", "x", "xa", "y", "z"};
    const auto codeOf = [&](qint64 n) { return codes[n % 7 == 0 ? 2 : (n * 5 / 2) % codes.size()]; };
    QList<QVariantList> rows;
    for (qint64 n = 0; n < 90; ++n)
        rows.append({codeOf(n), n});
    QList<QVariantList> sorted = rows;
    std::sort(sorted.begin(), sorted.end(), [](const QVariantList &a, const QVariantList &b) {
        const int order = a[0].toString().compare(b[0].toString());
        return order != 0 ? order < 0 : a[1].toLongLong() < b[1].toLongLong();
    });
    for (const int keyFields : {2, 0}) {
        SCOPED_TRACE(keyFields);
        Folder folder;
        auto table = makeTable(Kind::Paradox, folder, QStringLiteral("KODY"), fields, rows, keyFields);
        table->setIndexFieldNames(QStringLiteral("KOD;N"));
        QList<QVariantList> shown;
        for (const QVariantList &row : walk(*table))
            shown.append({row[0].toString(), row[1].toLongLong()});
        EXPECT_EQ(shown, sorted);
        for (const qint64 n : {0, 1, 2, 7, 9, 44, 89}) {
            ASSERT_TRUE(table->findKey({codeOf(n), n})) << n;
            EXPECT_EQ(table->asInteger(u"N"), n);
        }
        EXPECT_FALSE(table->findKey({QStringLiteral("x"), 1}));
    }
}

TEST(KeyOrder, TheEndOfAKeysRunIsFoundFromAnyPlaceNotPastIt)
{
    // Runs of every length up to nine, a key missing between two runs, and
    // keys below and above all; searched from every place before the end of
    // the key's run, as a link or a range search starts where the last ended.
    const FieldDefs fields{{QStringLiteral("VAZBA"), FieldType::Integer, 0}, {QStringLiteral("ID"), FieldType::Integer, 0}};
    auto table = Table::createInMemory(QStringLiteral("RUNY"), fields, 2);
    const QList<int> runs{1, 0, 2, 3, 1, 4, 5, 0, 8, 9, 1};
    QList<qint64> keys; // in index order
    for (qsizetype vazba = 0; vazba < runs.size(); ++vazba)
        for (int i = 0; i < runs[vazba]; ++i) {
            appendRow(*table, {qint64(vazba) * 10, qint64(i)});
            keys.append(qint64(vazba) * 10);
        }
    const TableIndex &index = table->data().index({0});
    ASSERT_EQ(index.size(), keys.size());
    for (qint64 key = -10; key <= qint64(runs.size()) * 10 + 5; key += 5) {
        SCOPED_TRACE(key);
        const qsizetype end = std::upper_bound(keys.cbegin(), keys.cend(), key) - keys.cbegin();
        const KeyValue prefix(key);
        for (qsizetype from = 0; from <= end; ++from)
            EXPECT_EQ(index.upperBound({&prefix, 1}, from), end) << "from " << from;
    }
}
