/*
 * Runs the comparison of two compartments on trees built by Strom and checks the rows it gives,
 * their columns and their order. A test builds one tree in each unit, changes values or adds
 * elements on one side, and passes both to Porovnej, which collects the rows in memory. Text turns
 * a row into one line that can be compared with an expected string. Which property rows appear
 * depends on the boxes in mSady, which a test sets before comparing. The last test covers the
 * taking over of stand notes instead.
 */
#include "forest/model/porovnani/PorovnejOddeleni.h"

#include "forest/model/porovnani/tests/PorovnaniTestStrom.h"

#include <functional>

namespace {

/// The row's filled columns as "column=value", in the table's order; designations
/// without the blanks that pad them to their width.
QString Text(const TRadekRozdilu &r)
{
    QStringList sloupce;
    // Empty columns are dropped, so an expected string names only the columns a row uses, and a
    // value in an unexpected column shows up as a mismatch.
    const auto pridej = [&](const char *Jmeno, const QString &Hodnota) {
        if (!Hodnota.isEmpty())
            sloupce.append(QString::fromLatin1(Jmeno) + u'=' + Hodnota);
    };
    pridej("Poznamka", r.Poznamka);
    // Odd is optional rather than text: an unset number gives an empty string and is dropped,
    // while a number 0 would still print as "Odd=0".
    pridej("Odd", r.Odd ? QString::number(*r.Odd) : QString());
    pridej("Dil", r.Dil);
    pridej("Por", r.Por);
    pridej("Ktg", r.Ktg);
    pridej("ZvlSt", r.ZvlSt);
    pridej("Skup", r.Skup.trimmed());
    pridej("Etaz", r.Etaz.trimmed());
    pridej("drev", r.drev.trimmed());
    pridej("Posk", r.Posk);
    pridej("Zales", r.Zales);
    pridej("Bzl", r.Bzl);
    pridej("Jine", r.Jine);
    pridej("Ost", r.Ost);
    pridej("Vlastnost", r.Vlastnost);
    pridej("Hodnota1", r.Hodnota1);
    pridej("Hodnota2", r.Hodnota2);
    return sloupce.join(u'|');
}

class PorovnejOddeleniTest : public PorovnaniTest
{
protected:
    // Each call collects into a new object, so rows of two comparisons in one test never mix. The
    // list is returned by value because that object ends with the call. The names "A" and "B" are
    // the ones that appear in the notes about missing elements.
    QList<TRadekRozdilu> Porovnej(TOddeleni &A, TOddeleni &B)
    {
        TPametRozdilu rozdily;
        PorovnejOddeleni(A, B, mSady, rozdily, QStringLiteral("A"), QStringLiteral("B"));
        return rozdily.Radky();
    }
    // Takes the first stand of the first sub-compartment without checking that either exists;
    // Strom creates exactly one of each.
    static TPorost &Porost(TOddeleni &Odd)
    {
        auto *dil = static_cast<TDilec *>(Odd.DilecMN()->GetElement(0));
        return *static_cast<TPorost *>(dil->PorostMN()->GetElement(0));
    }
    static TEtaz &Etaz(TOddeleni &Odd)
    {
        auto *psk = static_cast<TPorostniSkupina *>(Porost(Odd).PorostniSkupinaMN()->GetElement(0));
        return *static_cast<TEtaz *>(psk->EtazMN()->GetElement(0));
    }

