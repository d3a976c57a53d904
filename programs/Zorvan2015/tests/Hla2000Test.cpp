/*
 * Checks the dialog that shows the unit's header and the program options: what it displays, which
 * changes count at once and which at close, and what goes into DEZ.ini. Apart from the first test,
 * which builds the dialog itself, each one gives NaDialogu a function that works the controls,
 * then calls ZobrazHlavickuANastaveni, which opens the dialog and returns after it closes.
 * Handlers and scripted answers must therefore be set before that call. Results are read
 * afterwards from the header, the global switches, mVolby and the settings files.
 */
#include "programs/Zorvan2015/dialogs/Hla2000.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/ui/nastroje/NastaveniUkladani.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"
#include "forest/ui/zobraz/U_ZobrazJednoPole.h"
#include "forest/database/zdroje/Sp_vyhso.h"
#include "platform/text/IniFile.h"
#include "programs/Zorvan2015/tests/VzorovyCelek.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using platform::text::IniFile;
using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// The section of vqv.ini and of DEZ.ini that holds the key MARVIK, the path of the GIS table.
const QString Database = QStringLiteral("DATABASE");
// The section of DEZ.ini into which the dialog writes the options that KliceDez reads.
const QString Obecne = QStringLiteral("ObecneParametry");

class HlavickaLhc : public VzorovyCelek
{
protected:
    [[nodiscard]] static IniFile Vqv() { return IniFile(SouborNastaveni(QStringLiteral("vqv.ini"))); }

    /// The four check-box keys and the MZD mode of DEZ.ini, in the order written.
    [[nodiscard]] QStringList KliceDez()
    {
        const IniFile dez(DezIni());
        // A key that is missing reads as "-", so an option never written can be told from one
        // written as "NE".
        QStringList hodnoty;
        for (const char *klic : {"DoplnovatKtgZvlOchrZeSamostTabulek", "PocitatHSdleLumbraPostaru",
                                 "triditKategoriePredHSdleLUMBRA", "CiselnikZvlStBezOchrPrir",
                                 "ZpusobVyplneniPovinnehoMZD"})
            hodnoty.append(dez.readString(Obecne, QLatin1String(klic), QStringLiteral("-")));
        return hodnoty;
    }

    // The dialog works on this object directly, so the tests set the starting options here and
    // read the outcome from it.
    TVolbyHlavnihoOkna mVolby;
};

} // namespace

TEST_F(HlavickaLhc, TheHeaderGridShowsItsTwentyFourColumnsInDeclarationOrderAndTheHeaderKeepsItsName)
{
    // Serves as a set of names: their order here is not compared, the expected order is taken from
    // the class below.
    const QStringList ukazane{"LHC_KOD",  "LHC_KOD_ID", "LHC_NAZ",    "LHP_OD",       "LHP_DO",     "ETAT_TO",
                              "ETAT_TV",  "ETAT",       "ETAT_TVYB",  "LHP_Z_OD",     "LHP_Z_DO",   "LHP_Z_ZORVAN",
                              "LHP_ZORVAN", "LHP_LIC",  "LHP_Z_LIC",  "MVYCH_DO40",   "TEZ_PROC",   "NOR_PAS",
                              "LHC_PN_PRO", "LHC_IND",  "LHC_MAX",    "LHP_NEZDAR",   "KU_DATUM",   "LHO"};
    QStringList deklarovane;
    // The column descriptions of the header class supply the expected order; columns outside the
    // set are skipped.
    const std::unique_ptr<TVlastnostiSloupcuMN> vsechny(TVlastnostiSloupcuMN::CreateDleTridy(TLHC::StaticClass()));
    for (auto *sloupec : PrvkyMnoziny<TVlastnostiSloupcu>(vsechny.get()))
        if (ukazane.contains(PropertaSloupce(sloupec)))
            deklarovane.append(PropertaSloupce(sloupec));
    // A name that the class does not have would drop out silently and shorten the list, so the
    // count is checked before the comparison.
    ASSERT_EQ(deklarovane.size(), 24);

    // Set before the dialog is built, so that the name is there when the grid is filled.
    mCelek.LHC().SetPropertyAsString(QStringLiteral("LHC_NAZ"), QStringLiteral("Vzorový celek"));
    TFHla2000 dialog(mCelek, mVolby);
    dialog.show();
    TStringGridMuj &grid = *dialog.stGrmLhc;
    QStringList nadpisy;
    // Row 0 holds the headings and row 1 the values of the one header.
    for (int sloupec = 0; sloupec < grid.ColCount(); ++sloupec)
        nadpisy.append(grid.Cells(sloupec, 0));
    EXPECT_EQ(nadpisy, deklarovane);
    EXPECT_EQ(grid.ColWidths(grid.NajdiSloupec(QStringLiteral("LHC_NAZ"))), 150);
    EXPECT_EQ(grid.ColWidths(grid.NajdiSloupec(QStringLiteral("LHO"))), 20);
    EXPECT_EQ(grid.Cells(grid.NajdiSloupec(QStringLiteral("LHC_NAZ")), 1), QStringLiteral("Vzorový celek"));
    EXPECT_EQ(mCelek.LHC().GetName(), QStringLiteral("TLHC")) << "the unit finds its header by this name";
    EXPECT_EQ(dialog.EdAdrTax->text(), mCelek.adresarObecnychDatLHP());
}

