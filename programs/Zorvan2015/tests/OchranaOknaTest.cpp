// The nature-protection dialog, the non-forest dialog and the two module
// tables opened from the main window on a copy of the sample unit
// (compartment 2: stand a/1 with group 1a and the other area 3, stand a/2
// with the non-forest plot 1 of 0.25 ha and the other-land plot 2).

#include "programs/Zorvan2015/dialogs/OchrPrir.h"
#include "programs/Zorvan2015/dialogs/SpBzl200.h"
#include "programs/Zorvan2015/dialogs/TabulkaModulu.h"
#include "programs/Zorvan2015/mainform/f_main.h"
#include "programs/Zorvan2015/tests/OknoNaVzorku.h"
#include "programs/Zorvan2015/tests/VzorovyCelek.h"
#include "programs/Zorvan2015/tests/PrvekPodleTextu.h"

#include "forest/database/tests/RadkyOvr98.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/ui/nastroje/NastaveniUkladani.h"
#include "forest/ui/zobraz/U_ZobrComb.h"
#include "forest/ui/zobraz/U_ZobrazCombo.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"
#include "forest/ui/zobraz/U_ZobrazJednoPole.h"
#include "forest/unit/celek/E_lesCel.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/data/TableModel.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <string_view>

using Kind = platform::ui::ScriptedInteraction::Kind;
using TDruh = TOchranaPrirody::TDruh;

