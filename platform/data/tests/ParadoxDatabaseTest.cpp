// Paradox tables through the database: creation, new fields, emptying and
// deleting with their companion files, the folder lock against the original
// engine and protected tables.

#include "Fixtures.h"

#include "platform/data/CommitGroup.h"
#include "platform/data/DataError.h"
#include "platform/data/NewRows.h"
#include "platform/data/Record.h"
#include "platform/data/Session.h"
#include "platform/data/TableData.h"
#include "platform/data/TypedReads.h"
#include "platform/paradox/writing/FolderLock.h"
#include "platform/paradox/reading/ParadoxFile.h"
#include "platform/paradox/reading/Table.h"
#include "platform/text/PathResolver.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <tuple>

using namespace platform::data;
using namespace platform::data::test;

namespace {

/// A keyed table of `rows` written through the folder's database, and the
/// same table opened from a second one: reads of rows written here and of
/// stored rows alike.
struct WrittenAndStored
{
    // The table is keyed on its first field and the rows are posted through the folder's own
    // database before the second one opens, so `stored` starts from files that already hold each
    // row. A test that wants later writes seen by `stored` has to make them through `opened`.
    WrittenAndStored(const QString &name, const FieldDefs &fields, const QList<QVariantList> &rows)
        : written(folder.database().createTable(name, fields, 1))
    {
        for (const QVariantList &row : rows)
            appendRow(*written, row);
        opened = std::make_unique<Database>(QStringLiteral("OPENED"), folder.path());
        stored = opened->openTable(name);
    }
    // The order of the members matters. `folder` comes first because `written` is created in its
    // directory, and destruction runs backwards: `stored` closes before `opened`, the database it
    // came from, and the folder goes last, after the tables and the database that use its files.
    Folder folder;
    std::unique_ptr<Table> written;
    std::unique_ptr<Database> opened;
    std::unique_ptr<Table> stored;
};

// Several tests read these fields from the file by position: 0 is ID, 1 is NAZEV and 2 is VYMERA.
// A field put in between would shift calls such as file.value(0, 2), which expects the area. Where
// a test passes 1 as the last argument of createTable, ID becomes the key.
const FieldDefs Fields{{QStringLiteral("ID"), FieldType::Integer},
                       {QStringLiteral("NAZEV"), FieldType::String, 20},
                       {QStringLiteral("VYMERA"), FieldType::Float}};

/// "Lokality" of two rows written into the folder through its database.
void writeTwoLocalities(Folder &folder)
{
    // The cursor closes when the function returns, so a database opened afterwards meets two
    // finished rows. The typed read tests count on these values: 1.5 also serves as a rounding
    // case, read as the whole number 2.
    auto table = folder.database().createTable(QStringLiteral("Lokality"), Fields, 1);
    appendRow(*table, {1, QStringLiteral("Lokalita 1"), 1.5});
    appendRow(*table, {2, QStringLiteral("Lokalita 2"), 3.0});
}

// Opening for writing creates an empty file and would truncate one already there, so this suits
// only names whose content does not matter. ASSERT_TRUE leaves this helper and not the calling
// test, which goes on after a failure here.
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

QStringList entries(const QString &folder)
{
    // Only plain files are listed; subfolders and hidden files are not, so tests that care about
    // leftovers of that sort list the directory themselves. QDir sorts by name unless told
    // otherwise, and the callers compare whole lists in that order.
    QStringList names = QDir(folder).entryList(QDir::Files);
    // The lock file belongs to the open database and not to a table, so it is taken out to let the
    // callers compare just the tables and their companions.
    names.removeAll(QString::fromLatin1(platform::paradox::FolderLock::kLockFileName));
    return names;
}

} // namespace

TEST(ParadoxDatabase, KeyedTableIsCreatedGrowsEmptiesAndIsDeleted)
{
    Folder folder;
    {
        // The cursor lives in this block alone. It has to be closed before the table is emptied,
        // replaced and deleted further down.
        auto table = folder.database().createTable(QStringLiteral("Lokality"), Fields, 1);
        // The rows are posted as 3, 1, 2 so that the file can show whether they were put in key
        // order: the row read back at position 0 must be number 1, which was posted second.
        for (int id : {3, 1, 2})
            appendRow(*table, {id, QStringLiteral("Lokalita %1 – č").arg(id), id * 1.5});
        EXPECT_EQ(table->indexFieldNames(), QStringList{QStringLiteral("ID")});
        // Both names differ in case from what is stored: the table was made as "Lokality" and the
        // field as "NAZEV". The refusal therefore shows that a duplicate field is recognised
        // without regard to case.
        EXPECT_THROW(folder.database().addField(QStringLiteral("LOKALITY"), {QStringLiteral("nazev"), FieldType::String, 5}),
                     DataError);
        // The field is added while `table` is still open. The cursor has to take on the new
        // layout: the added field reads as NULL in a row written before it existed, and the same
        // cursor can then write into it.
        folder.database().addField(QStringLiteral("LOKALITY"), {QStringLiteral("POZN"), FieldType::Memo});
        table->first();
        EXPECT_TRUE(table->isNull(u"POZN"));
        table->edit();
        // The text repeated twenty times has 17 * 20 = 340 characters, and it is later compared
        // whole with what the file gives back, so a memo cut short or split wrongly would show.
        table->setValue(u"POZN", QStringLiteral("Dlouhá poznámka, ").repeated(20));
        table->post();
    }
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Lokality.DB"));
    // The file is read here by the Paradox layer directly, past the database and its cursors, so
    // the checks below see what was really written and not rows held in memory.
    const platform::paradox::Table file(path);
    ASSERT_EQ(file.recordCount(), 3);
    EXPECT_EQ(file.fields().size(), 4);
    EXPECT_EQ(file.value(0, 1).as<QString>(), QStringLiteral("Lokalita 1 – č")); // key order
    EXPECT_EQ(file.value(0, 3).as<QString>(), QStringLiteral("Dlouhá poznámka, ").repeated(20));

    folder.database().emptyTable(QStringLiteral("lokality"));
    EXPECT_EQ(platform::paradox::Table(path).recordCount(), 0);

    // Creating it anew without a key replaces it, its primary index too.
    (void)folder.database().createTable(QStringLiteral("LOKALITY"), Fields);
    // The first table had a key and with it a primary index file. The new one has no key, so an
    // index left behind would belong to rows and a key that no longer exist; the list must hold
    // the table alone.
    EXPECT_EQ(entries(folder.path()), QStringList{QStringLiteral("Lokality.DB")});

    // Companion files go with the table whatever their case; others stay.
    for (const char *name : {"lokality.x02", "LOKALITY.Y02", "Lokality.XG0", "LOKALITY.YG0", "lokality.VAL",
                             "LOKALITY2.DB", "LOKALITY.TXT"})
        touch(QDir(folder.path()).filePath(QString::fromLatin1(name)));
    EXPECT_THROW(folder.database().deleteTable(QStringLiteral("NENI")), DataError); // no such table
    // The name is given with an extension and in another case than on the disk. Of the files
    // touched above, LOKALITY2.DB merely begins with the same letters and LOKALITY.TXT has the
    // same base name but no companion's extension, so these two must survive.
    folder.database().deleteTable(QStringLiteral("LOKALITY.db"));
    EXPECT_EQ(entries(folder.path()), (QStringList{QStringLiteral("LOKALITY.TXT"), QStringLiteral("LOKALITY2.DB")}));
}

TEST(ParadoxDatabase, AnUnkeyedTableUpdatesTheRightRowBeforeAndAfterADeletion)
{
    Folder folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Radky.DB"));
    {
        // Without a key there is no order but that of the records, so a row can be told from the
        // others only by its place in the file. This is why a deletion before it is worth testing.
        auto table = folder.database().createTable(QStringLiteral("Radky"), Fields);
        for (int id : {1, 2, 3, 4})
            appendRow(*table, {id, QStringLiteral("r%1").arg(id), 0.0});
        // Edited before and after an earlier row is deleted: the file keeps
        // each value on its own row.
        for (const auto &[id, area, drop] : {std::tuple{3, 3.5, false}, std::tuple{1, 0.0, true},
                                                 std::tuple{4, 4.5, false}}) {
            ASSERT_TRUE(table->locate(QStringLiteral("ID"), {id}));
            if (drop) {
                // Removing row 1 moves the later rows up by one: row 4 was the fourth record and
                // is now the third. The edit that follows must go to the new place, which gives
                // r2=0, r3=3.5 and r4=4.5.
                table->remove();
                continue;
            }
            table->edit();
            table->setValue(u"VYMERA", area);
            table->post();
        }
    }
    const platform::paradox::Table file(path);
    // The count is asserted because the loop below reads exactly three records by their positions.
    ASSERT_EQ(file.recordCount(), 3);
    QStringList rows;
    for (int i = 0; i < 3; ++i)
        rows.append(file.value(i, 1).as<QString>() + u'=' + QString::number(file.value(i, 2).as<double>()));
    EXPECT_EQ(rows, (QStringList{"r2=0", "r3=3.5", "r4=4.5"}));
}

TEST(ParadoxDatabase, ARowPostedAgainAsItWasWrittenChangesNothing)
{
    Folder folder;
    auto table = folder.database().createTable(QStringLiteral("Radky"), Fields, 1);
    appendRow(*table, {1, QStringLiteral("r1"), 1.5});
    // The count is taken after the append, so the comparisons below measure the later edits alone.
    const quint64 changes = table->data().changeCount();
    // A writer leaves its row in edit; the next move posts it as it is.
    table->edit();
    // Posting an edit in which no field was set leaves the change count where it was. Whoever
    // watches the count to learn whether the data moved must not be woken by such a post.
    table->post();
    EXPECT_EQ(table->data().changeCount(), changes);
    table->edit();
    table->setValue(u"VYMERA", 2.5);
    table->post();
    // One post of a really changed row raises the count by exactly one, which shows that the check
    // above did not pass merely because the count stands still.
    EXPECT_EQ(table->data().changeCount(), changes + 1);
    EXPECT_EQ(platform::paradox::Table(QDir(folder.path()).filePath(QStringLiteral("Radky.DB"))).value(0, 2).as<double>(),
              2.5);
}

