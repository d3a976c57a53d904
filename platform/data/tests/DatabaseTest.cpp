/*
 * Exercises the data layer end to end: tables are made from one shared set of fields and rows,
 * then opened, changed and read back through cursors, queries and a session. The Database tests
 * work mostly on dBase files in a Folder of their own, so what one test writes does not reach the
 * next. Errors are expected as DataError, while a value that cannot be read is expected as a null
 * plus a recorded warning. The Queries suite runs one body for the memory and the dBase kind,
 * which holds both to the same results. The expected numbers follow from the shared rows, so a
 * change there must be carried through the tests.
 */
#include "Fixtures.h"

#include "platform/data/DataError.h"
#include "platform/data/Query.h"
#include "platform/data/Record.h"
#include "platform/data/Session.h"
#include "platform/data/TableData.h"
#include "platform/text/IniFile.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <array>

#include <QDir>
#include <QFile>

using namespace platform::data;
using namespace platform::data::test;

namespace {

// The widths matter to the tests: 4 is the number of bytes overwritten with asterisks in the file,
// and 30 is the limit that a name of 31 characters must break.
const FieldDefs Fields{{QStringLiteral("CISLO_HS"), FieldType::Integer, 4},
                       {QStringLiteral("NAZEV_HS"), FieldType::String, 30},
                       {QStringLiteral("OBMYTI"), FieldType::Float, 8, 1}};

// Number 1 occurs twice so that grouping, updating and deleting have more than one row to hit,
// with 90 after 100 so that sorting has to move them. The last row has nulls for the filter and
// the sums.
const QList<QVariantList> Rows{{1, "Hospodářský soubor 1", 100.0},
                               {2, "Druhý", 110.0},
                               {1, "Ještě jeden", 90.0},
                               {3, QVariant(), QVariant()}};

// Takes the first column of each row as text, so the wanted field must be selected first; a row
// without columns or with a null there gives an empty string.
QStringList names(const QList<QVariantList> &rows)
{
    QStringList result;
    for (const QVariantList &row : rows)
        result.append(row.value(0).toString());
    return result;
}

} // namespace

TEST(Database, TablesOfOtherProgramsWarnOnceAndSayWhyTheyAreReadOnly)
{
    // A dBase table as another program leaves it: two numbers too wide for
    // their field written as asterisks, and a production index we do not keep.
    platform::ui::ScopedInteraction interaction;
    Folder folder;
    (void)makeTable(Kind::Dbase, folder, QStringLiteral("CIZI"), Fields, Rows);
    const QString path = QDir(folder.path()).filePath(QStringLiteral("CIZI.dbf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // The dBase header stores both lengths with the low byte first. The cast to quint8 keeps a
    // byte above 127 from turning negative and spoiling the sum; bytes 0xA1 and 0x01 give 161 +
    // 256 = 417.
    const int headerLength = quint8(bytes[8]) | quint8(bytes[9]) << 8;
    const int recordLength = quint8(bytes[10]) | quint8(bytes[11]) << 8;
    // A record starts with its one-byte deletion mark, hence the + 1 to reach CISLO_HS. Four bytes
    // replace four, so everything behind them keeps its offset.
    bytes.replace(headerLength + 1, 4, "****");
    bytes.replace(headerLength + recordLength + 1, 4, "****");
    // Byte 28 of the header is the flag that announces a production .mdx index.
    bytes[28] = 1;
    file.seek(0);
    file.write(bytes);
    // Closing flushes the patched bytes, which must be on disk before the table is opened below.
    file.close();

    auto table = folder.database().openTable(QStringLiteral("cizi.dbf"));
    const QList<QVariantList> rows = walk(*table);
    ASSERT_EQ(rows.size(), Rows.size());
    EXPECT_FALSE(rows[0][0].isValid());
    EXPECT_FALSE(rows[1][0].isValid());
    // The third row was not patched and has to come through unchanged beside the two damaged ones.
    EXPECT_EQ(rows[2], Rows[2]);
    // Two values are unreadable, yet one warning is expected for the table, not one for each
    // value.
    ASSERT_EQ(interaction->records().size(), 1);
    EXPECT_EQ(interaction->records()[0].kind, platform::ui::ScriptedInteraction::Kind::Warning);
    EXPECT_TRUE(interaction->records()[0].text.contains(QStringLiteral("'****'"))) << interaction->records()[0].text.toStdString();
    EXPECT_FALSE(table->isWritable());
    try {
        table->edit();
        FAIL() << "no error";
    } catch (const DataError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral(".mdx"))) << error.what();
    }
}

