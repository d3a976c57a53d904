// Writing tables: key order, block and index consistency, refusal of values
// that do not fit, protected tables and rewriting real tables unchanged.

#include "platform/paradox/format/FieldCodec.h"
#include "platform/paradox/reading/IndexTree.h"
#include "platform/paradox/format/KeyOrder.h"
#include "platform/paradox/format/HeaderLayout.h"
#include "platform/paradox/format/LanguageDriver.h"
#include "platform/paradox/reading/ParadoxFile.h"
#include "platform/paradox/reading/SecondaryIndex.h"
#include "platform/paradox/writing/FileJournal.h"
#include "platform/paradox/writing/PrimaryIndexWriter.h"
#include "platform/paradox/writing/RecordBatch.h"
#include "platform/paradox/writing/SecondaryIndexWriter.h"
#include "platform/paradox/reading/Table.h"
#include "platform/paradox/format/TableError.h"
#include "platform/paradox/writing/TableWriter.h"
#include "platform/paradox/tests/WriterFixture.h"

#include <QFile>
#include <QtEndian>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <map>
#include <optional>

using namespace platform::paradox;
using ParadoxWriter = platform::paradox::tests::WriterFixture;

namespace {

/// Every record read back through the reader, in key order for keyed tables.
QList<QList<Value>> readBack(const QString &path)
{
    const Table table(path);
    QList<QList<Value>> rows;
    for (qint64 position : table.keyOrder())
        rows.append(table.record(position));
    return rows;
}

} // namespace

TEST_F(ParadoxWriter, RoundTripsEveryStandFieldTypeWithNullsAndCzechText)
{
    const QString path = createStandTable(QStringLiteral("POROSTY.DB"));
    const QList<QList<Value>> rows = standRows();
    {
        TableWriter writer(path);
        // Out of key order on purpose: the writer keeps the key order.
        for (qsizetype i = rows.size() - 1; i >= 0; --i)
            writer.append(rows[i]);
    }
    QList<QList<Value>> expected = rows;
    std::sort(expected.begin(), expected.end(), [&](const QList<Value> &a, const QList<Value> &b) {
        const Table table(path);
        return table.compareKeys(a, b) < 0;
    });
    EXPECT_EQ(readBack(path), expected);
    const Table table(path);
    EXPECT_EQ(table.header().sortOrderId, QStringLiteral("anczech"));
    EXPECT_EQ(table.codePage(), 1250);
    ASSERT_TRUE(table.findKey({Value(QStringLiteral("chata"))}).has_value());
}

TEST_F(ParadoxWriter, RecordsGivenInKeyOrderFillAnEmptyTableAsAppendingThemWould)
{
    QList<QList<Value>> rows = standRows();
    const QString path = createStandTable(QStringLiteral("PORADI.DB"));
    TableWriter writer(path);
    std::sort(rows.begin(), rows.end(), [&](const QList<Value> &a, const QList<Value> &b) {
        return SortKeys::compare(writer.sortKey(a), writer.sortKey(b)) < 0;
    });
    // Out of order, a key twice, a value that does not fit: nothing written.
    QList<QList<Value>> swapped = rows;
    swapped.swapItemsAt(2, 3);
    QList<QList<Value>> twice = rows;
    twice.insert(4, rows[4]);
    QList<QList<Value>> misfit = rows;
    misfit.last()[1] = Value(QString(41, QLatin1Char('x')));
    for (const QList<QList<Value>> &bad : {swapped, twice, misfit}) {
        EXPECT_THROW(writer.appendInKeyOrder(bad), TableError);
        EXPECT_EQ(writer.recordCount(), 0);
    }
    writer.appendInKeyOrder(rows);
    EXPECT_THROW(writer.appendInKeyOrder({rows.first()}), TableError) << "only into an empty table";

    const QString appended = createStandTable(QStringLiteral("PRIDANE.DB"));
    {
        TableWriter one(appended);
        for (qsizetype i = rows.size() - 1; i >= 0; --i)
            one.append(rows[i]);
    }
    EXPECT_EQ(readBack(path), readBack(appended));
    EXPECT_EQ(fileBytes(path), fileBytes(appended));
    EXPECT_EQ(fileBytes(companionFile(path, QStringLiteral("PX"))),
              fileBytes(companionFile(appended, QStringLiteral("PX"))));
}

TEST_F(ParadoxWriter, ABatchOfEncodedRecordsWritesTheTableAsRecordsGivenAsValuesDo)
{
    // A key of text (Czech letters, "ch", case, an empty text) and a number;
    // the last record repeats the key of the third.
    const TableDefinition definition{{{QStringLiteral("Kod"), FieldType::Alpha, 20, 0},
                                      {QStringLiteral("Cislo"), FieldType::Long, 4, 0},
                                      {QStringLiteral("Nazev"), FieldType::Alpha, 40, 0},
                                      {QStringLiteral("Plocha"), FieldType::Number, 8, 0},
                                      {QStringLiteral("Pocet"), FieldType::Short, 2, 0},
                                      {QStringLiteral("Datum"), FieldType::Date, 4, 0}},
                                     2};
    const QStringList kody{u"hrad"_qs, u"chata"_qs, u"čáp"_qs, u"cibule"_qs, u"Žďár"_qs, u"řeka"_qs,
                           u"zámek"_qs, u"Chrudim"_qs, u"ide"_qs, QString(), u"Chata"_qs};
    QList<QList<Value>> rows;
    for (qsizetype i = 0; i < kody.size(); ++i)
        rows.append({Value(kody[i]), Value(qint64(i % 3)), i % 4 == 1 ? Value() : Value(u"Porost „%1“ – smrk"_qs.arg(i)),
                     Value(12.5 * double(i) - 3.25), Value(qint64(i * 100 - 300)), Value(QDate(1998, 3, int(i) + 1))});
    rows.append({Value(u"čáp"_qs), Value(qint64(2)), Value(u"druhý"_qs), Value(1.0), Value(qint64(1)), Value()});

    const QString byValues = dir.filePath(QStringLiteral("HODNOTY.DB"));
    TableWriter::create(byValues, definition);
    {
        TableWriter writer(byValues);
        QList<QList<Value>> ordered = rows.first(rows.size() - 1);
        std::stable_sort(ordered.begin(), ordered.end(), [&](const QList<Value> &a, const QList<Value> &b) {
            return SortKeys::compare(writer.sortKey(a), writer.sortKey(b)) < 0;
        });
        writer.appendInKeyOrder(ordered);
    }
    const auto fillBatch = [&](RecordBatch &batch) {
        for (const QList<Value> &row : std::as_const(rows)) {
            batch.add();
            batch.setText(0, u"zzz"_qs); // set again below: the later text is the key
            for (int f = 0; f < int(row.size()); ++f) {
                if (row[f].holds<QString>())
                    batch.setText(f, row[f].as<QString>());
                else if (row[f].holds<qint64>())
                    batch.setInteger(f, row[f].as<qint64>());
                else if (row[f].holds<double>())
                    batch.setNumber(f, row[f].as<double>());
                else
                    batch.setValue(f, row[f]);
            }
        }
    };
    const QString byBatch = dir.filePath(QStringLiteral("DAVKA.DB"));
    TableWriter::create(byBatch, definition);
    {
        TableWriter writer(byBatch);
        RecordBatch batch(writer);
        fillBatch(batch);
        EXPECT_EQ(batch.sortByKey(), QList<qsizetype>{rows.size() - 1});
        writer.appendInKeyOrder(batch);
    }
    // A new table written whole from a batch of its definition.
    const QString whole = dir.filePath(QStringLiteral("CELA.DB"));
    {
        RecordBatch batch(whole, definition);
        fillBatch(batch);
        EXPECT_THROW(TableWriter::create(whole, definition, batch), TableError) << "not in key order yet";
        EXPECT_EQ(batch.sortByKey(), QList<qsizetype>{rows.size() - 1});
        TableDefinition other = definition;
        other.keyFieldCount = 1;
        EXPECT_THROW(TableWriter::create(whole, other, batch), TableError);
        EXPECT_FALSE(QFile::exists(whole));
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("CELA.PX"))));
        TableWriter::create(whole, definition, batch);
        EXPECT_THROW(TableWriter::create(whole, definition, batch), TableError) << "the table exists";
        EXPECT_EQ(dir.entryList(QDir::Files).filter(QStringLiteral("CELA")), (QStringList{u"CELA.DB"_qs, u"CELA.PX"_qs}));
    }
    for (const QString &path : {byBatch, whole}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(readBack(path), readBack(byValues));
        EXPECT_EQ(fileBytes(path), fileBytes(byValues));
        EXPECT_EQ(fileBytes(companionFile(path, QStringLiteral("PX"))),
                  fileBytes(companionFile(byValues, QStringLiteral("PX"))));
    }

    // Values that do not fit, a batch of another table, memo fields.
    TableWriter writer(byBatch);
    RecordBatch batch(writer);
    batch.add();
    EXPECT_THROW(batch.setText(0, QString(21, QLatin1Char('x'))), TableError);
    EXPECT_THROW(batch.setText(0, u"€ž"_qs.repeated(10) + u"ž"_qs), TableError);
    EXPECT_NO_THROW(batch.setText(0, u"€ž"_qs.repeated(10)));
    EXPECT_THROW(batch.setText(0, u"úhel Ω"_qs), TableError) << "a letter code page 1250 lacks";
    EXPECT_THROW(batch.setText(1, u"1"_qs), TableError);
    EXPECT_THROW(batch.setInteger(4, 40000), TableError);
    EXPECT_THROW(batch.setNumber(0, 1.0), TableError);
    const QString empty = dir.filePath(QStringLiteral("PRAZDNA.DB"));
    TableWriter::create(empty, definition);
    TableWriter other(empty);
    EXPECT_THROW(other.appendInKeyOrder(batch), TableError);
    const TableWriter memos(createStandTable(QStringLiteral("MEMA.DB")));
    EXPECT_THROW(RecordBatch{memos}, TableError);
    TableDefinition withMemo = definition;
    withMemo.fields.append({QStringLiteral("Poznamka"), FieldType::Memo, 20, 0});
    EXPECT_THROW(RecordBatch(dir.filePath(QStringLiteral("MEMO.DB")), withMemo), TableError);
}

