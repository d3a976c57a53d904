// The area-table window over the sample unit: its buttons, the printed
// compartments, the work tables and the workbooks filled from our templates,
// and the choice of another compartment table.

#include "programs/Folivar15/areatables/E_leslhc.h"
#include "programs/Folivar15/areatables/TFVybPT.h"

#include "tools/lhcgen/GeneratorCelku.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/tests/CiselnikTestTabulky.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/RecordingPrinterSystem.h"
#include "platform/canvas/tests/TestFonts.h"
#include "platform/data/CommitGroup.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/office/Workbook.h"
#include "platform/office/Xlsx.h"
#include "platform/ui/ScopedInteraction.h"
#include "platform/ui/qt/TformDoXLS.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace platform::canvas;
using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// Each test builds a new window over the same sample unit, clicks its buttons by row and caption,
// and then reads what the recording printer, the scripted interaction and the XLS folder of the
// data received. The sample folder is made once for the suite and the fixture does not rewrite it
// between tests, so whatever one test writes there stays for the tests after it.
class TFVybPTTest : public ::testing::Test
{
protected:
    /// The sample unit, written once for all the tests.
    static void SetUpTestSuite()
    {
        // Registered here as well as in the constructor, because this runs before the first
        // fixture object exists.
        RegisterLesOddClasses();
        sSlozka = new QTemporaryDir;
        // The fixture's mUi does not exist yet, so the generator gets a scripted interaction of
        // its own, which ends with this function.
        platform::ui::ScopedInteraction ui;
        lhcgen::GenerujSadu(Sada(), lhcgen::Vzorek());
    }

    static void TearDownTestSuite()
    {
        // Deleting the QTemporaryDir also removes the sample from disk, so it must wait until the
        // last test of the suite has finished.
        delete sSlozka;
        sSlozka = nullptr;
    }

    [[nodiscard]] static QString Sada() { return sSlozka->filePath(QStringLiteral("sada")); }

    TFVybPTTest()
    {
        tests::useTestFonts();
        RegisterLesOddClasses();
        RegisterLesLhcClasses();
        NastavMistaVyhledavani({Sada(), Sada(), Sada()});
        mData = lhcgen::SlozkaDat(Sada());
        mCelek.UrciZdroj(false, mData, false, false);
        mTiskarny = std::make_shared<RecordingPrinterSystem>(QStringList{QStringLiteral("Laser")},
                                                             QStringLiteral("Laser"));
        // The recorder is installed before the window is made, so that print jobs land in
        // mTiskarny, where Tiskni counts them.
        installPrinterSystem(mTiskarny);
        mOkno = std::make_unique<TFVybPT>(mCelek);
        mOkno->SetSlozkaProgramu(QStringLiteral(FOLIVAR15_DIR));
        mOkno->SetPismo(QStringLiteral("Arial"));
        mOkno->SetUkoncovatTisk(true);
        mOkno->Priprav();
    }

    // The row is needed besides the caption, since "RTF", "XLS" and "XLS-sestava" each stand in
    // several rows. The assertion leaves only this helper: after a missing button the test is
    // marked failed but the caller goes on. The click runs its handler before it returns, so
    // results can be read right after the call.
    void Klikni(int radek, const char *popis)
    {
        QPushButton *tlacitko = mOkno->Tlacitko(radek, QString::fromUtf8(popis));
        ASSERT_NE(tlacitko, nullptr) << popis;
        tlacitko->click();
    }

    /// Prints with a scripted print setup; the pages of the job.
    int Tiskni(int radek, const char *popis)
    {
        platform::ui::PrintSetup nastaveni;
        nastaveni.printerName = QStringLiteral("Laser");
        // The answer has to be queued before the click, because the command asks for the print
        // setup while the click is still running.
        mUi->pushPrintSetup(nastaveni);
        const qsizetype pred = mTiskarny->jobs().size();
        Klikni(radek, popis);
        // Without a new job, last() would give the pages of an earlier print; -1 cannot be
        // mistaken for a page count.
        if (mTiskarny->jobs().size() == pred)
            return -1;
        return mTiskarny->jobs().last()->pages->pageCount();
    }

    /// Closes the spreadsheet window once it is shown.
    static void ZavriOkno()
    {
        // Call this before the click that opens the window: the click does not return while the
        // modal window is up, and the timer fires inside that window's own event loop. It works
        // for one window only, so each further export needs another call. With no modal window
        // active it does nothing.
        QTimer::singleShot(0, [] {
            if (QWidget *okno = QApplication::activeModalWidget())
                okno->close();
        });
    }

