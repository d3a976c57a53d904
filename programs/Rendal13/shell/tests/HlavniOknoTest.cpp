// The main window on the sample unit: the unit it shows, the whole menu in
// its order, what is enabled, and the commands of the window itself.

#include "programs/Rendal13/dokumenty/DokumentyWord.h"
#include "programs/Rendal13/dokumenty/SestavyRTF.h"
#include "programs/Rendal13/sestavy/PlochovaTabulka.h"
#include "programs/Rendal13/sestavy/SestavyRendalu.h"
#include "programs/Rendal13/shell/HlavniMenu.h"
#include "programs/Rendal13/shell/NastVyp.h"
#include "programs/Rendal13/shell/URendalMn.h"

#include "tools/lhcgen/SpustenyVzorek.h"

#include "forest/unit/celek/E_lesCel.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/ui/nastroje/NastaveniUkladani.h"
#include "forest/ui/nastroje/Sdileni.h"
#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/RecordingPrinterSystem.h"
#include "platform/canvas/SestCanvas.h"
#include "platform/canvas/qt/USestCanvas.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/office/Rtf.h"
#include "platform/office/WordDocument.h"
#include "platform/office/Workbook.h"
#include "platform/office/Xlsx.h"
#include "platform/text/CzechFormat.h"
#include "platform/text/IniFile.h"
#include "platform/ui/qt/tests/WindowShots.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <array>
#include <limits>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// Gives each test a fresh sample and a window that has already gone through its start-up. The
// member order matters: mVzorek is built before mOkno, so the window starts with the sample in
// place, and it is destroyed after it.
class HlavniOkno : public testing::Test
{
protected:
    // The result is kept rather than asserted, because a googletest ASSERT cannot be used in a
    // constructor; tests that need the unit assert mNacteno themselves. The fixed version text
    // makes the label comparable.
    HlavniOkno() { mNacteno = mOkno.FormShow(QStringLiteral("13.0.2.0")); }

    /// The captions of a menu's items, in order.
    static QStringList Popisky(const QList<QAction *> &akce)
    {
        QStringList popisky;
        for (const QAction *a : akce)
            popisky.append(a->text());
        return popisky;
    }
    // Finds an entry by the object name VytvorMenu gave it. The result is dereferenced unchecked,
    // so a name that is not in the menu table crashes the test instead of failing it.
    QAction &Akce(const char *jmeno) { return *mOkno.findChild<QAction *>(QString::fromLatin1(jmeno)); }
    // Works for submenu names alone: VytvorMenu names the submenu's own menuAction, whose menu()
    // leads back to the QMenu. For a plain entry menu() is null.
    QMenu &Podmenu(const char *jmeno) { return *Akce(jmeno).menu(); }
    QString Text(const char *jmeno) { return mOkno.findChild<QLineEdit *>(QString::fromLatin1(jmeno))->text(); }
    // Path of a work file in the folder Tabulky below the sample's data. An empty name gives the
    // folder itself, which the tests use to open it as a database or to list it.
    [[nodiscard]] QString Pracovni(const QString &jmeno) const
    {
        return QDir(mVzorek.Data()).filePath(QStringLiteral("Tabulky/") + jmeno);
    }

    TSpustenyVzorek mVzorek;
    TFRendalMn mOkno;
    bool mNacteno = false;
};

TEST_F(HlavniOkno, ShowsTheLoadedUnitAndWhereItsDataAre)
{
    ASSERT_TRUE(mNacteno);
    EXPECT_EQ(mOkno.windowTitle(), QStringLiteral("LHP - Rendal"));
    EXPECT_EQ(Text("ECestaData"), mVzorek.Data());
    EXPECT_EQ(Text("ELHCKod"), QStringLiteral("512007"));
    EXPECT_EQ(Text("ELHCNaz"), QStringLiteral("LHC Horní Ves – ukázkový celek"));
    EXPECT_EQ(Text("ELHPOD"), QStringLiteral("2021"));
    EXPECT_EQ(mOkno.findChild<QLabel *>(QStringLiteral("Label5"))->text(), QStringLiteral("Verze: 13.0.2.0"));
    // A start-up that succeeds does so silently, so a stray warning fails here even when the unit
    // was loaded.
    EXPECT_EQ(mVzorek.mUi->texts({Kind::Message, Kind::Warning, Kind::Error}), QStringList());
    platform::ui::tests::saveWindowShot(mOkno, QStringLiteral("Rendal13.HlavniOkno"));
}

TEST_F(HlavniOkno, TheWholeMenuInItsOrderWithTheCaptionsBlanks)
{
    // Lists are compared whole, so a missing, extra or moved entry fails, and so does a changed
    // blank: the leading blanks of "     Holiny" and the double blank in "a  těžebních" belong to
    // the captions.
    EXPECT_EQ(Popisky(mOkno.menuBar()->actions()),
              (QStringList{"Výpočet", "Databáze", "Sestava", "Výstupy", "Nápověda", "Další aplikace", "Konec"}));
    EXPECT_EQ(Popisky(Podmenu("Vypocet1").actions()),
              (QStringList{"Výpočet pro všechny sestavy", "Volitelná nastavení"}));
    EXPECT_EQ(Popisky(Podmenu("Databaze1").actions()),
              (QStringList{"1. Základní údaje podle kategorií lesa",
                           "2. Základní údaje podle kategorií a věkových stupňů",
                           "3. Základní údaje podle dřevin",
                           "4. Základní údaje dle kategorií lesa a obmýtí",
                           "5. Základní údaje podle hospodářských způsobů, kategorií a tvarů lesa",
                           "6. Výčet zaujatých katastrálních území",
                           "Plochová tabulka",
                           "Meliorační dřeviny",
                           "Odchylky těžby obnovní",
                           "Zalesnění",
                           "Fenotypové třídy",
                           "Minimální rozsah výchovy do 40 let - výpis",
                           "Zrušit pracovní soubory"}));
    EXPECT_EQ(Popisky(Podmenu("DataTabulky3").actions()), (QStringList{"SLHP", "Podrobné"}));
    EXPECT_EQ(Popisky(Podmenu("DuvTez").actions()), (QStringList{"Jen umístěná těžba", "Včetně neumístěné těžby"}));
    EXPECT_EQ(Popisky(Podmenu("Sestava1").actions()),
              (QStringList{"0. Titulní list",
                           "1. Základní údaje podle kategorií lesa",
                           "2. Základní údaje podle kategorií a věkových stupňů",
                           "3. Základní údaje podle dřevin",
                           "4. Základní údaje dle kategorií lesa a obmýtí",
                           "5. Základní údaje podle hospodářských způsobů, kategorií a tvarů lesa",
                           "6. Výčet zaujatých katastrálních území",
                           "Těžební ukazatelé",
                           "Hromadný tisk tabulek 0 - 6 a  těžebních ukazatelů",
                           "Plochová tabulka - plochy",
                           "Plochová tabulka - výměry",
                           "Plochová tabulka - verze A - plochy",
                           "Plochová tabulka - verze A - výměry",
                           "Rekapitulace",
                           "Meliorační dřeviny",
                           "Odchylky těžby obnovní",
                           "Zalesnění",
                           "     Holiny",
                           "     Vylepšení",
                           "     Z těžby",
                           "     Po dřevinách",
                           "Fenotypové třídy",
                           "Minimální rozsah výchovy do 40 let - výpis",
                           "Nastavení tiskárny"}));
    EXPECT_EQ(Popisky(Podmenu("NahledTabulky3").actions()), (QStringList{"SLHP", "Podrobné"}));
    EXPECT_EQ(Popisky(Podmenu("HromadnyTisk").actions()),
              (QStringList{"Seznam dřevin SLHP", "Podrobný seznam dřevin"}));
    // The two area-table submenus share one set of captions and differ in the measure they choose
    // when opened.
    for (const char *plochy : {"PloTabPlochy", "PloTabVymery"})
        EXPECT_EQ(Popisky(Podmenu(plochy).actions()), (QStringList{"levá strana", "pravá strana", "Sumář"}));
    EXPECT_EQ(Popisky(Podmenu("Rekapitulace").actions()),
              (QStringList{"Rekapitulace hospodářské knihy", "Výchova - plochy"}));
    EXPECT_EQ(Popisky(Podmenu("MelDr").actions()), (QStringList{"Podíl MZD nedodržen", "Podíl MZD překročen"}));
    EXPECT_EQ(Popisky(Podmenu("DuvTO").actions()), (QStringList{"Jen umístěná těžba", "Včetně neumístěné těžby"}));
    EXPECT_EQ(Popisky(Podmenu("Vystupy1").actions()), (QStringList{"Dokumenty Word", "Nastavení"}));
    EXPECT_EQ(Popisky(Podmenu("Napoveda1").actions()), (QStringList{"Obsah", "Verze"}));
    EXPECT_EQ(Popisky(Podmenu("DalsiAplikace1").actions()), QStringList{"Těžební procenta"});

    // Every entry of the table is in the menu under its name.
    for (const TPolozkaMenu &polozka : PolozkyMenu())
        EXPECT_NE(mOkno.findChild<QAction *>(QString::fromLatin1(polozka.Jmeno)), nullptr) << polozka.Jmeno;
}

