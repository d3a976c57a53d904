#include "forest/model/obec/DeskriptoryPodleJmen.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/tests/LesniTestPrvky.h"

#include "framework/elements/E_ClassProperty.h"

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
        EXPECT_EQ(CisloNaBarvu(c.cislo, clRed), c.barva);
        EXPECT_EQ(JeModraBarva(c.barva), c.modra);
        EXPECT_EQ(BarvaDovolujePrepocet(c.barva), c.prepocet);
    }
    EXPECT_TRUE(Zpravy().isEmpty());
    EXPECT_EQ(CisloNaBarvu(3, clRed), clRed);
    EXPECT_EQ(BarvaNaCislo(clRed), -1);
    EXPECT_FALSE(JeModraBarva(clRed));
    EXPECT_EQ(Zpravy(), QStringList{"To je ale divná barva políčka."});
}

TEST_F(VlastnostiTest, NewDescriptor)
{
    TVlastnosti d;
    EXPECT_EQ(d.UklBarva(), clInfoBk);
    EXPECT_EQ(d.GetPropertyAsInteger("barva_cis"), 0);
    EXPECT_EQ(d.Znacka(), 0);
}

TEST_F(VlastnostiTest, ColoursOfAnElementsCells)
{
    TTestPrvek element;
    EXPECT_EQ(BarvaProperty(&element, "HODNOTA"), cl3DLight);
    NastavBarvuProperty(&element, "HODNOTA", clAqua);
    EXPECT_EQ(BarvaProperty(&element, "HODNOTA"), cl3DLight);

    ZajistiVlastnosti(&element);
    ASSERT_NE(VlastnostiPrvku(&element), nullptr);
    for (const char *name : {"HODNOTA", "CISLO", "RId", "Puvodni_oznaceni"})
        EXPECT_EQ(BarvaProperty(&element, name), clInfoBk) << name;
    EXPECT_EQ(BarvaProperty(&element, "Name"), cl3DLight) << "before LastIndex";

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
    EXPECT_EQ(BarvaProperty(&element, "HODNOTA"), clInfoBk);
    EXPECT_FALSE(MaModrouBarvu(&element));
}

TEST_F(VlastnostiTest, DescriptorsByPositionAreThoseFoundByName)
{
    // Each list against elements of the same layout (positions taken once)
    // and of another one (a descriptor gone, so later ones move up): the
    // descriptors and the set's cursor are those the searches by name give.
    const QList<QStringList> seznamy = {
        {}, {"HODNOTA"}, {"cislo", "NENI"}, {"NENI", "CISLO", "HODNOTA"}, {"RId", "NENI"},
    };
    for (const QStringList &seznam : seznamy) {
        TDeskriptoryPodleJmen poPozici(seznam);
        for (const bool bezHodnoty : {false, false, true, true, false}) {
            TTestPrvek hledany, vazany;
            for (TTestPrvek *prvek : {&hledany, &vazany}) {
                ZajistiVlastnosti(prvek);
                if (bezHodnoty)
                    VlastnostiPrvku(prvek)->FreeElementAt(0);
                NastavBarvuProperty(prvek, "CISLO", clAqua); // a cursor before
            }
            QStringList podleJmena;
            for (const QString &jmeno : seznam) {
                (void)BarvaProperty(&hledany, jmeno);
                const TElement *d = VlastnostiPrvku(&hledany)->AktualniPrvek();
                podleJmena.append(d ? d->GetName() : QStringLiteral("-"));
            }
            QStringList podlePozice;
            for (const TVlastnosti *d : poPozici.Najdi(*VlastnostiPrvku(&vazany)))
                podlePozice.append(d ? d->GetName() : QStringLiteral("-"));
            EXPECT_EQ(podlePozice, podleJmena) << seznam.join(u',').toStdString() << bezHodnoty;
            TVlastnostiMN &h = *VlastnostiPrvku(&hledany), &v = *VlastnostiPrvku(&vazany);
            EXPECT_EQ(v.JmenoAktualnihoPrvku(), h.JmenoAktualnihoPrvku());
            EXPECT_EQ(v.JmenoStarehoPrvku(), h.JmenoStarehoPrvku());
        }
    }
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
        EXPECT_EQ(Poradi(column), i);
        EXPECT_EQ(IndexProperty(column), first + i);
        EXPECT_EQ(SirkaSloupce(column), 80);
        EXPECT_TRUE(JeViditelny(column));
    }
    auto *last = static_cast<TVlastnostiSloupcu *>(columns->GetElement(columns->GetLastIndex()));
    EXPECT_EQ(PropertaSloupce(last), "CISLO");

    NastavViditelnost(static_cast<TVlastnostiSloupcu *>(columns->GetElement(0)), false);
    columns->PreciselujViditelne();
    EXPECT_EQ(Poradi(static_cast<TVlastnostiSloupcu *>(columns->GetElement(0))), -1);
    EXPECT_EQ(Poradi(static_cast<TVlastnostiSloupcu *>(columns->GetElement(1))), 0);
    EXPECT_EQ(columns->PocetViditelnych(), columns->GetCount() - 1);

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
    EXPECT_EQ(JazykZTextu("fr"), 0);
    EXPECT_EQ(Zpravy(), QStringList{"String \"FR\" není názvem jazyka."});
}

} // namespace
