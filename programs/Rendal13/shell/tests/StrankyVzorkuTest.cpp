// The title page, table 1 and the felling indicators after the computation
// of the sample unit: their previews, what they draw, the dialog of the
// maximum fellings and the check that the work tables are the unit's.

#include "programs/Rendal13/nastaveni/Kategorie.h"
#include "programs/Rendal13/shell/URendalMn.h"
#include "programs/Rendal13/tabulky/DataTabulky1.h"
#include "programs/Rendal13/tabulky/NahledStranky.h"
#include "programs/Rendal13/tabulky/RendalTez.h"
#include "programs/Rendal13/tabulky/Tabulka0.h"
#include "programs/Rendal13/tabulky/Tabulka1.h"
#include "programs/Rendal13/tabulky/UdajeStranek.h"

#include "tools/lhcgen/SpustenyVzorek.h"

#include "forest/ui/ciselniky/EditorTabulek.h"

#include "forest/unit/celek/E_lesCel.h"
#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/RecordingPrinterSystem.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/text/IniFile.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// The fixture opens the main window over a sample unit and runs the computation before each test,
// so the tests start with the work tables already written. They trigger the window's actions by
// name, fetch the opened forms from the shared context by type name, and then compare what was
// drawn on a recording canvas or what was stored in a file. The load result is only kept here, so
// each test has to assert mNacteno before it touches an action or a form.
class StrankyVzorku : public testing::Test
{
protected:
    StrankyVzorku()
    {
        // A fatal assertion cannot be used in a constructor, so the result is stored for the tests
        // to assert; the computation is started only for a unit that loaded.
        mNacteno = mOkno.FormShow(QStringLiteral("13.0.2.0"));
        if (mNacteno)
            Akce("Tabulka11").trigger();
    }

    // The name must be the object name of an action below the window, because the result of the
    // search is dereferenced at once.
    QAction &Akce(const char *jmeno) { return *mOkno.findChild<QAction *>(QString::fromLatin1(jmeno)); }
    TFNahledStranky *Okno(const char *typ)
    {
        // The cast gives null both when no form is held under the name and when the form is not a
        // page preview, so the tests can use it to prove presence as well as absence.
        return dynamic_cast<TFNahledStranky *>(mOkno.Ovladac().Kontext().Formular(QString::fromLatin1(typ)));
    }
    [[nodiscard]] QString LhcDb() const { return QDir(mVzorek.Data()).filePath(QStringLiteral("LHC.DB")); }
    // Hashes the whole file, so a change of a single byte between two calls shows as a different
    // value.
    [[nodiscard]] QByteArray Otisk() const
    {
        QFile soubor(LhcDb());
        EXPECT_TRUE(soubor.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(soubor.readAll(), QCryptographicHash::Sha256);
    }
    [[nodiscard]] QString PoleLHC(const QString &pole) const
    {
        // The table is opened anew on each call, so the value comes from the stored file and not
        // from a field of the window. The name is matched without regard to case; an unknown name
        // gives an empty string, which cannot equal an expected number.
        platform::data::Database data(QStringLiteral("data"), mVzorek.Data());
        const std::unique_ptr<platform::data::Table> lhc = data.openTable(QStringLiteral("LHC.DB"));
        for (int i = 0; i < lhc->fields().size(); ++i)
            if (lhc->fields().at(i).name.compare(pole, Qt::CaseInsensitive) == 0)
                return lhc->asString(i).trimmed();
        return {};
    }

    // The sample stands before the window because members are built in this order and destroyed in
    // reverse: the unit exists before the window loads it and outlives it.
    TSpustenyVzorek mVzorek;
    TFRendalMn mOkno;
    bool mNacteno = false;
};

// The page's log lines of texts and fonts.
QStringList TextyAPisma(const platform::canvas::RecordingCanvas &platno)
{
    // A text line is cut from its first quote to the one closing it, so one ending in "Platnost
    // LHP:" in quotes gives just that caption. Font lines are kept whole and in place, which lets
    // a test see which font was set between two texts.
    QStringList radky;
    for (const QString &radek : platno.recording().pageLog(0))
        if (radek.startsWith(QStringLiteral("text ")))
            radky.append(radek.mid(radek.indexOf(u'"') + 1).chopped(1).trimmed());
        else if (radek.startsWith(QStringLiteral("font ")))
            radky.append(radek);
    return radky;
}

// The numbers of a page, in order.
QStringList Cisla(const QStringList &texty)
{
    // Accepts a whole text that is a number with an optional decimal comma: "-3" and "12,5" pass,
    // while "2021-2030" and "3a" do not.
    static const QRegularExpression cislo(QStringLiteral("^-?[0-9]+(,[0-9]+)?$"));
    QStringList cisla;
    for (const QString &text : texty)
        if (cislo.match(text).hasMatch())
            cisla.append(text);
    return cisla;
}

} // namespace

