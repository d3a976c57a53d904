// The main window's frame, its settings of the monitor, the full redisplay
// of a unit in memory in each edition and the proportional resize.

#include "programs/Zorvan2015/mainform/f_main.h"
#include "programs/Zorvan2015/tests/CelekVPameti.h"
#include "programs/Zorvan2015/tests/CiselnikyOkna.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/prezcele/LHCPrezCele.h"
#include "forest/ui/nastroje/ForestUiClasses.h"
#include "forest/ui/zobraz/U_ZobrazCombo.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"
#include "forest/ui/zobraz/U_ZobrazJednoPole.h"
#include "forest/unit/celek/E_lesCel.h"
#include "framework/elements/Worlds.h"
#include "platform/text/IniFile.h"
#include "platform/ui/ScopedInteraction.h"
#include "platform/ui/qt/tests/WindowShots.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

class MainFormTest : public ::testing::Test
{
protected:
    // Sets up what a window needs before it is built: registered classes, a current world, and
    // code lists written to a temporary folder. All three search places point to that folder, so
    // the lists and vqv.ini are taken from there.
    MainFormTest() : mSvet(std::make_unique<DEDEDirar>())
    {
        RegisterForestUiClasses();
        RegisterLesOddClasses();
        SetTheWorld(mSvet.get());
        ZapisCiselnikyOkna(mSlozka.path());
        NastavMistaVyhledavani({mSlozka.path(), mSlozka.path(), mSlozka.path()});
    }
    // The body of a destructor runs before the members are destroyed, so the global pointer is
    // cleared while mSvet still exists.
    ~MainFormTest() override { SetTheWorld(nullptr); }

    // Writes one setting to vqv.ini in the test's folder. Call it before building the window that
    // is to follow the setting.
    void Nastav(const QString &sekce, const QString &klic, const QString &hodnota)
    {
        platform::text::IniFile(mSlozka.filePath(QStringLiteral("vqv.ini"))).writeString(sekce, klic, hodnota);
    }

    /// A window over a unit in memory of the edition, shown once.
    std::unique_ptr<TMainForm> Okno(const char *vydani, int drevin = 3)
    {
        // The unit is filled before the window is given it. The storey that comes back is kept so
        // that a test can check that a field shows that very object. A null edition stands for the
        // standard one.
        mEtaz = NaplnCelek(mCelek, vydani, drevin);
        auto okno = std::make_unique<TMainForm>();
        okno->NastavLesniCelek(&mCelek);
        // Qt reports a child widget as visible only while its window is shown, so the isVisible()
        // checks in the tests depend on this call.
        okno->show();
        okno->ZobrazAktualniPrvky();
        return okno;
    }

    static TStringGridMuj &Mrizka(const TMainForm &okno, const char *jmeno)
    {
        auto *mrizka = okno.Ovladac<TStringGridMuj>(QString::fromLatin1(jmeno));
        EXPECT_NE(mrizka, nullptr) << jmeno;
        return *mrizka;
    }
    static TStringGridMujJednoPole *Pole(const TMainForm &okno, const char *jmeno)
    {
        return okno.Ovladac<TStringGridMujJednoPole>(QString::fromLatin1(jmeno));
    }
    /// The captions of the species grid's shown columns.
    static QStringList Sloupce(const TMainForm &okno)
    {
        TStringGridMuj &mrizka = Mrizka(okno, "stGrmDrevina");
        QStringList nadpisy;
        // Cells takes the column first, then the row; row 0 holds the captions.
        for (int sloupec = 0; sloupec < mrizka.ColCount(); ++sloupec)
            nadpisy << mrizka.Cells(sloupec, 0);
        return nadpisy;
    }

    // Members are destroyed in reverse order, so the scripted service, being first, outlives the
    // world and the unit.
    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mSlozka;
    std::unique_ptr<DEDEDirar> mSvet;
    // The windows get only a pointer to this unit. They are local to the tests and so are gone
    // before it is destroyed.
    TLesniCelek mCelek;
    // Not owned, and null until Okno() has filled the unit.
    TEtaz *mEtaz = nullptr;
};