TEST_F(HlavniOkno, OnlyTheEntriesWhoseCommandsExistAreEnabled)
{
    // Gathered in table order, so the comparison below also fixes the sequence. Submenus are left
    // out because ObnovMenu does not set their state.
    QStringList povolene;
    for (const TPolozkaMenu &polozka : PolozkyMenu())
        if (polozka.Druh != TDruhPolozky::Podmenu && Akce(polozka.Jmeno).isEnabled())
            povolene.append(QString::fromLatin1(polozka.Jmeno));
    EXPECT_EQ(povolene,
              (QStringList{"Tabulka11", "Volitelnanastaveni1", "DataTabulky1", "DataTabulky2", "DataTabulky3SLHP",
                           "DataTabulky3Podrobne", "DataTabulky4", "DataTabulky5", "DataTabulky6",
                           "DataPlochovaTabulka", "MelDrev", "DuvTezUmistena", "DuvTezN", "Holina", "GenKlas",
                           "Vychova", "ZrusitPracovniSoubory", "NahledTabulky0", "NahledTabulky1", "NahledTabulky2",
                           "NahledTabulky3SLHP", "NahledTabulky3Podrobne", "NahledTabulky4", "NahledTabulky5",
                           "NahledTabulky6", "NahledEtatu", "HromadnyTiskSLHP", "HromadnyTiskPodrobne",
                           "PloTabPlochyLeva", "PloTabPlochyPrava", "PloTabPlochySumar", "PloTabVymeryLeva",
                           "PloTabVymeryPrava", "PloTabVymerySumar", "PloTabSirkaPlochy", "PloTabSirkaVymery",
                           "NahledRekap", "NahledRekVych", "MelDrNedodrzen", "MelDrPrekrocen", "DuvTOUmistena",
                           "DuvTONeumistena", "Zales", "ZalesHoliny", "ZalesVylepseni", "ZalesZTezby", "ZalDre",
                           "GenKl", "NahledVychova", "NastaveniTiskarny", "DokumentyWord", "NastaveniWordu",
                           "Verze1", "TezebniProcenta", "Konec1"}));
    // Obsah1 is missing from the list above, so it starts disabled. Attaching a command changes
    // just the controller; the QAction follows when ObnovMenu copies the state over.
    mOkno.Ovladac().NastavPrikaz(QStringLiteral("Obsah1"), [] {});
    mOkno.ObnovMenu();
    EXPECT_TRUE(Akce("Obsah1").isEnabled());
}

TEST_F(HlavniOkno, VersionStartsTheInformationProgramOfTheProgramFolder)
{
    QString program;
    QStringList argumenty;
    // Replaces the launcher, so no process is started and the call's program and arguments are
    // caught. The lambda writes to locals of this test, so it must not be called after the test
    // ends.
    mOkno.Ovladac().Kontext().Spoustec = [&](const QString &p, const QStringList &a, const QString &) {
        program = p;
        argumenty = a;
        return std::optional<qint64>(1);
    };
    Akce("Verze1").trigger();
    EXPECT_TRUE(QFileInfo(program).isAbsolute()) << program.toStdString();
    EXPECT_EQ(QFileInfo(program).fileName(), QStringLiteral("Statvel.exe"));
    // Two arguments are expected, an absolute path and the text "1"; the size is asserted first
    // because at(1) on a shorter list would abort.
    ASSERT_EQ(argumenty.size(), 2);
    EXPECT_TRUE(QFileInfo(argumenty.at(0)).isAbsolute());
    EXPECT_EQ(argumenty.at(1), QStringLiteral("1"));
}

TEST_F(HlavniOkno, OpeningAnAreaTableSubmenuChoosesItsMeasure)
{
    const RendalContext &kontext = mOkno.Ovladac().Kontext();
    // The signal is emitted directly, so no menu has to appear on screen. Switching to the areas
    // and then back shows that each submenu sets its own value, whatever the flag was before.
    emit Podmenu("PloTabVymery").aboutToShow();
    EXPECT_TRUE(kontext.PlochovaVymery);
    emit Podmenu("PloTabPlochy").aboutToShow();
    EXPECT_FALSE(kontext.PlochovaVymery);
}

TEST_F(HlavniOkno, ThePlanOutlineBoxWritesTheUnitHeader)
{
    auto *osnova = mOkno.findChild<QCheckBox *>(QStringLiteral("Osnova"));
    EXPECT_FALSE(osnova->isChecked());
    // click() emits clicked as a user's click does, which setChecked would not, so SetOsnova
    // really runs. The first click turns the box on and writes "A" into LHO, the second turns it
    // off and writes "N".
    osnova->click();
    EXPECT_TRUE(mOkno.Ovladac().Kontext().Osnova);
    EXPECT_EQ(mOkno.Ovladac().Celek().LHC().GetPropertyAsString(QStringLiteral("LHO")), QStringLiteral("A"));
    osnova->click();
    EXPECT_EQ(mOkno.Ovladac().Celek().LHC().GetPropertyAsString(QStringLiteral("LHO")), QStringLiteral("N"));
}

TEST_F(HlavniOkno, CancellingTheOptionsLeavesEveryFlagAndShowsTheOldStatesNextTime)
{
    TRendalMn &ovladac = mOkno.Ovladac();
    const RendalContext &kontext = ovladac.Kontext();
    EXPECT_TRUE(kontext.Odkorneno && kontext.DoSesitu && kontext.DoRTF && kontext.OddeleneSouse)
        << "the boxes' design states";
    // The first dialog changes all five boxes and answers false, as Cancel does. The four flags
    // must keep true, while Etat32eInduktivni, the last value of the list, is taken over
    // regardless of the answer.
    ovladac.VolitelnaNastaveni([](TVolitelnaNastaveni &boxy) {
        boxy = {false, false, false, false, true};
        return false;
    });
    EXPECT_TRUE(kontext.Odkorneno && kontext.DoSesitu && kontext.DoRTF && kontext.OddeleneSouse);
    EXPECT_TRUE(kontext.Etat32eInduktivni) << "the computation reads that box itself";

    // A fresh struct holds false in Etat32eInduktivni, so reading true from it below proves that
    // the second dialog ran and was shown the value kept from the cancelled one.
    TVolitelnaNastaveni videne;
    ovladac.VolitelnaNastaveni([&](TVolitelnaNastaveni &boxy) {
        videne = boxy;
        boxy.DoRTF = false;
        return true;
    });
    EXPECT_TRUE(videne.Odkorneno && videne.DoSesitu && videne.DoRTF && videne.OddeleneSouse);
    EXPECT_TRUE(videne.Etat32eInduktivni);
    // Closed with OK, so the change reaches both the flag and the boxes that the next dialog would
    // show.
    EXPECT_FALSE(kontext.DoRTF);
    EXPECT_FALSE(ovladac.BoxyNastaveni().DoRTF);
}

