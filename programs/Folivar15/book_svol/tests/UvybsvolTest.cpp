// The selection form of the SVOL book over a copy of the sample unit (five
// compartments, nine stands) printed on a recording printer: the number
// edits, the species of DEZ.INI, the row commands and their messages, the
// whole book, the blank page, the preview and the window.

#include "programs/Folivar15/book_svol/Uvybsvol.h"
#include "programs/Folivar15/book_svol/UvybsvolOkno.h"
#include "programs/Folivar15/book_svol/UvybsvolPrekryv.h"
#include "programs/Folivar15/book_svol/tests/KnihaSVOLTest.h"

#include "forest/database/tests/KopieVzorku.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/RecordingPrinterSystem.h"
#include "platform/canvas/tests/GoldenLog.h"
#include "platform/canvas/tests/TestFonts.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObec.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "platform/data/Database.h"
#include "platform/dbase/Table.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

using namespace platform::canvas;
using Kind = platform::ui::ScriptedInteraction::Kind;
using platform::data::FieldType;

namespace {

const QString SekceSVOL = QStringLiteral("Hosp_Kniha_SVOL");

// Each test works on its own copy of the sample data, so changes to DEZ.INI and new tables do not
// reach the next test. The form is driven as its buttons would drive it: fill the fields, choose
// the row, call the click method, then read the messages, jobs and pages.
class VyberSVOL : public ::testing::Test
{
protected:
    VyberSVOL()
    {
        tests::useTestFonts();
        RegisterLesOddClasses();
        mTiskarny = std::make_shared<RecordingPrinterSystem>(QStringList{QStringLiteral("Laser")},
                                                             QStringLiteral("Laser"));
        installPrinterSystem(mTiskarny);
        // Print setup dialogs are cancelled: the printer stays as it is.
        mUi->setDefaultYesNo(true);
        mVyber.Celek = &mCelek;
    }

    [[nodiscard]] platform::text::IniFile Dez() { return platform::text::IniFile(SouborDezIni(mCelek)); }
    [[nodiscard]] QStringList Zpravy() const { return mUi->texts({Kind::Message}); }
    [[nodiscard]] int Uloh() const { return int(mTiskarny->jobs().size()); }
    [[nodiscard]] const RecordingDevice &Stranky() const { return *mTiskarny->jobs().last()->pages; }
    [[nodiscard]] QString Listy() const { return ListyKnihy(Stranky()); }
    /// The list as a Paradox table of the test's rows.
    void Tabulka(const QStringList &sloupce, const QList<QVariantList> &radky)
    {
        // ODD is an integer column, the others are text of four characters. The new table then
        // takes the place of the form's current list.
        platform::data::FieldDefs pole;
        for (const QString &sloupec : sloupce)
            pole.append({sloupec, sloupec == u"ODD" ? FieldType::Integer : FieldType::String,
                         sloupec == u"ODD" ? 2 : 4, 0});
        // A new file each time: the form still reads the one before.
        const QString jmeno = QStringLiteral("VYBER%1.DB").arg(++mTabulek);
        platform::data::Database(QStringLiteral("vyber"), mVzorek.Sada()).replaceTable(jmeno, pole, 0, radky);
        ASSERT_TRUE(mVyber.OtevriTabulku(mVzorek.Sada() + u'/' + jmeno));
    }