// The window has no unit here and is never shown, so this covers what the constructor alone sets
// up, at the basic size of 734 x 519.
TEST_F(MainFormTest, TheFrameHasItsCommandBarUnitButtonsNoticesAndPopupMenus)
{
    TMainForm okno;
    EXPECT_EQ(okno.size(), QSize(734, 519));
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Zorvan 2011"));
    EXPECT_FALSE(okno.Sirokouhly());
    struct Tlacitko
    {
        const char *jmeno;
        const char *popisek;
        QRect misto;
    };
    // Positions and sizes are those of the unscaled layout. The other tests scale from them, for
    // example the width 41 of ButAkce.
    for (const Tlacitko &t : {Tlacitko{"ButUlOdd", "Ulož oddělení", {0, 0, 73, 25}},
                              Tlacitko{"ButAkce", "Akce", {75, 0, 41, 25}},
                              Tlacitko{"ButNacPlochy", "Načtení ploch", {330, 0, 73, 25}},
                              Tlacitko{"ButSvet", "Svět", {531, 0, 33, 25}},
                              Tlacitko{"ButHlavLHC", "Hlavička LHC", {645, 0, 69, 16}},
                              Tlacitko{"ButCoJeNov", "Co je nového", {645, 48, 69, 16}}}) {
        auto *tlacitko = okno.Ovladac<QPushButton>(QString::fromLatin1(t.jmeno));
        ASSERT_NE(tlacitko, nullptr) << t.jmeno;
        EXPECT_EQ(tlacitko->text(), QString::fromUtf8(t.popisek));
        EXPECT_EQ(tlacitko->geometry(), t.misto) << t.jmeno;
    }
    EXPECT_FALSE(okno.Ovladac<QPushButton>(QStringLiteral("ButBezl"))->isEnabled());
    for (const char *jmeno : {"ButPrOdd", "ButPrDil", "ButPrPor", "ButKopPor", "ButPrPSK", "ButKopPSK", "ButPrEtaz"})
        EXPECT_EQ(okno.Ovladac<QPushButton>(QString::fromLatin1(jmeno))->size(), QSize(22, 20)) << jmeno;
    EXPECT_TRUE(okno.Ovladac<QLabel>(QStringLiteral("LFileVersion"))->text().startsWith(u"Verze:"));
    EXPECT_EQ(okno.Panel1()->geometry(), QRect(0, 26, 717, 455));
    EXPECT_EQ(okno.Ovladac<QLabel>(QStringLiteral("L_Odkor"))->text(), QStringLiteral("Odkorněno"));

    // QMenu::actions() returns separators as well, with an empty text, so the counts below include
    // any there are.
    const auto popisky = [](const QMenu *menu) {
        QStringList texty;
        for (const QAction *akce : menu->actions())
            texty << akce->text();
        return texty;
    };
    // The count is asserted first because first(), last() and an index are valid only on a list
    // that is long enough.
    ASSERT_EQ(popisky(okno.PopupMenu1()).size(), 9);
    EXPECT_EQ(popisky(okno.PopupMenu1()).first(), QStringLiteral("Výpočet zastoupení, zakmenění"));
    EXPECT_EQ(popisky(okno.PopupMenu1()).last(), QStringLiteral("Vygeneruj data pro Hoval"));
    ASSERT_EQ(popisky(okno.PopupCisDEZ()).size(), 12);
    EXPECT_EQ(popisky(okno.PopupCisDEZ())[9], QStringLiteral("PLT dle  LT"));
    EXPECT_EQ(okno.PopupCisDEZ()->actions()[2]->objectName(), QStringLiteral("se1"));
    // Checked last, so it covers everything above: building the frame must not show the user any
    // message.
    EXPECT_TRUE(mUi->texts({platform::ui::ScriptedInteraction::Kind::Message}).isEmpty());
}