TEST(NastaveniVypoctu, TheDialogShowsTheBoxesAndGivesThemBack)
{
    // Alternating states, so that two neighbouring boxes swapped by mistake show up. The order is
    // that of the struct's fields: Odkorneno, DoSesitu, DoRTF, OddeleneSouse, Etat32eInduktivni.
    TFNastVyp dialog({true, false, true, false, true});
    const auto box = [&dialog](const char *jmeno) { return dialog.findChild<QCheckBox *>(QString::fromLatin1(jmeno)); };
    EXPECT_EQ(box("CBDoRTF")->text(), QStringLiteral(" Výsledné sestavy ukládat do dokumentů RTF"));
    EXPECT_TRUE(box("CBOdkor")->isChecked());
    EXPECT_FALSE(box("CBDoExceku")->isChecked());
    EXPECT_TRUE(box("CBDoRTF")->isChecked());
    EXPECT_FALSE(box("CBSouse")->isChecked());
    EXPECT_TRUE(box("CB32eInd")->isChecked());
    // Two boxes change in opposite directions: CBSouse goes from false to true and CBOdkor from
    // true to false. From {true, false, true, false, true} the dialog must therefore give back
    // {false, false, true, true, true}.
    box("CBSouse")->click();
    box("CBOdkor")->click();
    const TVolitelnaNastaveni boxy = dialog.Boxy();
    // The struct has no comparison of its own, so its fields are compared as tuples, which covers
    // the five of them in one check.
    EXPECT_EQ(std::tuple(boxy.Odkorneno, boxy.DoSesitu, boxy.DoRTF, boxy.OddeleneSouse, boxy.Etat32eInduktivni),
              std::tuple(false, false, true, true, true));
}

TEST_F(HlavniOkno, TheComputationClosesEveryViewOfTheWorkTablesFirst)
{
    // Both windows are allocated on the heap because WA_DeleteOnClose makes Qt delete them; a
    // window on the stack would be destroyed twice.
    auto *tabulka2 = new QWidget;
    tabulka2->setAttribute(Qt::WA_DeleteOnClose);
    tabulka2->show();
    // Becomes null when the widget is destroyed, which lets the test see the deletion without
    // touching freed memory.
    QPointer<QWidget> hlidana(tabulka2);
    auto *editor = new QWidget;
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->show();
    RendalContext &kontext = mOkno.Ovladac().Kontext();
    // Registration is what makes the computation find the windows; a widget that is merely shown
    // would not be closed by it.
    kontext.RegistrujFormular(QStringLiteral("TFRendal2"), tabulka2);
    kontext.RegistrujFormular(QStringLiteral("TFMelDrevD"), editor);
    // Starts at -1 so that a command that never ran cannot pass for one that found no window open.
    int otevrenaPriVypoctu = -1;
    // Takes the place of the real computation and counts the windows still visible when it starts.
    // Reading editor through a plain pointer works here because a closed window is deleted later,
    // through a posted event, and not inside close().
    mOkno.Ovladac().NastavPrikaz(QStringLiteral("Tabulka11"), [&] {
        otevrenaPriVypoctu = int(!!hlidana && hlidana->isVisible()) + int(editor->isVisible());
    });
    mOkno.ObnovMenu();
    ASSERT_TRUE(Akce("Tabulka11").isEnabled());
    Akce("Tabulka11").trigger();
    EXPECT_EQ(otevrenaPriVypoctu, 0);
    // The test runs no event loop, so the pending deletions have to be delivered by hand before
    // the pointer and the list of open windows are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(hlidana.isNull());
    EXPECT_TRUE(kontext.OtevrenaOkna().isEmpty());
}

TEST_F(HlavniOkno, TheComputationOnTheSampleRecordsItsUnit)
{
    ASSERT_TRUE(mNacteno);
    Akce("Tabulka11").trigger();
    // The ini file is opened after the run, so the values come from what the computation left on
    // the disk.
    platform::text::IniFile rendal(Pracovni(QStringLiteral("Rendal.ini")));
    EXPECT_EQ(rendal.readString(QStringLiteral("Vypoctene LHC"), QStringLiteral("A1_LHC_KOD"), {}),
              QStringLiteral("512007"));
    EXPECT_EQ(rendal.readString(QStringLiteral("Sestavy"), QStringLiteral("jazyk"), {}), QStringLiteral("cesky"));
    // The entry must be usable again after the run, since commands are refused while a computation
    // is under way.
    EXPECT_TRUE(Akce("Tabulka11").isEnabled());
    EXPECT_EQ(mVzorek.mUi->texts({Kind::Error}), QStringList());
    EXPECT_TRUE(QFile::exists(Pracovni(QStringLiteral("TabOkresy.DB"))));
    EXPECT_TRUE(QFile::exists(Pracovni(QStringLiteral("TabOblasti.DB"))));
    platform::data::Database pracovni(QStringLiteral("cteni"), Pracovni(QString()));
    // Counts rows by walking the table from first() to eof(). The table is opened on each call and
    // released on return, so no handle stays open between the checks.
    const auto pocet = [&](const char *tabulka) {
        const std::unique_ptr<platform::data::Table> t = pracovni.openTable(QString::fromLatin1(tabulka));
        int n = 0;
        for (t->first(); !t->eof(); t->next())
            ++n;
        return n;
    };
    // Exact row counts of the sample's results. They depend on the generated sample as much as on
    // the computation, so a change of either may move them.
    EXPECT_EQ(pocet("TABULKA1.DB"), 17);
    EXPECT_EQ(pocet("TABULKAE.DB"), 7);
    EXPECT_EQ(pocet("TABULKA5.DB"), 20);
    EXPECT_EQ(pocet("TABULKA2.DB"), 76);
    for (const char *tabulka : {"TABULKA3.DB", "TABDETA3.DB", "TABULKA4.DB", "TABPLOSU.DB"})
        EXPECT_GT(pocet(tabulka), 0) << tabulka;
    EXPECT_GT(pocet("TABPLOCHA.DB"), pocet("TABPLOCH.DB")) << "more categories than rows in some stand";
    const std::unique_ptr<platform::data::Table> tabulka6 = pracovni.openTable(QStringLiteral("TABULKA6.DB"));
    QStringList katastry;
    for (tabulka6->first(); !tabulka6->eof(); tabulka6->next())
        katastry << tabulka6->asString(u"Kod");
    // The list is compared in the order of the rows, so the two cadastral areas must be stored by
    // ascending code as well as be present.
    EXPECT_EQ(katastry, (QStringList{"600011", "600029"}));
}

// The part before the first colon serves twice: LibreOffice reads it as the target format, and
// PrevodyLibreOffice takes it as the extension of the result, "csv" here and "txt" for the next
// one.
const QString Csv = QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76");
const QString Txt = QStringLiteral("txt:Text (encoded):UTF8");