TEST_F(HlavickaLhc, CheckBoxesSetTheirSwitchesAtOnceAndTheOptionsAreTakenBackAtClose)
{
    // Each of these starting values differs from the one chosen in the dialog below, so a value
    // not taken over at close would show.
    NastaveniUkladani().UkladatNaDiskPo = QStringLiteral("Porostu");
    // Written with blanks and in lower case, the mode still checks the KU6 button; the dialog
    // itself stores the form "KU9mist".
    PrepinaceModelu().RezimKatastru = QStringLiteral(" ku6 mist");
    // 2 stands for loading by stands (RadButNactPor) and 3 for RadButNactPsk, as the checks before
    // and after the dialog show.
    mVolby.NacitatPlochyNajednouDo = 2;
    mCelek.LHC().SetZpusobVyplneniPovinnehoMZD(TZpusobVyplneniPovinnehoMZD::normalne);
    // Remembered because the click reverses the switch, whatever it was; the value expected in
    // DEZ.ini is derived from it.
    const bool hsPostaru = PrepinaceModelu().HSPostaru;
    // Set by the handler: without it the test could pass with the dialog never opened and none of
    // the inner checks run.
    bool zobrazeno = false;
    NaDialogu([&](QDialog &d) {
        auto &dialog = static_cast<TFHla2000 &>(d);
        zobrazeno = true;
        EXPECT_TRUE(dialog.RadButPor->isChecked());
        EXPECT_TRUE(dialog.RadButKU6->isChecked());
        EXPECT_TRUE(dialog.RadButNactPor->isChecked());
        EXPECT_TRUE(dialog.RadButOddNaraz->isChecked());
        // The dialog is on the screen by now, so a false answer means that this button itself is
        // hidden.
        EXPECT_FALSE(dialog.RadButPostup->isVisible());
        EXPECT_EQ(dialog.ComboMZD->currentText(), QStringLiteral("původní"));

        dialog.Ch_BezKury->click();
        EXPECT_TRUE(PrepinaceModelu().ZasobyBezKury) << "Zobrazovat bez kůry, before the dialog closes";
        dialog.Ch_PocitatHSdleLumbraPostaru->click();
        EXPECT_EQ(PrepinaceModelu().HSPostaru, !hsPostaru);
        dialog.Ch_nesklepStOzn->click();
        EXPECT_TRUE(mVolby.nesklepStOzn);
        dialog.Ch_PtatNaUkla->click();
        // One click switches the option off, so the box must have been checked when the dialog
        // opened.
        EXPECT_FALSE(NastaveniUkladani().PtatSeNaUkladani);

        dialog.RadButTlac->click();
        dialog.RadButKU9->click();
        dialog.RadButNactPsk->click();
        // Item 1 of the list is the mode dleBrixel, both in the header and as the text in DEZ.ini.
        dialog.ComboMZD->setCurrentIndex(1);
        EXPECT_EQ(NastaveniUkladani().UkladatNaDiskPo, QStringLiteral("Porostu")) << "radio buttons count at close";
        dialog.close();
    });
    // The result tells whether the size is to be stored; nobody touched the scaling buttons, so it
    // is false.
    EXPECT_FALSE(ZobrazHlavickuANastaveni(mCelek, mVolby, nullptr));
    EXPECT_TRUE(zobrazeno);
    EXPECT_EQ(NastaveniUkladani().UkladatNaDiskPo, QStringLiteral("JenTlacit"));
    EXPECT_EQ(PrepinaceModelu().RezimKatastru, QStringLiteral("KU9mist"));
    EXPECT_EQ(mVolby.NacitatPlochyNajednouDo, 3);
    EXPECT_EQ(mCelek.LHC().ZpusobVyplneniPovinnehoMZD(), TZpusobVyplneniPovinnehoMZD::dleBrixel);
    // The switch was reversed: one that was on before gives "NE", one that was off gives "ANO".
    const QString ano = hsPostaru ? QStringLiteral("NE") : QStringLiteral("ANO");
    // The fourth option has no click in this test, so its expected text follows the switch as it
    // stands.
    EXPECT_EQ(KliceDez(), (QStringList{"ANO", ano, "NE", PrepinaceModelu().CiselnikZvlStBezOchrPrir ? "ANO" : "NE",
                                       "dleBrixel"}));
    EXPECT_EQ(mUi->count(Kind::Repeated), 0) << "no size question";
}