// Each row writes the settings and builds a new window. Width and height of 0, of letters or of
// nothing fall back to 734 x 519, while 800 x 600 is taken as given. Only ANO in capitals turns on
// the scaled layout.
TEST_F(MainFormTest, OnlyAnUpperCaseAnoTurnsTheWideScreenLayoutOn)
{
    struct Pripad
    {
        const char *sirokouhly;
        const char *sirka;
        const char *vyska;
        bool zapnuto;
        QSize velikost;
        // Height divided by width as configured, not as the window ends up. In the last row it is
        // 600 / 800 = 0.75, although the window measures 670 x 565; the reference width likewise
        // stays 800.
        double pomer;
        int referencni;
    };
    for (const Pripad &p : {Pripad{"ano", "0", "0", false, {734, 519}, 519.0 / 734, 734},
                            Pripad{"NE", "abc", "", false, {734, 519}, 519.0 / 734, 734},
                            Pripad{"NE", "800", "600", false, {800, 600}, 600.0 / 800, 800},
                            Pripad{"ANO", "800", "600", true, {670, 565}, 600.0 / 800, 800}}) {
        // The switch is written under MONITOR and the two sizes under monitor, and the window has
        // to pick up both spellings.
        Nastav(QStringLiteral("MONITOR"), QStringLiteral("Sirokouhly"), QString::fromLatin1(p.sirokouhly));
        Nastav(QStringLiteral("monitor"), QStringLiteral("SirkaHlavnihoFormulare"), QString::fromLatin1(p.sirka));
        Nastav(QStringLiteral("monitor"), QStringLiteral("VyskaHlavnihoFormulare"), QString::fromLatin1(p.vyska));
        TMainForm okno;
        EXPECT_EQ(okno.Sirokouhly(), p.zapnuto) << p.sirokouhly;
        EXPECT_EQ(okno.size(), p.velikost) << p.sirka;
        EXPECT_DOUBLE_EQ(okno.PomerVyskyKSirce(), p.pomer);
        EXPECT_EQ(okno.ReferencniSirka(), p.referencni);
        const int sirkaAkce = okno.Ovladac<QPushButton>(QStringLiteral("ButAkce"))->width();
        // Widths are rounded to whole pixels and shrink only in the wide layout. The 800 x 600 row
        // without it keeps 41.
        EXPECT_EQ(sirkaAkce, p.zapnuto ? 34 : 41) << "41 x 0.82 = 33.62";
        if (p.zapnuto) {
            EXPECT_EQ(okno.Panel1()->size(), QSize(637, 485));
            EXPECT_EQ(okno.Ovladac<QPushButton>(QStringLiteral("ButTV"))->x(), 170) << "207 x 0.82 = 169.74";
            EXPECT_EQ(okno.Ovladac<QPushButton>(QStringLiteral("ButAkce"))->font().family(),
                      QStringLiteral("MS Sans Serif"));
        }
    }
}

// The standard edition must hide the fields that belong to the others. Several of those listed
// here are expected to be visible in the edition tests below.
TEST_F(MainFormTest, TheStandardEditionShowsItsCaptionAndNoEditionField)
{
    const auto okno = Okno(nullptr);
    EXPECT_TRUE(okno->windowTitle().startsWith(u"Zorvan 20"));
    EXPECT_TRUE(okno->windowTitle().endsWith(u" /data/lhc"));
    for (const char *jmeno : {"StGrm1Vyb_Les", "stGrm1Face", "StGrm1MNG_REZIM", "stGrm1KodPrirStan", "StGrm1STR_VRS",
                              "StGrm1ZONACE", "StGrm1TypManag"})
        EXPECT_FALSE(Pole(*okno, jmeno)->isVisible()) << jmeno;
    EXPECT_TRUE(Pole(*okno, "StGrm1PLT")->isVisible());
    // Compares addresses: the field has to be on the unit's own element, not on an equal one.
    EXPECT_EQ(Pole(*okno, "StGrm1ODD")->Prvek(), mCelek.LHC().AktualniOddeleniKdyzJe());
    EXPECT_EQ(Pole(*okno, "StGrm1ETAZ")->Prvek(), mEtaz);
    // Okno() fills three species lines by default, and with the header that makes 4 rows.
    EXPECT_EQ(Mrizka(*okno, "stGrmDrevina").RowCount(), 4) << "the header and three species lines";
    EXPECT_FALSE(Pole(*okno, "StGrm1ETAZ")->PouzeCteni());
    EXPECT_FALSE(Mrizka(*okno, "stGrmPoskozeni").isVisible());
    EXPECT_EQ(Pole(*okno, "StGrm1Etaz_ZAS_HA")->JmenoProperty(), QStringLiteral("Etaz_ZAS_HARozpocit"));
    platform::ui::tests::saveWindowShot(*okno, QStringLiteral("Zorvan2015.Standard"));

    // A field's request for the window after its rules ran shows the unit again.
    okno->setWindowTitle(QString());
    // The caption was emptied first, so the path can return only if this call displays the whole
    // unit again.
    ObnovFormular(Pole(*okno, "StGrm1ETAZ"));
    EXPECT_TRUE(okno->windowTitle().endsWith(u" /data/lhc"));
}

