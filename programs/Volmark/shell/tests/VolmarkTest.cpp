// The program block: the calipering program starts on the stand database
// its settings name, with its window shown, and ends when the window is
// closed; without a database it ends after its message.

#include "programs/Volmark/shell/Volmark.h"

#include "programs/Volmark/shell/UZapisnik.h"

#include "forest/ui/nastroje/T_maintl.h"
#include "framework/elements/Worlds.h"
#include "platform/text/IniFile.h"
#include "platform/ui/ScopedInteraction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

/// A suite folder of its own for the program's settings and curve files.
class SadaVolmarku
{
public:
    SadaVolmarku()
        : mPuvodni(qgetenv("LESNISADA_SUITE_DIR"))
    {
        qputenv("LESNISADA_SUITE_DIR", mSada.path().toLocal8Bit());
    }
    ~SadaVolmarku() { qputenv("LESNISADA_SUITE_DIR", mPuvodni); }

    [[nodiscard]] QString Ini() const { return mSada.filePath(QStringLiteral("VOLMARK.INI")); }
    [[nodiscard]] QString Data() const { return mSada.filePath(QStringLiteral("data")); }

    platform::ui::ScopedInteraction mUi;

private:
    QByteArray mPuvodni;
    QTemporaryDir mSada;
};

TEST(Volmark, StartsOnItsStandDatabaseWithItsWindowAndEndsWhenTheWindowCloses)
{
    const SadaVolmarku sada;
    QDir().mkpath(sada.Data());
    platform::text::IniFile(sada.Ini()).writeString(QStringLiteral("DataBase"), QStringLiteral("Path"), sada.Data());
    QString titulek;
    bool videt = false;
    int radku = 0;
    QTimer::singleShot(0, [&] {
        auto *okno = static_cast<TFZapisnik *>(static_cast<TOldMainTool *>(TheWorld()->GetMainTool())->MainForm());
        titulek = okno->windowTitle();
        videt = okno->isVisible();
        radku = static_cast<int>(okno->Rizeni().Mrizka.size());
        okno->close();
    });
    QObject hlidac;
    QTimer::singleShot(20000, &hlidac, [] { QCoreApplication::exit(2); });

    EXPECT_EQ(SpustVolmark(), 0);
    EXPECT_TRUE(videt);
    EXPECT_EQ(titulek, QStringLiteral("Volmark - průměrkovací zápisník"));
    EXPECT_EQ(radku, 36);
    EXPECT_TRUE(QFileInfo::exists(QDir(sada.Data()).filePath(QStringLiteral("volmarkpor.DB"))));
    EXPECT_EQ(sada.mUi->texts({Kind::Message, Kind::Warning, Kind::Error}), QStringList());
    platform::text::IniFile ini(sada.Ini());
    EXPECT_EQ(ini.readString(QStringLiteral("Tloustkove_stupne"), QStringLiteral("Sirka"), QString()), QStringLiteral("4"));
    EXPECT_EQ(TheWorld(), nullptr) << "the world went with the program";
}

TEST(Volmark, WithoutAStandDatabaseTheProgramEndsAfterItsMessage)
{
    const SadaVolmarku sada;
    sada.mUi->pushFileName(QString());
    EXPECT_EQ(SpustVolmark(), 1);
    EXPECT_EQ(sada.mUi->texts({Kind::Message}),
              QStringList{QStringLiteral("Nebyla vybrána žádná databáze, program končí !")});
    EXPECT_EQ(TheWorld(), nullptr);
}

} // namespace
