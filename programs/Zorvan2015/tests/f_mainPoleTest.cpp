/*
 * Builds the main window over a temporary program folder and checks its level controls: names and
 * counts, tab order, typing rules, positions, grid columns, the wide layout and the filling of
 * combos. The fixture sets the world and writes the code lists first, because the window reads its
 * fixed lists while it is constructed; each test then calls Okno() before it looks a control up by
 * name. Typing goes through Edituj, which binds a field to a forest element and returns its live
 * editor. Messages and beeps are recorded by the scripted interaction, where the tests count them.
 */
#include "programs/Zorvan2015/mainform/f_main.h"
#include "programs/Zorvan2015/mainform/f_mainPole.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/tests/CiselnikTestTabulky.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/ui/nastroje/ForestUiClasses.h"
#include "forest/ui/zobraz/U_ZobrComb.h"
#include "forest/ui/zobraz/U_ZobrazCombo.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"
#include "forest/ui/zobraz/U_ZobrazJednoPole.h"
#include "framework/elements/Worlds.h"
#include "platform/text/IniFile.h"
#include "platform/ui/ScopedInteraction.h"
#include "platform/ui/qt/tests/WindowShots.h"
#include "programs/Zorvan2015/tests/CiselnikyOkna.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using platform::ui::ScriptedInteraction;

namespace {

/// The main window's level controls over a program folder whose code lists
/// sit in "CISELNIK", some in other letter case than the window names them.
class LevelControls : public ::testing::Test
{
protected:
    // The registrations, the world, the search places and the code lists must be in place before
    // Okno() constructs the window. The three search places share one folder, so a list is found
    // whichever of them is asked.
    LevelControls() : mSvet(std::make_unique<DEDEDirar>())
    {
        RegisterLesOddClasses();
        RegisterForestUiClasses();
        SetTheWorld(mSvet.get());
        NastavMistaVyhledavani({mSada.path(), mSada.path(), mSada.path()});
        ZapisCiselnikyOkna(mSada.path());
    }

    /// The window, built over the code lists (wide: with the wide-screen
    /// layout switched on).
    TMainForm &Okno(bool siroky = false)
    {
        // The setting is written before the window exists, since it takes effect during
        // construction.
        if (siroky)
            platform::text::IniFile(QDir(mSada.path()).filePath(QStringLiteral("vqv.ini")))
                .writeString(QStringLiteral("Monitor"), QStringLiteral("Sirokouhly"), QStringLiteral("ANO"));
        mOkno = std::make_unique<TMainForm>();
        mPanel = mOkno->Panel1();
        return *mOkno;
    }

    ~LevelControls() override
    {
        // The window goes while the world is still set; the world pointer is then cleared before
        // mSvet deletes the world, so that it does not dangle.
        mOkno.reset();
        SetTheWorld(nullptr);
    }

    template <class T> T *Ovladac(const char *jmeno) const { return mOkno->Ovladac<T>(QString::fromLatin1(jmeno)); }

    // Collects, in findChildren order, the names of the panel's controls that dynamic_cast to T,
    // so classes derived from T count too. Okno() must have run, as it sets mPanel.
    template <class T> QStringList Jmena() const
    {
        QStringList jmena;
        // The control classes carry no meta-object: Qt's typed look-up
        // cannot tell them apart.
        for (const QWidget *ovladac : mPanel->findChildren<QWidget *>())
            if (dynamic_cast<const T *>(ovladac))
                jmena << ovladac->objectName();
        return jmena;
    }

    /// Shows the window, binds the field to the element and opens its editor.
    QLineEdit *Edituj(const char *jmeno, TObecnyLesniPrvek *prvek)
    {
        // The field is bound and made writable before its value is read, and the window must be
        // active before the field can take focus. Everything is selected at the end, so the first
        // accepted key replaces the old text.
        ZajistiVlastnosti(prvek);
        auto *pole = Ovladac<TStringGridMujJednoPole>(jmeno);
        pole->SetPrvek(prvek);
        pole->SetPouzeCteni(false);
        pole->NactiHodnotu();
        mOkno->show();
        QApplication::setActiveWindow(mOkno.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(mOkno.get()));
        pole->setFocus();
        pole->ShowEditor();
        pole->InplaceEditor()->selectAll();
        return pole->InplaceEditor();
    }

