/*
 * Runs the same editing scenarios against a table held in memory, in a dBase file and in a Paradox
 * file, and expects one behaviour from the three. Each test gets a fresh folder and three known
 * rows, changes them through a cursor, then checks that cursor, other cursors or the stored rows.
 * New values wait in a pending row: post hands it to the storage, cancel drops it. The tests share
 * field positions and the VAZBA;ID order, so a change to the field list or starting rows shifts
 * many expected numbers.
 */
#include "Fixtures.h"

#include "platform/data/DataError.h"
#include "platform/data/Values.h"
#include "platform/dbase/Table.h"
#include "platform/paradox/reading/Table.h"

#include <gtest/gtest.h>

#include <QDir>

#include <functional>

using namespace platform::data;
using namespace platform::data::test;

namespace {

// The order matters: tests address fields by position as well as by name, so 1 is ID, 2 is DR_ZKR,
// 3 is ZAST and 4 is POZNAMKA.
const FieldDefs Fields{{QStringLiteral("VAZBA"), FieldType::Integer, 10},
                       {QStringLiteral("ID"), FieldType::Integer, 10},
                       {QStringLiteral("DR_ZKR"), FieldType::String, 3},
                       {QStringLiteral("ZAST"), FieldType::Float, 8, 2},
                       {QStringLiteral("POZNAMKA"), FieldType::Memo}};

// The parameter picks the storage. GoogleTest builds a new instance for each test and kind, so no
// rows, hooks or recorded events carry over.
class Editing : public ::testing::TestWithParam<Kind>
{
protected:
    void SetUp() override
    {
        // No key field count is passed, so the Paradox table is created with the default of 0 key
        // fields. One memo is NULL and two hold letters beyond ASCII.
        mTable = makeTable(GetParam(), mFolder, QStringLiteral("DREVINA"), Fields,
                           {{1, 10, "SM", 0.6, "první"}, {1, 11, "BK", 0.4, QVariant()}, {2, 12, "JD", 1.0, "č"}});
        // With this order first() lands on (1, 10), then come (1, 11) and (2, 12). findKey on this
        // cursor takes its values in the same order, VAZBA and then ID.
        mTable->setIndexFieldNames(QStringLiteral("VAZBA;ID"));
    }

    /// Records each event by name as it fires.
    void recordEvents()
    {
        const std::pair<Table::Event, const char *> events[] = {
            {Table::Event::BeforeInsert, "BeforeInsert"}, {Table::Event::AfterInsert, "AfterInsert"},
            {Table::Event::BeforeEdit, "BeforeEdit"},     {Table::Event::AfterEdit, "AfterEdit"},
            {Table::Event::BeforePost, "BeforePost"},     {Table::Event::AfterPost, "AfterPost"},
            {Table::Event::BeforeCancel, "BeforeCancel"}, {Table::Event::AfterCancel, "AfterCancel"},
            {Table::Event::BeforeDelete, "BeforeDelete"}, {Table::Event::AfterDelete, "AfterDelete"},
        };
        // The name is copied into a QString held by the lambda, while the list is reached through
        // this, so hooks append to the fixture's own mEvents.
        for (const auto &[event, name] : events)
            mTable->setHook(event, [this, name = QString::fromLatin1(name)](Table &) { mEvents.append(name); });
    }

    /// The rows as a fresh reader of the file (or the shared rows) sees them.
    [[nodiscard]] int storedRows() const
    {
        // A removed dBase record stays in the file with a deletion mark and is still counted by
        // recordCount(), so only unmarked records are added up.
        if (GetParam() == Kind::Dbase) {
            const auto file = platform::dbase::Table::open(QDir(mFolder.path()).filePath("DREVINA.dbf"));
            int live = 0;
            for (int i = 0; i < file.recordCount(); ++i)
                live += file.isDeleted(i) ? 0 : 1;
            return live;
        }
        if (GetParam() == Kind::Paradox)
            return int(platform::paradox::Table(QDir(mFolder.path()).filePath("DREVINA.DB")).recordCount());
        // A separate cursor does the counting, so the position and pending row of mTable are left
        // alone.
        auto all = mTable->newCursor();
        return all->recordCount();
    }

