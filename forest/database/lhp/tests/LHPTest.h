/*
 * Gives the LHP tests a database in a SQLite file of a temporary folder and a scripted service
 * that answers the dialogs. SetUp creates the tables and installs the service, Databaze opens
 * logged-in connections to a file, and TearDown puts the previous service back. The progress
 * recorder lets a test check the texts shown and their order.
 */
#pragma once

#include "forest/database/lhp/tests/VrstvaLHP.h"
#include "platform/data/RemoteDatabase.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

/// The progress report of a test: every text shown, in order.
class TZaznamPrubehu final : public platform::ui::Progress
{
public:
    void setMaximum(int) override {}
    void setValue(int) override {}
    void setText(const QString &text) override { Texty.append(text); }
    [[nodiscard]] bool cancelRequested() const override { return false; }
    QStringList Texty;
};

/// A LHP database in a SQLite file under a scripted interaction service.
class LHPTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // QtSql loads its drivers through the application object.
        static int argc = 1;
        // QCoreApplication keeps using argc and argv after its constructor, so they are static
        // like the application itself.
        static char name[] = "forest_database_lhp_tests";
        static char *argv[] = {name, nullptr};
        // Qt allows one application object in a process, so a second suite must reuse the first.
        if (!QCoreApplication::instance())
            static QCoreApplication app(argc, argv);
    }

    void SetUp() override
    {
        VytvorVrstvuLHP(Soubor());
        auto ui = std::make_unique<platform::ui::ScriptedInteraction>();
        // The pointer is taken before ownership moves to the installed service; it must not be
        // used after TearDown.
        mUi = ui.get();
        mPredchozi = platform::ui::installInteraction(std::move(ui));
    }

    void TearDown() override { platform::ui::installInteraction(std::move(mPredchozi)); }

    [[nodiscard]] QString Soubor(const QString &Jmeno = QStringLiteral("lhp.sqlite")) const
    {
        return QDir(mSlozka.path()).filePath(Jmeno);
    }

    /// The database in the file, logged in.
    [[nodiscard]] std::unique_ptr<platform::data::RemoteDatabase> Databaze(const QString &Jmeno = QStringLiteral("lhp.sqlite"))
    {
        auto db = std::make_unique<platform::data::RemoteDatabase>(
            QStringLiteral("LHP"),
            platform::data::RemoteSettings{QStringLiteral("QSQLITE"), {}, -1, Soubor(Jmeno), {}, QStringLiteral("LHP")});
        // The login has to be queued before open(), which asks for it.
        mUi->pushLogin(platform::ui::Login{QStringLiteral("LHP"), Heslo});
        EXPECT_TRUE(db->open());
        return db;
    }

    const QString Heslo = QStringLiteral("tajne-heslo-lhp");
    QTemporaryDir mSlozka;
    platform::ui::ScriptedInteraction *mUi = nullptr;
    std::unique_ptr<platform::ui::Interaction> mPredchozi;
};
