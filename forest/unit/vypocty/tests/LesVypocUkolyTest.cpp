/*
 * Checks the task lists for cleanings, thinnings, fellings and all tending together. Storeys of
 * chosen ages, areas and volumes are added to one group, and each set then shows which of them
 * become tasks. The tending tests read the rows through Radky, which processes and writes a set in
 * one step; the felling test also examines the row objects, whose names are built from
 * organisational levels and designations.
 */
#include "forest/unit/vypocty/LesVypocUkoly.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/tests/VysledkyTestu.h"

namespace {

class UkolyTest : public VysledkyTest
{
protected:
    /// The task rows written: ETAZ, ID, area, volume, urgency, repetitions
    /// (and the kind of intervention in the list of all tending).
    QList<QVariantList> Radky(TUkolyMN &ukoly, const char *soubor)
    {
        Zpracuj(ukoly, mOdd);
        QList<QVariantList> radky;
        // Picks the task fields by position and leaves out the stand's designation. mid(16) is
        // empty for tables that end with the repetitions and adds the kind of intervention where
        // there is one more field.
        for (const QVariantList &r : Uloz(ukoly, QString::fromLatin1(soubor)).Radky)
            radky.append(QVariantList{r[6], r[7], r[12], r[13], r[14], r[15]} + r.mid(16));
        return radky;
    }

