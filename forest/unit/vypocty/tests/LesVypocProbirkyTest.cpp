/*
 * Checks the lists of storeys with planned cleaning or thinning. One class serves all the lists:
 * the kind given to its constructor picks the operation, the age limit and whether only urgent
 * storeys count. The tests describe storeys with Etaz, and Radky builds a fresh set for each kind,
 * runs it over the compartment and returns the part of the table that tells the rows apart.
 */
#include "forest/unit/vypocty/LesVypocProbirky.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/tests/VysledkyTestu.h"

namespace {

class ProbirkyTest : public VysledkyTest
{
protected:
    TPorost &mPorost = mCelek.NovyPorost(7);
    TOddeleni &mOdd = *mCelek.Lhc().AktualniOddeleni();
    TPorostniSkupina &mSkupina = PridejSkupinu(mPorost, {"1a", 2.5, "4K"});

    /// A storey of the group with these planned areas, counts and urgencies.
    TEtaz &Etaz(const char *etaz, int vek, const char *pole, double plocha, int pocet, const char *nalehavost = "")
    {
        TEtaz &e = PridejEtaz(mSkupina, {etaz, vek, 0.5});
        const QByteArray p(pole);
        // The prefix "PRO" or "TV" chooses the operation, so one helper fills the area, count and
        // urgency fields of either.
        Nastav(e, (p + "_P").constData(), plocha);
        Nastav(e, (p + "_POC").constData(), pocet);
        Nastav(e, (p + "_NAL").constData(), QString::fromLatin1(nalehavost));
        return e;
    }

    /// The storeys (ETAZ) and areas of the set of kind `druh`, written and read back.
    QList<QVariantList> Radky(quint8 druh, const char *soubor)
    {
        TProbirkyVEtazichMN mnozina(druh);
        Zpracuj(mnozina, mOdd);
        QList<QVariantList> radky;
        // Fields 0 to 3 name the compartment down to the group and are the same for all storeys
        // here, so only storey, planned area and group area are kept.
        for (const QVariantList &r : Uloz(mnozina, QString::fromLatin1(soubor)).Radky)
            radky.append({r[4], r[5], r[6]});
        return radky;
    }
};

TEST_F(ProbirkyTest, CleaningsAreListedAboveFiveThousandthsOfAHectareOrWithARepetition)
{
    // 0.005 ha is the limit itself and doesn't count, and the count of 0 doesn't help either.
    Etaz("1", 10, "PRO", 0.005, 0);      // neither: not listed
    // Blanks round the urgency are ignored in these lists, whereas the sums of tending areas don't
    // take "1 " as urgent.
    Etaz("2", 10, "PRO", 0.0, 1, " 1 ");  // a repetition, urgent blanks aside
    Etaz("3", 10, "PRO", 0.006, 0, "2");
    Etaz("4", 10, "TV", 0.4, 1, "1");     // a thinning is no cleaning
    OcekavaneRadky(Radky(0, "Pror.db"), {{QStringLiteral(" 2 "), 0.0, 2.5}, {QStringLiteral(" 3 "), 0.006, 2.5}});
    OcekavaneRadky(Radky(1, "ProrNal.db"), {{QStringLiteral(" 2 "), 0.0, 2.5}});
}

TEST_F(ProbirkyTest, ThinningsGoUpToAge40OrAboveAndTheUrgentOnesAlsoToTheirOwnList)
{
    // Age 40 still belongs to the lower lists (kinds 2 and 3); age 41 goes to kinds 4 and 5.
    Etaz("1", 40, "TV", 0.8, 1, "1");
    Etaz("2", 41, "TV", 0.9, 2, "1 ");
    // The urgency alone doesn't bring a storey into a list: area or count must qualify first.
    Etaz("3", 41, "TV", 0.005, 0, "1"); // neither area nor count
    Etaz("4", 30, "TV", 0.3, 1, "2");
    Etaz("5", 30, "PRO", 0.7, 1, "1"); // a cleaning is no thinning
    OcekavaneRadky(Radky(2, "Do40.db"), {{QStringLiteral(" 1 "), 0.8, 2.5}, {QStringLiteral(" 4 "), 0.3, 2.5}});
    OcekavaneRadky(Radky(3, "Do40Nal.db"), {{QStringLiteral(" 1 "), 0.8, 2.5}});
    OcekavaneRadky(Radky(4, "Nad40.db"), {{QStringLiteral(" 2 "), 0.9, 2.5}});
    OcekavaneRadky(Radky(5, "Nad40Nal.db"), {{QStringLiteral(" 2 "), 0.9, 2.5}});
    EXPECT_TRUE(Radky(6, "Jiny.db").isEmpty()) << "a kind of its own selects nothing";
}

TEST_F(ProbirkyTest, RowsCarryTheDesignationAndTheGroupArea)
{
    Etaz("1", 10, "PRO", 0.5, 1);
    TProbirkyVEtazichMN prorezavky(0);
    Zpracuj(prorezavky, mOdd);
    EXPECT_EQ(prorezavky.Druh(), 0);
    ASSERT_EQ(prorezavky.GetCount(), 1);
    // The name pads the compartment with dashes to three places, "--7", and the group and storey
    // with blanks.
    EXPECT_EQ(prorezavky.GetElement(0)->GetName(), QStringLiteral("ProbVEt --7a1 1a 1 "));
    // The 2.5 ha are the area of the whole group; the storey's own area isn't in the table.
    OcekavaneRadky(Uloz(prorezavky, QStringLiteral("Pror.db")).Radky,
                   {{7, QStringLiteral("a"), QStringLiteral("1"), QStringLiteral(" 1a"), QStringLiteral(" 1 "), 0.5, 2.5}});
}

} // namespace
