#include "forest/ui/nastroje/T_maintl.h"

#include "forest/model/tests/LesniTestPrvky.h"
#include "forest/ui/nastroje/ForestUiClasses.h"
#include "forest/ui/kursor/Stopky.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/devices/E_TextDevices.h"
#include "framework/elements/E_type.h"
#include "framework/streams/T_saver.h"
#include "framework/elements/Worlds.h"
#include "framework/elements/e_SysReg.h"
#include "framework/tools/t_ProgressMonitor.h"
#include "platform/text/IniFile.h"
#include "platform/ui/ScriptedTextViewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using platform::ui::ScriptedInteraction;

/// The options of a program: two published properties after LastIndex.
class TTestVolby : public TOwnerEntity
{
    NEXOR_CLASS(TTestVolby)
public:
    TTestVolby() = default;
    QString mSlozka;
    qint32 mPocet = 0;
};

NEXOR_IMPLEMENT_CLASS(TTestVolby, TOwnerEntity, "T_maintlTest")

void TTestVolby::DeclareProperties(TPropertyBuilder<TTestVolby> &p)
{
    p.String("Slozka", FieldOf(&TTestVolby::mSlozka));
    p.Integer("Pocet", FieldOf(&TTestVolby::mPocet));
}

namespace {

/// A main tool whose program folder and settings file are the test's.
class TTestovaciNastroj : public TOldMainTool
{
public:
    explicit TTestovaciNastroj(QString slozka) : mSlozka(std::move(slozka)) {}

    TElement *GetOptions() override { return volby; }
    QString GetProgramFolder() override { return mSlozka + u'/'; }
    QString GetSettingsFileName() override { return mSlozka + QStringLiteral("/Test.INI"); }

    TElement *volby = nullptr;
    int ukonceni = 0;

protected:
    QWidget *CreateMainForm() override { return new QWidget; }
    void TerminateApplication() override { ++ukonceni; }

private:
    QString mSlozka;
};

/// A tool that reports progress to the main tool.
class TPracujiciNastroj : public TTool
{
public:
    void Pracuj()
    {
        BeginProgress(QStringLiteral("Výpočet"), 0, 10);
        ReportProgress(4);
        ReportProgressText(QStringLiteral("půlka"));
        EndProgress();
    }
};

class HlavniNastroj : public ::testing::Test
{
protected:
    HlavniNastroj()
    {
        RegisterForestUiClasses();
        mNastroj = new TTestovaciNastroj(mSlozka.path());
        mSvet.reset(TheWorld());
    }

    static void Dorucit() { QCoreApplication::sendPostedEvents(); }

    /// The lines of the protocol window; none while there is no window.
    QStringList Protokol() const
    {
        QStringList lines;
        for (const auto &viewer : mUi->textViewers())
            for (const auto &line : viewer->lines())
                lines.append(line.text);
        return lines;
    }

    /// Writes "Plugin.NEX" listing the items.
    void SeznamPlugInu(const QStringList &polozky) const
    {
        TStringListElement seznam;
        for (const QString &polozka : polozky)
            seznam.SetNextValue(polozka);
        SaveElementFile(seznam, Cesta(QStringLiteral("Plugin.NEX")));
    }

    /// Copies a built plug-in into the program's plug-in folder.
    QString DoSlozkyPlugInu(const QString &soubor, const QString &jmeno) const
    {
        QDir(mSlozka.path()).mkpath(QStringLiteral("plugins"));
        const QString cil = Cesta(QStringLiteral("plugins/") + jmeno);
        EXPECT_TRUE(QFile::copy(soubor, cil));
        return cil;
    }

    [[nodiscard]] QString Cesta(const QString &relativni) const { return QDir(mSlozka.path()).filePath(relativni); }

    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mSlozka;
    TTestovaciNastroj *mNastroj = nullptr;
    std::unique_ptr<DEDEDirar> mSvet;
};

} // namespace

TEST_F(HlavniNastroj, CreatesTheOneWorldAndIsItsMainToolThenStartsTheProgram)
{
    ASSERT_NE(mSvet, nullptr);
    EXPECT_EQ(mSvet->GetMainTool(), mNastroj);
    EXPECT_EQ(mNastroj->MainForm(), nullptr);

    mNastroj->Execute();
    Dorucit();
    EXPECT_NE(mNastroj->MainForm(), nullptr);
    // Without "Plugin.NEX" nothing is loaded and nothing reported.
    EXPECT_EQ(mSvet->FindElementByName(QStringLiteral("PLUGIN")), nullptr);
    EXPECT_EQ(mNastroj->Protocol(), nullptr);
}

