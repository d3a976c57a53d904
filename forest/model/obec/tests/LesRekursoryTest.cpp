/*
 * Runs the tree-walking operations over a small nested set, then checks the string list helpers,
 * the reading of a settings section and the lookups in a table. A walk is configured first with
 * its class, property or groupper, then given its input, executed and read for its result. The
 * fixture builds a fresh tree for each test, so a test may change or delete parts of it. The list
 * and table tests build their own data.
 */
#include "forest/model/obec/LesRekursory.h"
#include "forest/model/obec/LesTabulky.h"
#include "forest/model/obec/LesniStringList.h"
#include "forest/model/tests/LesniTestPrvky.h"

#include "framework/elements/E_ClassBuilder.h"
#include "framework/elements/E_type.h"
#include "framework/expressions/T_Groupper.h"
#include "platform/data/Table.h"

#include <QTemporaryDir>

#include <memory>

namespace {

class LesRekursoryTest : public LesniTest
{
protected:
    LesRekursoryTest()
    {
        // Builds three outer elements named 0, 1 and 2 with CISLO 0, each carrying an inner set
        // with one element of the same HODNOTA. The count is read before the outer element is
        // added, so the inner CISLO values are 3, 5 and 3.
        for (const char *value : {"A", "B", "A"}) {
            auto *inner = new TTestMN("POR");
            Pridej(*inner, "x", value, mSet.GetCount() % 2 ? 5 : 3);
            Pridej(mSet, QString::number(mSet.GetCount()), value, 0)->SetNextElement(inner);
        }
    }
    TTestMN mSet;
};

TEST_F(LesRekursoryTest, JoinCollectSetAndDelete)
{
    // A occurs more than once but is joined once, in the order first met.
    EXPECT_EQ(mSet.SpojRetezceProperty("HODNOTA", ","), "A,B");

    std::unique_ptr<TIntegerListElement> list(new TIntegerListElement);
    TVytvorSeznamPodleProperty collect;
    collect.SetPropertaStr("CISLO");
    collect.SetOutput(list.get());
    collect.SetInput(&mSet);
    collect.Execute();
    // Six elements hold CISLO 0 three times, 3 twice and 5 once; the list takes each value once,
    // hence three entries.
    ASSERT_EQ(list->GetCount(), 3);
    EXPECT_EQ(list->GetValue(0), 0);
    EXPECT_EQ(list->GetValue(1), 3);
    EXPECT_EQ(list->GetValue(2), 5);

    TNastavHodnotuProperty set;
    set.SetPropertaStr("HODNOTA");
    set.SetHodnotaStr("Z");
    set.SetInput(&mSet);
    set.Execute();
    // One Z is left because equal values are joined once, so this shows that no A or B remained,
    // not how many elements were set.
    EXPECT_EQ(mSet.SpojRetezceProperty("HODNOTA", ","), "Z");

    TPocetHolin empty;
    empty.SetTrida(&TTestMN::StaticClass());
    empty.SetInput(&mSet);
    empty.Execute();
    // mSet holds three elements and each inner set one, so the tree offers nothing to this count.
    EXPECT_EQ(empty.pocetElement(), 0);

    // The root is a TTestMN itself but must stay, as the fixture owns it and the next walk starts
    // from it. The three inner sets go with their elements, which brings the TTestPrvek count from
    // six down to three.
    SmazTriduVeStromu(&mSet, TTestMN::StaticClass());
    TPocetPrvku count;
    count.SetTrida(&TTestPrvek::StaticClass());
    count.SetInput(&mSet);
    count.Execute();
    EXPECT_EQ(count.pocetElement(), 3);
}

TEST_F(LesRekursoryTest, CountsOwnersOfAClass)
{
    TPocetPrvkuVEntite count;
    // The first class is the one counted, the second the owner it must have. The three outer
    // elements sit in mSet and the three inner ones in their own sets, so all six qualify.
    count.SetTridy(&TTestPrvek::StaticClass(), &TTestMN::StaticClass());
    count.SetInput(&mSet);
    count.Execute();
    EXPECT_EQ(count.pocetElement(), 6);
}

TEST_F(LesRekursoryTest, GroupperRunsOnEveryEntity)
{
    TGroupper groupper;
    auto *criterion = new TPropertyList;
    criterion->AddNameValue("HODNOTA", "");
    groupper.SetCriterion(criterion);
    TRecurursivniGroupper walk;
    walk.SetGroupper(&groupper);
    walk.SetInput(&mSet);
    walk.Execute();
    auto *root = static_cast<TEntity *>(groupper.Output());
    ASSERT_NE(root, nullptr);
    struct Case
    {
        const char *group;
        int members;
    };
    // The outer elements carry A, B, A, the inner ones 3 and 5 alternately
    // under the same values; the sets have no HODNOTA.
    for (const Case c : {Case{"A", 4}, Case{"B", 2}, Case{"___", 4}}) {
        auto *group = static_cast<TEntity *>(root->FindElementByName(c.group));
        ASSERT_NE(group, nullptr) << c.group;
        EXPECT_EQ(group->GetCount(), c.members) << c.group;
        // The groups only borrow the elements (the fixture's set lives on the stack).
        group->ClearList();
    }
}

/// A storey with the tending areas.
class TTestEtaz : public TObecnyLesniPrvek
{
    NEXOR_CLASS(TTestEtaz)
public:
    TTestEtaz() = default;
    TTestEtaz(qint32 vek, double tv, double pro) : mVek(vek), mTvP(tv), mProP(pro) {}
    qint32 mVek = 0;
    double mTvP = 0;
    double mProP = 0;
};

NEXOR_IMPLEMENT_CLASS(TTestEtaz, TObecnyLesniPrvek, "LesniTest")

void TTestEtaz::DeclareProperties(TPropertyBuilder<TTestEtaz> &p)
{
    // The walk under test does not know this class, so it can reach the three values only through
    // the names published here.
    p.Integer("VEK", FieldOf(&TTestEtaz::mVek));
    p.Float("TV_P", FieldOf(&TTestEtaz::mTvP));
    p.Float("PRO_P", FieldOf(&TTestEtaz::mProP));
}

TEST_F(LesRekursoryTest, TendingAreasOfYoungStoreys)
{
    TObecnyLesniPrvek stand;
    stand.SetNextElement(new TTestEtaz(40, 1.5, 0.25));
    // An age of 40 still counts and 41 does not: 1.5 + 0.25 from the first storey and 0 + 2 from
    // the third give 3.75. The sevens would raise the sum to 17.75 if the limit slipped.
    stand.SetNextElement(new TTestEtaz(41, 7, 7));
    stand.SetNextElement(new TTestEtaz(12, 0, 2));
    TSumVychovaDo40LET sum;
    sum.SetInput(&stand);
    sum.Execute();
    EXPECT_DOUBLE_EQ(sum.Suma(), 3.75);
}

TEST(LesniStringListTest, CurrentItemWithAno)
{
    TLesniStringListElement element;
    auto *list = new TStringListElement;
    list->AddNameValue("ABC", "ANO");
    list->AddNameValue("DEF", "NE");
    element.SetStringListElement(list);
    // The item is set in lower case, yet it matches ABC and is given back in capitals.
    element.SetAktualniPolozka("abc");
    EXPECT_TRUE(element.AktualniJeVSeznamu());
    EXPECT_TRUE(element.AktualniJeVSeznamuAMaAno());
    EXPECT_EQ(element.AktualniPolozka(), "ABC");
    element.SetAktualniPolozka("def");
    // DEF is in the list, but its value is NE, so being listed is not enough here.
    EXPECT_FALSE(element.AktualniJeVSeznamuAMaAno());
}

TEST(LesniStringListTest, ListHelpers)
{
    QStringList list;
    PridejHodnotuJednou(list, "5", "x");
    PridejHodnotuJednou(list, "5", "y");
    // The key is padded on the left to three characters. A second call with the same key adds
    // nothing, even with another value, so x stays.
    EXPECT_EQ(list, QStringList{"  5=x"});
    PridejDoSeznamuJednou(list, "a");
    PridejDoSeznamuJednou(list, "a");
    EXPECT_EQ(list.size(), 2);

    const QStringList lines{"P1", "P2"};
    std::unique_ptr<TStringListElement> a(PrevedStringsNaElement(&lines));
    std::unique_ptr<TStringListElement> b(new TStringListElement);
    b->AddNameValue("p2", "");
    // With false as the last argument P2 and p2 count as one name, and P1 has no partner.
    EXPECT_EQ(PocetShodnychJmen(a.get(), b.get(), false), 1);
    EXPECT_EQ(PrevedStringsNaElement(nullptr), nullptr);

    struct Case
    {
        double x;
        double expected;
    };
    // A tie goes to the even last digit: 0.125 is 12.5 hundredths and becomes 12, while 0.375 is
    // 37.5 and becomes 38. These inputs are exact in binary, so they are true ties.
    for (const Case c : {Case{0.125, 0.12}, Case{0.375, 0.38}, Case{-0.125, -0.12}, Case{2.0, 2.0}})
        EXPECT_DOUBLE_EQ(Zaokrouhli2(c.x), c.expected) << c.x;
}

TEST(LesniStringListTest, SectionOfASettingsFile)
{
    platform::ui::ScopedInteraction interaction;
    QTemporaryDir dir;
    const QString file = dir.filePath("DEZ.INI");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("[Sekce]\nPOR=ANO\nDR=NE\n");
    // Closing writes the buffered text out; the section is read through the file name afterwards
    // and could otherwise find the file empty.
    out.close();
    std::unique_ptr<TLesniStringListElement> list(NactiSekciIni(file, "Sekce"));
    ASSERT_NE(list->StringListElement(), nullptr);
    list->SetAktualniPolozka("por");
    EXPECT_TRUE(list->AktualniJeVSeznamuAMaAno());
    EXPECT_EQ(PocetSouboru(dir.filePath("*.INI")), 1);

    std::unique_ptr<TLesniStringListElement> missing(NactiSekciIni(dir.filePath("X.INI"), "Sekce"));
    // A missing file still gives an object, only without a list inside, so callers have to test
    // StringListElement and not the result itself.
    EXPECT_EQ(missing->StringListElement(), nullptr);
    ASSERT_FALSE(interaction->records().isEmpty());
    EXPECT_EQ(interaction->records().last().text,
              "Chybí soubor \"" + dir.filePath("X.INI") + "\" nebo v něm sekce \"Sekce\".");
}

TEST(LesTabulkyTest, OverlayAndRowIntoElement)
{
    using platform::data::Table;
    platform::ui::ScopedInteraction interaction;
    platform::data::FieldDefs fields;
    // The first three fields are the designation searched for, the last three the new one that the
    // search returns.
    for (const char *name : {"DILEC", "POROST", "SKUPINA", "NODDELENI", "NDILEC", "NPOROST"})
        fields.append({name, platform::data::FieldType::String, 10});
    std::unique_ptr<Table> overlay = Table::createInMemory("P0444", fields);
    overlay->open();
    EXPECT_TRUE(DataSetPrazdny(*overlay));
    const auto row = [&](QStringList values) {
        overlay->append();
        for (int i = 0; i < values.size(); ++i)
            overlay->setValue(i, values[i]);
        overlay->post();
    };
    row({"A", "1", "1", "10", "B", "2"});
    // The stray spaces are deliberate. The search for A, 1, 1 must ignore them and prefer this
    // later row, giving 11 and 3; the earlier row would give 10 and 2.
    row({"A ", " 1", "1", "11", "C", "3"});
    const TNoveOznaceni found = NajdiNoveOznaceni(*overlay, "A", "1", "1");
    EXPECT_TRUE(found.nalezeno);
    EXPECT_EQ(found.NODDELENI, "11");
    EXPECT_EQ(found.NPOROST, "3");
    const TNoveOznaceni none = NajdiNoveOznaceni(*overlay, "Z", "1", "1");
    EXPECT_FALSE(none.nalezeno);
    EXPECT_TRUE(none.NODDELENI.isEmpty() && none.NDILEC.isEmpty() && none.NPOROST.isEmpty());

    // A map: HODNOTA <- NDILEC, key NODDELENI from NAME.
    TStringListElement map;
    // The "index: " prefix marks a pair that finds the row instead of filling a property. Name 11
    // selects the row whose NODDELENI is 11, and its NDILEC, C, goes into HODNOTA.
    map.AddNameValue("index: Name", "NODDELENI");
    map.AddNameValue("HODNOTA", "NDILEC");
    TTestPrvek element;
    element.SetName("11");
    NactiPrvekZTabulky(*overlay, &element, &map);
    EXPECT_EQ(element.GetPropertyAsString("HODNOTA"), "C");
    EXPECT_TRUE(OverMapovaniTabulky(*overlay, &element, &map));
    // The table has no field CHYBI, so the same check that passed before must now fail. The index
    // can still be made, since its key pair is unaffected.
    map.AddNameValue("CISLO", "CHYBI");
    EXPECT_FALSE(OverMapovaniTabulky(*overlay, &element, &map));
    EXPECT_TRUE(VytvorIndexTabulky(*overlay, &map, "Idx"));
    overlay->close();
    // A closed table counts as empty although two rows were posted to it.
    EXPECT_TRUE(DataSetPrazdny(*overlay));
}

} // namespace