    // Declared before mTable so that it is destroyed after it: the table goes first, then the
    // database and the temporary directory.
    Folder mFolder;
    std::unique_ptr<Table> mTable;
    QStringList mEvents;
};

} // namespace

// Goes through insert and post, edit and cancel, edit and an implied post, then a removal. Names
// are given in lower case here to show that field lookup ignores case.
TEST_P(Editing, HooksFireInOrder)
{
    recordEvents();
    mTable->append();
    mTable->setValue(u"vazba", 2);
    mTable->setValue(u"id", 13);
    mTable->post();
    mTable->edit();
    mTable->setValue(u"DR_ZKR", "BO");
    mTable->cancel();
    mTable->edit();
    mTable->setValue(u"DR_ZKR", "BO");
    // The new row (2, 13) sorts last, so there is no row after it to move to, and the pending edit
    // must be posted all the same.
    mTable->next(); // moving posts the edit
    mTable->remove();
    // Four events for the insert, four for the cancelled edit, four for the posted edit and two
    // for the removal make 14. A cancel must bring no post events.
    EXPECT_EQ(mEvents, (QStringList{"BeforeInsert", "AfterInsert", "BeforePost", "AfterPost", "BeforeEdit",
                                    "AfterEdit", "BeforeCancel", "AfterCancel", "BeforeEdit", "AfterEdit",
                                    "BeforePost", "AfterPost", "BeforeDelete", "AfterDelete"}));
}

TEST_P(Editing, PostWritesThroughAndThePostedRowIsCurrent)
{
    mTable->append();
    mTable->setValue(u"VAZBA", 1);
    mTable->setValue(u"ID", 5);
    mTable->setValue(u"DR_ZKR", "DB");
    mTable->setValue(u"POZNAMKA", "Dub letní – řídký");
    mTable->post();
    EXPECT_EQ(mTable->asInteger(u"ID"), 5);
    EXPECT_EQ(mTable->recordNumber(), 1); // (1, 5) sorts first
    // The files are opened anew while mTable is still open, so the fourth row is counted only if
    // post() has already written it out.
    EXPECT_EQ(storedRows(), 4);
    if (GetParam() == Kind::Dbase) {
        const auto file = platform::dbase::Table::open(QDir(mFolder.path()).filePath("DREVINA.dbf"));
        // Positions in the file count from 0 in storage order: the new row is record 3, after the
        // three starting ones, although it is first in the index. Field 4 is the memo.
        EXPECT_EQ(file.value(3, 4).toString(), QStringLiteral("Dub letní – řídký"));
    }
    if (GetParam() == Kind::Paradox) {
        const platform::paradox::Table file(QDir(mFolder.path()).filePath("DREVINA.DB"));
        EXPECT_EQ(file.value(3, 4).as<QString>(), QStringLiteral("Dub letní – řídký"));
    }
}

TEST_P(Editing, ExceptionBeforePostLeavesTheRowUnwritten)
{
    // The hook sees the pending row through the table it is handed, and its exception has to reach
    // the caller of post() before anything is stored.
    mTable->setHook(Table::Event::BeforePost, [](Table &table) {
        if (table.asString(u"DR_ZKR").isEmpty())
            throw DataError(QStringLiteral("druh dřeviny chybí"));
    });
    bool afterPost = false;
    mTable->setHook(Table::Event::AfterPost, [&](Table &) { afterPost = true; });
    mTable->append();
    mTable->setValue(u"ID", 20);
    EXPECT_THROW(mTable->post(), DataError);
    // The insert stays open after the failure, so the caller can correct the row and post again,
    // or cancel it.
    EXPECT_EQ(mTable->state(), Table::State::Insert);
    EXPECT_FALSE(afterPost);
    EXPECT_EQ(storedRows(), 3);
    EXPECT_THROW(mTable->next(), DataError); // moving tries to post again
    // Cancelling is the way out without a valid row. Both the storage and the cursor's own count
    // must then be back at 3.
    mTable->cancel();
    EXPECT_EQ(storedRows(), 3);
    EXPECT_EQ(mTable->recordCount(), 3);
}