TEST_F(MainFormTest, ZelvoryShowsTheDiameterClassColumnsOnASelectionForest)
{
    // Set before Okno() fills the unit, so the value also has to survive the filling.
    mCelek.LHC().AktualniPorostVzdy()->SetPropertyAsString(QStringLiteral("Vyb_Les"), QStringLiteral("A"));
    const auto okno = Okno("VerzeProSLPZelvory");
    EXPECT_TRUE(okno->windowTitle().startsWith(u"Zorvan 2003 Verze pro ŠLP Zelvory "));
    const QStringList sloupce = Sloupce(*okno);
    // The selection forest layout has TVyb and six diameter classes, which take the place of the
    // ordinary columns checked in the next loop.
    for (const char *nadpis : {"TVyb", "8-16cm", "16-24cm", "24-36cm", "36-52cm", "52-72cm", "72cm +"})
        EXPECT_TRUE(sloupce.contains(QString::fromLatin1(nadpis))) << nadpis;
    for (const char *nadpis : {"D", "H", "Vtab", "%", "TV/Ha", "TV", "TO"})
        EXPECT_FALSE(sloupce.contains(QString::fromLatin1(nadpis))) << nadpis;
    EXPECT_TRUE(Pole(*okno, "StGrm1Vyb_Les")->isVisible());
    platform::ui::tests::saveWindowShot(*okno, QStringLiteral("Zorvan2015.Zelvory"));

    // The edition alone does not choose the columns. With the mark cleared on the stand, the next
    // display of the same window returns to the ordinary ones, H among them and TVyb gone.
    mCelek.LHC().AktualniPorostKdyzJe()->SetPropertyAsString(QStringLiteral("Vyb_Les"), QString());
    okno->ZobrazAktualniPrvky();
    EXPECT_TRUE(Sloupce(*okno).contains(QStringLiteral("H")));
    EXPECT_FALSE(Sloupce(*okno).contains(QStringLiteral("TVyb")));
}

TEST_F(MainFormTest, TarvpShowsTheNeedleColumnAndItsFields)
{
    // The edition key and the caption differ: VerzeProZeru1 is the one that calls itself TARVP.
    const auto okno = Okno("VerzeProZeru1");
    EXPECT_TRUE(okno->windowTitle().startsWith(u"Zorvan  Verze pro TARVP "));
    // The needle column appears under the short caption, so the long one must be absent.
    EXPECT_TRUE(Sloupce(*okno).contains(QStringLiteral("jhl.")));
    EXPECT_FALSE(Sloupce(*okno).contains(QStringLiteral("jehlnevi")));
    EXPECT_EQ(okno->Ovladac<QLabel>(QStringLiteral("LHS"))->text(), QStringLiteral("TVL"));
    for (const char *jmeno : {"StGrm1MNG_REZIM", "stGrm1KodPrirStan", "stGrm1KodLokDruh", "StGrm1STR_VRS", "StGrm1ZONACE"})
        EXPECT_TRUE(Pole(*okno, jmeno)->isVisible()) << jmeno;
    EXPECT_FALSE(Mrizka(*okno, "stGrmCISLO_TEL").isVisible());
    platform::ui::tests::saveWindowShot(*okno, QStringLiteral("Zorvan2015.TARVP"));
}