    platform::ui::ScopedInteraction mUi;
    TKopieVzorku mVzorek;
    std::shared_ptr<RecordingPrinterSystem> mTiskarny;
    TLesniCelek mCelek;
    // It holds a pointer to mCelek, so mCelek must be declared before it and be destroyed after
    // it.
    TVybSVOL mVyber;
    int mTabulek = 0;
};

// An empty or blank text stays as typed and counts as the default: 1 for Edit1, 0 for Edit2, 6 for
// Edit4. A text that is no number is replaced by the default and reported once.
TEST_F(VyberSVOL, NumberEditsTakeTheirDefaultsAndResetATextThatIsNoInteger)
{
    struct TPripad
    {
        TPoleSVOL pole;
        const char *text;
        const char *zustane;
        int hodnota;
        const char *zprava;
    };
    const TPripad pripady[] = {
        {TPoleSVOL::Edit1, "", "", 1, nullptr},
        {TPoleSVOL::Edit1, "  ", "  ", 1, nullptr},
        {TPoleSVOL::Edit1, "12", "12", 12, nullptr},
        {TPoleSVOL::Edit1, "abc", "1", 1, "Stranu lze zadavat pouze arabskými číslicemi."},
        {TPoleSVOL::Edit2, "", "", 0, nullptr},
        {TPoleSVOL::Edit2, "x", "0", 0, "Stranu lze zadavat pouze arabskými číslicemi."},
        {TPoleSVOL::Edit4, "", "", 6, nullptr},
        {TPoleSVOL::Edit4, "9", "9", 9, nullptr},
        {TPoleSVOL::Edit4, "z", "6", 6, "Stranu lze zadávat pouze arabskými číslicemi."},
    };
    for (const TPripad &p : pripady) {
        // The message log grows over the loop; the count taken before the edit singles out the
        // messages of this case.
        const qsizetype zprav = Zpravy().size();
        mVyber.SetText(p.pole, QString::fromUtf8(p.text));
        EXPECT_EQ(mVyber.Text(p.pole), QString::fromUtf8(p.zustane)) << p.text;
        const int hodnota = p.pole == TPoleSVOL::Edit1   ? mVyber.CislovatOdStranky()
                            : p.pole == TPoleSVOL::Edit2 ? mVyber.TisknoutJenStranku()
                                                         : mVyber.MinPocetRadku();
        EXPECT_EQ(hodnota, p.hodnota) << p.text;
        EXPECT_EQ(Zpravy().mid(zprav), p.zprava ? QStringList{QString::fromUtf8(p.zprava)} : QStringList()) << p.text;
    }
}

// Blanks within a code are kept in the file and in the table and drop out in the print options: M
// D is saved as M D and handed over as MD. The table counts from 0 and the keys from 1, so species
// 1 is DrevEvid2.
TEST_F(VyberSVOL, SpeciesOfTheRecordsColumnsRoundTripAndAreHandedOverWithoutBlanks)
{
    mVyber.FormShow();
    EXPECT_EQ(mVyber.Dreviny(), (std::array<QString, 4>{"SM", "BO", "BK", "DB"}));
    EXPECT_EQ(mVyber.VolbyTisku().dreviny, (std::array<QString, 4>{"SM", "BO", "BK", "DB"}));
    mVyber.SetDrevina(1, QStringLiteral("M D"));
    mVyber.FormClose();
    EXPECT_EQ(Dez().readString(SekceSVOL, QStringLiteral("DrevEvid2"), {}), "M D");
    EXPECT_EQ(Dez().readString(SekceSVOL, QStringLiteral("DrevEvid4"), {}), "DB");

    // A second form object knows nothing of the first, so its values must come from the file that
    // FormClose wrote.
    TVybSVOL znovu;
    znovu.Celek = &mCelek;
    znovu.FormShow();
    EXPECT_EQ(znovu.Dreviny()[1], "M D");
    EXPECT_EQ(znovu.VolbyTisku().dreviny[1], "MD");
}

// UkoncovatTisk is not set, so the second click adds its page to the open job and asks for no new
// setup. Starting at 1 keeps the title page away, and two right pages move the counter to 3.
TEST_F(VyberSVOL, TwoRowPrintsWithoutEndingTheJobShareOneJobAndOneSetup)
{
    mVyber.FormShow();
    mVyber.SetText(TPoleSVOL::Edit1, QStringLiteral("1"));
    mVyber.ButRadTiskClick();
    mVyber.SetRadek(1);
    mVyber.ButRadTiskClick();
    EXPECT_EQ(Uloh(), 1);
    EXPECT_EQ(mUi->texts({Kind::PrintSetup}).size(), 1);
    EXPECT_TRUE(PrinterF().Printing());
    EXPECT_LT(Stranky().pageSize().width(), Stranky().pageSize().height()) << "portrait";
    PrinterF().EndDoc();
    EXPECT_EQ(Listy(), QStringLiteral("RR")) << "right pages only, the form's first mode";
    EXPECT_EQ(mVyber.Text(TPoleSVOL::Edit1), "3");
}

// Four of the five rows miss an element at some level: stand 9, compartment 7, sub-compartment c
// and an empty stand designation. They are reported in row order and the run goes on, so 2b1 alone
// is printed and the job still ends.
TEST_F(VyberSVOL, RowsNamingMissingElementsAreReportedAndSkipped)
{
    mVyber.FormShow();
    mVyber.UkoncovatTisk = true;
    mVyber.SetZpusobTisku(2);
    mVyber.SetText(TPoleSVOL::Edit1, QStringLiteral("1"));
    Tabulka({"ODD", "DIL", "POR"}, {{2, "a", "9"}, {2, "b", "1"}, {7, "a", "1"}, {2, "c", "1"}, {2, "b", ""}});
    mVyber.ButCelTabClick();
    EXPECT_EQ(Zpravy().filter(QStringLiteral("není v databázi")),
              (QStringList{QStringLiteral("Porost  2a9 není v databázi."), QStringLiteral("Oddělení 7 není v databázi."),
                           QStringLiteral("Dílec 2c není v databázi."), QStringLiteral("Porost  2b není v databázi.")}));
    EXPECT_FALSE(PrinterF().Printing());
    EXPECT_EQ(Listy(), QStringLiteral("LR")) << "stand 2b1 only";

    // The preview names the compartment in its own words.
    Tabulka({"ODD", "DIL", "POR"}, {{7, "a", "1"}});
    mVyber.Button2Click();
    EXPECT_EQ(Zpravy().last(), QStringLiteral("Oddělní 7 není v databázi."));
    Tabulka({"ODD", "DIL"}, {{2, "a"}});
    mVyber.Button2Click();
    EXPECT_EQ(Zpravy().last(), "V tabulce \"Výběr\" chybí políčko \"POR\"");
    EXPECT_TRUE(mUi->texts({Kind::PrintPreview}).isEmpty());
}

// The run stops after the job is opened and before the point that would end it, even with
// UkoncovatTisk on.
TEST_F(VyberSVOL, ATableWithoutODDStopsTheRunWithTheJobOpen)
{
    mVyber.FormShow();
    mVyber.UkoncovatTisk = true;
    Tabulka({"DIL", "POR"}, {{"a", "1"}});
    mVyber.ButCelTabClick();
    EXPECT_EQ(Zpravy().last(), QStringLiteral("Z tabulky nelze tisknout, chybí sloupec ODD "));
    EXPECT_TRUE(PrinterF().Printing());
}

// A row covers as much as its columns say: ODD with DIL means the stands of that sub-compartment,
// ODD without DIL those of the whole compartment. The expected counts are taken from the form's
// own list before Tabulka replaces it.
TEST_F(VyberSVOL, ListsOfCompartmentsAndSubCompartmentsPrintEveryStandOfTheRow)
{
    mVyber.FormShow();
    mVyber.UkoncovatTisk = true;
    mVyber.SetText(TPoleSVOL::Edit1, QStringLiteral("1"));
    mVyber.SetZpusobTisku(2);
    // The stands of compartment 2 in the list of stands, by sub-compartment.
    QMap<QString, int> porosty;
    for (mVyber.Seznam()->first(); !mVyber.Seznam()->eof(); mVyber.Seznam()->next())
        if (mVyber.Seznam()->asInteger(u"ODD") == 2)
            ++porosty[mVyber.Seznam()->asString(u"DIL")];
    // At least two stands are needed, or printing just the first one would pass as well.
    ASSERT_GE(porosty.value(QStringLiteral("a")), 2);
    Tabulka({"ODD", "DIL"}, {{2, "a"}});
    mVyber.ButRadTiskClick();
    EXPECT_EQ(Listy(), QStringLiteral("LR").repeated(porosty.value(QStringLiteral("a"))));
    Tabulka({"ODD", "POR"}, {{2, "1"}});
    mVyber.ButRadTiskClick();
    int vsechny = 0;
    for (int n : std::as_const(porosty))
        vsechny += n;
    EXPECT_EQ(Listy(), QStringLiteral("LR").repeated(vsechny)) << "without DIL the whole compartment, whatever POR holds";
}

// The count is checked before a job is begun, so a wrong one leaves no job behind. Count 2 from
// row 0 prints rows 0 and 1 and leaves the form on row 2.
TEST_F(VyberSVOL, FromRowPrintsTheCountOfRowsAndRefusesACountThatIsNoNumber)
{
    mVyber.FormShow();
    mVyber.UkoncovatTisk = true;
    mVyber.SetText(TPoleSVOL::Edit1, QStringLiteral("1"));
    mVyber.SetText(TPoleSVOL::Edit3, QStringLiteral("x"));
    mVyber.Button3Click();
    EXPECT_EQ(Uloh(), 0);
    EXPECT_EQ(Zpravy().last(), QStringLiteral("Počet řádků lze zadávat pouze arabskými číslicemi."));
    mVyber.SetText(TPoleSVOL::Edit3, QStringLiteral("2"));
    mVyber.Button3Click();
    EXPECT_EQ(mVyber.Radek(), 2);
    // From 1 the counter grows by one with each sheet, so it ends at the sheet count plus 1.
    EXPECT_EQ(mVyber.Text(TPoleSVOL::Edit1), QString::number(Listy().size() + 1));
}

// Unlike the row commands, printing the whole book does not write the counter back to Edit1. From
// 0 the title comes once, before the first stand, and is not repeated for the others.
TEST_F(VyberSVOL, TheWholeDatabaseLeavesThePageCounterAsItWas)
{
    mVyber.FormShow();
    mVyber.UkoncovatTisk = true;
    mVyber.SetText(TPoleSVOL::Edit1, QStringLiteral("0"));
    mVyber.SetZpusobTisku(2);
    mVyber.ButVseClick();
    EXPECT_EQ(mVyber.Text(TPoleSVOL::Edit1), "0");
    EXPECT_EQ(mVyber.CislovatOdStranky(), 0);
    EXPECT_TRUE(Listy().startsWith(QStringLiteral("TLR")));
    EXPECT_EQ(Listy().count(u'T'), 1);
    // The golden log holds the drawing of the whole book, so a wanted change of layout must come
    // with a new golden file.
    platform::canvas::tests::compareWithGolden(
        Stranky().log(), QStringLiteral(SUITE_SOURCE_DIR "/programs/Folivar15/book_svol/tests/golden/kniha_svol.log"));
}

// The blank page is page 1, and the job already stands on page 2 when the command returns.
// UkoncovatTisk, though on, does not end this job.
TEST_F(VyberSVOL, ABlankPageBeginsAJobThatStaysOpen)
{
    mVyber.FormShow();
    mVyber.UkoncovatTisk = true;
    mVyber.ButPrazdStrClick();
    ASSERT_EQ(Uloh(), 1);
    EXPECT_TRUE(PrinterF().Printing());
    EXPECT_EQ(PrinterF().PageNumber(), 2);
    EXPECT_TRUE(Stranky().texts(0).isEmpty());
}

// The preview leaves the printer alone: no job is begun, and the counter keeps its 0 although the
// pages of this stand would move it in print.
TEST_F(VyberSVOL, ThePreviewShowsEveryPageOfTheStandAndKeepsTheCounter)
{
    mVyber.FormShow();
    mVyber.SetText(TPoleSVOL::Edit1, QStringLiteral("0"));
    mVyber.SetRadek(1); // 2a1 of two stand groups
    mVyber.Button2Click();
    EXPECT_EQ(Uloh(), 0);
    ASSERT_EQ(mUi->texts({Kind::PrintPreview}).size(), 1);
    EXPECT_EQ(mVyber.CislovatOdStranky(), 0);
}

// With the list of compartments chosen, two rows give two jobs, but the setup is asked for once.
// The last job stays open, so the test has to end it.
TEST_F(VyberSVOL, TheListOfDesignationsFromARowMakesAJobPerCompartment)
{
    mVyber.FormShow();
    mVyber.ButOddClick();
    mVyber.SetText(TPoleSVOL::Edit3, QStringLiteral("2"));
    mVyber.ButZapiClick();
    EXPECT_EQ(Uloh(), 2);
    ASSERT_TRUE(PrinterF().Printing()) << "the form does not end its jobs";
    PrinterF().EndDoc();
    EXPECT_TRUE(Stranky().texts(0).contains(QStringLiteral("Oz.staré-nové")));
    EXPECT_TRUE(Listy().isEmpty()) << "no book page";
    EXPECT_EQ(mUi->texts({Kind::PrintSetup}).size(), 1);

    // The preview of a row in list mode prints nothing.
    mVyber.ButPorClick();
    mVyber.ButZobrVypClick();
    EXPECT_EQ(Uloh(), 2);
    EXPECT_EQ(mUi->texts({Kind::PrintPreview}).size(), 1);
}

// Letters and blanks around the digits are dropped, so " x15 " gives 15, and a cell without digits
// gives no unit. Order and repeats are kept: 7, abc, 7 gives 7, 7.
TEST_F(VyberSVOL, TheUnitsOfTheOverlayAreTheDigitsOfTheGridsCells)
{
    const std::pair<QStringList, QList<qint32>> pripady[] = {
        {{"12", " x15 ", ""}, {12, 15}},
        {{"7", "abc", "7"}, {7, 7}},
        {{"", " "}, {}},
    };
    for (const auto &[bunky, lhc] : pripady)
        EXPECT_EQ(PodminkaLHC(bunky), lhc) << bunky.join(u'|').toStdString();
}

// A job comes for a new compartment that has a matching group in a chosen unit. Units 12 and 15
// are chosen: 7 and 9 get a job, 8 gets none because its group is not found, and 10 belongs to
// unit 99.
TEST_F(VyberSVOL, TheOverlayListsEachNewCompartmentAsAJobOfItsOwn)
{
    mVyber.FormShow();
    // The stand groups of 2a1, as the overlay names them.
    QStringList skupiny;
    TOddeleni *odd = NactiOddeleniKnihy(mCelek, QStringLiteral("2"));
    ASSERT_NE(odd, nullptr);
    for (TDilec *dilec : PrvkyMnoziny<TDilec>(odd->DilecMN()))
        for (TPorost *porost : PrvkyMnoziny<TPorost>(dilec->PorostMN()))
            if (dilec->DIL().trimmed() == u"a" && porost->POR().trimmed() == u"1")
                for (TPorostniSkupina *s : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN()))
                    skupiny.append(TextVlastnosti(*s, QStringLiteral("PSK")).trimmed());
    ASSERT_EQ(skupiny.size(), 2);
    QString sMezerami = skupiny[0];
    // A group 1a becomes " 1 a", to show that blanks before and inside the name do not hinder the
    // match.
    sMezerami.insert(1, u' ').prepend(u' ');
    const QString cesta = mVzorek.Data() + QStringLiteral("/P0444.DBF");
    (void)platform::dbase::Table::create(cesta,
                                         {{"LHC", 'N', 4}, {"NODDELENI", 'N', 4}, {"ODDELENI", 'N', 4},
                                          {"DILEC", 'C', 2}, {"POROST", 'C', 2}, {"SKUPINA", 'C', 6},
                                          {"NDILEC", 'C', 2}, {"NPOROST", 'C', 2}},
                                         {{12, 7, 2, "a", "1", sMezerami, "x", "1"},
                                          {12, 7, 2, "a", "1", skupiny[0], "y", "9"},
                                          // Every group of new compartment 8 misses the stand data.
                                          {12, 8, 2, "z", "9", skupiny[0], "q", "1"},
                                          {15, 9, 2, "a", "1", skupiny[1], "w", "3"},
                                          {99, 10, 2, "a", "1", skupiny[0], "v", "1"}});

