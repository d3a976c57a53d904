#include "Fixtures.h"

#include "platform/data/DataError.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace platform::data;
using namespace platform::data::test;

namespace {

const FieldDefs ParentFields{{QStringLiteral("ID"), FieldType::Integer, 10}};
const FieldDefs ChildFields{{QStringLiteral("VAZBA"), FieldType::Integer, 10},
                            {QStringLiteral("ID"), FieldType::Integer, 10},
                            {QStringLiteral("NAZEV"), FieldType::String, 10}};

// Parents 1..12; child i belongs to parent (i * 7) % 13, so parent 0 is not
// in the parent table and some parents have no child, and children arrive in
// no order of their parent.
struct Family
{
    Family(Kind kind, Folder &folder)
    {
        QList<QVariantList> parentRows;
        for (int id = 1; id <= 12; ++id)
            parentRows.append(QVariantList{id});
        QList<QVariantList> childRows;
        for (int i = 1; i <= 60; ++i)
            if ((i * 7) % 13 != 5)
                childRows.append({(i * 7) % 13, 100 + i, QStringLiteral("d%1").arg(i)});
        parents = makeTable(kind, folder, QStringLiteral("ODDELENI"), ParentFields, parentRows);
        children = makeTable(kind, folder, QStringLiteral("DILEC"), ChildFields, childRows);
        children->setIndexFieldNames(QStringLiteral("VAZBA"));
        children->setMasterSource(parents.get(), QStringLiteral("ID"));
        expected = childRows;
    }

    /// The children of a parent, in the order they were appended.
    [[nodiscard]] QList<QVariantList> childrenOf(qint64 id) const
    {
        QList<QVariantList> rows;
        for (const QVariantList &row : expected)
            if (row[0].toLongLong() == id)
                rows.append(row);
        return rows;
    }

    std::unique_ptr<Table> parents;
    std::unique_ptr<Table> children;
    QList<QVariantList> expected;
};

class MasterDetail : public ::testing::TestWithParam<Kind>
{
protected:
    Folder mFolder;
};

} // namespace

TEST_P(MasterDetail, DetailShowsExactlyTheChildrenOfEachParent)
{
    Family family(GetParam(), mFolder);
    int parentsSeen = 0;
    for (family.parents->first(); !family.parents->eof(); family.parents->next()) {
        const qint64 id = family.parents->asInteger(u"id");
        SCOPED_TRACE(id);
        EXPECT_EQ(walk(*family.children), family.childrenOf(id));
        EXPECT_EQ(family.children->recordCount(), family.childrenOf(id).size());
        ++parentsSeen;
    }
    EXPECT_EQ(parentsSeen, 12);
    EXPECT_TRUE(family.childrenOf(5).isEmpty());
    ASSERT_TRUE(family.parents->locate(QStringLiteral("ID"), {5}));
    EXPECT_TRUE(family.children->isEmpty());
    EXPECT_TRUE(family.children->eof());
}

TEST_P(MasterDetail, DetailShowsTheChildrenOfParentsVisitedInAnyOrder)
{
    // Back and forth, from the last parent (whose children end the index) to
    // the first, the same parent twice, a parent without children between.
    Family family(GetParam(), mFolder);
    for (const int id : {12, 1, 6, 5, 4, 12, 11, 2, 2, 7, 5, 3, 1}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(family.parents->locate(QStringLiteral("ID"), {id}));
        EXPECT_EQ(walk(*family.children), family.childrenOf(id));
    }
    for (family.parents->last(); !family.parents->bof(); family.parents->prior()) {
        SCOPED_TRACE(family.parents->asInteger(u"ID"));
        EXPECT_EQ(family.children->recordCount(), family.childrenOf(family.parents->asInteger(u"ID")).size());
    }

    // A range within each parent's children, as a storey limits its
    // proposals to some kinds; a range ending before them, or starting after
    // its end, shows nothing.
    family.children->setIndexFieldNames(QStringLiteral("VAZBA;ID"));
    struct Limits
    {
        int id;
        QVariantList start, end;
        int from, to; // the children's IDs shown
    };
    const std::initializer_list<Limits> ranges{{7, {7, 110}, {7, 140}, 110, 140},  {2, {2, 0}, {2, 999}, 0, 999},
                                               {9, {9, 130}, {9, 150}, 130, 150},  {3, {3, 0}, {2, 999}, 1, 0},
                                               {3, {3, 150}, {3, 120}, 1, 0},      {12, {12, 100}, {12, 200}, 100, 200},
                                               {1, {1}, {1}, 0, 999},              {12, {12, 150}, {12, 160}, 150, 160}};
    // With the link, then with the range alone.
    for (const bool linked : {true, false}) {
        if (!linked)
            family.children->setMasterSource(nullptr, QString());
        for (const Limits &limits : ranges) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(linked ? "linked" : "alone").arg(limits.id).toStdString());
            ASSERT_TRUE(family.parents->locate(QStringLiteral("ID"), {limits.id}));
            family.children->setRange(limits.start, limits.end);
            QList<QVariantList> expected;
            for (const QVariantList &row : family.childrenOf(limits.id))
                if (row[1].toInt() >= limits.from && row[1].toInt() <= limits.to)
                    expected.append(row);
            EXPECT_EQ(walk(*family.children), expected);
        }
    }
}