TEST_F(HlavickaLhc, EveryCloseWritesTheManagementSetOptionsChangedOrNot)
{
    // With the keys gone, KliceDez would return "-" for them unless the close writes them again.
    for (const char *klic : {"DoplnovatKtgZvlOchrZeSamostTabulek", "PocitatHSdleLumbraPostaru",
                             "ZpusobVyplneniPovinnehoMZD"})
        IniFile(DezIni()).deleteKey(Obecne, QLatin1String(klic));
    // The text "x" is neither of the two values written, so "NE" afterwards proves that the key
    // was overwritten.
    IniFile(DezIni()).writeString(Obecne, QStringLiteral("triditKategoriePredHSdleLUMBRA"), QStringLiteral("x"));
    // Default switches make the expected list independent of what earlier tests left in the global
    // object.
    PrepinaceModelu() = TPrepinaceModelu();
    mCelek.LHC().SetZpusobVyplneniPovinnehoMZD(TZpusobVyplneniPovinnehoMZD::dleQuarn2011);
    // Leaving by reject() writes the options too, although nothing was changed.
    NaDialogu([](QDialog &d) { d.reject(); });
    ZobrazHlavickuANastaveni(mCelek, mVolby, nullptr);
    EXPECT_EQ(KliceDez(), (QStringList{"ANO", "ANO", "NE", "ANO", "dleQuarn2011"}));

    // A text typed into the MZD box that is none of its items.
    NaDialogu([](QDialog &d) {
        // Such a text matches no mode, so the header keeps the mode it had and DEZ.ini gets that
        // one again.
        static_cast<TFHla2000 &>(d).ComboMZD->setEditText(QStringLiteral("jinak"));
        d.close();
    });
    ZobrazHlavickuANastaveni(mCelek, mVolby, nullptr);
    EXPECT_EQ(KliceDez().last(), QStringLiteral("dleQuarn2011"));
    EXPECT_EQ(mCelek.LHC().ZpusobVyplneniPovinnehoMZD(), TZpusobVyplneniPovinnehoMZD::dleQuarn2011);
}