TEST_F(StrankyVzorku, TheTitlePageNamesTheUnitInBoldAndTable1IsTheSameInGerman)
{
    ASSERT_TRUE(mNacteno);
    ASSERT_TRUE(Akce("NahledTabulky0").isEnabled());
    Akce("NahledTabulky0").trigger();
    TFNahledStranky *titulni = Okno("TFRendal0");
    ASSERT_TRUE(titulni);
    const QString nazev = QStringLiteral("LHC Horní Ves – ukázkový celek");
    EXPECT_EQ(titulni->windowTitle(), nazev);
    EXPECT_EQ(titulni->Obrazek().size(), QSize(816, 1152));
    // The recording canvas has the size of the preview's image, so the page is laid out as in the
    // preview; for table 1 below the two sides are swapped.
    platform::canvas::RecordingCanvas strana0({816, 1152}, 96);
    KresliTabulku0(strana0, titulni->Udaje());
    const QStringList radky = TextyAPisma(strana0);
    const qsizetype popisek = radky.indexOf(QStringLiteral("Název lesního hosp. celku:"));
    // A missing caption gives -1, and the lookups after it would then read from the start of the
    // list. After the caption come the font change at +1 and the name at +2.
    ASSERT_GE(popisek, 0);
    EXPECT_TRUE(radky.value(popisek + 1).contains(QStringLiteral(" bold")));
    EXPECT_EQ(radky.value(popisek + 2), nazev);
    EXPECT_EQ(radky.value(radky.indexOf(QStringLiteral("Platnost LHP:")) + 2), QStringLiteral("2021-2030"));

    Akce("NahledTabulky1").trigger();
    TFNahledStranky *tabulka1 = Okno("TFRendal1");
    ASSERT_TRUE(tabulka1);
    EXPECT_EQ(tabulka1->Obrazek().size(), QSize(1152, 816));
    // Fetches the preview's data on each call, so the second call draws what the preview holds
    // after the change of language.
    const auto strana1 = [&] {
        platform::canvas::RecordingCanvas platno({1152, 816}, 96);
        KresliTabulku1(platno, tabulka1->Udaje(), 0);
        return TextyAPisma(platno);
    };
    const QStringList cesky = strana1();
    EXPECT_TRUE(cesky.contains(QStringLiteral("Základní údaje podle kategorií lesa")));
    EXPECT_FALSE(Cisla(cesky).isEmpty());
    RendalContext &kontext = mOkno.Ovladac().Kontext();
    // The caption flag and the list of category names are separate, so both are switched before
    // the preview is triggered again.
    kontext.NemeckePopisky = true;
    kontext.NazvyKategorii = NaplnNazvyKategorii(true);
    Akce("NahledTabulky1").trigger();
    EXPECT_EQ(Okno("TFRendal1"), tabulka1) << "the open preview is drawn again";
    const QStringList nemecky = strana1();
    EXPECT_TRUE(nemecky.contains(QStringLiteral("Grundangaben nach den Waldkategorien")));
    EXPECT_FALSE(nemecky.contains(QStringLiteral("Základní údaje podle kategorií lesa")));
    // Only the wording may differ between the languages. The earlier check that the Czech page has
    // numbers keeps two empty lists from passing as equal.
    EXPECT_EQ(Cisla(nemecky), Cisla(cesky));

    const auto tiskarny = std::make_shared<platform::canvas::RecordingPrinterSystem>(
        QStringList{QStringLiteral("Tiskárna")}, QStringLiteral("Tiskárna"));
    platform::canvas::installPrinterSystem(tiskarny);
    platform::ui::PrintSetup nastaveni;
    nastaveni.printerName = QStringLiteral("Tiskárna");
    // The answer to the print setup has to be queued before Tisk asks for it. It names just the
    // printer and asks for no orientation.
    mVzorek.mUi->pushPrintSetup(nastaveni);
    tabulka1->Tisk();
    ASSERT_EQ(tiskarny->jobs().size(), 1);
    EXPECT_TRUE(tiskarny->jobs().back()->setup.landscape) << "printed from its preview: landscape, not turned";
    EXPECT_TRUE(tiskarny->jobs().back()->pages->texts(0).contains(QStringLiteral("Tabelle: 1")));
    EXPECT_FALSE(platform::canvas::Printer().DeviceMode()->landscape) << "the orientation is given back";
    // The printer system is shared by the whole process, so the recording one is taken out again
    // before the test goes on.
    platform::canvas::installPrinterSystem(std::make_shared<platform::canvas::NoPrinterSystem>());

    Akce("NahledEtatu").trigger();
    TFNahledStranky *etat = Okno("TFRendalEt");
    ASSERT_TRUE(etat);
    EXPECT_TRUE(etat->findChild<QPushButton *>(QStringLiteral("ZaznEtat")));
    EXPECT_EQ(mVzorek.mUi->texts({Kind::Error}), QStringList());
}

