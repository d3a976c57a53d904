/*
 * Runs RemoteDatabase against a real SQLite file, so statements, transactions and connection
 * handling are tested through QtSql without a server. Before each test the fixture builds a fresh
 * file with the same three rows, reads the connection settings back from an ini file, and installs
 * a scripted interaction that answers login requests from a queue. The tests push the answers they
 * expect to be used, open the database, and then check both the returned data and how many times a
 * login was asked.
 */
#include "platform/data/DataError.h"
#include "platform/data/RemoteDatabase.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"
#include "platform/ui/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace platform::data;
using platform::ui::Login;
using platform::ui::ScriptedInteraction;

namespace {

class Remote : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // QtSql loads its drivers through the application object.
        static int argc = 1;
        // QCoreApplication keeps references to argc and argv, so these must live as long as the
        // application object; locals on the stack would dangle once this function returns.
        static char name[] = "platform_data_tests";
        static char *argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            static QCoreApplication app(argc, argv);
    }

    void SetUp() override
    {
        mFile = QDir(mDir.path()).filePath(QStringLiteral("zir.sqlite"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("setup"));
            db.setDatabaseName(mFile);
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE T_ODD (LHC_ID INTEGER, ODD INTEGER, NAZEV TEXT)")));
            // The tests count on these rows: LHC_ID 7 has two, LHC_ID 8 has one and LHC_ID 9 has
            // none.
            ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO T_ODD VALUES (7, 1, 'první'), (7, 2, 'druhé'), "
                                                  "(8, 1, 'jiný celek')")));
        }
        // Comes after the inner block because the QSqlDatabase and QSqlQuery objects must be gone
        // first; otherwise Qt warns that the connection is still in use.
        QSqlDatabase::removeDatabase(QStringLiteral("setup"));

        platform::text::IniFile settings(QDir(mDir.path()).filePath(QStringLiteral("vqv.ini")));
        settings.writeString(QStringLiteral("ZIR"), QStringLiteral("Driver"), QStringLiteral("QSQLITE"));
        settings.writeString(QStringLiteral("ZIR"), QStringLiteral("Database"), mFile);
        settings.writeString(QStringLiteral("ZIR"), QStringLiteral("User"), QStringLiteral("lesnik"));
        mSettings = readRemoteSettings(settings, QStringLiteral("ZIR"));

        auto ui = std::make_unique<ScriptedInteraction>();
        // Ownership moves to the installed interaction on the next line, so this raw pointer is
        // the tests' only way to push answers and read records. It must not be used after
        // TearDown.
        mUi = ui.get();
        mPrevious = platform::ui::installInteraction(std::move(ui));
    }

    void TearDown() override { platform::ui::installInteraction(std::move(mPrevious)); }

    QTemporaryDir mDir;
    QString mFile;
    RemoteSettings mSettings;
    ScriptedInteraction *mUi = nullptr;
    std::unique_ptr<platform::ui::Interaction> mPrevious;
};

} // namespace

TEST_F(Remote, LoginIsAskedOnceAndKeptForLaterOpenings)
{
    EXPECT_EQ(mSettings.driver, QStringLiteral("QSQLITE"));
    RemoteDatabase database(QStringLiteral("ZIR_ORAC"), mSettings);
    // An empty answer stands for a declined login: open() then returns false instead of throwing,
    // and the next open() asks again.
    mUi->pushLogin(std::nullopt);
    EXPECT_FALSE(database.open());
    mUi->pushLogin(Login{QStringLiteral("lesnik"), QStringLiteral("heslo")});
    ASSERT_TRUE(database.open());
    database.close();
    ASSERT_TRUE(database.open()); // no answer is left: asking again would throw
    // The declined and the accepted request make one record each, and the reopening adds none, so
    // index 1 is the accepted one.
    ASSERT_EQ(mUi->records().size(), 2);
    EXPECT_EQ(mUi->records()[1].caption, QStringLiteral("ZIR_ORAC"));
    EXPECT_EQ(mUi->records()[1].text, QStringLiteral("lesnik"));

    // A driver that cannot be loaded is an error, not a refusal by the user, so it is thrown.
    RemoteSettings noDriver = mSettings;
    noDriver.driver = QStringLiteral("QNOSUCHDRIVER");
    RemoteDatabase missing(QStringLiteral("X"), noDriver);
    EXPECT_THROW(missing.open(), DataError);
}

