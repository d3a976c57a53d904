/*
 * Clicks the main window's buttons and triggers its menu actions, then checks the menus, the
 * focus, the recorded messages and the stand data that result. The base fixture builds the window
 * over temporary code lists and no unit; a test that needs stand data calls Celek, and one that
 * depends on the focus or on an open menu calls Ukaz before it clicks. The derived fixture shows
 * one element in both a single-field control and a grid, so the colour command can be aimed at
 * either by the name of the field last left.
 */
#include "programs/Zorvan2015/mainform/f_main.h"

#include "programs/Zorvan2015/tests/CelekVPameti.h"
#include "programs/Zorvan2015/tests/CiselnikyOkna.h"
#include "programs/Zorvan2015/tests/PrvekPodleTextu.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/tests/LesniTestPrvky.h"
#include "forest/ui/nastroje/ForestUiClasses.h"
#include "forest/ui/zobraz/U_Zobraz.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"
#include "forest/ui/zobraz/U_ZobrazJednoPole.h"
#include "framework/elements/Worlds.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

/// The main window as its frame makes it, over a unit in memory once
/// `Celek` has filled one.
class MainWindowCommands : public LesniTest
{
protected:
    MainWindowCommands() : mSvet(std::make_unique<DEDEDirar>())
    {
        RegisterForestUiClasses();
        RegisterLesOddClasses();
        SetTheWorld(mSvet.get());
        ZapisCiselnikyOkna(mSlozka.path());
        NastavMistaVyhledavani({mSlozka.path(), mSlozka.path(), mSlozka.path()});
        mOkno = std::make_unique<TMainForm>();
        // Both menus are taken from the window, so this has to follow its construction, and the
        // pointers are of no use once mOkno is gone.
        mAkce = mOkno->PopupMenu1();
        mCisDEZ = mOkno->PopupCisDEZ();
    }
    // The body runs before the members are destroyed, so the global pointer is cleared while mSvet
    // still exists.
    ~MainWindowCommands() override { SetTheWorld(nullptr); }

    /// One storey of 2.5 ha with `drevin` species lines, shown in the window.
    void Celek(int drevin = 2)
    {
        // mEtaz is replaced on each call, so a test that calls this twice works with the storey of
        // the latest one.
        mEtaz = NaplnCelek(mCelek, nullptr, drevin);
        mEtaz->SetPropertyAsString(QStringLiteral("ETAZ_PS"), QStringLiteral("2.5"));
        mOkno->NastavLesniCelek(&mCelek);
        mOkno->ZobrazAktualniPrvky();
    }
    [[nodiscard]] TStringGridMujJednoPole *Pole(const char *jmeno) const
    {
        return mOkno->Ovladac<TStringGridMujJednoPole>(QString::fromLatin1(jmeno));
    }
    QPushButton *Tlacitko(const char *jmeno) const { return mOkno->Ovladac<QPushButton>(QString::fromLatin1(jmeno)); }
    static QStringList Povolene(const QMenu &menu)
    {
        QStringList povolene;
        for (const QAction *a : menu.actions())
            if (a->isEnabled())
                povolene.append(a->text());
        return povolene;
    }
    /// Shows the window as the active one. Without a unit its start-up
    /// finds no data folder and closes it; the next showing stays.
    void Ukaz()
    {
        mOkno->show();
        // The count bounds the wait: a window that stays open would otherwise keep the loop
        // running.
        for (int i = 0; i < 20 && mOkno->isVisible(); ++i)
            QCoreApplication::processEvents();
        mOkno->show();
        QApplication::setActiveWindow(mOkno.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(mOkno.get()));
    }
    /// Whether the focus is in the control (a grid's cell editor counts).
    [[nodiscard]] static bool MaFokus(const QWidget *ovladac)
    {
        const QWidget *fokus = QApplication::focusWidget();
        // isAncestorOf is false for the widget itself, hence the separate comparison. With no
        // focused widget at all the answer is false.
        return fokus && (fokus == ovladac || ovladac->isAncestorOf(fokus));
    }

