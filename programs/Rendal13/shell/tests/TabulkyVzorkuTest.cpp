// Tables 2 to 6 and the list editors after the computation of the sample
// unit: their previews printed, their data grids editing the work tables,
// the afforestation pages and the closing of every editor before a new
// computation.

#include "programs/Rendal13/shell/URendalMn.h"
#include "programs/Rendal13/tabulky/DataTabulek.h"
#include "programs/Rendal13/tabulky/DataTabulky2az6.h"
#include "programs/Rendal13/tabulky/NahledTabulky.h"

#include "forest/ui/ciselniky/EditorTabulek.h"

#include "tools/lhcgen/SpustenyVzorek.h"

#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/RecordingPrinterSystem.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/data/Record.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPointer>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// The fixture computes the sample unit in its constructor, after which the tests open previews and
// grids through the window's actions and look them up in the shared context. Edits are made
// through a grid's model and then checked in the work table's file, in the totals or in a printed
// page. Answers to dialogs are queued before the action that asks for them, and prints land in a
// recording printer system that the destructor takes out again. A form is closed, and its deferred
// deletion delivered, before a test reads its table's file for the final check.
class TabulkyVzorku : public testing::Test
{
protected:
    TabulkyVzorku()
    {
        mNacteno = mOkno.FormShow(QStringLiteral("13.0.2.0"));
        if (mNacteno)
            Akce("Tabulka11").trigger();
    }
    ~TabulkyVzorku() override
    {
        // Runs even when an assertion left the test early, so no recorder stays installed for the
        // next test.
        platform::canvas::installPrinterSystem(std::make_shared<platform::canvas::NoPrinterSystem>());
    }

    QAction &Akce(const char *jmeno) { return *mOkno.findChild<QAction *>(QString::fromLatin1(jmeno)); }
    RendalContext &Kontext() { return mOkno.Ovladac().Kontext(); }
    template <typename T> T *Okno(const char *typ)
    {
        // Null when the form is not held or is of another type. Tests that only need to know
        // whether a form exists ask for a plain QWidget.
        return dynamic_cast<T *>(Kontext().Formular(QString::fromLatin1(typ)));
    }
    [[nodiscard]] QString Pracovni() const { return QDir(mVzorek.Data()).filePath(QStringLiteral("Tabulky")); }
    std::shared_ptr<platform::canvas::RecordingPrinterSystem> Tiskarna()
    {
        // The recorder is shared between the installed system and the test, which reads the
        // finished jobs from it. Jobs add up over a test, so checks look at the count and at the
        // last one.
        auto tiskarny = std::make_shared<platform::canvas::RecordingPrinterSystem>(
            QStringList{QStringLiteral("Tiskárna")}, QStringLiteral("Tiskárna"));
        platform::canvas::installPrinterSystem(tiskarny);
        return tiskarny;
    }
    // Queues the answer to one print setup, so it has to be called before the Tisk it is meant
    // for.
    void NastaveniTisku()
    {
        platform::ui::PrintSetup nastaveni;
        nastaveni.printerName = QStringLiteral("Tiskárna");
        mVzorek.mUi->pushPrintSetup(nastaveni);
    }
    static void Zavri(QWidget *okno)
    {
        okno->close();
        // Closing may only schedule the deletion, and no event loop runs here to carry it out;
        // delivering the event now destroys the form before its table is opened again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TSpustenyVzorek mVzorek;
    TFRendalMn mOkno;
    bool mNacteno = false;
};

// The lowest top of a text on a recorded page.
int NejnizsiText(const platform::canvas::RecordingDevice &strany, int strana)
{
    // The second group is the vertical position: a line starting "text 120,640" counts as 640. The
    // maximum starts at 0, so a page without texts gives 0.
    static const QRegularExpression text(QStringLiteral("^text (-?\\d+),(-?\\d+)"));
    int y = 0;
    for (const QString &radek : strany.pageLog(strana))
        if (const auto shoda = text.match(radek); shoda.hasMatch())
            y = std::max(y, shoda.captured(2).toInt());
    return y;
}

// The titles of a grid's shown columns, left to right.
QStringList ZobrazeneSloupce(const QTableView &mrizka)
{
    const QHeaderView &titulky = *mrizka.horizontalHeader();
    QStringList sloupce;
    // Goes by position on screen and maps it to the model's column, so moved columns come out
    // where the user sees them: if column 4 was moved to the front, position 0 gives 4.
    for (int poradi = 0; poradi < titulky.count(); ++poradi)
        if (const int sloupec = titulky.logicalIndex(poradi); !titulky.isSectionHidden(sloupec))
            sloupce.append(mrizka.model()->headerData(sloupec, Qt::Horizontal).toString());
    return sloupce;
}

// The width of the column of that title.
int SirkaSloupce(const QTableView &mrizka, const QString &titulek)
{
    // Searches in the model's order, hidden columns included, and takes the first match.
    for (int sloupec = 0; sloupec < mrizka.model()->columnCount(); ++sloupec)
        if (mrizka.model()->headerData(sloupec, Qt::Horizontal).toString() == titulek)
            return mrizka.columnWidth(sloupec);
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded and 0 is returned.
    ADD_FAILURE() << "no column " << titulek.toStdString();
    return 0;
}

} // namespace