TEST(ParadoxDatabase, FolderOfTheOriginalEngineOpensReadOnlyWithAWarning)
{
    // Messages meant for the user go to this object while it lives, so the test can count them and
    // read their text. It is made before the databases, because opening a table is what brings the
    // warning.
    platform::ui::ScopedInteraction interaction;
    QTemporaryDir dir;
    {
        // The block ends before the foreign lock file is placed. At that point our own database is
        // gone, and what `other` meets is the folder with a finished table and the original
        // engine's file.
        Database ours(QStringLiteral("NASE"), dir.path()); // takes our lock, and gives it back
        (void)ours.createTable(QStringLiteral("TAB"), Fields)->recordCount();
    }
    // An empty file of this name is enough: the test writes no content, so its presence in the
    // folder is what makes the tables read-only.
    touch(QDir(dir.path()).filePath(QStringLiteral("pdoxusrs.lck")));
    // The bytes are kept to be compared at the end, after an edit and a deletion were tried and
    // refused. A refusal that had already touched the file would show there.
    const QByteArray before = [&] {
        QFile file(QDir(dir.path()).filePath(QStringLiteral("TAB.DB")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    Database other(QStringLiteral("JINA"), dir.path());
    auto table = other.openTable(QStringLiteral("tab"));
    // The second cursor is opened on the same database so that the count of records below means
    // something: two openings, one warning.
    auto second = other.openTable(QStringLiteral("tab"));
    EXPECT_FALSE(table->isWritable());
    ASSERT_EQ(interaction->records().size(), 1); // told once
    EXPECT_EQ(interaction->records()[0].kind, platform::ui::ScriptedInteraction::Kind::Warning);
    EXPECT_TRUE(interaction->records()[0].text.contains(QStringLiteral("původní databázový stroj")));
    // The error is caught by hand because its text is checked as well as its type. FAIL stops the
    // test if edit() returns without throwing.
    try {
        table->edit();
        FAIL() << "no error";
    } catch (const DataError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("jen pro čtení"))) << error.what();
    }
    EXPECT_THROW(other.deleteTable(QStringLiteral("TAB")), DataError);
    QFile file(QDir(dir.path()).filePath(QStringLiteral("TAB.DB")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST(ParadoxDatabase, ReadOnlyDatabaseReadsBesideAnotherProgramWithoutLockOrWarning)
{
    platform::ui::ScopedInteraction interaction;
    QTemporaryDir dir;
    {
        Database ours(QStringLiteral("NASE"), dir.path());
        auto table = ours.createTable(QStringLiteral("KODY"), Fields, 1);
        appendRow(*table, {1, QStringLiteral("Kód č. 1"), 2.5});
    }
    // Another program writes the folder: it holds our lock.
    const platform::paradox::FolderLock writer(dir.path());
    ASSERT_TRUE(writer.isWritable());

    Database codeLists(QStringLiteral("CISELNIK"), dir.path(), nullptr, Database::Access::ReadOnly);
    auto table = codeLists.openTable(QStringLiteral("kody"));
    EXPECT_EQ(table->asString(u"NAZEV"), QStringLiteral("Kód č. 1"));
    EXPECT_FALSE(table->isWritable());
    // Refusal is checked at three levels: editing a row, changing the layout and deleting the
    // table. A read-only database must stop them all, since it holds no lock that would keep the
    // other writer away.
    EXPECT_THROW(table->edit(), DataError);
    EXPECT_THROW(codeLists.addField(QStringLiteral("KODY"), {QStringLiteral("X"), FieldType::Integer}), DataError);
    EXPECT_THROW(codeLists.deleteTable(QStringLiteral("KODY")), DataError);
    EXPECT_TRUE(interaction->records().isEmpty()); // nobody is told the folder is in use
}

TEST(ParadoxDatabase, PrivateDatabaseWritesWithoutALockOnlyWhereNobodyElseWrites)
{
    // A folder that tells of another writer opens its tables read-only, and
    // new tables are refused there; an empty one is written without a lock
    // file, and with the journal of its own finished changes gone.
    struct Case
    {
        const char *what;
        QString file; ///< in the folder before it is written; empty: none
        bool writable;
    };
    // The last case sets the limit of the rule: another table in the folder is no sign of a
    // writer, while a lock file or a journal is. The lock names come in lower and upper case, so a
    // comparison of exact names would not do.
    const QList<Case> cases{
        {"empty", QString(), true},
        {"our lock file", QString::fromLatin1(platform::paradox::FolderLock::kLockFileName), false},
        {"the lock in another case", QStringLiteral("vqv.lck"), false},
        {"the original engine's lock", QStringLiteral("PARADOX.LCK"), false},
        {"an unfinished change", QStringLiteral("KODY.DB.jnl"), false},
        {"another table", QStringLiteral("JINA.DB"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        platform::ui::ScopedInteraction interaction;
        QTemporaryDir dir;
        // The file has to be there before the database is made, since the folder's state at that
        // time is what the test is about.
        if (!c.file.isEmpty())
            touch(QDir(dir.path()).filePath(c.file));
        Database own(QStringLiteral("VLASTNI"), dir.path(), nullptr, Database::Access::Private);
        // The row is started by add() and the setters then fill it by field position. Field 2, the
        // area, is left unset and gets its value later through an ordinary edit.
        const auto fill = [](NewRows &rows) {
            rows.add();
            rows.setInteger(0, 1);
            rows.setText(1, u"Kód č. 1");
        };
        if (!c.writable) {
            EXPECT_THROW(own.createTableFrom(QStringLiteral("KODY"), Fields, 1, fill), DataError);
            // A refused creation must not leave a table begun and not finished; the file's absence
            // is checked besides the error.
            EXPECT_FALSE(QFileInfo::exists(QDir(dir.path()).filePath(QStringLiteral("KODY.DB"))));
            continue;
        }
        own.createTableFrom(QStringLiteral("KODY"), Fields, 1, fill);
        // The same table is written again over the one just created, so that both ways of writing
        // run without a lock file and both leave their traces, if any, for the listing below.
        own.replaceTableFrom(QStringLiteral("KODY"), Fields, 1, fill);
        auto table = own.openTable(QStringLiteral("KODY"));
        EXPECT_EQ(table->asString(u"NAZEV"), QStringLiteral("Kód č. 1"));
        EXPECT_TRUE(table->isWritable());
        table->edit();
        table->setValue(u"VYMERA", 2.5);
        table->post();
        // The cursor is closed before the folder is listed, so the list shows what stays after the
        // work and not what an open table may need.
        table.reset();
        // Hidden files are listed too, unlike in entries(), and the lock file is not filtered out.
        // A lock, a journal or a working file left behind would therefore make the comparison
        // fail.
        QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        left.removeAll(c.file);
        EXPECT_EQ(left, (QStringList{u"KODY.DB"_qs, u"KODY.PX"_qs}));
        EXPECT_TRUE(interaction->records().isEmpty());
    }
}

TEST(ParadoxDatabase, ProtectedTableIsWrittenOnlyWithARegisteredPassword)
{
    Folder folder;
    // The table is a copy in the temporary folder, because the test goes on to delete one of its
    // rows and the corpus itself must stay as it is.
    const QString name = folder.copyCorpus(QStringLiteral("paradox/paradoxdriver/encrypt/encrypted.db"));
    {
        auto table = folder.database().openTable(name); // no session: no passwords
        EXPECT_FALSE(table->isWritable());
        try {
            table->edit();
            FAIL() << "no error";
        } catch (const DataError &error) {
            EXPECT_TRUE(error.message().contains(QLatin1String("password"))) << error.what();
        }
    }
    const platform::text::PathResolver resolver(folder.path());
    Session session;
    // A wrong password is registered first, to show that having some password is not enough: the
    // table opens but stays read-only until the right one is known.
    session.addPassword(QStringLiteral("wrong"));
    Database *database = &session.addDatabase(QStringLiteral("DB_CHRAN"), folder.path(), resolver);
    EXPECT_FALSE(database->openTable(name)->isWritable());
    session.addPassword(QStringLiteral("123"));
    // The database is added again under the same alias after the password was registered, and the
    // pointer takes the new result. The table opened before was a temporary that closed at the end
    // of its statement, so no cursor is left from the first round.
    database = &session.addDatabase(QStringLiteral("DB_CHRAN"), folder.path(), resolver);
    auto table = database->openTable(name);
    ASSERT_TRUE(table->isWritable());
    // The count is taken while the table is whole; after one row is removed the file must hold one
    // fewer.
    const int rows = table->recordCount();
    table->last();
    table->edit();
    table->setValue(0, table->value(0)); // unchanged values still write the row
    table->post();
    table->remove();
    // The file is opened anew from the disk. That its rows can be counted and its header still
    // says encrypted shows that writing kept the protection and did not store the table in the
    // clear.
    const platform::paradox::Table file(QDir(folder.path()).filePath(name));
    EXPECT_EQ(file.recordCount(), rows - 1);
    EXPECT_TRUE(file.header().isEncrypted());
}

TEST(ParadoxDatabase, ReplacedTableHoldsItsRowsInKeyOrderAndLeavesNoOldCompanions)
{
    Folder folder;
    (void)folder.database().createTable(QStringLiteral("LOKALITY"), Fields, 1);
    // Old secondary indexes and the validity file are imitated by empty files in mixed case. They
    // describe the old layout, so they must not stay beside a table with other fields.
    for (const char *name : {"lokality.x02", "LOKALITY.Y02", "LOKALITY.VAL"})
        touch(QDir(folder.path()).filePath(QString::fromLatin1(name)));

    const FieldDefs fields{{QStringLiteral("KOD"), FieldType::String, 3}, {QStringLiteral("PLOCHA"), FieldType::Float}};
    // The rows come as b, a, c and must be stored as a, b, c. So record 0 holds "a", record 1
    // holds the area 2.5 that came with "b", and record 2, "c", has a NULL area.
    folder.database().replaceTable(QStringLiteral("Lokality.db"), fields, 1,
                                   {{QStringLiteral("b"), 2.5}, {QStringLiteral("a"), 1.25}, {QStringLiteral("c"), QVariant()}});
    // The table keeps the name it had, and only what the new one has stays beside it.
    EXPECT_EQ(entries(folder.path()), (QStringList{QStringLiteral("LOKALITY.DB"), QStringLiteral("LOKALITY.PX")}));
    const platform::paradox::Table file(QDir(folder.path()).filePath(QStringLiteral("LOKALITY.DB")));
    ASSERT_EQ(file.recordCount(), 3);
    EXPECT_EQ(file.header().keyFieldCount, 1);
    EXPECT_EQ(file.value(0, 0).as<QString>(), QStringLiteral("a"));
    EXPECT_EQ(file.value(1, 1).as<double>(), 2.5);
    EXPECT_TRUE(file.value(2, 1).isNull());
    auto table = folder.database().openTable(QStringLiteral("lokality"));
    EXPECT_EQ(walk(*table).size(), 3);

    // Replaced again without a key and without rows: an empty table and no index.
    table.reset();
    // No table of this name is in the folder, so the call creates it and keeps the name as it was
    // given, in lower case. With no key fields and no rows the file must still be a readable table
    // of zero records.
    folder.database().replaceTable(QStringLiteral("nova.db"), fields, 0, {});
    EXPECT_TRUE(entries(folder.path()).contains(QStringLiteral("nova.db")));
    EXPECT_EQ(platform::paradox::Table(QDir(folder.path()).filePath(QStringLiteral("nova.db"))).recordCount(), 0);
}

TEST(ParadoxDatabase, ReplacedTableLeavesOutRowsWhoseKeyAnEarlierRowHas)
{
    Folder folder;
    const FieldDefs fields{{QStringLiteral("KOD"), FieldType::String, 3}, {QStringLiteral("PLOCHA"), FieldType::Float}};
    QList<qsizetype> leftOut;
    // The callback gets the position of a left out row in the list passed in, counted from zero.
    // Here b and a stand at 0 and 1, and their repetitions at 2 and 3 are the ones reported.
    folder.database().replaceTable(
        QStringLiteral("tab.db"), fields, 1,
        {{QStringLiteral("b"), 1.0}, {QStringLiteral("a"), 2.0}, {QStringLiteral("b"), 3.0}, {QStringLiteral("a"), 4.0}},
        [&](qsizetype row) { leftOut.append(row); });
    // The order in which the callback is called is not part of what is tested, so the positions
    // are sorted before they are compared.
    std::sort(leftOut.begin(), leftOut.end());
    EXPECT_EQ(leftOut, (QList<qsizetype>{2, 3}));
    const platform::paradox::Table file(QDir(folder.path()).filePath(QStringLiteral("tab.db")));
    ASSERT_EQ(file.recordCount(), 2);
    EXPECT_EQ(file.value(0, 1).as<double>(), 2.0); // the first "a"
    EXPECT_EQ(file.value(1, 1).as<double>(), 1.0); // the first "b"
}

TEST(ParadoxDatabase, TableWrittenElsewhereMovesInPlaceOfTheOldOne)
{
    Folder folder;
    (void)folder.database().createTable(QStringLiteral("VYSL"), Fields, 1);
    touch(QDir(folder.path()).filePath(QStringLiteral("VYSL.X02")));
    // The other folder lies inside the table's own one. entries() lists files alone, so this
    // subfolder does not disturb the checks on the folder's content.
    QTemporaryDir bokem(QDir(folder.path()).filePath(QStringLiteral(".bokem-XXXXXX")));
    {
        // This database ends with the block, before its files are moved away, so nothing holds
        // them open. Both files are made with no key, while the table they are to replace has one.
        Database jinde(QStringLiteral("BOKEM"), bokem.path());
        const FieldDefs fields{{QStringLiteral("KOD"), FieldType::String, 3}};
        jinde.replaceTable(QStringLiteral("vysl.db"), fields, 0, {{QStringLiteral("a")}});
        jinde.replaceTable(QStringLiteral("jine.db"), fields, 0, {});
    }
    // The new file must bear the name of the table it replaces, apart from case: "jine.db" is
    // refused for VYSL, while "vysl.db" is accepted below.
    EXPECT_THROW(folder.database().moveTableInto(QStringLiteral("VYSL"), QDir(bokem.path()).filePath(QStringLiteral("jine.db"))),
                 DataError);
    folder.database().moveTableInto(QStringLiteral("VYSL"), QDir(bokem.path()).filePath(QStringLiteral("vysl.db")));
    // The old name stays, the old key and index are gone with the old rows.
    EXPECT_TRUE(entries(folder.path()).contains(QStringLiteral("VYSL.DB")));
    EXPECT_FALSE(entries(folder.path()).contains(QStringLiteral("VYSL.PX")));
    EXPECT_FALSE(entries(folder.path()).contains(QStringLiteral("VYSL.X02")));
    EXPECT_EQ(platform::paradox::Table(QDir(folder.path()).filePath(QStringLiteral("VYSL.DB"))).recordCount(), 1);
    // The file is moved and not copied, so it must be gone from the folder it was written in.
    EXPECT_FALSE(QFile::exists(QDir(bokem.path()).filePath(QStringLiteral("vysl.db"))));
}

TEST(ParadoxDatabase, TablesWrittenElsewhereMoveInTogetherOrNotAtAll)
{
    Folder folder;
    const FieldDefs fields{{QStringLiteral("KOD"), FieldType::String, 3}};
    const QStringList names{QStringLiteral("PRVNI.DB"), QStringLiteral("DRUHA.DB"), QStringLiteral("TRETI.DB")};
    QTemporaryDir bokem(QDir(folder.path()).filePath(QStringLiteral(".bokem-XXXXXX")));
    QList<std::pair<QString, QString>> tables;
    for (const QString &name : names) {
        folder.database().replaceTable(name, fields, 1, {{QStringLiteral("old")}});
        // Cutting off ".DB" gives each table a subfolder of its own, for example PRVNI for
        // PRVNI.DB. The files therefore do not lie directly in the outer folder, which the first
        // refused case below relies on.
        const QString made = QDir(bokem.path()).filePath(name.chopped(3));
        QDir().mkpath(made);
        // The database is a temporary, gone at the end of the statement, so the new files are free
        // to be moved when moveTablesInto gets their paths.
        Database(QStringLiteral("BOKEM"), made).replaceTable(name, fields, 1, {{QStringLiteral("new")}});
        // The target is named in lower case although the folder has it in upper case, so the move
        // has to find the old table whatever the case of its name.
        tables.append({name.toLower(), QDir(made).filePath(name)});
    }
    const auto rows = [&](const QString &name) {
        return walk(*folder.database().openTable(name));
    };
    // Any table refused (its new file missing, of another name, the old one
    // open), every one stays as it was.
    for (int refused = 0; refused < 3; ++refused) {
        // The fault is put on the last of the three tables, at index 2. By then the first two are
        // in order, so if they were moved before the third was examined, their rows would read
        // "new" and the loop below would catch it.
        QList<std::pair<QString, QString>> withRefused = tables;
        std::unique_ptr<Table> open;
        if (refused == 0)
            withRefused[2].second = QDir(bokem.path()).filePath(names[2]);
        else if (refused == 1)
            withRefused[2].second = tables[1].second;
        else
            open = folder.database().openTable(names[2]);
        EXPECT_THROW(folder.database().moveTablesInto(withRefused), DataError) << refused;
        // The cursor that caused the third refusal is closed before the tables are read, and it
        // must be closed before the real move too, since an open table is not replaced.
        open.reset();
        for (const QString &name : names)
            EXPECT_EQ(rows(name), (QList<QVariantList>{{QStringLiteral("old")}})) << name.toStdString();
    }
    folder.database().moveTablesInto(tables);
    for (const QString &name : names)
        EXPECT_EQ(rows(name), (QList<QVariantList>{{QStringLiteral("new")}})) << name.toStdString();
    // A move of several tables that succeeded leaves no journal: one that stayed would tell the
    // next opening of an unfinished change.
    for (const QString &entry : entries(folder.path()))
        EXPECT_FALSE(entry.endsWith(QStringLiteral(".jnl"))) << entry.toStdString();
}

TEST(ParadoxDatabase, TypedSettersOfNewRowsConvertAValueOfAnotherKindAsSetValueDoes)
{
    // Each typed setter into a field of its own kind and of the others, and
    // a text too long for its field: the table they write is the one the
    // same values give through setValue.
    const FieldDefs fields{{QStringLiteral("ID"), FieldType::Integer},
                           {QStringLiteral("NAZEV"), FieldType::String, 4},
                           {QStringLiteral("VYMERA"), FieldType::Float}};
    using Set = std::function<void(NewRows &)>;
    struct Case
    {
        const char *what;
        Set typed;
        Set byValue;
    };
    // One value gives two setters for the same field: one calls the typed function, the other
    // wraps the value in a QVariant and calls setValue. The lambdas copy what they capture,
    // because they are run long after this function has returned.
    const auto both = [](int field, auto value, auto typed) -> std::pair<Set, Set> {
        return {[=](NewRows &rows) { typed(rows, field, value); },
                [=](NewRows &rows) { rows.setValue(field, QVariant::fromValue(value)); }};
    };
    const auto text = [](NewRows &rows, int field, QString value) { rows.setText(field, value); };
    const auto whole = [](NewRows &rows, int field, qint64 value) { rows.setInteger(field, value); };
    const auto real = [](NewRows &rows, int field, double value) { rows.setFloat(field, value); };
    QList<Case> cases;
    // The pair is spread into a case with its description, so the list below reads as the
    // conversions tested: a kind of value, and the field it is put into by position (0 whole
    // number, 1 text of four letters, 2 number).
    const auto add = [&](const char *what, std::pair<Set, Set> sets) { cases.append({what, sets.first, sets.second}); };
    add("text into a whole number", both(0, QStringLiteral("42"), text));
    add("text into a number", both(2, QStringLiteral("2,5"), text));
    add("text too long", both(1, QStringLiteral("dlouhý"), text));
    add("whole number into a text", both(1, qint64(-17), whole));
    add("whole number into a number", both(2, qint64(7), whole));
    add("number into a whole number", both(0, 2.5, real));
    add("number into a text", both(1, 0.25, real));
    add("text of its own kind", both(1, QStringLiteral("kód"), text));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Folder folder;
        // The result is the row read back, or the text of the refusal in a list of one item. Both
        // outcomes thus have one type, and a typed setter that refuses where setValue converts, or
        // the other way round, makes the comparison fail.
        const auto write = [&](const QString &name, const Set &set) {
            try {
                folder.database().createTableFrom(name, fields, 0, [&](NewRows &rows) {
                    rows.add();
                    set(rows);
                });
                return folder.database().openTable(name)->values();
            } catch (const DataError &error) {
                // The part up to the first colon is dropped. The two tables have different names,
                // so the messages are compared by what follows it.
                return QVariantList{QString::fromUtf8(error.what()).section(u':', 1)};
            }
        };
        EXPECT_EQ(write(QStringLiteral("TYPED"), c.typed), write(QStringLiteral("VALUE"), c.byValue));
    }
}

TEST(ParadoxDatabase, TableWrittenInPlaceIsTheReplacedOneAndAFailureLeavesNothingOfIt)
{
    Folder folder;
    const FieldDefs fields{{QStringLiteral("KOD"), FieldType::String, 3}, {QStringLiteral("PLOCHA"), FieldType::Float}};
    // The rows are copied into the returned function, so a temporary list such as the one in
    // fill({}) may be gone when the function runs. Each row must be opened by add() before its
    // fields are set.
    const auto fill = [](const QList<QVariantList> &rows) {
        return [rows](NewRows &out) {
            for (const QVariantList &row : rows) {
                out.add();
                for (qsizetype i = 0; i < row.size(); ++i)
                    out.setValue(int(i), row[i]);
            }
        };
    };
    // The key "b" stands twice, at positions 0 and 2. With a callback the second one is left out
    // and reported; without one the same rows serve below as a failing input.
    const QList<QVariantList> rows{{QStringLiteral("b"), 1.0}, {QStringLiteral("a"), 2.0}, {QStringLiteral("b"), 3.0}};
    const auto fileBytes = [&](const QString &name) {
        QFile file(QDir(folder.path()).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // The file is a companion with no table beside it. Creating a table of that name must remove
    // it, or the new table would seem to have an index that was made for something else.
    touch(QDir(folder.path()).filePath(QStringLiteral("TADY.X02"))); // of no table
    QList<qsizetype> leftOut, leftOutHere;
    folder.database().replaceTable(QStringLiteral("nahr.db"), fields, 1, rows, [&](qsizetype r) { leftOut.append(r); });
    folder.database().createTableFrom(QStringLiteral("tady.db"), fields, 1, fill(rows),
                                      [&](qsizetype r) { leftOutHere.append(r); });
    EXPECT_EQ(leftOutHere, leftOut);
    // The two ways of writing are compared by the bytes of their files and not by rows, so a
    // difference in the header, the block layout or the index counts as well.
    EXPECT_EQ(fileBytes(QStringLiteral("tady.db")), fileBytes(QStringLiteral("nahr.db")));
    EXPECT_EQ(fileBytes(QStringLiteral("tady.px")), fileBytes(QStringLiteral("nahr.px")));
    EXPECT_FALSE(entries(folder.path()).contains(QStringLiteral("TADY.X02")));
    // The folder is searched for subfolders, hidden ones included, since entries() would not show
    // a working folder left by either call.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());

    // A table of that name (in any case) is not written over; a text too long
    // for its field or a repeated key without `leftOut` leaves nothing.
    const QStringList before = entries(folder.path());
    // The existing table is named in upper case and the check after it compares its bytes, so the
    // refusal has to come before anything is written.
    EXPECT_THROW(folder.database().createTableFrom(QStringLiteral("TADY"), fields, 1, fill({})), DataError);
    EXPECT_EQ(fileBytes(QStringLiteral("tady.db")), fileBytes(QStringLiteral("nahr.db")));
    for (const QList<QVariantList> &bad : {QList<QVariantList>{{QStringLiteral("příliš dlouhý"), 1.0}}, rows}) {
        // The kind of the exception is left open, as the two bad inputs may be refused in
        // different layers; what counts is that the folder then lists the same files as before.
        EXPECT_ANY_THROW(folder.database().createTableFrom(QStringLiteral("spatna.db"), fields, 1, fill(bad)));
        EXPECT_EQ(entries(folder.path()), before);
    }
}

TEST(ParadoxDatabase, FailedReplacementLeavesTheOldTableAsItWas)
{
    Folder folder;
    {
        // The cursor closes with the block. It must, because an open table is refused by
        // replaceTable, as the end of the test shows, and the failures in the loop would then have
        // another cause than the rows.
        auto table = folder.database().createTable(QStringLiteral("TAB"), Fields, 1);
        appendRow(*table, {1, QStringLiteral("stará"), 1.0});
    }
    // The name and the content of each file are joined into one array. A file that was added,
    // removed, renamed or changed makes it different, so one comparison covers the whole folder.
    const auto bytes = [&] {
        QByteArray all;
        for (const QString &name : entries(folder.path())) {
            QFile file(QDir(folder.path()).filePath(name));
            all += name.toLatin1() + (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        }
        return all;
    };
    const QByteArray before = bytes();
    const FieldDefs fields{{QStringLiteral("KOD"), FieldType::String, 3}};
    // The first input has a text longer than the three letters of its field, the second repeats a
    // key and gives no callback for left out rows. Both can fail only after the new table was
    // begun, when the old one is most in danger.
    for (const QList<QVariantList> &rows : {QList<QVariantList>{{QStringLiteral("příliš dlouhý")}},
                                            QList<QVariantList>{{QStringLiteral("a")}, {QStringLiteral("a")}}}) {
        EXPECT_ANY_THROW(folder.database().replaceTable(QStringLiteral("tab"), fields, 1, rows));
        EXPECT_EQ(bytes(), before);
        EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }
    // The rows passed below would be acceptable, being none at all. The open cursor alone is the
    // reason for the refusal, as its table would vanish under it.
    auto open = folder.database().openTable(QStringLiteral("TAB"));
    EXPECT_THROW(folder.database().replaceTable(QStringLiteral("TAB"), fields, 1, {}), DataError);
}

TEST(ParadoxDatabase, LayoutChangesKeepRowsAndAFailedOneLeavesTheTableAsItWas)
{
    Folder folder;
    const FieldDefs fields{{QStringLiteral("VAZBA"), FieldType::Float},
                           {QStringLiteral("ID"), FieldType::Float},
                           {QStringLiteral("ZAST"), FieldType::Integer, 2},
                           {QStringLiteral("BZL_VYUZ"), FieldType::String, 4},
                           {QStringLiteral("EKOL_HOD"), FieldType::String, 5}};
    // The key has two fields, VAZBA and ID. The row (1, 10) is posted second but stands first in
    // key order, so first() finds "pole" below and the expected rows start with it.
    auto table = folder.database().createTable(QStringLiteral("TAB"), fields, 2);
    appendRow(*table, {2.0, 20.0, 30, QStringLiteral("louk"), QStringLiteral("abc")});
    appendRow(*table, {1.0, 10.0, -7, QStringLiteral("pole"), QStringLiteral("long!")});
    const QString path = QDir(folder.path()).filePath(QStringLiteral("TAB.DB"));
    const auto fileBytes = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // A short integer is S in the file and reads back as Integer of size 2.
    EXPECT_EQ(platform::paradox::Table(path).fields()[2].type, platform::paradox::FieldType::Short);
    EXPECT_EQ(table->fields()[2], fields[2]);

    Database &db = folder.database();
    // Two fields go in at once while the cursor is open. They are added at the end, at positions 5
    // and 6, and their table is again named in another case.
    db.addFields(QStringLiteral("tab"), {{QStringLiteral("KVAL_HS"), FieldType::Integer},
                                         {QStringLiteral("STR_VRS"), FieldType::String, 3}});
    db.widenField(QStringLiteral("TAB"), QStringLiteral("bzl_vyuz"), 70);
    // These are the bytes of the table after the changes that succeeded; each refused change below
    // is measured against them.
    const QByteArray upgraded = fileBytes();

    // Refused changes: nothing is written and the cursor still reads.
    const std::initializer_list<std::function<void()>> refused{
        [&] { db.addFields(QStringLiteral("TAB"), {{QStringLiteral("X"), FieldType::Integer}, {QStringLiteral("kval_hs"), FieldType::Integer}}); },
        [&] { db.widenField(QStringLiteral("TAB"), QStringLiteral("BZL_VYUZ"), 60); },
        [&] { db.widenField(QStringLiteral("TAB"), QStringLiteral("ZAST"), 60); },
        [&] { db.widenField(QStringLiteral("TAB"), QStringLiteral("NENI"), 60); },
        [&] { db.copyField(QStringLiteral("TAB"), QStringLiteral("EKOL_HOD"), QStringLiteral("STR_VRS")); }, // "long!" does not fit
    };
    // The refusals are of several sorts: one of two new fields exists already, so neither is
    // added; 60 is narrower than the present 70; a whole number field cannot be widened; the field
    // does not exist; and five letters do not fit into three. Comparing the bytes after each one
    // shows that no part of it was written.
    for (const auto &change : refused) {
        EXPECT_THROW(change(), DataError);
        EXPECT_EQ(fileBytes(), upgraded);
    }
    table->first();
    EXPECT_EQ(table->asString(u"BZL_VYUZ"), QStringLiteral("pole"));

    table->edit(); // the first row, whose text is too long for STR_VRS
    // With "xyz" in place of "long!" each text of EKOL_HOD has three letters, which is the size of
    // STR_VRS, so the same copy that was refused above now goes through.
    table->setValue(u"EKOL_HOD", QStringLiteral("xyz"));
    table->post();
    db.copyField(QStringLiteral("TAB"), QStringLiteral("EKOL_HOD"), QStringLiteral("STR_VRS"));
    table->first();
    const platform::paradox::Table file(path);
    // Five original fields and two added ones make seven. Widening changes the size of a field and
    // not its position, which is why BZL_VYUZ is looked for at index 3.
    ASSERT_EQ(file.fields().size(), 7);
    EXPECT_EQ(file.fields()[3].name, QStringLiteral("BZL_VYUZ")); // widened in its place
    EXPECT_EQ(file.fields()[3].size, 70);
    // The last two columns are the added fields: KVAL_HS was never filled and stays NULL, STR_VRS
    // holds the copy of EKOL_HOD. The whole numbers are given as qint64.
    const QList<QVariantList> expected{
        {1.0, 10.0, qint64(-7), QStringLiteral("pole"), QStringLiteral("xyz"), QVariant(), QStringLiteral("xyz")},
        {2.0, 20.0, qint64(30), QStringLiteral("louk"), QStringLiteral("abc"), QVariant(), QStringLiteral("abc")}};
    EXPECT_EQ(walk(*table), expected);
}

TEST(ParadoxDatabase, ACommitGroupWritesItsTablesOnlyWhenItCommitsAndCursorsSeeTheRowsAtOnce)
{
    Folder folder;
    auto citac = folder.database().createTable(QStringLiteral("CITAC"), Fields, 1);
    auto radky = folder.database().createTable(QStringLiteral("RADKY"), Fields, 1);
    // This is a second cursor on the same table as `radky`. It posts nothing and serves to show
    // what other readers see while the group is open.
    auto druhy = folder.database().openTable(QStringLiteral("RADKY"));
    // The file is opened anew at each call, so the number is what has reached the disk, whatever
    // the cursors hold in memory.
    const auto vSouboru = [&](const QString &tabulka) {
        return platform::paradox::Table(folder.database().tablePath(tabulka)).recordCount();
    };
    {
        // A table may be given by more than one of its cursors: `radky` and `druhy` share one, and
        // its rows must still be written once.
        CommitGroup skupina({citac.get(), radky.get(), druhy.get()});
        appendRow(*citac, {1, QStringLiteral("čítač"), 0.0});
        for (int id = 1; id <= 50; ++id)
            appendRow(*radky, {id, QStringLiteral("Řádek %1").arg(id), id * 0.5});
        druhy->first();
        // The second cursor sees the fifty rows while the file, asked right after it, still has
        // none. Posts in a group are visible within the database at once and on the disk after the
        // commit.
        EXPECT_EQ(druhy->recordCount(), 50);
        EXPECT_EQ(vSouboru(QStringLiteral("CITAC")), 0);
        EXPECT_EQ(vSouboru(QStringLiteral("RADKY")), 0);
        skupina.commit();
        EXPECT_EQ(vSouboru(QStringLiteral("CITAC")), 1);
        EXPECT_EQ(vSouboru(QStringLiteral("RADKY")), 50);
    }
    // Without a group every post is written through again.
    appendRow(*radky, {51, QStringLiteral("Za skupinou"), 1.0});
    EXPECT_EQ(vSouboru(QStringLiteral("RADKY")), 51);
    // A group left by an error writes nothing of what it holds, a deletion
    // before the failing step included, and the cursors read the files'
    // rows again; a group left normally commits what it holds.
    try {
        // The exception leaves the block while the group exists, so its destructor runs during
        // unwinding and must tell this from an ordinary end of the block, where it would commit.
        CommitGroup skupina({radky.get()});
        radky->first();
        radky->remove();
        appendRow(*radky, {52, QStringLiteral("Před chybou"), 1.0});
        throw std::runtime_error("chyba");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(vSouboru(QStringLiteral("RADKY")), 51);
    // Both steps of the group are undone: row 1 was removed and row 52 added. The count alone
    // would be 51 either way, so the first row is checked too and must again be number 1.
    EXPECT_EQ(radky->recordCount(), 51);
    radky->first();
    EXPECT_EQ(radky->value(0).toInt(), 1);
    {
        // commit() is not called here. The group commits when it is destroyed at the end of the
        // block, which takes the count from 51 to 52.
        CommitGroup skupina({radky.get()});
        appendRow(*radky, {52, QStringLiteral("Bez chyby"), 1.0});
    }
    EXPECT_EQ(vSouboru(QStringLiteral("RADKY")), 52);
}

TEST(ParadoxDatabase, ACommitGroupWritesTheTablesOfAFolderInOneCommit)
{
    Folder folder;
    auto citac = folder.database().createTable(QStringLiteral("CITAC"), Fields, 1);
    auto radky = folder.database().createTable(QStringLiteral("RADKY"), Fields, 1);
    const auto vSouboru = [&](const QString &tabulka) {
        return platform::paradox::Table(folder.database().tablePath(tabulka)).recordCount();
    };
    // This is the path of the journal the table needs for its commit. Making a folder of that name
    // keeps the file from being created and so fails the commit at a chosen place.
    const QString denik = folder.database().tablePath(QStringLiteral("RADKY")) + QStringLiteral(".jnl");
    {
        CommitGroup skupina({citac.get(), radky.get()});
        appendRow(*citac, {1, QStringLiteral("čítač"), 0.0});
        appendRow(*radky, {1, QStringLiteral("Řádek"), 0.5});
        // The second table's journal cannot be written: the commit fails
        // before either table changes, the counter's included.
        ASSERT_TRUE(QDir().mkdir(denik));
        // The counter comes first in the group and its own journal is not hindered. It would be
        // changed alone if the tables were committed one after another, so zero rows in both files
        // is the proof of a single commit.
        EXPECT_THROW(skupina.commit(), std::exception);
        EXPECT_EQ(vSouboru(QStringLiteral("CITAC")), 0);
        EXPECT_EQ(vSouboru(QStringLiteral("RADKY")), 0);
        // A failed commit also takes the posted rows away from the cursors, so they again agree
        // with the files and do not show rows that were not stored.
        EXPECT_EQ(citac->recordCount(), 0);
        EXPECT_EQ(radky->recordCount(), 0);
    }
    // With the obstacle gone the same two keys are posted again. They would be refused as
    // duplicates if the failed group had left its rows anywhere.
    ASSERT_TRUE(QDir().rmdir(denik));
    CommitGroup skupina({citac.get(), radky.get()});
    appendRow(*citac, {1, QStringLiteral("čítač"), 0.0});
    appendRow(*radky, {1, QStringLiteral("Řádek"), 0.5});
    skupina.commit();
    EXPECT_EQ(vSouboru(QStringLiteral("CITAC")), 1);
    EXPECT_EQ(vSouboru(QStringLiteral("RADKY")), 1);
}

TEST(ParadoxDatabase, ATableChangedBeforeAnyOfItsRowsIsReadKeepsTheRowsItHad)
{
    // A table that is only opened is read when its rows are first needed:
    // a change made before then goes to the rows as they are stored.
    const struct
    {
        // `make` is the first thing done with a freshly made database, before any walk or read by
        // this test, and `rows` is what a walk must give afterwards.
        const char *change;
        std::function<void(Database &)> make;
        QList<QVariantList> rows;
    } cases[] = {
        {"a row appended",
         [](Database &db) { appendRow(*db.openTable(QStringLiteral("Radky")), {0, QStringLiteral("r0"), 0.5}); },
         {{0, "r0", 0.5}, {1, "r1", 1.0}, {2, "r2", 2.0}}},
        {"a field added",
         [](Database &db) { db.addField(QStringLiteral("Radky"), {QStringLiteral("POZN"), FieldType::String, 4}); },
         {{1, "r1", 1.0, QVariant()}, {2, "r2", 2.0, QVariant()}}},
        {"the table emptied", [](Database &db) { db.emptyTable(QStringLiteral("Radky")); }, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        Folder folder;
        {
            // The rows are written through another database, and the cursor is closed with the
            // block, so the one opened below knows them just from the files.
            auto table = folder.database().createTable(QStringLiteral("Radky"), Fields, 1);
            appendRow(*table, {1, QStringLiteral("r1"), 1.0});
            appendRow(*table, {2, QStringLiteral("r2"), 2.0});
        }
        Database opened(QStringLiteral("OPENED"), folder.path());
        c.make(opened);
        // The table is opened after the change. An appended row 0 must stand before rows 1 and 2,
        // and an added field must read as NULL in both; rows lost because they had not been read
        // yet would be missing here.
        auto table = opened.openTable(QStringLiteral("Radky"));
        EXPECT_EQ(walk(*table), c.rows);
    }
}

TEST(ParadoxDatabase, ACursorWhoseRowWentWithTheEmptiedTableTakesAnOrderWithoutReadingIt)
{
    // The table is emptied and filled anew under a cursor standing on one
    // of its rows: choosing an order then reads nothing of the old slot.
    for (const bool written : {false, true}) {
        SCOPED_TRACE(written ? "a row written here" : "a row read from the file");
        Folder folder;
        {
            auto table = folder.database().createTable(QStringLiteral("Radky"), Fields, 1);
            appendRow(*table, {1, QStringLiteral("r1"), 1.0});
            appendRow(*table, {2, QStringLiteral("r2"), 2.0});
        }
        Database opened(QStringLiteral("OPENED"), folder.path());
        auto table = opened.openTable(QStringLiteral("Radky"));
        // The cursor is left on a row of either origin: an appended row 3, which this database
        // wrote, or the last row of the file, which is number 2.
        if (written)
            appendRow(*table, {3, QStringLiteral("r3"), 3.0});
        else
            table->last();
        // The table is emptied by name while the cursor still stands on one of its rows, and one
        // new row comes in through another cursor. What the first cursor remembers as its place
        // now belongs to other data or to none.
        opened.emptyTable(QStringLiteral("Radky"));
        appendRow(*opened.openTable(QStringLiteral("Radky")), {5, QStringLiteral("r5"), 5.0});
        // Choosing an order normally has to find the current row in it, which would mean reading
        // its key values. Here that row no longer exists, so the walk afterwards must give row 5
        // and nothing of the earlier rows.
        table->setIndexFieldNames(QStringLiteral("NAZEV"));
        EXPECT_EQ(walk(*table), (QList<QVariantList>{{5, "r5", 5.0}}));
    }
}

TEST(ParadoxDatabase, TypedReadsGiveTheSameFromStoredRowsAndFromRowsWrittenHere)
{
    // Rows written by this database are kept decoded; rows of a table opened
    // afterwards are read from its records: the typed reads agree.
    const FieldDefs fields{{QStringLiteral("ID"), FieldType::Integer},
                           {QStringLiteral("KRAT"), FieldType::Integer, 2},
                           {QStringLiteral("PLOCHA"), FieldType::Float},
                           {QStringLiteral("TEXT"), FieldType::String, 6},
                           {QStringLiteral("DATUM"), FieldType::Date}};
    const QDate datum(2020, 5, 1);
    // The rows cover a text that is a number, one that is not, NULL in the various kinds, a short
    // negative number, and fractions on both sides of zero.
    const QList<QVariantList> rows{{1, 7, 2.5, QStringLiteral("12"), datum},
                                   {2, QVariant(), QVariant(), QVariant(), QVariant()},
                                   {3, -3, -3.5, QStringLiteral("ab"), QVariant()},
                                   {4, 0, 600000.0, QVariant(), QVariant()},
                                   {5, 1, -7.0, QVariant(), QVariant()},
                                   {6, 1, 2.7, QVariant(), QVariant()},
                                   {7, 1, -1.5, QVariant(), QVariant()}};
    // The lists of numbers hold four items and the texts five, as the date is read as text only.
    // Halves go to the even neighbour: 2.5 reads as 2, -3.5 as -4 and -1.5 as -2, while 2.7 reads
    // as 3. NULL reads as 0 and as an empty text.
    const struct
    {
        QList<qint64> integers; ///< -1 of TEXT: the read is refused
        QList<double> reals;
        QStringList texts;
    } expected[] = {
        {{1, 7, 2, 12}, {1, 7, 2.5, 12}, {"1", "7", "2.5", "12", datum.toString(Qt::ISODate)}},
        {{2, 0, 0, 0}, {2, 0, 0, 0}, {"2", "", "", "", ""}},
        {{3, -3, -4, -1}, {3, -3, -3.5, -1}, {"3", "-3", "-3.5", "ab", ""}},
        // A whole number of a real field reads as its digits, not as 6e+05.
        {{4, 0, 600000, 0}, {4, 0, 600000, 0}, {"4", "0", "600000", "", ""}},
        // Whole and not whole, on either side of zero: only a fraction rounds.
        {{5, 1, -7, 0}, {5, 1, -7, 0}, {"5", "1", "-7", "", ""}},
        {{6, 1, 3, 0}, {6, 1, 2.7, 0}, {"6", "1", "2.7", "", ""}},
        {{7, 1, -2, 0}, {7, 1, -1.5, 0}, {"7", "1", "-1.5", "", ""}},
    };
    WrittenAndStored tables(QStringLiteral("Typy"), fields, rows);
    std::unique_ptr<Table> &written = tables.written;
    std::unique_ptr<Table> &stored = tables.stored;
    for (Table *table : {written.get(), stored.get()}) {
        SCOPED_TRACE(table == stored.get() ? "stored" : "written here");
        table->first();
        for (const auto &e : expected) {
            ASSERT_FALSE(table->eof());
            for (int f = 0; f < 4; ++f) {
                SCOPED_TRACE(fields[f].name.toStdString());
                // The mark -1 means a refusal just in the text field, where "ab" is no number. The
                // check of the field index keeps a real -1 in another column from being taken for
                // the mark.
                if (e.integers[f] == -1 && f == 3)
                    EXPECT_THROW((void)table->asInteger(f), DataError);
                else
                    EXPECT_EQ(table->asInteger(f), e.integers[f]);
                if (f == 3 && e.reals[f] == -1)
                    EXPECT_THROW((void)table->asFloat(f), DataError);
                else
                    EXPECT_EQ(table->asFloat(f), e.reals[f]);
            }
            for (int f = 0; f < 5; ++f)
                EXPECT_EQ(table->asString(f), e.texts[f]) << fields[f].name.toStdString();
            table->next();
        }
    }
}

TEST(ParadoxDatabase, TypedReadsOfEveryCorpusTableAgreeWithItsValues)
{
    // Numbers are read from the record bytes by their kinds at their own
    // sizes, the rest the general way: every value of every table of the
    // corpus reads through the typed reads as its value converts, each field
    // read first and again from the same record.
    using platform::paradox::FieldType;
    QSet<FieldType> kindsRead;
    int tablesRead = 0;
    QDirIterator files(QStringLiteral(SUITE_CORPUS_DIR "/paradox"), {QStringLiteral("*.db"), QStringLiteral("*.DB")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        SCOPED_TRACE(file.filePath().toStdString());
        // Each table is copied with its companions into a fresh folder and opened there, so that
        // opening it leaves nothing in the corpus.
        Folder folder;
        for (const QFileInfo &companion : file.dir().entryInfoList({file.completeBaseName() + QStringLiteral(".*")}))
            QFile::copy(companion.filePath(), QDir(folder.path()).filePath(companion.fileName()));
        // The header gives the kinds as the file has them, which the database's definitions merge:
        // several file kinds read as Integer or Float. The two lists are used with one index,
        // since the fields stand in the same order.
        const auto layout = platform::paradox::ParadoxFile::readHeader(file.filePath()).fields();
        std::unique_ptr<Table> table = folder.database().openTable(file.fileName());
        const FieldDefs &defs = table->fields();
        // What a typed read of a value gives: the value, or the refusal.
        const auto agree = [](auto read, auto convert) {
            std::optional<decltype(convert())> expected;
            try {
                expected = convert();
            } catch (const DataError &) {
                EXPECT_THROW((void)read(), DataError);
                return;
            }
            EXPECT_EQ(read(), *expected);
        };
        // The first rows of each: the largest tables add no kinds.
        int row = 0;
        for (table->first(); !table->eof() && row < 200; table->next(), ++row)
            for (int f = 0; f < defs.size(); ++f) {
                // Dates, memos and the other kinds are passed over; the comparison is about whole
                // numbers, numbers and texts.
                if (defs[f].type != platform::data::FieldType::Integer && defs[f].type != platform::data::FieldType::Float
                    && defs[f].type != platform::data::FieldType::String)
                    continue;
                SCOPED_TRACE(defs[f].name.toStdString());
                kindsRead.insert(layout[f].type);
                const QVariant value = table->value(f);
                // The second round asks for the same field of the same row, so a value taken from
                // what the first read left behind is compared too.
                for (int again = 0; again < 2; ++again) {
                    agree([&] { return table->asInteger(f); }, [&] { return integerOf(defs[f], value); });
                    agree([&] { return table->asFloat(f); }, [&] { return floatOf(defs[f], value); });
                    EXPECT_EQ(table->asString(f), textOf(value));
                }
            }
        ++tablesRead;
    }
    // The loop would pass with nothing to check if the corpus were not found, so a least number of
    // tables is demanded, and below it the kinds that must have been met among the rows read.
    EXPECT_GE(tablesRead, 60);
    for (const FieldType kind : {FieldType::Alpha, FieldType::Short, FieldType::Long, FieldType::AutoIncrement,
                                 FieldType::Number, FieldType::Currency})
        EXPECT_TRUE(kindsRead.contains(kind)) << "no field of kind " << int(kind) << " in the corpus";
}

TEST(ParadoxDatabase, TextsReadRowAfterRowAreEachFieldsOwnAndFollowTheBytesUnderThem)
{
    // Two text fields swap their values from row to row and repeat, empty or
    // not, longer and shorter by a letter, one filling its field, and two
    // number fields read as text repeat, change and are NULL, in stored
    // rows and in rows written here; a text changed by its
    // reader, and a row changed by another cursor under the reader, are read
    // as the bytes now give them.
    const FieldDefs fields{{QStringLiteral("ID"), FieldType::Integer},
                           {QStringLiteral("DR"), FieldType::String, 4},
                           {QStringLiteral("DR2"), FieldType::String, 4},
                           {QStringLiteral("KOD"), FieldType::Integer},
                           {QStringLiteral("ZAST"), FieldType::Float}};
    // Rows 2 and 3 repeat both texts and row 1 has them the other way round. Row 3 has a KOD of 0
    // and row 4 a NULL, which must read as "0" and as a null text. Rows 5 and 6 hold SMR, SMRK and
    // SM, each a beginning of another.
    const QList<QVariantList> rows{{1, QStringLiteral("SM"), QStringLiteral("BK"), 10, 0.5},
                                   {2, QStringLiteral("BK"), QStringLiteral("SM"), 10, 0.5},
                                   {3, QStringLiteral("BK"), QStringLiteral("SM"), 0, 1.0},
                                   {4, QVariant(), QStringLiteral("SM"), QVariant(), QVariant()},
                                   {5, QStringLiteral("SMR"), QStringLiteral("SMRK"), 10, 0.5},
                                   {6, QStringLiteral("SM"), QStringLiteral("SMR"), 7, 2.25},
                                   {7, QStringLiteral("SM"), QVariant(), 7, 2.25}};
    WrittenAndStored tables(QStringLiteral("Texty"), fields, rows);
    std::unique_ptr<Table> &written = tables.written;
    std::unique_ptr<Table> &stored = tables.stored;
    for (Table *table : {written.get(), stored.get()}) {
        SCOPED_TRACE(table == stored.get() ? "stored" : "written here");
        table->first();
        for (const QVariantList &row : rows) {
            ASSERT_FALSE(table->eof());
            for (int f = 1; f < fields.size(); ++f) {
                QString text = table->asString(f);
                EXPECT_EQ(text, row[f].toString()) << "row " << row[0].toInt() << " field " << f;
                // A null QString equals an empty one, so the comparison above cannot tell NULL
                // from an empty text and this one has to.
                EXPECT_EQ(text.isNull(), row[f].isNull());
                // The reader changes its own copy of the text. If the cursor hands out a text it
                // keeps for later rows, this must not alter the kept one: the next row with the
                // same value would otherwise read with the added letter.
                text.append(u'X');
            }
            table->next();
        }
        ASSERT_TRUE(table->eof());
    }
    // This cursor comes from the same database as `stored`, so the two share the table's data.
    // That is what lets a post by one show in the other without reopening.
    auto other = tables.opened->openTable(QStringLiteral("Texty"));
    other->last();
    stored->last();
    ASSERT_EQ(stored->asString(1), QStringLiteral("SM"));
    other->edit();
    other->setValue(1, QStringLiteral("JD"));
    other->post();
    // `stored` has not moved since it read "SM" from this row, so a text remembered by position
    // alone would still be given. It must follow the new bytes, and after the next edit turn into
    // a null text.
    EXPECT_EQ(stored->asString(1), QStringLiteral("JD"));
    other->edit();
    other->setValue(1, QVariant());
    other->post();
    EXPECT_TRUE(stored->asString(1).isNull());
}

TEST(ParadoxDatabase, TextsComingBackAmongManyOthersReadAsTheirOwnRowsGiveThem)
{
    // Two text fields go through more codes than a cursor keeps at hand, in
    // runs and apart, each code a prefix of another or letters past ASCII,
    // and NULL; the other field holds the same codes in another order. Read
    // forwards, then backwards, in stored rows and in rows written here.
    const FieldDefs fields{{QStringLiteral("ID"), FieldType::Integer},
                           {QStringLiteral("DR"), FieldType::String, 4},
                           {QStringLiteral("DR2"), FieldType::String, 4}};
    // There are twelve values, one of them NULL. The order matters to the formulas below, which
    // pick the values by index.
    const QList<QVariant> codes{QStringLiteral("S"),  QStringLiteral("SM"), QStringLiteral("SMR"), QStringLiteral("SMRK"),
                                QStringLiteral("č"),  QStringLiteral("ča"), QStringLiteral("BK"),  QStringLiteral("BO"),
                                QVariant(),           QStringLiteral("JD"), QStringLiteral("DB"),  QStringLiteral("Ž")};
    QList<QVariantList> rows;
    // The first field changes slowly: ids 5 and 6 both take index 2, SMR, and id 7 takes 3, SMRK.
    // The second steps by 7 through the twelve values, and as 7 and 12 have no common divisor it
    // meets each of them before repeating: id 1 gives 7, id 2 gives 2, id 3 gives 9.
    for (int id = 1; id <= 80; ++id)
        rows.append({id, codes[(id / 3 + id % 2) % codes.size()], codes[(id * 7) % codes.size()]});
    WrittenAndStored tables(QStringLiteral("Kody"), fields, rows);
    for (Table *table : {tables.written.get(), tables.stored.get()}) {
        SCOPED_TRACE(table == tables.stored.get() ? "stored" : "written here");
        for (const bool forwards : {true, false}) {
            forwards ? table->first() : table->last();
            for (qsizetype i = 0; i < rows.size(); ++i) {
                // Backwards the expected rows are taken from the end: at i = 0 it is index 79, the
                // row with ID 80, where last() has put the cursor.
                const QVariantList &row = rows[forwards ? i : rows.size() - 1 - i];
                // The ID is asserted first, so a cursor on the wrong row stops the test instead of
                // reporting text differences for the rest of the walk.
                ASSERT_EQ(table->asInteger(0), row[0].toInt());
                for (int f = 1; f < fields.size(); ++f) {
                    const QString text = table->asString(f);
                    EXPECT_EQ(text, row[f].toString()) << "row " << row[0].toInt() << " field " << f;
                    EXPECT_EQ(text.isNull(), row[f].isNull());
                }
                forwards ? table->next() : table->prior();
            }
        }
    }
}

TEST(ParadoxDatabase, TextsOneLetterApartFromTheTextReadLastReadAsTheirOwn)
{
    // A text of every length up to 20 letters, then the same with one letter
    // changed, first, in the middle or last, then the first again: each row
    // is told from the one read before it by its letters alone, at every
    // length the comparison takes its letters in.
    const FieldDefs fields{{QStringLiteral("ID"), FieldType::Integer}, {QStringLiteral("NAZEV"), FieldType::String, 24}};
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    QList<QVariantList> rows;
    // Each length gives three places of change and three rows for each, so 20 * 3 * 3 = 180 rows.
    // For length 1 the three places are the same letter, and for length 2 the middle and the last
    // are.
    for (qsizetype length = 1; length <= letters.size(); ++length)
        for (const qsizetype changed : {qsizetype(0), length / 2, length - 1}) {
            const QString text = letters.left(length);
            QString other = text;
            // The small z does not occur among the capital letters, so the changed text is sure to
            // differ, and in this one place, while its length stays the same.
            other[changed] = u'z';
            // The text stands on both sides of the changed one, so the difference is met in both
            // directions: for length 3 and the middle letter the rows are ABC, AzC, ABC.
            for (const QString &each : {text, other, text})
                rows.append({int(rows.size()), each});
        }
    WrittenAndStored tables(QStringLiteral("Nazvy"), fields, rows);
    for (Table *table : {tables.written.get(), tables.stored.get()}) {
        SCOPED_TRACE(table == tables.stored.get() ? "stored" : "written here");
        table->first();
        for (const QVariantList &row : rows) {
            ASSERT_FALSE(table->eof());
            EXPECT_EQ(table->asString(1), row[1].toString()) << "row " << row[0].toInt();
            table->next();
        }
    }
}

TEST(ParadoxDatabase, AnIndexOverTextsRepeatedFromRowToRowKeepsEachFieldsOwnText)
{
    // Stored rows whose key texts repeat the row before in one field and not
    // in the other, with a row written and one deleted before the order is
    // first used.
    const FieldDefs fields{{QStringLiteral("KOD"), FieldType::String, 4},
                           {QStringLiteral("N"), FieldType::Integer},
                           {QStringLiteral("DR"), FieldType::String, 4}};
    Folder folder;
    {
        // The key is KOD and N, so the records stand in the order of N, from 1 to 5. DR repeats in
        // other places than KOD does, which is what could mix up the two texts.
        auto table = folder.database().createTable(QStringLiteral("Opakovane"), fields, 2);
        for (const QVariantList &row : QList<QVariantList>{{QStringLiteral("A"), 1, QStringLiteral("B")},
                                                           {QStringLiteral("A"), 2, QStringLiteral("A")},
                                                           {QStringLiteral("B"), 3, QStringLiteral("A")},
                                                           {QStringLiteral("B"), 4, QStringLiteral("B")},
                                                           {QStringLiteral("B"), 5, QStringLiteral("B")}})
            appendRow(*table, row);
    }
    Database opened(QStringLiteral("OPENED"), folder.path());
    auto table = opened.openTable(QStringLiteral("Opakovane"));
    auto other = opened.openTable(QStringLiteral("Opakovane"));
    // The changes go through the other cursor before `table` has used any order. The index must
    // then be built from stored rows together with a row written here, and without the removed row
    // (A, 1).
    appendRow(*other, {QStringLiteral("C"), 6, QStringLiteral("A")});
    other->first();
    other->remove();
    table->setIndexFieldNames(QStringLiteral("DR;KOD"));
    QList<int> order;
    for (table->first(); !table->eof(); table->next())
        order.append(int(table->asInteger(1)));
    // By DR and then KOD the rows left are 2 (A, A), 3 (A, B), 6 (A, C), and then 4 and 5, both
    // (B, B). The range set below on (B, B) must give just these last two.
    EXPECT_EQ(order, (QList<int>{2, 3, 6, 4, 5}));
    table->setRange(QVariantList{QStringLiteral("B"), QStringLiteral("B")},
                    QVariantList{QStringLiteral("B"), QStringLiteral("B")});
    order.clear();
    for (table->first(); !table->eof(); table->next())
        order.append(int(table->asInteger(1)));
    EXPECT_EQ(order, (QList<int>{4, 5}));
}

TEST(ParadoxDatabase, TypedReadsOfAStoredRowFollowItsChangesAndARereadOfTheFiles)
{
    // A cursor reads a stored row from its record bytes; after another
    // cursor's change, or the files read anew, it reads the row as it now is.
    const struct
    {
        // `make` gets both cursors, as the second case has to place the reader again. The other
        // members are what the reader must then give for row 1.
        const char *change;
        std::function<void(Table &reader, Table &other)> make;
        QString nazev;
        double vymera;
        qint64 wholeVymera; ///< rounded half to even
    } cases[] = {
        {"another cursor's edit of the row",
         [](Table &, Table &other) {
             other.first();
             other.edit();
             other.setValue(u"NAZEV", QStringLiteral("Nový"));
             other.setValue(u"VYMERA", 9.5);
             other.post();
         },
         QStringLiteral("Nový"), 9.5, 10},
        {"a commit group left by an error",
         [](Table &reader, Table &other) {
             try {
                 // The group holds the edit back and the exception drops it. The rows are then
                 // read again from the files, so the thrown away name must not show and the reader
                 // is back to "Lokalita 1" and 1.5.
                 CommitGroup group({&other});
                 other.first();
                 other.edit();
                 other.setValue(u"NAZEV", QStringLiteral("Zahozený"));
                 other.post();
                 throw std::runtime_error("chyba");
             } catch (const std::runtime_error &) {
             }
             reader.first(); // the row it stood on went with the rows read before
         },
         QStringLiteral("Lokalita 1"), 1.5, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        Folder folder;
        writeTwoLocalities(folder);
        Database opened(QStringLiteral("OPENED"), folder.path());
        auto reader = opened.openTable(QStringLiteral("Lokality"));
        auto other = opened.openTable(QStringLiteral("Lokality"));
        // The reader reads the row before the change, so that it has something old to hold on to;
        // without these reads the test would not notice a stale value.
        reader->first();
        ASSERT_EQ(reader->asString(u"NAZEV"), QStringLiteral("Lokalita 1"));
        ASSERT_EQ(reader->asFloat(u"VYMERA"), 1.5);
        c.make(*reader, *other);
        EXPECT_EQ(reader->asInteger(u"ID"), 1);
        EXPECT_EQ(reader->asString(u"NAZEV"), c.nazev);
        EXPECT_EQ(reader->asFloat(u"VYMERA"), c.vymera);
        // The same field is read as a whole number as well: 9.5 gives 10 and 1.5 gives 2, the even
        // neighbour in both cases.
        EXPECT_EQ(reader->asInteger(u"VYMERA"), c.wholeVymera);
    }
}

TEST(ParadoxDatabase, TypedReadsOfAStoredRowFollowWhatTheCursorItselfDidSinceTheLastRead)
{
    // A read takes its value from the record the read before took, so each
    // of the cursor's own steps between two reads must show in the second.
    const struct
    {
        // `make` gets the reader alone, standing on row 1 with its values already read. The
        // remaining members are what the next reads must give, without any move made by the test
        // itself.
        const char *step;
        std::function<void(Table &reader)> make;
        qint64 id;
        QString nazev;
        double vymera;
    } cases[] = {
        {"a move to the next row", [](Table &reader) { reader.next(); }, 2, QStringLiteral("Lokalita 2"), 3.0},
        {"a move there and back", [](Table &reader) { reader.last(); reader.first(); }, 1,
         QStringLiteral("Lokalita 1"), 1.5},
        {"an edit with a field set",
         [](Table &reader) {
             reader.edit();
             // The edit is not posted in this case, so the read has to come from the row being
             // edited and not from the stored record.
             reader.setValue(u"NAZEV", QStringLiteral("Upravený"));
             reader.setValue(u"VYMERA", 4.5);
         },
         1, QStringLiteral("Upravený"), 4.5},
        {"an edit posted", [](Table &reader) { reader.edit(); reader.setValue(u"VYMERA", 7.0); reader.post(); }, 1,
         QStringLiteral("Lokalita 1"), 7.0},
        {"the whole row read as values", [](Table &reader) { (void)reader.values(); }, 1,
         QStringLiteral("Lokalita 1"), 1.5},
        {"a range of the second row", [](Table &reader) { reader.setRange({2}, {2}); }, 2,
         QStringLiteral("Lokalita 2"), 3.0},
        {"a range ending before its start", [](Table &reader) { reader.setRange({2}, {1}); }, 0, QString(), 0.0},
        {"the row deleted", [](Table &reader) { reader.remove(); }, 2, QStringLiteral("Lokalita 2"), 3.0},
        {"closed", [](Table &reader) { reader.close(); reader.open(); }, 1, QStringLiteral("Lokalita 1"), 1.5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.step);
        Folder folder;
        writeTwoLocalities(folder);
        Database opened(QStringLiteral("OPENED"), folder.path());
        auto reader = opened.openTable(QStringLiteral("Lokality"));
        reader->first();
        ASSERT_EQ(reader->asInteger(u"ID"), 1);
        ASSERT_EQ(reader->asString(u"NAZEV"), QStringLiteral("Lokalita 1"));
        ASSERT_EQ(reader->asFloat(u"VYMERA"), 1.5);
        // Some steps move the cursor by themselves: setRange goes to the first row of the range,
        // remove() to the row after the deleted one, and a table opened again stands on its first
        // row. In the range from 2 to 1 there is no row, so the reads give 0, an empty text and
        // 0.0.
        c.make(*reader);
        EXPECT_EQ(reader->asInteger(u"ID"), c.id);
        EXPECT_EQ(reader->asString(u"NAZEV"), c.nazev);
        EXPECT_EQ(reader->asFloat(u"VYMERA"), c.vymera);
    }
}

TEST(ParadoxDatabase, RowsWrittenHereReadAndWriteAgainAsTheFilesGiveThemBack)
{
    // A row just written is kept without decoding the fields whose bytes
    // give back the value written; the others (text outside ASCII, empty
    // text, times of day, timestamps, bytes, memos) must read as a table
    // opened afterwards reads them, and an edit that carries them over must
    // write the files byte for byte as an edit of the rows read from them.
    const FieldDefs fields{{QStringLiteral("ID"), FieldType::Integer},
                           {QStringLiteral("TEXT"), FieldType::String, 12},
                           {QStringLiteral("PLOCHA"), FieldType::Float},
                           {QStringLiteral("ANO"), FieldType::Boolean},
                           {QStringLiteral("DATUM"), FieldType::Date},
                           {QStringLiteral("CAS"), FieldType::Time},
                           {QStringLiteral("KDY"), FieldType::DateTime},
                           {QStringLiteral("BAJTY"), FieldType::Bytes, 4},
                           {QStringLiteral("POZN"), FieldType::Memo}};
    // The first text has twelve characters and fills its field, with one of them beyond ASCII. The
    // second row has empty texts beside NULLs, and the third a number close to zero, a very early
    // date, midnight, and bytes that are all zero but not NULL.
    const QList<QVariantList> rows{
        {1, QStringLiteral("smrk ztepilý"), 2.5, true, QDate(2020, 5, 1), QTime(8, 30, 0, 5),
         QDateTime(QDate(2021, 1, 2), QTime(3, 4, 5)), QByteArray("\x01", 1), QStringLiteral("dlouhá poznámka k porostu")},
        {2, QString(), 0.0, false, QVariant(), QVariant(), QVariant(), QVariant(), QString()},
        {3, QStringLiteral("JS"), -1e-9, QVariant(), QDate(1, 1, 1), QTime(0, 0), QVariant(), QByteArray(4, '\0'),
         QVariant()}};
    const QString name = QStringLiteral("Zapsane");
    // One number is raised by 1, for example from 2.5 to 3.5, so that the post really writes the
    // row. The other fields are carried over untouched, and their bytes show whether they were
    // held correctly.
    const auto editEach = [](Table &table) {
        for (table.first(); !table.eof(); table.next()) {
            table.edit();
            table.setValue(2, table.value(2).toDouble() + 1);
            table.post();
        }
    };
    Folder kept;
    auto written = kept.database().createTable(name, fields, 1);
    for (const QVariantList &row : rows)
        appendRow(*written, row);
    Database opened(QStringLiteral("OPENED"), kept.path());
    auto stored = opened.openTable(name);
    written->first();
    stored->first();
    for (const QVariantList &row : rows) {
        SCOPED_TRACE(row.first().toInt());
        ASSERT_FALSE(stored->eof());
        const QVariantList expected = stored->values();
        const QVariantList got = written->values();
        ASSERT_EQ(got.size(), expected.size());
        for (qsizetype f = 0; f < got.size(); ++f) {
            EXPECT_EQ(got[f], expected[f]) << fields[f].name.toStdString();
            // QVariant compares numbers of different types by value, so equal values do not prove
            // equal types; the type is therefore checked on its own.
            EXPECT_EQ(got[f].typeId(), expected[f].typeId()) << fields[f].name.toStdString();
        }
        written->next();
        stored->next();
    }
    // The cursor of the second database is closed before the files are changed through the first
    // one, and `written` is closed after the edits, before its files are read.
    stored.reset();
    editEach(*written);
    written.reset();

    Folder read;
    {
        // The same rows are written into another folder in the same way, but the edits there are
        // made by a database that has just opened the files. The two folders differ only in where
        // the edited rows came from.
        auto table = read.database().createTable(name, fields, 1);
        for (const QVariantList &row : rows)
            appendRow(*table, row);
    }
    Database again(QStringLiteral("AGAIN"), read.path());
    editEach(*again.openTable(name));
    const QStringList files = entries(kept.path());
    // The names are compared first: the loop below opens each file of the first folder under the
    // same name in the second.
    ASSERT_EQ(files, entries(read.path()));
    for (const QString &file : files) {
        QFile a(QDir(kept.path()).filePath(file));
        QFile b(QDir(read.path()).filePath(file));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        EXPECT_TRUE(a.readAll() == b.readAll()) << file.toStdString();
    }
}

TEST(ParadoxDatabase, ManyRowsWrittenAndChangedHereReadAsTheFilesGiveThemBack)
{
    // More rows than a table keeps decoded: those written, edited in place
    // or deleted here are read back from the records written, memos from
    // what was written to the memo file, as a table opened afterwards reads
    // them, through values and typed reads alike.
    const FieldDefs fields{{QStringLiteral("ID"), FieldType::Integer},
                           {QStringLiteral("TEXT"), FieldType::String, 12},
                           {QStringLiteral("PLOCHA"), FieldType::Float},
                           {QStringLiteral("DATUM"), FieldType::Date},
                           {QStringLiteral("POZN"), FieldType::Memo}};
    // The fields are empty at different steps, so the combinations change from row to row. Row 60,
    // for instance, has neither text nor date but has a memo, while row 7 has a text and a date
    // and no memo.
    const auto row = [](int id) -> QVariantList {
        return {id, id % 4 == 0 ? QVariant() : QVariant(QStringLiteral("buk č. %1").arg(id)), id * 0.25,
                id % 3 == 0 ? QVariant() : QVariant(QDate(2000, 1, 1).addDays(id)),
                id % 5 == 0 ? QVariant(QStringLiteral("poznámka delší než vůdce %1").arg(id)) : QVariant()};
    };
    Folder folder;
    auto written = folder.database().createTable(QStringLiteral("Mnoho"), fields, 1);
    // In reverse key order, so that each row goes before the ones written.
    for (int id = 600; id >= 1; --id)
        appendRow(*written, row(id));
    // The loop has no step of its own, because remove() leaves the cursor on the following row. A
    // next() after it would skip that row; it is called just for the rows that stay.
    for (written->first(); !written->eof();) {
        const qint64 id = written->asInteger(0);
        if (id % 7 == 0) {
            written->remove();
            continue;
        }
        if (id % 2 == 0) {
            written->edit();
            written->setValue(1, QStringLiteral("jedle %1").arg(id));
            // Rows divisible by 4 get a new memo and the other even ones lose theirs. Row 20 thus
            // has its memo replaced and row 10 has it cleared, so the old memo texts must not come
            // back from the file.
            written->setValue(4, id % 4 == 0 ? QVariant(QStringLiteral("nová poznámka k řádku %1").arg(id)) : QVariant());
            written->post();
        }
        written->next();
    }
    Database opened(QStringLiteral("OPENED"), folder.path());
    auto stored = opened.openTable(QStringLiteral("Mnoho"));
    int rows = 0;
    // The two cursors move together and the stored one decides the end. Inside, `written` must not
    // run out earlier, and after the loop it must be at its end too, so neither has a row more.
    for (written->first(), stored->first(); !stored->eof(); written->next(), stored->next(), ++rows) {
        ASSERT_FALSE(written->eof());
        SCOPED_TRACE(stored->asInteger(0));
        EXPECT_EQ(written->values(), stored->values());
        for (int f = 0; f < 3; ++f)
            EXPECT_EQ(written->asString(f), stored->asString(f)) << fields[f].name.toStdString();
        EXPECT_EQ(written->asFloat(2), stored->asFloat(2));
    }
    EXPECT_TRUE(written->eof());
    // Every seventh row was deleted: 600 / 7 is 85 in whole numbers, which leaves 515.
    EXPECT_EQ(rows, 600 - 600 / 7);
}

TEST(ParadoxDatabase, EmptyTextsWrittenHereReadAsNullAsTheFilesGiveThem)
{
    // Texts are kept as given unless the file gives them back otherwise: an
    // empty one is stored as an empty field, one beyond ASCII is decoded.
    const FieldDefs fields{{QStringLiteral("ID"), FieldType::Integer},
                           {QStringLiteral("TEXT"), FieldType::String, 6},
                           {QStringLiteral("ZKR"), FieldType::String, 3}};
    // Row 1 has an empty text, row 2 a text beyond ASCII and an empty one, and row 3 two plain
    // texts that can be kept as they were given.
    const QList<QVariantList> rows{{1, QStringLiteral(""), QStringLiteral("ab")},
                                   {2, QStringLiteral("líska"), QString()},
                                   {3, QStringLiteral("JS"), QStringLiteral("x")}};
    WrittenAndStored tables(QStringLiteral("Texty"), fields, rows);
    std::unique_ptr<Table> &written = tables.written;
    std::unique_ptr<Table> &stored = tables.stored;
    for (written->first(), stored->first(); !stored->eof(); written->next(), stored->next()) {
        ASSERT_FALSE(written->eof());
        const QVariantList expected = stored->values();
        const QVariantList got = written->values();
        ASSERT_EQ(got.size(), expected.size());
        for (qsizetype f = 0; f < got.size(); ++f) {
            SCOPED_TRACE(fields[f].name.toStdString() + " of row " + got.first().toString().toStdString());
            EXPECT_EQ(got[f], expected[f]);
            // Whether the value is valid tells NULL from an empty text. A text kept as it was
            // given would be valid and empty here, while the file gives NULL.
            EXPECT_EQ(got[f].isValid(), expected[f].isValid());
            EXPECT_EQ(got[f].typeId(), expected[f].typeId());
        }
    }
    EXPECT_TRUE(written->eof());
}

TEST(ParadoxDatabase, CursorsNeverReadAreClosedAfterTheirFilesWentAway)
{
    // A module opens every table and may be closed after its folder was
    // removed (a temporary unit): closing reads nothing, master or detail.
    Folder folder;
    {
        auto parents = folder.database().createTable(QStringLiteral("Rodice"), Fields, 1);
        appendRow(*parents, {1, QStringLiteral("r1"), 1.0});
        auto children = folder.database().createTable(QStringLiteral("Deti"), Fields, 1);
        appendRow(*children, {1, QStringLiteral("d1"), 1.0});
    }
    // The database is held by a pointer so that the test can choose the order of closing: the
    // master first, then the detail, and the database at the end.
    auto opened = std::make_unique<Database>(QStringLiteral("OPENED"), folder.path());
    auto parents = opened->openTable(QStringLiteral("Rodice"));
    auto children = opened->openTable(QStringLiteral("Deti"));
    // The detail is linked before the files are removed, and neither cursor has been asked for a
    // row by then.
    children->setMasterSource(parents.get(), QStringLiteral("ID"));
    for (const QString &name : QDir(folder.path()).entryList({QStringLiteral("*.DB"), QStringLiteral("*.PX")}))
        ASSERT_TRUE(QFile::remove(QDir(folder.path()).filePath(name)));
    // The master is closed while a detail is still linked to it. This has to pass without touching
    // the detail's rows, which can no longer be read.
    parents.reset();
    // The detail tells what it cannot read when it is used, not before.
    EXPECT_THROW(children->first(), std::exception);
    // The detail is closed after a read that failed, which must not fail again or leave the
    // database unable to close.
    children.reset();
    opened.reset();
}

namespace {

/// Rows whose fields order them each another way, NULL and the empty text
/// first, appended out of key order.
const FieldDefs KeyFields{{QStringLiteral("ID"), FieldType::Integer},
                          {QStringLiteral("KRAT"), FieldType::Integer, 2},
                          {QStringLiteral("PLOCHA"), FieldType::Float},
                          {QStringLiteral("TEXT"), FieldType::String, 6}};
// The rows are appended with the IDs 3, 1, 5, 2, 4. Without a key this is also their order in the
// file, which the tests below rely on when they speak of a first, inner or last row.
const QList<QVariantList> KeyRows{{3, -3, 0.0, QStringLiteral("")},
                                  {1, 5, 2.5, QStringLiteral("b")},
                                  {5, 0, 3.25, QStringLiteral("c")},
                                  {2, QVariant(), -1.0, QVariant()},
                                  {4, 7, QVariant(), QStringLiteral("a")}};

/// The table "Klice" of those rows, keyed on ID or not.
std::unique_ptr<Table> createKeyTable(Database &database, int keyFields)
{
    auto table = database.createTable(QStringLiteral("Klice"), KeyFields, keyFields);
    for (const QVariantList &row : KeyRows)
        appendRow(*table, row);
    return table;
}

// The walk follows the index and the range set on the table and leaves the cursor at the end, so a
// caller that wants a row afterwards has to find it again.
QList<qint64> ids(Table &table)
{
    QList<qint64> found;
    for (table.first(); !table.eof(); table.next())
        found.append(table.asInteger(0));
    return found;
}

} // namespace

TEST(ParadoxDatabase, IndexesOrderRowsByTheirValuesWhetherStoredOrWrittenHereInOrderOrNot)
{
    // An index takes its keys from the record bytes; rows stored in key order
    // are not sorted again, others are.
    const struct
    {
        const char *index;
        QList<qint64> ids;
    } orders[] = {
        {"ID", {1, 2, 3, 4, 5}},
        {"KRAT", {2, 3, 5, 1, 4}},
        {"PLOCHA", {4, 2, 3, 1, 5}},
        {"TEXT;ID", {2, 3, 4, 1, 5}},
        {"KRAT;PLOCHA", {2, 3, 5, 1, 4}},
    };
    // The expected orders follow from the rows above, with NULL first. KRAT gives NULL, -3, 0, 5,
    // 7 for the rows 2, 3, 5, 1, 4. By TEXT the NULL of row 2 and the empty text of row 3 count as
    // equal, so ID decides between them.
    for (const int keyFields : {1, 0}) {
        Folder folder;
        auto written = createKeyTable(folder.database(), keyFields);
        Database opened(QStringLiteral("OPENED"), folder.path());
        auto stored = opened.openTable(QStringLiteral("Klice"));
        for (Table *table : {written.get(), stored.get()})
            for (const auto &order : orders) {
                SCOPED_TRACE(testing::Message() << (keyFields ? "keyed, " : "unkeyed, ")
                                                << (table == stored.get() ? "stored, " : "written here, ")
                                                << order.index);
                // The orders are chosen one after another on the same cursor, so each index is
                // built while those before it exist.
                table->setIndexFieldNames(QString::fromLatin1(order.index));
                EXPECT_EQ(ids(*table), order.ids);
            }
    }
}

TEST(ParadoxDatabase, AnIndexKeptAcrossRangesFollowsRowsChangedUnderItAndKeepsWhatItReadBesideAnotherProgram)
{
    // A walk sets a range per master row on an index built once: rows
    // written, deleted or changed by another cursor show in the next range
    // and in the file; another program's change of the file is not seen by
    // the rows read before it, only by a table opened afterwards.
    const struct
    {
        // `ids` and `plochaOf5` are what the cursor with the kept index must give, `idsInTheFile`
        // what a database opened at the end reads. The two lists differ only in the case of the
        // other program.
        const char *change;
        std::function<void(Table &other, const QString &folder)> make;
        QList<qint64> ids;
        double plochaOf5;
        QList<qint64> idsInTheFile;
    } cases[] = {
        {"nothing", [](Table &, const QString &) {}, {5, 1}, 3.25, {5, 1}},
        {"a row moved into the range",
         [](Table &other, const QString &) {
             ASSERT_TRUE(other.findKey({4}));
             other.edit();
             // KRAT of row 4 goes from 7, outside the range, to 1. The row must appear between row
             // 5 with 0 and row 1 with 5, so the kept index has to move the row and not merely
             // replace it.
             other.setValue(u"KRAT", 1);
             other.post();
         },
         {5, 4, 1}, 3.25, {5, 4, 1}},
        {"a row deleted",
         [](Table &other, const QString &) {
             ASSERT_TRUE(other.findKey({1}));
             other.remove();
         },
         {5}, 3.25, {5}},
        {"a row appended", [](Table &other, const QString &) { appendRow(other, {6, 3, 1.0, QStringLiteral("d")}); },
         {5, 6, 1}, 3.25, {5, 6, 1}},
        {"a field outside the index changed",
         [](Table &other, const QString &) {
             ASSERT_TRUE(other.findKey({5}));
             other.edit();
             other.setValue(u"PLOCHA", 8.5);
             other.post();
         },
         {5, 1}, 8.5, {5, 1}},
        {"another program appended to the file",
         [](Table &, const QString &folder) {
             // A separate database object on the same folder plays the other program: what it
             // writes goes to the files and not to the rows `opened` holds.
             Database program(QStringLiteral("JINY"), folder);
             appendRow(*program.openTable(QStringLiteral("Klice")), {6, 3, 1.0, QStringLiteral("d")});
         },
         {5, 1}, 3.25, {5, 6, 1}},
    };
    // The spans below only point to these two arrays, which therefore have to live as long as the
    // ranges are being set from them.
    const KeyValue zero[]{KeyValue(qint64(0))};
    const KeyValue five[]{KeyValue(qint64(5))};
    const std::span<const KeyValue> from(zero);
    const std::span<const KeyValue> to(five);
    const auto inRange = [&](Table &table) {
        table.setIndexFieldNames(QStringLiteral("KRAT"));
        table.setRange(from, to);
        return ids(table);
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        Folder folder;
        (void)createKeyTable(folder.database(), 1);
        Database opened(QStringLiteral("OPENED"), folder.path());
        auto ranged = opened.openTable(QStringLiteral("Klice"));
        auto other = opened.openTable(QStringLiteral("Klice"));
        ranged->setIndexFieldNames(QStringLiteral("KRAT"));
        // The range from 0 to 0 holds row 5 alone. Walking it makes the cursor build and use its
        // index before the change, which is the state the test needs.
        ranged->setRange(from, from);
        ASSERT_EQ(ids(*ranged), QList<qint64>{5});
        c.make(*other, folder.path());
        // The range is widened to 0 through 5 without choosing the index again. Unchanged data
        // then give row 5 and row 1, whose KRAT is 0 and 5, both ends being included.
        ranged->setRange(from, to);
        EXPECT_EQ(ids(*ranged), c.ids);
        // Row 5 stays in the range in each case, so it can be sought there. Its area shows whether
        // a field outside the index is current as well.
        ASSERT_TRUE(ranged->locate([](const Record &row) { return row.value(0).toInt() == 5; }));
        EXPECT_EQ(ranged->asFloat(u"PLOCHA"), c.plochaOf5);
        Database later(QStringLiteral("POZDEJI"), folder.path());
        EXPECT_EQ(inRange(*later.openTable(QStringLiteral("Klice"))), c.idsInTheFile);
    }
}

TEST(ParadoxDatabase, AnIndexFirstUsedAfterAStoredRowWasDeletedHoldsTheOtherRowsWithTheirOwnValues)
{
    // The deleted row stands first, inside or last in the file; the index
    // built afterwards leaves it out, and every other row reads as stored.
    const struct
    {
        qint64 deleted;
        // The whole order by PLOCHA is 4, 2, 3, 1, 5, with the NULL of row 4 first. Each list is
        // this one without the deleted row.
        QList<qint64> byArea;
    } cases[] = {{3, {4, 2, 1, 5}}, {5, {4, 2, 3, 1}}, {4, {2, 3, 1, 5}}};
    for (const int keyFields : {1, 0})
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << (keyFields ? "keyed, " : "unkeyed, ") << "row " << c.deleted);
            Folder folder;
            (void)createKeyTable(folder.database(), keyFields);
            Database opened(QStringLiteral("OPENED"), folder.path());
            auto table = opened.openTable(QStringLiteral("Klice"));
            auto other = opened.openTable(QStringLiteral("Klice"));
            // The row is deleted through the other cursor and before `table` has chosen an order,
            // so its index is built when the row is already gone.
            ASSERT_TRUE(other->locate(QStringLiteral("ID"), {c.deleted}));
            other->remove();
            table->setIndexFieldNames(QStringLiteral("PLOCHA"));
            EXPECT_EQ(ids(*table), c.byArea);
            for (table->first(); !table->eof(); table->next()) {
                // The expected row is found by the ID just read and not by position, since the
                // walk goes by area. A value taken from a neighbouring record, shifted by the
                // deletion, would not match the text and the number compared below.
                const auto row = std::find_if(KeyRows.cbegin(), KeyRows.cend(), [&](const QVariantList &r) {
                    return r[0].toLongLong() == table->asInteger(0);
                });
                ASSERT_NE(row, KeyRows.cend());
                EXPECT_EQ(table->asString(3), (*row)[3].toString());
                EXPECT_EQ(table->asInteger(1), (*row)[1].toLongLong());
            }
        }
}
