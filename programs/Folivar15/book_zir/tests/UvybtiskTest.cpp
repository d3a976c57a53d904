// The selection form of the DAZ book over a copy of the sample unit (five
// compartments, nine stands) printed on a recording printer: the options
// of DEZ.INI, the number edits, the lists, the row runs, the whole book,
// the two-pass print, the blank page and the preview.

#include "programs/Folivar15/book_zir/Uvybtisk.h"
#include "programs/Folivar15/book_zir/UvybtiskOkno.h"
#include "programs/Folivar15/book_zir/UvybtiskVolby.h"
#include "programs/Folivar15/book_zir/tests/KnihaZIRTest.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/lesodd/E_LesOddTisk.h"
#include "forest/model/tests/CiselnikTestTabulky.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/RecordingPrinterSystem.h"
#include "platform/canvas/tests/TestFonts.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <climits>

using namespace platform::canvas;
using Kind = platform::ui::ScriptedInteraction::Kind;
using platform::data::FieldType;

namespace {

// Section of DEZ.INI with the book's own options; the organisational switches tested below lie in
// "ObecneParametry" instead.
const QString HospKniha = QStringLiteral("Hosp_Kniha");

// Gives each test its own copy of the sample unit in a temporary folder, so that options, page
// numbers and tables can be written without touching testdata. A test usually calls Zobraz to load
// the options, sets edits or the row, presses a button method and then reads the last job or the
// messages.
class VyberTisku : public ::testing::Test
{
protected:
    VyberTisku()
    {
        tests::useTestFonts();
        RegisterLesOddClasses();
        mTiskarny = std::make_shared<RecordingPrinterSystem>(QStringList{QStringLiteral("Laser")},
                                                             QStringLiteral("Laser"));
        installPrinterSystem(mTiskarny);
        const QString vzorek = QStringLiteral(SUITE_SOURCE_DIR "/testdata/sample");
        QDirIterator it(vzorek, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString soubor = it.next();
            // The path relative to the sample is kept, so subfolders are rebuilt in the copy;
            // mkpath comes first because QFile::copy does not create folders.
            const QString cil = mSlozka.filePath(QDir(vzorek).relativeFilePath(soubor));
            QDir().mkpath(QFileInfo(cil).path());
            QFile::copy(soubor, cil);
        }
        // All the search places lead to the copy, and they must be set before the form or the unit
        // looks for its files.
        NastavMistaVyhledavani({mSlozka.path(), mSlozka.path(), mSlozka.path()});
        // Print setup dialogs are cancelled: the printer stays as it is.
        mUi->setDefaultYesNo(true);
        mVyber.Celek = &mCelek;
    }

    // Opens the file anew on each call, so a test reads what the form has just written.
    [[nodiscard]] platform::text::IniFile Dez() { return platform::text::IniFile(mVyber.SouborDezIni()); }
    /// Sets keys of section "Hosp_Kniha" and shows the form.
    void Zobraz(const QList<std::pair<QString, QString>> &klice = {})
    {
        // The keys are written before FormShow, which loads the options from the file. They stay
        // there, so a second call in the same test still sees the keys of the first.
        platform::text::IniFile dez = Dez();
        for (const auto &[klic, hodnota] : klice)
            dez.writeString(HospKniha, klic, hodnota);
        mVyber.FormShow();
    }
    // Messages alone; errors, beeps and previews are recorded under kinds of their own and asked
    // for separately.
    [[nodiscard]] QStringList Zpravy() const { return mUi->texts({Kind::Message}); }
    [[nodiscard]] int Uloh() const { return int(mTiskarny->jobs().size()); }
    /// The sheets of the last job, a trailing empty one left out.
    [[nodiscard]] int Listu() const
    {
        const RecordingDevice &stranky = *mTiskarny->jobs().last()->pages;
        int n = stranky.pageCount();
        // A page counts as empty when its log has no text entry, even if lines are drawn on it.
        // Empty pages before the last written one are still counted.
        while (n > 0 && stranky.pageLog(n - 1).filter(QStringLiteral("text ")).isEmpty())
            --n;
        return n;
    }
    /// The list as a Paradox table of the test's rows.
    void Tabulka(const QStringList &sloupce, const QList<QVariantList> &radky)
    {
        platform::data::FieldDefs pole;
        // ODD is a number and the other columns are short strings, so the rows must give their
        // values in the order of the columns.
        for (const QString &sloupec : sloupce)
            pole.append({sloupec, sloupec == u"ODD" ? FieldType::Integer : FieldType::String,
                         sloupec == u"ODD" ? 2 : 4, 0});
        // A new file each time: the form still reads the one before.
        const QString jmeno = QStringLiteral("VYBER%1.DB").arg(++mTabulek);
        platform::data::Database(QStringLiteral("vyber"), mSlozka.path()).replaceTable(jmeno, pole, 0, radky);
        // A failed ASSERT leaves this helper only; the calling test goes on with the table that
        // was open before.
        ASSERT_TRUE(mVyber.OtevriTabulku(mSlozka.filePath(jmeno)));
    }