// The files as one LibreOffice run converts them (the first sheet of a
// workbook), with plain line ends; an empty text for a file it could not.
QStringList PrevodyLibreOffice(const QStringList &soubory, const QString &filtr)
{
    // Holds both the converted files and a LibreOffice profile of its own, so an instance already
    // running under the user's profile does not take the call over. The folder is deleted on
    // return, which is why the texts are read here and not handed out as paths.
    QTemporaryDir slozka;
    QProcess prevod;
    prevod.start(QStandardPaths::findExecutable(QStringLiteral("soffice")),
                 QStringList{QStringLiteral("-env:UserInstallation=")
                                 + QUrl::fromLocalFile(slozka.filePath(QStringLiteral("profil"))).toString(),
                             QStringLiteral("--headless"), QStringLiteral("--convert-to"), filtr,
                             QStringLiteral("--outdir"), slozka.path()}
                     + soubory);
    // One limit of 180000 ms, three minutes, covers the whole batch. When it runs out or the
    // program cannot start, every text stays empty, but the list still has one item per input, so
    // callers can index it like soubory.
    const bool prevedeno = prevod.waitForFinished(180000);
    QStringList texty;
    for (const QString &soubor : soubory) {
        // Tabulky.xlsx with the filter Csv is looked for as Tabulky.csv. Two inputs that differ
        // just in their extension would share one result, so a batch needs distinct base names.
        QFile vysledek(slozka.filePath(QFileInfo(soubor).completeBaseName() + u'.' + filtr.section(u':', 0, 0)));
        QString text = prevedeno && vysledek.open(QIODevice::ReadOnly) ? QString::fromUtf8(vysledek.readAll()) : QString();
        // Drops a byte order mark, which would otherwise stand before the first character and
        // spoil comparisons with the start of the text.
        text.remove(QChar(0xFEFF));
        texty << text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    return texty;
}

QString PrevodLibreOffice(const QString &soubor, const QString &filtr)
{
    // value(0) gives an empty text instead of aborting if the list were empty.
    return PrevodyLibreOffice({soubor}, filtr).value(0);
}

TEST_F(HlavniOkno, TheComputationOnTheSampleWritesTheListsAndARecapitulationWorkbookLibreOfficeReads)
{
    ASSERT_TRUE(mNacteno);
    Akce("Tabulka11").trigger();
    EXPECT_EQ(mVzorek.mUi->texts({Kind::Error}), QStringList());
    platform::data::Database pracovni(QStringLiteral("cteni"), Pracovni(QString()));
    // Tables are looked up through the database rather than as files, so what counts is that they
    // can be found under these names for opening.
    for (const char *tabulka : {"TABVYCHO.DB", "TBMelDr1.DB", "TBDuvTO.DB", "TBDuvTO_N.DB", "TBHolina.DB",
                                "TBZalDre.DB", "TBGenKl.DB", "TREKAP.DB", "TREKVYCH.DB"})
        EXPECT_TRUE(pracovni.tableExists(QString::fromLatin1(tabulka))) << tabulka;
    // The sums of TREKAP.DB from Plocha (column D) to Zal5 (column O).
    std::array<double, 12> soucty{};
    {
        const std::unique_ptr<platform::data::Table> rekap = pracovni.openTable(QStringLiteral("TREKAP.DB"));
        // Field 5 + i belongs to sum i: field 5 goes into soucty[0], which is compared with column
        // D, and field 16 into soucty[11], compared with column O.
        for (rekap->first(); !rekap->eof(); rekap->next())
            for (int i = 0; i < 12; ++i)
                soucty[i] += rekap->asFloat(5 + i);
    }
    // Without an area in the table, a workbook full of zeros would agree with the sums and the
    // comparison would prove nothing.
    ASSERT_GT(soucty[0], 0);

    // The skip returns from the test, so it stands after the checks that need no LibreOffice;
    // these still run on a machine without it.
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QStringList celkem;
    // Searches the rows for the one that begins with "Celkem" instead of counting down to it,
    // since its position depends on the number of data rows. If several begin so, the last one is
    // used.
    for (const QString &radek : PrevodLibreOffice(Pracovni(QStringLiteral("TRekap.xlsx")), Csv).split(u'\n'))
        if (radek.startsWith(QStringLiteral("Celkem")))
            celkem = radek.trimmed().split(u',');
    // Fifteen cells stand for the columns A to O. The size is asserted before the indexing below
    // and also catches a comma inside a number, which would split one cell into two.
    ASSERT_EQ(celkem.size(), 15) << celkem.join(u',').toStdString();
    // Index 3 + i turns sum 0 into column D and sum 11 into column O. The columns E, F and H (i of
    // 1, 2 and 4) may differ by 0.5, half of a whole unit, the rest by 0.005, half of a hundredth.
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(celkem.at(3 + i).toDouble(), soucty[i], i == 1 || i == 2 || i == 4 ? 0.5 : 0.005)
            << "column " << char('D' + i);
}

TEST_F(HlavniOkno, TheComputationOnTheSampleWritesTheTableWorkbooksAndTheRtfListsLibreOfficeReads)
{
    ASSERT_TRUE(mNacteno);
    Akce("Tabulka11").trigger();
    EXPECT_EQ(mVzorek.mUi->texts({Kind::Error}), QStringList());
    // For these files existence is enough; the contents of Tabulky.xlsx and SMelDr.rtf are
    // examined further down.
    for (const char *soubor : {"SMelDr.rtf", "SDuvTO.rtf", "SDuvTO_N.rtf", "SZales.rtf", "SHolina.rtf", "SVyleps.rtf",
                               "SZTezby.rtf", "SZalDr.rtf", "SGenKl.rtf", "SVychova.rtf", "Tabulky_skutp.xlsx"})
        EXPECT_TRUE(QFile::exists(Pracovni(QString::fromLatin1(soubor)))) << soubor;
    const auto sesit = platform::office::readWorkbook(Pracovni(QStringLiteral("Tabulky.xlsx")));
    QStringList listy;
    for (int i = 0; i < sesit->sheetCount(); ++i)
        listy << sesit->sheet(i).name();
    // The order of the sheets matters beyond looks: the conversion to CSV takes the first one, and
    // the check for "512007," below relies on that being the felling indicators.
    EXPECT_EQ(listy, (QStringList{"Tezebni ukazatele", "Tabulka_1", "Tabulka_2", "Tabulka_3", "Tabulka_4",
                                  "Tabulka_5", "Tabulka_6"}));
    const platform::office::Worksheet &tabulka1 = *sesit->sheet(QStringLiteral("Tabulka_1"));
    // Row 9, column 2 is cell B9. The formula is checked as text and its stored value separately,
    // because a reader that does not recalculate shows the stored value: it must equal B6 + B7 +
    // B8 as added up here.
    EXPECT_EQ(tabulka1.formula(9, 2), QStringLiteral("sum(B6:B8)"));
    double soucet = 0;
    for (int radek = 6; radek <= 8; ++radek)
        soucet += tabulka1.number(radek, 2).value_or(0);
    EXPECT_NEAR(tabulka1.valueText(9, 2).toDouble(), soucet, 1e-9);
    EXPECT_GT(tabulka1.number(25, 2).value_or(0), 0) << "the sample's total area";

    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    // The unit's code followed by a comma must open the first sheet, so a workbook that
    // LibreOffice cannot read, which gives an empty text, fails as well.
    EXPECT_TRUE(PrevodLibreOffice(Pracovni(QStringLiteral("Tabulky.xlsx")), Csv).startsWith(QStringLiteral("512007,")));
    // The soil-improving list reads back line by line as it was built (tabs
    // and runs of blanks compared as one blank).
    const auto radky = [](QStringList texty) {
        for (QString &t : texty)
            t = QString(t).replace(u'\t', u' ').simplified();
        while (!texty.isEmpty() && texty.last().isEmpty())
            texty.removeLast();
        return texty;
    };
    // The expected list is built anew from the work table with the function that makes the report,
    // so the comparison tests the path through the RTF file and back and not the choice of the
    // rows.
    const platform::office::RtfLines seznam =
        VytvorMelDr(RadkyPracovniTabulky(mOkno.Ovladac().Kontext(), QStringLiteral("TBMelDr1.DB"), {}));
    QStringList ocekavane;
    for (const platform::office::RtfLine &radek : seznam.lines())
        ocekavane << radek.text;
    ocekavane = radky(ocekavane);
    // Guards against a nearly empty list, for which the comparison below would succeed without any
    // data rows.
    ASSERT_GT(ocekavane.size(), 6) << "the sample has a storey below its share";
    const QStringList prevedene = radky(PrevodLibreOffice(Pracovni(QStringLiteral("SMelDr.rtf")), Txt).split(u'\n'));
    EXPECT_EQ(prevedene, ocekavane);
}

TEST_F(HlavniOkno, AfterTheComputationTheTablesTheFellingIndicatorsAndTheSpeciesListAreWrittenFromTheirTemplates)
{
    ASSERT_TRUE(mNacteno);
    Akce("Tabulka11").trigger();
    // Must follow the computation: the documents are filled from its work tables, and without a
    // run the command answers with a message, which the next check would report.
    Akce("DokumentyWord").trigger();
    EXPECT_EQ(mVzorek.mUi->texts({Kind::Error, Kind::Message}), QStringList());
    platform::data::Database pracovni(QStringLiteral("cteni"), Pracovni(QString()));
    const std::unique_ptr<platform::data::Table> t = pracovni.openTable(QStringLiteral("TABULKA1.DB"));
    double celkem = 0;
    // Picks the area from the row whose category is "Cel", the total. The code is trimmed before
    // the comparison, so padding in the field does not hide the row.
    for (t->first(); !t->eof(); t->next())
        if (t->asString(u"Kateg").trimmed() == u"Cel")
            celkem = t->asFloat(u"Plocha");
    ASSERT_GT(celkem, 0);
    const auto tabulka1 = platform::office::WordDocument::open(Pracovni(QStringLiteral("Tabulka1.docx")));
    // The arguments are table, row and column, counted from 1. The number is compared as formatted
    // text with two decimals, because that is how the cell holds it.
    EXPECT_EQ(tabulka1->cellText(3, 23, 3), platform::text::formatNumber(celkem, 2));
    const auto titulni = platform::office::WordDocument::open(Pracovni(QStringLiteral("Tabulka0.docx")));
    EXPECT_EQ(titulni->cellText(1, 1, 2), mOkno.Ovladac().Kontext().NazevLHC.trimmed());
    // Each of the five tables exists in two documents, for example Tabulka2.docx and
    // Tabulka2sk.docx, so ten files are opened. A missing or unreadable one throws and is reported
    // by its name.
    for (const char *dokument : {"Tabulka2", "Tabulka3", "Tabulka4", "Tabulka5", "Tabulka7"})
        for (const QString pripona : {"", "sk"}) {
            const QString jmeno = QString::fromLatin1(dokument) + pripona + QStringLiteral(".docx");
            EXPECT_NO_THROW((void)platform::office::WordDocument::open(Pracovni(jmeno))) << jmeno.toStdString();
        }
    // Table 3 grows by the species with a stand area (not the total nor the normal area).
    const std::unique_ptr<platform::data::Table> t3 = pracovni.openTable(QStringLiteral("TABULKA3.DB"));
    // Starts at -2 to take off the total and the normal area, which also have a positive Celk.
    // With seven such rows the loop ends at 5, the number of species.
    int druhu = -2;
    for (t3->first(); !t3->eof(); t3->next())
        druhu += t3->asFloat(u"Celk") > 0;
    ASSERT_GT(druhu, 0);
    // The template's own row count is the base, so the check keeps holding when fixed rows are
    // added to the template; the ninth table must be longer by exactly one row per species.
    const auto sablona3 = platform::office::WordDocument::open(CestaSablonyWordu(mOkno.Ovladac().Kontext(), 3));
    EXPECT_EQ(platform::office::WordDocument::open(Pracovni(QStringLiteral("Tabulka3.docx")))->rowCount(9),
              sablona3->rowCount(9) + druhu);
    EXPECT_TRUE(PrevodLibreOffice(Pracovni(QStringLiteral("Tabulka1.docx")), Txt)
                    .contains(platform::text::formatNumber(celkem, 2)));

    // Table 6's totals row below the cadastral areas; list 16's total of
    // the species three rows below the last one.
    const auto tabulka6 = platform::office::WordDocument::open(Pracovni(QStringLiteral("Tabulka6.docx")));
    // rowCount(1) is the number of the last row, since rows count from 1, so the totals row has to
    // close the table whatever the number of cadastral areas.
    EXPECT_EQ(tabulka6->cellText(1, tabulka6->rowCount(1), 1), QStringLiteral("Celkem"));
    const std::unique_ptr<platform::data::Table> zalDre = pracovni.openTable(QStringLiteral("TBZalDre.DB"));
    double zalesneni = 0;
    for (zalDre->first(); !zalDre->eof(); zalDre->next())
        zalesneni += zalDre->asFloat(u"PlochCel");
    const auto seznam16 = platform::office::WordDocument::open(Pracovni(QStringLiteral("SZalDr.docx")));
    // The total stands in the third row from the end: in a table of 20 rows that is row 18, with
    // two more rows below it. Counting from the end keeps the check independent of the number of
    // species.
    EXPECT_EQ(seznam16->cellText(1, seznam16->rowCount(1) - 2, 5), platform::text::formatNumber(zalesneni, 2));
    EXPECT_TRUE(PrevodLibreOffice(Pracovni(QStringLiteral("SZalDr.docx")), Txt).contains(QStringLiteral("Listnaté")));
}

// Every list built from template copies holds a row per row of its work
// table and a filled header in each copy with rows; LibreOffice reads them
// all.
TEST_F(HlavniOkno, AfterTheComputationEveryListDocumentHoldsItsRowsAndLibreOfficeReadsIt)
{
    ASSERT_TRUE(mNacteno);
    Akce("Tabulka11").trigger();
    Akce("DokumentyWord").trigger();
    EXPECT_EQ(mVzorek.mUi->texts({Kind::Error, Kind::Message}), QStringList());
    const RendalContext &kontext = mOkno.Ovladac().Kontext();
    platform::data::Database pracovni(QStringLiteral("cteni"), Pracovni(QString()));
    // Counts the rows of a work table, against which the documents are measured below.
    const auto radku = [&](const char *tabulka) {
        const std::unique_ptr<platform::data::Table> t = pracovni.openTable(QString::fromLatin1(tabulka));
        int n = 0;
        for (t->first(); !t->eof(); t->next())
            ++n;
        return n;
    };
    // Per list: its work table, the rows a work-table row takes, and the
    // rows of a copy beside them (lists 12, 17 and 18 their extra rows too).
    struct TSeznam
    {
        int polozka;
        const char *tabulka;
        int naRadek;
        int dalsich;
    };
    // List 18 is absent because its subtotals depend on the data and do not fit this formula; it
    // is computed separately at the end of the test.
    const TSeznam seznamy[] = {{10, "TBDuvTO.DB", 2, 4}, {11, "TBDuvTO_N.DB", 2, 4}, {12, "TBHolina.DB", 1, 5},
                               {17, "TBGenKl.DB", 1, 5}};
    QStringList dokumenty;
    // Gathers the list documents from number 8 on. List 16 is left out here; its total and its
    // text are checked in the test before this one.
    for (int polozka = 8; polozka < PocetDokumentuWordu; ++polozka)
        if (polozka != 16)
            dokumenty << CestaDokumentuWordu(kontext, polozka);
    for (const QString &cesta : dokumenty) {
        const auto d = platform::office::WordDocument::open(cesta);
        // A table counts as a copy of the template when its first row has "Platnost:" in the
        // second cell. Copies of five rows or fewer are passed over, as they may hold no data and
        // then need no filled header.
        for (int t = 1; t <= d->tableCount(); ++t)
            if (d->cellText(t, 1, 2) == u"Platnost:" && d->rowCount(t) > 5) {
                EXPECT_FALSE(d->cellText(t, 1, 1).isEmpty()) << cesta.toStdString() << " table " << t;
            }
    }
    for (const TSeznam &s : seznamy) {
        const auto d = platform::office::WordDocument::open(CestaDokumentuWordu(kontext, s.polozka));
        int radky = 0;
        // A list may spread over several copies, so the rows are added up across them after the
        // fixed rows of each copy are taken off. The sum has to match the work table, which
        // catches rows lost or repeated where one copy ends and the next begins.
        for (int t = 1; t <= d->tableCount(); ++t)
            if (d->cellText(t, 1, 2) == u"Platnost:")
                radky += d->rowCount(t) - s.dalsich;
        EXPECT_EQ(radky, s.naRadek * radku(s.tabulka)) << s.polozka;
    }
    // List 18: a subtotal and an empty row after each run of one key, the
    // total and an empty row at the end.
    int vychova = 0;
    int skupin = 0;
    {
        const std::unique_ptr<platform::data::Table> t = pracovni.openTable(QStringLiteral("TABVYCHO.DB"));
        QString klic;
        // vychova is raised in the loop's step, so it is still 0 on the first row, which starts a
        // group whatever its key is. The keys A, A, B give three rows and two groups; a key that
        // returns later counts as a new group, just as the document closes each run.
        for (t->first(); !t->eof(); t->next(), ++vychova) {
            skupin += vychova == 0 || t->asString(u"POddel") != klic;
            klic = t->asString(u"POddel");
        }
    }
    ASSERT_GT(vychova, 0);
    const auto d18 = platform::office::WordDocument::open(CestaDokumentuWordu(kontext, 18));
    // Four fixed rows, the data, two rows per group and two at the end. Three rows in two groups
    // make 4 + 3 + 4 + 2 = 13, and the total then stands in row 12, the last but one.
    EXPECT_EQ(d18->rowCount(1), 4 + vychova + 2 * skupin + 2);
    EXPECT_EQ(d18->cellText(1, d18->rowCount(1) - 1, 1), QStringLiteral("Celkem:"));
    // Converted in a single call, since starting LibreOffice for each document would cost far more
    // time. The texts come back in the order of dokumenty, so the index names the document that
    // failed.
    const QStringList texty = PrevodyLibreOffice(dokumenty, Txt);
    for (qsizetype i = 0; i < dokumenty.size(); ++i)
        EXPECT_FALSE(texty[i].isEmpty()) << dokumenty[i].toStdString();
    // The last text belongs to the document with the highest number; the unit's name in it shows
    // that the header was filled in and survived the conversion.
    EXPECT_TRUE(texty.last().contains(kontext.NazevLHC.trimmed()));
}

// While the Word documents are written no other command runs, and a second
// "Dokumenty Word" does nothing.
TEST_F(HlavniOkno, TheWordDocumentsRunAloneAfterTheComputation)
{
    ASSERT_TRUE(mNacteno);
    TRendalMn &ovladac = mOkno.Ovladac();
    // Gives a copy of the table row, since JePovolena and Spust take the row and not the name. An
    // unknown name yields an empty row instead of failing, so the names must be spelled as in the
    // table.
    const auto polozka = [](const char *jmeno) {
        for (const TPolozkaMenu &p : PolozkyMenu())
            if (QLatin1String(p.Jmeno) == QLatin1String(jmeno))
                return p;
        return TPolozkaMenu{};
    };
    int zapisu = 0;
    QList<bool> povoleno;
    // Puts a probe in place of the writer of document 0. It runs in the middle of the document
    // run, which is the one moment when the lock can be observed, and it also tries to start the
    // run again from within.
    ovladac.DokumentyWord().Registruj(0, [&] {
        ++zapisu;
        povoleno << ovladac.JePovolena(polozka("Tabulka11")) << ovladac.JePovolena(polozka("DokumentyWord"));
        ovladac.Spust(polozka("DokumentyWord"));
    });
    // The entry is enabled before a computation, so it can be triggered; the run itself refuses
    // with the message and must not reach any writer, hence the count of 0.
    Akce("DokumentyWord").trigger();
    EXPECT_EQ(zapisu, 0) << "not before a computation";
    EXPECT_EQ(mVzorek.mUi->texts({Kind::Message}).value(0), QStringLiteral("Dosud nebyl proveden výpočet !!!"));
    Akce("Tabulka11").trigger();
    Akce("DokumentyWord").trigger();
    // One call means that the nested Spust did nothing. Had it started a second run, the probe
    // would have been entered again and the count would be higher.
    EXPECT_EQ(zapisu, 1);
    EXPECT_EQ(povoleno, (QList<bool>{false, false}));
    // Asked after the run to show that the lock is released and the computation may start again.
    EXPECT_TRUE(ovladac.JePovolena(polozka("Tabulka11")));
}

TEST_F(HlavniOkno, AfterTheComputationTable6AndTheRecapitulationPreviewAndPrint)
{
    ASSERT_TRUE(mNacteno);
    Akce("Tabulka11").trigger();
    // Stands in for the printers and keeps each job's pages in memory. It is installed before the
    // first preview is opened, so that printing from it ends up here.
    const auto tiskarny = std::make_shared<platform::canvas::RecordingPrinterSystem>(
        QStringList{QStringLiteral("Tiskárna")}, QStringLiteral("Tiskárna"));
    platform::canvas::installPrinterSystem(tiskarny);
    // Triggered twice on purpose; the size check below expects the second call to leave a single
    // preview of the table.
    Akce("NahledTabulky6").trigger();
    Akce("NahledTabulky6").trigger();
    QList<platform::canvas::TFSestCanvas *> nahledy;
    // The list of open windows may hold windows of other kinds, so the previews are picked out by
    // their type.
    for (QObject *okno : mOkno.Ovladac().Kontext().OtevrenaOkna())
        if (auto *nahled = dynamic_cast<platform::canvas::TFSestCanvas *>(okno))
            nahledy.append(nahled);
    ASSERT_EQ(nahledy.size(), 1) << "opening it twice leaves one preview";
    EXPECT_EQ(nahledy[0]->windowTitle(), QStringLiteral("LHP - Tabulka 6"));
    nahledy[0]->Tiskni();
    ASSERT_EQ(tiskarny->jobs().size(), 1);
    const platform::canvas::RecordingDevice &stranky = *tiskarny->jobs().back()->pages;
    // Asserted before texts(0) is read, because a job without a page would have no index 0.
    ASSERT_EQ(stranky.pageCount(), 1);
    const QStringList texty = stranky.texts(0);
    EXPECT_TRUE(texty.contains(QStringLiteral("2021-2030")));
    EXPECT_LT(texty.indexOf(QStringLiteral("600011")), texty.indexOf(QStringLiteral("600029")));
    // Completes the comparison above: indexOf gives -1 for a missing text, and -1 would also be
    // less than the position of the second code.
    EXPECT_GE(texty.indexOf(QStringLiteral("600011")), 0);
    Akce("NahledRekap").trigger();
    EXPECT_TRUE(mOkno.Ovladac().Kontext().ExistujeSestava(QStringLiteral("SCRekap")));

    // The area table's two sides paginate alike; the summary closes each
    // cadastral area once.
    const auto strana = [&](bool leva) { return SestavaPloTab(mOkno.Ovladac().Kontext(), leva, false); };
    // Built directly and not through the menu, so the page counts of both sides can be compared
    // without opening a preview.
    const auto leva = strana(true);
    const auto prava = strana(false);
    ASSERT_GT(leva->PocetStranek(), 0);
    EXPECT_EQ(prava->PocetStranek(), leva->PocetStranek());
    // One page is asserted because the checks that follow read page 1 alone; a second page would
    // hide closing lines from the count.
    const auto sumar = SestavaPloTabSum(mOkno.Ovladac().Kontext(), false);
    ASSERT_EQ(sumar->PocetStranek(), 1);
    const QStringList radkySumare = sumar->Stranka(1, 96)->recording().texts(0);
    const int prvni = int(radkySumare.indexOf(QStringLiteral("600011")));
    EXPECT_GE(prvni, 0);
    EXPECT_GT(radkySumare.lastIndexOf(QStringLiteral("600029")), radkySumare.lastIndexOf(QStringLiteral("600011")));
    // The width goes through the report's own measure, so it is the same whole number that the log
    // of the recorded page carries in its "pen" entries.
    const int cara = sumar->Mira().Palce(0.011811023622047244);
    const QStringList log = sumar->Stranka(1, 96)->recording().pageLog(0);
    int uzavreni = 0;
    bool tenke = false;
    for (const QString &radek : log) {
        // The log lists drawing steps in order and a pen stays in force until the next one, so the
        // loop remembers whether the current pen has the width sought. A pen of that width
        // followed by two lines adds 2; lines drawn after another pen add nothing.
        if (radek.startsWith(QStringLiteral("pen ")))
            tenke = radek.startsWith(QStringLiteral("pen %1 ").arg(cara));
        uzavreni += tenke && radek.startsWith(QStringLiteral("line "));
    }
    int katastru = 0;
    QString predchozi;
    for (int i = 0; i < sumar->Radky().rowCount(); ++i) {
        const QString katastr = sumar->Radky().value(i, u"Katastr").toString().trimmed();
        // Counts runs of equal codes, not different codes, because a closing line is drawn where a
        // run ends. The first row always opens a run, as there is nothing before it to compare
        // with.
        katastru += i == 0 || katastr != predchozi;
        predchozi = katastr;
    }
    // With a single cadastral area, a lone line at the end of the table would satisfy the equality
    // below without proving that one is drawn between areas.
    EXPECT_GE(katastru, 2);
    EXPECT_EQ(uzavreni, katastru) << "one closing line after each cadastral area's last row";
    // The entry is triggered without its submenu's aboutToShow, so the measure must come out as
    // areas even when the submenu was not opened first.
    Akce("PloTabVymeryLeva").trigger();
    EXPECT_TRUE(mOkno.Ovladac().Kontext().ExistujeSestava(QStringLiteral("SCPloTabLeva")));
    EXPECT_TRUE(mOkno.Ovladac().Kontext().PlochovaVymery);
    EXPECT_EQ(mVzorek.mUi->texts({Kind::Error}), QStringList());
    // The printer system is shared by the whole process, so it is put back to one without printers
    // before the next test.
    platform::canvas::installPrinterSystem(std::make_shared<platform::canvas::NoPrinterSystem>());
}

TEST_F(HlavniOkno, AfterTheComputationEveryListReportPrintsItsPagesWithinTheSheet)
{
    ASSERT_TRUE(mNacteno);
    Akce("Tabulka11").trigger();
    const auto tiskarny = std::make_shared<platform::canvas::RecordingPrinterSystem>(
        QStringList{QStringLiteral("Tiskárna")}, QStringLiteral("Tiskárna"));
    platform::canvas::installPrinterSystem(tiskarny);
    // Pairs the menu entry that opens a report with the name the report gives itself. Both are
    // needed: the first triggers the command, the second finds its preview among the open windows.
    const std::pair<const char *, const char *> sestavy[] = {
        {"Zales", "SCZales"},           {"ZalesHoliny", "SCZalesHol"},     {"ZalesVylepseni", "SCZalesVyl"},
        {"ZalesZTezby", "SCZalesTez"},  {"ZalDre", "SCZalDre"},            {"GenKl", "SCGenKl"},
        {"MelDrNedodrzen", "SCMelDrN"}, {"MelDrPrekrocen", "SCMelDrP"},    {"DuvTOUmistena", "SCDuvTO"},
        {"DuvTONeumistena", "SCDuvTON"}, {"NahledVychova", "SCVych"},      {"NahledRekVych", "SCRekVych"}};
    int neprazdnych = 0;
    for (const auto &[akce, nazev] : sestavy) {
        Akce(akce).trigger();
        platform::canvas::TFSestCanvas *nahled = nullptr;
        for (QObject *okno : mOkno.Ovladac().Kontext().OtevrenaOkna())
            if (auto *n = dynamic_cast<platform::canvas::TFSestCanvas *>(okno); n && n->Sestava().Nazev() == nazev)
                nahled = n;
        // Asserted, since the rest of the round uses the preview; a command that refused to open
        // it would otherwise crash the test.
        ASSERT_NE(nahled, nullptr) << akce;
        // An empty list prints nothing; its preview shows the header.
        const int pocet = nahled->Sestava().PocetStranek();
        // Taken before printing, because the jobs pile up over the rounds. A report with pages
        // must add exactly one job, and one without pages must add none.
        const qsizetype uloh = tiskarny->jobs().size();
        nahled->Tiskni();
        ASSERT_EQ(tiskarny->jobs().size(), uloh + (pocet > 0 ? 1 : 0)) << akce;
        // For an empty list the first page is drawn by hand, as no job holds it. The pointer lives
        // until the end of the round because stranky below refers to the recording inside the
        // canvas.
        const std::unique_ptr<platform::canvas::RecordingCanvas> prazdna =
            pocet > 0 ? nullptr : nahled->Sestava().Stranka(1, 600);
        const platform::canvas::RecordingDevice &stranky =
            pocet > 0 ? *tiskarny->jobs().back()->pages : prazdna->recording();
        // An empty list counts as one page here, the one just drawn, which must still carry the
        // texts of its header.
        EXPECT_EQ(stranky.pageCount(), std::max(pocet, 1)) << akce;
        EXPECT_FALSE(stranky.texts(0).isEmpty()) << akce;
        neprazdnych += pocet > 0;
        // Nothing is drawn past the sheet's bottom: every text's top lies a
        // line above it, every line on it.
        const int vyska = stranky.pageSize().height();
        const int radek = nahled->Sestava().Mira().VyskaRadku();
        const QRegularExpression bod(QStringLiteral("^(text|line) (-?\\d+),(-?\\d+)(?: (-?\\d+),(-?\\d+))?"));
        for (int s = 0; s < stranky.pageCount(); ++s)
            for (const QString &zaznam : stranky.pageLog(s)) {
                const QRegularExpressionMatch m = bod.match(zaznam);
                if (!m.hasMatch())
                    continue;
                const bool text = m.captured(1) == u"text";
                // A text is logged by its top edge, so the height of a row is added before the
                // comparison. On a sheet 1000 high with rows of 40, a text may start at 960 at the
                // lowest, while a line may lie at 1000.
                EXPECT_LE(m.captured(3).toInt() + (text ? radek : 0), vyska) << akce << ": " << zaznam.toStdString();
                if (!text) {
                    // The second point is checked too, since a vertical line may begin on the
                    // sheet and end below it. Texts have no second point.
                    EXPECT_LE(m.captured(5).toInt(), vyska) << akce << ": " << zaznam.toStdString();
                }
            }
        nahled->close();
    }
    EXPECT_EQ(mVzorek.mUi->texts({Kind::Message, Kind::Warning, Kind::Error}), QStringList());
    // At least half of the twelve reports must have pages; otherwise the limits above would have
    // been tested mostly on bare headers.
    EXPECT_GE(neprazdnych, 6) << "the sample fills most lists";

    // The list with the unplaced fellings without its table.
    QCoreApplication::processEvents();
    // Removing the work table puts the folder into the state before a computation for this one
    // list. It is asserted because the message expected below depends on the file really being
    // gone.
    ASSERT_TRUE(QFile::remove(Pracovni(QStringLiteral("TBDuvTO_N.DB"))));
    Akce("DuvTONeumistena").trigger();
    // No message was recorded up to this point, as checked above, so the list must hold this
    // single text. The command refuses before a preview is registered.
    EXPECT_EQ(mVzorek.mUi->texts({Kind::Message, Kind::Warning, Kind::Error}),
              QStringList{QStringLiteral("Dosud nebyl proveden výpočet !!!")});
    EXPECT_FALSE(mOkno.Ovladac().Kontext().ExistujeSestava(QStringLiteral("SCDuvTON")));
    platform::canvas::installPrinterSystem(std::make_shared<platform::canvas::NoPrinterSystem>());
}

TEST_F(HlavniOkno, AComputationStoppedAfterTheSecondCompartmentRecordsNoUnitAndTheNextCompletes)
{
    ASSERT_TRUE(mNacteno);
    const QString ini = Pracovni(QStringLiteral("Rendal.ini"));
    // A value no computation gives, so that a written header shows.
    const auto tezebniProcento = [&]() -> QString {
        platform::data::Database data(QStringLiteral("data"), mVzorek.Data());
        const std::unique_ptr<platform::data::Table> lhc = data.openTable(QStringLiteral("LHC.DB"));
        return lhc->asString(u"TEZ_PROC");
    };
    {
        platform::data::Database data(QStringLiteral("data"), mVzorek.Data());
        // The scope releases the table and the database before the computation starts, so the
        // change is on the disk and no handle of the test is in its way.
        const std::unique_ptr<platform::data::Table> lhc = data.openTable(QStringLiteral("LHC.DB"));
        lhc->edit();
        lhc->setValue(u"TEZ_PROC", -7);
        lhc->post();
    }
    // Reads the raw bytes and not the fields, so that even a rewrite with the same values could be
    // noticed if it altered the file.
    const auto obsahLHC = [&] {
        QFile soubor(QDir(mVzorek.Data()).filePath(QStringLiteral("LHC.DB")));
        return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
    };
    const QByteArray predtim = obsahLHC();
    // Stops the run at the second progress step, when part of the work is done but the header and
    // the record of the computed unit are still to be written.
    mVzorek.mUi->cancelProgressAt(2);
    Akce("Tabulka11").trigger();
    // The default is empty, so an empty answer means that the key was not written: a stopped run
    // must not pass for a computed unit.
    EXPECT_EQ(platform::text::IniFile(ini).readString(QStringLiteral("Vypoctene LHC"), QStringLiteral("A1_LHC_KOD"), {}),
              QString());
    EXPECT_EQ(obsahLHC(), predtim) << "a stopped run leaves the unit header as it was";
    // Moves the stop beyond any step the run can reach, so that the second computation goes
    // through to its end.
    mVzorek.mUi->cancelProgressAt(std::numeric_limits<int>::max());
    // The entry must be released after a stopped run as after a complete one; if it stayed
    // disabled, trigger() would do nothing and the checks below would fail without showing why.
    ASSERT_TRUE(Akce("Tabulka11").isEnabled());
    Akce("Tabulka11").trigger();
    EXPECT_EQ(platform::text::IniFile(ini).readString(QStringLiteral("Vypoctene LHC"), QStringLiteral("A1_LHC_KOD"), {}),
              QStringLiteral("512007"));
    EXPECT_NE(tezebniProcento(), QStringLiteral("-7")) << "a complete run writes the indicators";
}

// The fields of the header row of the sample's LHC.DB as text.
QMap<QString, QString> HlavickaLHC(const QString &slozka)
{
    // Reads the row on which the table stands after opening. The values are taken as text, so two
    // states of the header can be compared field by field whatever the types of the fields.
    platform::data::Database data(QStringLiteral("data"), slozka);
    const std::unique_ptr<platform::data::Table> lhc = data.openTable(QStringLiteral("LHC.DB"));
    QMap<QString, QString> pole;
    for (int i = 0; i < lhc->fields().size(); ++i)
        pole.insert(lhc->fields().at(i).name, lhc->asString(i));
    return pole;
}

TEST_F(HlavniOkno, TheHeaderIsWrittenUnderTheSharedUseLockAndOnlyItsSevenIndicatorsChange)
{
    ASSERT_TRUE(mNacteno);
    // The window was started by the fixture before this line, so the setting is written first and
    // then NactiNastaveniUkladani is called to bring it into effect.
    platform::text::IniFile(mVzorek.Vqv())
        .writeString(QStringLiteral("DATABASE"), QStringLiteral("kontrolovatSdileni"), QStringLiteral("ANO"));
    NactiNastaveniUkladani();
    const QString drzitel = QStringLiteral("Čas přihlášení: 1.1.2026   8:0:0    Uzivatel: Novák");
    // Plays another user who is working with the data: the stamp is written straight into the
    // sharing file, so the computation finds it occupied when it wants to write the header.
    platform::text::IniFile(SouborSdileniDat(mVzorek.Data()))
        .writeString(QStringLiteral("Sdileno"), QStringLiteral("Prihlasen"), drzitel);
    const QMap<QString, QString> predtim = HlavickaLHC(mVzorek.Data());

    // Answers are queued before the command runs, because the question comes up in the middle of
    // trigger() and the test has no chance to reply then.
    mVzorek.mUi->pushAnswer(platform::ui::Answer::No);
    Akce("Tabulka11").trigger();
    EXPECT_EQ(HlavickaLHC(mVzorek.Data()), predtim) << "declined: the header stays";
    EXPECT_EQ(mVzorek.mUi->captions({Kind::Repeated}), QStringList{QStringLiteral("Dotaz přihlášení")});
    // After the refusal the user gets one message; the exact count also shows that the declined
    // write is not reported repeatedly.
    EXPECT_EQ(mVzorek.mUi->texts({Kind::Message}).size(), 1);

    // The second run is allowed to write. The state in predtim is still the right one to compare
    // with, since the declined run changed nothing.
    mVzorek.mUi->pushAnswer(platform::ui::Answer::Yes);
    Akce("Tabulka11").trigger();
    EXPECT_EQ(PrihlasenyNaDatech(mVzorek.Data()), drzitel) << "the other user's stamp is put back";
    QMap<QString, QString> potom = HlavickaLHC(mVzorek.Data());
    QStringList zmenene;
    // Collects the names of the fields whose text differs from the state before both runs.
    for (auto p = potom.cbegin(); p != potom.cend(); ++p)
        if (predtim.value(p.key()) != p.value())
            zmenene << p.key();
    const QStringList ukazatele{"ETAT_TVYB", "LHC_IND", "LHC_IND_TO", "LHC_IND_TV", "MVYCH_DO40", "NOR_PAS",
                                "TEZ_PROC"};
    // A changed field must be one of the seven, but not each of the seven has to change: an
    // indicator that comes out with the value already stored is not in the list.
    for (const QString &pole : zmenene)
        EXPECT_TRUE(ukazatele.contains(pole)) << pole.toStdString();
    // Without this check a run that wrote nothing at all would pass, as an empty list holds no
    // forbidden field.
    EXPECT_FALSE(zmenene.isEmpty());
}

TEST_F(HlavniOkno, ClosingDeletesTheWorkFilesOnlyWhenAsked)
{
    // Empty files with three different extensions are enough, as the deletion is judged by what is
    // left in the folder. Each QFile closes its file at the end of its round, so nothing is held
    // open when the window is closed.
    for (const char *jmeno : {"Rendal.ini", "TABULKA1.DB", "TBGenKl.PX"}) {
        QFile soubor(Pracovni(QString::fromLatin1(jmeno)));
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly)) << jmeno;
    }
    // trigger() flips the check mark of a checkable entry before its command runs. Three triggers
    // give on, off and on again, which tests both directions and leaves the option set for the
    // closing below.
    Akce("ZrusitPracovniSoubory").trigger();
    EXPECT_TRUE(Akce("ZrusitPracovniSoubory").isChecked());
    Akce("ZrusitPracovniSoubory").trigger();
    EXPECT_FALSE(mOkno.Ovladac().Kontext().ZrusitPracovniSoubory);
    Akce("ZrusitPracovniSoubory").trigger();
    EXPECT_TRUE(mOkno.Ovladac().Kontext().ZrusitPracovniSoubory);
    // close() goes through closeEvent and so through Ukonci, which deletes the files. The exit
    // call there has no effect here, since no event loop is running.
    mOkno.close();
    // The listing must be empty, so beside the three files created above anything the start-up may
    // have put into the folder has to go as well.
    EXPECT_EQ(QDir(Pracovni(QString())).entryList(QDir::Files), QStringList());
}

TEST_F(HlavniOkno, ClosingKeepsTheWorkFilesByDefault)
{
    // The option is left untouched, so this is the counterpart of the test before: the same
    // closing, but the file must survive.
    QFile soubor(Pracovni(QStringLiteral("Rendal.ini")));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.close();
    mOkno.close();
    // exists() asks the disk by the file's name, so it tells the state after the closing and not
    // that of the object, which was closed earlier.
    EXPECT_TRUE(soubor.exists());
}

} // namespace