TEST_P(Editing, ValueThatDoesNotFitIsAnErrorAndChangesNothing)
{
    mTable->first();
    mTable->edit();
    // DR_ZKR holds 3 characters and this text has 4. The value is refused as a whole, not cut to
    // "SMR", which the check for "SM" after the post confirms.
    EXPECT_THROW(mTable->setValue(u"DR_ZKR", "SMRK"), DataError);
    EXPECT_THROW(mTable->setValue(u"ID", "abc"), DataError);
    // Only a fraction is refused: a real with a whole value, such as 3.0, is accepted by
    // whole-number fields in the tests further down.
    EXPECT_THROW(mTable->setValue(u"ID", 1.5), DataError);
    EXPECT_THROW(mTable->setValue(u"NEEXISTUJE", 1), DataError);
    mTable->setValue(u"ZAST", "0,75"); // a decimal comma is accepted
    // Four refused values have not ended the edit, so the one accepted change can still be posted.
    mTable->post();
    EXPECT_EQ(mTable->asString(u"DR_ZKR"), QStringLiteral("SM"));
    EXPECT_DOUBLE_EQ(mTable->asFloat(u"ZAST"), 0.75);
    mTable->first();
    EXPECT_THROW(mTable->setValue(u"ID", 1), DataError); // not editing
}

TEST_P(Editing, CursorsOverOneTableSeeEachOthersChanges)
{
    auto other = mTable->newCursor();
    // This cursor orders the same rows by ID alone, so one change can move a row differently in
    // each of the two cursors.
    other->setIndexFieldNames(QStringLiteral("ID"));
    other->last();
    EXPECT_EQ(other->asInteger(u"ID"), 12);
    mTable->first();
    mTable->edit();
    // For the other cursor the order 10, 11, 12 becomes 11, 12, 50. It stood on the last row, 12,
    // and now has a row after it.
    mTable->setValue(u"ID", 50);
    mTable->post();
    EXPECT_EQ(other->asInteger(u"ID"), 12); // its row stays current
    other->next();
    EXPECT_EQ(other->asInteger(u"ID"), 50);
    EXPECT_TRUE(other->findKey({11}));
    // The other cursor stands on this very row when it is removed. By ID the rows 12 and 50
    // remain, so its next() must give 12 and not skip to 50.
    mTable->first(); // (1, 11)
    mTable->remove();
    other->next(); // its row went away: the next one is the one after it
    EXPECT_EQ(other->asInteger(u"ID"), 12);
}

TEST_P(Editing, CursorsOpenedBeforeChangesButFirstReadAfterThemShowTheRowsAsTheyNowAre)
{
    // Walks the cursor from its first row to the end, so the cursor passed in loses its place.
    const auto column = [](Table &table, QStringView field) {
        QStringList values;
        for (table.first(); !table.eof(); table.next())
            values.append(table.asString(field));
        return values.join(u' ');
    };
    // Opened and ordered, but not read before the rows change.
    auto fresh = mTable->newCursor();
    auto byName = mTable->newCursor();
    byName->setIndexFieldNames(QStringLiteral("DR_ZKR"));
    auto byId = mTable->newCursor();
    byId->setIndexFieldNames(QStringLiteral("ID"));
    mTable->first(); // (1, 10, SM)
    mTable->edit();
    mTable->setValue(u"DR_ZKR", QStringLiteral("AA"));
    mTable->post();
    appendRow(*mTable, {3, 5, "ZZ", 0.1, QVariant()});
    ASSERT_TRUE(mTable->findKey({2, 12}));
    mTable->remove();
    // This cursor has no index order set, and the edited row is still the first one stored.
    EXPECT_EQ(fresh->asString(u"DR_ZKR"), QStringLiteral("AA")); // on its first row as the rows now stand
    // SM became AA, ZZ with ID 5 was added and JD with ID 12 was removed, which leaves AA 10, BK
    // 11 and ZZ 5.
    EXPECT_EQ(column(*byName, u"DR_ZKR"), QStringLiteral("AA BK ZZ"));
    EXPECT_EQ(column(*byId, u"ID"), QStringLiteral("5 10 11"));
    // Once read, the orders follow every change.
    appendRow(*mTable, {4, 1, "CC", 0.2, QVariant()});
    ASSERT_TRUE(mTable->findKey({1, 11}));
    mTable->remove();
    // CC with ID 1 came and BK with ID 11 went, so both orders must take in an addition and a
    // removal after they have been read once.
    EXPECT_EQ(column(*byName, u"DR_ZKR"), QStringLiteral("AA CC ZZ"));
    EXPECT_EQ(column(*byId, u"ID"), QStringLiteral("1 5 10"));
}