TEST_F(ParadoxWriter, ANewTableWrittenWholeHasTheBytesOfOneFilledThroughAWriter)
{
    // No records, one, and enough for many blocks and an index of two
    // levels; with a key and without.
    for (const int keyFields : {1, 0}) {
        const TableDefinition definition{{{QStringLiteral("Kod"), FieldType::Long, 4, 0},
                                          {QStringLiteral("Nazev"), FieldType::Alpha, 200, 0}},
                                         keyFields};
        for (const int count : {0, 1, 6000}) {
            SCOPED_TRACE(testing::Message() << keyFields << " key fields, " << count << " records");
            const auto fill = [&](RecordBatch &batch) {
                for (int i = 0; i < count; ++i) {
                    batch.add();
                    batch.setInteger(0, (i * 7919) % 6007);
                    batch.setText(1, QStringLiteral("řádek %1").arg(i));
                }
                EXPECT_TRUE(batch.sortByKey().isEmpty());
            };
            const QString filled = dir.filePath(QStringLiteral("PLNENA%1_%2.DB").arg(keyFields).arg(count));
            TableWriter::create(filled, definition);
            {
                TableWriter writer(filled);
                RecordBatch batch(writer);
                fill(batch);
                writer.appendInKeyOrder(batch);
            }
            const QString whole = dir.filePath(QStringLiteral("CELA%1_%2.DB").arg(keyFields).arg(count));
            RecordBatch batch(whole, definition);
            fill(batch);
            TableWriter::create(whole, definition, batch);
            EXPECT_EQ(fileBytes(whole), fileBytes(filled));
            EXPECT_EQ(companionFile(whole, QStringLiteral("PX")).isEmpty(), keyFields == 0);
            if (keyFields > 0) {
                EXPECT_EQ(fileBytes(companionFile(whole, QStringLiteral("PX"))),
                          fileBytes(companionFile(filled, QStringLiteral("PX"))));
            }
            EXPECT_EQ(Table(whole).recordCount(), count);
        }
    }
}

TEST_F(ParadoxWriter, ABatchSortsTextKeysOfEveryLengthAsTheirValuesOrder)
{
    // Texts that begin other texts, the empty text, and keys longer and
    // shorter than eight bytes, under each collation; a number key after the
    // text tells apart the keys whose text is the same.
    const QStringList texts{u"abc"_qs, u"ab"_qs, QString(), u"a"_qs, u"abc"_qs, u"ab "_qs, u"b"_qs,
                            u"Ab"_qs, u"éa"_qs, u"ea"_qs, u"chata"_qs, u"abcdefghij"_qs, u"abcdefghi"_qs};
    for (const char *driver : {"anczech", "ascii", "intl"}) {
        SCOPED_TRACE(driver);
        const TableDefinition definition{{{QStringLiteral("Kod"), FieldType::Alpha, 10, 0},
                                          {QStringLiteral("Cislo"), FieldType::Long, 4, 0},
                                          {QStringLiteral("Poradi"), FieldType::Long, 4, 0}},
                                         2, QString::fromLatin1(driver)};
        const QString path = dir.filePath(QStringLiteral("TEXTY_%1.DB").arg(QString::fromLatin1(driver)));
        RecordBatch batch(path, definition);
        QList<QList<Value>> rows;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const qint64 number = i % 3 == 0 ? 1 : 2;
            batch.add();
            batch.setText(0, texts[i]);
            batch.setInteger(1, number);
            batch.setInteger(2, i);
            rows.append({texts[i].isEmpty() ? Value() : Value(texts[i]), Value(number), Value(qint64(i))});
        }
        // The order the keys of the values give, the first of a key kept.
        const SortKeys keys(definition.fields.first(2), findLanguageDriver(QString::fromLatin1(driver))->collation,
                            findLanguageDriver(QString::fromLatin1(driver))->codePage);
        QList<QList<Value>> expected = rows;
        std::stable_sort(expected.begin(), expected.end(), [&](const QList<Value> &a, const QList<Value> &b) {
            return SortKeys::compare(keys.ofValues(a), keys.ofValues(b)) < 0;
        });
        QList<qsizetype> repeated;
        for (qsizetype i = expected.size() - 1; i > 0; --i)
            if (SortKeys::compare(keys.ofValues(expected[i - 1]), keys.ofValues(expected[i])) == 0)
                repeated.prepend(expected.takeAt(i)[2].as<qint64>());
        EXPECT_EQ(batch.sortByKey(), repeated);
        TableWriter::create(path, definition, batch);
        EXPECT_EQ(readBack(path), expected);
    }
}

