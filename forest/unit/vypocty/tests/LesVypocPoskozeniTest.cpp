/*
 * Checks how damage to species lines is summed: bark peeling by species and age class, and
 * pollution by zone, species and degree. The tests build storeys with species lines, set the
 * damage on them, run Zpracuj over the compartment and look both at the rows in memory and at the
 * written table. The two views differ on purpose, since a row can exist without writing a record,
 * and the table leaves out what the rows keep for undamaged stock. Stock and area are weighted by
 * the percentages of the line.
 */
#include "forest/unit/vypocty/LesVypocPoskozeni.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/unit/tests/VysledkyTestu.h"

namespace {

class PoskozeniTest : public VysledkyTest
{
protected:
    TPorost &mPorost = mCelek.NovyPorost(4);
    TOddeleni &mOdd = *mCelek.Lhc().AktualniOddeleni();
    // All storeys share this group unless a test adds a stand. Its 9.0 ha appear in no expected
    // value, because the sums start from the storey areas.
    TPorostniSkupina &mSkupina = PridejSkupinu(mPorost, {"1", 9.0, "4K"});

    /// A species line with its stock.
    static TDrevina &Drevina(TEtaz &etaz, const char *kod, int zastoupeni, int zasoba)
    {
        TDrevina &drevina = PridejDrevinu(etaz, kod, zastoupeni);
        Nastav(drevina, "DR_ZAS_CEL", zasoba);
        return drevina;
    }
    static void Poskozeni(TDrevina &drevina, int kod, int podil)
    {
        // The new record becomes the current one, and Poskozeni() then returns it. The code is set
        // on the record as well as used as its key.
        drevina.PoskozeniMN()->SetNovyPrvek(QString::number(kod));
        TPoskozeni &poskozeni = *drevina.Poskozeni();
        poskozeni.SetPOSKOZ_D(kod);
        Nastav(poskozeni, "POSKOZ_R", podil);
    }
};

TEST_F(PoskozeniTest, BarkPeelingCountsTheDamagedShareByAgeClass)
{
    TEtaz &stara = PridejEtaz(mSkupina, {"1", 161, 2.0});
    Poskozeni(Drevina(stara, "SM", 50, 415), 26, 30);
    // The SM line is still the current one here. Once BK is added below, the same call would
    // damage BK instead.
    Poskozeni(*stara.AktualniDrevina(), 1, 80); // another kind of damage
    // A share of 0 % still creates the row for BK, so the set has two rows while the table names
    // only SM.
    Poskozeni(Drevina(stara, "BK", 50, 300), 26, 0);
    Poskozeni(Drevina(PridejEtaz(mSkupina, {"2", 200, 1.0}), "SM", 100, 101), 26, 50);
    // Age 25 falls in class 3: (25 + 9) div 10.
    Poskozeni(Drevina(PridejEtaz(mSkupina, {"3", 25, 0.5}), "SM", 100, 10), 26, 10);
    // Age 0 gives no class. The JD line is reported and makes neither a row nor a record.
    TEtaz &bezVeku = PridejEtaz(mSkupina, {"4", 0, 0.5});
    Poskozeni(Drevina(bezVeku, "JD", 100, 40), 26, 20);

    TPlochyDR_LoupaniMN loupani;
    Zpracuj(loupani, mOdd);
    // The share of 0 % makes the row of BK, which writes no record; the
    // storey of age 0 is in no class, and said so.
    const QList<TPlochyDR_Loupani *> radky = PrvkyMnoziny<TPlochyDR_Loupani>(loupani);
    // A row stands for a species across all its age classes, so the one SM row writes two records,
    // for classes 3 and 17.
    ASSERT_EQ(radky.size(), 2);
    EXPECT_EQ(radky[1]->GetName(), QStringLiteral("loup BK "));
    EXPECT_EQ(Zpravy(), QStringList{TNazvyLesOdd::CeleOznaceni(bezVeku)
                                    + QStringLiteral(" má věk 0: loupání dřeviny JD není započteno v žádném "
                                                     "věkovém stupni.")});
    const TZapsanaTabulka tabulka = Uloz(loupani, QStringLiteral("Loupani.db"));
    EXPECT_EQ(tabulka.Pole, QStringLiteral("#\tDR_ZKR:A:3\tVEK_ST:I:4\tZASOBA:I:4\tPLOCHA:N:8"));
    EXPECT_EQ(tabulka.KlicovaPole, 2);
    // Stock is rounded for each species line before it is added: 124 + 50 = 174, whereas rounding
    // the sum of 124.5 + 50.5 would give 175.
    OcekavaneRadky(tabulka.Radky,
                   {// 10 m³ × 10 % = 1 m³ of 0.5 ha × 10 %
                    {QStringLiteral("SM"), 3, 1, 0.05},
                    // ages 161 and 200 are class 17: 415 × 30 % = 12,450 / 100 = 124.5 → 124 (half to
                    // even) and 101 × 50 % = 50.5 → 50; areas 2.0 ha × 50 % × 30 % + 1.0 ha × 50 %
                    {QStringLiteral("SM"), 17, 174, 0.8}});
}

/// A record of "PlDrImise.db": zone, species and the stock and area of each
/// degree "0/1" to "4b" (indexes 1 to 7).
QVariantList Imise(const char *pasmo, const char *drevina, const QList<std::tuple<int, int, double>> &stupne)
{
    QVariantList zaznam{QString::fromLatin1(pasmo), QString::fromLatin1(drevina)};
    // Starts at 1 because degree 0 has no fields in the table. Each degree adds a pair, stock and
    // then area.
    for (int i = 1; i < TPlochyDR_IMISE::PocetStupnu; ++i)
        zaznam << 0 << 0.0;
    for (const auto &[stupen, zasoba, plocha] : stupne) {
        // Zone and species take fields 0 and 1, so degree 1 lands on 2 and 3, and degree 4 ("3a")
        // on 8 and 9.
        zaznam[2 * stupen] = zasoba;
        zaznam[2 * stupen + 1] = plocha;
    }
    return zaznam;
}

TEST_F(PoskozeniTest, PollutionCountsSpeciesByZoneAndExactDegree)
{
    Nastav(mPorost, "PAS_OHR", QStringLiteral("A"));
    // Without species lines the 0.7 ha would belong to no species; they go to a row of their own,
    // written as "-+-".
    PridejEtaz(mSkupina, {"1", 30, 0.7}); // no species line
    TEtaz &smisena = PridejEtaz(mSkupina, {"2", 60, 4.0});
    // This line's 500 m³ count in no degree, yet its 2.4 ha stay in the area of the zone.
    Nastav(Drevina(smisena, "SM", 60, 500), "IMISE", QStringLiteral(" 1"));
    Nastav(Drevina(smisena, "BK", 40, 200), "IMISE", QStringLiteral(" 0 "));
    Nastav(Drevina(PridejEtaz(mSkupina, {"3", 60, 1.0}), "SM", 100, 100), "IMISE", QStringLiteral("0/1"));
    TPorost &druhy = PridejPorost(*mOdd.Dilec(), QStringLiteral("2"), QStringLiteral("16"), QStringLiteral("10a"));
    // The zone is given in small letters and comes out as "B" in the table.
    Nastav(druhy, "PAS_OHR", QStringLiteral("b"));
    Nastav(Drevina(PridejEtaz(PridejSkupinu(druhy, {"1", 2.0, "4K"}), {"1", 90, 2.0}), "SM", 100, 300), "IMISE",
           QStringLiteral("3a"));

    TPlochyDR_ImiseMN imise;
    Zpracuj(imise, mOdd);
    const QList<TPlochyDR_IMISE *> radky = PrvkyMnoziny<TPlochyDR_IMISE>(imise);
    ASSERT_EQ(radky.size(), 4);
    // In memory the rows keep the order in which the pass met them, SM before BK. The table orders
    // them by zone and species, so BK comes first there.
    EXPECT_EQ(radky[0]->GetName(), QStringLiteral("DR_Imise A--+-"));
    EXPECT_EQ(radky[1]->GetName(), QStringLiteral("DR_Imise A-SM-"));
    EXPECT_DOUBLE_EQ(radky[0]->mPlochaZaPasmo, 0.7);
    // 4.0 ha at 60 % and 40 %: 2.4 ha and 1.6 ha, and the second storey's 1.0 ha
    EXPECT_DOUBLE_EQ(radky[1]->mPlochaZaPasmo, 3.4);
    EXPECT_DOUBLE_EQ(radky[2]->mPlochaZaPasmo, 1.6);
    // " 1" is in no degree; " 0 " is undamaged, which the table leaves out.
    EXPECT_EQ(radky[1]->mZasoba[2], 0);
    EXPECT_DOUBLE_EQ(radky[2]->mPlocha[0], 1.6);
    EXPECT_EQ(radky[2]->mZasoba[0], 200);
    // The zones' species areas add up to their storeys' areas: 0.7 + 4.0 + 1.0 + 2.0.
    EXPECT_DOUBLE_EQ(imise.SoucetPlochZaPasmo(), 7.7);

    const TZapsanaTabulka tabulka = Uloz(imise, QStringLiteral("PlDrImise.db"));
    EXPECT_EQ(tabulka.Pole,
              QStringLiteral("#\tPAS_OHR:A:2\tDR_ZKR:A:3\tZASOBA01:I:4\tPLOCHA01:N:8\tZASOBA1:I:4\tPLOCHA1:N:8\t"
                             "ZASOBA2:I:4\tPLOCHA2:N:8\tZASOBA3a:I:4\tPLOCHA3a:N:8\tZASOBA3b:I:4\tPLOCHA3b:N:8\t"
                             "ZASOBA4a:I:4\tPLOCHA4a:N:8\tZASOBA4b:I:4\tPLOCHA4b:N:8"));
    EXPECT_EQ(tabulka.KlicovaPole, 2);
    // The BK record is written with zeros only, because its whole stock is in degree 0.
    OcekavaneRadky(tabulka.Radky, {Imise("A", "-+-", {}),
                                   Imise("A", "BK", {}),
                                   Imise("A", "SM", {{1, 100, 1.0}}),
                                   Imise("B", "SM", {{4, 300, 2.0}})});
}

} // namespace