TEST_F(TabulkyVzorku, Tables2To5PrintFromTheirPreviewsAboveTheSheetsBottomMargin)
{
    ASSERT_TRUE(mNacteno);
    const auto tiskarny = Tiskarna();
    struct TPripad
    {
        const char *akce;
        const char *typ;
        // The least number of tabs the preview must have, not an exact count.
        int stran;
        const char *nadpis;
    };
    for (const TPripad &p : {TPripad{"NahledTabulky2", "TFRendal2", 4, "Tabulka: 2"},
                             TPripad{"NahledTabulky3SLHP", "TFRendal3", 3, "Tabulka: 3a"},
                             TPripad{"NahledTabulky4", "TFRendal4", 1, "Tabulka: 4"},
                             TPripad{"NahledTabulky5", "TFRendal5", 1, "Tabulka: 5"}}) {
        ASSERT_TRUE(Akce(p.akce).isEnabled()) << p.akce;
        Akce(p.akce).trigger();
        auto *nahled = Okno<TFNahledTabulky>(p.typ);
        ASSERT_TRUE(nahled) << p.typ;
        EXPECT_EQ(nahled->windowTitle(), QStringLiteral("LHC Horní Ves – ukázkový celek"));
        EXPECT_GE(nahled->Zalozky().count(), p.stran) << p.typ;
        // The recorder keeps the jobs of the earlier tables, so each print is checked to add
        // exactly one to the count before it.
        const qsizetype uloh = tiskarny->jobs().size();
        NastaveniTisku();
        nahled->Tisk();
        ASSERT_EQ(tiskarny->jobs().size(), uloh + 1) << p.typ;
        const auto &strany = *tiskarny->jobs().back()->pages;
        EXPECT_TRUE(strany.texts(0).contains(QString::fromUtf8(p.nadpis))) << p.typ;
        // The limit works out to 6480 and is strict: a text whose top is at 6479 passes, one at
        // 6480 fails. The top is what is measured, not the lower edge of the letters.
        for (int strana = 0; strana < strany.pageCount(); ++strana)
            EXPECT_LT(NejnizsiText(strany, strana), 6780 - 300) << p.typ << " page " << strana;
    }
    // Checked once after the loop, so it covers all four tables.
    EXPECT_EQ(mVzorek.mUi->texts({Kind::Error, Kind::Message}), QStringList());
}