TEST_F(HlavickaLhc, TheGisTablePathIsCopiedIntoDezIniWhenItDiffersOtherwiseThanInCaseAndBlanks)
{
    const QString vqvCesta = QStringLiteral("C:\\gis\\P0110.dbf");
    // Just vqv.ini knows a path at this point, so the one shown in the field must come from there.
    Vqv().writeString(Database, QStringLiteral("MARVIK"), vqvCesta);
    QString ukazana;
    NaDialogu([&](QDialog &d) {
        auto &dialog = static_cast<TFHla2000 &>(d);
        ukazana = dialog.EdAdrP0110->text();
        // A different path is put in for the repaint check alone; if painting refilled the field,
        // the text would jump back to the stored path.
        dialog.EdAdrP0110->setText(QStringLiteral("C:\\jinde\\P0110.dbf"));
        dialog.repaint();
        EXPECT_EQ(dialog.EdAdrP0110->text(), QStringLiteral("C:\\jinde\\P0110.dbf")) << "a repaint keeps the typing";
        // The path from vqv.ini is put back before closing. It still differs from DEZ.ini, which
        // has none, and so it is copied there.
        dialog.EdAdrP0110->setText(vqvCesta);
        dialog.close();
    });
    ZobrazHlavickuANastaveni(mCelek, mVolby, nullptr);
    EXPECT_EQ(ukazana, vqvCesta) << "DEZ.ini has no path yet";
    EXPECT_EQ(IniFile(DezIni()).readString(Database, QStringLiteral("MARVIK"), QString()), vqvCesta);

    // The two files now hold different paths, so the text shown tells which of them was used.
    Vqv().writeString(Database, QStringLiteral("MARVIK"), QStringLiteral("C:\\jina"));
    NaDialogu([&](QDialog &d) {
        auto &dialog = static_cast<TFHla2000 &>(d);
        ukazana = dialog.EdAdrP0110->text();
        // Apart from letter case and the blanks at both ends this is the path already in DEZ.ini,
        // so nothing is written and the old spelling stays.
        dialog.EdAdrP0110->setText(QStringLiteral(" c:\\GIS\\p0110.DBF "));
        dialog.close();
    });
    ZobrazHlavickuANastaveni(mCelek, mVolby, nullptr);
    EXPECT_EQ(ukazana, vqvCesta) << "DEZ.ini's path comes first";
    EXPECT_EQ(IniFile(DezIni()).readString(Database, QStringLiteral("MARVIK"), QString()), vqvCesta);
    // The path goes into DEZ.ini alone: vqv.ini keeps its own value.
    EXPECT_EQ(Vqv().readString(Database, QStringLiteral("MARVIK"), QString()), QStringLiteral("C:\\jina"));
}

TEST_F(HlavickaLhc, ChoosingToScaleTheControlsAsksWhetherToStoreTheSizeAndTheLastAnswerCounts)
{
    // Scaling is on at the start, and a click on a button already checked changes nothing. The
    // other button is therefore clicked first each time.
    mVolby.MenitVelikostiPrvku = true;
    // Yes and then no: the second answer decides, so the call returns false.
    mUi->pushAnswer(platform::ui::Answer::Yes);
    mUi->pushAnswer(platform::ui::Answer::No);
    NaDialogu([](QDialog &d) {
        auto &dialog = static_cast<TFHla2000 &>(d);
        dialog.RadButNeDelatScaleby->click();
        dialog.RadButDelatScaleBy->click();
        dialog.RadButNeDelatScaleby->click();
        dialog.RadButDelatScaleBy->click();
        dialog.close();
    });
    EXPECT_FALSE(ZobrazHlavickuANastaveni(mCelek, mVolby, nullptr));
    // Four clicks but two questions: switching the scaling off asks nothing.
    EXPECT_EQ(mUi->count(Kind::Repeated), 2);
    EXPECT_EQ(mUi->captions({Kind::Repeated}).first(), QStringLiteral("Dotaz na uložení."));
    EXPECT_TRUE(mVolby.MenitVelikostiPrvku);

    // A single question answered with yes makes the call return true, the opposite of the run
    // above.
    mUi->pushAnswer(platform::ui::Answer::Yes);
    NaDialogu([](QDialog &d) {
        auto &dialog = static_cast<TFHla2000 &>(d);
        dialog.RadButNeDelatScaleby->click();
        dialog.RadButDelatScaleBy->click();
        dialog.close();
    });
    EXPECT_TRUE(ZobrazHlavickuANastaveni(mCelek, mVolby, nullptr));
}

