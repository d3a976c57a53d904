#include "forest/model/rutiny/LesRutiny.h"

#include "platform/ui/Interaction.h"
#include "platform/ui/ScopedInteraction.h"
#include "platform/ui/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <algorithm>

namespace {

using platform::ui::ScriptedInteraction;

TEST(Ini, WriteThenReadBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("vqv.ini"));
    EXPECT_EQ(CtiZIni(file, QStringLiteral("DATABASE"), QStringLiteral("DATA"), QStringLiteral("výchozí")),
              QStringLiteral("výchozí"));
    ZapisDoIni(file, QStringLiteral("DATABASE"), QStringLiteral("DATA"), QStringLiteral("\\zuv\\data\\Žďár"));
    EXPECT_EQ(CtiZIni(file, QStringLiteral("database"), QStringLiteral("data"), QString()),
              QStringLiteral("\\zuv\\data\\Žďár"));
}

TEST(Ini, WriteKeepsOtherSectionsByteForByte)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("DEZ.INI"));
    // Windows-1250 text with CR LF line ends, as the original programs wrote it.
    const QByteArray other("[Jiny]\r\nMisto=\x8E\xEF\xE1r nad S\xE1zavou\r\n");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(other);
    }
    ZapisDoIni(file, QStringLiteral("ObecneParametry"), QStringLiteral("Název"), QStringLiteral("Třeboň"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith(other));
    EXPECT_TRUE(bytes.contains("T\xF8" "ebo\xF2")) << "the value is stored in Windows-1250";
    EXPECT_EQ(CtiZIni(file, QStringLiteral("Jiny"), QStringLiteral("Misto"), QString()), QStringLiteral("Žďár nad Sázavou"));
    EXPECT_EQ(CtiZIni(file, QStringLiteral("ObecneParametry"), QStringLiteral("Název"), QString()), QStringLiteral("Třeboň"));
}

TEST(LzeZapisovatDoAdresare, WithOrWithoutTrailingSeparator)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_TRUE(LzeZapisovatDoAdresare(dir.path()));
    EXPECT_TRUE(LzeZapisovatDoAdresare(dir.path() + u'/'));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("testZapi.pok")))) << "the test file is removed";
    EXPECT_FALSE(LzeZapisovatDoAdresare(dir.filePath(QStringLiteral("missing"))));
    // A file where the folder should be: nothing can be written under it.
    const QString file = dir.filePath(QStringLiteral("soubor"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_FALSE(LzeZapisovatDoAdresare(file));
}

TEST(JmenoPocitace, IsTheHostName)
{
    EXPECT_EQ(JmenoPocitace(), QSysInfo::machineHostName());
}

int count(const ScriptedInteraction &script, ScriptedInteraction::Kind kind)
{
    const auto &records = script.records();
    return static_cast<int>(std::count_if(records.cbegin(), records.cend(),
                                          [kind](const ScriptedInteraction::Record &r) { return r.kind == kind; }));
}

TEST(VarovnaZprava, BeepsThenShowsMessage)
{
    platform::ui::ScopedInteraction ui;
    VarovnaZprava(QStringLiteral("Pozor"));
    EXPECT_EQ(count(ui.script(), ScriptedInteraction::Kind::Beep), 1);
    ASSERT_FALSE(ui->records().isEmpty());
    EXPECT_EQ(ui->records().last().kind, ScriptedInteraction::Kind::Message);
    EXPECT_EQ(ui->records().last().text, QStringLiteral("Pozor"));
}

TEST(ZobrazPrubeh, TextGoesToTheProgressReport)
{
    platform::ui::ScopedInteraction ui;
    const auto progress = platform::ui::interaction().beginProgress(QStringLiteral("Výpočet"), 10);
    ZobrazPrubeh(QStringLiteral("Oddělení 12"), progress.get());
    ZobrazPrubeh(QStringLiteral("bez okna"));
    EXPECT_EQ(count(ui.script(), ScriptedInteraction::Kind::ProgressText), 1);
    const auto &records = ui->records();
    const auto text = std::find_if(records.cbegin(), records.cend(), [](const ScriptedInteraction::Record &r) {
        return r.kind == ScriptedInteraction::Kind::ProgressText;
    });
    ASSERT_NE(text, records.cend());
    EXPECT_EQ(text->text, QStringLiteral("Oddělení 12"));
}

TEST(Verze, DescriptionsAndMajorNumber)
{
    const std::pair<const char *, const char *> cases[] = {
        {"9.0.1.0", "Betaverze duben"},
        {"9.0.7.0", "Porada 26.března"},
        {"9.0.13.0", "2010 - konečná verze"},
        {"11.0.3.0", "Zakm-PS připom. 15.leden"},
        {"14.0.1.0", "Květen 2013"},
        {"9.0.2.0", "pracovni nepojmenovaná"},
        {"", "pracovni nepojmenovaná"},
    };
    for (const auto &[verze, popis] : cases)
        EXPECT_EQ(PopisVerzeProgramu(QString::fromUtf8(verze)), QString::fromUtf8(popis)) << verze;
    EXPECT_EQ(HlavniCisloVerze(QStringLiteral("9.0.13.0")), QStringLiteral("09"));
    EXPECT_EQ(HlavniCisloVerze(QStringLiteral("15.0.1.0")), QStringLiteral("15"));
}

TEST(Verze, RunningProgramHasBuildVersion)
{
    const QString verze = VerzeSouboruProgramu();
    EXPECT_EQ(verze.split(u'.').size(), 4);
    EXPECT_NE(verze, QStringLiteral("0.0.0.0"));
    EXPECT_EQ(HlavniCisloVerze(), HlavniCisloVerze(verze));
    EXPECT_EQ(PopisVerzeProgramu(), PopisVerzeProgramu(verze));
}

} // namespace