    // Members are destroyed in reverse order: the window goes before the unit it was given, and
    // the folder with the code lists goes last.
    QTemporaryDir mSlozka;
    std::unique_ptr<DEDEDirar> mSvet;
    TLesniCelek mCelek;
    TEtaz *mEtaz = nullptr;
    std::unique_ptr<TMainForm> mOkno;
    QMenu *mAkce = nullptr;
    QMenu *mCisDEZ = nullptr;
};

TEST_F(MainWindowCommands, BindsItsCommandsAndKeepsThoseOfLaterWorkDisabled)
{
    for (const char *jmeno : {"ButAkce", "ButPror", "ButTV", "ButTO", "ButZales", "Button9", "Button8", "ButCisDEZ",
                              "ButUlOdd", "ButZaloh", "ButKopPor", "ButKopPSK", "ButBezl", "ButCoJeNov",
                              "ButNacPlochy"})
        EXPECT_TRUE(Tlacitko(jmeno)->isEnabled()) << jmeno;
    // Texts and their order are both compared, so enabling, renaming or moving an action means
    // changing this list too.
    EXPECT_EQ(Povolene(*mAkce),
              (QStringList{U("Výpočet zastoupení, zakmenění"), U("Výpočet bonit"),
                           U("Určení kategorie porostu , zvl.statutu a ochr. přírody"),
                           U("Určení hospodářského souboru"), U("Návrh hospodářských opatření"),
                           U("Uprav ID v ODDELENI.DB"), U("Vlož porost do dílce"), U("První znak PSK dle Hoval"),
                           U("Vygeneruj data pro Hoval")}));
    EXPECT_EQ(Povolene(*mCisDEZ),
              (QStringList{U("Číselníky hosp.souborů"), U("MZD dle LT a HS"), U("Seznam kategorií porostů"), U("Číselník majetků"),
                           U("Číselník OLH"), U("Číselník katastrů"), U("Číselník správ a revírů"),
                           U("Meze bezlesí, jiných a ost. "), U("Probírky"), U("PLT dle  LT"), U("Smluv.chr.území"),
                           U("Ktg, zvlst a ochr. prir.")}));
}

TEST_F(MainWindowCommands, MenusOpenJustBelowTheirButtons)
{
    Ukaz();
    for (const auto &[jmeno, menu] : {std::pair{"ButAkce", mAkce}, std::pair{"ButCisDEZ", mCisDEZ}}) {
        QPushButton *button = Tlacitko(jmeno);
        // The click has to return with the menu still open for the next checks to run. A menu that
        // blocked until closed would hold the test here.
        button->click();
        EXPECT_TRUE(menu->isVisible()) << jmeno;
        EXPECT_EQ(menu->pos().y(), button->mapToGlobal(QPoint(0, button->height())).y()) << jmeno;
        menu->close();
    }
}

TEST_F(MainWindowCommands, WithoutAUnitTheCommandsChangeNothingAndProposalsStillFocusTheirField)
{
    Ukaz();
    // Counted after the window is shown, so messages from its start-up do not enter the
    // comparison.
    const qsizetype zprav = mInteraction->records().size();
    for (QAction *a : mAkce->actions())
        a->trigger();
    Tlacitko("Button9")->click();
    EXPECT_EQ(mInteraction->records().size(), zprav);
    // Without a storey there is nothing to propose, yet the focus still has to move to the field.
    Tlacitko("ButPror")->click();
    EXPECT_TRUE(MaFokus(Pole("StGrm1PRO_POC")));
}