TEST(Database, TablesAreFoundWithoutRegardToCaseAndShareTheirRows)
{
    Folder folder;
    Database &database = folder.database();
    (void)makeTable(Kind::Dbase, folder, QStringLiteral("Tab_HS"), Fields, Rows);
    EXPECT_TRUE(database.tableExists(QStringLiteral("TAB_HS.DBF")));
    EXPECT_FALSE(database.tableExists(QStringLiteral("TAB_HS"))); // no suffix: a Paradox table
    EXPECT_THROW((void)database.openTable(QStringLiteral("MAJETKY.DB")), DataError);

    auto first = database.openTable(QStringLiteral("tab_hs.dbf"));
    auto second = database.openTable(QStringLiteral("TAB_HS.DBF"));
    // Both cursors are opened before the append, so the count of 5 seen by the second shows shared
    // rows rather than a later read.
    EXPECT_EQ(first->recordCount(), 4);
    first->append();
    first->setValue(u"cislo_hs", 9);
    first->post();
    EXPECT_EQ(second->recordCount(), 5);
    // Both cursors are still alive here, and that is what makes the table refuse to be deleted.
    EXPECT_THROW(database.deleteTable(QStringLiteral("tab_hs.dbf")), DataError);
    EXPECT_THROW(database.createTable(QStringLiteral("tab_hs.dbf"), Fields), DataError); // open: not replaced
    EXPECT_THROW(database.createTable(QStringLiteral("NOVA.dbf"), Fields, 1), DataError); // dBase has no key
}

TEST(Database, FieldsAreAddedTablesEmptiedAndDeleted)
{
    Folder folder;
    Database &database = folder.database();
    (void)makeTable(Kind::Dbase, folder, QStringLiteral("TAB_HS"), Fields, Rows);
    {
        auto table = database.openTable(QStringLiteral("TAB_HS.dbf"));
        // The field is added while a cursor is open, and that same cursor must then offer it, null
        // in the rows already there.
        database.addField(QStringLiteral("tab_hs.dbf"), {QStringLiteral("SEST_DTO"), FieldType::String, 2});
        EXPECT_THROW(database.addField(QStringLiteral("tab_hs.dbf"), {QStringLiteral("sest_dto"), FieldType::String, 2}),
                     DataError);
        table->first();
        EXPECT_EQ(table->asString(u"NAZEV_HS"), QStringLiteral("Hospodářský soubor 1"));
        EXPECT_TRUE(table->isNull(u"SEST_DTO"));
        table->edit();
        table->setValue(u"SEST_DTO", "AB");
        table->post();
    }
    {
        // A second Database over the same folder starts after the first cursor has gone out of
        // scope, so the new field and its value must be found without it.
        Database again(QStringLiteral("DB_DEZ98"), folder.path());
        auto table = again.openTable(QStringLiteral("TAB_HS.DBF"));
        EXPECT_EQ(table->fields().size(), 4);
        EXPECT_EQ(table->recordCount(), 4);
        // Read without a call to first(): a newly opened table is expected to stand on its first
        // row, the one that was given "AB".
        EXPECT_EQ(table->asString(u"SEST_DTO"), QStringLiteral("AB"));
        again.emptyTable(QStringLiteral("TAB_HS.DBF"));
        table->first();
        EXPECT_TRUE(table->isEmpty());
    }
    // Both cursors ended with their blocks; an open one would make this call throw.
    database.deleteTable(QStringLiteral("TAB_HS.DBF"));
    EXPECT_FALSE(database.tableExists(QStringLiteral("TAB_HS.DBF")));
}