    // Counts the beeps since the test began, so tests compare the number before and after a key.
    [[nodiscard]] int Pipnuti() const { return mUi->count(ScriptedInteraction::Kind::Beep); }

    // Declared first and so destroyed last: it outlives the window and the world, which may still
    // use it while they go.
    platform::ui::ScopedInteraction mUi;
    std::unique_ptr<DEDEDirar> mSvet;
    QTemporaryDir mSada;
    std::unique_ptr<TMainForm> mOkno;
    // Borrowed from mOkno and valid only while that window lives.
    QWidget *mPanel = nullptr;
};

} // namespace

TEST_F(LevelControls, AreCreatedOnceWithTheirExactNamesAndFilledFromTheCodeLists)
{
    // Construction already creates the controls, as the other tests rely on; this further call
    // must add none, or the counts below would rise.
    Okno().VytvorOvladaceUrovni();
    EXPECT_EQ(Jmena<TStringGridMujJednoPole>().size(), 95);
    EXPECT_EQ(Jmena<TStringGridMuj>(), (QStringList{"stGrmKategorie1", "stGrmZvlSt", "stGrmCISLO_TEL", "stGrmDrevina",
                                                    "stGrmZalesneni", "stGrmPoskozeni"}));
    EXPECT_EQ(Jmena<TComboBoxCiselnik>().size(), 27);
    EXPECT_EQ(Jmena<TComboBoxCiselnikProGrid>(),
              (QStringList{"CobZVL_STATUT", "CobGEN_KLAS", "CobIMISE", "cobPOSKOZ_D"}));
    EXPECT_EQ(Jmena<TComboBoxMujName>(), (QStringList{"CobMunDIL", "CobMunPOR", "CobMunPSK", "CobMunETAZ"}));
    EXPECT_EQ(Jmena<TComboBoxMujOdd>(), QStringList{"CobODD"});
    for (const char *jmeno : {"StGrm1ODD", "stGrm1DIL", "stGrm1KAT_SPEC", "StGrm1Terenni_skupina", "stGrm1ZoologLok",
                              "stGrm1KodLokDruh", "StGrm1Rok_zjisteni_zasoby", "stGrm1ProcentoTBH", "StGrm1HOSP_TV"})
        EXPECT_NE(Ovladac<TStringGridMujJednoPole>(jmeno), nullptr) << jmeno;
    EXPECT_EQ(Ovladac<TStringGridMujJednoPole>("StGrm1OLH")->JmenoProperty(), QStringLiteral("OLH_98"));
    EXPECT_EQ(Ovladac<TStringGridMujJednoPole>("stGrm1ZoologLok")->JmenoProperty(), QStringLiteral("ZoolLok"));
    EXPECT_EQ(Ovladac<TStringGridMujJednoPole>("StGrm1MZD")->JmenoProperty(), QStringLiteral("MZDs"));

    // Fixed code lists are read at construction, whatever their letter case
    // on disk; those of the open unit wait for the first showing.
    EXPECT_EQ(Ovladac<TComboBoxCiselnik>("CobTO_NAL")->count(), 2);
    EXPECT_EQ(Ovladac<TComboBoxCiselnik>("CobPRO_NAL")->count(), 2);
    EXPECT_EQ(Ovladac<TComboBoxCiselnik>("CobLVS")->JinySloupec()->size(), 2);
    EXPECT_EQ(Ovladac<TComboBoxCiselnikProGrid>("CobIMISE")->count(), 2);
    EXPECT_EQ(Ovladac<TComboBoxCiselnik>("CobMAJ_KOD")->count(), 0);
    EXPECT_EQ(Ovladac<TComboBoxCiselnikProGrid>("CobZVL_STATUT")->count(), 0);
    EXPECT_TRUE(mUi->texts({ScriptedInteraction::Kind::Message}).isEmpty());
    // The list is asked for with backslashes and in other letter case than on disk; canonical
    // paths compare the files themselves and not the spelling.
    EXPECT_EQ(QFileInfo(CestaCiselniku(QStringLiteral("\\ciselnik\\CIS_NALEKomb.DB"))).canonicalFilePath(),
              QFileInfo(QDir(mSada.path()).filePath(QStringLiteral("CISELNIK/cis_nalekomb.db"))).canonicalFilePath());

    mOkno->NaplnComboZTabulky(QStringLiteral("CobMAJ_KOD"), QStringLiteral("\\CISELNIK\\cis_lvs.DB"),
                             QStringLiteral("POPIS"), QStringLiteral("KOD"));
    EXPECT_EQ(Ovladac<TComboBoxCiselnik>("CobMAJ_KOD")->count(), 2);
}