TEST_F(TabulkyVzorku, AnEditInTable2sGridIsInTheWorkTableAndTheNextPrint)
{
    ASSERT_TRUE(mNacteno);
    Akce("DataTabulky2").trigger();
    auto *data = Okno<TFDataTabulky>("TFRendal2D");
    ASSERT_TRUE(data);
    ASSERT_EQ(data->PocetStran(), 4);
    EXPECT_EQ(data->Zalozky().tabText(3), QStringLiteral("Celkem"));
    QAbstractItemModel &model = *data->Mrizka(0).model();
    ASSERT_GT(model.rowCount(), 0);
    // Looked up by title, since the column's index depends on the order of the fields.
    int zasoba = -1;
    for (int sloupec = 0; sloupec < model.columnCount(); ++sloupec)
        if (model.headerData(sloupec, Qt::Horizontal, Qt::DisplayRole).toString() == QStringLiteral("Zas_Jehl"))
            zasoba = sloupec;
    ASSERT_GE(zasoba, 0);
    // The first row of the commercial forest's page that holds an age degree.
    int radek = 0;
    // The bound is tested first, so a page holding nothing but "Hol" rows ends with radek equal to
    // the row count and stops at the next assertion instead of reading past the end.
    while (radek < model.rowCount() && model.index(radek, 1).data().toString().trimmed() == QStringLiteral("Hol"))
        ++radek;
    ASSERT_LT(radek, model.rowCount());
    ASSERT_TRUE(model.setData(model.index(radek, zasoba), 12345.0, Qt::EditRole));
    Zavri(data);

    platform::data::Database pracovni(QStringLiteral("cteni"), Pracovni());
    const std::unique_ptr<platform::data::Table> tabulka = pracovni.openTable(QStringLiteral("TABULKA2.DB"));
    // Keeps only the records of category 1, the ones the first page shows, so that the grid's row
    // number can be used as an index here.
    const auto radky = platform::data::select(
        *tabulka, {"Zas_Jehl"}, [](const platform::data::Record &r) { return r.value(u"Kateg").toString() == u"1"; });
    ASSERT_GT(radky.size(), radek);
    EXPECT_EQ(radky.at(radek).front().toDouble(), 12345.0) << "the edit is in the work table";

    const auto tiskarny = Tiskarna();
    // The preview is opened only after the edit, so it has to take the new value from the work
    // table.
    Akce("NahledTabulky2").trigger();
    auto *nahled = Okno<TFNahledTabulky>("TFRendal2");
    ASSERT_TRUE(nahled);
    NastaveniTisku();
    nahled->Tisk();
    ASSERT_EQ(tiskarny->jobs().size(), 1);
    // Whole texts are compared, so the padding counts: four spaces and five digits make a field
    // nine characters wide.
    EXPECT_TRUE(tiskarny->jobs().back()->pages->texts(0).contains(QStringLiteral("    12345")));
}

TEST_F(TabulkyVzorku, TheAfforestationPagesFilterByKindAndAComputationClosesTheEditorsFirst)
{
    ASSERT_TRUE(mNacteno);
    Akce("Holina").trigger();
    auto *holina = Okno<TFDataTabulky>("TFHolina");
    ASSERT_TRUE(holina);
    EXPECT_EQ(holina->Zalozky().currentIndex(), 3) << "opens on Vše";
    const QString nazev = QStringLiteral("LHC Horní Ves – ukázkový celek");
    EXPECT_EQ(holina->windowTitle(), QStringLiteral("Zalesnění - ") + nazev);
    Akce("Holina").trigger();
    EXPECT_EQ(holina->windowTitle(), QStringLiteral("Zalesnění - ") + nazev + QStringLiteral(" - ") + nazev);

    // Every page shows only its kinds; together with kind 6 they make "Vše".
    const auto druhy = [&](int strana) {
        QAbstractItemModel &model = *holina->Mrizka(strana).model();
        int sloupec = 0;
        // compare returns nonzero while the titles differ, so the loop stops on the matching
        // column, whatever its letter case.
        while (sloupec < model.columnCount() &&
               model.headerData(sloupec, Qt::Horizontal, Qt::DisplayRole).toString().compare(u"Zp_zal", Qt::CaseInsensitive))
            ++sloupec;
        QList<int> kody;
        // A blank code converts to 0, which is why rows of kind 0 are counted apart in the sum
        // below.
        for (int r = 0; r < model.rowCount(); ++r)
            kody.append(model.index(r, sloupec).data().toString().trimmed().toInt());
        return kody;
    };
    // The kinds allowed on the first three pages, by page index; no kind stands on two pages, so
    // no row can be counted twice.
    const QList<QList<int>> povolene{{1, 4}, {2}, {3, 5}};
    qsizetype naStrankach = 0;
    for (int strana = 0; strana < 3; ++strana) {
        for (const int kod : druhy(strana))
            EXPECT_TRUE(povolene[strana].contains(kod)) << strana << ": " << kod;
        naStrankach += druhy(strana).size();
    }
    const QList<int> vse = druhy(3);
    // Without this, the sum below would also hold for empty pages.
    EXPECT_GT(naStrankach, 0);
    // No row may be lost: with one row each of kinds 1 to 6 and one blank, the pages hold 2 + 1 +
    // 2 = 5, and kind 6 and the blank bring it to 7.
    EXPECT_EQ(naStrankach + vse.count(6) + vse.count(0), vse.size());

    // Guarded pointers turn null on destruction, so they can be tested after the forms are gone,
    // which a plain pointer could not.
    const QPointer<QWidget> otevrena(holina);
    Akce("GenKlas").trigger();
    const QPointer<QWidget> genKlas(Okno<QWidget>("TFGenKlas"));
    ASSERT_TRUE(genKlas);
    Akce("Tabulka11").trigger();
    // Deferred deletions have to be delivered first; a form that was closed but still waiting for
    // its deletion would keep its pointer set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(otevrena) << "closed before the computation";
    EXPECT_FALSE(genKlas);
    // Also makes sure that no message is recorded yet, so the single one expected at the end comes
    // from the missing table.
    EXPECT_EQ(mVzorek.mUi->texts({Kind::Error, Kind::Message}), QStringList());
    Akce("Holina").trigger();
    EXPECT_TRUE(Okno<QWidget>("TFHolina")) << "the computation completed and wrote the list again";

    // With the table's file removed, the action has to give its message and open no form.
    QFile::remove(QDir(Pracovni()).filePath(QStringLiteral("TBGenKl.DB")));
    Akce("GenKlas").trigger();
    EXPECT_FALSE(Okno<QWidget>("TFGenKlas"));
    EXPECT_EQ(mVzorek.mUi->texts({Kind::Message}), QStringList{QStringLiteral("Dosud nebyl proveden výpočet !!!")});
}