TEST(Database, FieldsAreFoundByNameWithoutRegardToCaseTheFirstOfOneNameLeading)
{
    const FieldDefs fields{{QStringLiteral("Vazba"), FieldType::Integer, 4},
                           {QStringLiteral("ID"), FieldType::Integer, 4},
                           {QStringLiteral("VAZBA"), FieldType::Integer, 4}};
    auto table = Table::createInMemory(QStringLiteral("POLE"), fields);
    // "VAZBA" is spelt exactly like field 2 but must give 0, because the first field whose name
    // matches without regard to case wins over an exact spelling.
    const QList<std::pair<QString, int>> cases{
        {"Vazba", 0}, {"VAZBA", 0}, {"vazba", 0}, {"ID", 1}, {"id", 1}, {"Id", 1}, {"VAZB", -1}, {"", -1}};
    for (const auto &[name, expected] : cases)
        EXPECT_EQ(table->fieldIndex(name), expected) << name.toStdString();
    // A field added later is found by its name as spelt and in other cases.
    table->data().addField({QStringLiteral("Barva"), FieldType::Integer, 4});
    EXPECT_EQ(table->fieldIndex(u"Barva"), 3);
    EXPECT_EQ(table->fieldIndex(u"BARVA"), 3);
    // Letters beyond ASCII and names longer than most.
    const QString dlouhe = QStringLiteral("Pole").repeated(20);
    table->data().addField({QStringLiteral("Výška"), FieldType::Integer, 4});
    table->data().addField({dlouhe, FieldType::Integer, 4});
    EXPECT_EQ(table->fieldIndex(u"VÝŠKA"), 4);
    EXPECT_EQ(table->fieldIndex(u"výška"), 4);
    EXPECT_EQ(table->fieldIndex(dlouhe.toUpper()), 5);
    // The long name has 80 characters; with the last one cut off, the remaining 79 must not match
    // as a prefix.
    EXPECT_EQ(table->fieldIndex(dlouhe.toUpper().chopped(1)), -1);
    // A name is found by its letters wherever they lie: the same letters
    // rewritten in place name another field, and a field added renames none.
    std::array<char16_t, 5> name{u'V', u'a', u'z', u'b', u'a'};
    const QStringView view(name.data(), name.size());
    EXPECT_EQ(table->fieldIndex(view), 0);
    // The view still points to the same address with the same length, so a lookup that remembered
    // names by address would wrongly answer 0 here.
    name = {u'B', u'a', u'r', u'v', u'a'};
    EXPECT_EQ(table->fieldIndex(view), 3);
    EXPECT_EQ(table->fieldIndex(view.first(2)), -1);
    // Only the first two characters are looked up; the zeros lie outside the shortened view.
    name = {u'I', u'D', u'\0', u'\0', u'\0'};
    EXPECT_EQ(table->fieldIndex(view.first(2)), 1);
    table->data().addField({QStringLiteral("Id"), FieldType::Integer, 4});
    EXPECT_EQ(table->fieldIndex(view.first(2)), 1);
    name = {u'I', u'd', u'\0', u'\0', u'\0'};
    EXPECT_EQ(table->fieldIndex(view.first(2)), 1); // "ID" leads its folded name
}

TEST(Session, AliasesComeFromSettingsAndPasswordsStayInMemory)
{
    Folder folder;
    // The folder is created in mixed case while the alias names it in capitals with a drive
    // letter, so the resolver has to match it to the spelling on disk.
    QDir(folder.path()).mkpath(QStringLiteral("Data/Tab"));
    platform::text::IniFile settings(QDir(folder.path()).filePath(QStringLiteral("vqv.ini")));
    settings.writeString(QStringLiteral("Aliasy"), QStringLiteral("DB_TAB"), QStringLiteral("C:\\DATA\\TAB"));
    platform::text::PathResolver resolver(folder.path());

    Session session;
    session.addDatabases(settings, QStringLiteral("Aliasy"), resolver);
    const Database *database = session.database(QStringLiteral("db_tab"));
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(database->folder(), QDir(folder.path()).filePath(QStringLiteral("Data/Tab")));
    EXPECT_EQ(session.database(QStringLiteral("DB_QV98")), nullptr);

    session.addPassword(QStringLiteral("81K7R90"));
    session.addPassword(QStringLiteral("zq"));
    session.removePassword(QStringLiteral("81K7R90"));
    session.addPassword(QStringLiteral("81K7R90"));
    // The password removed and added again moves behind "zq": the list keeps the order of adding,
    // not the earlier place.
    EXPECT_EQ(session.passwords(), (QStringList{"zq", "81K7R90"}));
}

