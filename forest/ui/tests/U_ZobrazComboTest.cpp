/*
 * Checks the combo boxes that offer code-list items and carry the chosen code into an element's
 * property, a grid cell or a table row, plus the helpers that sort items and copy them to and from
 * a set. A choice runs from the item to its code, either the text before the dash or a value kept
 * beside the item, and then to the target, where the tests read it back. Opening a list runs the
 * other way: the stored value selects the item. For lists that keep values beside the items, the
 * conversion mode has to be set before filling.
 */
#include "forest/ui/zobraz/U_ZobrazCombo.h"

#include "forest/database/zdroje/Sp_vyhso.h"
#include "forest/model/tests/CiselnikTestTabulky.h"
#include "forest/ui/zobraz/U_ZobrazGrid.h"
#include "forest/ui/zobraz/U_ZobrazJednoPole.h"
#include "forest/ui/tests/ZobrazTest.h"
#include "platform/data/DataError.h"
#include "platform/data/Table.h"

#include <QDir>
#include <QTest>
#include <QTemporaryDir>

using platform::data::FieldDef;
using platform::data::FieldType;

namespace {

// Holds one element with the value 3, a field showing it and a combo attached to that field. The
// field and the combo are children of the window, which deletes them, so the fixture keeps plain
// pointers.
class CodeListCombo : public ZobrazTest
{
protected:
    CodeListCombo()
    {
        mPrvek = Pridej(mMnozina, QStringLiteral("1"), QStringLiteral("3"), 0);
        ZajistiVlastnosti(mPrvek);
        mPole = new TStringGridMujJednoPole(&mOkno);
        mPole->setObjectName(QStringLiteral("StGrm1HODNOTA"));
        mPole->setGeometry(100, 30, 60, 20);
        mPole->SetPrvek(mPrvek);
        mPole->SetJmenoProperty(QStringLiteral("HODNOTA"));
        mCombo = new TComboBoxCiselnik(&mOkno);
        mCombo->setObjectName(QStringLiteral("CobHODNOTA"));
        mCombo->PripojKPoli(mPole);
        mCombo->SetMaxWidth(200);
    }

    /// Drops the list down and closes it again; the item preselected.
    int Rozbal(QComboBox &combo)
    {
        combo.showPopup();
        // Read while the list is open, since opening is what selects the item for the stored
        // value.
        const int vybrana = combo.currentIndex();
        combo.hidePopup();
        return vybrana;
    }

    /// The user picks an item.
    static void Vyber(QComboBox &combo, int index)
    {
        // In Qt a change of index from code does not emit activated, so the signal of a real
        // choice is sent by hand.
        combo.setCurrentIndex(index);
        emit combo.activated(index);
    }

    /// A code list POPIS/KOD as a Paradox table in the folder.
    QString Ciselnik(const QList<QVariantList> &radky, FieldType kod = FieldType::Integer)
    {
        ZapisParadox(mSlozka.path(), QStringLiteral("CIS_TEST.DB"),
                     {FieldDef{QStringLiteral("KOD"), kod, 0, 0}, FieldDef{QStringLiteral("POPIS"), FieldType::String, 30, 0}},
                     radky);
        // The path comes back in lower case and without the extension, although the file is
        // CIS_TEST.DB, so the loading must find the table from such a name too.
        return QDir(mSlozka.path()).filePath(QStringLiteral("cis_test"));
    }

    TTestMN mMnozina;
    TTestPrvek *mPrvek = nullptr;
    TStringGridMujJednoPole *mPole = nullptr;
    TComboBoxCiselnik *mCombo = nullptr;
    QTemporaryDir mSlozka;
};

} // namespace

TEST_F(CodeListCombo, CodeAndDescriptionItemsPreselectAndStoreTheCode)
{
    mCombo->addItems({QStringLiteral("12 - Smrk"), QStringLiteral("3 - Jedle")});
    // Placed from the field at 100, 30 sized 60 by 20: the same left edge, one pixel higher, 15
    // wider and one taller.
    EXPECT_EQ(mCombo->geometry(), QRect(100, 29, 75, 21));
    // The element holds 3, which equals the code of the second item, so index 1 is expected.
    EXPECT_EQ(Rozbal(*mCombo), 1);
    EXPECT_EQ(mCombo->x(), 100) << "MaxLeft -1111 keeps it in place";
    EXPECT_EQ(mCombo->width(), 200);

    Vyber(*mCombo, 0);
    EXPECT_EQ(mPrvek->mHodnota, QStringLiteral("12"));
    EXPECT_EQ(mPole->Cells(0, 0), QStringLiteral("12"));
    EXPECT_EQ(BarvaProperty(mPrvek, QStringLiteral("HODNOTA")), clAqua);
    EXPECT_TRUE(mPrvek->BylEditovan());
    EXPECT_EQ(mCombo->width(), 75) << "closed again";
    EXPECT_FALSE(mPole->isHidden());

    mPrvek->mHodnota = QStringLiteral("99");
    EXPECT_EQ(Rozbal(*mCombo), 0) << "no match shows the first item";
}