TEST_F(HlavickaLhc, AHeaderCellOrFieldBeingEditedReachesTheHeaderWhenTheDialogCloses)
{
    // Cleared first, so that the mark found afterwards must come from the edit in the dialog.
    mCelek.LHC().SetBylEditovan(false);
    NaDialogu([](QDialog &d) {
        auto &dialog = static_cast<TFHla2000 &>(d);
        TStringGridMuj &grid = *dialog.stGrmLhc;
        grid.setFocus();
        grid.FocusCell(grid.NajdiSloupec(QStringLiteral("ETAT")), 1);
        QLineEdit *editor = grid.InplaceEditor();
        editor->selectAll();
        // The digits are typed without Enter, so the cell is still open when the dialog closes and
        // the close has to store it.
        QTest::keyClicks(editor, QStringLiteral("1234"));
        dialog.close();
    });
    ZobrazHlavickuANastaveni(mCelek, mVolby, nullptr);
    EXPECT_EQ(mCelek.LHC().GetPropertyAsInteger(QStringLiteral("ETAT")), 1234);
    EXPECT_TRUE(mCelek.LHC().BylEditovan()) << "the header command asks about the edits";

    NaDialogu([](QDialog &d) {
        auto *pole = d.findChild<TStringGridMujJednoPole *>(QStringLiteral("StGrm1LHC_NAZ"));
        ASSERT_NE(pole, nullptr);
        pole->setFocus();
        pole->ShowEditor();
        QLineEdit *editor = pole->InplaceEditor();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Novy"));
        // The focus is still inside the field, so no change of focus has stored the text before
        // the close.
        EXPECT_EQ(d.focusWidget(), editor);
        d.close();
    });
    ZobrazHlavickuANastaveni(mCelek, mVolby, nullptr);
    EXPECT_TRUE(mCelek.LHC().GetPropertyAsString(QStringLiteral("LHC_NAZ")).contains(QStringLiteral("Novy")));

    // A field left for the grid: the grid's copy of the header follows it.
    NaDialogu([](QDialog &d) {
        d.activateWindow();
        // Focus moves between the field and the grid as it does for a user only in an active
        // window, so the test waits for that.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        auto &dialog = static_cast<TFHla2000 &>(d);
        auto *pole = d.findChild<TStringGridMujJednoPole *>(QStringLiteral("StGrm1LHC_NAZ"));
        ASSERT_NE(pole, nullptr);
        pole->setFocus();
        pole->ShowEditor();
        pole->InplaceEditor()->selectAll();
        QTest::keyClicks(pole->InplaceEditor(), QStringLiteral("Jiny"));
        TStringGridMuj &grid = *dialog.stGrmLhc;
        // Leaving the field stores "Jiny" in the header. The grid keeps its own copy, and if that
        // still held the old name, storing the grid at close would put the old name back.
        grid.setFocus();
        grid.FocusCell(grid.NajdiSloupec(QStringLiteral("ETAT")), 1);
        grid.InplaceEditor()->selectAll();
        QTest::keyClicks(grid.InplaceEditor(), QStringLiteral("77"));
        d.close();
    });
    ZobrazHlavickuANastaveni(mCelek, mVolby, nullptr);
    // Both edits have to survive: the cell from the grid and the name from the field.
    EXPECT_EQ(mCelek.LHC().GetPropertyAsInteger(QStringLiteral("ETAT")), 77);
    EXPECT_TRUE(mCelek.LHC().GetPropertyAsString(QStringLiteral("LHC_NAZ")).contains(QStringLiteral("Jiny")));
}

TEST_F(HlavickaLhc, TheGisTableIsSoughtFromTheFolderOfThePathShown)
{
    const QString gis = QDir(mKopie.Sada()).filePath(QStringLiteral("gis"));
    ASSERT_TRUE(QDir().mkpath(gis));
    // The file name is joined with a backslash, so the dialog has to split this form to find the
    // folder where the search starts.
    Vqv().writeString(Database, QStringLiteral("MARVIK"), mKopie.Sada() + QStringLiteral("\\P0110.dbf"));
    // One answer for each click: the first search picks the folder gis, the second returns an
    // empty name, which means cancelled.
    mUi->pushFileName(gis);
    mUi->pushFileName(QString());
    QStringList cesty;
    NaDialogu([&](QDialog &d) {
        auto &dialog = static_cast<TFHla2000 &>(d);
        dialog.ButNajP0110->click();
        cesty.append(dialog.EdAdrP0110->text());
        dialog.ButNajP0110->click();
        cesty.append(dialog.EdAdrP0110->text());
        dialog.close();
    });
    ZobrazHlavickuANastaveni(mCelek, mVolby, nullptr);
    // The search yields a folder and the dialog adds "\P0110.dbf" to it. Both entries are equal
    // because the second search changed nothing.
    EXPECT_EQ(cesty, QStringList(2, gis + QStringLiteral("\\P0110.dbf"))) << "a cancelled search keeps the path";
    const QStringList zacatky = mUi->texts({Kind::Folder});
    ASSERT_EQ(zacatky.size(), 2);
    // Compared as QDir and not as text, so that a different spelling of the same folder does not
    // matter.
    EXPECT_EQ(QDir(zacatky.first()), QDir(mKopie.Sada()));
    EXPECT_EQ(mUi->captions({Kind::Folder}).first(), QStringLiteral("Vyhledej P0110.DBF ."));
}