TEST_F(ParadoxWriter, ABatchKeysEachRecordAsItsStoredBytesAreKeyed)
{
    // The key parts a batch makes from the texts as they are set, and those
    // it makes from the stored bytes, against the key of the stored record:
    // texts set again (ASCII over letters past ASCII and back), fields left
    // NULL, the empty text, "ch", whole numbers at their limits, long texts
    // past ASCII, and enough records for the keys to move.
    struct Step
    {
        int field;
        QString text; ///< null: the number
        qint64 number;
    };
    const QList<QList<Step>> records{
        {{0, u"chata"_qs, 0}, {1, {}, 7}, {2, u"Ab"_qs, 0}},
        {{0, u"Ärger über öde Wege"_qs, 0}, {1, {}, -3}, {2, u"été"_qs, 0}},
        {{0, u"échec"_qs, 0}, {0, u"echec"_qs, 0}, {2, u"x"_qs, 0}, {2, u"für"_qs, 0}},
        {{0, QStringLiteral(""), 0}, {1, {}, 2147483647}},
        {{2, u"Ch"_qs, 0}},
        {{1, {}, 0}, {0, u"Öl"_qs, 0}, {2, u"É"_qs.repeated(40), 0}},
        {{0, u"Z"_qs.repeated(40), 0}, {2, u"CHCH"_qs, 0}, {1, {}, -2147483647}},
    };
    const TableDefinition base{{{QStringLiteral("Kod"), FieldType::Alpha, 40, 0},
                                {QStringLiteral("Cislo"), FieldType::Long, 4, 0},
                                {QStringLiteral("Nazev"), FieldType::Alpha, 40, 0},
                                {QStringLiteral("Poradi"), FieldType::Long, 4, 0}},
                               3};
    for (const char *driver : {"anczech", "ascii", "intl"}) {
        SCOPED_TRACE(driver);
        TableDefinition definition = base;
        definition.languageDriverId = QString::fromLatin1(driver);
        const LanguageDriver &language = *findLanguageDriver(definition.languageDriverId);
        const SortKeys keys(definition.fields.first(3), language.collation, language.codePage);
        RecordBatch batch(dir.filePath(QStringLiteral("KLICE.DB")), definition);
        for (int round = 0; round < 300; ++round)
            for (const QList<Step> &record : records) {
                batch.add();
                for (const Step &step : record) {
                    if (step.text.isNull())
                        batch.setInteger(step.field, step.number);
                    else
                        batch.setText(step.field, step.text);
                }
                batch.setInteger(3, round);
            }
        batch.add(); // the key of the record before is made now
        for (qsizetype i = 0; i + 1 < batch.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_EQ(batch.key(i), QByteArrayView(keys.ofStored(batch.record(i))));
        }
    }
}

TEST_F(ParadoxWriter, ABatchGivenRoomHoldsWhatTheSameBatchWithoutItHolds)
{
    // Room asked for before the first record, in the middle of a record
    // (its fields set after), for fewer records than come, for none, and
    // for far more; keys past ASCII take more than the room kept for a key.
    struct Room
    {
        qsizetype at;   ///< the record added last before the room is asked for
        qsizetype records;
    };
    const Room rooms[] = {{-1, 60}, {1, 60}, {7, 3}, {-1, 0}, {59, 1000}};
    const QStringList texts{u"chata"_qs, u"Ärger über"_qs, QString(), u"b"_qs, u"éé"_qs, u"ŽŽŽŽŽŽŽŽŽŽ"_qs};
    const TableDefinition definition{{{QStringLiteral("Kod"), FieldType::Alpha, 10, 0},
                                      {QStringLiteral("Cislo"), FieldType::Long, 4, 0}},
                                     2};
    const qsizetype recordSize = 10 + 4;
    const QString path = dir.filePath(QStringLiteral("ROOM.DB"));
    const auto fill = [&](RecordBatch &batch, const Room *room) {
        if (room && room->at < 0)
            batch.reserve(room->records);
        for (qsizetype i = 0; i < 60; ++i) {
            batch.add();
            if (room && room->at == i)
                batch.reserve(room->records);
            batch.setText(0, texts[i % texts.size()]);
            batch.setInteger(1, 60 - i);
        }
        return batch.sortByKey();
    };
    RecordBatch plain(path, definition);
    const QList<qsizetype> repeated = fill(plain, nullptr);
    for (const Room &room : rooms) {
        SCOPED_TRACE(room.at);
        RecordBatch batch(path, definition);
        EXPECT_EQ(fill(batch, &room), repeated);
        ASSERT_EQ(batch.size(), plain.size());
        for (qsizetype i = 0; i < batch.size(); ++i) {
            EXPECT_EQ(QByteArrayView(batch.record(i), recordSize), QByteArrayView(plain.record(i), recordSize)) << i;
            EXPECT_EQ(batch.key(i), plain.key(i)) << i;
        }
    }
}

TEST_F(ParadoxWriter, ABatchIsWrittenWholeOnlyInTheKeyOrderItsLastSortLeft)
{
    // Keys 3, 1, 2, sorted or not, and one more record after the sort,
    // above or below the others: the sort's order holds only until then;
    // no records, sorted, are in key order too.
    const TableDefinition definition{{{QStringLiteral("Cislo"), FieldType::Long, 4, 0}}, 1};
    struct Case
    {
        const char *what;
        bool sort;
        QList<qint64> keys;
        std::optional<qint64> after; ///< a record added after the sort
        bool written;
    };
    const QList<Case> cases{
        {"not sorted", false, {3, 1, 2}, std::nullopt, false},
        {"in key order, not sorted", false, {1, 2, 3}, std::nullopt, false},
        {"sorted", true, {3, 1, 2}, std::nullopt, true},
        {"one above added after the sort", true, {3, 1, 2}, 9, false},
        {"one below added after the sort", true, {3, 1, 2}, 0, false},
        {"none, sorted", true, {}, std::nullopt, true},
    };
    for (qsizetype c = 0; c < cases.size(); ++c) {
        SCOPED_TRACE(cases[c].what);
        const QString path = dir.filePath(QStringLiteral("PORADI%1.DB").arg(c));
        RecordBatch batch(path, definition);
        for (const qint64 key : cases[c].keys) {
            batch.add();
            batch.setInteger(0, key);
        }
        if (cases[c].sort) {
            EXPECT_TRUE(batch.sortByKey().isEmpty());
        }
        if (cases[c].after) {
            batch.add();
            batch.setInteger(0, *cases[c].after);
        }
        if (!cases[c].written) {
            EXPECT_THROW(TableWriter::create(path, definition, batch), TableError);
            EXPECT_FALSE(QFile::exists(path));
            continue;
        }
        TableWriter::create(path, definition, batch);
        QList<qint64> keys = cases[c].keys;
        std::sort(keys.begin(), keys.end());
        QList<QList<Value>> expected;
        for (const qint64 key : keys)
            expected.append({Value(key)});
        EXPECT_EQ(readBack(path), expected);
    }
}

TEST_F(ParadoxWriter, ABatchInKeyOrderStaysAsItIsAndLeavesOutOnlyRepeatedKeys)
{
    // Keys of a real number (negative zero is zero) and a whole one; the
    // second field tells the records apart.
    const TableDefinition definition{{{QStringLiteral("Plocha"), FieldType::Number, 8, 0},
                                      {QStringLiteral("Cislo"), FieldType::Long, 4, 0},
                                      {QStringLiteral("Poradi"), FieldType::Long, 4, 0}},
                                     2};
    struct Case
    {
        QList<std::pair<double, qint64>> keys;
        QList<qsizetype> leftOut;
        QList<qint64> kept; ///< the records' order numbers in key order
    };
    const QList<Case> cases{
        {{{-1.5, 2147483647}, {0.0, -2147483647}, {0.0, 5}, {2.5, 0}}, {}, {0, 1, 2, 3}},
        {{{0.0, 1}, {-0.0, 1}, {1.0, 1}, {1.0, 1}, {1.0, 2}}, {1, 3}, {0, 2, 4}},
        {{{2.0, 1}, {-0.0, 1}, {1.0, 1}, {0.0, 1}}, {3}, {1, 2, 0}},
    };
    for (qsizetype c = 0; c < cases.size(); ++c) {
        SCOPED_TRACE(c);
        const QString path = dir.filePath(QStringLiteral("PORADI%1.DB").arg(c));
        TableWriter::create(path, definition);
        {
            TableWriter writer(path);
            RecordBatch batch(writer);
            for (qsizetype i = 0; i < cases[c].keys.size(); ++i) {
                batch.add();
                batch.setNumber(0, cases[c].keys[i].first);
                batch.setInteger(1, cases[c].keys[i].second);
                batch.setInteger(2, i);
            }
            EXPECT_EQ(batch.sortByKey(), cases[c].leftOut);
            writer.appendInKeyOrder(batch);
        }
        QList<qint64> kept;
        for (const QList<Value> &row : readBack(path))
            kept.append(row[2].as<qint64>());
        EXPECT_EQ(kept, cases[c].kept);
    }
    // A whole number beyond the field's range is refused, at either end.
    const QString path = dir.filePath(QStringLiteral("MEZE.DB"));
    TableWriter::create(path, definition);
    TableWriter writer(path);
    RecordBatch batch(writer);
    batch.add();
    EXPECT_THROW(batch.setInteger(1, 2147483648), TableError);
    EXPECT_THROW(batch.setInteger(1, -2147483648), TableError);
}