// Follows each row through three stages: as held while being inserted, as read after post, and as
// a later edit starts from it.
TEST_P(Editing, ValuesOfOtherKindsAreHeldAndReadBackInTheFieldsKinds)
{
    // Fields: VAZBA, ID (whole), DR_ZKR (text of 3), ZAST (real), POZNAMKA (memo).
    struct Case
    {
        const char *name;
        // One value for each field, in the order of Fields.
        QVariantList given;
        // What the pending row must give back before post, with the type as well as the value
        // checked.
        QVariantList held;
    };
    // Number fields trim text and take a decimal comma: " 3 " is held as 3 and "0,25" as 0.25.
    // Blank text in a number field becomes NULL, while a text field keeps an empty text, and the
    // number 7 there turns into "7".
    const Case cases[] = {
        {"texts and ints",
         {QStringLiteral(" 3 "), 20, 7, QStringLiteral("0,25"), 12},
         {qint64(3), qint64(20), QStringLiteral("7"), 0.25, QStringLiteral("12")}},
        {"reals, NULLs and a null text",
         {3.0, qint64(21), QString(), QVariant(), QStringLiteral("")},
         {qint64(3), qint64(21), QString(), QVariant(), QStringLiteral("")}},
        {"own kinds, beyond ASCII",
         {qint64(3), QStringLiteral("22"), QStringLiteral("č"), 1, QStringLiteral("Dub – řídký")},
         {qint64(3), qint64(22), QStringLiteral("č"), 1.0, QStringLiteral("Dub – řídký")}},
        {"blank texts in number fields, an empty text",
         {QStringLiteral("4"), QStringLiteral("23"), QStringLiteral(""), QStringLiteral(" "), QVariant()},
         {qint64(4), qint64(23), QStringLiteral(""), QVariant(), QVariant()}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        mTable->append();
        for (int f = 0; f < int(c.given.size()); ++f)
            mTable->setValue(f, c.given[f]);
        const QVariantList held = mTable->values();
        ASSERT_EQ(held.size(), c.held.size());
        for (int f = 0; f < int(held.size()); ++f) {
            EXPECT_EQ(held[f], c.held[f]) << Fields[f].name.toStdString();
            // QVariant compares numbers of different types by value, so an int 3 would equal a
            // qint64 3. The type needs a check of its own.
            EXPECT_EQ(held[f].typeId(), c.held[f].typeId()) << Fields[f].name.toStdString();
        }
        mTable->post();
        // As stored: blank where it was blank (an empty text may read as NULL).
        const QVariantList stored = mTable->values();
        for (int f = 0; f < int(stored.size()); ++f) {
            if (isBlank(c.held[f]))
                EXPECT_TRUE(isBlank(stored[f])) << Fields[f].name.toStdString();
            else
                EXPECT_EQ(stored[f], c.held[f]) << Fields[f].name.toStdString();
        }
        // Editing the row just posted starts from it as stored, and a field
        // set to NULL or from another kind is stored so.
        mTable->edit();
        const QVariantList editing = mTable->values();
        for (int f = 0; f < int(stored.size()); ++f) {
            EXPECT_EQ(editing[f], stored[f]) << Fields[f].name.toStdString();
            EXPECT_EQ(editing[f].typeId(), stored[f].typeId()) << Fields[f].name.toStdString();
        }
        mTable->setNull(u"POZNAMKA");
        mTable->setValue(u"ZAST", QStringLiteral("2"));
        mTable->post();
        EXPECT_TRUE(mTable->isNull(u"POZNAMKA"));
        EXPECT_EQ(mTable->value(u"ZAST"), QVariant(2.0));
        // A field the edit did not touch must come through the second post unchanged.
        EXPECT_EQ(mTable->value(u"DR_ZKR"), stored[2]);
    }
    // Three starting rows and one for each case: 3 + 4 = 7. The edits in the loop add none.
    EXPECT_EQ(storedRows(), 3 + int(std::size(cases)));
}

// Each typed setter is compared with setValue on the same field of the same pending row, so no
// expected result is written out here.
TEST_P(Editing, TypedSettersHoldWhatSetValueHoldsAndRefuseWhatItRefuses)
{
    const struct
    {
        const char *name;
        std::function<void(Table &)> set;
        int field;
        // The value that setValue is given for comparison, in the type the typed setter takes.
        QVariant same;
    } cases[] = {
        {"whole into whole", [](Table &t) { t.setInteger(1, 7); }, 1, qint64(7)},
        {"whole into text", [](Table &t) { t.setInteger(2, 12); }, 2, qint64(12)},
        {"whole into real", [](Table &t) { t.setInteger(3, 2); }, 3, qint64(2)},
        {"real into real", [](Table &t) { t.setFloat(3, 0.5); }, 3, 0.5},
        {"real into whole", [](Table &t) { t.setFloat(1, 3.0); }, 1, 3.0},
        {"text into text", [](Table &t) { t.setText(2, QStringLiteral("č")); }, 2, QStringLiteral("č")},
        {"text into whole", [](Table &t) { t.setText(1, QStringLiteral(" 15")); }, 1, QStringLiteral(" 15")},
        {"text into memo", [](Table &t) { t.setText(4, QStringLiteral("dlouhá")); }, 4, QStringLiteral("dlouhá")},
        {"empty text into real", [](Table &t) { t.setText(3, QString("")); }, 3, QString("")},
        {"null text into text", [](Table &t) { t.setText(2, QString()); }, 2, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        mTable->append();
        c.set(*mTable);
        // Has to be read before setValue overwrites the field on the next line.
        const QVariant typed = mTable->value(c.field);
        mTable->setValue(c.field, c.same);
        const QVariant given = mTable->value(c.field);
        EXPECT_EQ(typed, given);
        EXPECT_EQ(typed.typeId(), given.typeId());
        // Drops the row, so nothing is stored and the next case starts from a blank one.
        mTable->cancel();
    }
    mTable->append();
    EXPECT_THROW(mTable->setText(2, QStringLiteral("SMRK")), DataError);
    EXPECT_THROW(mTable->setText(1, QStringLiteral("abc")), DataError);
    EXPECT_THROW(mTable->setFloat(1, 1.5), DataError);
    // With five fields the last position is 4, so 5 is the first one out of range.
    EXPECT_THROW(mTable->setInteger(int(Fields.size()), 1), DataError);
    mTable->cancel();
    EXPECT_THROW(mTable->setInteger(1, 1), DataError); // not editing
}

TEST_P(Editing, CancelledEditsAndInsertsLeaveTheRowsAndTheNextRowAsTheyWere)
{
    mTable->first(); // (1, 10, SM)
    // A copy of the values, taken before the edit, to compare with at each later stage.
    const QVariantList before = mTable->values();
    mTable->edit();
    mTable->setValue(u"DR_ZKR", QStringLiteral("XX"));
    mTable->setValue(u"ZAST", QStringLiteral("0,1"));
    mTable->cancel();
    EXPECT_EQ(mTable->values(), before);
    // A new row after a cancelled edit holds nothing of it, and an edit
    // after a cancelled insert starts from the stored row.
    mTable->append();
    // An invalid QVariant is NULL. A leftover "XX" or 0.1 from the cancelled edit would show up
    // here.
    for (int f = 0; f < int(Fields.size()); ++f)
        EXPECT_FALSE(mTable->value(f).isValid()) << Fields[f].name.toStdString();
    mTable->setValue(u"ID", 40);
    mTable->setValue(u"DR_ZKR", QStringLiteral("YY"));
    mTable->cancel();
    mTable->first();
    mTable->edit();
    EXPECT_EQ(mTable->values(), before);
    // Posting an edit in which nothing was set must leave the row as it was.
    mTable->post();
    EXPECT_EQ(mTable->values(), before);
    EXPECT_EQ(storedRows(), 3);
    EXPECT_EQ(walk(*mTable).first(), before);
}

// Here setValue accepts the text and the refusal comes only from post, so the pending row must
// outlive the storage's error, both for an insert and for an edit.
TEST_P(Editing, ARowTheStorageRefusesStaysBeingEditedAndTheTableAsItWas)
{
    if (GetParam() == Kind::Memory)
        GTEST_SKIP() << "memory holds any text";
    const QList<QVariantList> rows = walk(*mTable);
    // A character neither file's code page has.
    const QString refused = QStringLiteral("中");
    mTable->append();
    mTable->setValue(u"VAZBA", 5);
    mTable->setValue(u"ID", 50);
    // One character fits the field's length of 3, so this passes.
    mTable->setValue(u"DR_ZKR", refused);
    // Any exception type will do, since the test does not tie the two file formats to a common
    // one.
    EXPECT_ANY_THROW(mTable->post());
    EXPECT_EQ(mTable->state(), Table::State::Insert);
    EXPECT_EQ(mTable->value(u"DR_ZKR"), QVariant(refused));
    EXPECT_EQ(mTable->value(u"ID"), QVariant(qint64(50)));
    EXPECT_EQ(storedRows(), 3);
    // The same insert is corrected and posted without a new append, and adds exactly one row.
    mTable->setValue(u"DR_ZKR", QStringLiteral("DB"));
    mTable->post();
    EXPECT_EQ(mTable->asString(u"DR_ZKR"), QStringLiteral("DB"));
    EXPECT_EQ(storedRows(), 4);

    mTable->first();
    mTable->edit();
    mTable->setValue(u"DR_ZKR", refused);
    EXPECT_ANY_THROW(mTable->post());
    EXPECT_EQ(mTable->state(), Table::State::Edit);
    mTable->cancel();
    QList<QVariantList> expected = rows;
    // (5, 50) sorts after the starting rows, so adding it at the end matches the order of walk().
    // ZAST and POZNAMKA were not set and are expected blank.
    expected.append({qint64(5), qint64(50), QStringLiteral("DB"), QVariant(), QVariant()});
    const QList<QVariantList> now = walk(*mTable);
    // Stops the test on a wrong count, before the loop could index past the end of the expected
    // rows.
    ASSERT_EQ(now.size(), expected.size());
    for (qsizetype r = 0; r < now.size(); ++r)
        for (int f = 0; f < int(Fields.size()); ++f)
            EXPECT_TRUE(isBlank(expected[r][f]) ? isBlank(now[r][f]) : now[r][f] == expected[r][f])
                << r << ' ' << Fields[f].name.toStdString();
}

// The kind's name becomes the end of the test name, as in Kinds/Editing.HooksFireInOrder/dBase.
// GoogleTest allows only letters, digits and underscores there, and names must differ.
INSTANTIATE_TEST_SUITE_P(Kinds, Editing, ::testing::Values(Kind::Memory, Kind::Dbase, Kind::Paradox),
                         [](const auto &info) { return std::string(kindName(info.param)); });