TEST_F(LevelControls, TabOrderFollowsTheTables)
{
    Okno();
    QStringList poradi;
    QWidget *prvni = Ovladac<QWidget>("StGrm1ODD");
    // Follows the focus chain once round. Only TStringGrid controls are noted and other widgets
    // are passed over; the limit of 200 names stops a walk that keeps finding grids without coming
    // back to its start.
    for (QWidget *w = prvni; poradi.size() < 200; w = w->nextInFocusChain()) {
        if (dynamic_cast<TStringGrid *>(w))
            poradi << w->objectName();
        if (w->nextInFocusChain() == prvni)
            break;
    }
    QStringList ocekavane;
    for (const TPoleOkna &pole : PoleOkna())
        ocekavane << QString::fromLatin1(pole.Jmeno);
    const auto vloz = [&](const char *po, QStringList mrizky) {
        // Opens a gap of empty names right after `po` and fills it in order: two grids placed
        // after the name at index 4 land at 5 and 6.
        ocekavane.insert(ocekavane.indexOf(QString::fromLatin1(po)) + 1, mrizky.size(), QString());
        for (int i = 0; i < mrizky.size(); ++i)
            ocekavane[ocekavane.indexOf(QString::fromLatin1(po)) + 1 + i] = mrizky[i];
    };
    vloz("stGrm1KAT_SPEC", {"stGrmKategorie1", "stGrmZvlSt"});
    vloz("StGrm1KU_KOD", {"stGrmCISLO_TEL"});
    vloz("StGrm1HOSP_TV", {"stGrmDrevina", "stGrmZalesneni", "stGrmPoskozeni"});
    EXPECT_EQ(poradi, ocekavane);
    // PoleOkna() supplies the expected order above, so these literal names check the start of the
    // table itself.
    EXPECT_EQ(ocekavane.mid(0, 4), (QStringList{"StGrm1ODD", "stGrm1DIL", "StGrm1POR", "StGrm1POR_P"}));
}

TEST_F(LevelControls, FieldsRefuseTypingTheirRulesForbid)
{
    Okno();
    TLHC lhc;
    TPorost *porost = lhc.AktualniPorostVzdy();
    TPorostniSkupina *skupina = lhc.AktualniPorostniSkupinaVzdy();
    TDilec *dilec = lhc.AktualniDilecVzdy();

    QLineEdit *editor = Edituj("StGrm1MAJ_KOD", porost);
    QTest::keyClicks(editor, QStringLiteral("123456789"));
    EXPECT_EQ(editor->text(), QStringLiteral("12345678")) << "a ninth digit";

    // Emptied first, so that a refused digit leaves an empty text and not an earlier letter.
    dilec->SetDIL(QString());
    editor = Edituj("stGrm1DIL", dilec);
    int pred = Pipnuti();
    QTest::keyClicks(editor, QStringLiteral("1"));
    EXPECT_EQ(editor->text(), QString()) << "a digit in a letter field";
    EXPECT_EQ(Pipnuti(), pred + 1);
    QTest::keyClicks(editor, QStringLiteral("b"));
    EXPECT_EQ(editor->text(), QStringLiteral("b"));

    editor = Edituj("StGrm1PSK_V", skupina);
    QTest::keyClicks(editor, QStringLiteral("1,2345"));
    EXPECT_EQ(editor->text(), QStringLiteral("1,2345"));
    pred = Pipnuti();
    QTest::keyClicks(editor, QStringLiteral("6"));
    EXPECT_EQ(editor->text(), QStringLiteral("1,2345")) << "a fifth decimal";
    EXPECT_EQ(Pipnuti(), pred + 1);

    editor = Edituj("StGrm1POR_P", porost);
    const QString plocha = editor->text();
    pred = Pipnuti();
    // Edituj has selected the whole text, so an accepted 5 would replace it and show in the
    // comparison.
    QTest::keyClicks(editor, QStringLiteral("5"));
    EXPECT_EQ(editor->text(), plocha) << "a field only the program sets";
    EXPECT_EQ(Pipnuti(), pred + 1);
    EXPECT_NE(BarvaProperty(porost, QStringLiteral("POR_P")), clAqua) << "a refused text is no hand entry";
}