    // Cancelling the units asks for no file.
    mVyber.ZadejLHC = [] { return std::nullopt; };
    mVyber.Button4Click();
    EXPECT_EQ(mUi->count(Kind::OpenFile) + mUi->count(Kind::Folder), 0);

    mVyber.ZadejLHC = [] { return QStringList{"12", " x15 ", ""}; };
    // The answer to the file dialog has to be queued before the click that opens it.
    mUi->pushFileName(cesta);
    mVyber.Button4Click();
    EXPECT_EQ(Zpravy().last(), QStringLiteral(" hotovo "));
    EXPECT_FALSE(PrinterF().Printing());
    ASSERT_EQ(Uloh(), 2);
    const auto texty = [this](int uloha) { return mTiskarny->jobs()[uloha]->pages->texts(0); };
    EXPECT_TRUE(texty(0).contains(QStringLiteral("7y9"))) << "the later row wins";
    EXPECT_FALSE(texty(0).contains(QStringLiteral("7x1")));
    EXPECT_TRUE(texty(1).contains(QStringLiteral("9w3")));
    EXPECT_FALSE(texty(1).contains(QStringLiteral("10v1"))) << "unit 99 is not chosen";
}

// The edits go through the widgets, so the test covers the link between window and form in both
// directions: a changed cell reaches the form's species, and a typed x comes back from the form as
// the default 1.
TEST_F(VyberSVOL, TheWindowShowsTheStateAndEditsTheSpecies)
{
    TFVybSVOL okno;
    okno.SetCelek(&mCelek);
    okno.Vyber().FormShow();
    okno.show();
    auto *edit4 = okno.findChild<QLineEdit *>(QStringLiteral("Edit4"));
    ASSERT_NE(edit4, nullptr);
    EXPECT_EQ(edit4->text(), "6");
    EXPECT_EQ(edit4->maxLength(), 2);
    auto *dreviny = okno.findChild<QTableWidget *>(QStringLiteral("StrGrDrev"));
    ASSERT_NE(dreviny, nullptr);
    EXPECT_EQ(dreviny->item(3, 0)->text(), "DB");
    dreviny->item(3, 0)->setText(QStringLiteral("JD"));
    EXPECT_EQ(okno.Vyber().Dreviny()[3], "JD");
    auto *edit1 = okno.findChild<QLineEdit *>(QStringLiteral("Edit1"));
    edit1->clear();
    // The field is empty when the x arrives, so the whole text is x and cannot be read as an
    // integer.
    QTest::keyClicks(edit1, QStringLiteral("x"));
    EXPECT_EQ(edit1->text(), "1");
    okno.Vyber().FormClose();
}

} // namespace