TEST_F(ParadoxWriter, RandomEditsKeepKeyOrderBlocksAndIndex)
{
    // Small records and many of them: blocks split, empty and move, and the
    // index grows a second level.
    const QString path = dir.filePath(QStringLiteral("KLICE.DB"));
    TableWriter::create(path, {{{QStringLiteral("Kod"), FieldType::Long, 4, 0}, {QStringLiteral("Nazev"), FieldType::Alpha, 120, 0}}, 1});
    std::map<qint64, QString> model;
    QRandomGenerator random(7);
    {
        TableWriter writer(path);
        writer.setAutoCommit(false);
        for (int step = 0; step < 6000; ++step) {
            const qint64 key = random.bounded(3000);
            const QString text = QStringLiteral("řádek %1").arg(step);
            const std::optional<qint64> at = writer.findKey({Value(key)});
            const int action = random.bounded(3);
            if (!at) {
                writer.append({Value(key), Value(text)});
                model[key] = text;
            } else if (action == 0) {
                writer.remove(*at);
                model.erase(key);
            } else if (action == 1) {
                writer.update(*at, {Value(key), Value(text)});
                model[key] = text;
            } else {
                // The key changes: the record moves.
                const qint64 moved = key + 3000;
                if (model.contains(moved))
                    continue;
                writer.update(*at, {Value(moved), Value(text)});
                model.erase(key);
                model[moved] = text;
            }
            if (step % 500 == 0)
                writer.commit();
        }
        writer.commit();
    }
    QList<QList<Value>> expected;
    for (const auto &[key, text] : model)
        expected.append({Value(key), Value(text)});
    EXPECT_EQ(readBack(path), expected);
    const Table table(path);
    const ParadoxFile index(dir.filePath(QStringLiteral("KLICE.PX")));
    EXPECT_GE(index.header().indexLevels, 2);
    for (const auto &[key, text] : model)
        ASSERT_EQ(table.findKey({Value(key)}).has_value(), true) << key;
}

TEST_F(ParadoxWriter, DeletingEverythingLeavesAnEmptyValidTable)
{
    const QString path = createStandTable(QStringLiteral("PRAZDNA.DB"));
    TableWriter writer(path);
    for (const QList<Value> &row : standRows())
        writer.append(row);
    while (writer.recordCount() > 0)
        writer.remove(0);
    const Table table(path);
    EXPECT_EQ(table.recordCount(), 0);
    EXPECT_EQ(table.header().fileBlocks, 0);
    EXPECT_EQ(QFileInfo(path).size(), table.header().headerSize);
}