TEST_P(MasterDetail, NewChildTakesTheLinkAndDeletingAllRemovesOnlyTheseChildren)
{
    Family family(GetParam(), mFolder);
    ASSERT_TRUE(family.parents->locate(QStringLiteral("ID"), {3}));
    family.children->append();
    family.children->setValue(u"ID", 999);
    family.children->post();
    EXPECT_EQ(family.children->asInteger(u"VAZBA"), 3);
    EXPECT_EQ(family.children->recordCount(), family.childrenOf(3).size() + 1);

    // Delete every child of parent 3 from the last, as the cascades do.
    for (family.children->last(); !family.children->isEmpty(); family.children->last())
        family.children->remove();
    ASSERT_TRUE(family.parents->locate(QStringLiteral("ID"), {4}));
    EXPECT_EQ(walk(*family.children), family.childrenOf(4));

    family.children->setMasterSource(nullptr, QString());
    EXPECT_EQ(family.children->recordCount(), family.expected.size() - family.childrenOf(3).size());
}

TEST_P(MasterDetail, ThreeLevelsFollowTheTopMaster)
{
    Family family(GetParam(), mFolder);
    QList<QVariantList> grandRows;
    for (const QVariantList &child : family.expected)
        grandRows.append({child[1], child[1].toLongLong() * 10, QStringLiteral("g")});
    auto grandchildren = makeTable(GetParam(), mFolder, QStringLiteral("POROST"), ChildFields, grandRows);
    grandchildren->setIndexFieldNames(QStringLiteral("VAZBA;ID"));
    grandchildren->setMasterSource(family.children.get(), QStringLiteral("ID"));

    ASSERT_TRUE(family.parents->locate(QStringLiteral("ID"), {7}));
    const QList<QVariantList> children = family.childrenOf(7);
    ASSERT_FALSE(children.isEmpty());
    EXPECT_EQ(family.children->asInteger(u"ID"), children[0][1].toLongLong());
    ASSERT_EQ(grandchildren->recordCount(), 1);
    EXPECT_EQ(grandchildren->asInteger(u"VAZBA"), children[0][1].toLongLong());

    family.parents->locate(QStringLiteral("ID"), {5}); // no children
    EXPECT_TRUE(family.children->isEmpty());
    EXPECT_TRUE(grandchildren->isEmpty());

    // A closed master shows its details nothing; opened again, it leads them.
    int opened = 0;
    family.parents->setHook(Table::Event::AfterOpen, [&](Table &) { ++opened; });
    family.parents->close();
    EXPECT_FALSE(family.parents->isOpen());
    EXPECT_THROW((void)family.parents->value(0), DataError);
    EXPECT_TRUE(family.children->isEmpty());
    family.parents->open();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(walk(*family.children), family.childrenOf(1));
}