TEST_F(HlavniNastroj, ProtocolWindowTakesTextsUnlessSwitchedOff)
{
    mNastroj->PostTextMessage(ToolMessage::ProtocolText, QString(), nullptr);
    Dorucit();
    ASSERT_NE(mNastroj->Protocol(), nullptr) << "an empty text creates the window";
    EXPECT_TRUE(Protokol().isEmpty()) << "but adds no line";

    mNastroj->PostTextMessage(ToolMessage::ProtocolText, QStringLiteral("Soubor načten."), nullptr);
    Dorucit();
    EXPECT_EQ(Protokol(), QStringList{QStringLiteral("Soubor načten.")});

    // The user closes the window: the tool forgets it, the next text opens a new one.
    ASSERT_TRUE(mUi->textViewers().first()->close());
    Dorucit();
    EXPECT_EQ(mNastroj->Protocol(), nullptr);
    mNastroj->PostTextMessage(ToolMessage::ProtocolText, QStringLiteral("Další."), nullptr);
    Dorucit();
    EXPECT_NE(mNastroj->Protocol(), nullptr);
    EXPECT_EQ(mUi->textViewers().size(), 2);

    mNastroj->SetNoProtocol(true);
    mNastroj->SetProtocol(nullptr);
    mNastroj->PostTextMessage(ToolMessage::ProtocolText, QStringLiteral("Ztracený."), nullptr);
    Dorucit();
    EXPECT_EQ(mNastroj->Protocol(), nullptr);
    EXPECT_EQ(mUi->textViewers().size(), 2);
}

TEST_F(HlavniNastroj, ProgressGoesToTheHandlerInsteadOfAMonitor)
{
    auto *nastroj = new TPracujiciNastroj;
    mNastroj->AddTool(nastroj);
    QStringList prijato;
    mNastroj->SetOn_Progress_Event([&](qint32 id, qint32 udalost, const QString &jmeno, const QString &text,
                                       qint32 minimum, qint32 maximum, qint32 pozice) {
        EXPECT_EQ(id, ElementHandle(nastroj));
        prijato.append(QStringLiteral("%1 %2|%3 %4 %5 %6").arg(udalost).arg(jmeno, text).arg(minimum).arg(maximum).arg(pozice));
    });
    nastroj->Pracuj();
    Dorucit();
    EXPECT_EQ(prijato, (QStringList{"10 Výpočet| 0 10 0", "11 | 0 0 4", "14 |půlka 0 0 0", "13 | 0 0 0"}));
    EXPECT_EQ(mNastroj->ProgressMonitor(), nullptr) << "no monitor is ever made";

    mNastroj->SetOn_Progress_Event({});
    nastroj->Pracuj();
    Dorucit();
    ASSERT_NE(mNastroj->ProgressMonitor(), nullptr);
    EXPECT_GE(mNastroj->Tools()->IndexOfElement(mNastroj->ProgressMonitor()), 0) << "one of the tool's own tools";
    EXPECT_EQ(mUi->count(ScriptedInteraction::Kind::ProgressBegin), 1);
}

TEST_F(HlavniNastroj, QuitQuestionEndsOnlyOnYes)
{
    mUi->pushYesNo(false);
    mUi->pushYesNo(true);
    for (int i = 0; i < 2; ++i) {
        mNastroj->PostMessageTo(ToolMessage::CloseRequest, nullptr, nullptr);
        Dorucit();
    }
    EXPECT_EQ(mUi->texts({ScriptedInteraction::Kind::YesNo}),
              QStringList(2, QStringLiteral("Opravdu ukončit aplikaci ?")));
    EXPECT_EQ(mNastroj->ukonceni, 1) << "No kept the application running";
    EXPECT_EQ(mSvet->GetMainTool(), mNastroj);
}

TEST_F(HlavniNastroj, PluginsLoadOnlyFromTheirFolderAndFailuresAreReported)
{
    const QString plugin = DoSlozkyPlugInu(QStringLiteral(TESTOVACI_PLUGIN), QStringLiteral("dobry.so"));
    DoSlozkyPlugInu(QStringLiteral(CIZI_PLUGIN), QStringLiteral("cizi.so"));
    const QString zapisovatelny = DoSlozkyPlugInu(QStringLiteral(TESTOVACI_PLUGIN), QStringLiteral("zapis.so"));
    QFile::setPermissions(zapisovatelny, QFile::permissions(zapisovatelny) | QFileDevice::WriteOther);
    QDir(mSlozka.path()).mkpath(QStringLiteral("jinde"));
    QFile::copy(QStringLiteral(TESTOVACI_PLUGIN), Cesta(QStringLiteral("jinde/mimo.so")));
    SeznamPlugInu({QStringLiteral("chybi.so"), QStringLiteral("jinde/mimo.so"), QStringLiteral("plugins/cizi.so"),
                   QStringLiteral("plugins/zapis.so"), QStringLiteral("plugins\\DOBRY.so")});

    mNastroj->Execute();
    Dorucit();

    EXPECT_NE(mSvet->FindElementByName(QStringLiteral("PLUGIN")), nullptr);
    EXPECT_EQ(Protokol(),
              (QStringList{
                  QStringLiteral("Plug-In file: chybi.so not found!"),
                  QStringLiteral("Plug-In file: jinde/mimo.so is not in the plug-in folder %1, not loaded!")
                      .arg(QDir::toNativeSeparators(Cesta(QStringLiteral("plugins")))),
                  QStringLiteral("Plug-In file: plugins/cizi.so is no plug-in of this program, not loaded!"),
                  QStringLiteral("Plug-In file: plugins/zapis.so may be changed by other users, not loaded!"),
                  QStringLiteral("Plug-In file: plugins\\DOBRY.so loaded."),
              }));
    EXPECT_NE(mNastroj->MainForm(), nullptr) << "start-up went on";
    (void)plugin;
}