TEST_F(ParadoxWriter, ValuesThatDoNotFitWriteNothing)
{
    const QString path = createStandTable(QStringLiteral("CHYBY.DB"));
    TableWriter writer(path);
    writer.append(standRows().first());
    const QByteArray before = fileBytes(path);
    struct Case
    {
        const char *what;
        int field;
        Value value;
    };
    const QList<Case> cases{
        {"text longer than the field", 1, Value(QString(41, QLatin1Char('x')))},
        {"character outside code page 1250", 1, Value(QStringLiteral("日本"))},
        {"short out of range", 3, Value(qint64(40000))},
        {"long out of range", 4, Value(qint64(1) << 40)},
        {"wrong kind of value", 2, Value(QStringLiteral("12,5"))},
        {"memo character outside code page 1250", 9, Value(QStringLiteral("→"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QList<Value> row = standRows()[1];
        row[c.field] = c.value;
        EXPECT_THROW(writer.append(row), TableError);
        QList<Value> changed = standRows().first();
        changed[c.field] = c.value;
        EXPECT_THROW(writer.update(0, changed), TableError);
        EXPECT_EQ(fileBytes(path), before);
    }
    EXPECT_THROW(writer.append(standRows().first()), TableError) << "key violation";
    EXPECT_EQ(writer.recordCount(), 1);
}

TEST_F(ParadoxWriter, RewritingCorpusTablesUnchangedGivesTheSameBytes)
{
    for (const char *relative : {"paradoxdriver/db/CUSTOMER.DB", "paradoxdriver/areas/ZIPCODES.DB",
                                 "paradoxdriver/geog/County.DB", "paradoxdriver/db/AREACODES.DB",
                                 "paradoxdriver/encrypt/encrypted.db", "paradoxdriver/fields/long.db"}) {
        SCOPED_TRACE(relative);
        const QString source = copyCorpusTable(QString::fromLatin1(relative));
        const TableWriter writer(source, {{QStringLiteral("123")}});
        const QString copy = dir.filePath(QStringLiteral("COPY.DB"));
        QFile::remove(copy);
        writer.saveAs(copy);
        EXPECT_EQ(fileBytes(copy), fileBytes(source));
    }
}

TEST_F(ParadoxWriter, RebuiltPrimaryIndexesMatchTheOriginalEngine)
{
    // Single-level indexes come out byte for byte. ZIPCODES.PX grew by
    // insertion: the engine left one entry free per block and linked the root
    // between the leaves; a rebuild packs the entries and puts the root last,
    // so there the entries in key order are compared, not the bytes.
    for (const char *relative : {"paradoxdriver/db/CUSTOMER", "paradoxdriver/db/AREACODES", "paradoxdriver/fields/long",
                                 "paradoxdriver/areas/ZIPCODES"}) {
        SCOPED_TRACE(relative);
        const QString base = QStringLiteral(SUITE_CORPUS_DIR "/paradox/") + QString::fromLatin1(relative);
        const QString pxPath = companionFile(base + QStringLiteral(".DB"), QStringLiteral("PX"));
        const QString dbPath = companionFile(pxPath, QStringLiteral("DB"));
        const ParadoxFile table(dbPath);
        const ParadoxFile original(pxPath);
        int keyBytes = 0;
        for (int i = 0; i < table.header().keyFieldCount; ++i)
            keyBytes += table.fields()[i].size;
        QList<PrimaryIndexWriter::BlockEntry> entries;
        for (int number : IndexTree(pxPath, table.header().codePage).dataBlocks()) {
            const ParadoxFile::Block block = table.block(number);
            entries.append({QByteArrayView(block.records, keyBytes), number, block.recordCount});
        }
        const QByteArray rebuilt = PrimaryIndexWriter::build(original.header().raw, entries);
        const QString rebuiltPath = dir.filePath(QStringLiteral("REBUILT.PX"));
        writeFile(rebuiltPath, rebuilt);
        if (original.header().indexLevels == 1) {
            EXPECT_EQ(rebuilt.toHex(), fileBytes(pxPath).left(rebuilt.size()).toHex());
        } else {
            QList<int> ours;
            for (const IndexTree::Entry &entry : IndexTree(rebuiltPath, 437).entries())
                if (entry.level == 1)
                    ours.append(entry.block);
            EXPECT_EQ(ours, IndexTree(pxPath, 437).dataBlocks());
            EXPECT_EQ(IndexTree(rebuiltPath, 437).dataBlocks(), IndexTree(pxPath, 437).dataBlocks());
        }
    }
}

TEST_F(ParadoxWriter, ProtectedTablesStayEncryptedAndNeedTheirPassword)
{
    const QString path = copyCorpusTable(QStringLiteral("paradoxdriver/encrypt/encrypted.db"));
    const QByteArray before = fileBytes(path);
    EXPECT_THROW(TableWriter(path, {{QStringLiteral("zq")}}), TableError);
    {
        TableWriter writer(path, {{QStringLiteral("zq"), QStringLiteral("123")}});
        QList<Value> row = writer.record(0);
        row[1] = Value(QStringLiteral("changed"));
        writer.update(0, row);
        writer.append({Value(), Value(QStringLiteral("added"))});
    }
    const Table table(path);
    EXPECT_TRUE(table.header().isEncrypted());
    EXPECT_EQ(table.record(0)[1], Value(QStringLiteral("changed")));
    EXPECT_EQ(table.record(4), (QList<Value>{Value(qint64(5)), Value(QStringLiteral("added"))}));
    // Apart from the counts and the auto-increment counter, the header is kept.
    const auto masked = [](QByteArray header) {
        header.replace(0x06, 12, QByteArray(12, '\0'));
        header.replace(0x49, 4, QByteArray(4, '\0'));
        return header.toHex();
    };
    EXPECT_EQ(masked(Table(path).header().raw), masked(ParadoxFile(QStringLiteral("before"), before).header().raw));
}

TEST_F(ParadoxWriter, CreatingFromATemplateKeepsItsHeader)
{
    const QString source = copyCorpusTable(QStringLiteral("paradoxdriver/db/AREACODES.DB"));
    const QString path = dir.filePath(QStringLiteral("NOVY.DB"));
    TableWriter::createFromTemplate(path, source);
    const ParadoxFile copy(path);
    const ParadoxFile original(source);
    EXPECT_EQ(copy.header().recordCount, 0);
    QByteArray expected = original.header().raw;
    QByteArray actual = copy.header().raw;
    // Apart from the counts (0x06-0x11), byte for byte.
    expected.replace(0x06, 12, QByteArray(12, '\0'));
    actual.replace(0x06, 12, QByteArray(12, '\0'));
    EXPECT_EQ(actual.toHex(), expected.toHex());
    TableWriter writer(path);
    writer.append(Table(source).record(0));
    EXPECT_EQ(Table(path).record(0), Table(source).record(0));
}

TEST_F(ParadoxWriter, RebuiltSecondaryIndexesMatchTheOriginalEngine)
{
    // The records and block headers of the index data files come out as the
    // engine wrote them; the unused tails of blocks are not compared (the
    // engine leaves whatever was there, a rebuild writes zeros).
    const QStringList tables{QStringLiteral("paradoxdriver/db/CUSTOMER.DB"), QStringLiteral("paradoxdriver/db/AREACODES.DB")};
    QStringList all = tables;
    for (const QString &name : QDir(QStringLiteral(SUITE_CORPUS_DIR "/paradox/paradoxdriver/joins")).entryList({QStringLiteral("*.db")}))
        all.append(QStringLiteral("paradoxdriver/joins/") + name);
    int compared = 0;
    for (const QString &relative : all) {
        const QString tablePath = QStringLiteral(SUITE_CORPUS_DIR "/paradox/") + relative;
        const ParadoxFile table(tablePath);
        // Indexes of tables without key (record-number entries) are not
        // written: such tables stay read-only.
        if (table.header().keyFieldCount == 0)
            continue;
        QList<SecondaryIndexWriter::Source> sources;
        for (int number : table.chain()) {
            const ParadoxFile::Block block = table.block(number);
            for (int i = 0; i < block.recordCount; ++i)
                sources.append({block.records + qsizetype(i) * table.header().recordSize, number});
        }
        for (const QString &indexPath : secondaryIndexFiles(tablePath)) {
            SCOPED_TRACE(indexPath.toStdString());
            const SecondaryIndexWriter writer(indexPath, table.fields(), table.header().keyFieldCount);
            const auto [data, tree] = writer.build(sources);
            const QString rebuiltData = dir.filePath(QStringLiteral("REBUILT.X01"));
            writeFile(rebuiltData, data);
            const ParadoxFile ours(rebuiltData);
            const ParadoxFile original(indexPath);
            EXPECT_EQ(ours.header().raw.toHex(), original.header().raw.toHex());
            ASSERT_EQ(ours.chain(), original.chain());
            for (int number : original.chain()) {
                const int used = layout::kBlockHeaderSize + original.block(number).recordCount * original.header().recordSize;
                EXPECT_EQ(ours.blockBytes(number).first(used).toByteArray().toHex(),
                          original.blockBytes(number).first(used).toByteArray().toHex())
                    << "block " << number;
            }
            if (!tree.isEmpty()) {
                EXPECT_EQ(tree.toHex(), fileBytes(writer.treePath()).left(tree.size()).toHex());
            }
            ++compared;
        }
    }
    EXPECT_GE(compared, 5);
}

TEST_F(ParadoxWriter, WritingKeepsSecondaryIndexesCurrent)
{
    const QString path = copyCorpusTable(QStringLiteral("paradoxdriver/db/AREACODES.DB"));
    {
        TableWriter writer(path);
        writer.remove(3);
        QList<Value> row = writer.record(10);
        row[1] = Value(QStringLiteral("ZZ"));
        writer.update(10, row);
        writer.append({Value(QStringLiteral("000")), Value(QStringLiteral("AA")), Value(QStringLiteral("Nowhere"))});
    }
    const Table table(path);
    const SecondaryIndex index(companionFile(path, QStringLiteral("XG0")));
    ASSERT_EQ(index.entries().recordCount(), table.recordCount());
    // Entries in order, each naming the block that holds its record.
    for (qint64 i = 0; i < index.entries().recordCount(); ++i) {
        const QList<Value> entry = index.entries().record(i);
        const std::optional<qint64> position = table.findKey({entry[1]});
        ASSERT_TRUE(position.has_value());
        EXPECT_EQ(table.record(*position)[1], entry[0]);
        if (i > 0) {
            EXPECT_LE(index.entries().compareKeys(index.entries().record(i - 1), entry), 0);
        }
    }
}

TEST_F(ParadoxWriter, AnUpdateThatChangesNoByteWritesNothing)
{
    // A row posted again as it stands (a form leaves its row in edit after
    // posting it) costs no commit: no journal is written, no file changes.
    const QString path = createStandTable(QStringLiteral("STEJNE.DB"));
    {
        TableWriter writer(path);
        for (const QList<Value> &row : standRows())
            writer.append(row);
    }
    const QByteArray before = fileBytes(path);
    TableWriter writer(path);
    for (qint64 position = 0; position < writer.recordCount(); ++position)
        EXPECT_EQ(writer.update(position, writer.record(position)), position);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".jnl")));
    EXPECT_EQ(fileBytes(path), before);
}

TEST_F(ParadoxWriter, AddingAndWideningFieldsRewritesTheTableFamily)
{
    struct Case
    {
        const char *table;
        const char *widened; // a text field to widen, or nullptr
        const char *password;
    };
    for (const Case &c : {Case{"paradoxdriver/db/AREACODES.DB", "Cities", ""}, Case{"paradoxdriver/encrypt/encrypted.db", nullptr, "123"}}) {
        SCOPED_TRACE(c.table);
        const QString path = copyCorpusTable(QString::fromLatin1(c.table));
        const WriteOptions options{{QString::fromLatin1(c.password)}};
        const Table before(path);
        QList<Field> fields = before.fields();
        if (c.widened)
            fields[before.fieldIndex(QString::fromLatin1(c.widened))].size += 40;
        fields.append({QStringLiteral("Poznamka"), FieldType::Alpha, 30, 0});
        fields.append({QStringLiteral("Vymera"), FieldType::Number, 8, 0});
        // Read before: the reader opens the .PX lazily.
        const QList<QList<Value>> oldRows = readBack(path);
        TableWriter::restructure(path, fields, options);

        const Table after(path);
        EXPECT_EQ(after.fields(), fields);
        EXPECT_EQ(after.header().sortOrderId, before.header().sortOrderId);
        EXPECT_EQ(after.header().codePage, before.header().codePage);
        EXPECT_EQ(after.header().encryption, before.header().encryption);
        EXPECT_EQ(after.header().tableName, before.header().tableName);
        EXPECT_EQ(after.header().autoIncrement, before.header().autoIncrement);
        const QList<QList<Value>> newRows = readBack(path);
        ASSERT_EQ(newRows.size(), oldRows.size());
        for (qsizetype i = 0; i < oldRows.size(); ++i)
            ASSERT_EQ(newRows[i], (oldRows[i] + QList<Value>{Value(), Value()}));
        for (const QString &index : secondaryIndexFiles(path))
            EXPECT_EQ(SecondaryIndex(index).entries().recordCount(), after.recordCount());
        // The new fields take values afterwards.
        TableWriter writer(path, options);
        QList<Value> row = writer.record(0);
        row[row.size() - 2] = Value(QStringLiteral("poznámka"));
        row[row.size() - 1] = Value(2.5);
        writer.update(0, row);
        EXPECT_EQ(Table(path).record(after.keyOrder().first()), row);
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".new")));
    }
}