TEST_P(MasterDetail, DetailsFollowEveryMoveOfTheTopMasterHoweverLateTheyAreRead)
{
    // Details go to their first row when they are next read; what a reader
    // sees, and the hooks that fire, are as if they went at every move.
    Family family(GetParam(), mFolder);
    QList<QVariantList> grandRows;
    for (const QVariantList &child : family.expected)
        grandRows.append({child[1], child[1].toLongLong() * 10, QStringLiteral("g")});
    auto grandchildren = makeTable(GetParam(), mFolder, QStringLiteral("POROST"), ChildFields, grandRows);
    grandchildren->setIndexFieldNames(QStringLiteral("VAZBA;ID"));
    grandchildren->setMasterSource(family.children.get(), QStringLiteral("ID"));
    const auto firstChildOf = [&](qint64 id) { return family.childrenOf(id).value(0).value(1).toLongLong(); };

    // Read from the bottom up, without the middle level in between.
    for (const int id : {7, 3, 9}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(family.parents->locate(QStringLiteral("ID"), {id}));
        EXPECT_EQ(grandchildren->asInteger(u"VAZBA"), firstChildOf(id));
        EXPECT_TRUE(grandchildren->bof());
        EXPECT_EQ(family.children->asInteger(u"ID"), firstChildOf(id));
    }

    int scrolled = 0;
    grandchildren->setHook(Table::Event::AfterScroll, [&](Table &) { ++scrolled; });
    for (const int id : {1, 2, 3})
        family.parents->locate(QStringLiteral("ID"), {id});
    EXPECT_EQ(scrolled, 3);

    // Without the hook the details wait again; a detail being edited does
    // not: the master's move posts its row.
    grandchildren->setHook(Table::Event::AfterScroll, {});
    family.parents->locate(QStringLiteral("ID"), {4});
    EXPECT_EQ(scrolled, 3);
    ASSERT_TRUE(family.parents->locate(QStringLiteral("ID"), {7}));
    family.children->edit();
    family.children->setValue(u"NAZEV", QStringLiteral("upraveno"));
    family.parents->locate(QStringLiteral("ID"), {3});
    EXPECT_EQ(family.children->state(), Table::State::Browse);
    EXPECT_EQ(family.children->asInteger(u"ID"), firstChildOf(3));
    ASSERT_TRUE(family.parents->locate(QStringLiteral("ID"), {7}));
    EXPECT_EQ(family.children->asString(u"NAZEV"), QStringLiteral("upraveno"));

    // A master that goes away leaves its detail where its last move put it.
    family.parents->locate(QStringLiteral("ID"), {9});
    family.parents.reset();
    EXPECT_EQ(family.children->asInteger(u"ID"), firstChildOf(9));
    EXPECT_EQ(family.children->recordCount(), family.expected.size());
}

TEST_P(MasterDetail, MasterRowsSharingAKeyShowTheSameDetailRowsAndRowsAddedUnderThem)
{
    // The children lead a detail linked by their parent: master rows in a
    // run share a key, and rows another cursor adds join the detail's view.
    Family family(GetParam(), mFolder);
    family.children->setMasterSource(nullptr, QString());
    QList<QVariantList> cousinRows;
    for (int vazba = 0; vazba < 13; vazba += 2)
        cousinRows.append({vazba, 500 + vazba, QStringLiteral("c")});
    auto cousins = makeTable(GetParam(), mFolder, QStringLiteral("POROST"), ChildFields, cousinRows);
    cousins->setIndexFieldNames(QStringLiteral("VAZBA"));
    cousins->setMasterSource(family.children.get(), QStringLiteral("VAZBA"));
    const auto cousinsOf = [&](qint64 vazba) {
        QList<QVariantList> rows;
        for (const QVariantList &row : std::as_const(cousinRows))
            if (row[0].toLongLong() == vazba)
                rows.append(row);
        return rows;
    };

    for (family.children->first(); !family.children->eof(); family.children->next()) {
        const qint64 vazba = family.children->asInteger(u"VAZBA");
        SCOPED_TRACE(vazba);
        EXPECT_EQ(walk(*cousins), cousinsOf(vazba));
    }

    family.children->first();
    const qint64 vazba = family.children->asInteger(u"VAZBA");
    const auto writer = cousins->newCursor();
    writer->open();
    writer->append();
    writer->setValue(u"VAZBA", vazba);
    writer->setValue(u"ID", 999);
    writer->post();
    cousinRows.append({vazba, 999, QStringLiteral("")});
    family.children->next();
    ASSERT_EQ(family.children->asInteger(u"VAZBA"), vazba);
    EXPECT_EQ(cousins->recordCount(), cousinsOf(vazba).size());
}