    [[nodiscard]] QString Xls(const QString &jmeno) const { return QDir(mData).filePath(QStringLiteral("XLS/") + jmeno); }

    [[nodiscard]] QStringList PoleTabulky(const QString &jmeno) const
    {
        // The database is opened anew on each call, so the fields are those the last export left
        // in the folder. Their order is kept, since the tests ask which field comes last.
        platform::data::Database xls(QStringLiteral("XLS"), QDir(mData).filePath(QStringLiteral("XLS")));
        const auto tabulka = xls.openTable(jmeno);
        QStringList pole;
        for (const platform::data::FieldDef &definice : tabulka->fields())
            pole.append(definice.name);
        return pole;
    }

    static QTemporaryDir *sSlozka;
    // Members are destroyed in reverse order, so the window goes first, while the unit it was made
    // over and the scripted interaction still exist. Keep mOkno last.
    platform::ui::ScopedInteraction mUi;
    std::shared_ptr<RecordingPrinterSystem> mTiskarny;
    QString mData;
    TLesniCelek mCelek;
    std::unique_ptr<TFVybPT> mOkno;
};

QTemporaryDir *TFVybPTTest::sSlozka = nullptr;

TEST_F(TFVybPTTest, TheRowsOfButtonsAndTheOwnerBoxes)
{
    EXPECT_EQ(mOkno->windowTitle(), QStringLiteral("Výběr tisku plochové tabulky"));
    const QList<std::pair<int, const char *>> tlacitka = {
        {1, "Zobraz oddělení dle řádku"}, {1, "Tiskni oddělení dle řádku"}, {1, "RTF"}, {2, "Tiskni vše"},
        {2, "XLS"}, {2, "XLS-sestava"}, {3, "Tiskni od řádku"}, {4, "Zobraz součet za celek"},
        {4, "Tiskni součet za celek"}, {4, "RTF"}, {4, "XLS"}, {4, "XLS-sestava"}, {5, "Zobraz po katastrech"},
        {5, "Tiskni po katastrech"}, {5, "RTF"}, {5, "XLS"}, {5, "XLS-sestava"},
        {6, "Zobraz podle kategorií parcel"}, {6, "Tiskni podle kategorií parcel"}, {9, "Výběr tabulky"}};
    for (const auto &[radek, popis] : tlacitka)
        EXPECT_NE(mOkno->Tlacitko(radek, QString::fromUtf8(popis)), nullptr) << radek << popis;
    // The sample has five compartments; the workbook test counts five totals on the same ground.
    EXPECT_EQ(mOkno->Seznam()->rowCount(), 5);

    // Ticking one box must tick the other too: owners shown by number only imply owners in every
    // row.
    mOkno->MajiteleJenCislem()->setChecked(true);
    EXPECT_TRUE(mOkno->MajitelVKazdemRadku()->isChecked());

    mOkno->ZpusobTisku()->setCurrentIndex(2);
    // The page mode lives outside the window and is reached through a reference. Set to 2 here, it
    // must come out of Priprav as 4, and the combo box, also left at 2, must follow it.
    RezimStranPlochoveTabulky() = 2;
    mOkno->Priprav();
    EXPECT_EQ(RezimStranPlochoveTabulky(), 4);
    EXPECT_EQ(mOkno->ZpusobTisku()->currentIndex(), 4) << "the box shows the mode the outputs use";
}