TEST_F(LevelControls, ComboJumpsLeftOnlyWhenItsOpenListWouldPassTheFormsEdge)
{
    Okno();
    auto *tvNal = Ovladac<TComboBoxCiselnik>("CobTV_NAL");
    auto *hs = Ovladac<TComboBoxCiselnik>("CobHS");
    // The results below depend on these positions, so the test stops if they have moved.
    ASSERT_EQ(tvNal->x(), 409);
    ASSERT_EQ(hs->x(), 131);
    // 409 + 420 = 829 passes the edge at 734, so this combo gets a new left: 734 - 420 - 10 = 304.
    // The combo at 131 keeps -1111, the value that stands for no jump.
    TMainForm::NastavMaxLeft(tvNal, 734);
    EXPECT_EQ(tvNal->MaxLeft(), 304);
    TMainForm::NastavMaxLeft(hs, 734);
    EXPECT_EQ(hs->MaxLeft(), -1111);
    EXPECT_EQ(Ovladac<TComboBoxCiselnik>("CobSDR_POR")->MaxLeft(), -1111) << "left alone at construction";
    EXPECT_EQ(tvNal->MaxWidth(), 420);
    EXPECT_EQ(tvNal->width(), 16 + 15);
}

TEST_F(LevelControls, SitUnderTheirCaptionsWithPickersAndLevelButtonsInPlace)
{
    Okno();
    platform::ui::tests::saveWindowShot(*mOkno, QStringLiteral("LevelControls.Layout"));
    const auto misto = [this](const char *jmeno) { return Ovladac<QWidget>(jmeno)->geometry(); };
    EXPECT_EQ(misto("CobODD"), QRect(6, 11, 51, 21));
    EXPECT_EQ(misto("ButPrOdd").topLeft(), QPoint(6, 34));
    // The sums follow the row: 94 - 11 puts this button at 83, and the next one starts 22 + 2
    // further right, at 107.
    EXPECT_EQ(misto("ButPrPor").topLeft(), QPoint(94 - 11, 34));
    EXPECT_EQ(misto("ButKopPor").topLeft(), QPoint(83 + 22 + 2, 34));
    EXPECT_EQ(misto("CobMunPSK"), QRect(6, 97, 120, 21));
    EXPECT_EQ(misto("ButKopPSK").topLeft(), QPoint(6 + 22 + 7, 120));
    EXPECT_EQ(misto("LPSK").x(), 12);
    EXPECT_EQ(misto("StGrm1PSK").topLeft(), QPoint(6, 98));
    EXPECT_EQ(misto("StGrm1PSK_V").topLeft(), QPoint(137, 129));
    EXPECT_EQ(misto("StGrm1POR_TEXT"), QRect(6, 43 + 19 + 3, 708, 22));
    EXPECT_EQ(misto("StGrm1OCHR_PRIR").y(), 157);
    EXPECT_EQ(misto("ButNMD_DTO"), QRect(717 - 44 - 2, 189 - 26 - 1, 44, 26));
    EXPECT_EQ(misto("stGrm1Biotop").y(), 449);
    EXPECT_EQ(misto("LBiotop").y(), 438);
    EXPECT_EQ(misto("StGrm1ETAZ").topLeft(), QPoint(6, 255));
    EXPECT_EQ(misto("LEtaz").x(), 12);
    EXPECT_EQ(misto("CobMunETAZ"), QRect(6, 254, 52, 21));
    EXPECT_EQ(misto("StGrm1ETAZ_PP").y(), 286);
    // The grid is 604 wide from 0 and so ends at x 603; the next one starts at 717 - 105 = 612
    // with the same top of 307, so the two ranges do not overlap.
    EXPECT_EQ(misto("stGrmDrevina"), QRect(0, 286 + 19 + 2, 604, 133));
    EXPECT_EQ(misto("stGrmPoskozeni"), QRect(717 - 105, 307, 104, 133));
    // isVisibleTo asks whether the grid would show along with its panel; isVisible would also be
    // false merely because the window is not shown.
    EXPECT_FALSE(Ovladac<QWidget>("stGrmPoskozeni")->isVisibleTo(mPanel));
    EXPECT_EQ(misto("stGrmZvlSt"), QRect(460, 12, 50, 52));
    const auto *pole = Ovladac<QWidget>("StGrm1KVAL_P");
    const auto *popisek = Ovladac<QLabel>("LKVAL_P");
    EXPECT_EQ(popisek->text(), QStringLiteral("Kv.p."));
    // One pixel of tolerance covers the integer halving: from x 100 and width 30 the caption's sum
    // gives 115 while QRect::center gives 114.
    EXPECT_NEAR(popisek->x() + popisek->width() / 2, Ovladac<QWidget>("CobKVAL_P")->geometry().center().x(), 1)
        << "a caption centres on its combo" << pole->x();
}