    TPorost &mPorost = mCelek.NovyPorost(3);
    TOddeleni &mOdd = *mCelek.Lhc().AktualniOddeleni();
    // Depends on mPorost and so has to be declared after it.
    TPorostniSkupina &mSkupina = PridejSkupinu(mPorost, {"1a", 4.0, "4K"});
};

TEST_F(UkolyTest, ACleaningAndAThinningOfAStoreyGiveATaskInEachListAndTwoInTheListOfAllTending)
{
    TEtaz &etaz = PridejEtaz(mSkupina, {"1", 30, 2.0});
    Nastav(etaz, "PRO_P", 0.5);
    Nastav(etaz, "PRO_POC", 1);
    Nastav(etaz, "PRO_NAL", QStringLiteral("2"));
    Nastav(etaz, "TV_P", 1.2);
    Nastav(etaz, "TV_POC", 2);
    // The leading blank does not matter: the urgency comes out as the number 1.
    Nastav(etaz, "TV_NAL", QStringLiteral(" 1"));
    Nastav(PridejDrevinu(etaz, "SM", 100), "DR_TV", 60);

    TUkolyProrezMN prorezavky;
    OcekavaneRadky(Radky(prorezavky, "UkPror.db"), {{QStringLiteral(" 1 "), 0, 0.5 /* 1 × 0.5 */, 0, 2, 1}});
    TUkolyTVDo40MN do40;
    OcekavaneRadky(Radky(do40, "UkDo40.db"), {{QStringLiteral(" 1 "), 0, 2.4 /* 2 × 1.2 */, 60, 1, 2}});
    TUkolyTVNad40MN nad40;
    // At 30 years the thinning belongs to the list up to 40, so this one stays empty.
    EXPECT_TRUE(Radky(nad40, "UkNad40.db").isEmpty());
    // One storey gives two rows here, the cleaning first. The volume of 60 goes with the thinning,
    // while the cleaning has 0, and ID keeps the rows apart.
    TUkolyTVMN vse;
    OcekavaneRadky(Radky(vse, "UkTV.db"), {{QStringLiteral(" 1 "), 0, 0.5, 0, 2, 1, QStringLiteral("Prořezavka")},
                                           {QStringLiteral(" 1 "), 1, 2.4, 60, 1, 2, QStringLiteral("Těž.vych.")}});
}

TEST_F(UkolyTest, ThinningsCountByAreaOrVolumeAndGoByAgeCleaningsAboveAThousandthOfAHectare)
{
    TEtaz &objem = PridejEtaz(mSkupina, {"1", 40, 1.0});
    Nastav(objem, "TV_POC", 1);
    Nastav(PridejDrevinu(objem, "SM", 100), "DR_TV", 35); // no area, but a volume
    // Age 41 is the first of the older list, as 40 is the last of the younger one. The area of 0.3
    // ha makes it a task even though no repetitions are set.
    Nastav(PridejEtaz(mSkupina, {"2", 41, 1.0}), "TV_P", 0.3);
    // Exactly 0.001 ha is not enough; the next storey, with 0.0011, is listed.
    Nastav(PridejEtaz(mSkupina, {"3", 10, 1.0}), "PRO_P", 0.001);
    TEtaz &prorezavka = PridejEtaz(mSkupina, {"4", 10, 1.0});
    Nastav(prorezavka, "PRO_P", 0.0011);
    Nastav(prorezavka, "PRO_POC", 1);
    TUkolyTVDo40MN do40;
    OcekavaneRadky(Radky(do40, "UkDo40.db"), {{QStringLiteral(" 1 "), 0, 0.0 /* 1 × 0 */, 35, 0, 1}});
    TUkolyTVNad40MN nad40;
    OcekavaneRadky(Radky(nad40, "UkNad40.db"), {{QStringLiteral(" 2 "), 0, 0.0 /* 0 repetitions × 0.3 */, 0, 0, 0}});
    TUkolyProrezMN prorezavky;
    OcekavaneRadky(Radky(prorezavky, "UkPror.db"), {{QStringLiteral(" 4 "), 0, 0.0011, 0, 0, 1}});
}

TEST_F(UkolyTest, FellingTasksAreTheStoreysOlderThanZeroThatMustCarrySoilImprovingSpecies)
{
    // The model keeps organisational levels as numbers: "12a" is level 12.
    Nastav(mPorost, "ORG_UROVEN1", QStringLiteral("12a"));
    Nastav(mPorost, "ORG_UROVEN2", QStringLiteral("3"));
    // Above 80 years every storey must carry them, felled or not.
    TEtaz &stary = PridejEtaz(mSkupina, {"1", 81, 2.0, 245, 100, 30});
    // The urgency is written as 4, the number within the text.
    Nastav(stary, "TO_NAL", QStringLiteral("x4"));
    Nastav(PridejDrevinu(stary, "SM", 100), "DR_ZAS_CEL", 700);
    // At 50 years and with nothing felled, this storey need not carry the species and gives no
    // task.
    PridejDrevinu(PridejEtaz(mSkupina, {"2", 50, 1.0}), "BK", 100);
    // The felled 1.0 ha would oblige this storey to carry the species, so it is the age of zero
    // that keeps it out.
    TEtaz &holina = PridejEtaz(mSkupina, {"3", 0, 1.0});
    Nastav(holina, "TO_P", 1.0);
    TUkolyTezbyMN tezby;
    Zpracuj(tezby, mOdd);
    ASSERT_EQ(tezby.GetCount(), 1);
    const auto &ukol = static_cast<TUkoly &>(*tezby.GetElement(0));
    // Levels and compartment are padded to three places with minus signs and joined by another:
    // "-12", "-", "--3", "-", "--3", then "a1", " 1a" and " 1 ".
    EXPECT_EQ(ukol.GetName(), QStringLiteral("UkolyTez -12---3---3a1 1a 1 "));
    // The same numbers are padded with zeros here, not with minus signs.
    EXPECT_EQ(ukol.NSpravaRevir(), QStringLiteral("0001200030003a1 1 "));
    // PROC_HS: (81 - 100 + 49) div 10 = row 3 of a 30-year period, 30 %.
    OcekavaneRadky(Uloz(tezby, QStringLiteral("UkolyTez.db")).Radky,
                   {{12, 3, 3, QStringLiteral("a"), QStringLiteral("1"), QStringLiteral(" 1a"), QStringLiteral(" 1 "), 0, 81,
                     4.0, 700, 30, 0.0, 0, 4, 1}});
}

TEST_F(UkolyTest, AStandWithoutOrganisationalLevelsHasLevelsZeroAndMinusSignsInTheKey)
{
    Nastav(PridejEtaz(mSkupina, {"1", 20, 1.0}), "PRO_P", 0.5);
    TUkolyProrezMN prorezavky;
    Zpracuj(prorezavky, mOdd);
    ASSERT_EQ(prorezavky.GetCount(), 1);
    const auto &ukol = static_cast<TUkoly &>(*prorezavky.GetElement(0));
    // "---" for each level, "-" after each, then "--3a1 1a 1 ".
    EXPECT_EQ(ukol.GetName(), QStringLiteral("UkolyPror ----------3a1 1a 1 "));
    // The missing level shows as "---" in the name but is a plain 0 in the field.
    EXPECT_EQ(ukol.mSprava, 0);
    EXPECT_EQ(ukol.mRevir, 0);
}

} // namespace