    // Members are destroyed in reverse order: the form goes before the unit it points to, and both
    // before the temporary folder is removed.
    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mSlozka;
    std::shared_ptr<RecordingPrinterSystem> mTiskarny;
    TLesniCelek mCelek;
    TVybTisk mVyber;
    int mTabulek = 0;
};

TEST_F(VyberTisku, MissingOptionsTakeTheirDefaultsAndClosingWritesThemBack)
{
    Zobraz();
    // Volba takes the position of the option in VolbyKnihy, so both sides are read with the same
    // index.
    for (size_t i = 0; i < VolbyKnihy().size(); ++i)
        EXPECT_EQ(mVyber.Volba(i), VolbyKnihy()[i].Vychozi) << VolbyKnihy()[i].Klic;
    // Pins by name five options that are on by default, since the loop above would follow any
    // change made in the table of defaults.
    for (const char *klic : {"Tisk_Obmyti_Obnovni_Dobu", "tiskPocetCasti", "Tisk_VEvidenciZIR_DilecPorost",
                             "BilePodFontem", "tisknoutPOT_VLAST"})
        EXPECT_TRUE(mVyber.Volba(klic)) << klic;
    EXPECT_EQ(mVyber.RezimStran(), ZadnyRezimStran);
    EXPECT_EQ(mVyber.Evidence(), TEvidence::Nic);
    EXPECT_EQ(mVyber.PolozkyRezimu().size(), 5);

    mVyber.FormClose();
    const platform::text::IniFile dez = Dez();
    // The file holds two spellings of a boolean: the page modes are written as ANO or NE, the
    // check options as TRUE or FALSE.
    for (const char *klic : {"Jednostr_jako_leve", "Jen_leve_stranky", "Jen_prave_stranky", "Oboustranne",
                             "Jednostr_jako_prave"})
        EXPECT_EQ(dez.readString(HospKniha, QString::fromLatin1(klic), {}), "NE") << klic;
    EXPECT_EQ(dez.readString(HospKniha, QStringLiteral("BilePodFontem"), {}), "TRUE");
    EXPECT_EQ(dez.readString(HospKniha, QStringLiteral("Tisk_Majitele"), {}), "FALSE");
    EXPECT_EQ(dez.readString(QStringLiteral("ObecneParametry"), QStringLiteral("ReviryOd1VKazdeSprave"), {}),
              "FALSE");
    EXPECT_EQ(dez.readString(QStringLiteral("ObecneParametry"), QStringLiteral("PocitatHSdleLumbraPostaru"), {}),
              "ANO")
        << "other entries stay";
}

// A unit whose DEZ.INI has no page number yet starts its book at page 1;
// a 0 typed in asks for the title page in two-sided print.
TEST_F(VyberTisku, AFirstBookStartsAtPageOne)
{
    Zobraz();
    EXPECT_EQ(mVyber.Text(TPoleVyberu::Edit1), "1");
    EXPECT_EQ(mVyber.PrvniStrana(), 1);
    // Closes the document after the run; without it the job would stay open for the next print.
    mVyber.UkoncovatTisk = true;
    mVyber.ButRadTiskClick();
    const QStringList log = mTiskarny->jobs().last()->pages->pageLog(0);
    const QPoint strana = PolohaTextu(log, QStringLiteral("Strana:"));
    ASSERT_GE(strana.x(), 0);
    // Reads what stands to the right of the label on the same text line: x + 1 leaves out the
    // label itself, and INT_MAX sets no right limit.
    EXPECT_EQ(TextyVBunce(log, strana.x() + 1, INT_MAX, strana.y()), QStringList{"1"});
    // Stand 1a1 takes one page and no records are on, so the counter moves from 1 to 2.
    EXPECT_EQ(mVyber.Text(TPoleVyberu::Edit1), "2");
}

TEST_F(VyberTisku, StoredBooleansAreTrueOnlyWhenTheyBeginWithACapitalAOrT)
{
    // A stored text and the truth value the form must read from it.
    struct TPripad
    {
        const char *hodnota;
        bool pravda;
    };
    const TPripad pripady[] = {{"TRUE", true}, {"Ano", true}, {"ANO", true}, {"ne", false},
                               {"true", false}, {"", false}, {"FALSE", false}};
    // Every pass overwrites the same two keys and shows the form again. Tisk_Obmyti_Obnovni_Dobu
    // is on by default, so a false result for it proves that the stored text was read.
    for (const TPripad &p : pripady) {
        // The key in another letter case addresses the same entry.
        Zobraz({{QStringLiteral("ProbirkuPoHA"), QString::fromLatin1(p.hodnota)},
                {QStringLiteral("Tisk_Obmyti_Obnovni_Dobu"), QString::fromLatin1(p.hodnota)}});
        EXPECT_EQ(mVyber.Volba("probirkuPoHA"), p.pravda) << p.hodnota;
        EXPECT_EQ(mVyber.Volba("Tisk_Obmyti_Obnovni_Dobu"), p.pravda) << p.hodnota;
    }
}

TEST_F(VyberTisku, ConflictingPageModesGiveOneMessageAndTheLastWins)
{
    Zobraz({{QStringLiteral("Jen_leve_stranky"), QStringLiteral("ANO")},
            {QStringLiteral("Oboustranne"), QStringLiteral("ANO")}});
    // Modes are numbered from 0 in the order the message lists them, so Jen_leve_stranky is 1 and
    // Oboustranne is 3; the later of the two is kept.
    EXPECT_EQ(mVyber.RezimStran(), 3);
    EXPECT_EQ(Zpravy().filter(QStringLiteral("může mít ANO jen jeden")),
              QStringList{QStringLiteral("Z parametrů \"Jednostr_jako_leve\",\"Jen_leve_stranky\",\"Jen_prave_stranky\","
                                         "\"Oboustranne\",\"Jednostr_jako_prave\"  může mít ANO jen jeden.")});
    // Closing writes the winner alone as ANO, so the conflict is gone from the file.
    mVyber.FormClose();
    EXPECT_EQ(Dez().readString(HospKniha, QStringLiteral("Jen_leve_stranky"), {}), "NE");
    EXPECT_EQ(Dez().readString(HospKniha, QStringLiteral("Oboustranne"), {}), "ANO");
}

TEST_F(VyberTisku, BothRecordsPagesStoredLeaveTheMunicipalOneChecked)
{
    Zobraz({{QStringLiteral("Evidence_ZIR"), QStringLiteral("ANO")},
            {QStringLiteral("Evidence_Obce"), QStringLiteral("ANO")}});
    // The form keeps one value for the records pages, and VolbyTisku derives both flags from it,
    // so the two cannot be on together.
    EXPECT_EQ(mVyber.Evidence(), TEvidence::Obce);
    EXPECT_FALSE(mVyber.VolbyTisku().Evidence_ZIR);
    EXPECT_TRUE(mVyber.VolbyTisku().Evidence_Obce);
}

TEST_F(VyberTisku, TheOrganisationalSwitchesFollowTheirBoxes)
{
    platform::text::IniFile dez = Dez();
    // Written directly because Zobraz sets keys of "Hosp_Kniha" alone; it has to be in the file
    // before the form is shown.
    dez.writeString(QStringLiteral("ObecneParametry"), QStringLiteral("ReviryOd1VKazdeSprave"), QStringLiteral("TRUE"));
    Zobraz();
    EXPECT_TRUE(PrepinaceModelu().ReviryOd1VKazdeSprave);
    EXPECT_FALSE(PrepinaceModelu().UsekyOd1VKazdemReviru);
    const auto volby = VolbyKnihy();
    for (size_t i = 0; i < volby.size(); ++i)
        if (QLatin1String(volby[i].Klic) == QLatin1String("UsekyOd1VKazdemReviru"))
            mVyber.SetVolba(i, true);
    // The model's switch changes with the box at once, without waiting for FormClose.
    EXPECT_TRUE(PrepinaceModelu().UsekyOd1VKazdemReviru);
}

TEST_F(VyberTisku, NumberEditsTakeTheirDefaultsAndResetATextThatIsNoNumber)
{
    // An empty edit is accepted: the number falls back to its default and no message comes. A text
    // that is no number is replaced in the edit itself and reported.
    mVyber.SetText(TPoleVyberu::Edit1, QString());
    EXPECT_EQ(mVyber.PrvniStrana(), 1);
    EXPECT_EQ(mVyber.Text(TPoleVyberu::Edit1), "") << "the edit stays empty";
    mVyber.SetText(TPoleVyberu::Edit1, QStringLiteral("12"));
    EXPECT_EQ(mVyber.PrvniStrana(), 12);
    mVyber.SetText(TPoleVyberu::Edit1, QStringLiteral("x"));
    EXPECT_EQ(mVyber.Text(TPoleVyberu::Edit1), "1");
    EXPECT_EQ(mVyber.PrvniStrana(), 1);
    mVyber.SetText(TPoleVyberu::EdTiskDoStr, QStringLiteral("abc"));
    EXPECT_EQ(mVyber.Text(TPoleVyberu::EdTiskDoStr), "0");
    // Blanks count as empty, so the page number is 0 without a message. That leaves two messages
    // below, one for "x" and one for "abc".
    mVyber.SetText(TPoleVyberu::Edit2, QStringLiteral("  "));
    EXPECT_EQ(mVyber.JenStrana(), 0);
    EXPECT_EQ(Zpravy(), QStringList(2, QStringLiteral("Stranu lze zadavat pouze arabskými číslicemi.")));
}

TEST_F(VyberTisku, AThickLineWidthOrRowCountThatIsNoIntegerIsRefusedBeforeAnythingPrints)
{
    Zobraz();
    mVyber.SetText(TPoleVyberu::ETlSilCar, QStringLiteral("abc"));
    mVyber.ButVseClick();
    // A valid width again, so that the second command gets past this check and is stopped by the
    // row count.
    mVyber.SetText(TPoleVyberu::ETlSilCar, QStringLiteral(" 4 "));
    mVyber.SetText(TPoleVyberu::Edit3, QStringLiteral("3x"));
    mVyber.Button3Click();
    // No job at all, not even an empty one: both edits are checked before the document begins.
    EXPECT_EQ(Uloh(), 0);
    EXPECT_FALSE(PrinterF().Printing());
    EXPECT_EQ(Zpravy().filter(QStringLiteral("pouze arabskými číslicemi")),
              (QStringList{QStringLiteral("Tloušťku silné čáry lze zadávat pouze arabskými číslicemi."),
                           QStringLiteral("Počet řádků lze zadávat pouze arabskými číslicemi.")}));
    EXPECT_EQ(mVyber.VolbyTisku().TloustkaSilneCary, 4) << "blanks are removed";
}

TEST_F(VyberTisku, TheListsHoldTheUnitsDesignationsInOrder)
{
    Zobraz();
    ASSERT_NE(mVyber.Seznam(), nullptr);
    QStringList porosty;
    for (mVyber.Seznam()->first(); !mVyber.Seznam()->eof(); mVyber.Seznam()->next())
        porosty.append(mVyber.Seznam()->asString(u"ODD") + mVyber.Seznam()->asString(u"DIL") +
                       mVyber.Seznam()->asString(u"POR"));
    // Ordered by compartment, sub-compartment and stand. Later tests address these rows from 0, so
    // row 1 is 2a1, row 4 is 3a1 and row 7 is 4b1.
    EXPECT_EQ(porosty, QStringList({"1a1", "2a1", "2a2", "2b1", "3a1", "4a1", "4a2", "4b1", "5a1"}));
    mVyber.ButDlClick();
    // The nine stands lie in seven sub-compartments: 1a, 2a, 2b, 3a, 4a, 4b and 5a.
    EXPECT_EQ(mVyber.Seznam()->recordCount(), 7);
    EXPECT_FALSE(mVyber.Seznam()->hasField(u"POR"));
    mVyber.ButOddClick();
    EXPECT_EQ(mVyber.Seznam()->recordCount(), 5);
}

TEST_F(VyberTisku, FromRowPrintsTheGivenNumberOfRowsAndLeavesTheListAfterThem)
{
    Zobraz({{QStringLiteral("Evidence_ZIR"), QStringLiteral("TRUE")}});
    mVyber.SetText(TPoleVyberu::Edit1, QStringLiteral("1"));
    mVyber.SetRadek(4);
    mVyber.SetText(TPoleVyberu::Edit3, QStringLiteral("3"));
    mVyber.Button3Click();
    // Rows 4, 5 and 6 are printed, which are 3a1, 4a1 and 4a2, and the list stops on row 7. Six
    // sheets from page 1 make 7 the next number.
    EXPECT_EQ(mVyber.Radek(), 7);
    EXPECT_EQ(mVyber.PrvniStrana(), 7) << "three stands of one book page and its records page each";
    EXPECT_TRUE(PrinterF().Printing()) << "the document stays open without UkoncovatTisk";
    EXPECT_EQ(Listu(), 6);

    // Ten rows with two left print those two once each (4b1 of two book pages).
    mVyber.SetText(TPoleVyberu::Edit3, QStringLiteral("10"));
    mVyber.Button3Click();
    // The list has run past its end, which reads as row -1. 4b1 has two book pages and 5a1 one,
    // each followed by its records page, so six sheets lead from 7 to 13.
    EXPECT_EQ(mVyber.Radek(), -1);
    EXPECT_EQ(mVyber.PrvniStrana(), 13);
    // The second run went on in the document left open, so the sheets of both runs lie in one job.
    EXPECT_EQ(Uloh(), 1);
    EXPECT_EQ(Listu(), 12);

    // The whole table starts at its first row wherever the list stands.
    mVyber.UkoncovatTisk = true;
    mVyber.SetRadek(3);
    mVyber.ButCelTabClick();
    // All nine stands have 12 book pages and as many records pages, so 24 sheets lead from 13 to
    // 37. They join the 12 already in the job, which makes 36.
    EXPECT_EQ(mVyber.PrvniStrana(), 37);
    EXPECT_FALSE(PrinterF().Printing());
    EXPECT_EQ(Listu(), 36);
}

TEST_F(VyberTisku, SeveralStandsPerPageShareTheirPagesAcrossRows)
{
    Zobraz();
    mVyber.UkoncovatTisk = true;
    // A row count of 0 prints all the rows to the end of the list.
    mVyber.SetText(TPoleVyberu::Edit3, QStringLiteral("0"));
    mVyber.Button3Click();
    const int jedenNaStranu = Listu();
    // The first run left the list at its end, so it goes back to the first row for the same stands
    // to be compared.
    mVyber.SetRadek(0);
    mVyber.Button7Click();
    EXPECT_EQ(jedenNaStranu, 12) << "three of the nine stands take two pages";
    EXPECT_LT(Listu(), jedenNaStranu);
}

TEST_F(VyberTisku, AChosenTableIsPrintedByItsColumnsAndMissingStandsAreSkipped)
{
    Zobraz();
    mVyber.UkoncovatTisk = true;
    // The rows fail at different levels: 2a has no stand 9, there is no compartment 7, and
    // compartment 2 has no sub-compartment c. Row 2b1 comes between them and shows that the run
    // goes on after a miss.
    Tabulka({"ODD", "DIL", "POR"}, {{2, "a", "9"}, {2, "b", "1"}, {7, "a", "1"}, {2, "c", "1"}});
    mVyber.ButCelTabClick();
    EXPECT_EQ(Zpravy().filter(QStringLiteral("není v databázi")),
              (QStringList{QStringLiteral("Porost  2a9 není v databázi."), QStringLiteral("Oddělení 7 není v databázi."),
                           QStringLiteral("Dílec 2c není v databázi.")}));
    EXPECT_EQ(Listu(), 2) << "the two pages of stand 2b1 only";

    // A list of sub-compartments prints every stand of each.
    Tabulka({"ODD", "DIL"}, {{2, "a"}, {4, "b"}});
    mVyber.ButCelTabClick();
    // 2a1 and 4b1 take two pages each and 2a2 one, which makes five.
    EXPECT_EQ(Listu(), 5) << "2a1, 2a2 and 4b1";
}

TEST_F(VyberTisku, ATableWithoutODDStopsTheRunWithTheDocumentOpen)
{
    Zobraz();
    mVyber.UkoncovatTisk = true;
    Tabulka({"DIL", "POR"}, {{"a", "1"}, {"b", "1"}});
    mVyber.ButCelTabClick();
    // Two rows but one message: the run ends at the first row, which is why the list still stands
    // on row 0.
    EXPECT_EQ(Zpravy().filter(QStringLiteral("chybí sloupec ODD")),
              QStringList{QStringLiteral("Z tabulky nelze tisknout, chybí sloupec ODD ")});
    // The stop comes before the closing step, so the document stays open although UkoncovatTisk is
    // set.
    EXPECT_TRUE(PrinterF().Printing());
    EXPECT_EQ(mVyber.Radek(), 0);
}

TEST_F(VyberTisku, AFileThatIsNoTableIsRefusedWithTheEnginesMessage)
{
    Zobraz();
    // Plain text that looks like a list, under a name with a blank and a semicolon, so the refusal
    // must come from the content or the name and not from a missing file.
    QFile soubor(mSlozka.filePath(QStringLiteral("x; drop.txt")));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write("ODD;DIL\n1;a\n");
    soubor.close();
    const platform::data::Table *pred = mVyber.Seznam();
    EXPECT_FALSE(mVyber.OtevriTabulku(soubor.fileName()));
    // The same table object is still in use, so a refused file leaves the form able to print from
    // the previous list.
    EXPECT_EQ(mVyber.Seznam(), pred);
    EXPECT_EQ(mUi->texts({Kind::Error}).size(), 1);
}

TEST_F(VyberTisku, ARowPrintLeavesTheNextFreePageNumberInTheFormAndTheFile)
{
    Zobraz({{QStringLiteral("Evidence_ZIR"), QStringLiteral("TRUE")}});
    mVyber.SetText(TPoleVyberu::Edit1, QStringLiteral("7"));
    mVyber.SetRadek(2);
    mVyber.ButRadTiskClick();
    // Row 2 is stand 2a2 with one book page and one records page, so printing from 7 leaves 9 as
    // the next free number.
    EXPECT_EQ(mVyber.Text(TPoleVyberu::Edit1), "9");
    EXPECT_EQ(mVyber.Text(TPoleVyberu::EditInfo), "cau 3");
    mVyber.FormClose();
    EXPECT_EQ(Dez().readString(HospKniha, QStringLiteral("Cislovat_od_strany"), {}), "9");

    // The whole book does not write the page counter back.
    mVyber.ButVseClick();
    EXPECT_EQ(mVyber.Text(TPoleVyberu::Edit1), "9");
}

TEST_F(VyberTisku, TheTwoPassPrintOutputsTheListedStandsSheetsWithTheirBookNumbers)
{
    // From page 3 stand 1a1 lies on page 3, 2a1 on pages 4 and 5, 2a2 on 6.
    Zobraz();
    mVyber.UkoncovatTisk = true;
    mVyber.SetText(TPoleVyberu::Edit1, QStringLiteral("3"));
    Tabulka({"ODD", "DIL", "POR"}, {{2, "a", "1"}});
    mVyber.ButDleTabCislovClick();
    ASSERT_NE(mVyber.SeznamStranek(), nullptr);
    EXPECT_EQ(Uloh(), 1) << "pass 1 spools no sheet";
    EXPECT_TRUE(mTiskarny->jobs().last()->ended);
    // The expected numbers go in pairs of an odd page and the even one after it: pages 4 and 5 of
    // stand 2a1 bring in 3-4 and 5-6, four pages in all.
    for (const char *cislo : {"3", "4", "5", "6"})
        EXPECT_TRUE(mVyber.SeznamStranek()->ObsahujeCislo(QString::fromLatin1(cislo))) << cislo;
    EXPECT_FALSE(mVyber.SeznamStranek()->ObsahujeCislo(QStringLiteral("7")));
    EXPECT_EQ(Listu(), 4);
    // Unlike a row print, this run leaves the starting number alone, so it can be repeated with
    // the same numbering.
    EXPECT_EQ(mVyber.PrvniStrana(), 3);

    // From page 1 stand 3a1 lies on page 7 alone: that sheet and page 8.
    mVyber.SetText(TPoleVyberu::Edit1, QStringLiteral("1"));
    Tabulka({"ODD", "DIL", "POR"}, {{3, "a", "1"}});
    mVyber.ButDleTabCislovClick();
    EXPECT_EQ(Uloh(), 2);
    EXPECT_TRUE(mVyber.SeznamStranek()->ObsahujeCislo(QStringLiteral("7")));
    EXPECT_TRUE(mVyber.SeznamStranek()->ObsahujeCislo(QStringLiteral("8")));
    // Page 6 comes right before 7 but belongs to the pair 5-6, so it stays out.
    EXPECT_FALSE(mVyber.SeznamStranek()->ObsahujeCislo(QStringLiteral("6")));
    EXPECT_EQ(Listu(), 2);
}

TEST_F(VyberTisku, TheWholeBookRunsPastACompartmentWithoutStands)
{
    // A compartment whose one sub-compartment has no stand, before every
    // other one.
    {
        TOvr98 &modul = mCelek.DejOvr98();
        platform::data::Table &oddeleni = modul.OtevriTabulku(TKomponentaOvr98::TB_ODD);
        oddeleni.first();
        // The new compartment takes over the parent link of an existing record, so that it is
        // loaded with the same unit.
        const QVariant vazba = oddeleni.value(u"VAZBA");
        oddeleni.append();
        oddeleni.setValue(u"VAZBA", vazba);
        // Number 0 sorts before compartments 1 to 5, so the run meets the empty one first.
        oddeleni.setValue(u"ODD", 0);
        oddeleni.setValue(u"ID", 990001);
        oddeleni.post();
        const std::unique_ptr<platform::data::Table> dilce = modul.DB_zr98().openTable(QStringLiteral("DILEC.DB"));
        dilce->append();
        // Links the sub-compartment to the compartment's ID set above. The table handle ends with
        // this block, before the form opens the data.
        dilce->setValue(u"VAZBA", 990001);
        dilce->setValue(u"DIL", QStringLiteral("a"));
        dilce->setValue(u"ID", 990002);
        dilce->post();
    }
    Zobraz();
    mVyber.UkoncovatTisk = true;
    // The 13 sheets expected below are the placeholder's one page and the 12 pages of the nine
    // sample stands.
    mVyber.ButVseClick();
    // The load gives the empty sub-compartment its placeholder stand "-" of
    // one page; every stand of the five compartments after it follows.
    EXPECT_EQ(Listu(), 13);
}

// Every name the book takes from a code list is found: with the options
// the form starts with and with every option on, which prints the most
// names, no page of the sample's book shows a look-up marker.
TEST_F(VyberTisku, TheSamplesBookShowsEveryCodeListNameItPrints)
{
    // Connected as the main window connects the unit it hands over.
    mCelek.PripojZdroj98();
    QList<std::pair<QString, QString>> klice;
    for (const TVolbaKnihy &volba : VolbyKnihy()) {
        // Takes the options that have Clen set; those without it are not switched on here.
        if (volba.Clen)
            klice.append({QString::fromLatin1(volba.Klic), QStringLiteral("TRUE")});
    }
    klice.append({QStringLiteral("Evidence_ZIR"), QStringLiteral("TRUE")});
    // The empty list must come first: keys written by Zobraz stay in DEZ.INI, so after the full
    // list the defaults could no longer be tested.
    for (const auto &volby : {QList<std::pair<QString, QString>>{}, klice}) {
        Zobraz(volby);
        mVyber.UkoncovatTisk = true;
        mVyber.ButVseClick();
        const RecordingDevice &stranky = *mTiskarny->jobs().last()->pages;
        QStringList texty;
        for (int i = 0; i < stranky.pageCount(); ++i)
            texty += stranky.texts(i);
        // The markers are joined into one string so that a failure prints the names that were not
        // found.
        EXPECT_EQ(ZnackyCiselniku(texty).join(u' ').toStdString(), "") << volby.size() << " options";
        // The absence of markers would also hold for an empty book, so one name that must appear
        // is checked as well.
        EXPECT_TRUE(texty.contains(QStringLiteral("Horní Ves"))) << "the name of cadastral area 600011";
    }
}

TEST_F(VyberTisku, ABlankPageBeginsADocumentAndEndsOneEmptyPage)
{
    Zobraz();
    mVyber.ButPrazdStrClick();
    ASSERT_EQ(Uloh(), 1);
    EXPECT_TRUE(PrinterF().Printing());
    // Page 1 has been ended without any text, so the printer already stands on page 2 and the next
    // print begins there.
    EXPECT_EQ(PrinterF().PageNumber(), 2);
    EXPECT_TRUE(mTiskarny->jobs().last()->pages->texts(0).isEmpty());
}

TEST_F(VyberTisku, ThePreviewShowsTheStandWithItsFirstStandGroupOnly)
{
    Zobraz();
    mVyber.SetRadek(1); // 2a1 of two stand groups
    mVyber.Button2Click();
    // The preview goes to the interaction and not to the printer, so no job is begun.
    EXPECT_EQ(Uloh(), 0);
    const QStringList nahledy = mUi->texts({Kind::PrintPreview});
    ASSERT_EQ(nahledy.size(), 1);
    // The check looks into the unit's own tree: after the preview the current stand there holds
    // one of its two groups.
    TPorost *porost = mCelek.LHC().AktualniOddeleni()->Dilec()->AktualniPorost();
    ASSERT_NE(porost, nullptr);
    EXPECT_EQ(porost->POR(), "1");
    EXPECT_EQ(PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN()).size(), 1);

