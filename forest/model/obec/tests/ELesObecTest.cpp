#include "forest/model/obec/ELesObec.h"
#include "forest/model/tests/LesniTestPrvky.h"

#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/obec/LesniStringList.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_type.h"

#include <functional>
#include <memory>

namespace {

class LesniMnozinaTest : public LesniTest
{
protected:
    /// A set whose elements carry the values in order, named 1, 2, ...
    void Napln(const QStringList &hodnoty)
    {
        for (const QString &hodnota : hodnoty)
            Pridej(mSet, QString::number(mSet.GetCount() + 1), hodnota, hodnota.toInt());
    }

    TTestMN mSet;
};

TEST_F(LesniMnozinaTest, AddingPrefixesNamesCaseSensitively)
{
    struct Case
    {
        QString name;
        QString expected;
    };
    const Case cases[] = {
        {"12", "ODD 12"},
        {"ODD 12", "ODD 12"},
        {"odd 12", "ODD odd 12"},
    };
    for (const Case &c : cases) {
        TTestMN set;
        TTestPrvek *element = Pridej(set, c.name);
        EXPECT_EQ(element->GetName(), c.expected) << c.name.toStdString();
        EXPECT_EQ(set.AktualniPrvek(), element);
    }
    TTestMN set;
    Pridej(set, "12");
    EXPECT_EQ(set.JmenoAktualnihoPrvku(), "12");
}

TEST_F(LesniMnozinaTest, ShortNameLookupIgnoresCaseAndFollowsRenames)
{
    TTestMN set("DIL");
    TTestPrvek *ab = Pridej(set, "DIL AB");
    Pridej(set, "DIL CD");
    set.SetJmenoAktualnihoPrvku("ab");
    EXPECT_EQ(set.AktualniPrvek(), ab);

    // The index follows a rename: the old name no longer finds it.
    ab->SetName("DIL XY");
    set.SetJmenoAktualnihoPrvku("ab");
    EXPECT_EQ(set.AktualniPrvek(), nullptr);
    set.SetJmenoAktualnihoPrvku("xy");
    EXPECT_EQ(set.AktualniPrvek(), ab);

    // A removed element is no longer found; freed ones neither.
    set.SetElementToRemove(ab);
    EXPECT_EQ(set.FindElementByName("DIL XY"), nullptr);
    delete ab;
    set.FreeElementAt(0);
    EXPECT_EQ(set.FindElementByName("DIL CD"), nullptr);
}

TEST_F(LesniMnozinaTest, IndexedSetsFollowRenamesOfTheirElementsWhereverTheyAreHeld)
{
    // Sets large enough to look names up through their index: an element
    // renamed before any set holds it, while one set holds it, and while two
    // do; each set finds it by its new name only.
    TTestMN first("DIL");
    TTestMN second("DIL");
    for (int i = 0; i < 20; ++i) {
        Pridej(first, QString::number(i));
        Pridej(second, QString::number(i));
    }
    ASSERT_EQ(first.FindElementByName("dil 3"), first.GetElement(3)) << "the index is built";
    ASSERT_EQ(second.FindElementByName("dil 3"), second.GetElement(3));

    auto *loose = new TTestPrvek;
    loose->SetName("DIL volny");
    loose->SetName("DIL prejmenovany");
    first.SetNextElement(loose);
    EXPECT_EQ(first.FindElementByName("DIL volny"), nullptr);
    EXPECT_EQ(first.FindElementByName("dil PREJMENOVANY"), loose);

    TElement *once = first.GetElement(5);
    once->SetName("DIL pet");
    EXPECT_EQ(first.FindElementByName("DIL 5"), nullptr);
    EXPECT_EQ(first.FindElementByName("dil pet"), once);

    second.SetNextElement(loose);
    loose->SetName("DIL sdileny");
    for (TTestMN *set : {&first, &second}) {
        EXPECT_EQ(set->FindElementByName("DIL prejmenovany"), nullptr);
        EXPECT_EQ(set->FindElementByName("DIL SDILENY"), loose);
    }
}

TEST_F(LesniMnozinaTest, LookupIgnoresCaseOfLettersBeyondAscii)
{
    TTestMN set("DIL");
    TTestPrvek *rez = Pridej(set, "DIL ŘEZ");
    TTestPrvek *kelvin = Pridej(set, "DIL \u212A");
    TTestPrvek *plain = Pridej(set, "DIL K1");
    const std::pair<const char *, TTestPrvek *> cases[] = {
        {"dil řez", rez}, {"DIL řEZ", rez}, {"Dil Řez", rez}, {"dil rez", nullptr},
        // The Kelvin sign folds to a plain k: both spellings find the first.
        {"dil k", kelvin}, {"DIL K", kelvin}, {"dil k1", plain}, {"DIL \u212A1", plain},
    };
    for (const auto &[name, expected] : cases)
        EXPECT_EQ(set.FindElementByName(QString::fromUtf8(name)), expected) << name;
}

TEST_F(LesniMnozinaTest, AddingManyLeavesTheSetAsAddingOneByOne)
{
    const QList<QString> names = {"ODD 1", "2", "ODD 3"};
    TTestMN one;
    for (const QString &name : names)
        one.SetNovyPrvekVzdy(name);
    TTestMN many;
    many.PridejNovePrvky(names);
    ASSERT_EQ(many.GetCount(), one.GetCount());
    for (int i = 0; i < one.GetCount(); ++i)
        EXPECT_EQ(many.GetElement(i)->GetName(), one.GetElement(i)->GetName());
    EXPECT_EQ(many.AktualniPrvek(), many.GetElement(2));
    EXPECT_EQ(many.JmenoAktualnihoPrvku(), one.JmenoAktualnihoPrvku());
    EXPECT_EQ(many.JmenoStarehoPrvku(), one.JmenoStarehoPrvku());
    EXPECT_EQ(many.FindElementByName("odd 2"), many.GetElement(1));
}

TEST_F(LesniMnozinaTest, EqualNamesFindTheFirstInIndexOrder)
{
    TTestPrvek *first = Pridej(mSet, "A");
    TTestPrvek *second = Pridej(mSet, "B");
    second->SetName("ODD A");
    EXPECT_EQ(mSet.FindElementByName("odd a"), first);
    mSet.FreeElement(first);
    EXPECT_EQ(mSet.FindElementByName("odd a"), second);
}

TEST_F(LesniMnozinaTest, LookupsAgreeWhetherTheSetHoldsAFewChildrenOrMany)
{
    // A few children are compared one by one, many go through the name
    // index: both find the same child, before and after the set grows.
    for (const int dalsich : {0, 5, 30}) {
        SCOPED_TRACE(dalsich);
        TTestMN set("DIL");
        TTestPrvek *rez = Pridej(set, "DIL ŘEZ");
        TTestPrvek *prvni = Pridej(set, "DIL A");
        TTestPrvek *druhy = Pridej(set, "DIL B");
        EXPECT_EQ(set.FindElementByName("dil řez"), rez);
        for (int i = 0; i < dalsich; ++i)
            Pridej(set, QStringLiteral("DIL P%1").arg(i));
        druhy->SetName("DIL A"); // equal names: the first in index order
        const std::pair<const char *, TTestPrvek *> cases[] = {
            {"Dil Řez", rez}, {"dil rez", nullptr}, {"dil a", prvni}, {"DIL B", nullptr}, {"dil p", nullptr},
        };
        for (const auto &[name, expected] : cases)
            EXPECT_EQ(set.FindElementByName(QString::fromUtf8(name)), expected) << name;
        set.FreeElement(prvni);
        EXPECT_EQ(set.FindElementByName("dil a"), druhy);
        set.SetNovyPrvek("a");
        EXPECT_EQ(set.AktualniPrvek(), nullptr);
        set.SetNovyPrvek("C");
        ASSERT_NE(set.AktualniPrvek(), nullptr);
        EXPECT_EQ(set.FindElementByName("dil c"), set.AktualniPrvek());
        EXPECT_EQ(set.JmenoStarehoPrvku(), "C");
    }
}

TEST_F(LesniMnozinaTest, CursorRemembersTheShortNameOfTheAddedElement)
{
    Pridej(mSet, "1");
    Pridej(mSet, "2");
    EXPECT_EQ(mSet.JmenoStarehoPrvku(), "2");
}

TEST_F(LesniMnozinaTest, FormerShortNameIsTheNameAtTheCursorChange)
{
    // The name is taken when the cursor moves, whatever happens to the
    // element or the prefix before it is read.
    TTestMN set("DIL");
    TTestPrvek *a = Pridej(set, "DIL A");
    TTestPrvek *b = Pridej(set, "DIL B");
    set.SetAktualniPrvek(a);
    EXPECT_EQ(set.JmenoStarehoPrvku(), "B");
    set.SetAktualniPrvek(b);
    a->SetName("DIL X");
    set.SetPropertyAsString("PredponaName", "ODDIL");
    EXPECT_EQ(set.GetPropertyAsString("JmenoStarehoPrvku"), "A");
    EXPECT_EQ(set.JmenoStarehoPrvku(), "A");
    // A name too short for the prefix leaves nothing, as cutting it at once did.
    TTestMN kratke("DIL");
    TTestPrvek *c = Pridej(kratke, "DIL C");
    c->SetName("D");
    kratke.SetAktualniPrvek(nullptr);
    EXPECT_TRUE(kratke.JmenoStarehoPrvku().isNull());
    kratke.SetPropertyAsString("JmenoStarehoPrvku", "Z");
    EXPECT_EQ(kratke.JmenoStarehoPrvku(), "Z");
    // Without a current element in the set the former one is "PrvekNeni".
    kratke.SetAktualniPrvek(nullptr);
    EXPECT_EQ(kratke.JmenoStarehoPrvku(), "PrvekNeni");
}

TEST_F(LesniMnozinaTest, NovyPrvekOnAnExistingNameLeavesTheCursorNil)
{
    TTestPrvek *existing = Pridej(mSet, "5");
    mSet.SetNovyPrvek("5");
    EXPECT_EQ(mSet.AktualniPrvek(), nullptr);
    EXPECT_EQ(mSet.GetCount(), 1);
    mSet.SetNovyNeboAktualniPrvek("5");
    EXPECT_EQ(mSet.AktualniPrvek(), existing);
    mSet.SetNovyNeboAktualniPrvek("6");
    EXPECT_EQ(mSet.GetCount(), 2);
    EXPECT_EQ(mSet.JmenoAktualnihoPrvku(), "6");
    mSet.SetNovyPrvekVzdy("6");
    EXPECT_EQ(mSet.GetCount(), 3);
    EXPECT_EQ(mSet.AktualniPrvek(), mSet.GetElement(2));
    EXPECT_EQ(mSet.JmenoStarehoPrvku(), "6");
}

TEST_F(LesniMnozinaTest, KeepingOneElementFreesTheFormer)
{
    mSet.SetNechavatJenJedenPrvek(true);
    Pridej(mSet, "1");
    TTestPrvek *second = Pridej(mSet, "2");
    EXPECT_EQ(mSet.PocetPrvku(), 1);
    EXPECT_EQ(mSet.GetElement(0), second);

    // The element held already, added again, stays the one element.
    const TWeakElement watch(second);
    mSet.SetNextElement(second);
    EXPECT_EQ(watch.Get(), second);
    EXPECT_EQ(mSet.GetCount(), 1);
    EXPECT_EQ(mSet.AktualniPrvek(), second);
    EXPECT_EQ(mSet.JmenoAktualnihoPrvku(), QStringLiteral("2"));
}

TEST_F(LesniMnozinaTest, FreeingAnElementOrTheWholeSetLeavesNoPartOfTheirSubtree)
{
    // Each element of the set holds a set of its own with one element; the
    // second element is also held by a container outside, so that freeing
    // the whole set must only detach it.
    auto set = std::make_unique<TTestMN>();
    TOwnerEntity outside;
    QList<TTestPrvek *> elements;
    QList<TTestPrvek *> inner;
    for (const char *name : {"1", "2", "3"}) {
        elements.append(Pridej(*set, name));
        auto *nested = new TTestMN(QStringLiteral("VNI"));
        elements.last()->SetNextElement(nested);
        inner.append(Pridej(*nested, name));
    }
    outside.SetNextElement(elements[1]);
    const auto watch = [](const QList<TTestPrvek *> &list) {
        QList<TWeakElement> weak;
        for (const TTestPrvek *element : list)
            weak.append(TWeakElement(element));
        return weak;
    };
    const QList<TWeakElement> watchElements = watch(elements);
    const QList<TWeakElement> watchInner = watch(inner);

    // One element freed while its set lives: it and its subtree go, the
    // others stay and are still found by name.
    set->FreeElement(elements[2]);
    EXPECT_TRUE(watchElements[2].IsExpired());
    EXPECT_TRUE(watchInner[2].IsExpired());
    EXPECT_EQ(set->GetCount(), 2);
    EXPECT_EQ(set->FindElementByName(QStringLiteral("ODD 3")), nullptr);
    EXPECT_EQ(set->FindElementByName(QStringLiteral("ODD 1")), elements[0]);

    // The whole set freed: the shared element is only detached, with its subtree.
    set.reset();
    EXPECT_TRUE(watchElements[0].IsExpired());
    EXPECT_TRUE(watchInner[0].IsExpired());
    ASSERT_EQ(watchElements[1].Get(), elements[1]);
    EXPECT_EQ(watchInner[1].Get(), inner[1]);
    EXPECT_EQ(elements[1]->GetOwnersCount(), 1);
    EXPECT_EQ(elements[1]->GetOwner(0), &outside);
    outside.FreeAll();
    EXPECT_TRUE(watchElements[1].IsExpired());
    EXPECT_TRUE(watchInner[1].IsExpired());
}

TEST(LesniPomocne, BeginningOfATextIsAnsweredAsQStringAnswersIt)
{
    struct Case
    {
        const char *what;
        QString text;
        QString prefix;
    };
    const Case cases[] = {
        {"a prefix", QStringLiteral("ODD 1"), QStringLiteral("ODD")},
        {"the whole text", QStringLiteral("ODD"), QStringLiteral("ODD")},
        {"longer than the text", QStringLiteral("OD"), QStringLiteral("ODD")},
        {"another case", QStringLiteral("odd 1"), QStringLiteral("ODD")},
        {"differing in the last letter", QStringLiteral("ODX 1"), QStringLiteral("ODD")},
        {"beyond ASCII", QStringLiteral("Čáp 1"), QStringLiteral("Čáp")},
        {"an empty prefix", QStringLiteral("ODD 1"), QStringLiteral("")},
        {"a null prefix", QStringLiteral("ODD 1"), QString()},
        {"an empty text, empty prefix", QStringLiteral(""), QStringLiteral("")},
        {"an empty text, null prefix", QStringLiteral(""), QString()},
        {"a null text, empty prefix", QString(), QStringLiteral("")},
        {"a null text, null prefix", QString(), QString()},
        {"an empty text, a prefix", QStringLiteral(""), QStringLiteral("ODD")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ZacinaNa(c.text, c.prefix), c.text.startsWith(c.prefix)) << c.what;
}

TEST_F(LesniMnozinaTest, CursorGettersOnEmptyAndFilledSets)
{
    TElement *vzdy = mSet.AktualniPrvekVzdy();
    ASSERT_NE(vzdy, nullptr);
    EXPECT_EQ(vzdy->GetName(), "ODD Vzdy");
    mSet.SetAktualniPrvek(nullptr);
    EXPECT_EQ(mSet.AktualniPrvekVzdy(), vzdy);
    EXPECT_EQ(mSet.GetCount(), 1);

    TTestMN empty;
    EXPECT_EQ(empty.AktualniPrvekKdyzJe(), nullptr);
    TTestPrvek *last = Pridej(mSet, "2");
    mSet.SetAktualniPrvek(nullptr);
    EXPECT_EQ(mSet.AktualniPrvekKdyzJe(), last);
    mSet.SetAktualniPrvek(nullptr);
    EXPECT_EQ(mSet.AktualniPrvekVzdyN(), vzdy);
}

TEST_F(LesniMnozinaTest, ShortNameOfARemovedElementIsPrvekNeni)
{
    TTestPrvek *element = Pridej(mSet, "1");
    mSet.SetElementToRemove(element);
    EXPECT_EQ(mSet.JmenoAktualnihoPrvku(), "PrvekNeni");
    delete element;
    EXPECT_EQ(mSet.AktualniPrvek(), nullptr);
    EXPECT_EQ(mSet.JmenoAktualnihoPrvku(), "PrvekNeni");
}

TEST_F(LesniMnozinaTest, ElementOfAnotherClassIsRefused)
{
    TObecnyLesniPrvek foreign;
    foreign.SetName("cizi");
    mSet.SetNextElement(&foreign);
    EXPECT_EQ(mSet.GetCount(), 0);
    EXPECT_EQ(Zpravy(), QStringList{"Prvek \"cizi\" neni typem pro mnozinu \"TTestMN\""});
}

TEST_F(LesniMnozinaTest, BinarySearchByText)
{
    Napln({"A", "C", "E"});
    const std::pair<QString, int> cases[] = {{"D", 1}, {"A", 0}, {"0", 0}, {"Z", 2}, {"Č", 1}};
    for (const auto &[key, expected] : cases)
        EXPECT_EQ(mSet.NajdiPoziciRetezce("HODNOTA", key), expected) << key.toStdString();
    TTestMN empty;
    EXPECT_EQ(empty.NajdiPoziciRetezce("HODNOTA", "A"), -1);
}

TEST_F(LesniMnozinaTest, RangeOfEqualNumbers)
{
    Napln({"1", "3", "3", "3", "7"});
    const std::pair<int, TRozsah> cases[] = {
        {3, {1, 3}}, {5, {4, 0}}, {0, {0, 0}}, {1, {0, 1}}, {7, {4, 1}}, {9, {5, 0}},
    };
    for (const auto &[value, expected] : cases) {
        const TRozsah r = mSet.RozsahSerazenychPodleCisla("CISLO", value);
        EXPECT_EQ(r, expected) << value << ": " << r.First << "," << r.Count;
    }
    TTestMN empty;
    EXPECT_EQ(empty.RozsahSerazenychPodleCisla("CISLO", 3), TRozsah{});
}

TEST_F(LesniMnozinaTest, SelectRunOfEqualTextsInSortedSet)
{
    Napln({"A", "B", "B", "C"});
    TTestMN target("X");
    mSet.VyberSerazenePodleHodnoty("HODNOTA", "B", &target);
    ASSERT_EQ(target.GetCount(), 2);
    EXPECT_EQ(target.GetElement(0), mSet.GetElement(1));
    EXPECT_EQ(target.GetElement(1), mSet.GetElement(2));
    target.ClearList();
}

TEST_F(LesniMnozinaTest, MaximumSumAndKeyLookups)
{
    Napln({"5", "7", "7"});
    EXPECT_EQ(mSet.PrvekSMaxHodnotou("CISLO"), mSet.GetElement(1));
    EXPECT_DOUBLE_EQ(mSet.SumaProperty("CISLO"), 19.0);
    EXPECT_EQ(mSet.HodnotaPodleKlice("HODNOTA", " 7 ", "NAME"), "ODD 3");
    EXPECT_EQ(mSet.HodnotaPodleKlice("HODNOTA", "8", "NAME"), "*");
    EXPECT_EQ(mSet.PocetPrvkuSHodnotou("HODNOTA", "7"), 2);
    EXPECT_EQ(mSet.SpojHodnotyProperty("HODNOTA", ","), "5,7,7");
    mSet.SetAktualniPrvek(mSet.GetElement(1));
    EXPECT_EQ(mSet.PrvekPodleHodnotyProperty("HODNOTA", "7"), mSet.GetElement(1));
    TTestMN empty;
    EXPECT_EQ(empty.HodnotaPodleKlice("HODNOTA", "7", "NAME"), "*0");
    EXPECT_EQ(empty.PrvekSMaxHodnotou("CISLO"), nullptr);
}

TEST_F(LesniMnozinaTest, CursorSteps)
{
    Napln({"a", "b"});
    mSet.SetAktualniPrvek(nullptr);
    mSet.DalsiPrvek();
    EXPECT_EQ(mSet.AktualniPrvek(), mSet.GetElement(0));
    mSet.DalsiPrvek();
    mSet.DalsiPrvek();
    EXPECT_EQ(mSet.AktualniPrvek(), mSet.GetElement(1));
    mSet.PredchoziPrvek();
    mSet.PredchoziPrvek();
    EXPECT_EQ(mSet.AktualniPrvek(), mSet.GetElement(0));
}

TEST_F(LesniMnozinaTest, SplittingTextIntoElements)
{
    Pridej(mSet, "keep", "x");
    mSet.RozdelDoPrvku("HODNOTA", "a;b;c", ";");
    ASSERT_EQ(mSet.GetCount(), 3);
    EXPECT_EQ(mSet.SpojHodnotyProperty("HODNOTA", ";"), "a;b;c");
    mSet.RozdelJmenaDoPrvku("p;q", ";");
    EXPECT_EQ(mSet.GetElement(0)->GetName(), "ODD p");
    EXPECT_EQ(mSet.FindElementByName("ODD q"), mSet.GetElement(1));
    // An empty separator takes the whole text as one piece.
    mSet.RozdelDoPrvku("HODNOTA", "z;z", "");
    EXPECT_EQ(mSet.GetElement(0)->GetPropertyAsString("HODNOTA"), "z;z");
}

TEST_F(LesniMnozinaTest, SortingOrdersAndKeepsTiesAsStored)
{
    Napln({"b", "á", "c", "a"});
    const TElement *firstA = mSet.GetElement(1);
    mSet.SeradPodleRetezce("HODNOTA", true);
    EXPECT_EQ(mSet.SpojHodnotyProperty("HODNOTA", ","), "a,á,b,c");
    mSet.SeradPodleRetezce("HODNOTA", false);
    EXPECT_EQ(mSet.SpojHodnotyProperty("HODNOTA", ","), "c,b,a,á");
    EXPECT_NE(firstA, nullptr);

    TTestMN numbers;
    for (int v : {10, 2, 33, 2})
        Pridej(numbers, QString::number(numbers.GetCount()), {}, v);
    numbers.SeradPodleCisla("CISLO", true);
    EXPECT_EQ(numbers.SpojHodnotyProperty("CISLO", ","), "2,2,10,33");
    EXPECT_EQ(numbers.FindElementByName("ODD 2"), numbers.GetElement(3));

    numbers.SeradPodleRetezce("NEEXISTUJE", true);
    EXPECT_EQ(Zpravy().last(), "V prvcích množiny TTestMN není properta \"NEEXISTUJE\"");
}

TEST_F(LesniMnozinaTest, SortingPutsEqualKeysInReverseOfTheirOrderBefore)
{
    // Equal keys come out last-first in an ascending sort (first-last in a
    // descending one): the order the stored sets were sorted to.
    struct Case
    {
        QStringList hodnoty;
        bool podleCisla;
        QString vzestupne; ///< names of the elements after an ascending sort
        QString sestupne;  ///< after a descending sort of the same set
    };
    const Case cases[] = {
        {{}, false, "", ""},
        {{"x"}, false, "1", "1"},
        {{"b", "a", "b", "a", "c"}, false, "4,2,3,1,5", "5,1,3,2,4"},
        // Diacritics and surrounding blanks do not count; case does.
        {{"á", "a", " a "}, false, "3,2,1", "1,2,3"},
        {{"a", "B", "b"}, false, "2,1,3", "3,1,2"},
        {{"10", "9", "10"}, false, "3,1,2", "2,1,3"},
        {{"10", "2", "33", "2", "-1"}, true, "5,4,2,1,3", "3,1,2,4,5"},
        {{"7", "7", "7", "7"}, true, "4,3,2,1", "1,2,3,4"},
    };
    const auto jmena = [](TTestMN &set) {
        QStringList names;
        for (int i = 0; i < set.GetCount(); ++i)
            names.append(set.GetElement(i)->GetName().mid(4));
        return names.join(u',');
    };
    for (const Case &c : cases) {
        for (const bool ascending : {true, false}) {
            TTestMN set;
            for (const QString &hodnota : c.hodnoty)
                Pridej(set, QString::number(set.GetCount() + 1), hodnota, hodnota.toInt());
            if (c.podleCisla)
                set.SeradPodleCisla("CISLO", ascending);
            else
                set.SeradPodleRetezce("HODNOTA", ascending);
            EXPECT_EQ(jmena(set), ascending ? c.vzestupne : c.sestupne) << c.hodnoty.join(u'|').toStdString();
        }
    }
}

TEST_F(LesniMnozinaTest, SortingLeavesChildrenOfOtherClassesInFront)
{
    Napln({"b", "a"});
    auto *pomocne = new TTestMN("POM");
    mSet.PridejPomocneDite(pomocne);
    Napln({"c", "a"});
    mSet.SeradPodleRetezce("HODNOTA", true);
    ASSERT_EQ(mSet.GetCount(), 5);
    EXPECT_EQ(mSet.GetElement(0), pomocne);
    EXPECT_EQ(mSet.SpojHodnotyProperty("HODNOTA", ","), "a,a,b,c");
}

TEST_F(LesniMnozinaTest, FillingALargeSetByNameStaysFast)
{
    // Quadratic scanning would take seconds here under the sanitizers.
    for (int i = 0; i < 20000; ++i)
        mSet.SetNovyNeboAktualniPrvek(QString::number(i));
    for (int i = 0; i < 20000; ++i)
        mSet.SetJmenoAktualnihoPrvku(QString::number(i));
    EXPECT_EQ(mSet.PocetPrvku(), 20000);
    EXPECT_EQ(mSet.JmenoAktualnihoPrvku(), "19999");
}

class LesniPrvekTest : public LesniTest
{
};

/// A forest element that answers the code-list services itself, as the
/// management unit does.
class TJednotkaDvojnik : public TObecnyLesniPrvek
{
public:
    TEntity *ciselnik = nullptr;
    TOwnerEntity *nexor = nullptr;
    TOwnerEntity *lhc = nullptr;
    TEntity *GetCiselnik() override { return ciselnik; }
    TOwnerEntity *GetciselNexorOwnEnt() override { return nexor; }
    TOwnerEntity *GetLHCOwnEnt() override { return lhc; }
};

TEST_F(LesniPrvekTest, ServicesComeFromTheOwners)
{
    TOwnerEntity ciselnik;
    TOwnerEntity nexor;
    TOwnerEntity lhc;
    TJednotkaDvojnik first;
    TJednotkaDvojnik second;
    first.ciselnik = &ciselnik;
    first.nexor = &nexor;
    first.lhc = &lhc;
    auto *element = new TObecnyLesniPrvek;
    first.SetNextElement(element);
    second.SetNextElement(element);

    EXPECT_EQ(element->GetCiselnik(), &ciselnik);
    EXPECT_EQ(element->GetciselNexorOwnEnt(), &nexor);
    // The later owner's answer wins, nil included.
    EXPECT_EQ(element->GetLHCOwnEnt(), nullptr);
    EXPECT_EQ(element->LHC_KODOwnEnt(), -1);
    second.SetElementToRemove(element);
    EXPECT_EQ(element->GetLHCOwnEnt(), &lhc);

    first.ciselnik = nullptr;
    EXPECT_EQ(element->GetCiselnik(), nullptr);
    auto vychozi = std::make_unique<TOwnerEntity>();
    NastavVychoziCiselnik(vychozi.get());
    EXPECT_EQ(element->GetCiselnik(), vychozi.get());
    vychozi.reset();
    EXPECT_EQ(element->GetCiselnik(), nullptr);
}

/// Two units, each holding a code-list holder, no default holder.
struct TDvaCelky
{
    TObecnyLesniPrvek unitA;
    TObecnyLesniPrvek unitB;
    tciselnik *holderA = nullptr;
    tciselnik *holderB = nullptr;

    TDvaCelky()
    {
        RegisterCiselnikClasses();
        NastavVychoziCiselnik(nullptr);
        holderA = new tciselnik;
        holderB = new tciselnik;
        unitA.SetNextElement(holderA);
        unitB.SetNextElement(holderB);
    }
};

TEST_F(LesniPrvekTest, CodeListHolderFollowsMovesOfElementsAndHolders)
{
    // The holder an element found once must not outlive a change of the
    // owners above it or of the holders in them.
    TDvaCelky dva;
    auto &[unitA, unitB, holderA, holderB] = dva;
    auto *set = new TTestMN;
    unitA.SetNextElement(set);
    TTestPrvek *element = Pridej(*set, "1");
    EXPECT_EQ(element->GetCiselnik(), holderA);

    auto *nearer = new tciselnik;
    set->PridejPomocneDite(nearer);
    EXPECT_EQ(element->GetCiselnik(), nearer) << "a holder nearer the element wins";
    set->FreeElement(nearer);
    EXPECT_EQ(element->GetCiselnik(), holderA) << "a freed holder is forgotten";

    unitB.SetNextElement(set);
    EXPECT_EQ(element->GetCiselnik(), holderA) << "the first owner answers";
    unitA.SetElementToRemove(set);
    EXPECT_EQ(element->GetCiselnik(), holderB) << "a set moved to another unit";

    unitB.SetElementToRemove(holderB);
    EXPECT_EQ(element->GetCiselnik(), nullptr) << "a holder taken away, still alive";
    unitA.SetNextElement(holderB);
    EXPECT_EQ(element->GetCiselnik(), nullptr);
    unitB.SetNextElement(holderB);
    EXPECT_EQ(element->GetCiselnik(), holderB) << "a holder put back";
}

TEST_F(LesniPrvekTest, NoHolderFoundStandsOnlyUntilAHolderOrAnOwnerChanges)
{
    // "No holder" is kept like a found one: a holder that turns up later
    // anywhere above, or a move under a unit with one, must still be found.
    TDvaCelky dva;
    auto &[unitA, unitB, holderA, holderB] = dva;
    unitB.SetElementToRemove(holderB);
    TObecnyLesniPrvek bare;
    auto *set = new TTestMN;
    bare.SetNextElement(set);
    TTestPrvek *element = Pridej(*set, "1");
    EXPECT_EQ(element->GetCiselnik(), nullptr);
    EXPECT_EQ(element->GetCiselnik(), nullptr) << "asked again";

    auto vychozi = std::make_unique<TOwnerEntity>();
    NastavVychoziCiselnik(vychozi.get());
    EXPECT_EQ(element->GetCiselnik(), vychozi.get()) << "no holder gives the default";
    vychozi.reset();
    EXPECT_EQ(element->GetCiselnik(), nullptr) << "the default is asked afresh";

    bare.SetNextElement(holderB);
    EXPECT_EQ(element->GetCiselnik(), holderB) << "a holder put into the unit";
    bare.SetElementToRemove(holderB);
    EXPECT_EQ(element->GetCiselnik(), nullptr);
    auto *nearer = new tciselnik;
    set->PridejPomocneDite(nearer);
    EXPECT_EQ(element->GetCiselnik(), nearer) << "a holder put into the set";
    set->FreeElement(nearer);
    EXPECT_EQ(element->GetCiselnik(), nullptr) << "a freed holder is forgotten";

    bare.SetElementToRemove(set);
    EXPECT_EQ(element->GetCiselnik(), nullptr) << "the set alone";
    unitA.SetNextElement(set);
    EXPECT_EQ(element->GetCiselnik(), holderA) << "the set moved under a unit with a holder";
    unitB.SetNextElement(holderB);
}

TEST_F(LesniPrvekTest, ALoneElementTakesTheAnswersOfItsFirstOwner)
{
    // A lone element without children gaining its first owner leaves the
    // answers the others keep standing, yet must not keep its own.
    TDvaCelky dva;
    auto &[unitA, unitB, holderA, holderB] = dva;
    unitA.NastavDruhZdroje(3);
    auto *set = new TTestMN;
    unitA.SetNextElement(set);
    TTestPrvek *known = Pridej(*set, "1");
    EXPECT_EQ(known->GetCiselnik(), holderA);

    auto *lone = new TTestMN;
    EXPECT_EQ(lone->DruhZdroje(), DruhZdrojeNenastaven);
    EXPECT_EQ(lone->GetCiselnik(), nullptr);
    unitA.SetNextElement(lone);
    EXPECT_EQ(lone->DruhZdroje(), 3) << "the \"not set\" of its lone days is forgotten";
    EXPECT_EQ(lone->GetCiselnik(), holderA);
    EXPECT_EQ(known->GetCiselnik(), holderA);

    unitA.SetElementToRemove(lone);
    unitB.SetNextElement(lone);
    EXPECT_EQ(lone->GetCiselnik(), holderB) << "lone again, then under another unit";
    auto *nearer = new tciselnik;
    lone->PridejPomocneDite(nearer);
    EXPECT_EQ(lone->GetCiselnik(), nearer);
    unitB.SetElementToRemove(lone);
    unitA.SetNextElement(lone);
    EXPECT_EQ(lone->GetCiselnik(), nearer) << "an element with children moves as before";
    unitA.SetElementToRemove(set);
    unitB.SetNextElement(set);
    EXPECT_EQ(known->GetCiselnik(), holderB);
}

/// A forest element named as the code-list container.
TObecnyLesniPrvek *NovyKontejner()
{
    auto *kontejner = new TObecnyLesniPrvek;
    kontejner->SetName(QStringLiteral("CiselNexor"));
    return kontejner;
}

TEST_F(LesniPrvekTest, CodeListContainerFollowsRenamesMovesAndNewContainers)
{
    // The container an element found once is kept: every change below must
    // still give the answer a fresh search gives.
    TObecnyLesniPrvek unitA;
    TObecnyLesniPrvek unitB;
    TObecnyLesniPrvek *containerA = NovyKontejner();
    TObecnyLesniPrvek *containerB = NovyKontejner();
    unitA.SetNextElement(containerA);
    unitB.SetNextElement(containerB);
    auto *set = new TTestMN;
    unitA.SetNextElement(set);
    TTestPrvek *element = Pridej(*set, "1");
    TObecnyLesniPrvek *nearer = nullptr;
    auto *other = new TTestPrvek;

    struct TZmena
    {
        const char *Nazev;
        std::function<void()> Proved;
        std::function<TOwnerEntity *()> Ocekavany;
    };
    const TZmena zmeny[] = {
        {"first asked", [] {}, [&] { return containerA; }},
        {"the container renamed away", [&] { containerA->SetName(QStringLiteral("Jiny")); }, [] { return nullptr; }},
        {"and back", [&] { containerA->SetName(QStringLiteral("CiselNexor")); }, [&] { return containerA; }},
        {"a lone container put into the set", [&] { set->PridejPomocneDite(nearer = NovyKontejner()); },
         [&] { return nearer; }},
        {"freed", [&] { set->FreeElement(nearer); }, [&] { return containerA; }},
        {"a child of the set renamed to the name",
         [&] {
             set->PridejPomocneDite(other);
             other->SetName(QStringLiteral("CiselNexor"));
         },
         [&] { return other; }},
        {"taken away, still alive", [&] { set->SetElementToRemove(other); }, [&] { return containerA; }},
        {"the container taken away, still alive", [&] { unitA.SetElementToRemove(containerA); },
         [] { return nullptr; }},
        {"the set also under another unit", [&] { unitB.SetNextElement(set); }, [&] { return containerB; }},
        {"the container put back, the first owner answers", [&] { unitA.SetNextElement(containerA); },
         [&] { return containerA; }},
        {"the set left under the other unit", [&] { unitA.SetElementToRemove(set); }, [&] { return containerB; }},
    };
    for (const TZmena &zmena : zmeny) {
        zmena.Proved();
        EXPECT_EQ(element->GetciselNexorOwnEnt(), zmena.Ocekavany()) << zmena.Nazev;
        EXPECT_EQ(element->GetciselNexorOwnEnt(), zmena.Ocekavany()) << zmena.Nazev << ", asked again";
    }
    delete other;
}

TEST_F(LesniPrvekTest, SourceKindIsInheritedFromTheOwners)
{
    TObecnyLesniPrvek unit;
    auto *set = new TTestMN;
    unit.SetNextElement(set);
    TTestPrvek *element = Pridej(*set, "1");
    EXPECT_EQ(element->DruhZdroje(), 7);
    unit.NastavDruhZdroje(2);
    EXPECT_EQ(element->DruhZdroje(), 2);
    unit.NastavDruhZdroje(5);
    EXPECT_EQ(element->DruhZdroje(), 2) << "kept once inherited";

    // A "not set" answer must not outlive a move under an owner with a kind.
    auto *loose = new TTestMN;
    TTestPrvek *moved = Pridej(*loose, "2");
    EXPECT_EQ(moved->DruhZdroje(), 7);
    EXPECT_EQ(moved->DruhZdroje(), 7);
    TObecnyLesniPrvek other;
    other.NastavDruhZdroje(3);
    other.SetNextElement(loose);
    EXPECT_EQ(moved->DruhZdroje(), 3);
}

TEST_F(LesniPrvekTest, MarksAndCopies)
{
    TTestMN set;
    TTestPrvek *element = Pridej(set, "1", "x", 4);
    element->SetRId(10);
    element->SetVazba(3);
    EXPECT_FALSE(set.BylEditovanNeboNoveVytvorenRekurz());
    element->SetBylEditovan(true);
    EXPECT_TRUE(set.BylEditovanNeboNoveVytvorenRekurz());
    set.ZrusEditaciRekurz();
    EXPECT_FALSE(element->BylEditovan());

    std::unique_ptr<TObecnyLesniPrvek> copy(element->KopieJakoNovy());
    EXPECT_EQ(copy->ClassName(), "TTestPrvek");
    EXPECT_EQ(copy->GetPropertyAsString("HODNOTA"), "x");
    EXPECT_EQ(copy->RId(), -1);
    EXPECT_EQ(copy->Vazba(), -1);
    EXPECT_TRUE(copy->BylNoveVytvoren());
    EXPECT_TRUE(copy->BylEditovanNeboNoveVytvorenRekurz());
    EXPECT_FALSE(copy->GetMaSmazanyRekurz());
}

TEST_F(LesniPrvekTest, SumsAndJoinsOverTheSubtree)
{
    TTestMN set;
    Pridej(set, "1", "A", 2);
    TTestPrvek *b = Pridej(set, "2", "B", 3);
    auto *inner = new TTestMN("POR");
    b->SetNextElement(inner);
    Pridej(*inner, "3", "A", 5);
    EXPECT_EQ(set.SectiPropertu("CISLO"), 10);
    EXPECT_EQ(set.SpojRetezceProperty("HODNOTA", ","), "A,B");
    EXPECT_EQ(PocetOznacenych(&set), 2);
    set.NastavPrvniAktualniRekurz();
    EXPECT_EQ(inner->AktualniPrvek(), inner->GetElement(0));
    UvolniVsechnyPotomky(&set);
    EXPECT_EQ(set.GetCount(), 0);
}

TEST_F(LesniPrvekTest, UnitDeclaresItsPropertiesAfterLastIndex)
{
    const TElementClass &cls = TLesniMnozina::StaticClass();
    const int last = cls.IndexOfProperty(u"LastIndex");
    ASSERT_GE(last, 0);
    EXPECT_EQ(cls.Property(last + 1).Name, "Puvodni_oznaceni");
    EXPECT_NE(FindElementClass("TLesniMnozina"), nullptr);
    EXPECT_NE(FindElementClass("TVlastnostiSloupcuMN"), nullptr);
}

/// An element that keeps deleted children.
class TSeSmazanymi : public TObecnyLesniPrvek
{
public:
    bool smazany = false;
    bool GetMaSmazany() override { return smazany; }
};

TEST_F(LesniPrvekTest, DeletedMarksAskTheSubtreeUnlessNew)
{
    TObecnyLesniPrvek root;
    auto *child = new TSeSmazanymi;
    root.SetNextElement(child);
    EXPECT_FALSE(root.GetMaSmazanyRekurz());
    child->smazany = true;
    EXPECT_TRUE(root.GetMaSmazanyRekurz());
    root.SetPuvodni_oznaceni(NovePrvekOznaceni);
    EXPECT_FALSE(root.GetMaSmazanyRekurz());
}

TEST_F(LesniPrvekTest, NearestOwnerOfAClass)
{
    // top (TTestPrvek) > set (TTestMN) > inSet; top > holder (no forest
    // element) > behindHolder; twoOwners is held by the set, then the holder.
    TTestPrvek top;
    auto *set = new TTestMN;
    auto *holder = new TOwnerEntity;
    top.SetNextElement(set);
    top.SetNextElement(holder);
    TTestPrvek *inSet = Pridej(*set, "1");
    auto *behindHolder = new TTestPrvek;
    holder->SetNextElement(behindHolder);
    TTestPrvek *twoOwners = Pridej(*set, "2");
    holder->SetNextElement(twoOwners);

    struct Case
    {
        const char *what;
        TObecnyLesniPrvek *from;
        const TElementClass &cls;
        TElement *expected;
    };
    const Case cases[] = {
        {"the direct owner's own class", inSet, TTestMN::StaticClass(), set},
        {"a base class of the direct owner", inSet, TOwnerEntity::StaticClass(), set},
        {"an owner further up", inSet, TTestPrvek::StaticClass(), &top},
        {"the forest element's class itself", inSet, TObecnyLesniPrvek::StaticClass(), set},
        {"no owner of the class", inSet, tciselnik::StaticClass(), nullptr},
        {"the climb stops at an owner that is no forest element", behindHolder, TTestPrvek::StaticClass(), nullptr},
        {"that owner itself", behindHolder, TOwnerEntity::StaticClass(), holder},
        {"direct owners before theirs", twoOwners, TOwnerEntity::StaticClass(), set},
        {"through the owners of the owners", twoOwners, TTestPrvek::StaticClass(), &top},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.from->NajdiVlastnikaTridy(c.cls), c.expected) << c.what;
}

TEST_F(LesniPrvekTest, OwnersSelectionsAndLists)
{
    TObecnyLesniPrvek unit;
    auto *set = new TTestMN;
    unit.SetNextElement(set);
    TTestPrvek *a = Pridej(*set, "1", "x", 4);
    Pridej(*set, "2", "y", 4);
    Pridej(*set, "3", "X ", 6);
    EXPECT_EQ(a->NadrazenaMnozina(), set);
    EXPECT_EQ(a->NajdiVlastnikaTridy(TObecnyLesniPrvek::StaticClass()), set);

    TTestMN target("SEL");
    set->VyberPodleHodnoty("HODNOTA", "x", &target);
    EXPECT_EQ(target.GetCount(), 2);
    EXPECT_EQ(a->GetName(), "SEL ODD 1") << "the set's prefix rule applies to the target";
    target.ClearList();

    TIntegerListElement *values = VytvorSeznamHodnotProperty(set, "CISLO");
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values->GetCount(), 2) << "4 and 6; the set has no CISLO";
    EXPECT_EQ(set->IndexOfElement(values), set->GetLastIndex()) << "a helper child of a set is kept";
    ZajistiVlastnosti(set);
    EXPECT_NE(VlastnostiPrvku(set), nullptr);
    EXPECT_EQ(set->FindElementByName("TVlastnostiMN"), VlastnostiPrvku(set));

    set->SmazPrvkyTridy(TTestPrvek::StaticClass());
    EXPECT_EQ(set->PocetPrvku(), 0);
    EXPECT_EQ(set->GetCount(), 2);
    set->Vyprazdni();
    EXPECT_EQ(set->GetCount(), 0);
    EXPECT_EQ(set->AktualniPrvek(), nullptr);
}

TEST_F(LesniPrvekTest, ExportListOfTheUnit)
{
    TObecnyLesniPrvek unit;
    auto *element = new TTestPrvek;
    unit.SetNextElement(element);
    EXPECT_FALSE(JeVSeznamuExportuSAno(element, "POR"));
    auto *list = new TLesniStringListElement;
    list->SetName("SeznamExportStandard");
    auto *items = new TStringListElement;
    items->AddNameValue("POR", "ANO");
    list->SetStringListElement(items);
    unit.SetNextElement(list);
    EXPECT_TRUE(JeVSeznamuExportuSAno(element, "por"));
    EXPECT_FALSE(JeVSeznamuExportuSAno(element, "DR"));
}

TEST_F(LesniMnozinaTest, TextThatIsNoNumberCountsZero)
{
    Napln({"2", "abc", "", "3,5"});
    EXPECT_DOUBLE_EQ(mSet.SumaProperty("HODNOTA"), 5.5);
    EXPECT_EQ(mSet.PrvekSMaxHodnotou("HODNOTA"), mSet.GetElement(3));
    EXPECT_EQ(mSet.SectiPropertu("HODNOTA"), 6) << "5.5 rounds to the even 6";
}

} // namespace