TEST_F(TFVybPTTest, PrintingAllStartsEveryCompartmentOnANewPageWithOnePageCounter)
{
    // The sum of the separate prints is the yardstick for printing everything. If compartments
    // took 2, 1, 1, 3 and 1 pages, the whole print must have 8; two compartments sharing a page
    // would make it fewer.
    int soucet = 0;
    for (int radek = 0; radek < mOkno->Seznam()->rowCount(); ++radek) {
        // The command prints the compartment of the list's current row, so the row is moved before
        // each print.
        mOkno->Seznam()->setCurrentCell(radek, 0);
        const int stranky = Tiskni(1, "Tiskni oddělení dle řádku");
        ASSERT_GT(stranky, 0) << radek;
        soucet += stranky;
    }
    EXPECT_EQ(Tiskni(2, "Tiskni vše"), soucet);
    EXPECT_EQ(mUi->texts({Kind::Message}).last(), QStringLiteral("Vytištěno"));

    // Printing from a row starts at the current one, so going back to the first row makes the full
    // sum the expected result. A count of 0 and a text that is no number both mean no limit.
    mOkno->Seznam()->setCurrentCell(0, 0);
    for (const char *pocet : {"0", "abc"}) {
        mOkno->PocetRadku()->setText(QString::fromLatin1(pocet));
        EXPECT_EQ(Tiskni(3, "Tiskni od řádku"), soucet) << pocet << ": to the end";
    }
    // With a limit of one compartment the print must be shorter than the whole.
    mOkno->PocetRadku()->setText(QStringLiteral("1"));
    EXPECT_LT(Tiskni(3, "Tiskni od řádku"), soucet);

    // Page mode 1 lays out the right pages without putting them on paper:
    // the counter runs on over the compartments.
    RezimStranPlochoveTabulky() = 1;
    // The count goes back to no limit, so that only the page mode can make this print shorter than
    // the sum.
    mOkno->PocetRadku()->setText(QStringLiteral("0"));
    EXPECT_LT(Tiskni(3, "Tiskni od řádku"), soucet);
}

// Every name the area tables take from a code list is found: the owners,
// the cadastral areas and the districts of the sample's printed pages show
// no look-up marker.
TEST_F(TFVybPTTest, TheSamplesAreaTablesShowEveryCodeListNameTheyPrint)
{
    // Connected as the main window connects the unit it hands over.
    mCelek.PripojZdroj98();
    // Both owner boxes are ticked so that the owners' names are among the printed texts being
    // checked.
    mOkno->TisknoutMajitele()->setChecked(true);
    mOkno->MajitelVKazdemRadku()->setChecked(true);
    QStringList texty;
    for (const auto &[radek, popis] : {std::pair{2, "Tiskni vše"}, {4, "Tiskni součet za celek"},
                                       {5, "Tiskni po katastrech"}, {6, "Tiskni podle kategorií parcel"}}) {
        ASSERT_GT(Tiskni(radek, popis), 0) << popis;
        const RecordingDevice &stranky = *mTiskarny->jobs().last()->pages;
        for (int i = 0; i < stranky.pageCount(); ++i)
            texty += stranky.texts(i);
    }
    // The markers found are joined into one text, so a failure shows which names were missed and
    // not just that some were.
    EXPECT_EQ(ZnackyCiselniku(texty).join(u' ').toStdString(), "");
    // This guards the check above, which would also pass if no texts had been collected at all.
    EXPECT_TRUE(texty.contains(QStringLiteral("Horní Ves"))) << "the name of cadastral area 600011";
}

TEST_F(TFVybPTTest, ScalesThatAreNoNumbersAreRefusedBeforePrinting)
{
    // One bad scale must stop both commands: each gives its own message, hence two, and neither
    // adds a job.
    mOkno->Sirka()->setText(QStringLiteral("x"));
    const qsizetype pred = mTiskarny->jobs().size();
    Klikni(1, "Tiskni oddělení dle řádku");
    Klikni(2, "Tiskni vše");
    EXPECT_EQ(mTiskarny->jobs().size(), pred);
    EXPECT_EQ(mUi->count(Kind::Message), 2);
    // No print setup was asked for, which shows that the scales are checked before the dialog and
    // not after it.
    EXPECT_EQ(mUi->count(Kind::PrintSetup), 0);
}

TEST_F(TFVybPTTest, WorkTablesEndWithTheOwnerOnlyWhenOwnersStandInEveryRow)
{
    ZavriOkno();
    Klikni(2, "XLS");
    // With the owner boxes left alone, the table ends with this field; ticking the box below must
    // add MAJIT behind it.
    EXPECT_EQ(PoleTabulky(QStringLiteral("ploTab.db")).last(), QStringLiteral("OST_PUD"));
    EXPECT_TRUE(QFileInfo::exists(Xls(QStringLiteral("plotab.xlsx"))));

    mOkno->MajitelVKazdemRadku()->setChecked(true);
    ZavriOkno();
    Klikni(2, "XLS");
    const QStringList pole = PoleTabulky(QStringLiteral("ploTab.db"));
    EXPECT_EQ(pole.last(), QStringLiteral("MAJIT"));
    const std::shared_ptr<platform::office::Workbook> plotab = platform::office::readWorkbook(Xls(QStringLiteral("plotab.xlsx")));
    // Sheets are counted from 0 but cells from 1, so the number of fields is also the column of
    // the last one. With 20 fields, MAJIT would stand in row 1, column 20.
    EXPECT_EQ(plotab->sheet(0).text(1, int(pole.size())), QStringLiteral("MAJIT"));

    // This command writes ploTab.db again, now without MAJIT although the box is still ticked. It
    // needs no ZavriOkno, since it hands its workbook over as a document to open.
    Klikni(2, "XLS-sestava");
    const QStringList sestava = PoleTabulky(QStringLiteral("ploTab.db"));
    EXPECT_EQ(sestava.last(), QStringLiteral("OST_PUD"));
    EXPECT_EQ(sestava[1], QStringLiteral("DIL"));
}