TEST_P(MasterDetail, RangeOnACompoundKeyTakesTheRowsOfOneForestType)
{
    const FieldDefs fields{{QStringLiteral("LT"), FieldType::String, 5},
                           {QStringLiteral("PLO"), FieldType::String, 3},
                           {QStringLiteral("PLT"), FieldType::String, 5}};
    const QList<QVariantList> rows{
        {"3K", "10", "a"}, {"4K", "10", "b"}, {"3Kp", "10", "c"}, {"3J", "999", "d"},
        {"3K", "999", "e"}, {"3L", "1", "f"},  {"3K", "", "g"},   {"3Kz", "999", "h"},
    };
    auto table = makeTable(GetParam(), mFolder, QStringLiteral("PLT_LT"), fields, rows);
    table->setIndexFieldNames(QStringLiteral("LT;PLO"));
    table->setRange({QStringLiteral("3K"), QString()}, {QStringLiteral("3Kz"), QStringLiteral("999")});
    QStringList seen;
    for (const QVariantList &row : walk(*table))
        seen.append(row[2].toString());
    // Both ends are included and compared field by field, so the subtypes
    // of the forest type ("3Kp", "3Kz") are in the range as well.
    EXPECT_EQ(seen, (QStringList{"g", "a", "e", "c", "h"}));
}