TEST_F(MainFormTest, HovalRenamesTheManagementSetAndSpansTheDamageGridOverFourColumns)
{
    // Has to be set before Okno(), which already displays the unit and decides there whether the
    // damage grid is shown.
    PrepinaceRadku().ZobrazovatPoskozeniSwitch = true;
    const auto okno = Okno("VerzeProHoval");
    EXPECT_TRUE(okno->windowTitle().startsWith(u"Zorvan 2003 Verze pro HOVAL "));
    EXPECT_EQ(okno->Ovladac<QLabel>(QStringLiteral("LHS"))->text(), QStringLiteral("VTVL(HS)"));
    EXPECT_EQ(okno->Ovladac<QLabel>(QStringLiteral("LCil_HS"))->text(), QStringLiteral("TVL"));
    TStringGridMuj &dreviny = Mrizka(*okno, "stGrmDrevina");
    TStringGridMuj &poskozeni = Mrizka(*okno, "stGrmPoskozeni");
    // The column is looked up by its property name, since its position depends on which columns
    // the edition shows.
    const int c = dreviny.NajdiSloupec(QStringLiteral("Poskozeni_Ciselne_Prelamane"));
    // The width check below reads the columns c - 3 to c, so a smaller index, or a column not
    // found, must stop the test here.
    ASSERT_GE(c, 3);
    EXPECT_TRUE(poskozeni.isVisible());
    EXPECT_EQ(poskozeni.width(), dreviny.ColWidths(c) + dreviny.ColWidths(c - 1) + dreviny.ColWidths(c - 2)
                                     + dreviny.ColWidths(c - 3));
    EXPECT_EQ(poskozeni.x(), dreviny.x() + dreviny.SirkaSloupcu(c - 1));
    // The damage grid lies over the species grid and must not reach below its bottom edge.
    EXPECT_LE(poskozeni.y() + poskozeni.height(), dreviny.y() + dreviny.height());
    EXPECT_EQ(poskozeni.RowCount(), 2) << "an empty damage line to type into";
    EXPECT_FALSE(Sloupce(*okno).contains(QStringLiteral("Vtab")));
    for (const char *jmeno : {"stGrm1Face", "stGrm1BotanLok", "StGrm1TypManag"})
        EXPECT_TRUE(Pole(*okno, jmeno)->isVisible()) << jmeno;
    // StGrm1PLT, for one, is visible in the standard edition, so its absence here is the edition's
    // doing.
    for (const char *jmeno : {"StGrm1PLT", "StGrm1VEK", "StGrm1OBMYTI", "StGrm1Etaz_TO"})
        EXPECT_FALSE(Pole(*okno, jmeno)->isVisible()) << jmeno;
    // 186 is also the base position that the resize test scales for AlternativniPozice().PSK_P.
    EXPECT_EQ(Pole(*okno, "StGrm1PSK_P")->x(), 186);
    EXPECT_EQ(Pole(*okno, "StGrm1LT")->width(), 30);
    platform::ui::tests::saveWindowShot(*okno, QStringLiteral("Zorvan2015.HOVAL"));
}

TEST_F(MainFormTest, JelmenskoShowsTheManagementType)
{
    const auto okno = Okno("VerzeProJelmensko");
    EXPECT_TRUE(okno->windowTitle().startsWith(u"Zorvan  Verze pro Jelmensko "));
    // This field is shared with the HOVAL edition but stGrm1Face is not, so the two checks
    // together tell the editions apart.
    EXPECT_TRUE(Pole(*okno, "StGrm1TypManag")->isVisible());
    EXPECT_FALSE(Pole(*okno, "stGrm1Face")->isVisible());
    platform::ui::tests::saveWindowShot(*okno, QStringLiteral("Zorvan2015.Jelmensko"));
}

TEST_F(MainFormTest, WithoutBarkEveryFieldAndGridIsDisabled)
{
    // A switch of the model, not of the window, so it is set before the unit is first displayed.
    PrepinaceModelu().ZasobyBezKury = true;
    const auto okno = Okno(nullptr);
    // Goes through all fields of the window instead of a list of names, so a field added later is
    // covered too.
    for (auto *pole : okno->Ovladace<TStringGridMujJednoPole>())
        EXPECT_FALSE(pole->isEnabled()) << pole->objectName().toStdString();
    for (auto *mrizka : okno->Ovladace<TStringGridMuj>())
        EXPECT_FALSE(mrizka->isEnabled()) << mrizka->objectName().toStdString();
    EXPECT_TRUE(okno->Ovladac<QLabel>(QStringLiteral("L_Odkor"))->isVisible());
    platform::ui::tests::saveWindowShot(*okno, QStringLiteral("Zorvan2015.Odkorneno"));

    // The display decides anew each time whether the fields are enabled. Turning the switch back
    // and displaying again must therefore release them and hide the label in the same window.
    PrepinaceModelu().ZasobyBezKury = false;
    okno->ZobrazAktualniPrvky();
    EXPECT_TRUE(Pole(*okno, "StGrm1ETAZ")->isEnabled());
    EXPECT_FALSE(okno->Ovladac<QLabel>(QStringLiteral("L_Odkor"))->isVisible());
}

