/*
 * Reads a corpus of Paradox files through Table and SecondaryIndex and checks the results. Some
 * tests sweep over every matching file and check rules that must hold for each, such as record
 * counts and strict key order. Others compare chosen records with known values. Index searches are
 * checked against independent answers, either a plain scan in key order or the table record that
 * an index entry leads to.
 */
#include "platform/paradox/reading/IndexTree.h"
#include "platform/paradox/reading/SecondaryIndex.h"
#include "platform/paradox/reading/Table.h"
#include "platform/paradox/format/TableError.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QTimeZone>

using namespace platform::paradox;

namespace {

// The corpus directory is fixed at build time by SUITE_CORPUS_DIR; an empty `relative` gives its
// root.
QString corpus(const QString &relative)
{
    return QStringLiteral(SUITE_CORPUS_DIR "/paradox/") + relative;
}

// Searches all subfolders. Sorting makes the order of the tests' output independent of how the
// file system lists its entries.
QStringList corpusFiles(const QStringList &patterns)
{
    QStringList files;
    QDirIterator it(corpus(QString()), patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

// Fields whose memo file the corpus lacks (MEMBRE.MB was not published).
bool needsMissingMemo(const Table &table, int field)
{
    return table.path().endsWith(QLatin1String("MEMBRE.DB")) && isBlobType(table.fields()[field].type);
}

} // namespace

TEST(ParadoxCorpus, EveryTableReadsCompletely)
{
    const QStringList files = corpusFiles({QStringLiteral("*.db"), QStringLiteral("*.DB")});
    // A missing or misplaced corpus would give an empty list, and the loop below would then pass
    // without reading anything.
    ASSERT_GT(files.size(), 50);
    for (const QString &path : files) {
        SCOPED_TRACE(path.toStdString());
        const Table table(path);
        // Compares the number of records the table offers with the number its header states.
        EXPECT_EQ(table.recordCount(), table.header().recordCount);
        for (qint64 position = 0; position < table.recordCount(); ++position)
            for (int field = 0; field < table.fields().size(); ++field) {
                // Reading such a field throws, which would end the whole sweep. For the other
                // fields it is enough that value() returns; the results are not compared.
                if (needsMissingMemo(table, field))
                    continue;
                (void)table.value(position, field);
            }
    }
}

// Opening the table succeeds without its memo file; the error comes only when a record with memo
// data is read. It must carry the path of the table and mention the memo file in its text.
TEST(ParadoxCorpus, MissingMemoFileIsAClearError)
{
    const Table table(corpus(QStringLiteral("paradoxReader/MEMBRE.DB")));
    try {
        (void)table.record(0);
        FAIL() << "no error";
    } catch (const TableError &error) {
        EXPECT_NE(QString::fromUtf8(error.what()).indexOf(QLatin1String("memo file")), -1);
        EXPECT_TRUE(error.path().endsWith(QLatin1String("MEMBRE.DB")));
    }
}

// Each case names a file, a field index and a physical record position, both counted from 0. An
// empty Value() stands for NULL.
TEST(ParadoxCorpus, FieldTypesAndValues)
{
    struct Case
    {
        const char *file;
        int field;
        qint64 position;
        Value expected;
    };
    // Zero and NULL must stay apart: in record 2 of bcd.db, field 0 reads as 0.0 and field 1 as
    // NULL. The encrypted tables are opened like the others, with no password given.
    const QList<Case> cases{
        {"paradoxdriver/fields/long.db", 1, 0, Value(qint64(1))},
        {"paradoxdriver/fields/long.db", 1, 2, Value()},
        {"paradoxdriver/fields/bcd.db", 0, 1, Value(-1.23)},
        {"paradoxdriver/fields/bcd.db", 2, 0, Value(0.123)},
        {"paradoxdriver/fields/bcd.db", 0, 2, Value(0.0)},
        {"paradoxdriver/fields/bcd.db", 1, 2, Value()},
        {"paradoxdriver/fields/date7.db", 0, 1, Value(QDate(2018, 2, 1))},
        {"paradoxdriver/fields/date7.db", 1, 2, Value(QTime(9, 25, 25))},
        {"paradoxdriver/fields/date7.db", 0, 3, Value()},
        {"paradoxdriver/fields/time.db", 0, 0, Value(QTime(1, 0, 1))},
        {"paradoxdriver/fields/timestamp.db", 0, 1, Value(QDateTime(QDate(2020, 2, 1), QTime(1, 0, 1), QTimeZone::utc()))},
        {"paradoxdriver/fields/logical.db", 0, 1, Value(false)},
        {"paradoxdriver/fields/memo.db", 1, 1, Value(QStringLiteral("01234567890\n"))},
        {"paradoxdriver/encrypt/encrypted.db", 1, 3, Value(QStringLiteral("Last one"))},
        {"paradoxdriver/encrypt/encrypted35.db", 1, 1, Value(QStringLiteral("Test2"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.file) + " field " + std::to_string(c.field) + " record " + std::to_string(c.position));
        const Table table(corpus(QString::fromLatin1(c.file)));
        EXPECT_EQ(table.value(c.position, c.field), c.expected);
    }
}

// Accented letters come out right only if the bytes are decoded with code page 437, so these texts
// check the decoding as well as the field offsets.
TEST(ParadoxCorpus, FrenchTextOfCodePage437)
{
    const Table table(corpus(QStringLiteral("paradoxReader/MEMBRE.DB")));
    EXPECT_EQ(table.codePage(), 437);
    EXPECT_EQ(table.fields().size(), 92);
    // Collects the texts of a record that are not NULL. Testing for Alpha first also keeps value()
    // away from the memo fields, whose file is missing.
    const auto textsOf = [&](qint64 position) {
        QStringList texts;
        for (int field = 0; field < table.fields().size(); ++field)
            if (table.fields()[field].type == FieldType::Alpha && !table.value(position, field).isNull())
                texts.append(table.value(position, field).as<QString>());
        return texts;
    };
    EXPECT_TRUE(textsOf(0).contains(QStringLiteral("Profession libérale")));
    EXPECT_TRUE(textsOf(1).contains(QStringLiteral("16 rue Blériot")));
    EXPECT_TRUE(textsOf(2).contains(QStringLiteral("22 rue Raymond Patenôtre")));
    EXPECT_TRUE(textsOf(3).contains(QStringLiteral("Avenue Géo André")));
    EXPECT_EQ(table.value(0, table.fieldIndex(u"Nom")), Value(QStringLiteral("LEMAITRE")));
}

// The opening words of the memo are readable only if both the record's pointer and the memo data
// were decrypted. A formatted memo is returned as bytes, so its size is checked rather than its
// text.
TEST(ParadoxCorpus, EncryptedMemoAndTypeLetters)
{
    const Table memo(corpus(QStringLiteral("paradoxdriver/encrypt/encryptedmemo.db")));
    EXPECT_TRUE(memo.header().isEncrypted());
    EXPECT_TRUE(memo.value(0, 0).as<QString>().startsWith(QLatin1String(" The PARADOX File Structure")));

    const Table fmemo(corpus(QStringLiteral("paradoxdriver/fields/fmemo.db")));
    EXPECT_EQ(fieldTypeLetter(fmemo.fields()[1].type), QLatin1Char('F'));
    EXPECT_EQ(fmemo.value(1, 1).as<QByteArray>().size(), 726);
}

// The first code keeps its leading zeros because the field is text, not a number.
TEST(ParadoxCorpus, ZipCodes)
{
    const Table table(corpus(QStringLiteral("paradoxdriver/areas/ZIPCODES.DB")));
    EXPECT_EQ(table.recordCount(), 43185);
    EXPECT_EQ(table.header().version, 40);
    EXPECT_EQ(table.codePage(), 437);
    EXPECT_EQ(table.value(0, 0), Value(QStringLiteral("00401")));
}

// Starts from the primary indexes and derives each table's name in the same letter case; an index
// with no such table beside it is passed over.
TEST(ParadoxCorpus, KeySearchThroughPrimaryIndex)
{
    for (const QString &path : corpusFiles({QStringLiteral("*.px"), QStringLiteral("*.PX")})) {
        const QString tablePath = path.left(path.size() - 2) + (path.endsWith(QLatin1String("PX")) ? "DB" : "db");
        if (!QFile::exists(tablePath))
            continue;
        SCOPED_TRACE(tablePath.toStdString());
        const Table table(tablePath);
        ASSERT_TRUE(table.isKeyed());
        const QList<qint64> order = table.keyOrder();
        // Together with the strictly rising keys below, this shows that keyOrder() leaves no
        // record out: no position can appear twice, and there are as many positions as records.
        ASSERT_EQ(order.size(), table.recordCount());
        const int keys = table.header().keyFieldCount;
        // Every key is checked for order; large tables are searched for a
        // sample of them to keep the sanitizer build quick.
        const qsizetype stride = order.size() > 5000 ? 13 : 1;
        QList<Value> previous;
        for (qsizetype k = 0; k < order.size(); ++k) {
            const qint64 position = order[k];
            // The key fields are the first fields of a record.
            const QList<Value> key = table.record(position).mid(0, keys);
            if (!previous.isEmpty()) {
                // Strictly less, because the keys of a keyed table are unique. That is also why
                // both searches below must return exactly this position.
                EXPECT_LT(table.compareKeys(previous, key), 0);
            }
            if (k % stride == 0 || k + 1 == order.size()) {
                EXPECT_EQ(table.findKey(key), position);
                EXPECT_EQ(table.findNearest(key), position);
            }
            previous = key;
        }
    }
}

// Searches for keys that the table does not hold, so findKey() must find nothing while
// findNearest() goes on to the following record: "00402" leads to "00501".
TEST(ParadoxCorpus, NearestKeyLandsOnTheNextRecord)
{
    const Table table(corpus(QStringLiteral("paradoxdriver/areas/ZIPCODES.DB")));
    struct Case
    {
        QString key;
        // Without a value only the comparison with the scan applies. For a key beyond the last
        // record the scan finds nothing, and findNearest() must agree.
        std::optional<QString> found;
    };
    const QList<Case> cases{
        {QStringLiteral("00000"), QStringLiteral("00401")},
        {QStringLiteral("00402"), QStringLiteral("00501")},
        {QStringLiteral("26602"), std::nullopt}, // filled in below from the scan
        {QStringLiteral("99999"), std::nullopt},
    };
    const QList<qint64> order = table.keyOrder();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        const QList<Value> key{Value(c.key)};
        // The scan's answer: the first key at or after the searched one.
        std::optional<qint64> expected;
        // Walks the records in key order instead of using the index search, so the two answers are
        // reached in different ways.
        for (qint64 position : order)
            if (table.compareKeys(table.record(position).mid(0, 1), key) >= 0) {
                expected = position;
                break;
            }
        EXPECT_EQ(table.findNearest(key), expected);
        if (c.found) {
            EXPECT_EQ(table.value(*expected, 0), Value(*c.found));
        }
        EXPECT_EQ(table.findKey(key), std::nullopt);
    }
}

// Follows each index entry back to its table record. An entry holds the indexed value first and
// then the record's key, which findKey() resolves to a position.
TEST(ParadoxCorpus, SecondaryIndexGivesRecordsInItsOrder)
{
    const Table table(corpus(QStringLiteral("paradoxdriver/db/CUSTOMER.DB")));
    const SecondaryIndex index(corpus(QStringLiteral("paradoxdriver/db/CUSTOMER.X06")));
    ASSERT_EQ(index.indexedFields(), QStringList{QStringLiteral("City")});
    ASSERT_NE(index.tree(), nullptr);
    EXPECT_EQ(index.entries().recordCount(), table.recordCount());
    const int city = table.fieldIndex(u"City");
    QString previous;
    for (qint64 i = 0; i < index.entries().recordCount(); ++i) {
        const QList<Value> entry = index.entries().record(i);
        const std::optional<qint64> position = table.findKey({entry[1]});
        // Stops the test here, as the next line dereferences the position.
        ASSERT_TRUE(position);
        const QString value = table.value(*position, city).as<QString>();
        EXPECT_EQ(value, entry[0].as<QString>());
        // Equal neighbours are allowed, since several customers can share a city. Case is ignored
        // in the comparison.
        EXPECT_LE(previous.compare(value, Qt::CaseInsensitive), 0);
        previous = value;
    }

    // A composite index covers several fields and must name them in index order, State before AC.
    const SecondaryIndex composite(corpus(QStringLiteral("paradoxdriver/db/AREACODES.XG0")));
    EXPECT_TRUE(composite.isComposite());
    EXPECT_EQ(composite.indexedFields(), (QStringList{QStringLiteral("State"), QStringLiteral("AC")}));
    EXPECT_EQ(composite.entries().recordCount(), 370);
}