TEST_P(MasterDetail, LinksAndRangesGivenInOtherKindsFindTheRowsOfTheirFields)
{
    // The master's link values and the range ends come as int, real number
    // or NULL; the keys compare in the kinds of the detail's fields.
    const FieldDefs parentFields{{QStringLiteral("ID"), FieldType::Float}};
    const FieldDefs childFields{{QStringLiteral("VAZBA"), FieldType::Integer, 10},
                                {QStringLiteral("ID"), FieldType::Float},
                                {QStringLiteral("NAZEV"), FieldType::String, 10}};
    auto parents = makeTable(GetParam(), mFolder, QStringLiteral("ODDELENI"), parentFields, {{1.0}, {2.0}, {3.0}});
    auto children = makeTable(GetParam(), mFolder, QStringLiteral("DILEC"), childFields,
                              {{2, 21.0, "c"}, {1, 10.0, "a"}, {QVariant(), 5.0, "n"}, {2, 20.0, "b"}, {3, 30.0, "d"}});
    children->setIndexFieldNames(QStringLiteral("VAZBA;ID"));
    const auto names = [&] {
        QStringList seen;
        for (const QVariantList &row : walk(*children))
            seen.append(row[2].toString());
        return seen.join(QLatin1Char(' '));
    };
    const struct
    {
        QVariantList start;
        QVariantList end;
        const char *names;
    } ranges[] = {
        {{2}, {2}, "b c"},
        {{2.0}, {qint64(2)}, "b c"},
        {{2, 21}, {2, 21}, "c"},
        {{2, 20.5}, {3, 30}, "c d"},
        {{QVariant()}, {1}, "n a"},
        {{QVariant(), 5}, {QVariant(), 5}, "n"},
    };
    const auto typed = [](const QVariantList &values) {
        IndexKey key;
        for (const QVariant &value : values)
            key.append(KeyValue(value));
        return key;
    };
    for (const auto &r : ranges) {
        children->setRange(r.start, r.end);
        EXPECT_EQ(names(), QLatin1String(r.names)) << r.start.size() << " " << r.start.first().toString().toStdString();
        children->setRange(typed(r.start), typed(r.end));
        EXPECT_EQ(names(), QLatin1String(r.names)) << "typed " << r.start.size() << " " << r.start.first().toString().toStdString();
    }
    // A typed end that does not fit its field leaves the range as it was.
    EXPECT_THROW(children->setRange(typed({1}), typed({QStringLiteral("x")})), DataError);
    EXPECT_EQ(names(), QLatin1String("n"));
    children->cancelRange();
    children->setMasterSource(parents.get(), QStringLiteral("ID"));
    QStringList perParent;
    for (parents->first(); !parents->eof(); parents->next())
        perParent.append(names());
    EXPECT_EQ(perParent, (QStringList{"a", "b c", "d"}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, MasterDetail, ::testing::Values(Kind::Memory, Kind::Dbase, Kind::Paradox),
                         [](const auto &info) { return std::string(kindName(info.param)); });

TEST_P(MasterDetail, LinksByAnyRunOfTheMastersKeyFieldsShowTheRowsOfTheirValues)
{
    // The master is walked in its own key order, forwards and back; the
    // link's fields stand anywhere in that key, in its order or not, and in
    // the detail's kinds or not.
    const FieldDefs masterFields{{QStringLiteral("VAZBA"), FieldType::Integer, 10},
                                 {QStringLiteral("POR"), FieldType::String, 1},
                                 {QStringLiteral("ID"), FieldType::Integer, 10}};
    const QList<QVariantList> masterRows{{2, "b", 13}, {1, "a", 10}, {3, "a", 14}, {1, "b", 11}, {2, "a", 12}};
    const FieldDefs detailFields{{QStringLiteral("ID_M"), FieldType::Integer, 10},
                                 {QStringLiteral("ID_F"), FieldType::Float},
                                 {QStringLiteral("POR_M"), FieldType::String, 1},
                                 {QStringLiteral("VAZBA_M"), FieldType::Integer, 10},
                                 {QStringLiteral("NAZEV"), FieldType::String, 5}};
    QList<QVariantList> detailRows;
    for (const QVariantList &m : masterRows)
        for (int k = 0; k <= m[2].toInt() % 3; ++k)
            detailRows.append({m[2], m[2].toDouble(), m[1], m[0], QStringLiteral("n%1").arg(detailRows.size(), 2, 10, QLatin1Char('0'))});
    auto master = makeTable(GetParam(), mFolder, QStringLiteral("POROST"), masterFields, masterRows);
    master->setIndexFieldNames(QStringLiteral("VAZBA;POR;ID"));
    auto detail = makeTable(GetParam(), mFolder, QStringLiteral("ETAZ"), detailFields, detailRows);

    const struct
    {
        const char *link;
        const char *detailIndex;
        QList<int> masterColumns; ///< of the link fields, in the master's rows
        QList<int> detailColumns; ///< of the detail's index fields they meet
    } cases[] = {
        {"ID", "ID_M;NAZEV", {2}, {0}},                      // the last field of the master's key
        {"POR;ID", "POR_M;ID_M;NAZEV", {1, 2}, {2, 0}},      // the last two
        {"VAZBA;POR", "VAZBA_M;POR_M;NAZEV", {0, 1}, {3, 2}}, // the leading two
        {"VAZBA;ID", "VAZBA_M;ID_M;NAZEV", {0, 2}, {3, 0}},  // not one after another
        {"ID;POR", "ID_M;POR_M;NAZEV", {2, 1}, {0, 2}},      // another order
        {"ID", "ID_F;NAZEV", {2}, {1}},                      // a whole number meeting a real one
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.link);
        detail->setMasterSource(nullptr, QString());
        detail->setIndexFieldNames(QString::fromLatin1(c.detailIndex));
        detail->setMasterSource(master.get(), QString::fromLatin1(c.link));
        const auto expectedFor = [&](const QVariantList &m) {
            QStringList names;
            for (const QVariantList &row : std::as_const(detailRows)) {
                bool linked = true;
                for (qsizetype i = 0; i < c.masterColumns.size(); ++i)
                    linked = linked && row[c.detailColumns[i]].toString() == m[c.masterColumns[i]].toString();
                if (linked)
                    names.append(row[4].toString());
            }
            names.sort();
            return names;
        };
        const auto shown = [&] {
            QStringList names;
            for (const QVariantList &row : walk(*detail))
                names.append(row[4].toString());
            return names;
        };
        for (const bool forwards : {true, false}) {
            int visited = 0;
            for (forwards ? master->first() : master->last(); !(forwards ? master->eof() : master->bof());
                 forwards ? master->next() : master->prior()) {
                SCOPED_TRACE(master->asInteger(u"ID"));
                EXPECT_EQ(shown(), expectedFor(master->values()));
                ++visited;
            }
            EXPECT_EQ(visited, masterRows.size());
        }
    }
}

TEST_P(MasterDetail, ViewsLinkedAlikeAnswerAsEachAloneWhateverTheOrderTheyAreUsedIn)
{
    // Four views of the children linked to one parent, two over each index,
    // one of them limited to a range: they are asked in a changing order
    // while one of them adds, changes, moves to another parent and deletes
    // rows, and each answers as if it were the only one.
    Family family(GetParam(), mFolder);
    std::vector<std::unique_ptr<Table>> more;
    std::vector<Table *> views{family.children.get()};
    for (const QString &index : {QStringLiteral("VAZBA"), QStringLiteral("VAZBA;ID"), QStringLiteral("VAZBA;ID")}) {
        more.push_back(family.children->newCursor());
        more.back()->open();
        more.back()->setIndexFieldNames(index);
        more.back()->setMasterSource(family.parents.get(), QStringLiteral("ID"));
        views.push_back(more.back().get());
    }
    Table &ranged = *views.back();
    constexpr int RangeFrom = 120, RangeTo = 250;

    enum class Change { None, Rename, Move, Remove, Add };
    struct Step
    {
        int parent;
        size_t via; // the view that changes its first row
        Change change;
    };
    const std::initializer_list<Step> steps{
        {1, 0, Change::None},   {2, 1, Change::Rename}, {2, 2, Change::Move},   {3, 3, Change::Remove},
        {5, 1, Change::Add},    {5, 0, Change::None},   {12, 2, Change::Remove}, {4, 0, Change::Move},
        {5, 3, Change::Add},    {7, 1, Change::Remove}, {7, 2, Change::Rename}, {1, 0, Change::Add},
        {11, 3, Change::None},  {8, 0, Change::Remove},
    };
    QList<QVariantList> rows = family.expected;
    const auto byId = [](const QVariantList &a, const QVariantList &b) { return a[1].toInt() < b[1].toInt(); };
    const auto rowWithId = [&](qint64 id) {
        return std::find_if(rows.begin(), rows.end(), [&](const QVariantList &row) { return row[1] == id; });
    };
    int step = 0;
    for (const Step &s : steps) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(family.parents->locate(QStringLiteral("ID"), {s.parent}));
        ranged.setRange({s.parent, RangeFrom}, {s.parent, RangeTo});
        Table &via = *views[s.via];
        via.first();
        const qint64 id = via.isEmpty() ? -1 : via.asInteger(u"ID");
        ASSERT_TRUE(id >= 0 || s.change == Change::None || s.change == Change::Add);
        switch (s.change) {
        case Change::None:
            break;
        case Change::Rename:
            via.edit();
            via.setValue(u"NAZEV", QStringLiteral("r%1").arg(step));
            via.post();
            (*rowWithId(id))[2] = QStringLiteral("r%1").arg(step);
            break;
        case Change::Move:
            via.edit();
            via.setValue(u"VAZBA", s.parent + 1);
            via.post();
            (*rowWithId(id))[0] = s.parent + 1;
            break;
        case Change::Remove:
            via.remove();
            rows.erase(rowWithId(id));
            break;
        case Change::Add:
            via.append();
            via.setValue(u"VAZBA", s.parent);
            via.setValue(u"ID", 200 + step);
            via.setValue(u"NAZEV", QStringLiteral("a%1").arg(step));
            via.post();
            rows.append({s.parent, 200 + step, QStringLiteral("a%1").arg(step)});
            break;
        }
        QList<QVariantList> all, inRange;
        for (const QVariantList &row : std::as_const(rows))
            if (row[0].toInt() == s.parent) {
                all.append(row);
                if (row[1].toInt() >= RangeFrom && row[1].toInt() <= RangeTo)
                    inRange.append(row);
            }
        std::sort(all.begin(), all.end(), byId);
        std::sort(inRange.begin(), inRange.end(), byId);
        // Counted in one order, walked in the other, each from another view.
        for (size_t k = 0; k < views.size(); ++k) {
            Table &view = *views[(k + size_t(step)) % views.size()];
            const QList<QVariantList> &expected = &view == &ranged ? inRange : all;
            EXPECT_EQ(view.recordCount(), expected.size()) << k;
            EXPECT_EQ(view.isEmpty(), expected.isEmpty()) << k;
        }
        for (size_t k = views.size(); k-- > 0;) {
            Table &view = *views[(k + size_t(step)) % views.size()];
            QList<QVariantList> seen = walk(view);
            std::sort(seen.begin(), seen.end(), byId);
            EXPECT_EQ(seen, &view == &ranged ? inRange : all) << k;
        }
        ++step;
    }
}