    // The list of sub-compartments has no POR column, so the same command gives a message and not
    // a preview.
    mVyber.ButDlClick();
    mVyber.Button2Click();
    EXPECT_EQ(Zpravy().last(), "V tabulce \"Výběr\" chybí políčko \"POR\"");
}

TEST_F(VyberTisku, ACommandDuringARunIsRefused)
{
    Zobraz();
    mVyber.UkoncovatTisk = true;
    bool zkuseno = false;
    mVyber.Zmena = [&] {
        // The callback comes while the run is under way. The flag lets it try once, since a second
        // try would bring a second beep.
        if (mVyber.Bezi() && !zkuseno) {
            zkuseno = true;
            mVyber.ButVseClick();
        }
    };
    mVyber.ButCelTabClick();
    // Without this the test would pass even if the callback had never found the form running.
    EXPECT_TRUE(zkuseno);
    EXPECT_EQ(Uloh(), 1);
    EXPECT_EQ(mUi->texts({Kind::Beep}).size(), 1);
}

TEST_F(VyberTisku, TheWindowShowsTheOptionsAndTheParkEditionsModesOnce)
{
    // Set before the form is shown, because the list of modes is built from it: seven entries here
    // against five for an ordinary unit.
    mCelek.LHC().SetPropertyAsBoolean(QStringLiteral("VerzeProZeru1"), true);
    TFVybTisk okno;
    okno.SetCelek(&mCelek);
    okno.Vyber().FormShow();
    // Shown a second time on purpose: the park edition's modes must not be added to the list
    // again.
    okno.Vyber().FormShow();
    okno.show();
    auto *combo = okno.findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 7);
    EXPECT_EQ(combo->currentIndex(), -1);
    auto *obmyti = okno.findChild<QCheckBox *>(QStringLiteral("Ch_obmObn"));
    ASSERT_NE(obmyti, nullptr);
    EXPECT_TRUE(obmyti->isChecked());
    // The click goes through the real widget, so this covers the link from the box to the option
    // the print uses.
    QTest::mouseClick(obmyti, Qt::LeftButton);
    EXPECT_FALSE(okno.Vyber().Volba("Tisk_Obmyti_Obnovni_Dobu"));

    auto *edit1 = okno.findChild<QLineEdit *>(QStringLiteral("Edit1"));
    ASSERT_NE(edit1, nullptr);
    // Clearing leaves an empty edit, which is accepted; the typed "x" is what resets the text to 1
    // and brings the message.
    edit1->clear();
    QTest::keyClicks(edit1, QStringLiteral("x"));
    EXPECT_EQ(edit1->text(), "1");
    EXPECT_EQ(Zpravy().last(), "Stranu lze zadavat pouze arabskými číslicemi.");
    okno.Vyber().FormClose();
}

} // namespace
