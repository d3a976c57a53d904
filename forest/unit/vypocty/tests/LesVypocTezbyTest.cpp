/*
 * Checks which storeys the felling lists take up and what they write about them. Each test builds
 * groups with storeys placed just inside and just outside a limit of age, area, stocking or share,
 * runs the compartment through one or more sets, and compares the written rows with literal
 * values. The fixture first fills the code list that decides which management sets go into the
 * reason reports, then the tests add storeys through its Etaz helper.
 */
#include "forest/unit/vypocty/LesVypocTezby.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/tests/CiselnikTestTabulky.h"
#include "forest/unit/tests/VysledkyTestu.h"

namespace {

class TezbyTest : public VysledkyTest
{
protected:
    TezbyTest()
    {
        // Management set 431 does not go into the reason reports, 245 does.
        mCelek.Ciselnik().Tabulka(TCiselnikTab::Tb_HS,
                                  PametovaTabulka(Pole({"S:CISLO_HS", "S:SEST_DTO"}),
                                                  {{QStringLiteral("431"), QStringLiteral("N")},
                                                   {QStringLiteral("245"), QStringLiteral("A")}},
                                                  1));
    }

    /// A storey of one species line felled by `objem` m³ of its stock `zasoba`.
    static TEtaz &Etaz(TPorostniSkupina &skupina, const TEtazVzoru &vzor, double plochaTezby, int objem = 0,
                       int zasoba = 0)
    {
        // The felled area goes to the storey, the felled volume and the stock to its single
        // species line, from which the storey's totals follow. The storey is returned so that a
        // test can set further properties on it.
        TEtaz &etaz = PridejEtaz(skupina, vzor);
        Nastav(etaz, "TO_P", plochaTezby);
        TDrevina &sm = PridejDrevinu(etaz, "SM", 100);
        Nastav(sm, "DR_TO", objem);
        Nastav(sm, "DR_ZAS_CEL", zasoba);
        return etaz;
    }