TEST_F(TabulkyVzorku, Table6sTotalsAreNullOverAnEmptyTableAndFollowAnEditInItsGrid)
{
    ASSERT_TRUE(mNacteno);
    Akce("DataTabulky6").trigger();
    auto *data = Okno<TFDataTabulky>("TFRendal6D");
    ASSERT_TRUE(data);
    QAbstractItemModel &model = *data->Mrizka().model();
    ASSERT_GT(model.rowCount(), 0);
    // Taken before the edit as the base for the comparison; element 1 is the total that follows
    // the Bezlesi column.
    const double pred = SouctyTabulky6(Kontext()).at(1).toDouble();
    int bezlesi = -1;
    for (int sloupec = 0; sloupec < model.columnCount(); ++sloupec)
        if (model.headerData(sloupec, Qt::Horizontal, Qt::DisplayRole).toString() == QStringLiteral("Bezlesi"))
            bezlesi = sloupec;
    ASSERT_GE(bezlesi, 0);
    const double puvodni = model.index(0, bezlesi).data(Qt::EditRole).toDouble();
    ASSERT_TRUE(model.setData(model.index(0, bezlesi), puvodni + 10, Qt::EditRole));
    // The grid is still open here, so the edit must reach the totals without waiting for the form
    // to close. Adding 10 to one row raises the total by exactly 10.
    EXPECT_DOUBLE_EQ(SouctyTabulky6(Kontext()).at(1).toDouble(), pred + 10);
    Zavri(data);

    {
        // The block ends the life of the table and its database before the totals are read again.
        platform::data::Database pracovni(QStringLiteral("zapis"), Pracovni());
        const std::unique_ptr<platform::data::Table> tabulka = pracovni.openTable(QStringLiteral("TABULKA6.DB"));
        (void)platform::data::deleteWhere(*tabulka, [](const platform::data::Record &) { return true; });
    }
    // Over no rows each of the six totals is null, which is different from a total of zero.
    const QVariantList soucty = SouctyTabulky6(Kontext());
    ASSERT_EQ(soucty.size(), 6);
    for (const QVariant &soucet : soucty)
        EXPECT_TRUE(soucet.isNull());
}