TEST_F(MainWindowCommands, ProposalsFocusTheFieldThatCompletesThemAndCancellingLeavesTheFocus)
{
    // Ma tells whether the storey now holds the proposal. The members Tlacitko and Pole hide the
    // fixture's methods of the same names only inside this struct; the test body still calls the
    // methods.
    struct Pripad
    {
        const char *Tlacitko, *Pole;
        bool (*Ma)(TEtaz &);
    };
    const Pripad pripady[] = {
        {"ButPror", "StGrm1PRO_POC", [](TEtaz &e) { return CisloVlastnosti(&e, QStringLiteral("PRO_P")) > 0; }},
        {"ButTO", "StGrm1TO_NAL", [](TEtaz &e) { return CisloVlastnosti(&e, QStringLiteral("TO_P")) > 0; }},
        {"ButZales", "StGrm1ZAL_DRUH", [](TEtaz &e) { return e.ZalesneniMN()->GetCount() > 0; }},
    };
    Celek();
    Ukaz();
    for (const Pripad &c : pripady) {
        QPushButton *button = Tlacitko(c.Tlacitko);
        button->click();
        EXPECT_TRUE(c.Ma(*mEtaz)) << c.Tlacitko;
        EXPECT_TRUE(MaFokus(Pole(c.Pole))) << c.Tlacitko;
        // The same button withdraws what it proposed, so each case leaves the storey without its
        // proposal, and the focus ends on the button instead of in the field.
        button->click();
        EXPECT_FALSE(c.Ma(*mEtaz)) << c.Tlacitko;
        EXPECT_EQ(QApplication::focusWidget(), button) << c.Tlacitko;
    }
    // The loop ended with this proposal withdrawn, so one more click makes it again. The field's
    // text then shows that the window was refreshed and not only the storey changed.
    Tlacitko("ButPror")->click();
    EXPECT_EQ(Pole("StGrm1PRO_POC")->Cells(0, 0).trimmed(), QStringLiteral("1")) << "the window shows the proposal";
}

TEST_F(MainWindowCommands, PokShowsTheVolumeTextOfTheCurrentSpeciesLineOnly)
{
    for (const int drevin : {0, 2}) {
        Celek(drevin);
        const qsizetype zprav = mInteraction->records().size();
        Tlacitko("Button9")->click();
        TDrevina *drevina = mCelek.LHC().AktualniDrevinaKdyzJe();
        // Confirms the two set-ups before they are relied on: 0 lines give no current species and
        // no new message, 2 lines give a current species and exactly one message.
        ASSERT_EQ(drevina != nullptr, drevin > 0);
        EXPECT_EQ(mInteraction->records().size(), zprav + (drevina ? 1 : 0)) << drevin;
        if (drevina) {
            EXPECT_EQ(mInteraction->records().last().text, drevina->GetPropertyAsString(QStringLiteral("HMOT_XML")));
        }
    }
}

TEST_F(MainWindowCommands, TheManagementSetCommandShowsItsFieldsAgain)
{
    Celek();
    mEtaz->SetPropertyAsInteger(QStringLiteral("OBMYTI"), 77);
    mOkno->ZobrazAktualniPrvky();
    Ukaz();
    TStringGridMujJednoPole *obmyti = Pole("StGrm1OBMYTI");
    ASSERT_EQ(obmyti->Cells(0, 0).trimmed(), QStringLiteral("77"));
    // The storey changes without a refresh, so the field still shows 77 and only the command can
    // bring it up to date.
    mEtaz->SetPropertyAsInteger(QStringLiteral("OBMYTI"), 123);
    // Cleared after the property was set, so the flag found at the end has to come from the
    // command.
    mEtaz->SetBylEditovan(false);
    // The index counts every entry of the menu, disabled ones too, so inserting an action before
    // this one makes the test trigger another command.
    mAkce->actions().value(3)->trigger();
    // Compared with the field's own property and not with 123, because the command may set the
    // value itself; all that matters is that the cell is current and no longer 77.
    EXPECT_EQ(obmyti->Cells(0, 0), obmyti->StringProperty());
    EXPECT_NE(obmyti->Cells(0, 0).trimmed(), QStringLiteral("77"));
    EXPECT_TRUE(mEtaz->BylEditovan());
}