TEST_F(ParadoxWriter, OpeningATableRemovesOnlyTheNewFilesAKilledRestructureOfItsFamilyLeft)
{
    const QString path = createStandTable(QStringLiteral("LES.DB"));
    const QStringList leftovers{u"LES.DB.new"_qs, u"les.px.NEW"_qs, u"LES.X02.new.new~"_qs, u"LES.a.b.new"_qs};
    const QStringList others{u"LES.new"_qs, u"LES2.DB.new"_qs, u"LES.DB.newer"_qs, u"LES.DB.new~"_qs, u"JINA.DB.new"_qs,
                             u"LES.DB.jnl.new.x"_qs};
    for (const QString &name : leftovers + others) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    (void)TableWriter(path);
    for (const QString &name : leftovers)
        EXPECT_FALSE(QFile::exists(dir.filePath(name))) << name.toStdString();
    for (const QString &name : others)
        EXPECT_TRUE(QFile::exists(dir.filePath(name))) << name.toStdString();
}

TEST_F(ParadoxWriter, ReplacingAFamilyRefusesWhenOneOfItsNewFilesIsGone)
{
    // A recovery running beside a restructure takes its new files for a
    // killed one's: the moves must not replace the table without its index.
    const QString path = copyCorpusTable(QStringLiteral("paradoxdriver/db/AREACODES.DB"));
    const QString index = companionFile(path, QStringLiteral("PX"));
    ASSERT_FALSE(index.isEmpty());
    const QByteArray table = fileBytes(path);
    QFile::copy(path, path + QStringLiteral(".new"));
    EXPECT_THROW(replaceFiles(journalPathFor(path), {{index + QStringLiteral(".new"), index},
                                                     {path + QStringLiteral(".new"), path}}),
                 TableError);
    EXPECT_EQ(fileBytes(path), table);
    EXPECT_FALSE(QFile::exists(journalPathFor(path)));
}

namespace {

/// A keyed table of one text field holding `text`, at `path`.
QString oneRowTable(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    TableWriter::create(path, {{{QStringLiteral("Kod"), FieldType::Alpha, 10, 0}}, 1});
    TableWriter(path).append({Value(text)});
    return path;
}

QString onlyText(const QString &path)
{
    const Table table(path);
    return table.recordCount() == 1 ? table.value(0, 0).as<QString>() : QString();
}

/// Tables PRVNI and DRUHA of one row "stara" in `dir`, their new ones of
/// one row "nova" each in a folder of its own, with the move of each new
/// table file over the old one.
QList<TableMoves> oldAndNewTables(const QDir &dir)
{
    QList<TableMoves> tables;
    for (const QString &name : {QStringLiteral("PRVNI"), QStringLiteral("DRUHA")}) {
        const QString path = oneRowTable(dir.filePath(name + QStringLiteral(".DB")), QStringLiteral("stara"));
        const QString made = oneRowTable(dir.filePath(name + QStringLiteral("/") + name + QStringLiteral(".DB")),
                                         QStringLiteral("nova"));
        tables.append({journalPathFor(path), {{made, path}}});
    }
    return tables;
}

} // namespace

TEST_F(ParadoxWriter, TablesReplacedTogetherAreFinishedFromAnyOfThemAfterAnInterruption)
{
    // Two old tables, their new ones each in a folder of its own; the last
    // move of the second meets a folder in its place and fails halfway.
    QList<TableMoves> tables = oldAndNewTables(dir);
    for (TableMoves &table : tables) {
        const auto [made, path] = table.moves.first();
        table.moves.append({companionFile(made, QStringLiteral("PX")), companionFile(path, QStringLiteral("PX"))});
    }
    const QString extra = dir.filePath(QStringLiteral("DRUHA/DRUHA.X02"));
    const QString obstacle = dir.filePath(QStringLiteral("DRUHA.X02"));
    QFile::copy(tables[1].moves[1].first, extra);
    QDir().mkpath(obstacle + QStringLiteral("/obsah"));
    tables[1].moves.append({extra, obstacle});
    EXPECT_THROW(replaceFiles(tables), TableError);
    EXPECT_TRUE(journalInForce(tables[0].journalPath));
    EXPECT_TRUE(journalInForce(tables[1].journalPath));

    // Whichever table is opened next finishes the moves of both.
    QDir(obstacle).removeRecursively();
    recoverJournal(tables[1].journalPath);
    EXPECT_EQ(onlyText(dir.filePath(QStringLiteral("PRVNI.DB"))), QStringLiteral("nova"));
    EXPECT_EQ(onlyText(dir.filePath(QStringLiteral("DRUHA.DB"))), QStringLiteral("nova"));
    EXPECT_TRUE(QFileInfo(obstacle).isFile());
    for (const TableMoves &table : std::as_const(tables))
        EXPECT_FALSE(QFile::exists(table.journalPath)) << table.journalPath.toStdString();
}

TEST_F(ParadoxWriter, TablesReplacedTogetherStayAsTheyWereWhenANewFileIsGone)
{
    QList<TableMoves> tables = oldAndNewTables(dir);
    QFile::remove(tables[1].moves[0].first);
    EXPECT_THROW(replaceFiles(tables), TableError);
    for (const TableMoves &table : std::as_const(tables)) {
        EXPECT_EQ(onlyText(table.moves[0].second), QStringLiteral("stara"));
        EXPECT_FALSE(journalInForce(table.journalPath));
    }
    EXPECT_TRUE(QFile::exists(tables[0].moves[0].first));
}

TEST_F(ParadoxWriter, RestructuringRefusesChangesOtherThanGrowth)
{
    const QString path = copyCorpusTable(QStringLiteral("paradoxdriver/db/AREACODES.DB"));
    const QByteArray before = fileBytes(path);
    const QList<Field> fields = Table(path).fields();
    QList<Field> widenedKey = fields;
    widenedKey[0].size += 2;
    QList<Field> widenedIndexed = fields;
    widenedIndexed[1].size += 2;
    QList<Field> renamed = fields;
    renamed[2].name = QStringLiteral("Mesta");
    QList<Field> narrowed = fields;
    narrowed[2].size -= 1;
    for (const QList<Field> &change : {widenedKey, widenedIndexed, renamed, narrowed, fields.first(2)}) {
        EXPECT_THROW(TableWriter::restructure(path, change), TableError);
        EXPECT_EQ(fileBytes(path), before);
    }
}