TEST_F(HlavniNastroj, UnreadablePluginListIsReportedAndStartUpGoesOn)
{
    QFile soubor(Cesta(QStringLiteral("plugin.nex")));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write("NEX0 to není");
    soubor.close();

    mNastroj->Execute();
    Dorucit();
    EXPECT_EQ(mUi->texts({ScriptedInteraction::Kind::Message}),
              QStringList{QStringLiteral("Chyba inicializace Plug Ins: ") + soubor.fileName()});
    EXPECT_NE(mNastroj->MainForm(), nullptr);
}

TEST_F(HlavniNastroj, CursorFilesAreLoadedByTheirNumberOrReported)
{
    QImage obrazek(16, 16, QImage::Format_ARGB32);
    obrazek.fill(Qt::black);
    ASSERT_TRUE(obrazek.save(Cesta(QStringLiteral("sipka.png"))));
    TStringListElement *kurzory = mSvet->GetSystemRegister()->Cursors();
    kurzory->SetNextValue(QStringLiteral("chybi.cur"));
    kurzory->SetNextValue(QStringLiteral("SIPKA.PNG"));

    mNastroj->LoadCursors();
    Dorucit();
    EXPECT_EQ(Protokol(), QStringList{QStringLiteral("Cursor file: chybi.cur not found")});
    EXPECT_EQ(mNastroj->Cursor(1), nullptr);
    EXPECT_NE(mNastroj->Cursor(2), nullptr);
}

TEST_F(HlavniNastroj, InfoProgramStartsFromItsSettingWithTheProgramPathAndOneAsArguments)
{
    const QString skript = Cesta(QStringLiteral("info.sh"));
    QFile soubor(skript);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > zaznam.tmp\npwd >> zaznam.tmp\n"
                 "mv zaznam.tmp zaznam.txt\n");
    soubor.close();
    soubor.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    platform::text::IniFile(mNastroj->GetSettingsFileName())
        .writeString(QStringLiteral("Statvel"), QStringLiteral("Program"), QStringLiteral("info.sh"));

    mNastroj->PostMessageTo(MainToolMessage::StartInfoProgram, nullptr, nullptr);
    Dorucit();
    QFile zaznam(Cesta(QStringLiteral("zaznam.txt")));
    for (int i = 0; i < 200 && !zaznam.exists(); ++i)
        QTest::qWait(50);
    ASSERT_TRUE(zaznam.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(zaznam.readAll()).split(u'\n', Qt::SkipEmptyParts),
              (QStringList{QCoreApplication::applicationFilePath(), QStringLiteral("1"),
                           QDir(mSlozka.path()).canonicalPath()}));
}

TEST_F(HlavniNastroj, OptionsAfterLastIndexGoToTheSettingsFileAndBack)
{
    TTestVolby volby;
    volby.mSlozka = QStringLiteral("C:\\zuv\\data");
    volby.mPocet = 7;
    mNastroj->volby = &volby;

    mNastroj->SaveOptions();
    const platform::text::IniFile ini(mNastroj->GetSettingsFileName());
    EXPECT_EQ(ini.readSection(QStringLiteral("Options")), (QStringList{"Slozka", "Pocet"}));
    EXPECT_EQ(ini.readString(QStringLiteral("Options"), QStringLiteral("Slozka"), {}), volby.mSlozka);

    volby.mSlozka.clear();
    volby.mPocet = 0;
    mNastroj->LoadOptions();
    EXPECT_EQ(volby.mSlozka, QStringLiteral("C:\\zuv\\data"));
    EXPECT_EQ(volby.mPocet, 7);
}

TEST(HlavniNastrojArgumenty, OnlyTheFirstIniArgumentCounts)
{
    EXPECT_EQ(FindIniArgument({"data.txt", "prvni.ini", "druhy.INI"}, "INI"), "prvni.ini");
    EXPECT_EQ(FindIniArgument({"data.txt", "Volby.Ini"}, ".ini"), "Volby.Ini");
    EXPECT_EQ(FindIniArgument({"ini", "x.inix"}, "INI"), "");
}

TEST(Stopky, ElapsedTimeReadsHoursMinutesSecondsAndThousandths)
{
    EXPECT_EQ(TextUplynulehoCasu(187'042), "0:03:07,042");
    EXPECT_EQ(TextUplynulehoCasu(37 * 3'600'000 + 5), "37:00:00,005");
    StartStopek();
    const QString cteni = ZobrazUplynulyCas();
    EXPECT_TRUE(cteni.startsWith(QStringLiteral("0:00:"))) << cteni.toStdString();
    EXPECT_EQ(PosledniUplynulyCas(), cteni);
}