TEST_F(TabulkyVzorku, TheNavigatorInsertsAndDeletesRowsOfTheWorkTable)
{
    ASSERT_TRUE(mNacteno);
    Akce("DataTabulky6").trigger();
    auto *data = Okno<TFDataTabulky>("TFRendal6D");
    ASSERT_TRUE(data);
    // Finds a button by its hint. The null is cast because every return of the lambda must have
    // the same type.
    const auto navigator = [&](const QString &napoveda) {
        for (QAction *akce : data->findChildren<QAction *>())
            if (akce->toolTip() == napoveda)
                return akce;
        return static_cast<QAction *>(nullptr);
    };
    // All the buttons are checked up front, so the calls below can trigger the result without
    // testing it for null.
    for (const char *napoveda : {"Začátek", "Předchozí", "Následující", "Konec", "Vložit řádek", "Zrušit řádek",
                                 "Editace", "Uložit", "Zpět", "Obnovit"})
        ASSERT_TRUE(navigator(QString::fromUtf8(napoveda))) << napoveda;
    const auto radkuVSouboru = [&] {
        // Opens the table afresh for each count and drops it at once, so the number comes from the
        // stored table and not from the grid's model.
        platform::data::Database pracovni(QStringLiteral("cteni"), Pracovni());
        return pracovni.openTable(QStringLiteral("TABULKA6.DB"))->recordCount();
    };
    QAbstractItemModel &model = *data->Mrizka().model();
    const int radku = model.rowCount();
    ASSERT_GT(radku, 0);

    navigator(QStringLiteral("Vložit řádek"))->trigger();
    EXPECT_EQ(model.rowCount(), radku + 1);
    EXPECT_EQ(radkuVSouboru(), radku + 1) << "the new row is in the work table";

    // The answer is queued before the action asks. The first deletion is declined and must leave
    // the count alone, so the drop after the second is due to the confirmed one.
    mVzorek.mUi->pushYesNo(false);
    navigator(QStringLiteral("Zrušit řádek"))->trigger();
    EXPECT_EQ(model.rowCount(), radku + 1) << "\"Ne\" keeps the row";
    mVzorek.mUi->pushYesNo(true);
    navigator(QStringLiteral("Zrušit řádek"))->trigger();
    EXPECT_EQ(model.rowCount(), radku);
    EXPECT_EQ(radkuVSouboru(), radku);
    EXPECT_TRUE(mVzorek.mUi->texts({Kind::YesNo}).contains(QStringLiteral("Smazat záznam?")));

    Zavri(data);
}

TEST_F(TabulkyVzorku, TheBatchPrintIsOneJobOfEveryPageInOrderAndGivesTheOrientationBack)
{
    ASSERT_TRUE(mNacteno);
    const auto tiskarny = Tiskarna();
    platform::ui::PrintSetup naSirku;
    naSirku.printerName = QStringLiteral("Tiskárna");
    // The user's choice is landscape while the job must come out upright, so the checks below can
    // tell the job's own orientation from the one restored afterwards.
    naSirku.landscape = true;
    mVzorek.mUi->pushPrintSetup(naSirku);
    Akce("HromadnyTiskSLHP").trigger();
    ASSERT_EQ(tiskarny->jobs().size(), 1);
    const auto &uloha = *tiskarny->jobs().back();
    EXPECT_TRUE(uloha.ended);
    EXPECT_FALSE(uloha.setup.landscape);
    QStringList nadpisy;
    for (int strana = 0; strana < uloha.pages->pageCount(); ++strana) {
        const QStringList texty = uloha.pages->texts(strana);
        // The prefix has no colon, so it finds both "Tabulka: 4" and "Tabulka 6". A page without a
        // heading adds an empty string, which keeps list positions equal to page numbers.
        const auto nadpis = std::find_if(texty.begin(), texty.end(), [](const QString &t) {
            return t.startsWith(QStringLiteral("Tabulka"));
        });
        nadpisy.append(nadpis == texty.end() ? QString() : nadpis->trimmed());
    }
    const QStringList zacatek{"Tabulka: 0", "Tabulka: 1", "Tabulka: 2", "Tabulka: 2", "Tabulka: 2",
                              "Tabulka: 2", "Tabulka: 3a", "Tabulka: 3b", "Tabulka: 3c", "Tabulka: 4", "Tabulka: 5",
                              "Tabulka 6"};
    // Twelve headings are fixed at the start and one more must close the list, so at least 13
    // pages are needed; pages between them are not compared.
    ASSERT_GE(nadpisy.size(), zacatek.size() + 1);
    EXPECT_EQ(nadpisy.mid(0, zacatek.size()), zacatek);
    EXPECT_EQ(nadpisy.back(), QStringLiteral("Tabulka: 7")) << "the felling indicators last";
    EXPECT_TRUE(platform::canvas::Printer().DeviceMode()->landscape) << "the orientation is given back";

    // Work tables of another unit: no job, the message from the title page and once more.
    platform::text::IniFile(Kontext().SouborRendalIni())
        .writeString(QStringLiteral("Vypoctene LHC"), QStringLiteral("A1_LHC_KOD"), QStringLiteral("999999"));
    Akce("HromadnyTiskPodrobne").trigger();
    // The one job is the earlier batch; the refused batch must not add a second, not even an empty
    // one.
    EXPECT_EQ(tiskarny->jobs().size(), 1);
    EXPECT_EQ(mVzorek.mUi->texts({Kind::Message}), QStringList(2, QStringLiteral("Dosud nebyl proveden výpočet !!!")));
}