class ColourCommand : public MainWindowCommands
{
protected:
    ColourCommand()
    {
        mPrvek = Pridej(mMnozina, QStringLiteral("1"), QStringLiteral("12.5"), 3);
        ZajistiVlastnosti(mPrvek);
        mPole = new TStringGridMujJednoPole(mOkno.get());
        // The command finds its target by object name: this name alone for a single field, and the
        // grid's name, a '#' and the property for a column, as in "stGrmTest#HODNOTA". The names
        // here and in the tests have to agree.
        mPole->setObjectName(QStringLiteral("StGrm1HODNOTA"));
        mPole->setGeometry(0, 40, 60, 20);
        mPole->SetPrvek(mPrvek);
        mPole->SetJmenoProperty(QStringLiteral("HODNOTA"));
        mGrid = new TStringGridMuj(mOkno.get());
        mGrid->setObjectName(QStringLiteral("stGrmTest"));
        mGrid->SetObLesMN(&mMnozina);
        mGrid->VytvorSloupce();
        mGrid->ObnovVse();
        // Row 0 is the header, so row 1 is the row of mPrvek, the only element of the set.
        mGrid->SetLRow(1);
    }
    [[nodiscard]] TBarva Barva() const { return BarvaProperty(mPrvek, QStringLiteral("HODNOTA")); }

    TTestMN mMnozina;
    TTestPrvek *mPrvek = nullptr;
    TStringGridMujJednoPole *mPole = nullptr;
    TStringGridMuj *mGrid = nullptr;
};

TEST_F(ColourCommand, BeforeAnyFieldWasLeftDoesNothing)
{
    // Aqua is one of the two colours the command swaps, so finding it unchanged shows that no swap
    // took place.
    NastavBarvuProperty(mPrvek, QStringLiteral("HODNOTA"), clAqua);
    mPrvek->SetBylEditovan(false);
    Tlacitko("Button8")->click();
    EXPECT_EQ(Barva(), clAqua);
    EXPECT_FALSE(mPrvek->BylEditovan());
}

TEST_F(ColourCommand, TwiceGivesTheFirstColourBackAndTheElementStaysEdited)
{
    struct Pripad
    {
        const char *Pole;
        TBarva Prvni, Druha;
    };
    // Both starting colours are tried through both kinds of control, since the swap has to work in
    // either direction.
    const Pripad pripady[] = {
        {"StGrm1HODNOTA", clAqua, clYellow},
        {"StGrm1HODNOTA", clYellow, clAqua},
        {"stGrmTest#HODNOTA", clAqua, clYellow},
        {"stGrmTest#HODNOTA", clYellow, clAqua},
    };
    for (const Pripad &c : pripady) {
        NastavBarvuProperty(mPrvek, QStringLiteral("HODNOTA"), c.Prvni);
        mPrvek->SetBylEditovan(false);
        NastavPosledniOpustenePole(QString::fromLatin1(c.Pole));
        Tlacitko("Button8")->click();
        EXPECT_EQ(Barva(), c.Druha) << c.Pole;
        EXPECT_TRUE(mPrvek->BylEditovan()) << c.Pole;
        // Cleared between the clicks: the second one restores the original colour and must still
        // mark the element as edited by itself. For the first case the colour runs aqua, yellow,
        // aqua.
        mPrvek->SetBylEditovan(false);
        Tlacitko("Button8")->click();
        EXPECT_EQ(Barva(), c.Prvni) << c.Pole;
        EXPECT_TRUE(mPrvek->BylEditovan()) << c.Pole;
    }
    // Eight clicks later the value is what it was; only its colour was touched.
    EXPECT_EQ(mPole->Cells(0, 0), QStringLiteral("12.5"));
}

TEST_F(ColourCommand, WorksOnTheFieldItsClickLeaves)
{
    Ukaz();
    NastavBarvuProperty(mPrvek, QStringLiteral("HODNOTA"), clAqua);
    mPole->setFocus();
    // No field name is set by hand here. The click takes the focus from mPole, leaving it records
    // the name, and the command has to read that name afterwards, or it would miss the field.
    Tlacitko("Button8")->click();
    EXPECT_EQ(PosledniOpustenePole(), QStringLiteral("StGrm1HODNOTA"));
    EXPECT_EQ(Barva(), clYellow);
}

} // namespace