TEST_F(Remote, StatementsTakeCheckedNamesAndBoundValues)
{
    RemoteDatabase database(QStringLiteral("ZIR_ORAC"), mSettings);
    mUi->pushLogin(Login{QStringLiteral("lesnik"), QString()});
    ASSERT_TRUE(database.open());
    EXPECT_EQ(database.columns(QStringLiteral("t_odd")), (QStringList{"LHC_ID", "ODD", "NAZEV"}));

    // Conditions are joined with AND: LHC_ID 7 alone matches two rows, and ODD 2 narrows them to
    // one. Table and column names match in either case.
    auto rows = database.select(QStringLiteral("t_odd"), {{QStringLiteral("lhc_id"), 7}, {QStringLiteral("ODD"), 2}});
    ASSERT_EQ(rows->recordCount(), 1);
    EXPECT_EQ(rows->asString(u"NAZEV"), QStringLiteral("druhé"));

    // Quotes and SQL inside a value must be stored and compared as plain text, so the same string
    // finds its row again.
    const QString hostile = QStringLiteral("x'); DROP TABLE T_ODD; --");
    EXPECT_EQ(database.insert(QStringLiteral("T_ODD"), {{"LHC_ID", 9}, {"ODD", 3}, {"NAZEV", hostile}}), 1);
    rows = database.select(QStringLiteral("T_ODD"), {{"NAZEV", hostile}});
    ASSERT_EQ(rows->recordCount(), 1);
    EXPECT_EQ(rows->asInteger(u"ODD"), 3);

    EXPECT_EQ(database.update(QStringLiteral("T_ODD"), {{"NAZEV", "změněno"}}, {{"LHC_ID", 7}}), 2);
    EXPECT_EQ(database.remove(QStringLiteral("T_ODD"), {{"LHC_ID", 8}}), 1);
    // Three initial rows, plus one inserted, minus the one removed for LHC_ID 8.
    EXPECT_EQ(database.select(QStringLiteral("T_ODD"))->recordCount(), 3);

    // Names cannot be bound like values, so they are checked instead. T_NIC is well formed but
    // names no existing table, and that is refused too.
    EXPECT_THROW((void)database.select(QStringLiteral("T_ODD; DROP TABLE T_ODD")), DataError);
    EXPECT_THROW((void)database.select(QStringLiteral("T_ODD"), {{"ODD = 1 OR 1", 1}}), DataError);
    EXPECT_THROW((void)database.select(QStringLiteral("T_NIC")), DataError);
    EXPECT_EQ(database.tables(), QStringList{QStringLiteral("T_ODD")});
}

TEST_F(Remote, TransactionsKeepStatementsUntilCommitAndDropThemOnRollback)
{
    RemoteDatabase database(QStringLiteral("ZIR_ORAC"), mSettings);
    mUi->pushLogin(Login{QStringLiteral("lesnik"), QString()});
    ASSERT_TRUE(database.open());
    EXPECT_EQ(database.count(QStringLiteral("T_ODD")), 3);
    EXPECT_EQ(database.count(QStringLiteral("T_ODD"), {{"LHC_ID", 7}}), 2);

    database.transaction();
    EXPECT_TRUE(database.inTransaction());
    EXPECT_EQ(database.remove(QStringLiteral("T_ODD"), {{"LHC_ID", 7}}), 2);
    database.rollback();
    EXPECT_FALSE(database.inTransaction());
    EXPECT_EQ(database.count(QStringLiteral("T_ODD"), {{"LHC_ID", 7}}), 2);

    database.transaction();
    // Values follow the column order given here, not the table's: NAZEV comes first although it is
    // the third column.
    const auto insert = database.prepareInsert(QStringLiteral("t_odd"), {"NAZEV", "LHC_ID", "ODD"});
    for (int odd = 10; odd < 13; ++odd)
        EXPECT_EQ(insert->insert({QStringLiteral("a'b"), 9, odd}), 1);
    // The refused statement must not end the transaction; the commit below still keeps the three
    // inserted rows.
    EXPECT_THROW((void)database.prepareInsert(QStringLiteral("T_ODD"), {"ODD); DROP TABLE T_ODD; --"}), DataError);
    database.commit();
    // Reopening shows that the rows reached the file and were not just visible on the connection
    // that wrote them.
    database.close();
    ASSERT_TRUE(database.open());

    const auto rows = database.select(QStringLiteral("T_ODD"), {{"LHC_ID", 9}}, {"ODD"});
    ASSERT_EQ(rows->recordCount(), 3);
    // Sorted by ODD the rows are 10, 11, 12, so the last one is known.
    rows->last();
    EXPECT_EQ(rows->asInteger(u"ODD"), 12);
    EXPECT_EQ(rows->asString(u"NAZEV"), QStringLiteral("a'b"));
    // The sort list takes bare column names only; a direction after the name is refused.
    EXPECT_THROW((void)database.select(QStringLiteral("T_ODD"), {}, {"ODD DESC"}), DataError);
}