TEST_F(LevelControls, SpeciesGridShowsItsColumnsInTableOrderWithTheirRules)
{
    Okno();
    auto *dreviny = Ovladac<TStringGridMuj>("stGrmDrevina");
    // The visible columns in the species line's property order.
    EXPECT_EQ(dreviny->ColCount(), 23);
    EXPECT_EQ(dreviny->Cells(0, 0), QStringLiteral("Dřev."));
    // Columns are looked up by property name, so the checks hold wherever a column stands; the -1
    // below means that the grid has no such column to show.
    EXPECT_EQ(dreviny->Cells(dreviny->NajdiSloupec(QStringLiteral("Poskozeni_Ciselne_Prelamane")), 0),
              QStringLiteral("Pošk."));
    EXPECT_EQ(dreviny->NajdiSloupec(QStringLiteral("tvyb")), -1);
    const TVlastnostiSloupcu *zast = dreviny->SloupecSloupce(dreviny->NajdiSloupec(QStringLiteral("ZAST")));
    EXPECT_EQ(SirkaSloupce(zast), 23);
    EXPECT_EQ(TypPolozky(zast), QChar(u'I'));
    EXPECT_EQ(PocetZnaku(zast), 3);
    EXPECT_TRUE(dreviny->PrizpusobitVyskuRadku());
    auto *plochy = Ovladac<TStringGridMuj>("stGrmZalesneni");
    const TVlastnostiSloupcu *plocha = plochy->SloupecSloupce(plochy->NajdiSloupec(QStringLiteral("ZAL_P_st")));
    EXPECT_EQ(DesMista(plocha), 2);
    EXPECT_EQ(Ovladac<TComboBoxCiselnikProGrid>("cobPOSKOZ_D")->Mrizka(), Ovladac<TStringGridMuj>("stGrmPoskozeni"));
    EXPECT_EQ(Ovladac<TComboBoxCiselnikProGrid>("CobGEN_KLAS")->JmenoHlProperty(), QStringLiteral("GEN_KLAS"));
    auto *kategorie = Ovladac<TStringGridMuj>("stGrmKategorie1");
    EXPECT_EQ(kategorie->PrvniRadaHeigth(), 0);
    EXPECT_EQ(kategorie->DefaultRowHeight(), 20);
}

TEST_F(LevelControls, WideScreenLayoutMakesFieldsAndRowsTaller)
{
    Okno(true);
    // The species grid gains 30 over the 133 of the normal layout, while stGrmPoskozeni keeps its
    // 133.
    EXPECT_EQ(Ovladac<QWidget>("stGrmDrevina")->height(), 163);
    EXPECT_EQ(Ovladac<QWidget>("stGrmZalesneni")->height(), 163);
    EXPECT_EQ(Ovladac<QWidget>("stGrmPoskozeni")->height(), 133);
    EXPECT_EQ(Ovladac<TStringGridMujJednoPole>("StGrm1ODD")->Mheight(), 22);
    EXPECT_EQ(Ovladac<TStringGridMuj>("stGrmZvlSt")->DefaultRowHeight(), 22);
    EXPECT_EQ(Ovladac<TStringGridMuj>("stGrmZvlSt")->TitleFont().name, QStringLiteral("MS Sans Serif"));
    platform::ui::tests::saveWindowShot(*mOkno, QStringLiteral("LevelControls.WideScreen"));
}

