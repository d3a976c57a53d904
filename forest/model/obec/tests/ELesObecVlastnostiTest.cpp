/*
 * Pins down the colours and marks an element keeps for its properties in a child set of
 * descriptors, and the column set built from a class. The tests reach the first set through free
 * functions that take an element and a property name, so the same calls run with no set, with a
 * fresh one and with one already walked as elements. ZajistiVlastnosti has to come before a colour
 * can be stored; without it reads give cl3DLight and writes are dropped. Colour and language
 * conversions are tried on known and unknown input, with Zpravy showing the messages given.
 */
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/tests/LesniTestPrvky.h"

#include "framework/elements/E_ClassProperty.h"

#include <limits>
#include <memory>

namespace {

class VlastnostiTest : public LesniTest
{
};

TEST_F(VlastnostiTest, ColourTable)
{
    struct Case
    {
        TBarva barva;
        qint32 cislo;
        bool modra;
        bool prepocet;
    };
    const Case cases[] = {
        {clInfoBk, 0, false, true}, {clWhite, 1, false, true},   {clYellow, 2, false, true},
        {clAqua, 5, true, false},   {cl3DLight, -1, false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(BarvaNaCislo(c.barva), c.cislo);
        // clRed is the fallback argument and no listed colour, so a number the conversion did not
        // know would show up here as clRed.
        EXPECT_EQ(CisloNaBarvu(c.cislo, clRed), c.barva);
        EXPECT_EQ(JeModraBarva(c.barva), c.modra);
        EXPECT_EQ(BarvaDovolujePrepocet(c.barva), c.prepocet);
    }
    // Read before unknown input is tried, so the single message expected at the end can only come
    // from the calls below.
    EXPECT_TRUE(Zpravy().isEmpty());
    // Numbers between, beside and far from the known ones have no colour.
    for (const qint32 neznamy : {3, 4, 6, -2, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()})
        EXPECT_EQ(CisloNaBarvu(neznamy, clRed), clRed) << neznamy;
    // -1 is the number of cl3DLight too, so an unknown colour does not survive the round trip:
    // clRed gives -1, and -1 gives cl3DLight.
    EXPECT_EQ(BarvaNaCislo(clRed), -1);
    EXPECT_FALSE(JeModraBarva(clRed));
    EXPECT_EQ(Zpravy(), QStringList{"To je ale divná barva políčka."});
}

TEST_F(VlastnostiTest, NewDescriptor)
{
    TVlastnosti d;
    EXPECT_EQ(d.UklBarva(), clInfoBk);
    // 0 is the number of clInfoBk in the colour table, so the published number agrees with the
    // colour.
    EXPECT_EQ(d.GetPropertyAsInteger("barva_cis"), 0);
    EXPECT_EQ(d.Znacka(), 0);
}

TEST_F(VlastnostiTest, TheSetIsTheChildOfItsName)
{
    TTestPrvek element;
    element.SetNextElement(new TOwnerEntity);
    EXPECT_EQ(VlastnostiPrvku(&element), nullptr) << "other children only";

    auto *set = new TVlastnostiMN;
    element.SetNextElement(set);
    EXPECT_EQ(VlastnostiPrvku(&element), set) << "a set added after a read that found none";

    // A child of another class that takes the set's name first hides it.
    TTestPrvek hidden;
    auto *impostor = new TOwnerEntity;
    // The lower-case name still counts as the set's name, and the search ends at the first child
    // bearing it. That child has the wrong class, so the answer is null although a real set
    // follows.
    impostor->SetName(QStringLiteral("tvlastnostimn"));
    hidden.SetNextElement(impostor);
    hidden.SetNextElement(new TVlastnostiMN);
    EXPECT_EQ(VlastnostiPrvku(&hidden), nullptr);
}

TEST_F(VlastnostiTest, ColoursOfAnElementsCells)
{
    TTestPrvek element;
    EXPECT_EQ(BarvaProperty(&element, "HODNOTA"), cl3DLight);
    // With no set there is nowhere to keep the colour: the write does not create one, and the next
    // read is unchanged.
    NastavBarvuProperty(&element, "HODNOTA", clAqua);
    EXPECT_EQ(BarvaProperty(&element, "HODNOTA"), cl3DLight);

    TVlastnostiMN *set = ZajistiVlastnosti(&element);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(VlastnostiPrvku(&element), set);
    EXPECT_EQ(ZajistiVlastnosti(&element), set) << "a second call makes no other set";
    // A fresh cell is clInfoBk, which tells a cell without a given colour from a property that has
    // no cell, cl3DLight.
    for (const char *name : {"HODNOTA", "CISLO", "RId", "Puvodni_oznaceni"})
        EXPECT_EQ(BarvaProperty(&element, name), clInfoBk) << name;
    EXPECT_EQ(BarvaProperty(&element, "Name"), cl3DLight) << "before LastIndex";

    // Stored under lower-case names and read back in capitals, so the lookup must not depend on
    // letter case.
    NastavBarvuProperty(&element, "hodnota", clAqua);
    NastavZnackuProperty(&element, "cislo", 3);
    EXPECT_EQ(BarvaProperty(&element, "HODNOTA"), clAqua);
    EXPECT_EQ(ZnackaProperty(&element, "CISLO"), 3);
    EXPECT_TRUE(MaModrouBarvu(&element));

    // The copy keeps the colours.
    std::unique_ptr<TObecnyLesniPrvek> copy(element.KopieJakoNovy());
    EXPECT_EQ(BarvaProperty(copy.get(), "HODNOTA"), clAqua);

    // A second creation keeps the colours and says so.
    element.VytvorVlastnosti();
    EXPECT_EQ(BarvaProperty(&element, "HODNOTA"), clAqua);
    EXPECT_EQ(Zpravy(), QStringList{"Pozor, Vlastnosti už jsou vytvořené"});

    element.VynulujBarvy();
    // The answer is clInfoBk, not cl3DLight: the reset clears the colours but leaves the set and
    // its cells in place.
    EXPECT_EQ(BarvaProperty(&element, "HODNOTA"), clInfoBk);
    EXPECT_FALSE(MaModrouBarvu(&element));
}

TEST_F(VlastnostiTest, AChangedColourGivesTheCellsColourBeforeAndAfter)
{
    TTestPrvek bez;
    const TZmenaBarvy nic = ZmenBarvuProperty(&bez, "HODNOTA", clAqua);
    // Without a set both halves of the result are cl3DLight, so the caller sees no change.
    EXPECT_EQ(nic.Pred, cl3DLight);
    EXPECT_EQ(nic.Po, cl3DLight);
    // The cells of a layout and descriptors walked as elements alike.
    for (const bool prvky : {false, true}) {
        SCOPED_TRACE(prvky ? "elements" : "layout");
        TTestPrvek element;
        ZajistiVlastnosti(&element);
        if (prvky) {
            // Asking for the count is what turns the layout into descriptor elements, so it must
            // come before Rozlozeni is expected to be null. The pass with "layout" leaves this
            // step out.
            ASSERT_GT(VlastnostiPrvku(&element)->GetCount(), 0);
            ASSERT_EQ(VlastnostiPrvku(&element)->Rozlozeni(), nullptr);
        }
        const TZmenaBarvy prvni = ZmenBarvuProperty(&element, "hodnota", clAqua);
        EXPECT_EQ(prvni.Pred, clInfoBk);
        EXPECT_EQ(prvni.Po, clAqua);
        // Pred must be the colour the first change left, not the default: the cell goes from
        // clInfoBk to clAqua to clYellow.
        const TZmenaBarvy druha = ZmenBarvuProperty(&element, "HODNOTA", clYellow);
        EXPECT_EQ(druha.Pred, clAqua);
        EXPECT_EQ(druha.Po, clYellow);
        EXPECT_EQ(BarvaProperty(&element, "HODNOTA"), clYellow);
        EXPECT_EQ(BarvaProperty(&element, "CISLO"), clInfoBk);
        const TZmenaBarvy mimo = ZmenBarvuProperty(&element, "Name", clAqua);
        EXPECT_EQ(mimo.Pred, cl3DLight) << "before LastIndex";
        EXPECT_EQ(mimo.Po, cl3DLight);
    }
}

TEST_F(VlastnostiTest, DescriptorsWalkedAsElementsCarryTheColoursAndMarksGivenBefore)
{
    // Colours and marks set before anything walks the set, then the set
    // walked from its element as any child: its descriptors are there in
    // order, with those colours and marks, and later changes reach them.
    TTestPrvek element;
    ZajistiVlastnosti(&element);
    NastavBarvuProperty(&element, "HODNOTA", clAqua);
    NastavZnackuProperty(&element, "cislo", 3);
    auto *set = static_cast<TVlastnostiMN *>(element.FindElementByName("TVlastnostiMN"));
    ASSERT_EQ(set, VlastnostiPrvku(&element));
    const TElementClass &cls = TTestPrvek::StaticClass();
    // Properties up to LastIndex get no descriptor, so descriptor i belongs to property first + i.
    // The same offset gives the expected count.
    const int first = IndexPoLastIndex(cls);
    ASSERT_EQ(set->GetCount(), cls.PropCount() - first);
    EXPECT_EQ(set->Rozlozeni(), nullptr);
    for (int i = 0; i < set->GetCount(); ++i) {
        const QString &name = cls.Property(first + i).Name;
        auto *d = static_cast<TVlastnosti *>(set->GetElement(i));
        EXPECT_EQ(d->GetName(), "VLAS " + name);
        EXPECT_EQ(d->UklBarva(), name == "HODNOTA" ? clAqua : clInfoBk) << name.toStdString();
        EXPECT_EQ(d->Znacka(), name == "CISLO" ? 3 : 0) << name.toStdString();
    }
    EXPECT_EQ(set->AktualniPrvek(), nullptr) << "the walk moves no cursor";
    // The set is made of elements by now, so the change has to land in the descriptor itself, and
    // the colour of HODNOTA given earlier must stay.
    NastavBarvuProperty(&element, "CISLO", clYellow);
    EXPECT_EQ(static_cast<TVlastnosti *>(set->FindElementByName("VLAS CISLO"))->UklBarva(), clYellow);
    EXPECT_EQ(BarvaProperty(&element, "HODNOTA"), clAqua);

    // A child added to a set that was never walked comes after its descriptors.
    TTestPrvek other;
    ZajistiVlastnosti(&other);
    // Adding a child must first bring out the descriptors of the class. Were the new one stored
    // alone, it would come first and the count would be 1 instead of the class's descriptors plus
    // 1.
    VlastnostiPrvku(&other)->SetNovyPrvek("NAVIC");
    EXPECT_EQ(VlastnostiPrvku(&other)->GetElement(VlastnostiPrvku(&other)->GetLastIndex())->GetName(), "VLAS NAVIC");
    EXPECT_EQ(VlastnostiPrvku(&other)->PocetPrvku(), cls.PropCount() - first + 1);
}

TEST_F(VlastnostiTest, ColumnsOfAClass)
{
    std::unique_ptr<TVlastnostiSloupcuMN> columns(TVlastnostiSloupcuMN::CreateDleTridy(TTestPrvek::StaticClass()));
    const TElementClass &cls = TTestPrvek::StaticClass();
    const int first = IndexPoLastIndex(cls);
    ASSERT_EQ(columns->GetCount(), cls.PropCount() - first);
    for (int i = 0; i < columns->GetCount(); ++i) {
        auto *column = static_cast<TVlastnostiSloupcu *>(columns->GetElement(i));
        EXPECT_EQ(column->GetName(), "SLOUP " + cls.Property(first + i).Name);
        // Poradi counts the shown columns from 0, while IndexProperty is the place in the class,
        // so the two differ by first.
        EXPECT_EQ(Poradi(column), i);
        EXPECT_EQ(IndexProperty(column), first + i);
        EXPECT_EQ(SirkaSloupce(column), 80);
        EXPECT_TRUE(JeViditelny(column));
    }
    auto *last = static_cast<TVlastnostiSloupcu *>(columns->GetElement(columns->GetLastIndex()));
    EXPECT_EQ(PropertaSloupce(last), "CISLO");

    NastavViditelnost(static_cast<TVlastnostiSloupcu *>(columns->GetElement(0)), false);
    // Hiding a column is followed by this renumbering: the hidden one gets -1 and the rest close
    // up, so orders 0, 1, 2 become -1, 0, 1.
    columns->PreciselujViditelne();
    EXPECT_EQ(Poradi(static_cast<TVlastnostiSloupcu *>(columns->GetElement(0))), -1);
    EXPECT_EQ(Poradi(static_cast<TVlastnostiSloupcu *>(columns->GetElement(1))), 0);
    EXPECT_EQ(columns->PocetViditelnych(), columns->GetCount() - 1);

    // The column helpers accept null and answer with fixed values, so a caller may pass a column
    // it did not find.
    EXPECT_EQ(NadpisSloupce(nullptr), "neni");
    EXPECT_EQ(SirkaSloupce(nullptr), -1);
    EXPECT_FALSE(JeViditelny(nullptr));
}

TEST_F(VlastnostiTest, LanguageFromText)
{
    const std::pair<QString, int> cases[] = {{"cesky", 0}, {"nemecky", 1}, {"ANGLICKY", 2}};
    for (const auto &[text, code] : cases)
        EXPECT_EQ(JazykZTextu(text), code);
    EXPECT_TRUE(Zpravy().isEmpty());
    // An unknown text falls back to 0, the same code as "cesky", so only the message tells the two
    // apart. It quotes the text in capitals.
    EXPECT_EQ(JazykZTextu("fr"), 0);
    EXPECT_EQ(Zpravy(), QStringList{"String \"FR\" není názvem jazyka."});
}

} // namespace
