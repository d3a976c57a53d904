// The configuration: folders from vqv.ini, the code-list folder's
// precedence, dez.ini and Rendal.ini, the validity years, the work files
// deleted at exit and the programs started from the program folder.

#include "programs/Rendal13/nastaveni/RendalGlo.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/text/IniFile.h"
#include "platform/ui/ScopedInteraction.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;
using platform::text::IniFile;

namespace {

// Every test gets its own temporary folder, an untouched context and an interaction that collects
// the messages instead of showing them. A test lays out folders and vqv.ini first and calls
// NactiKonfiguraci afterwards, since that is when they are read.
class Konfigurace : public testing::Test
{
protected:
    Konfigurace()
    {
        // The suite's folder is also the drive root: "\zuv\data" leads into it.
        NastavMistaVyhledavani({Koren(), Koren(), Koren()});
        // With this folder present the code-list step succeeds, so a test that is about something
        // else sees no error from it.
        Slozka(QStringLiteral("Ciselnik"));
    }

    [[nodiscard]] QString Koren() const { return mKoren.path(); }
    // Creates the folder with its missing parents and returns its full path, so that one call both
    // prepares a folder and gives the value to expect. An existing folder is left as it is.
    QString Slozka(const QString &cesta) const
    {
        QDir().mkpath(mKoren.filePath(cesta));
        return mKoren.filePath(cesta);
    }
    // The IniFile is a temporary; the tests rely on the value being in vqv.ini by the time
    // NactiKonfiguraci reads it.
    void Vqv(const QString &klic, const QString &hodnota) const
    {
        IniFile(mKoren.filePath(QStringLiteral("vqv.ini"))).writeString(QStringLiteral("Database"), klic, hodnota);
    }
    // Only the errors; ordinary messages are of another kind and are asked for separately.
    [[nodiscard]] QStringList Chyby() const { return mUi->texts({Kind::Error}); }

    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mKoren;
    RendalContext mKontext;
};

TEST_F(Konfigurace, DerivesTheDataDezAndWorkFoldersFromVqvIni)
{
    // The folders are made in upper case while the values below differ in case. The expected path
    // is the spelling on the disk, not the one in the settings.
    const QString zdroj = Slozka(QStringLiteral("ZUV/DATA/ZDROJ"));
    Slozka(QStringLiteral("ZUV/DATA/DEZ"));
    // PATH= in any case, a trailing backslash, a drive letter, other letter cases.
    for (const char *data : {"PATH=\\ZUV\\DATA\\ZDROJ", "path=\\zuv\\data\\zdroj\\", "Path=C:\\Zuv\\Data\\Zdroj",
                             "\\ZUV\\DATA\\ZDROJ\\"}) {
        Vqv(QStringLiteral("Data"), QString::fromUtf8(data));
        // A new context for each value, so that no folder found in an earlier round can pass for a
        // result of this one. The first round creates the work folder and the later ones find it
        // there.
        RendalContext kontext;
        EXPECT_TRUE(NactiKonfiguraci(kontext)) << data;
        EXPECT_EQ(kontext.SlozkaDat, zdroj) << data;
        EXPECT_EQ(kontext.SlozkaDEZ, mKoren.filePath(QStringLiteral("ZUV/DATA/DEZ"))) << data;
        EXPECT_EQ(kontext.PracovniSlozka, zdroj + QStringLiteral("/Tabulky/")) << data;
        EXPECT_TRUE(QFileInfo(kontext.PracovniSlozka).isDir()) << data;
        // The three databases over the three folders.
        for (const auto &[jmeno, slozka] : {std::pair{"RendalCiselnik", kontext.SlozkaCiselniku},
                                            {"RendalPracovni", QDir::cleanPath(kontext.PracovniSlozka)},
                                            {"RendalDEZ", kontext.SlozkaDEZ}}) {
            const platform::data::Database *databaze = kontext.Databaze->database(QString::fromLatin1(jmeno));
            // Stops the test before the null pointer would be used in the next line.
            ASSERT_NE(databaze, nullptr) << jmeno;
            // The work folder carries a separator at its end, so both sides are cleaned before
            // they are compared: ".../Tabulky/" becomes ".../Tabulky".
            EXPECT_EQ(QDir::cleanPath(databaze->folder()), slozka) << jmeno;
        }
    }
    EXPECT_EQ(Chyby(), QStringList());
}

TEST_F(Konfigurace, TheTablePasswordIsASettingOfTheInstallation)
{
    Slozka(QStringLiteral("zuv/data/zdroj"));
    Vqv(QStringLiteral("Data"), QStringLiteral("PATH=\\zuv\\data\\zdroj"));
    ASSERT_TRUE(NactiKonfiguraci(mKontext));
    EXPECT_EQ(mKontext.Databaze->passwords(), QStringList()) << "none without the setting";
    // Written only after the first load, so the same installation is seen without and with the
    // setting. The second context is needed because the first has already bound its databases.
    Vqv(QStringLiteral("HesloTabulekModulu"), QStringLiteral("xy"));
    RendalContext kontext;
    ASSERT_TRUE(NactiKonfiguraci(kontext));
    EXPECT_TRUE(kontext.Databaze->hasPassword(QStringLiteral("xy")));
}

TEST_F(Konfigurace, KeepsAWorkFolderInAnotherLetterCase)
{
    // The folder stands there in upper case before the load, which has to adopt it.
    Slozka(QStringLiteral("zuv/data/zdroj/TABULKY"));
    Vqv(QStringLiteral("Data"), QStringLiteral("PATH=\\zuv\\data\\zdroj"));
    ASSERT_TRUE(NactiKonfiguraci(mKontext));
    EXPECT_EQ(mKontext.PracovniSlozka, mKoren.filePath(QStringLiteral("zuv/data/zdroj/TABULKY/")));
    // On a case-sensitive file system a load that ignored the existing spelling would have made a
    // second folder beside it.
    EXPECT_FALSE(QFileInfo::exists(mKoren.filePath(QStringLiteral("zuv/data/zdroj/Tabulky"))));
}

TEST_F(Konfigurace, ADataFolderWithoutAParentIsAConfigurationErrorThatCreatesAndDeletesNothing)
{
    // The three ways to have no usable parent: a folder directly below the root, no setting at
    // all, and the drive root itself.
    for (const char *data : {"PATH=\\x", "", "C:\\"}) {
        // The folder x does exist, so the first case fails for want of a parent and not because
        // the folder is missing.
        Slozka(QStringLiteral("x"));
        Vqv(QStringLiteral("Data"), QString::fromUtf8(data));
        RendalContext kontext;
        EXPECT_FALSE(NactiKonfiguraci(kontext)) << data;
        EXPECT_EQ(kontext.PracovniSlozka, QString()) << data;
        EXPECT_EQ(kontext.SlozkaDEZ, QString()) << data;
        EXPECT_EQ(kontext.SouborRendalIni(), QString()) << data;
        EXPECT_FALSE(QFileInfo::exists(mKoren.filePath(QStringLiteral("x/Tabulky")))) << data;
        EXPECT_FALSE(QFileInfo::exists(mKoren.filePath(QStringLiteral("Tabulky")))) << data;

        // Not even a Rendal.ini in the current folder is deleted.
        QFile soubor(QDir::current().filePath(QStringLiteral("Rendal.ini")));
        // Compared before and after, because the current folder is whatever the test run was
        // started in. With an empty work folder a bare file name would be looked up there.
        const bool byl = soubor.exists();
        kontext.ZrusitPracovniSoubory = true;
        SmazPracovniSoubory(kontext);
        EXPECT_EQ(soubor.exists(), byl);
    }
    // The fixture's interaction collects over the whole loop, so three rounds with one error each
    // make three. The code-list folder exists and adds none.
    ASSERT_EQ(Chyby().size(), 3);
    EXPECT_TRUE(Chyby().front().contains(QStringLiteral("nemá nadřazený adresář"))) << Chyby().front().toStdString();
}

// The order that the cases prove is: Ciselnik in the suite's own folder, then CISELNIK beside the
// data, then the folder named by TCiselnik. The setting is used only when neither of the others
// exists.
TEST_F(Konfigurace, TheCodeListFolderOfTheLastRuleThatAppliesWins)
{
    Slozka(QStringLiteral("zuv/data/zdroj"));
    Vqv(QStringLiteral("Data"), QStringLiteral("PATH=\\zuv\\data\\zdroj"));
    const QString vlastni = mKoren.filePath(QStringLiteral("Ciselnik"));
    // Only the path is formed here; each case decides whether the folder exists. The folder of the
    // setting, in contrast, is created once and stays for all cases.
    const QString zuv = mKoren.filePath(QStringLiteral("zuv/CISELNIK"));
    const QString jinde = Slozka(QStringLiteral("jinde/cis"));
    struct Pripad
    {
        const char *tCiselnik;
        bool zuvExistuje;
        bool vlastniExistuje;
        QString ocekavana;
    };
    const Pripad pripady[] = {
        {"PATH=\\jinde\\cis", true, true, vlastni},
        {"PATH=\\jinde\\cis", false, true, vlastni},
        {"PATH=\\jinde\\cis", true, false, zuv},
        {"path=\\jinde\\cis", false, false, jinde},
        {"", true, false, zuv},
    };
    for (const Pripad &p : pripady) {
        Vqv(QStringLiteral("TCiselnik"), QString::fromUtf8(p.tCiselnik));
        // Both folders are removed at the start of each round, which undoes the fixture's Ciselnik
        // and the remains of the previous case.
        QDir(vlastni).removeRecursively();
        QDir(zuv).removeRecursively();
        if (p.vlastniExistuje)
            Slozka(QStringLiteral("Ciselnik"));
        if (p.zuvExistuje)
            Slozka(QStringLiteral("zuv/CISELNIK"));
        RendalContext kontext;
        EXPECT_TRUE(NactiKonfiguraci(kontext)) << p.tCiselnik << p.zuvExistuje << p.vlastniExistuje;
        EXPECT_EQ(kontext.SlozkaCiselniku, p.ocekavana) << p.tCiselnik << p.zuvExistuje << p.vlastniExistuje;
    }
    EXPECT_EQ(Chyby(), QStringList());
}

TEST_F(Konfigurace, NoCodeListFolderIsReportedButTheOtherStepsStillRun)
{
    QDir(mKoren.filePath(QStringLiteral("Ciselnik"))).removeRecursively();
    Slozka(QStringLiteral("zuv/data/zdroj"));
    Vqv(QStringLiteral("Data"), QStringLiteral("PATH=\\zuv\\data\\zdroj"));
    EXPECT_FALSE(NactiKonfiguraci(mKontext));
    EXPECT_EQ(Chyby(), QStringList{QStringLiteral("Chybí adresář číselníků !  ")});
    // The work folder was made although the call returned false, so a false result does not mean
    // that nothing was done.
    EXPECT_TRUE(QFileInfo(mKontext.PracovniSlozka).isDir());
}

TEST_F(Konfigurace, ReadsTheRulesOfDezIniExactlyAndTheLanguageOfRendalIni)
{
    const QString data = Slozka(QStringLiteral("zuv/data/zdroj"));
    const QString dez = Slozka(QStringLiteral("zuv/data/DEZ"));
    Slozka(QStringLiteral("zuv/data/zdroj/Tabulky"));
    Vqv(QStringLiteral("Data"), QStringLiteral("PATH=\\zuv\\data\\zdroj"));
    struct Pripad
    {
        const char *jelmensko, *odvoz, *jazyk, *etat;
        bool pravidlo31c, deduktivni, nemecky, induktivni;
    };
    // The two dez.ini values count only as the exact "ANO"; "ano" and "Ano" leave the flags off.
    // The language is more tolerant: " Nemecky " passes despite blanks and the capital, but
    // "německy" with its diacritic does not. Etat_32e is exact again, so "Induktivni" is false.
    const Pripad pripady[] = {
        {"ANO", "ANO", " Nemecky ", "induktivni", true, true, true, true},
        {"ano", "Ano", "německy", "Induktivni", false, false, false, false},
        {"", "", "cesky", "", false, false, false, false},
    };
    for (const Pripad &p : pripady) {
        IniFile dezIni(QDir(dez).filePath(QStringLiteral("DEZ.INI")));
        dezIni.writeString(QStringLiteral("ObecneParametry"), QStringLiteral("VerzeProJelmensko"),
                           QString::fromUtf8(p.jelmensko));
        dezIni.writeString(QStringLiteral("ObecneParametry"), QStringLiteral("ODVOZ_TEZzHS"), QString::fromUtf8(p.odvoz));
        // This Rendal.ini lies in the work folder, which is why Tabulky was created before the
        // first load.
        IniFile rendal(QDir(data).filePath(QStringLiteral("Tabulky/Rendal.ini")));
        rendal.writeString(QStringLiteral("Sestavy"), QStringLiteral("jazyk"), QString::fromUtf8(p.jazyk));
        rendal.writeString(QStringLiteral("Vypoctene LHC"), QStringLiteral("Etat_32e"), QString::fromUtf8(p.etat));
        // The flags start as false in a new context, so a true value from the first case cannot
        // carry over into the next.
        RendalContext kontext;
        ASSERT_TRUE(NactiKonfiguraci(kontext));
        EXPECT_EQ(kontext.Pravidlo31c, p.pravidlo31c) << p.jelmensko;
        EXPECT_EQ(kontext.DeduktivniEtat, p.deduktivni) << p.odvoz;
        EXPECT_EQ(kontext.NemeckePopisky, p.nemecky) << p.jazyk;
        EXPECT_EQ(kontext.Etat32eInduktivni, p.induktivni) << p.etat;
    }
}

TEST_F(Konfigurace, ReadsTheCompartmentRestrictionOfTheDiagnosticFolder)
{
    Slozka(QStringLiteral("zuv/data/zdroj"));
    Vqv(QStringLiteral("Data"), QStringLiteral("PATH=\\zuv\\data\\zdroj"));
    // Set before the load, because the list is read during it and the folder is not derived from
    // vqv.ini here.
    mKontext.SlozkaLadeni = Slozka(QStringLiteral("prumzakm"));
    QFile seznam(QDir(mKontext.SlozkaLadeni).filePath(QStringLiteral("Rendal-ladeni-seznam-odd.txt")));
    ASSERT_TRUE(seznam.open(QIODevice::WriteOnly));
    // Windows line ends and a blank last line: the result has to be "12" and "7", with no carriage
    // return left on them and no empty third entry.
    seznam.write("12\r\n7\r\n\r\n");
    // Closing puts the buffered text on the disk before the load reads it.
    seznam.close();
    ASSERT_TRUE(NactiKonfiguraci(mKontext));
    EXPECT_EQ(mKontext.OmezeniOddeleni, (QStringList{"12", "7"}));
}

TEST_F(Konfigurace, TheValidityYearsAreReadFromTheHeaderAndCorrectedWhenUnreadable)
{
    RegisterLesOddClasses();
    // Taken from the clock, since an unreadable start year is replaced by the current one; a fixed
    // year would hold only for a while.
    const QString letos = QString::number(QDate::currentDate().year());
    struct Pripad
    {
        const char *od, *do_;
        QString platnostOd, platnostDo;
        bool opraveno;
    };
    // "1. 1. 2013" loses its blanks and its last four characters give 2013. "20x2" is no number,
    // so the end becomes 2013 + 9 = 2022. An empty start takes the current year and leaves a
    // readable end alone; with both unreadable the end is counted from the corrected start.
    const Pripad pripady[] = {
        {"1. 1. 2013", "31.12.2022", "2013", "2022", false},
        {"1.1.2013", "31.12.20x2", "2013", "2022", true},
        {"", "31.12.2030", letos, "2030", true},
        {"bad", "", letos, QString::number(letos.toInt() + 9), true},
    };
    for (const Pripad &p : pripady) {
        // An interaction of its own for each round, so that the messages compared below are those
        // of this case alone.
        platform::ui::ScopedInteraction ui;
        TLHC lhc;
        lhc.SetPropertyAsString(QStringLiteral("LHP_OD"), QString::fromUtf8(p.od));
        lhc.SetPropertyAsString(QStringLiteral("LHP_DO"), QString::fromUtf8(p.do_));
        RendalContext kontext;
        NactiLesniCelek(kontext, lhc);
        EXPECT_EQ(kontext.PlatnostOd, p.platnostOd) << p.od;
        EXPECT_EQ(kontext.PlatnostDo, p.platnostDo) << p.do_;
        // The one message quotes the header's texts as they were and then the corrected years. It
        // comes once even in the last case, where both years are replaced.
        const QStringList zpravy = ui->texts({Kind::Message});
        if (p.opraveno)
            EXPECT_EQ(zpravy, QStringList{QStringLiteral("Chybná platnost !") + QString::fromUtf8(p.od) + u'-'
                                          + QString::fromUtf8(p.do_) + QStringLiteral("\nProgram ji opravil na ")
                                          + p.platnostOd + u'-' + p.platnostDo});
        else
            EXPECT_EQ(zpravy, QStringList());
    }
}

TEST_F(Konfigurace, ThePlanOutlineFlagComesFromTheHeaderAndGoesBackIntoIt)
{
    RegisterLesOddClasses();
    TLHC lhc;
    lhc.SetPropertyAsString(QStringLiteral("LHC_KOD"), QStringLiteral("512007"));
    lhc.SetPropertyAsString(QStringLiteral("LHC_NAZ"), QStringLiteral("Horní Ves"));
    lhc.SetPropertyAsString(QStringLiteral("LHO"), QStringLiteral("A"));
    NactiLesniCelek(mKontext, lhc);
    EXPECT_EQ(mKontext.KodLHC, QStringLiteral("512007"));
    EXPECT_EQ(mKontext.NazevLHC, QStringLiteral("Horní Ves"));
    EXPECT_TRUE(mKontext.Osnova);
    // The context is changed while the header still holds "A", so the "N" read back can only come
    // from NastavLHO.
    mKontext.Osnova = false;
    NastavLHO(mKontext, lhc);
    EXPECT_EQ(lhc.GetPropertyAsString(QStringLiteral("LHO")), QStringLiteral("N"));
}

TEST_F(Konfigurace, DeletesTheWorkFilesAtExitOnlyWhenAsked)
{
    const QString pracovni = Slozka(QStringLiteral("zuv/data/zdroj/Tabulky"));
    Vqv(QStringLiteral("Data"), QStringLiteral("PATH=\\zuv\\data\\zdroj"));
    ASSERT_TRUE(NactiKonfiguraci(mKontext));
    // Two of the listed files are missing; the others stand in other letter cases.
    const QStringList listed{"Rendal.InI",  "TABULKA1.DB", "Tabulka2.db", "TABULKA3.DB", "TABDETA3.DB",
                             "TABULKA4.DB", "TABULKA5.DB", "TABULKA6.DB", "TABVYCHO.DB", "TABULKAE.DB",
                             "TABPLOCH.DB", "TABPLOSU.DB", "TBMelDr1.DB", "TBDuvTO.DB",  "TBHolina.DB",
                             "TBGenKl.DB",  "TBGenKl.PX",  "TBDuvTO_N.DB", "TREKAP.DB",  "TREKVYCH.DB",
                             "TRekap.xlsx"};
    // TABULKA1.PX stays although TABULKA1.DB goes, while TBGenKl.PX is deleted with its table. The
    // deletion follows a list of names, not the extension.
    const QStringList kept{"TABULKA1.PX", "TBZalDre.PX", "jiny.txt"};
    for (const QString &jmeno : listed + kept) {
        QFile soubor(QDir(pracovni).filePath(jmeno));
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    }
    // The option is off by default, so this first call must leave all 24 files: 21 listed and 3
    // kept.
    SmazPracovniSoubory(mKontext);
    EXPECT_EQ(QDir(pracovni).entryList(QDir::Files).size(), listed.size() + kept.size()) << "unchecked: nothing";

    mKontext.ZrusitPracovniSoubory = true;
    SmazPracovniSoubory(mKontext);
    QStringList zbyle = QDir(pracovni).entryList(QDir::Files);
    // Both lists are sorted the same way, so only the names matter and not the order in which the
    // folder lists them.
    zbyle.sort();
    QStringList ocekavane = kept;
    ocekavane.sort();
    EXPECT_EQ(zbyle, ocekavane);
}

TEST_F(Konfigurace, StartsTheOutsideProgramsFromTheProgramFolderWithAnArgumentVector)
{
    struct Start
    {
        QString program;
        QStringList argumenty;
        QString slozka;
    };
    QList<Start> starty;
    // The blank in the folder's name matters: the program path has to arrive as one argument and
    // not be split at it.
    mKontext.SlozkaSpoustenych = Slozka(QStringLiteral("bin dir"));
    // Stands in for the real start and records each call. It returns no process id, which is a
    // failed start, so the same calls also show that a failure raises no message.
    mKontext.Spoustec = [&](const QString &program, const QStringList &argumenty, const QString &slozka) {
        starty.append({program, argumenty, slozka});
        return std::optional<qint64>();
    };
    const QString tento = mKontext.SlozkaSpoustenych + QStringLiteral("/Rendal13");
    SpustVerzi(mKontext, tento);
    SpustJamolt(mKontext, tento);
    // Only the program's file name differs from the call before, and it selects the other program:
    // Rendal13 leads to JAMOLT, vedeveva.exe to VUVIZOD. Neither file has to exist, as only the
    // paths are compared.
    SpustJamolt(mKontext, mKontext.SlozkaSpoustenych + QStringLiteral("/vedeveva.exe"));
    ASSERT_EQ(starty.size(), 3);
    EXPECT_EQ(starty.at(0).program, mKontext.SlozkaSpoustenych + QStringLiteral("/Statvel.exe"));
    EXPECT_EQ(starty.at(0).argumenty, (QStringList{tento, "1"}));
    EXPECT_EQ(starty.at(1).program, mKontext.SlozkaSpoustenych + QStringLiteral("/JAMOLT"));
    EXPECT_EQ(starty.at(1).argumenty, QStringList());
    EXPECT_EQ(starty.at(2).program, mKontext.SlozkaSpoustenych + QStringLiteral("/VUVIZOD"));
    for (const Start &s : starty)
        EXPECT_EQ(s.slozka, mKontext.SlozkaSpoustenych);
    EXPECT_EQ(mUi->texts({Kind::Message, Kind::Error}), QStringList()) << "a failed start says nothing";
}

TEST_F(Konfigurace, TheWindowRegistryForgetsWindowsThatAreGone)
{
    // Held by a pointer so that it can be destroyed in the middle of the test, while the preview
    // lives to the end.
    auto okno = std::make_unique<QObject>();
    QObject nahled;
    mKontext.RegistrujFormular(QStringLiteral("TFRendal2"), okno.get());
    mKontext.RegistrujSestavu(QStringLiteral("Tabulka 6"), &nahled);
    EXPECT_TRUE(mKontext.ExistujeFormular(QStringLiteral("TFRendal2")));
    EXPECT_FALSE(mKontext.ExistujeFormular(QStringLiteral("TFRendal3")));
    EXPECT_TRUE(mKontext.ExistujeSestava(QStringLiteral("Tabulka 6")));
    EXPECT_FALSE(mKontext.ExistujeSestava(QStringLiteral("tabulka 6"))) << "the report name compares exactly";
    // Windows and previews are registered separately, but this list joins them: one of each makes
    // two.
    EXPECT_EQ(mKontext.OtevrenaOkna().size(), 2);
    // Destroying the object is enough. The registry holds QPointers, which become null by
    // themselves, so no call is needed to unregister it.
    okno.reset();
    EXPECT_FALSE(mKontext.ExistujeFormular(QStringLiteral("TFRendal2")));
    EXPECT_EQ(mKontext.OtevrenaOkna(), QList<QObject *>{&nahled});
}

} // namespace