TEST_F(CodeListCombo, EnterTakesTheSelectedItem)
{
    mCombo->addItems({QStringLiteral("12 - Smrk"), QStringLiteral("3 - Jedle")});
    // A widget takes the focus only when its window is shown, and the key press below is meant for
    // the focused combo.
    Ukaz();
    mCombo->setFocus();
    // Merely selects the item; it is the Return key that must store its code.
    mCombo->setCurrentIndex(0);
    QTest::keyClick(mCombo, Qt::Key_Return);
    EXPECT_EQ(mPrvek->mHodnota, QStringLiteral("12"));
    EXPECT_EQ(mPole->Cells(0, 0), QStringLiteral("12"));
}

TEST_F(CodeListCombo, ItMovesToMaxLeftWhileOpenAndComesBack)
{
    mCombo->addItems({QStringLiteral("1 - Buk")});
    mCombo->SetMaxLeft(5);
    mCombo->showPopup();
    EXPECT_EQ(mCombo->x(), 5);
    // The field is hidden while the list is open, so it does not show beside the moved combo.
    EXPECT_TRUE(mPole->isHidden());
    mCombo->hidePopup();
    Vyber(*mCombo, 0);
    EXPECT_EQ(mCombo->x(), 100);
}

TEST_F(CodeListCombo, AnotherColumnGivesTheStoredValue)
{
    // The rows are given as 7 and 3 but read back as 3 and 7, so item 0 is Smrk with the stored
    // value 3.
    const QString tabulka = Ciselnik({{7, QStringLiteral("Jedle")}, {3, QStringLiteral("Smrk")}});
    mCombo->NastavZpPrevodu(PrevodJinySloupec);
    mCombo->NactiZTabulkyIJinySloupec(tabulka, QStringLiteral("POPIS"), QStringLiteral("KOD"));
    ASSERT_EQ(mCombo->count(), 2);
    EXPECT_EQ(*mCombo->JinySloupec(), (QStringList{"3", "7"}));
    EXPECT_EQ(mCombo->itemText(0), QStringLiteral("Smrk")) << "in key order";

    mPrvek->mHodnota = QStringLiteral("7");
    EXPECT_EQ(Rozbal(*mCombo), 1);
    EXPECT_EQ(mCombo->NalezenaPolozka(), QStringLiteral("Jedle"));
    mPrvek->mHodnota = QStringLiteral("8");
    // No row has the code 8. The combo falls back to its first item, and only the found index of
    // -1 tells this apart from a real match.
    EXPECT_EQ(Rozbal(*mCombo), 0);
    EXPECT_EQ(mCombo->NalezenyIndex(), -1);

    Vyber(*mCombo, 0);
    EXPECT_EQ(mPrvek->mHodnota, QStringLiteral("3"));
    EXPECT_TRUE(Zpravy().isEmpty());
}

TEST_F(CodeListCombo, AnIntegerOtherColumnIsStoredAsWholeNumberText)
{
    // The column holds a floating-point 7.0, and the element must get "7" without a decimal part.
    const QString tabulka = Ciselnik({{7.0, QStringLiteral("Jedle")}}, FieldType::Float);
    mCombo->NastavZpPrevodu(PrevodJinySloupecCislo);
    mCombo->NactiZTabulkyIJinySloupec(tabulka, QStringLiteral("POPIS"), QStringLiteral("KOD"));
    Vyber(*mCombo, 0);
    EXPECT_EQ(mPrvek->mHodnota, QStringLiteral("7"));
}