TEST_F(LevelControls, TheFirstShowingFillsTheCombosOfTheOpenUnitByEditionAndCadastralCode)
{
    Okno();
    // Holds the open unit's own lists, apart from the fixed ones in the program folder.
    QTemporaryDir sada;
    const QString ciselnik = QDir(mSada.path()).filePath(QStringLiteral("CISELNIK"));
    // `radku` rows "Položka 1" ..., with their numbers beside them when the list has values.
    const auto zapis = [](const QString &slozka, const char *soubor, const char *polozky, const char *hodnoty,
                          int radku) {
        platform::data::FieldDefs pole{{QString::fromLatin1(polozky), platform::data::FieldType::String, 30, 0}};
        if (*hodnoty)
            pole.push_back({QString::fromLatin1(hodnoty), platform::data::FieldType::Integer, 0, 0});
        QList<QVariantList> radky;
        for (int i = 1; i <= radku; ++i) {
            radky.append(QVariantList{QStringLiteral("Položka %1").arg(i)});
            if (*hodnoty)
                radky.last().append(i);
        }
        ZapisParadox(slozka, QString::fromLatin1(soubor), pole, radky);
    };
    // The row counts tell the sources apart: lists that compete for one combo differ in length,
    // such as ku6.db with 1 row against Katastry.DB with 4, so a count shows which table was read.
    zapis(sada.path(), "majetky.db", "MAJ_NAZ", "MAJ_KOD", 3);
    zapis(sada.path(), "OLH.DB", "POPIS", "KOD", 1);
    zapis(sada.path(), "tab_hs.db", "CISLO_HS", "", 2);
    zapis(sada.path(), "Katastry.DB", "POPIS", "KOD", 4);
    zapis(ciselnik, "zvl_stbzochr.db", "POPIS", "KOD", 1);
    zapis(ciselnik, "zvl_stat.db", "POPIS", "KOD", 2);
    zapis(ciselnik, "technTyp.db", "POPIS", "Kod", 3);
    zapis(ciselnik, "ku6.db", "POPIS", "KOD", 1);
    zapis(ciselnik, "orp.db", "POPIS", "", 1);
    zapis(ciselnik, "cis_ldu.db", "POPIS", "", 2);
    const auto polozek = [this](const char *jmeno) { return Ovladac<QComboBox>(jmeno)->count(); };

    mOkno->NaplnCombaZDat(sada.path(), false);
    EXPECT_EQ(polozek("CobZVL_STATUT"), 1) << "statuses without nature protection";
    EXPECT_EQ(polozek("CobMAJ_KOD"), 3);
    EXPECT_EQ(Ovladac<TComboBoxCiselnik>("CobMAJ_KOD")->JinySloupec()->size(), 3);
    EXPECT_EQ(polozek("CobOLH"), 1);
    EXPECT_EQ(polozek("CobHS"), 2);
    EXPECT_EQ(Ovladac<TComboBoxCiselnik>("CobTER_TYP")->ZpPrevodu(), PrevodKodPopis);
    EXPECT_EQ(polozek("CobTER_TYP"), 2);

    // The switch is model state that the fill reads, so it is changed before the call. The second
    // fill replaces the entries: CobZVL_STATUT ends with 2, not 1 + 2 = 3.
    PrepinaceModelu().CiselnikZvlStBezOchrPrir = false;
    mOkno->NaplnCombaZDat(sada.path(), true);
    EXPECT_EQ(polozek("CobZVL_STATUT"), 2);
    EXPECT_EQ(Ovladac<TComboBoxCiselnik>("CobTER_TYP")->ZpPrevodu(), PrevodJinySloupec);
    EXPECT_EQ(polozek("CobTER_TYP"), 3);

    // The two codes lie on either side of the limit: 1000000 still takes the single row of ku6.db,
    // 1000001 the four rows of Katastry.DB.
    mOkno->NaplnCombaKatastru(sada.path(), 1000000);
    EXPECT_EQ(polozek("CobKU_KOD"), 1);
    EXPECT_EQ(polozek("CobLES_URAD"), 1);
    mOkno->NaplnCombaKatastru(sada.path(), 1000001);
    EXPECT_EQ(polozek("CobKU_KOD"), 4);
    EXPECT_EQ(polozek("CobLES_URAD"), 2);
    EXPECT_TRUE(mUi->texts({ScriptedInteraction::Kind::Message}).isEmpty());

    QTemporaryDir prazdna;
    // CobHS still holds entries from the earlier fill, so a failed read has to clear them. No
    // message had come until now, so the single one counted below belongs to this call.
    mOkno->NaplnComboZTabulky(QStringLiteral("CobHS"), QDir(prazdna.path()).filePath(QStringLiteral("Tab_HS.DB")),
                              QStringLiteral("CISLO_HS"));
    EXPECT_EQ(polozek("CobHS"), 0) << "a list that cannot be read leaves its combo empty";
    EXPECT_EQ(mUi->texts({ScriptedInteraction::Kind::Message}).size(), 1);
}