// "XLS" shows the work table under the captions of the page's columns,
// keeps it where the user chooses, and the plots of a wrong land use the
// export met come in one message.
TEST_F(TFVybPTTest, TheSheetWindowShowsTheCaptionsSavesAsAndTheBadLandUsesComeAsOneList)
{
    {
        // The first two records get two different unknown land uses, so that the export has more
        // than one to report. The block ends before the export starts, so the table and the commit
        // group are released by then.
        auto bezlesi = mCelek.DejOvr98().DB_zr98().openTable(QStringLiteral("BEZLESI.DB"));
        platform::data::CommitGroup zapis({bezlesi.get()});
        bezlesi->first();
        for (const char *kod : {"XX", "YY"}) {
            bezlesi->edit();
            bezlesi->setValue(u"BZL_DRUH", QString::fromLatin1(kod));
            bezlesi->post();
            bezlesi->next();
        }
        zapis.commit();
    }
    const QString jinam = QDir(mData).filePath(QStringLiteral("moje tabulka.xlsx"));
    QStringList popisky;
    // This runs inside the modal window that the click further down opens. The captured locals
    // outlive it, because that click returns only after the window is closed.
    QTimer::singleShot(0, [&] {
        auto *okno = dynamic_cast<platform::ui::TformDoXLS *>(QApplication::activeModalWidget());
        ASSERT_NE(okno, nullptr);
        const QAbstractItemModel *model = okno->grid()->model();
        for (int i = 0; i < 7; ++i)
            popisky.append(model->headerData(i, Qt::Horizontal).toString());
        // The file name must be queued before the save button is clicked, as the click asks for it
        // at once.
        mUi->pushFileName(jinam);
        for (QPushButton *tlacitko : okno->findChildren<QPushButton *>())
            if (tlacitko->text() == QStringLiteral("Uložit jako…"))
                tlacitko->click();
        // Closing the window ends its modal loop and lets the export click return to the test.
        okno->close();
    });
    Klikni(2, "XLS");
    EXPECT_EQ(popisky, (QStringList{"Oddělení", "Porost", "Bezlesí a jiné pozemky", "Pozemky mimo PUPFL",
                                    "Katastrální území", "Porostní půda ( ha )", "Rozčleňovací průseky širší než 4 m"}));
    ASSERT_TRUE(QFileInfo::exists(jinam));
    // The window shows captions but the saved file carries field names: the first column reads
    // "Oddělení" on screen and ODD in the file.
    EXPECT_EQ(platform::office::readWorkbook(jinam)->sheet(0).text(1, 1), QStringLiteral("ODD"));
    EXPECT_TRUE(QFileInfo::exists(Xls(QStringLiteral("plotab.xlsx")))) << "and where the window keeps it";
    const QStringList zpravy = mUi->texts({Kind::Message});
    // Two bad land uses must still give a single message.
    ASSERT_EQ(zpravy.size(), 1) << zpravy.join(u'|').toStdString();
    // XX must end its line, whether another line follows it or it closes the message, so both
    // forms are accepted.
    EXPECT_TRUE(zpravy.first().contains(QStringLiteral(" je chybné využití XX\n")) ||
                zpravy.first().endsWith(QStringLiteral(" je chybné využití XX")))
        << zpravy.first().toStdString();
    EXPECT_TRUE(zpravy.first().contains(QStringLiteral(" je chybné využití YY"))) << zpravy.first().toStdString();
}