TEST_F(CodeListCombo, TheWrongFillingForTheModeIsReported)
{
    const QString tabulka = Ciselnik({{3, QStringLiteral("Smrk")}});
    // In the default mode this way of filling is refused and the list stays empty. The opposite
    // mistake further down is reported too, but there the items are filled in.
    mCombo->NactiZTabulkyIJinySloupec(tabulka, QStringLiteral("POPIS"), QStringLiteral("KOD"));
    EXPECT_EQ(Zpravy(), (QStringList{
                            "V číselníku \"CobHODNOTA\" není ZpPrevodu=dleJinehoSloupce. Nelze použít IJinySloupec.",
                            "Cau pozor chyba NactiZTabulkyIJinySloupec toto číslo potřebuji=A6",
                        }));
    EXPECT_EQ(mCombo->count(), 0);

    mCombo->NastavZpPrevodu(PrevodJinySloupec);
    mCombo->NactiZTabulky(tabulka, QStringLiteral("POPIS"));
    EXPECT_EQ(Zpravy().last(),
              "V číselníku \"CobHODNOTA\" je ZpPrevodu=dleJinehoSloupce. Nelze použít NactiZTabulky.");
    EXPECT_EQ(mCombo->count(), 1) << "filled anyway";
    // A missing table is not turned into a message: the exception reaches the caller.
    EXPECT_THROW(mCombo->NactiZTabulky(QDir(mSlozka.path()).filePath("chybi"), QStringLiteral("POPIS")),
                 std::exception);
}

TEST_F(CodeListCombo, SortingKeepsEachItemsStoredValueAndSortsByItAsTheCode)
{
    // Loaded in key order this gives Jedle, Smrk, Buk with 3, 7, 12. Sorting by description
    // downwards gives Smrk, Jedle, Buk, and the values must move along as 7, 3, 12, or a choice
    // would store the code of another item.
    const QString tabulka = Ciselnik(
        {{12, QStringLiteral("Buk")}, {3, QStringLiteral("Jedle")}, {7, QStringLiteral("Smrk")}});
    mCombo->NastavZpPrevodu(PrevodJinySloupec);
    mCombo->NactiZTabulkyIJinySloupec(tabulka, QStringLiteral("POPIS"), QStringLiteral("KOD"));
    mCombo->SeradPolozky(2, false);
    QStringList polozky;
    for (int i = 0; i < mCombo->count(); ++i)
        polozky.append(mCombo->itemText(i));
    EXPECT_EQ(polozky, (QStringList{"Smrk", "Jedle", "Buk"}));
    EXPECT_EQ(*mCombo->JinySloupec(), (QStringList{"7", "3", "12"}));
    Vyber(*mCombo, 2);
    EXPECT_EQ(mPrvek->mHodnota, QStringLiteral("12")) << "the chosen item's own value";

    // By code the values compare as numbers: 3, 7, 12. As text, 12 would come first.
    mCombo->SeradPolozky(0, true);
    EXPECT_EQ(*mCombo->JinySloupec(), (QStringList{"3", "7", "12"}));
    EXPECT_EQ(mCombo->itemText(2), QStringLiteral("Buk"));
}

TEST_F(CodeListCombo, SortingByCodeOrdersCodesAsNumbers)
{
    const QStringList polozky{"10 - Buk", "9 - Dub", "2 - Jasan", "Javor"};
    mCombo->addItems(polozky);
    mCombo->SeradPolozky(0, true);
    QStringList serazene;
    for (int i = 0; i < mCombo->count(); ++i)
        serazene.append(mCombo->itemText(i));
    // Compared as numbers, 9 comes before 10. An item without a code goes to the end.
    EXPECT_EQ(serazene, (QStringList{"2 - Jasan", "9 - Dub", "10 - Buk", "Javor"}));

    // Here whole texts are compared, downwards. "10" is less than "2" and "9" as text, so the item
    // with 10 ends up last.
    mCombo->SeradPolozky(1, false);
    EXPECT_EQ(mCombo->itemText(0), QStringLiteral("Javor"));
    EXPECT_EQ(mCombo->itemText(mCombo->count() - 1), QStringLiteral("10 - Buk"));
    mCombo->clear();
    mCombo->SeradPolozky(2, true);
    EXPECT_EQ(mCombo->count(), 0);
}

TEST_F(CodeListCombo, GridComboWritesTheCellOfItsColumn)
{
    auto *grid = new TStringGridMuj(&mOkno);
    grid->setObjectName(QStringLiteral("stGrmTest"));
    grid->SetObLesMN(&mMnozina);
    SloupceTestovacihoPrvku(*grid);
    grid->ObnovVse();
    TComboBoxCiselnikProGrid combo(&mOkno);
    combo.SetMrizka(grid);
    // Given in lower case, yet the choice reaches the property HODNOTA, so the case of the name
    // does not matter.
    combo.SetJmenoHlProperty(QStringLiteral("hodnota"));
    combo.addItems({QStringLiteral("12 - Smrk"), QStringLiteral("3 - Jedle")});
    EXPECT_EQ(Rozbal(combo), 1);
    Vyber(combo, 0);
    EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("12"));
    EXPECT_EQ(mPrvek->mHodnota, QStringLiteral("12"));
    EXPECT_EQ(BarvaProperty(mPrvek, QStringLiteral("HODNOTA")), clAqua);
}