TEST_F(StrankyVzorku, TheMaximumFellingsDialogRefusesANonIntegerAndWritesTheSums)
{
    ASSERT_TRUE(mNacteno);
    const QByteArray predtim = Otisk();
    // The guarded pointer turns null if the dialog is destroyed, which is what the check after
    // accept relies on; deleting it at the end is then harmless in either case.
    QPointer<TFRendalTez> dialog = new TFRendalTez(mOkno.Ovladac().Celek(), 0, true);
    const auto pole = [&](const char *jmeno) { return dialog->findChild<QLineEdit *>(QString::fromLatin1(jmeno)); };
    pole("Edit1")->setText(QStringLiteral("12a"));
    dialog->accept();
    ASSERT_TRUE(dialog) << "the dialog stays open";
    // Rejected is also the result of a dialog that was never finished, so this shows that accept
    // did not go through.
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(Otisk(), predtim) << "LHC.DB unchanged";
    EXPECT_EQ(mVzorek.mUi->texts({Kind::Error}).size(), 1);

    pole("Edit1")->setText(QStringLiteral("500"));
    pole("Edit2")->setText(QStringLiteral("300"));
    pole("Edit5")->setText(QStringLiteral("50"));
    dialog->accept();
    // LHC_MAX is 500 + 300 = 800, ETAT adds the 50 of Edit5 to make 850, and ETAT_TVYB holds that
    // 50 alone.
    EXPECT_EQ(PoleLHC(QStringLiteral("LHC_MAX")), QStringLiteral("800"));
    EXPECT_EQ(PoleLHC(QStringLiteral("ETAT")), QStringLiteral("850"));
    EXPECT_EQ(PoleLHC(QStringLiteral("ETAT_TVYB")), QStringLiteral("50"));
    delete dialog.data();
}

TEST_F(StrankyVzorku, Table1sGridShowsTheStandedCategoriesAndEditsTheWorkTable)
{
    ASSERT_TRUE(mNacteno);
    Akce("DataTabulky1").trigger();
    auto *mrizka = dynamic_cast<TFRendal1D *>(mOkno.Ovladac().Kontext().Formular(QStringLiteral("TFRendal1D")));
    ASSERT_TRUE(mrizka);
    EXPECT_EQ(mrizka->windowTitle(), QStringLiteral("LHC Horní Ves – ukázkový celek"));
    QAbstractItemModel &model = *mrizka->Mrizka().model();
    ASSERT_GT(model.rowCount(), 0);
    EXPECT_LT(model.rowCount(), 17) << "only the categories with a stand area";
    // The column is found by its title, so the test does not depend on the order of fields; -1
    // means it was not found.
    int plocha = -1;
    for (int sloupec = 0; sloupec < model.columnCount(); ++sloupec)
        if (model.headerData(sloupec, Qt::Horizontal, Qt::DisplayRole).toString() == QStringLiteral("Zal_hol"))
            plocha = sloupec;
    ASSERT_GE(plocha, 0);
    EXPECT_FALSE(mrizka->Mrizka().isColumnHidden(plocha));
    ASSERT_TRUE(model.setData(model.index(0, plocha), 12.5, Qt::EditRole));
    mrizka->close();
    // No event loop runs in the test, so deletions deferred by the closing are delivered by hand
    // before the table is opened a second time.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::data::Database pracovni(QStringLiteral("cteni"), QDir(mVzorek.Data()).filePath(QStringLiteral("Tabulky")));
    const std::unique_ptr<platform::data::Table> tabulka = pracovni.openTable(QStringLiteral("TABULKA1.DB"));
    // The grid leaves out categories without a stand area, so its row 0 is the first record here
    // whose Plocha is above zero.
    for (tabulka->first(); !tabulka->eof() && tabulka->asFloat(u"Plocha") <= 0; tabulka->next()) {
    }
    ASSERT_FALSE(tabulka->eof());
    EXPECT_EQ(tabulka->asFloat(u"Zal_hol"), 12.5) << "the edit is in the work table";
}

TEST_F(StrankyVzorku, WorkTablesOfAnotherUnitOpenNoPage)
{
    ASSERT_TRUE(mNacteno);
    // Writes a code that is not the sample's, so the tables just computed count as those of a
    // different unit.
    platform::text::IniFile(mOkno.Ovladac().Kontext().SouborRendalIni())
        .writeString(QStringLiteral("Vypoctene LHC"), QStringLiteral("A1_LHC_KOD"), QStringLiteral("999999"));
    for (const char *polozka : {"NahledTabulky0", "NahledTabulky1", "NahledEtatu"})
        Akce(polozka).trigger();
    // Three actions were triggered, so exactly three equal messages are expected, one for each
    // refused page.
    EXPECT_EQ(mVzorek.mUi->texts({Kind::Message}), QStringList(3, QStringLiteral("Dosud nebyl proveden výpočet !!!")));
    for (const char *typ : {"TFRendal0", "TFRendal1", "TFRendalEt"})
        EXPECT_FALSE(Okno(typ)) << typ;
}