TEST_F(TFVybPTTest, TheCompartmentWorkbookFillsItsPatternRowsAndBreaksAfterEveryCompartment)
{
    Klikni(2, "XLS-sestava");
    ASSERT_TRUE(QFileInfo::exists(Xls(QStringLiteral("zzz.xlsx"))));
    const auto sesit = platform::office::readWorkbook(Xls(QStringLiteral("plotabS.xlsx")));
    const platform::office::Worksheet &list = *sesit->sheet(QStringLiteral("List1"));
    // Only the filled workbook is opened for the user; zzz.xlsx is written but not opened.
    EXPECT_EQ(mUi->texts({Kind::OpenDocument}), QStringList{Xls(QStringLiteral("plotabS.xlsx"))});

    platform::data::Database xls(QStringLiteral("XLS"), QDir(mData).filePath(QStringLiteral("XLS")));
    auto ploTab = xls.openTable(QStringLiteral("ploTab.db"));
    // The three pattern rows went with their names: the records stand from row 5.
    int radek = 5;
    QList<int> konce;
    int stranyZaznamu = 0;
    for (ploTab->first(); !ploTab->eof(); ploTab->next(), ++radek) {
        const QString por = ploTab->value(QStringLiteral("por")).toString();
        const QString dil = ploTab->value(QStringLiteral("DIL")).toString();
        // A record with "celkem" in por closes a compartment. Its page break is expected at the
        // following row, so a total in row 12 gives a break at 13. The continue still advances
        // both the table and the sheet row.
        if (por == u"celkem") {
            konce.append(radek + 1);
            EXPECT_EQ(list.text(radek, 2), QStringLiteral("Celkem za oddělení")) << radek;
            continue;
        }
        // The table's por holds the sub-compartment and the stand together, while the sheet splits
        // them: "A 1" must appear as "A" in column 2 and "1" in column 3.
        if (!dil.isEmpty()) {
            ++stranyZaznamu;
            EXPECT_EQ(list.text(radek, 2), dil) << radek;
            EXPECT_EQ(dil + u' ' + list.text(radek, 3), por) << radek;
        }
        if (!ploTab->value(QStringLiteral("KU")).toString().trimmed().isEmpty()) {
            EXPECT_EQ(list.text(radek, 6), ploTab->value(QStringLiteral("KU")).toString()) << radek;
        }
    }
    EXPECT_GT(stranyZaznamu, 0);
    ASSERT_EQ(konce.size(), 5) << "one total per compartment";
    // The whole list is compared, so a break that is missing, extra or out of order fails. A break
    // is expected after the last compartment as well.
    EXPECT_EQ(list.rowBreaks(), std::vector<int>(konce.begin(), konce.end()));
    // The loop leaves radek one past the last record, so nothing of the template may remain below
    // the records.
    EXPECT_EQ(list.lastRow(), radek - 1);
}

TEST_F(TFVybPTTest, TheUnitSumAndTheCadastralWorkbooks)
{
    Klikni(4, "XLS-sestava");
    const auto soucet = platform::office::readWorkbook(Xls(QStringLiteral("sumpltabS.xlsx")));
    const platform::office::Worksheet &s = *soucet->sheet(QStringLiteral("List1"));
    EXPECT_EQ(s.text(1, 1), QStringLiteral("Sumář"));
    EXPECT_EQ(s.text(5, 2), QStringLiteral("Celkem za celek:")) << "the rows of radek and konec are gone";
    EXPECT_EQ(s.text(3, 21), QStringLiteral("ZP"));
    EXPECT_EQ(s.text(3, 22), QStringLiteral("NP")) << "the standard order under the headings";

    Klikni(5, "XLS-sestava");
    const auto katastry = platform::office::readWorkbook(Xls(QStringLiteral("PoKatastS.xlsx")));
    const platform::office::Worksheet &k = *katastry->sheet(QStringLiteral("List1"));
    int celkem = 0;
    for (int radek = 5; radek <= k.lastRow(); ++radek) {
        // The rows of totals are known only by their text in column 3, since their positions
        // depend on the data.
        if (!k.text(radek, 3).startsWith(QStringLiteral("Celkem")))
            continue;
        celkem = radek;
        EXPECT_NE(k.style(radek, 1).borders.bottom.style, platform::office::LineStyle::None) << radek;
        // The line above a total belongs to the row before it, as that row's bottom border.
        EXPECT_NE(k.style(radek - 1, 15).borders.bottom.style, platform::office::LineStyle::None) << radek;
    }
    // celkem starts at 0, so this also fails when no total was found and the border checks never
    // ran.
    EXPECT_GT(celkem, 5);
}