// Table 3's grid and the tending list show their fields in their order
// (not the table's), under their titles, with their widths in digits of
// the grid's font and their fonts.
TEST_F(TabulkyVzorku, TheGridsShowTheirFieldsInOrderUnderTheirTitlesWithTheirWidthsAndFonts)
{
    ASSERT_TRUE(mNacteno);
    Akce("DataTabulky3SLHP").trigger();
    auto *tabulka3 = Okno<TFDataTabulky>("TFRendal3D");
    ASSERT_TRUE(tabulka3);
    const TMrizkaEditoru &druhy = tabulka3->Mrizka();
    // Three leading fields, then VS01 to VS17 with the number padded to two digits, then five
    // closing ones: 25 columns in all.
    QStringList poradi{"CDr", "Drevina", "Holina"};
    for (int stupen = 1; stupen <= 17; ++stupen)
        poradi.append(QStringLiteral("VS%1").arg(stupen, 2, 10, QLatin1Char('0')));
    poradi += QStringList{"Celk", "PloProc", "Bonita", "Zasoba", "ZasProc"};
    EXPECT_EQ(ZobrazeneSloupce(druhy), poradi);
    EXPECT_EQ(std::pair(druhy.font().family(), druhy.font().pixelSize()), std::pair(QStringLiteral("Arial"), 12));
    const QFont titulky = druhy.horizontalHeader()->font();
    EXPECT_EQ(std::pair(titulky.family(), titulky.pixelSize()), std::pair(QStringLiteral("System"), 13));
    const int cislice = QFontMetrics(druhy.font()).horizontalAdvance(u'0');
    // The width is meant as 20 digits of the grid's own font, give or take one digit: with a digit
    // of 7 pixels, between 133 and 147.
    EXPECT_NEAR(SirkaSloupce(druhy, QStringLiteral("Drevina")), 20 * cislice, cislice);
    EXPECT_GE(SirkaSloupce(druhy, QStringLiteral("CDr")), 3 * cislice);

    Akce("Vychova").trigger();
    auto *vychova = Okno<TFDataTabulky>("TFTVychod");
    ASSERT_TRUE(vychova);
    const TMrizkaEditoru &seznam = vychova->Mrizka();
    EXPECT_EQ(ZobrazeneSloupce(seznam), QStringList({"Oddel", "Dilec", "Porost", "PorSk", "Etaz", "PloPor", "Prorez",
                                                     "Probir", "Naleh", "PocZas"}))
        << "the compartment key under the title Oddel, StareOzn hidden";
    EXPECT_EQ(seznam.font().family(), QStringLiteral("Arial"));
    // Measured again from this grid's font, because the width of a digit depends on the font.
    const int cisliceSeznamu = QFontMetrics(seznam.font()).horizontalAdvance(u'0');
    for (const char *plocha : {"PloPor", "Prorez", "Probir"})
        EXPECT_NEAR(SirkaSloupce(seznam, QString::fromLatin1(plocha)), 7 * cisliceSeznamu, cisliceSeznamu) << plocha;
    // One digit is narrower than the title, which still fits.
    const int pocet = SirkaSloupce(seznam, QStringLiteral("PocZas"));
    EXPECT_LT(pocet, SirkaSloupce(seznam, QStringLiteral("PloPor")));
    EXPECT_GE(pocet, QFontMetrics(seznam.horizontalHeader()->font()).horizontalAdvance(QStringLiteral("PocZas")));
}