    TPorost &mPorost = mCelek.NovyPorost(9);
    // Declared after mPorost on purpose: members are initialised in this order, and the current
    // compartment is taken once NovyPorost has founded the stand.
    TOddeleni &mOdd = *mCelek.Lhc().AktualniOddeleni();
};

TEST_F(TezbyTest, MatureStoreysOfLowStockingThatMustCarrySoilImprovingSpeciesAreListed)
{
    TPorostniSkupina &skupina = PridejSkupinu(mPorost, {"1a", 3.0, "4K"});
    // A felling area above 0.004 ha makes every storey carry them here.
    Nastav(Etaz(skupina, {"1", 21, 1.0, 245}, 0.5, 120, 900), "ZAKM", 6);
    // Stocking 7 is one step too high, with all else as in the first storey.
    Nastav(Etaz(skupina, {"2", 21, 1.0, 245}, 0.5), "ZAKM", 7);
    // Age 20 is one year short of the 21 that is listed.
    Nastav(Etaz(skupina, {"3", 20, 1.0, 245}, 0.5), "ZAKM", 6);
    Nastav(Etaz(skupina, {"4", 60, 1.0, 245}, 0.0), "ZAKM", 5); // need not carry them
    TMytEtZakm6MN mytne;
    Zpracuj(mytne, mOdd);
    ASSERT_EQ(mytne.GetCount(), 1);
    const auto &radek = static_cast<TMytEtZakm6 &>(*mytne.GetElement(0));
    EXPECT_EQ(radek.mZas_Celk, 900);
    // The designation is built from parts of fixed form: set "0245", compartment "0009", "a", "1",
    // group " 1a" and storey " 1 ".
    EXPECT_EQ(radek.HSODDDILPOR(), QStringLiteral("02450009a1 1a 1 "));
    // The row carries the group's 3.0 ha, then the felled 0.5 ha and 120 m³. The stock of 900 is
    // kept in the row object but is not a field of this table.
    OcekavaneRadky(Uloz(mytne, QStringLiteral("MytZakm6.db")).Radky,
                   {{245, 9, QStringLiteral("a"), QStringLiteral("1"), QStringLiteral(" 1a"), QStringLiteral(" 1 "), 6, 3.0,
                     0.5, 120}});
}

TEST_F(TezbyTest, LargeFellingsAreHalfOfAGroupAboveFourHectaresByPercentageOrByArea)
{
    // PROC_HS by age, rotation and regeneration period: at the rotation age
    // 50 % for a period of 30 years, 40 % for 40 years, 100 % long after it.
    TPorostniSkupina &ctyri = PridejSkupinu(mPorost, {"1a", 4.0, "4K"});
    // Nothing is felled here, so the percentage alone puts the storey on the list. Exactly 50 % is
    // enough.
    Etaz(ctyri, {"1", 100, 2.0, 245, 100, 30}, 0.0);            // 50 %
    Etaz(ctyri, {"2", 100, 1.0, 245, 100, 40}, 2.0, 300);       // 40 %, 2.0 / 4.0 × 100 = 50 %
    // Just under half by area, 1.99 / 4.0 × 100 = 49.75, and only 40 % by percentage, so neither
    // way reaches the limit.
    Etaz(ctyri, {"3", 100, 1.0, 245, 100, 40}, 1.99);           // 40 %, 49.75 %
    // Areas read to hundredths: 3.999 ha would read 4.00, the next below is 3.99.
    TPorostniSkupina &mensi = PridejSkupinu(mPorost, {"2a", 3.99, "4K"});
    // Both shares are 100 %, so the size of the group is the one thing that keeps this storey out.
    Etaz(mensi, {"1", 200, 3.99, 245, 100, 10}, 3.99);          // 100 %, but not above 3.999 ha
    TVelkeTezbyMN velke;
    Zpracuj(velke, mOdd);
    EXPECT_TRUE(Zpravy().isEmpty());
    // ID numbers the rows, which would otherwise share the key of their
    // designation only by chance.
    OcekavaneRadky(Uloz(velke, QStringLiteral("VEL_TEZB.db")).Radky,
                   {{9, QStringLiteral("a"), QStringLiteral("1"), QStringLiteral(" 1a"), QStringLiteral(" 1 "), 0.0, 100, 50,
                     2.0 /* 50 / 100 × 4.0 */, 0.0, 0},
                    {9, QStringLiteral("a"), QStringLiteral("1"), QStringLiteral(" 1a"), QStringLiteral(" 2 "), 1.0, 100, 40,
                     1.6 /* 40 / 100 × 4.0 */, 2.0, 300}});
}

TEST_F(TezbyTest, AGroupOfNoAreaIsReportedOnceForEachOfItsStoreysAndNotListed)
{
    // 0.003 ha reads as 0.00 to hundredths, so there is no area from which a share could be
    // reckoned.
    TPorostniSkupina &nulova = PridejSkupinu(mPorost, {"1a", 0.003, "4K"});
    TEtaz &prvni = Etaz(nulova, {"1", 100, 0.003, 245, 100, 10}, 0.003);
    TEtaz &druha = Etaz(nulova, {"2", 100, 0.0, 245, 100, 10}, 0.0);
    TVelkeTezbyMN velke;
    Zpracuj(velke, mOdd);
    EXPECT_EQ(velke.GetCount(), 0);
    // The second storey fells nothing and is reported as well: the message depends on the group's
    // area, not on the felling.
    EXPECT_EQ(Zpravy(), (QStringList{QStringLiteral("Pozor plocha PSK rovna nule.   ") + TNazvyLesOdd::CeleOznaceni(prvni),
                                     QStringLiteral("Pozor plocha PSK rovna nule.   ") + TNazvyLesOdd::CeleOznaceni(druha)}));
}

TEST_F(TezbyTest, FellingsNeedingAReasonAreListedAllUnder80YearsAndOver1Ha)
{
    TPorostniSkupina &skupina = PridejSkupinu(mPorost, {"1a", 6.0, "4K"});
    // At 79 years even 0.002 ha needs a reason; the next storey fells the same at 80 and does not.
    Nastav(Etaz(skupina, {"1", 79, 1.0, 245}, 0.002, 15), "TO_DUVOD", QStringLiteral("3"));
    Etaz(skupina, {"2", 80, 1.0, 245}, 0.002);       // not under 80 years, nor any reason
    Etaz(skupina, {"3", 100, 1.0, 245}, 1.001);      // not over 1.001 ha
    Etaz(skupina, {"4", 100, 2.0, 245}, 1.5, 400);   // over 1.001 ha
    // By age and by area this storey would be in all three lists, so its absence shows the effect
    // of the "N" in the code list.
    Etaz(skupina, {"5", 50, 1.0, 431}, 1.5);         // a set that goes into no report
    TDuvodyTezbyVsechnyMN vsechny;
    TDuvodyTezbyPod80letMN pod80;
    TDuvodyTezbyVetsi1HaMN vetsi;
    // The sets have different types, hence the list of pointers to their common base. The same
    // compartment goes through all three.
    for (TVysledkovaMnozina *mnozina : std::initializer_list<TVysledkovaMnozina *>{&vsechny, &pod80, &vetsi})
        Zpracuj(*mnozina, mOdd);
    // KRAJ of a group without a municipality office is "*++".
    const auto radek = [](const char *etaz, int vek, double plocha, int objem, const char *duvod) {
        return QVariantList{QStringLiteral("*++"), 9, QStringLiteral("a"), QStringLiteral("1"), QStringLiteral(" 1a"),
                            QString::fromLatin1(etaz), vek, 245, plocha, objem, QString::fromLatin1(duvod), QString()};
    };
    const auto sId = [](QVariantList r, int id) {
        // The ID goes in as a real number right after the storey. The list is taken by value, so
        // the row passed in stays as it was.
        r.insert(6, double(id));
        return r;
    };
    OcekavaneRadky(Uloz(vsechny, QStringLiteral("DUV_TEZBVse.db")).Radky,
                   {sId(radek(" 1 ", 79, 0.002, 15, "3"), 0), sId(radek(" 4 ", 100, 1.5, 400, ""), 1)});
    // This table has no ID field, so the row is compared without one.
    OcekavaneRadky(Uloz(pod80, QStringLiteral("DUV_TEZBPod80.db")).Radky, {radek(" 1 ", 79, 0.002, 15, "3")});
    // The numbering belongs to each table: storey 4 has ID 1 in the list of all and 0 here.
    OcekavaneRadky(Uloz(vetsi, QStringLiteral("DUV_TEZB1ha.db")).Radky, {sId(radek(" 4 ", 100, 1.5, 400, ""), 0)});
}

TEST_F(TezbyTest, TheReasonTextOfTheGroupGoesWithItsFellings)
{
    TPorostniSkupina &skupina = PridejSkupinu(mPorost, {"1a", 2.0, "4K"});
    Nastav(skupina, "PSK_TEXT", QStringLiteral("Kalamita. DTO: polom po vichřici"));
    Etaz(skupina, {"1", 50, 2.0, 245}, 1.5);
    TDuvodyTezbyVsechnyMN vsechny;
    Zpracuj(vsechny, mOdd);
    ASSERT_EQ(vsechny.GetCount(), 1);
    const auto &radek = static_cast<TDuvodyTezbyVsechny &>(*vsechny.GetElement(0));
    EXPECT_EQ(radek.mDuvTxt, TNazvyLesOdd::DTO_Text(skupina));
    // Without this, two empty texts would also count as equal.
    EXPECT_FALSE(radek.mDuvTxt.isEmpty());
}

} // namespace