TEST_F(ParadoxWriter, LongMemosGoToTheMemoFile)
{
    struct Case
    {
        const char *table; // empty: a new stand table
        const char *password;
        int memoField;
    };
    for (const Case &c : {Case{"", "", 9}, Case{"paradoxdriver/fields/memo.db", "", 1},
                          Case{"paradoxdriver/encrypt/encryptedmemo.db", "123", -1}}) {
        SCOPED_TRACE(c.table);
        const QString path = *c.table ? copyCorpusTable(QString::fromLatin1(c.table)) : createStandTable(QStringLiteral("MEMA.DB"));
        const WriteOptions options{{QString::fromLatin1(c.password)}};
        // Czech text for the Czech table, what code page 850 holds elsewhere.
        const QString longText = (*c.table ? QStringLiteral("Long memo, 0123456789 ") : QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy. ")).repeated(150);
        if (!*c.table) {
            TableWriter writer(path);
            for (const QList<Value> &row : standRows())
                writer.append(row);
        }
        const QList<QList<Value>> before = readBack(path);
        const quint32 encryption = Table(path).header().encryption;
        int field = c.memoField;
        if (field < 0) {
            const Table table(path);
            for (qsizetype i = 0; i < table.fields().size(); ++i)
                if (table.fields()[i].type == FieldType::Memo)
                    field = int(i);
        }
        ASSERT_GE(field, 0);
        {
            TableWriter writer(path, options);
            QList<Value> first = writer.record(0);
            first[field] = Value(longText);
            writer.update(0, first);
            QList<Value> last = writer.record(writer.recordCount() - 1);
            last[field] = Value(longText.left(300));
            writer.update(writer.recordCount() - 1, last);
            // Unchanged memos of other records keep their place.
            QList<Value> unchanged = writer.record(writer.recordCount() / 2);
            writer.update(writer.recordCount() / 2, unchanged);
        }
        const QList<QList<Value>> after = readBack(path);
        ASSERT_EQ(after.size(), before.size());
        EXPECT_EQ(after.first()[field], Value(longText));
        EXPECT_EQ(after.last()[field], Value(longText.left(300)));
        for (qsizetype i = 1; i + 1 < after.size(); ++i)
            EXPECT_EQ(after[i], before[i]) << i;
        EXPECT_EQ(Table(path).header().encryption, encryption);
    }
}

TEST_F(ParadoxWriter, FreedBlocksOfTheEngineAreDroppedOnTheFirstChange)
{
    // A table as the engine leaves it after deleting the records of its
    // middle block: that block out of the chain, on the free list.
    const QString path = dir.filePath(QStringLiteral("VOLNE.DB"));
    TableWriter::create(path, {{{QStringLiteral("Kod"), FieldType::Long, 4, 0}, {QStringLiteral("Text"), FieldType::Alpha, 200, 0}}, 1});
    {
        TableWriter writer(path);
        for (int key = 1; key <= 30; ++key)
            writer.append({Value(qint64(key)), Value(QStringLiteral("řádek %1").arg(key))});
    }
    QByteArray bytes = fileBytes(path);
    const ParadoxFile file(path);
    const Header &h = file.header();
    ASSERT_EQ(h.fileBlocks, 3);
    const int middle = file.chain()[1];
    const int last = file.chain()[2];
    const int freed = file.block(middle).recordCount;
    const auto put16 = [&](qint64 at, int value) { qToLittleEndian<quint16>(quint16(value), bytes.data() + at); };
    const qint64 firstBlockAt = h.headerSize;
    put16(firstBlockAt + qint64(file.chain()[0] - 1) * h.blockSize, last);      // first -> last
    put16(firstBlockAt + qint64(last - 1) * h.blockSize + 2, file.chain()[0]); // last <- first
    qToLittleEndian<quint32>(quint32(h.recordCount - freed), bytes.data() + 0x06);
    put16(0x0A, 2);
    put16(0x4D, middle);
    writeFile(path, bytes);
    QFile::remove(dir.filePath(QStringLiteral("VOLNE.PX")));
    const QList<QList<Value>> before = readBack(path);
    ASSERT_EQ(before.size(), 30 - freed);
    {
        TableWriter writer(path);
        writer.update(0, writer.record(0));
    }
    const Table table(path);
    EXPECT_EQ(table.header().usedBlocks, 2);
    EXPECT_EQ(table.header().fileBlocks, 2);
    EXPECT_EQ(qFromLittleEndian<quint16>(table.header().raw.constData() + 0x4D), 0);
    EXPECT_EQ(QFileInfo(path).size(), table.header().headerSize + 2 * qint64(table.header().blockSize));
    EXPECT_EQ(readBack(path), before);
}

namespace {

/// The entries of an index data file in the order its tree gives, which
/// must also be the order of its block chain.
QByteArray storedEntries(const QString &indexPath)
{
    const ParadoxFile index(indexPath);
    const QString treePath = companionFile(indexPath, QStringLiteral("Y") + QFileInfo(indexPath).suffix().mid(1));
    const QList<int> order = IndexTree(treePath, 437).dataBlocks();
    EXPECT_EQ(order, index.chain());
    QByteArray entries;
    for (int number : order) {
        const ParadoxFile::Block block = index.block(number);
        entries.append(block.records, qsizetype(block.recordCount) * index.header().recordSize);
    }
    return entries;
}

/// The entries a rebuild from the table as it stands on disk gives.
QByteArray rebuiltEntries(const QString &tablePath, const QString &indexPath, const QString &scratch)
{
    const ParadoxFile table(tablePath);
    QList<SecondaryIndexWriter::Source> sources;
    for (int number : table.chain()) {
        const ParadoxFile::Block block = table.block(number);
        for (int i = 0; i < block.recordCount; ++i)
            sources.append({block.records + qsizetype(i) * table.header().recordSize, number});
    }
    const SecondaryIndexWriter writer(indexPath, table.fields(), table.header().keyFieldCount);
    QFile file(scratch);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(writer.build(sources).first);
    file.close();
    const ParadoxFile rebuilt(scratch);
    QByteArray entries;
    for (int number : rebuilt.chain()) {
        const ParadoxFile::Block block = rebuilt.block(number);
        entries.append(block.records, qsizetype(block.recordCount) * rebuilt.header().recordSize);
    }
    return entries;
}

/// Blocks of two versions of a file that differ.
int changedBlocks(const QByteArray &before, const QByteArray &after, int headerSize, int blockSize)
{
    int changed = 0;
    for (qsizetype at = headerSize; at < std::max(before.size(), after.size()); at += blockSize)
        changed += before.mid(at, blockSize) != after.mid(at, blockSize) ? 1 : 0;
    return changed;
}

} // namespace

TEST_F(ParadoxWriter, SecondaryIndexEntriesMoveOneByOne)
{
    const QString path = createIndexedTable(QStringLiteral("LIDE"));
    const QString index = dir.filePath(QStringLiteral("LIDE.X06"));
    const QString scratch = dir.filePath(QStringLiteral("REBUILT.X06"));
    {
        TableWriter writer(path);
        writer.setAutoCommit(false);
        for (int key = 1; key <= 2000; ++key)
            writer.append(customer(key, QStringLiteral("Mesto %1").arg(key % 300, 3, 10, QLatin1Char('0'))));
        writer.commit();
    }
    ASSERT_EQ(storedEntries(index), rebuiltEntries(path, index, scratch));
    const int headerSize = ParadoxFile(index).header().headerSize;
    const int blockSize = ParadoxFile(index).header().blockSize;
    ASSERT_GT(QFileInfo(index).size(), headerSize + 15 * qint64(blockSize));

    // A city that moves from the front of the index to its end touches the
    // block it leaves and the one it enters, not those in between.
    const QByteArray before = fileBytes(index);
    {
        TableWriter writer(path);
        const qint64 position = *writer.findKey({Value(qint64(300))});
        QList<Value> row = writer.record(position);
        ASSERT_EQ(row[5], Value(QStringLiteral("Mesto 000")));
        row[5] = Value(QStringLiteral("Zlin"));
        writer.update(position, row);
    }
    EXPECT_LE(changedBlocks(before, fileBytes(index), headerSize, blockSize), 2);
    EXPECT_EQ(storedEntries(index), rebuiltEntries(path, index, scratch));

    // Random changes of every kind, written through and in batches: the index
    // always holds what a rebuild from the table gives.
    QRandomGenerator random(3);
    TableWriter writer(path);
    for (int round = 0; round < 12; ++round) {
        writer.setAutoCommit(round % 3 != 0);
        for (int step = 0; step < 60; ++step) {
            const qint64 key = random.bounded(1, 2600);
            const QString city = QStringLiteral("Mesto %1").arg(random.bounded(400), 3, 10, QLatin1Char('0'));
            const std::optional<qint64> at = writer.findKey({Value(key)});
            switch (random.bounded(4)) {
            case 0:
                if (!at)
                    writer.append(customer(key, city));
                break;
            case 1:
                if (at)
                    writer.remove(*at);
                break;
            case 2:
                if (at) {
                    QList<Value> row = writer.record(*at);
                    row[5] = Value(city);
                    writer.update(*at, row);
                }
                break;
            default:
                // The primary key changes: the record moves, its entry with it.
                if (at && !writer.findKey({Value(key + 5000)})) {
                    QList<Value> row = writer.record(*at);
                    row[0] = Value(key + 5000);
                    writer.update(*at, row);
                }
            }
        }
        writer.commit();
        SCOPED_TRACE(round);
        ASSERT_EQ(storedEntries(index), rebuiltEntries(path, index, scratch));
    }
}

TEST_F(ParadoxWriter, DamagedStoredValuesGiveTableErrors)
{
    // A keyed table whose key is a time of day: the first stored time lies
    // before the day, as no program of ours writes it.
    const QString path = dir.filePath(QStringLiteral("CASY.DB"));
    TableWriter::create(path, {{{QStringLiteral("Cas"), FieldType::Time, 4, 0}, {QStringLiteral("Text"), FieldType::Alpha, 10, 0}}, 1});
    {
        TableWriter writer(path);
        for (int hour : {8, 10, 12})
            writer.append({Value(QTime(hour, 0)), Value(QStringLiteral("%1 h").arg(hour))});
    }
    QByteArray bytes = fileBytes(path);
    const ParadoxFile file(path);
    const qint64 first = file.header().headerSize + layout::kBlockHeaderSize;
    const Field time{QString(), FieldType::Long, 4, 0};
    bytes.replace(first, 4, encodeField(time, Value(qint64(-1000)), 1250));
    writeFile(path, bytes);

    TableWriter writer(path);
    EXPECT_THROW((void)writer.record(0), TableError);
    // Key searches and new records still find their place.
    EXPECT_EQ(writer.findKey({Value(QTime(12, 0))}), 2);
    EXPECT_EQ(writer.findKey({Value(QTime(11, 0))}), std::nullopt);
    EXPECT_EQ(writer.append({Value(QTime(9, 0)), Value(QStringLiteral("9 h"))}), 1);
    EXPECT_EQ(writer.record(3), (QList<Value>{Value(QTime(12, 0)), Value(QStringLiteral("12 h"))}));

    // The reader takes the value as empty and warns once.
    const Table table(path);
    EXPECT_EQ(table.record(0), (QList<Value>{Value(), Value(QStringLiteral("8 h"))}));
    EXPECT_EQ(table.record(3)[0], Value(QTime(12, 0)));
    ASSERT_EQ(table.warnings().size(), 1);
    EXPECT_TRUE(table.warnings().first().contains(QStringLiteral("field Cas"))) << table.warnings().first().toStdString();
}

TEST_F(ParadoxWriter, BatchesReadAndUpdateMemosTheyAdded)
{
    const QString path = createIndexedTable(QStringLiteral("DAVKA"));
    const QString longMemo = QStringLiteral("Dlouhá poznámka, delší než úvod v záznamu. ").repeated(8);
    TableWriter writer(path);
    writer.setAutoCommit(false);
    const qint64 at = writer.append(customer(1, QStringLiteral("Brno"), Value(longMemo)));
    EXPECT_EQ(writer.record(at)[8], Value(longMemo));
    // The memo unchanged, another field changed, before the commit.
    QList<Value> row = writer.record(at);
    row[5] = Value(QStringLiteral("Olomouc"));
    writer.update(at, row);
    writer.commit();
    EXPECT_EQ(Table(path).record(0), row);
}

namespace {

qint64 memoBlocks(const QString &tablePath)
{
    return QFileInfo(companionFile(tablePath, QStringLiteral("MB"))).size() / 0x1000;
}

} // namespace

TEST_F(ParadoxWriter, SmallMemosShareBlocksAndFreedSpaceIsUsedAgain)
{
    const QString path = createIndexedTable(QStringLiteral("POZNAMKY"));
    constexpr int kMemo = 8;
    QRandomGenerator random(9);
    const auto memoText = [&](int edit) {
        // Mostly pieces that share blocks, some that take blocks of their own.
        const int length = random.bounded(10) < 8 ? 120 + random.bounded(1500) : 2500 + random.bounded(9000);
        return Value(QStringLiteral("Poznamka %1: ").arg(edit).repeated(1 + length / 14).left(length));
    };
    std::map<qint64, Value> model;
    {
        TableWriter writer(path);
        for (int key = 1; key <= 200; ++key) {
            model[key] = Value(QStringLiteral("Porost %1, tri sta znaku poznamky. ").arg(key).repeated(10).left(300));
            writer.append(customer(key, QStringLiteral("Praha"), model[key]));
        }
    }
    // 200 memos of 300 bytes share blocks: about 12 to a block.
    EXPECT_LE(memoBlocks(path), 20);

    // Memos replaced, emptied, removed with their records and added, written
    // through and in batches: the file grows no further than the memos it
    // holds need.
    {
        TableWriter writer(path);
        for (int edit = 0; edit < 1500; ++edit) {
            writer.setAutoCommit(edit % 100 < 80);
            const qint64 key = 1 + random.bounded(200);
            const std::optional<qint64> at = writer.findKey({Value(key)});
            const int kind = random.bounded(10);
            if (!at) {
                model[key] = memoText(edit);
                writer.append(customer(key, QStringLiteral("Brno"), model[key]));
            } else if (kind == 0) {
                writer.remove(*at);
                model.erase(key);
            } else {
                QList<Value> row = writer.record(*at);
                row[kMemo] = kind == 1 ? Value() : memoText(edit);
                model[key] = row[kMemo];
                writer.update(*at, row);
            }
            if (edit % 100 == 99)
                writer.commit();
        }
    }
    const Table table(path);
    ASSERT_EQ(table.recordCount(), qint64(model.size()));
    qint64 live = 0;
    for (qint64 position : table.keyOrder()) {
        const QList<Value> row = table.record(position);
        EXPECT_EQ(row[kMemo], model[row[0].as<qint64>()]) << row[0].as<qint64>();
        live += row[kMemo].isNull() ? 0 : row[kMemo].as<QString>().size();
    }
    EXPECT_LE(memoBlocks(path), 2 * live / 0x1000 + 40) << "live memo bytes " << live;

    // Without memos the file keeps its header block alone.
    {
        TableWriter writer(path);
        writer.setAutoCommit(false);
        while (writer.recordCount() > 0)
            writer.remove(0);
        writer.commit();
    }
    EXPECT_EQ(memoBlocks(path), 1);
}

TEST_F(ParadoxWriter, ProtectedMemoFilesReuseTheirSpaceEncrypted)
{
    const QString path = copyCorpusTable(QStringLiteral("paradoxdriver/encrypt/encryptedmemo.db"));
    const WriteOptions options{{QStringLiteral("123")}};
    const qint64 before = memoBlocks(path);
    QRandomGenerator random(4);
    QList<Value> last;
    {
        TableWriter writer(path, options);
        for (int edit = 0; edit < 300; ++edit) {
            const qint64 position = random.bounded(writer.recordCount());
            QList<Value> row = writer.record(position);
            row[0] = Value(QStringLiteral("Memo %1 ").arg(edit).repeated(1 + random.bounded(1200)));
            writer.update(position, row);
        }
        last = {writer.record(0)[0], writer.record(1)[0]};
    }
    EXPECT_LE(memoBlocks(path), before + 6);
    const Table table(path);
    EXPECT_TRUE(table.header().isEncrypted());
    EXPECT_EQ((QList<Value>{table.record(0)[0], table.record(1)[0]}), last);
}