TEST_F(Remote, PreparedSelectionsRunAgainWithOtherValues)
{
    RemoteDatabase database(QStringLiteral("ZIR_ORAC"), mSettings);
    mUi->pushLogin(Login{QStringLiteral("lesnik"), QString()});
    ASSERT_TRUE(database.open());
    const auto rows = database.prepareSelect(QStringLiteral("t_odd"), {"LHC_ID"}, {"ODD"});
    const auto count = database.prepareCount(QStringLiteral("T_ODD"), {"LHC_ID", "NAZEV"});
    struct Pripad
    {
        int lhc;
        QStringList nazvy;
    };
    // One prepared statement serves all three cases; 9 matches nothing, so the loop body is
    // skipped and the list stays empty.
    for (const Pripad &pripad : {Pripad{7, {"první", "druhé"}}, Pripad{8, {"jiný celek"}}, Pripad{9, {}}}) {
        const auto table = rows->rows({pripad.lhc});
        QStringList nazvy;
        for (table->first(); !table->eof(); table->next())
            nazvy.append(table->asString(u"NAZEV"));
        EXPECT_EQ(nazvy, pripad.nazvy) << pripad.lhc;
    }
    EXPECT_EQ(count->count({7, QStringLiteral("druhé")}), 1);
    // The whole string is compared as one value. Pasted into the SQL text, its OR would match rows
    // and the count would not be 0.
    EXPECT_EQ(count->count({7, QStringLiteral("x' OR '1'='1")}), 0);
    EXPECT_THROW((void)database.prepareSelect(QStringLiteral("T_ODD"), {"ODD = 1 OR 1"}), DataError);
    EXPECT_TRUE(rows->statement().startsWith(QStringLiteral("SELECT * FROM")));
}

TEST_F(Remote, LoginFromSettingsAsksNothing)
{
    RemoteDatabase database(QStringLiteral("ZIR_ORAC"), mSettings);
    database.setLogin(Login{QStringLiteral("lesnik"), QStringLiteral("heslo")});
    ASSERT_TRUE(database.open());
    EXPECT_TRUE(mUi->records().isEmpty());
    // The missing table is reported while preparing, before any rows are requested.
    EXPECT_THROW((void)database.prepareSelect(QStringLiteral("T_NIC"), {}), DataError);
}

TEST_F(Remote, ANamedConnectionIsHeldByOneDatabaseAtATimeAndTakesAnotherLogin)
{
    RemoteDatabase first(QStringLiteral("LHP"), mSettings);
    mUi->pushLogin(Login{QStringLiteral("lesnik"), QStringLiteral("heslo")});
    ASSERT_TRUE(first.open());

    const QString name = QStringLiteral("ORAC410I1");
    {
        RemoteDatabase window(QStringLiteral("LHP"), first.settings(), name);
        window.useLoginOf(first);
        ASSERT_TRUE(window.open()); // no login is asked
        EXPECT_EQ(window.count(QStringLiteral("T_ODD")), 3);
        // Closing does not give up the connection name: window still holds it, so second is
        // refused below.
        window.close();

        RemoteDatabase second(QStringLiteral("LHP"), first.settings(), name);
        second.useLoginOf(first);
        EXPECT_THROW(second.open(), DataError);
        EXPECT_FALSE(second.isOpen());
        EXPECT_THROW((void)second.tables(), DataError);
        ASSERT_TRUE(window.open()); // the refused one took nothing from it
    }
    // Both holders were destroyed at the end of the block, which frees the name for a new
    // database.
    RemoteDatabase later(QStringLiteral("LHP"), first.settings(), name);
    later.useLoginOf(first);
    EXPECT_TRUE(later.open());
    // Only first asked for a login; the others took theirs through useLoginOf().
    EXPECT_EQ(mUi->records().size(), 1);
}