namespace {

/// A key as typed: to the control that has the focus.
void Stiskni(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Some control must have the focus; the tests that use this activate their dialog first.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

/// Types into the cell of the grid's property column as a user does.
void NapisDoBunky(TStringGridMuj &mrizka, const char *property, int radek, const QString &text)
{
    mrizka.setFocus(Qt::MouseFocusReason);
    // The column is found by its property and not by a fixed index, so the tests do not depend on
    // the column order. Row 0 is the header, so the first element is in row 1.
    mrizka.FocusCell(mrizka.NajdiSloupec(QString::fromLatin1(property)), radek);
    mrizka.ShowEditor();
    ASSERT_NE(mrizka.InplaceEditor(), nullptr);
    // Selecting the old text makes the typed one replace it; otherwise 0.5 would be mixed into the
    // 0.25 already there.
    mrizka.InplaceEditor()->selectAll();
    QTest::keyClicks(mrizka.InplaceEditor(), text);
}

/// Types over the text of the dialog's one-cell field.
void NapisDoPole(QDialog &dialog, const char *jmeno, const QString &text)
{
    auto *pole = dialog.findChild<TStringGridMujJednoPole *>(QString::fromLatin1(jmeno));
    ASSERT_NE(pole, nullptr) << jmeno;
    pole->setFocus(Qt::MouseFocusReason);
    pole->ShowEditor();
    // No Enter follows the typing. The tests go on to another control or close the dialog, and the
    // value must be taken over all the same.
    pole->InplaceEditor()->selectAll();
    QTest::keyClicks(pole->InplaceEditor(), text);
}

/// The rows of a stand table of the data folder, as "column=value" texts.
QStringList Radky(const QString &data, const char *tabulka, const QStringList &sloupce)
{
    // Reads the table directly, past the unit's classes, so the saved rows are checked apart from
    // the code that reads them back. The database is declared before the table and so outlives it.
    platform::data::Database db(QStringLiteral("DB_QV98"), data);
    std::unique_ptr<platform::data::Table> t = db.openTable(QString::fromLatin1(tabulka));
    return RadkyTabulky(*t, sloupce);
}

// Keeps the window on compartment 2. The tests choose a stand with VyberPorost, work in a dialog,
// and check the result in memory, in the saved tables through Radky, or in a second unit from
// Znovu.
class OchranaOkna : public OknoNaVzorku
{
protected:
    OchranaOkna()
    {
        OtevriAktivni();
        NastaveniUkladani().PtatSeNaUkladani = false;
        EXPECT_TRUE(ZmenOddeleni(mOkno.get(), *mOkno->LesniCelek(), QStringLiteral("2"), true));
    }
    /// Makes stand `Por` of sub-compartment a current and shows it.
    TPorost &VyberPorost(const char *Por)
    {
        TDilec *dilec = Prvek<TDilec>(Lhc().AktualniOddeleni()->DilecMN(), "DIL", "a");
        // The sub-compartment is made current before the stand, since the window finds the current
        // stand by way of it. The window is refreshed last, when both are set.
        dilec->OwnerOddeleni()->DilecMN()->SetAktualniPrvek(dilec);
        auto *porost = Prvek<TPorost>(dilec->PorostMN(), "POR", Por);
        dilec->PorostMN()->SetAktualniPrvek(porost);
        mOkno->ZobrazAktualniPrvky();
        return *porost;
    }
    void Klikni(const char *Tlacitko) { mOkno->Ovladac<QPushButton>(QString::fromLatin1(Tlacitko))->click(); }
    /// The compartment 2 of the data folder as the program reads it again.
    std::unique_ptr<TLesniCelek> Znovu()
    {
        // The caller has to keep the returned unit as long as it uses elements found in it.
        auto celek = std::make_unique<TLesniCelek>();
        celek->UrciZdroj(false, mKopie.Data(), false, false);
        celek->SetRezimNacitani(0);
        // An EXPECT and not an ASSERT, because the latter returns without a value and cannot stand
        // in a function that has a result.
        EXPECT_NE(celek->NactiAPridejOddeleni(2), nullptr);
        return celek;
    }
};

TEST_F(OchranaOkna, ACodeAddedToAStandGroupInTheDialogIsSavedAndReadBack)
{
    TPorostniSkupina &skupina = *VyberPorost("1").AktualniPorostniSkupina();
    ASSERT_EQ(skupina.PSK().trimmed(), QStringLiteral("1a"));
    NaDialogu([](QDialog &okno) {
        auto &dialog = dynamic_cast<TFOchrPrir &>(okno);
        EXPECT_EQ(dialog.windowTitle(), U("Ochrana přírody"));
        // Where the group lies is only shown; its codes are edited.
        for (const char *jmeno : {"StGrm1ODD", "stGrm1DIL", "StGrm1POR", "StGrmOzn", "StGrmPO_KOD"}) {
            auto *pole = dialog.findChild<TStringGridMujJednoPole *>(QString::fromLatin1(jmeno));
            ASSERT_NE(pole, nullptr) << jmeno;
            // Comparing with a string_view compares the characters; two plain char pointers would
            // be compared as addresses.
            EXPECT_EQ(pole->PouzeCteni(), jmeno != std::string_view("StGrmPO_KOD")) << jmeno;
        }
        EXPECT_EQ(dialog.findChild<TStringGridMujJednoPole *>(QStringLiteral("StGrmOzn"))->StringProperty().trimmed(),
                  QStringLiteral("1a"));
        NapisDoPole(dialog, "StGrmPO_KOD", QStringLiteral("1"));
        TStringGridMuj &evl = *dialog.Mrizka(TDruh::EVL);
        // Entering the empty grid is what creates the row for a new code, so the focus comes
        // before the row count and the typing.
        evl.setFocus(Qt::TabFocusReason);
        EXPECT_EQ(evl.RowCount(), 2) << "the header and the code to fill in";
        NapisDoBunky(evl, "CISLO_LongInt", 1, QStringLiteral("4711"));
        // Closing also ends the entry in the cell still being edited; the code 4711 is not
        // confirmed by a key.
        dialog.close();
        EXPECT_FALSE(dialog.isVisible());
    });
    // Called directly in place of the focus event. It returns after the handler has closed the
    // dialog, so the group can be checked right below.
    mOkno->StGrm1OCHR_PRIREnter();
    EXPECT_EQ(skupina.GetPropertyAsInteger(QStringLiteral("PO_KOD")), 1);
    EXPECT_TRUE(skupina.BylEditovan());
    Klikni("ButUlOdd");
    EXPECT_EQ(mUi->texts({Kind::Message}).last(), U("Oddělení uloženo."));

    // The table keeps the designation padded, hence the space in "PSK= 1a", while the checks on
    // the elements trim it.
    const QStringList radky = Radky(mKopie.Data(), "PS.DB", {"PSK", "EVL_KOD", "PO_KOD"});
    EXPECT_TRUE(radky.contains(QStringLiteral("PSK= 1a EVL_KOD=4711 PO_KOD=1"))) << radky.join(u'\n').toStdString();
    const std::unique_ptr<TLesniCelek> znovu = Znovu();
    TDilec *dilec = Prvek<TDilec>(znovu->LHC().AktualniOddeleni()->DilecMN(), "DIL", "a");
    auto *porost = Prvek<TPorost>(dilec->PorostMN(), "POR", "1");
    auto *nactena = Prvek<TPorostniSkupina>(porost->PorostniSkupinaMN(), "PSK", "1a");
    ASSERT_NE(nactena, nullptr);
    // Joining with a comma shows the whole list, so a second code left behind by mistake would
    // give a text other than 4711.
    EXPECT_EQ(nactena->SpojeneKody(TDruh::EVL, QStringLiteral(",")), QStringLiteral("4711"));
    EXPECT_EQ(nactena->GetPropertyAsInteger(QStringLiteral("PO_KOD")), 1);
}

TEST_F(OchranaOkna, TheGroupIsMarkedEditedOnlyWhenItsProtectionSummaryChanged)
{
    TPorostniSkupina &skupina = *VyberPorost("1").AktualniPorostniSkupina();
    // The three cases run on the same group, so the one that really changes it comes last; its
    // area code 1 stays set afterwards.
    const struct
    {
        const char *Pripad;
        std::function<void(TFOchrPrir &)> Akce;
        bool Editovana;
    } pripady[] = {
        {"nothing", [](TFOchrPrir &) {}, false},
        {"an EVL code left 0", [](TFOchrPrir &d) { d.Mrizka(TDruh::EVL)->setFocus(Qt::TabFocusReason); }, false},
        {"a bird area", [](TFOchrPrir &d) { NapisDoPole(d, "StGrmPO_KOD", QStringLiteral("1")); }, true},
    };
    for (const auto &p : pripady) {
        // The mark is cleared before each dialog, so what is read afterwards comes from this case
        // alone. Entering the EVL grid adds a row with code 0, which must not count as a change.
        skupina.SetBylEditovan(false);
        NaDialogu([&p](QDialog &okno) {
            p.Akce(dynamic_cast<TFOchrPrir &>(okno));
            okno.close();
        });
        mOkno->StGrm1OCHR_PRIREnter();
        EXPECT_EQ(skupina.BylEditovan(), p.Editovana) << p.Pripad;
    }
}

TEST_F(OchranaOkna, EnteringTheProtectionFieldOpensTheDialogAndWithoutAGroupNothingOpens)
{
    bool otevreno = false;
    NaDialogu([&otevreno](QDialog &okno) {
        otevreno = dynamic_cast<TFOchrPrir *>(&okno) != nullptr;
        okno.close();
    });
    Pole("StGrm1OCHR_PRIR").setFocus(Qt::MouseFocusReason);
    // The dialog may open a little after the focus arrives, so events are processed for up to 300
    // x 10 ms, about three seconds, and the loop ends as soon as the handler has run.
    for (int i = 0; i < 300 && !otevreno; ++i)
        QTest::qWait(10);
    EXPECT_TRUE(otevreno);

    TPorost &porost = VyberPorost("1");
    // With its groups freed the stand has no current group, so entering the field has nothing to
    // edit and must return without a dialog.
    porost.PorostniSkupinaMN()->FreeAll();
    ASSERT_EQ(Lhc().AktualniPorostniSkupinaKdyzJe(), nullptr);
    mOkno->StGrm1OCHR_PRIREnter();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(OchranaOkna, PlotsAddedChangedAndDeletedInTheDialogAreExactlyTheRowsSavedAndTheAreasFollow)
{
    VyberPorost("2");
    // Taken before the dialog, because the final check is on the difference: 0.25 becoming 0.5
    // adds 0.25, the new plot adds 0.4, together 0.65.
    const double bezlesiPred = PlochaBezlesi(*Lhc().AktualniOddeleni());
    const double pudaPred = PlochaPUPFL(*Lhc().AktualniOddeleni());
    EXPECT_DOUBLE_EQ(bezlesiPred, 0.25);
    NaDialogu([this](QDialog &okno) {
        auto &dialog = dynamic_cast<TFBzl2000 &>(okno);
        EXPECT_EQ(dialog.windowTitle(), U("Bezlesí, jiné pozemky, ostatní "));
        TStringGridMuj &bezlesi = *dialog.Mrizka(TDruhPlochy::Bezlesi);
        ASSERT_EQ(bezlesi.RowCount(), 2);
        NapisDoBunky(bezlesi, "BZL_P_st", 1, QStringLiteral("0.5"));
        // Down on the last row appends a plot. The key goes to the open cell editor, which has the
        // focus, and the grid has to act on it.
        QTest::keyClick(bezlesi.InplaceEditor(), Qt::Key_Down);
        ASSERT_EQ(bezlesi.RowCount(), 3) << "a provisional plot below";
        // The provisional plot gets its own number here; one that keeps 0 is dropped when the grid
        // is left.
        NapisDoBunky(bezlesi, "BZL", 2, QStringLiteral("5"));
        NapisDoBunky(bezlesi, "BZL_P_st", 2, QStringLiteral("0.4"));
        TStringGridMuj &jine = *dialog.Mrizka(TDruhPlochy::JinyPozemek);
        jine.setFocus(Qt::TabFocusReason);
        jine.FocusCell(0, 1);
        // The answer is queued before the key, since the question is asked and answered while the
        // key is being handled.
        mUi->pushAnswer(platform::ui::Answer::Yes);
        QTest::keyClick(&jine, Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(mUi->captions({Kind::Repeated}).last(), U("Ověření příkazu"));
        EXPECT_TRUE(mUi->texts({Kind::Repeated}).last().startsWith(U("Mám opravdu smazat řádek jiného pozemku ?")));
        EXPECT_EQ(jine.RowCount(), 1);
        dialog.close();
    });
    // The dialog set up above runs within this click. The save follows once it is closed, when the
    // last cell has been taken over.
    Klikni("ButBezl");
    Klikni("ButUlOdd");
    EXPECT_EQ(mUi->texts({Kind::Message}).last(), U("Oddělení uloženo."));

    const QString data = mKopie.Data();
    // The space after the 3 keeps out links such as 30. The rows are sorted because their order in
    // the table is not what is checked.
    QStringList bezlesi = Radky(data, "BEZLESI.DB", {"VAZBA", "BZL", "BZL_P"}).filter(QStringLiteral("VAZBA=3 "));
    bezlesi.sort();
    EXPECT_EQ(bezlesi, (QStringList{"VAZBA=3 BZL=1 BZL_P=0.5", "VAZBA=3 BZL=5 BZL_P=0.4"}));
    // The whole table is compared, so the rows of other stands are shown to be untouched and the
    // deleted plot's row to be gone.
    EXPECT_EQ(Radky(data, "JINE_POZ.DB", {"VAZBA", "JP"}), (QStringList{"VAZBA=1 JP=2", "VAZBA=6 JP=2"}));
    EXPECT_EQ(Radky(data, "OST_POZ.DB", {"VAZBA", "OST"}), (QStringList{"VAZBA=2 OST=3", "VAZBA=8 OST=3"}));
    const std::unique_ptr<TLesniCelek> znovu = Znovu();
    TOddeleni *oddeleni = znovu->LHC().AktualniOddeleni();
    // The reloaded compartment gives 0.5 + 0.4 = 0.9 of non-forest land. The tolerance allows for
    // the error of adding doubles.
    EXPECT_NEAR(PlochaBezlesi(*oddeleni), 0.9, 1e-9);
    EXPECT_NEAR(PlochaPUPFL(*oddeleni), pudaPred + 0.65, 1e-9);
}

TEST_F(OchranaOkna, TheEmptyNonForestGridGetsAProvisionalPlotThatLeavingRemoves)
{
    TPorost &porost = VyberPorost("1");
    ASSERT_EQ(porost.BezlesiMN()->PocetPrvku(), 0);
    // Created here and shown without a modal loop, so the test can look at the plots between one
    // focus change and the next.
    TFBzl2000 dialog(*mOkno->LesniCelek());
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // Focus events reach the grids only in an active window, and the provisional plots depend on
    // them.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.Mrizka(TDruhPlochy::Bezlesi)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(porost.BezlesiMN()->PocetPrvku(), 1);
    EXPECT_EQ(dialog.Mrizka(TDruhPlochy::Bezlesi)->RowCount(), 2);
    TStringGridMuj &jine = *dialog.Mrizka(TDruhPlochy::JinyPozemek);
    jine.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(porost.BezlesiMN()->PocetPrvku(), 0);
    ASSERT_EQ(porost.JinyPozemekMN()->PocetPrvku(), 1) << "entered empty in turn";
    // The provisional plot still has number 0, so a second one would repeat it. Down is refused
    // with a message and the count stays 1.
    Stiskni(Qt::Key_Down);
    EXPECT_EQ(porost.JinyPozemekMN()->PocetPrvku(), 1);
    EXPECT_EQ(mUi->texts({Kind::Message}).last(), U("Jiný pozemek \"0\" existuje. Zobrazuji existujicí jiný pozemek."));
    dialog.close();
    EXPECT_EQ(porost.JinyPozemekMN()->PocetPrvku(), 0) << "the close leaves the grids";
}

TEST_F(OchranaOkna, ClickingTheProtectionCellOpensTheDialogForThatRowsPlot)
{
    TPorost &porost = VyberPorost("2");
    auto *druhy = new TBezlesi;
    porost.BezlesiMN()->SetNextElement(druhy);
    druhy->SetBZL(7);
    // The first plot is made current on purpose: the dialog must open for the plot of the clicked
    // row and not for the one that happened to be current.
    porost.BezlesiMN()->SetAktualniPrvek(PrvkyMnoziny<TBezlesi>(porost.BezlesiMN()).first());
    TFBzl2000 dialog(*mOkno->LesniCelek());
    dialog.show();
    TStringGridMuj &bezlesi = *dialog.Mrizka(TDruhPlochy::Bezlesi);
    ASSERT_EQ(bezlesi.PrvekRadku(2), druhy);
    QString oznaceni;
    // Set before FocusCell, because moving into the protection column already opens the dialog.
    NaDialogu([&oznaceni](QDialog &okno) {
        auto *pole = okno.findChild<TStringGridMujJednoPole *>(QStringLiteral("StGrmOzn"));
        // A missing field gives an empty text, which then fails the comparison with 7 instead of
        // crashing inside the handler.
        oznaceni = pole ? pole->StringProperty() : QString();
        okno.close();
    });
    bezlesi.FocusCell(bezlesi.NajdiSloupec(QStringLiteral("OCHR_PRIR_BZL")), 2);
    EXPECT_EQ(oznaceni.trimmed(), QStringLiteral("7"));
    // The click must also have moved the current plot, from plot 1 to plot 7.
    EXPECT_EQ(porost.BezlesiMN()->AktualniPrvek(), druhy);
}

TEST_F(OchranaOkna, ADoubleClickOnTheKindClearsAnUnlistedKindAndOpensTheListBesideTheCell)
{
    TPorost &porost = VyberPorost("2");
    TBezlesi *plocha = PrvkyMnoziny<TBezlesi>(porost.BezlesiMN()).first();
    const QString druh = QStringLiteral("BZL_DRUH");
    TFBzl2000 dialog(*mOkno->LesniCelek());
    dialog.show();
    TStringGridMuj &bezlesi = *dialog.Mrizka(TDruhPlochy::Bezlesi);
    TComboBoxCiselnikProGrid &combo = *dialog.Combo(TDruhPlochy::Bezlesi);
    const int sloupec = bezlesi.NajdiSloupec(druh);
    // Code 1 is in the list of kinds and stays; 99 is not and is expected to be emptied by the
    // double click.
    const struct
    {
        const char *Kod;
        const char *Zustane;
    } pripady[] = {{"1", "1"}, {"99", ""}};
    for (const auto &p : pripady) {
        plocha->SetPropertyAsString(druh, QString::fromLatin1(p.Kod));
        // The code was written into the element directly, so the grid is refreshed before the cell
        // is used.
        dialog.Zobraz();
        bezlesi.FocusCell(sloupec, 1);
        bezlesi.OnDblClick(sloupec, 1);
        EXPECT_EQ(plocha->GetPropertyAsString(druh).trimmed(), QString::fromLatin1(p.Zustane)) << p.Kod;
        // SirkaSloupcu takes a number of columns, so the index plus one includes the clicked
        // column: for column 2 it adds up columns 0, 1 and 2.
        EXPECT_EQ(combo.x(), bezlesi.x() + bezlesi.SirkaSloupcu(sloupec + 1)) << "at the cell's right edge";
        EXPECT_GT(combo.count(), 0) << "the kinds of the code list";
        // The list is closed and hidden so that the second case starts without it.
        combo.hidePopup();
        combo.hide();
    }
}

TEST_F(OchranaOkna, TheParkEditionShowsTheRegimeColumnAfterTheUseInTwoGrids)
{
    // The edition is switched before the dialog is constructed, so the dialog meets it from the
    // start.
    Lhc().SetPropertyAsBoolean(QStringLiteral("VerzeProZeru1"), true);
    TFBzl2000 dialog(*mOkno->LesniCelek());
    dialog.show();
    const struct
    {
        TDruhPlochy Druh;
        const char *Vyuziti;
        // Null marks the grid that gets no such column; for it the test checks that the column
        // after the use has another heading.
        const char *Rezim;
    } pripady[] = {{TDruhPlochy::Bezlesi, "BZL_VYUZ", "BZL_MNG_REZIM"},
                   {TDruhPlochy::JinyPozemek, "JP_VYUZ", "JP_MNG_REZIM"},
                   {TDruhPlochy::Ostatni, "OST_VYUZ", nullptr}};
    for (const auto &p : pripady) {
        TStringGridMuj &mrizka = *dialog.Mrizka(p.Druh);
        const int vyuziti = mrizka.NajdiSloupec(QString::fromLatin1(p.Vyuziti));
        ASSERT_GE(vyuziti, 0) << p.Vyuziti;
        if (!p.Rezim) {
            EXPECT_NE(mrizka.Cells(vyuziti + 1, 0), QStringLiteral("Mng.r."));
            continue;
        }
        // The position is checked by the property and, on the next line, by the heading, so a
        // column with the right title over the wrong value would fail.
        EXPECT_EQ(mrizka.NajdiSloupec(QString::fromLatin1(p.Rezim)), vyuziti + 1) << p.Rezim;
        EXPECT_EQ(mrizka.Cells(vyuziti + 1, 0), QStringLiteral("Mng.r.")) << p.Rezim;
    }
}

TEST_F(OchranaOkna, TheTwoMenuTablesShowTheirModuleTablesRowForRow)
{
    const struct
    {
        const char *Polozka;
        const char *Titulek;
        TKomponentaOvr98 Tabulka;
    } pripady[] = {{"PLTdleLT1", "PLT dle LT", TKomponentaOvr98::Tb_PLT_LT},
                   {"Sml1", "Smluvně chráněná území", TKomponentaOvr98::Tb_cisSchu}};
    for (const auto &p : pripady) {
        // The menu entry is looked up by its object name, which does not depend on the text shown.
        // It stays null when there is none, and the assertion below stops the test.
        QAction *polozka = nullptr;
        for (QAction *akce : mOkno->PopupCisDEZ()->actions())
            if (akce->objectName() == QLatin1StringView(p.Polozka))
                polozka = akce;
        ASSERT_NE(polozka, nullptr) << p.Polozka;
        EXPECT_TRUE(polozka->isEnabled()) << p.Polozka;
        // Not a possible row count, so a dialog that never opened fails the comparison even with
        // an empty table.
        int radku = -1;
        QSize velikost;
        QString titulek;
        NaDialogu([&](QDialog &okno) {
            auto &tabulka = dynamic_cast<TFTabulkaModulu &>(okno);
            // The values are copied out here and compared after trigger() returns, when the dialog
            // is already closed.
            radku = tabulka.DBGrid1()->model()->rowCount();
            velikost = tabulka.size();
            titulek = tabulka.windowTitle();
            okno.close();
        });
        polozka->trigger();
        EXPECT_EQ(titulek, U(p.Titulek));
        EXPECT_EQ(velikost, QSize(696, 480));
        // The expected count is read from the module table itself, so the test holds whatever
        // number of rows the table has.
        EXPECT_EQ(radku, mOkno->LesniCelek()->DejOvr98().OtevriTabulku(p.Tabulka).recordCount()) << p.Polozka;
    }
}

} // namespace