    // These members are constructed after the base fixture's constructor has run, so the element
    // classes are already registered when the sets and units are made.
    TSadyPorovnani mSady;
    TLHC mA, mB;
};

TEST_F(PorovnejOddeleniTest, OneChangedShareGivesOneRowWithItsDesignationAndBothValues)
{
    mSady.NastavVse(true);
    TOddeleni &a = Strom(mA);
    TOddeleni &b = Strom(mB);
    // Two equal trees give no row even with the boxes set, so the row found below can come only
    // from the changed share.
    EXPECT_TRUE(Porovnej(a, b).isEmpty());

    // Index 1 is BK, since Strom adds SM first. Its share goes from 40 to 35 in B only, which
    // gives Hodnota1=40 and Hodnota2=35.
    static_cast<TDrevina *>(Etaz(b).DrevinaMN()->GetElement(1))->SetPropertyAsInteger(QStringLiteral("ZAST"), 35);
    const QList<TRadekRozdilu> radky = Porovnej(a, b);
    ASSERT_EQ(radky.size(), 1);
    EXPECT_EQ(Text(radky.front()).toStdString(), "Odd=7|Dil=a|Por=1|Skup=1a|Etaz=01|drev=BK|Vlastnost=ZAST|Hodnota1=40|Hodnota2=35");
}

TEST_F(PorovnejOddeleniTest, WithEveryBoxClearedOnlyElementsOfOneSideAreReported)
{
    TOddeleni &a = Strom(mA);
    TOddeleni &b = Strom(mB);
    // A differing value whose box is cleared must leave no row; mSady is untouched here and starts
    // with the boxes cleared.
    Etaz(b).SetPropertyAsString(QStringLiteral("ETAZ_PS"), QStringLiteral("5"));
    // The added group gets a storey of its own, yet one row is expected: the group is reported as
    // missing and the walk does not go below it.
    auto &navic = Novy<TPorostniSkupina>(Porost(b).PorostniSkupinaMN(), QStringLiteral("2b"));
    navic.SetPSK(QStringLiteral("2b"));
    Novy<TEtaz>(navic.EtazMN(), QStringLiteral("01")).SetETAZ(QStringLiteral("01"));

    const QList<TRadekRozdilu> radky = Porovnej(a, b);
    ASSERT_EQ(radky.size(), 1);
    // The note is the full designation of the element that exists, followed by the name of the
    // source that lacks it. The designation is read from the element itself, so the test does not
    // fix its wording.
    EXPECT_EQ(Text(radky.front()).toStdString(),
              (QStringLiteral("Poznamka=") + navic.GetPropertyAsString(QStringLiteral("CeleOznaceni"))
               + QStringLiteral(" ve zdroji A chybí.|Odd=7|Dil=a|Por=1|Skup=2b"))
                  .toStdString());
}

TEST_F(PorovnejOddeleniTest, KeysOfMissingAndDifferingElementsGoWhereTheTableWantsThem)
{
    // Only categories and damages are compared by property here; missing elements are reported at
    // the other levels regardless of the boxes.
    mSady.Sada(TUrovenPorovnani::Kategorie).NastavVse(true);
    mSady.Sada(TUrovenPorovnani::Poskozeni).NastavVse(true);
    TOddeleni &a = Strom(mA);
    TOddeleni &b = Strom(mB);
    // B: category 10 gone, category 21 instead; the damage of SM recorded in another year.
    Porost(b).Kategorie1MN()->Vyprazdni();
    Novy<TKategorie1>(Porost(b).Kategorie1MN(), QStringLiteral("21"))
        .SetPropertyAsString(QStringLiteral("KATEGORIE"), QStringLiteral("21"));
    auto *sm = static_cast<TDrevina *>(Etaz(b).DrevinaMN()->GetElement(0));
    static_cast<TPoskozeni *>(sm->PoskozeniMN()->GetElement(0))->SetPropertyAsInteger(QStringLiteral("POSKOZ_R"), 4);
    // Plot 5 exists in A only, while plot 3 is on both sides and gives no row.
    Novy<TBezlesi>(Porost(a).BezlesiMN(), QStringLiteral("5")).SetBZL(5);

    const QList<TRadekRozdilu> radky = Porovnej(a, b);
    ASSERT_EQ(radky.size(), 4);
    // Walk order: B's category missing in A, A's missing in B, the plot, then the damage.
    EXPECT_EQ(radky[0].Skup.trimmed(), u"21");
    // The key of a missing category goes to Skup and Ktg stays empty. Ktg is filled only when both
    // sides have the category and a property differs, as the second half of this test shows.
    EXPECT_TRUE(radky[0].Ktg.isEmpty());
    EXPECT_TRUE(radky[0].Poznamka.endsWith(u" ve zdroji A chybí."));
    EXPECT_EQ(radky[1].Skup.trimmed(), u"10");
    EXPECT_TRUE(radky[1].Poznamka.endsWith(u" ve zdroji B chybí."));
    EXPECT_EQ(radky[2].Skup.trimmed(), u"5");
    // A missing plot follows the same rule: its key 5 stands in Skup, not in Bzl.
    EXPECT_TRUE(radky[2].Bzl.isEmpty());
    EXPECT_EQ(Text(radky[3]).toStdString(), "Odd=7|Dil=a|Por=1|Skup=1a|Etaz=01|drev=SM|Posk=2|Vlastnost=POSKOZ_R|Hodnota1=0|Hodnota2=4");

    // A category both have (names match in any case) whose text differs carries its key in Ktg.
    TLHC c, d;
    TOddeleni &oc = Strom(c);
    TOddeleni &od = Strom(d);
    // Names match without regard to case, so "32a" and "32A" are one category, but property texts
    // are compared character for character and differ. The result is one property row and no note,
    // with the designation taken from A. Category 10, equal on both sides, adds nothing.
    for (auto [odd, kod] : {std::pair{&oc, "32a"}, std::pair{&od, "32A"}})
        Novy<TKategorie1>(Porost(*odd).Kategorie1MN(), QString::fromLatin1(kod))
            .SetPropertyAsString(QStringLiteral("KATEGORIE"), QString::fromLatin1(kod));
    const QList<TRadekRozdilu> kategorie = Porovnej(oc, od);
    ASSERT_EQ(kategorie.size(), 1);
    EXPECT_EQ(kategorie[0].Ktg, u"32a");
    EXPECT_TRUE(kategorie[0].Skup.isEmpty());
    EXPECT_EQ(kategorie[0].Vlastnost, u"KATEGORIE");
}

TEST_F(PorovnejOddeleniTest, SubCompartmentsMatchWithoutRegardToCaseAndMissingOnesSayDilec)
{
    mSady.NastavVse(true);
    TOddeleni &a = Strom(mA, QStringLiteral("a"));
    TOddeleni &b = Strom(mB, QStringLiteral("A"));
    // Property rows are allowed here, because "a" and "A" are different texts. Only a note would
    // mean that the two sub-compartments were not matched.
    for (const TRadekRozdilu &r : Porovnej(a, b))
        EXPECT_TRUE(r.Poznamka.isEmpty()) << r.Poznamka.toStdString();

    TLHC jiny;
    TOddeleni &c = Strom(jiny, QStringLiteral("b"));
    const QList<TRadekRozdilu> radky = Porovnej(a, c);
    // Sub-compartments a and b have no counterpart, so each gives one row, and the stands under
    // them give none. The one A lacks comes first.
    ASSERT_EQ(radky.size(), 2);
    EXPECT_TRUE(radky[0].Poznamka.startsWith(u"Dílec ")) << radky[0].Poznamka.toStdString();
    EXPECT_EQ(radky[0].Dil, u"b");
    EXPECT_EQ(radky[1].Dil, u"a");
}

TEST_F(PorovnejOddeleniTest, EveryKindOfValueAndChildrenInAnotherOrderGiveTheirRowsInWalkOrder)
{
    mSady.NastavVse(true);
    TOddeleni &a = Strom(mA);
    TOddeleni &b = Strom(mB);
    // A: SM, BK, KL, JD; B: SM, BK, JD, DB. JD stands elsewhere on each side.
    for (const char *dr : {"KL", "JD"})
        Novy<TDrevina>(Etaz(a).DrevinaMN(), QString::fromLatin1(dr)).SetDR_ZKR(QString::fromLatin1(dr));
    for (const char *dr : {"JD", "DB"})
        Novy<TDrevina>(Etaz(b).DrevinaMN(), QString::fromLatin1(dr)).SetDR_ZKR(QString::fromLatin1(dr));
    // Finds a species by its abbreviation because positions differ between the sides: JD was added
    // fourth in A and third in B. The padding is trimmed before comparing. The result is used
    // without a null check, so a species named in the table below must exist in both trees.
    const auto drevina = [](TOddeleni &Odd, const char *Zkratka) -> TElement * {
        TDrevinaMN *dreviny = Etaz(Odd).DrevinaMN();
        for (int i = 0; i < dreviny->GetCount(); ++i)
            if (static_cast<TDrevina *>(dreviny->GetElement(i))->DR_ZKR().trimmed() == QLatin1String(Zkratka))
                return dreviny->GetElement(i);
        return nullptr;
    };
    // One value of each family changed in B (integer, float, text,
    // enumeration) and values of the storey, stand and damage.
    const struct
    {
        // Takes the compartment as an argument, so one entry finds its element in either tree.
        std::function<TElement *(TOddeleni &)> Prvek;
        const char *Vlastnost, *VeA, *VeB;
    } zmeny[] = {
        {[&](TOddeleni &o) { return drevina(o, "SM"); }, "TLOUSTKA", "30", "31"},
        {[&](TOddeleni &o) { return drevina(o, "SM"); }, "VYCETNI_ZAKLADNA", "12,5", "12,25"},
        {[&](TOddeleni &o) { return drevina(o, "JD"); }, "VYB_STR", "", "x"},
        {[&](TOddeleni &o) { return drevina(o, "JD"); }, "JedinaProTO_P", "False", "True"},
        {[](TOddeleni &o) { return &Etaz(o); }, "ETAZ_PS", "3", "4"},
        {[](TOddeleni &o) { return &Porost(o); }, "MAJ_KOD", "Ú1", "Ú2"},
        {[&](TOddeleni &o) { return static_cast<TDrevina *>(drevina(o, "SM"))->PoskozeniMN()->GetElement(0); },
         "POSKOZ_R", "1", "3"},
    };
    for (const auto &z : zmeny) {
        // Both sides are written, not just B, so the expected values do not depend on what a new
        // element holds. The empty VYB_STR in A is why its expected row has no Hodnota1.
        z.Prvek(a)->SetPropertyAsString(QString::fromLatin1(z.Vlastnost), QString::fromUtf8(z.VeA));
        z.Prvek(b)->SetPropertyAsString(QString::fromLatin1(z.Vlastnost), QString::fromUtf8(z.VeB));
    }

    QStringList radky;
    for (const TRadekRozdilu &r : Porovnej(a, b))
        radky.append(Text(r));
    // Walk order: the stand, the storey, B's species A lacks, then A's
    // species (SM with its damage, KL missing in B, JD found elsewhere).
    const QStringList ocekavane{
        QStringLiteral("Odd=7|Dil=a|Por=1|Vlastnost=MAJ_KOD|Hodnota1=Ú1|Hodnota2=Ú2"),
        QStringLiteral("Odd=7|Dil=a|Por=1|Skup=1a|Etaz=01|Vlastnost=ETAZ_PS|Hodnota1=3|Hodnota2=4"),
        QStringLiteral("Poznamka=Porost: ODD 7a1 Skup:  1a Etáž: 01  Drev: DB  ve zdroji A chybí.|Odd=7|Dil=a|Por=1|Skup=1a|Etaz=01|drev=DB"),
        QStringLiteral("Odd=7|Dil=a|Por=1|Skup=1a|Etaz=01|drev=SM|Vlastnost=TLOUSTKA|Hodnota1=30|Hodnota2=31"),
        QStringLiteral("Odd=7|Dil=a|Por=1|Skup=1a|Etaz=01|drev=SM|Vlastnost=VYCETNI_ZAKLADNA|Hodnota1=12,5|Hodnota2=12,25"),
        QStringLiteral("Odd=7|Dil=a|Por=1|Skup=1a|Etaz=01|drev=SM|Posk=2|Vlastnost=POSKOZ_R|Hodnota1=1|Hodnota2=3"),
        QStringLiteral("Poznamka=Porost: ODD 7a1 Skup:  1a Etáž: 01  Drev: KL  ve zdroji B chybí.|Odd=7|Dil=a|Por=1|Skup=1a|Etaz=01|drev=KL"),
        QStringLiteral("Odd=7|Dil=a|Por=1|Skup=1a|Etaz=01|drev=JD|Vlastnost=VYB_STR|Hodnota2=x"),
        QStringLiteral("Odd=7|Dil=a|Por=1|Skup=1a|Etaz=01|drev=JD|Vlastnost=JedinaProTO_P|Hodnota1=False|Hodnota2=True"),
    };
    // Joining the rows checks their content, number and order in a single comparison, and a
    // failure prints both whole lists.
    EXPECT_EQ(radky.join(u'\n').toStdString(), ocekavane.join(u'\n').toStdString());
}

TEST_F(PorovnejOddeleniTest, StandNotesComeFromTheMatchingStandsOnly)
{
    TOddeleni &prijemce = Strom(mA);
    TOddeleni &darce = Strom(mB);
    Porost(darce).SetPropertyAsString(QStringLiteral("POR_TEXT_Vse"), QStringLiteral("Nový popis"));
    Porost(prijemce).SetPropertyAsString(QStringLiteral("POR_TEXT_Vse"), QStringLiteral("Starý popis"));
    // The receiver's own storey value is kept for the last check: the giving tree gets 9 there,
    // and taking over the notes must not carry it across.
    const QString ps = Etaz(prijemce).GetPropertyAsString(QStringLiteral("ETAZ_PS"));
    Etaz(darce).SetPropertyAsString(QStringLiteral("ETAZ_PS"), QStringLiteral("9"));
    PrevezmiTextyPorostu(prijemce, darce);
    EXPECT_EQ(Porost(prijemce).GetPropertyAsString(QStringLiteral("POR_TEXT_Vse")), u"Nový popis");
    EXPECT_EQ(Etaz(prijemce).GetPropertyAsString(QStringLiteral("ETAZ_PS")), ps);
}

} // namespace