TEST_F(TFVybPTTest, AChosenTableBecomesTheListAndNamesThatAreNoTableAreRefused)
{
    const QString vyber = QDir(mData).filePath(QStringLiteral("vyber.db"));
    {
        // The table holds one compartment, taken from the third row of the list so that it surely
        // exists. The block closes the database before the window is asked to read the file.
        platform::data::Database data(QStringLiteral("data"), mData);
        auto tabulka = data.createTable(QStringLiteral("vyber.db"),
                                        {{QStringLiteral("ODD"), platform::data::FieldType::Integer, 0, 0}});
        tabulka->append();
        tabulka->setValue(0, mOkno->Seznam()->item(2, 0)->text().toInt());
        tabulka->post();
    }
    mUi->pushFileName(vyber);
    Klikni(9, "Výběr tabulky");
    ASSERT_EQ(mOkno->Seznam()->rowCount(), 1);

    // Both copies hold a good table, so only their names can be the reason for the refusal. The
    // third name in the loop has no file at all.
    QFile::copy(vyber, QDir(mData).filePath(QStringLiteral("a\"b.db")));
    QFile::copy(vyber, QDir(mData).filePath(QStringLiteral("lhc.x.db")));
    for (const char *jmeno : {"a\"b.db", "lhc.x.db", "chybi.db"}) {
        mUi->pushFileName(QDir(mData).filePath(QString::fromLatin1(jmeno)));
        Klikni(9, "Výběr tabulky");
        EXPECT_TRUE(mUi->texts({Kind::Message}).last().endsWith(QStringLiteral(" není tabulka."))) << jmeno;
    }
    // A refused choice leaves the list chosen before as it was.
    EXPECT_EQ(mOkno->Seznam()->rowCount(), 1);

    // LHC.DB is a real table but has no ODD field, so it must get a message of its own.
    mUi->pushFileName(QDir(mData).filePath(QStringLiteral("LHC.DB")));
    Klikni(9, "Výběr tabulky");
    EXPECT_EQ(mUi->texts({Kind::Message}).last(), QStringLiteral("Tabulka LHC.DB nemá pole ODD."))
        << mUi->texts({Kind::Message}).join(u'|').toStdString();
    EXPECT_EQ(mOkno->Seznam()->rowCount(), 1);
}

TEST_F(TFVybPTTest, LibreOfficeReadsTheSubCompartmentAndTheStandInTheirColumns)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    Klikni(2, "XLS-sestava");
    QTemporaryDir slozka;
    QProcess prevod;
    // A profile inside the temporary folder keeps the conversion apart from a LibreOffice the user
    // may have running. In the filter options, 59 is the semicolon the lines are split at below,
    // 34 the double quote around texts, and 76 UTF-8, which fromUtf8 expects.
    prevod.start(soffice, {QStringLiteral("-env:UserInstallation=") +
                               QUrl::fromLocalFile(slozka.filePath(QStringLiteral("profil"))).toString(),
                           QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                           QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76"), QStringLiteral("--outdir"),
                           slozka.path(), Xls(QStringLiteral("plotabS.xlsx"))});
    // The limit is three minutes, as a first start with a new profile can be slow.
    ASSERT_TRUE(prevod.waitForFinished(180000));
    QFile csv(slozka.filePath(QStringLiteral("plotabS.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << prevod.readAllStandardError().constData();
    const QStringList radky = QString::fromUtf8(csv.readAll()).remove(u'\r').split(u'\n');

    platform::data::Database xls(QStringLiteral("XLS"), QDir(mData).filePath(QStringLiteral("XLS")));
    auto ploTab = xls.openTable(QStringLiteral("ploTab.db"));
    ploTab->first();
    const QString dil = ploTab->value(QStringLiteral("DIL")).toString();
    const QString por = ploTab->value(QStringLiteral("por")).toString();
    ASSERT_FALSE(dil.isEmpty());
    ASSERT_GE(radky.size(), 5);
    // Lists count from 0: radky[4] is sheet row 5, where the first record stands, and bunky[1] and
    // bunky[2] are its columns 2 and 3.
    const QStringList bunky = radky[4].split(u';');
    ASSERT_GE(bunky.size(), 3) << radky[4].toStdString();
    EXPECT_EQ(bunky[1], dil);
    EXPECT_EQ(dil + u' ' + bunky[2], por);
}

} // namespace