TEST_F(MainFormTest, ASubCompartmentWithoutStandsLeavesNoFieldOnAFreedElement)
{
    const auto okno = Okno(nullptr);
    // Fetched before the stand is deleted. The sub-compartment itself remains and is one of the
    // elements a field may still show.
    TDilec *dilec = mCelek.LHC().AktualniDilecKdyzJe();
    // Without an element here at the start, the null checks further down would prove nothing.
    ASSERT_NE(Pole(*okno, "StGrm1PSK")->Prvek(), nullptr);
    // The stand goes with everything below it.
    delete mCelek.LHC().AktualniPorostKdyzJe();
    // Deleting the stand must also take it out of the sub-compartment's set. Otherwise the display
    // below would be given a pointer to freed memory.
    ASSERT_EQ(mCelek.LHC().AktualniPorostKdyzJe(), nullptr);
    okno->ZobrazAktualniPrvky();

    // A field left without an element is emptied and made read-only, so nothing can be typed into
    // it.
    TStringGridMujJednoPole *org = Pole(*okno, "StGrm1ORG_UROVEN1");
    EXPECT_EQ(org->Prvek(), nullptr);
    EXPECT_TRUE(org->PouzeCteni());
    EXPECT_TRUE(org->Cells(0, 0).isEmpty());
    // Only the sub-compartment, its compartment or nothing may be left in a field. The pointers
    // are compared and never followed, so a stale one fails the check instead of crashing it.
    for (auto *pole : okno->Ovladace<TStringGridMujJednoPole>()) {
        TObecnyLesniPrvek *prvek = pole->Prvek();
        EXPECT_TRUE(!prvek || prvek == dilec || prvek == mCelek.LHC().AktualniOddeleniKdyzJe())
            << pole->objectName().toStdString();
    }
    EXPECT_TRUE(okno->Ovladac<QLabel>(QStringLiteral("LZadnaSkupina"))->isVisible());
    // The species grid must let go of its set as well, because that set belonged to the deleted
    // stand.
    EXPECT_EQ(Mrizka(*okno, "stGrmDrevina").ObLesMN(), nullptr);
}

TEST_F(MainFormTest, AResizeKeepsTheWindowsProportions)
{
    TMainForm okno;
    // Qt holds back the resize event of a hidden widget until it is shown, so the resizes below
    // would have no effect yet without this.
    okno.show();
    const double pomer = okno.PomerVyskyKSirce();
    // The height decides and the width follows from it. The height is still 519, so the width
    // becomes 519 / (519 / 734) = 734 and the 900 is dropped.
    okno.resize(900, 519);
    EXPECT_EQ(okno.size(), QSize(734, 519)) << "dragging the right edge alone snaps back";

    auto *akce = okno.Ovladac<QPushButton>(QStringLiteral("ButAkce"));
    okno.resize(734, 623);
    // The height 623 gives 623 x 734 / 519 = 881.08, so 881.
    EXPECT_EQ(okno.width(), qRound(623 / pomer));
    // Controls grow with the height: 41 x 623 / 519 = 49.2, so 49. The stored alternative position
    // is scaled in the same way, from 186 to 223.
    EXPECT_EQ(akce->width(), qRound(41 * 623.0 / 519));
    EXPECT_EQ(okno.AlternativniPozice().PSK_P, qRound(186 * 623.0 / 519));
    auto *combo = okno.Ovladac<QWidget>(QStringLiteral("CobHS"));
    ASSERT_NE(combo, nullptr);
    // The field stays 15 pixels narrower than its combo. That difference is not scaled, unlike the
    // two widths.
    EXPECT_EQ(Pole(okno, "StGrm1HS")->width(), combo->width() - 15);
    // An open combo near the right edge still ends inside the wider window.
    auto *nalehavost = okno.Ovladac<TComboBoxCiselnik>(QStringLiteral("CobTV_NAL"));
    ASSERT_NE(nalehavost, nullptr);
    // The margin of 10 pixels is fixed too. At a width of 881 the combo may start no further right
    // than 871 less its greatest width.
    EXPECT_EQ(nalehavost->MaxLeft(), okno.width() - nalehavost->MaxWidth() - 10);

    // Smaller, the captions switch to the font that stays readable.
    okno.resize(okno.width(), 400);
    // The width passed in is the old 881, and again it is replaced: 400 x 734 / 519 = 565.7, so
    // 566.
    EXPECT_EQ(okno.width(), qRound(400 / pomer));
    const QFont pismo = okno.Ovladac<QLabel>(QStringLiteral("LFileVersion"))->font();
    EXPECT_LE(pismo.pointSize(), 7);
    EXPECT_EQ(pismo.family(), QStringLiteral("Small Fonts"));
}

} // namespace