// GoogleTest builds a new fixture for each kind, so each run starts with its own folder, which
// outlives the table opened in the test body.
class Queries : public ::testing::TestWithParam<Kind>
{
protected:
    Folder mFolder;
};

TEST_P(Queries, SelectGroupUpdateAndDeleteByCondition)
{
    auto table = makeTable(GetParam(), mFolder, QStringLiteral("TAB_HS"), Fields, Rows);
    const auto hasName = [](const Record &r) { return !r.isNull(u"nazev_hs"); };
    // The row without a name is filtered out. Sorting by CISLO_HS downwards puts 2 first, then the
    // two rows numbered 1 follow by rising OBMYTI, 90 before 100.
    EXPECT_EQ(names(select(*table, {"NAZEV_HS"}, hasName, {{"CISLO_HS", true}, {"OBMYTI"}})),
              (QStringList{"Druhý", "Ještě jeden", "Hospodářský soubor 1"}));

    const QList<GroupTotal> groups = groupBy(*table, {"CISLO_HS"}, {"OBMYTI"});
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].keys, QVariantList{1});
    EXPECT_EQ(groups[0].count, 2);
    // Group 1 adds 100 and 90. The group of number 3 has only a null to add, so it counts its row
    // but sums to 0.
    EXPECT_DOUBLE_EQ(groups[0].sums[0], 190.0);
    EXPECT_EQ(groups[2].count, 1);
    EXPECT_DOUBLE_EQ(groups[2].sums[0], 0.0);

    const auto first = [](const Record &r) { return r.value(u"CISLO_HS").toInt() == 1; };
    // One character more than the field holds is refused with an error instead of being cut.
    EXPECT_THROW(updateWhere(*table, first, {{"NAZEV_HS", QString(31, u'x')}}), DataError);
    EXPECT_EQ(updateWhere(*table, first, {{"OBMYTI", 120}}), 2);
    // Both rows numbered 1 now hold 120, which makes 240.
    EXPECT_EQ(groupBy(*table, {"CISLO_HS"}, {"OBMYTI"})[0].sums[0], 240.0);
    EXPECT_EQ(deleteWhere(*table, first), 2);
    table->first();
    EXPECT_EQ(table->recordCount(), 2);
    // With both rows numbered 1 deleted, first() must land on number 2.
    EXPECT_EQ(table->asInteger(u"CISLO_HS"), 2);
}

// The names become part of the test names, so kindName has to give a different one for each kind,
// made of characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Kinds, Queries, ::testing::Values(Kind::Memory, Kind::Dbase),
                         [](const auto &info) { return std::string(kindName(info.param)); });

TEST(Database, CorpusDbaseTableReadsThroughTheCursor)
{
    Folder folder;
    folder.copyCorpus(QStringLiteral("dbf/DBFFile/dbase_83.dbf"));
    // The memo texts of a dBase table lie in the .dbt file beside it, so both must be copied for
    // DESC to be read.
    folder.copyCorpus(QStringLiteral("dbf/DBFFile/dbase_83.dbt"));
    auto table = folder.database().openTable(QStringLiteral("DBASE_83.DBF"));
    EXPECT_EQ(table->recordCount(), 67);
    const FieldDefs &fields = table->fields();
    ASSERT_EQ(fields.size(), 15);
    // A numeric column without decimals is reported as Integer even at width 19, while PRICE with
    // its two decimals becomes Float.
    EXPECT_EQ(fields[0], (FieldDef{QStringLiteral("ID"), FieldType::Integer, 19, 0}));
    EXPECT_EQ(fields[9], (FieldDef{QStringLiteral("PRICE"), FieldType::Float, 13, 2}));
    EXPECT_EQ(fields[11].type, FieldType::Memo);
    EXPECT_EQ(fields[13].type, FieldType::Boolean);
    // Counts the rows whose memo is not null; one is enough to show that memo values come through
    // the cursor.
    int memos = 0;
    for (table->first(); !table->eof(); table->next())
        memos += table->isNull(u"DESC") ? 0 : 1;
    EXPECT_GT(memos, 0);
}
