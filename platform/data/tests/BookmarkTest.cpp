// Bookmarks name a row, not a position: they follow the row through moves
// and through other cursors' inserts, and go stale when the row goes away.

#include "Fixtures.h"

#include <gtest/gtest.h>

using namespace platform::data;
using namespace platform::data::test;

namespace {

const FieldDefs Fields{{QStringLiteral("VAZBA"), FieldType::Integer, 10},
                       {QStringLiteral("ID"), FieldType::Integer, 10},
                       {QStringLiteral("DR_ZKR"), FieldType::String, 3}};

class Bookmarks : public ::testing::TestWithParam<Kind>
{
protected:
    void SetUp() override
    {
        mTable = makeTable(GetParam(), mFolder, QStringLiteral("DREVINA"), Fields,
                           {{1, 10, "SM"}, {1, 12, "BK"}, {2, 14, "JD"}, {2, 16, "DB"}}, 2);
        mTable->setIndexFieldNames(QStringLiteral("VAZBA;ID"));
    }

    /// Puts `cursor` on the row with this ID.
    static void goTo(Table &cursor, int id)
    {
        ASSERT_TRUE(cursor.locate(QStringLiteral("ID"), {id}));
    }

    Folder mFolder;
    std::unique_ptr<Table> mTable;
};

} // namespace

TEST_P(Bookmarks, FollowTheRowThroughMovesAndOtherCursorsInserts)
{
    goTo(*mTable, 14);
    const Bookmark mark = mTable->bookmark();
    ASSERT_FALSE(mark.isEmpty());

    // Rows inserted before it by another cursor shift its position.
    auto other = mTable->newCursor();
    appendRow(*other, {0, 1, "BO"});
    appendRow(*other, {1, 11, "MD"});
    mTable->last();
    EXPECT_TRUE(mTable->bookmarkValid(mark));
    ASSERT_TRUE(mTable->gotoBookmark(mark));
    EXPECT_EQ(mTable->asString(u"DR_ZKR"), QStringLiteral("JD"));
    EXPECT_EQ(mTable->recordNumber(), 5);
    EXPECT_FALSE(mTable->eof());
    EXPECT_FALSE(mTable->bof());
    mTable->next();
    EXPECT_EQ(mTable->asInteger(u"ID"), 16) << "the walk goes on from the bookmarked row";

    // Another cursor over the same table can use it, in its own order.
    other->setIndexFieldNames(QStringLiteral("DR_ZKR"));
    ASSERT_TRUE(other->gotoBookmark(mark));
    EXPECT_EQ(other->asInteger(u"ID"), 14);
}

TEST_P(Bookmarks, GoStaleWhenTheRowIsGoneOrHidden)
{
    goTo(*mTable, 12);
    const Bookmark mark = mTable->bookmark();

    // A range that leaves the row out hides it; the cursor stays where it is.
    mTable->setRange({2}, {2});
    EXPECT_FALSE(mTable->bookmarkValid(mark));
    EXPECT_FALSE(mTable->gotoBookmark(mark));
    EXPECT_EQ(mTable->asInteger(u"ID"), 14);
    mTable->cancelRange();
    mTable->setFilter([](const Record &) { return false; });
    EXPECT_FALSE(mTable->gotoBookmark(mark));
    mTable->setFilter({});
    EXPECT_TRUE(mTable->bookmarkValid(mark));

    // Another cursor deletes the row: the bookmark is stale, not another row's.
    auto other = mTable->newCursor();
    goTo(*other, 12);
    other->remove();
    goTo(*mTable, 16);
    EXPECT_FALSE(mTable->bookmarkValid(mark));
    EXPECT_FALSE(mTable->gotoBookmark(mark));
    EXPECT_EQ(mTable->asInteger(u"ID"), 16);
    appendRow(*other, {1, 12, "BK"}); // the same key again is a new row
    EXPECT_FALSE(mTable->gotoBookmark(mark));
}

TEST_P(Bookmarks, AreEmptyWithoutACurrentRow)
{
    mTable->append();
    EXPECT_TRUE(mTable->bookmark().isEmpty()) << "a row being inserted has no place yet";
    mTable->cancel();

    mTable->setRange({3}, {3});
    const Bookmark none = mTable->bookmark();
    EXPECT_TRUE(none.isEmpty());
    mTable->cancelRange();
    EXPECT_FALSE(mTable->gotoBookmark(none));
    EXPECT_FALSE(mTable->gotoBookmark(Bookmark()));

    const Bookmark mark = mTable->bookmark();
    mTable->close();
    EXPECT_TRUE(mTable->bookmark().isEmpty());
    EXPECT_FALSE(mTable->bookmarkValid(mark));
    mTable->open();
    EXPECT_TRUE(mTable->gotoBookmark(mark)) << "closing a cursor leaves the table's rows as they were";
}

TEST_P(Bookmarks, GoingToOnePostsTheRowBeingEdited)
{
    const Bookmark first = mTable->bookmark();
    goTo(*mTable, 16);
    mTable->edit();
    mTable->setValue(u"DR_ZKR", QStringLiteral("DBZ"));
    ASSERT_TRUE(mTable->gotoBookmark(first));
    EXPECT_EQ(mTable->state(), Table::State::Browse);
    goTo(*mTable, 16);
    EXPECT_EQ(mTable->asString(u"DR_ZKR"), QStringLiteral("DBZ"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, Bookmarks, ::testing::Values(Kind::Memory, Kind::Dbase, Kind::Paradox),
                         [](const auto &info) { return std::string(kindName(info.param)); });

TEST(Bookmark, OfATableThatWasClosedForGoodIsStale)
{
    auto table = Table::createInMemory(QStringLiteral("A"), Fields);
    appendRow(*table, {1, 1, "SM"});
    table->first();
    const Bookmark mark = table->bookmark();
    table.reset();
    auto again = Table::createInMemory(QStringLiteral("A"), Fields);
    appendRow(*again, {1, 1, "SM"});
    EXPECT_FALSE(again->gotoBookmark(mark));
}