TEST_F(CodeListCombo, TableComboPostsTheRowWhileTableHooksStandAside)
{
    auto tabulka = PametovaTabulka({FieldDef{QStringLiteral("ID"), FieldType::Integer, 0, 0},
                                    FieldDef{QStringLiteral("KOD"), FieldType::Integer, 0, 0},
                                    FieldDef{QStringLiteral("NAZEV"), FieldType::String, 30, 0},
                                    FieldDef{QStringLiteral("ZDROJ"), FieldType::String, 5, 0}},
                                   {{1, 0, QString(), QString()}}, 1);
    QList<bool> reakce;
    bool odmitnout = false;
    // Notes at each post whether table hooks are told to react, and can refuse the row on demand.
    tabulka->setHook(platform::data::Table::Event::BeforePost, [&](platform::data::Table &) {
        reakce.append(ReagovatNaZmenyTabulky());
        if (odmitnout)
            throw platform::data::DataError(QStringLiteral("řádek odmítnut"));
    });
    TComboBoxCiselnikProTabulku combo(&mOkno);
    combo.SetTabulka(tabulka.get());
    combo.SetSloupecTabulkyProVkl(QStringLiteral("KOD"));
    combo.SetSloupecTabulkyProCelyNaz(QStringLiteral("NAZEV"));
    combo.SetSloupecTabulkyProZnacku(QStringLiteral("ZDROJ"));
    combo.SetZnacka(QStringLiteral("ruč"));
    combo.addItems({QStringLiteral("12 - Smrk")});
    Vyber(combo, 0);
    EXPECT_EQ(tabulka->asInteger(u"KOD"), 12);
    EXPECT_EQ(tabulka->asString(u"NAZEV"), QStringLiteral("12 - Smrk"));
    EXPECT_EQ(tabulka->asString(u"ZDROJ"), QStringLiteral("ruč"));
    // A single entry proves that all three columns went out in one post, and false that the hooks
    // were switched off during it.
    EXPECT_EQ(reakce, QList<bool>{false});
    EXPECT_TRUE(ReagovatNaZmenyTabulky());

    // A table that refuses the row: the error reaches the user, the hooks
    // react again afterwards.
    odmitnout = true;
    Vyber(combo, 0);
    // The table layer's error comes after a Czech sentence.
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("World Level Error :Při práci s tabulkou dat nastala chyba.\n"
                                                   "řádek odmítnut")});
    EXPECT_TRUE(ReagovatNaZmenyTabulky());
}

TEST_F(CodeListCombo, NamePickerListsShortNamesAndMakesTheChoiceCurrent)
{
    TTestMN dilce(QStringLiteral("DIL"));
    Pridej(dilce, QStringLiteral("A"));
    auto *b = Pridej(dilce, QStringLiteral("B"));
    // The current element is set before the set is attached, so the picker has to start on B and
    // not on its first item.
    dilce.SetAktualniPrvek(b);
    TComboBoxMujName combo(&mOkno);
    combo.SetObLesMN(&dilce);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("A"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("B"));

    Vyber(combo, 0);
    EXPECT_EQ(dilce.JmenoAktualnihoPrvku(), QStringLiteral("A"));
    // One refresh in total: it comes from the choice, and filling the picker caused none.
    EXPECT_EQ(mOkno.obnoveni, 1);
}

TEST_F(CodeListCombo, SetsAndItemsGoBothWays)
{
    QComboBox combo;
    ZMnozinyDoComba(&combo, &mMnozina, QStringLiteral("HODNOTA"));
    EXPECT_EQ(combo.itemText(0), QStringLiteral("3"));
    combo.addItem(QStringLiteral("nový"));
    ZCombaDoMnoziny(&combo, &mMnozina, QStringLiteral("HODNOTA"));
    // The first item goes to the existing element and the added one creates a second, so the set
    // grows from one to two.
    ASSERT_EQ(mMnozina.PocetPrvku(), 2);
    EXPECT_EQ(static_cast<TTestPrvek *>(mMnozina.GetElement(1))->mHodnota, QStringLiteral("nový"));
    // No element has this property, so the message comes once for each of the two items.
    ZCombaDoMnoziny(&combo, &mMnozina, QStringLiteral("NENI"));
    EXPECT_EQ(Zpravy().count(QStringLiteral("Chyba v ZCombaDoMnoziny.")), 2);
}
