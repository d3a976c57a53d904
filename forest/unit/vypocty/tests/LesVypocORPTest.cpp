/*
 * Checks the areas summed by municipality: phenotype classes A and B by species and region, parcel
 * kinds, and kinds of land. The fixture prepares a codebook with one municipality and an empty
 * stand, and its helpers fill the stand with groups, non-stocked land and species lines. Each test
 * runs its result sets over the compartment and compares the rows in memory as well as the written
 * table with its fields and key.
 */
#include "forest/unit/vypocty/LesVypocORP.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/tests/VysledkyTestu.h"

namespace {

using platform::data::FieldType;

class ORPTest : public VysledkyTest
{
protected:
    ORPTest()
    {
        // Only municipality 1234 can be named. The rows are expected to hold " Kolín", the text
        // behind the dash with its leading blank.
        mCelek.Ciselnik().Tabulka(TCiselnikTab::tb_ORP,
                                  PametovaTabulka({{QStringLiteral("KOD"), FieldType::String, 6},
                                                   {QStringLiteral("POPIS"), FieldType::String, 40}},
                                                  {{QStringLiteral("201234"), QStringLiteral("1234 - Kolín")}}, 1));
    }

    // Declared before mOdd on purpose: members are initialised in this order, and the current
    // compartment is read after NovyPorost has made the stand in it.
    TPorost &mPorost = mCelek.NovyPorost(4);
    TOddeleni &mOdd = *mCelek.Lhc().AktualniOddeleni();

    /// A stand group of the municipality `orp` (none: 0) and parcel kind.
    static TPorostniSkupina &Skupina(TPorost &porost, const char *psk, double plocha, int orp, int katParKod = 0)
    {
        TPorostniSkupina &skupina = PridejSkupinu(porost, {psk, plocha, "4K"});
        // With 0 the property is not touched at all, so the group stays as PridejSkupinu made it.
        // Neporostni below writes its value in every case.
        if (orp)
            Nastav(skupina, "ORP", orp);
        Nastav(skupina, "KAT_PAR_KOD", katParKod);
        return skupina;
    }
    /// An element of non-stocked land appended to `mnozina`.
    template <class E> static void Neporostni(TLesniMnozina &mnozina, double plocha, int orp, int katParKod = 0)
    {
        auto *prvek = new E;
        // The element is handed to the set first and filled through the pointer afterwards;
        // nothing here deletes it.
        mnozina.SetNextElement(prvek);
        Nastav(*prvek, "Plocha", plocha);
        Nastav(*prvek, "ORP", orp);
        Nastav(*prvek, "KAT_PAR_KOD", katParKod);
    }
    static TDrevina &Drevina(TEtaz &etaz, const char *kod, int zastoupeni, const char *trida)
    {
        TDrevina &drevina = PridejDrevinu(etaz, kod, zastoupeni);
        Nastav(drevina, "GEN_KLAS", QString::fromLatin1(trida));
        return drevina;
    }
};

TEST_F(ORPTest, PhenotypeClassesAByAndBByMunicipalitySpeciesAndRegion)
{
    // Shares of the 2 ha: SM 50 % = 1.0 in class A, JD 10 % = 0.2 in class B. BK with 30 % = 0.6
    // has the lower-case "a", which is not class A.
    TEtaz &etaz = PridejEtaz(Skupina(mPorost, "1", 2.0, 1234), {"1", 80, 2.0});
    Drevina(etaz, "SM", 50, "A");
    TDrevina &bk = Drevina(etaz, "BK", 30, "a");
    Drevina(etaz, "JD", 10, "B");
    Drevina(etaz, "DB", 10, "C");
    // A group without municipality gets a row under code 0: 100 % of 0.4 ha.
    Drevina(PridejEtaz(Skupina(mPorost, "2", 0.4, 0), {"1", 80, 0.4}), "JD", 100, "B");
    // A second stand of the same compartment in region 10, so that SM of municipality 1234 occurs
    // in two regions.
    TPorost &jinde = PridejPorost(*mOdd.Dilec(), QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("10a"));
    Drevina(PridejEtaz(Skupina(jinde, "1", 1.5, 1234), {"1", 80, 1.5}), "SM", 100, "A");

    TPlochyORP_FenKlasMN fenKlas;
    Zpracuj(fenKlas, mOdd);
    // Every line of every storey has its share of the storey's area, the
    // lines of other classes too.
    EXPECT_EQ(bk.GetPropertyAsString(QStringLiteral("PLOCHA_DREVINY")), QStringLiteral("0,6"));
    const QList<TPlochyORP_FenKlas *> radky = PrvkyMnoziny<TPlochyORP_FenKlas>(fenKlas);
    ASSERT_EQ(radky.size(), 4);
    // The name joins the municipality padded to ten places, the species and the region padded to
    // four; ORP_LES_OBL pads with zeros instead, to eight and four digits.
    EXPECT_EQ(radky[0]->GetName(), QStringLiteral("ORP_FenKlas ------1234SM --16"));
    EXPECT_EQ(radky[0]->mORP_Nazev, QStringLiteral(" Kolín"));
    EXPECT_EQ(radky[0]->mLES_OBL_Nazev, QStringLiteral("Českomoravská vrchovina"));
    EXPECT_EQ(radky[0]->ORP_LES_OBL(), QStringLiteral("000012340016"));
    EXPECT_EQ(radky[3]->mLES_OBL_Nazev, QStringLiteral("Středočeská pahorkatina"));
    // "a" and "C" count nowhere; SM in two regions of one municipality is two rows.
    const TZapsanaTabulka tabulka = Uloz(fenKlas, QStringLiteral("ORPFenKl.db"));
    EXPECT_EQ(tabulka.Pole, QStringLiteral("#\tORP:I:4\tDR_ZKR:A:3\tLES_OBL:A:3\tPLOCHAA:N:8\tPLOCHAB:N:8"));
    // The three key fields are municipality, species and region. The written records follow them,
    // so JD without municipality comes first although SM of 1234 is the first row in memory.
    EXPECT_EQ(tabulka.KlicovaPole, 3);
    OcekavaneRadky(tabulka.Radky, {{0, QStringLiteral("JD"), QStringLiteral("16"), 0.0, 0.4},
                                   {1234, QStringLiteral("JD"), QStringLiteral("16"), 0.0, 0.2},
                                   {1234, QStringLiteral("SM"), QStringLiteral("10"), 1.5, 0.0},
                                   {1234, QStringLiteral("SM"), QStringLiteral("16"), 1.0, 0.0}});
}

TEST_F(ORPTest, AreasByMunicipalityAndParcelKindAndKindOfLand)
{
    Skupina(mPorost, "1", 2.0, 1234, 11);
    Skupina(mPorost, "2", 1.0, 1234, 14);
    // Parcel kind 0 by default, so the 0.5 ha land in PLOCHAJC.
    Skupina(mPorost, "3", 0.5, 0); // no municipality: code 0
    Neporostni<TBezlesi>(*mPorost.BezlesiMN(), 0.3, 1234, 12);
    Neporostni<TBezlesi>(*mPorost.BezlesiMN(), 0.2, 999, 13); // only non-forest land there
    Neporostni<TJinyPozemek>(*mPorost.JinyPozemekMN(), 0.1, 1234, 5);
    // Kind 11, yet these 0.05 ha must not show up in PLOCHA11 of municipality 999; they count only
    // by kind of land.
    Neporostni<TOstatni>(*mPorost.OstatniMN(), 0.05, 999, 11);

    TPlochyORP_KatParKodMN parcely;
    Zpracuj(parcely, mOdd);
    const TZapsanaTabulka katParKod = Uloz(parcely, QStringLiteral("KatParKod.db"));
    EXPECT_EQ(katParKod.Pole,
              QStringLiteral("#\tORP:I:4\tPLOCHA11:N:8\tPLOCHA12:N:8\tPLOCHA13:N:8\tPLOCHA14:N:8\tPLOCHAJC:N:8"));
    // Sorted by municipality, the single key field: 999 stands before 1234 although it occurs
    // later.
    EXPECT_EQ(katParKod.KlicovaPole, 1);
    // Other areas are no parcels; kinds other than 11 to 14 (0 too) share the last column.
    OcekavaneRadky(katParKod.Radky, {{0, 0.0, 0.0, 0.0, 0.0, 0.5},
                                     {999, 0.0, 0.0, 0.2, 0.0, 0.0},
                                     {1234, 2.0, 0.3, 0.0, 1.0, 0.1}});

    // The same compartment split by kind of land. Parcel kinds play no part here, so the two
    // groups of 1234 give 2.0 + 1.0 = 3.0.
    TPlochyORP_SK_BzlJpOstMN druhy;
    Zpracuj(druhy, mOdd);
    const QList<TPlochyORP_SK_BzlJpOst *> radky = PrvkyMnoziny<TPlochyORP_SK_BzlJpOst>(druhy);
    ASSERT_EQ(radky.size(), 3);
    EXPECT_EQ(radky[0]->mORP_Nazev, QStringLiteral(" Kolín"));
    EXPECT_TRUE(radky[2]->mORP_Nazev.isEmpty()) << "non-forest land does not name its municipality";
    const TZapsanaTabulka sk = Uloz(druhy, QStringLiteral("SkBzlJpOst.db"));
    EXPECT_EQ(sk.Pole, QStringLiteral("#\tORP:I:4\tPLOCHSKU:N:8\tPLOCHBZL:N:8\tPLOCHJP:N:8\tPLOCHOST:N:8"));
    EXPECT_EQ(sk.KlicovaPole, 0);
    // In the order the municipalities first occur.
    OcekavaneRadky(sk.Radky, {{1234, 3.0, 0.3, 0.1, 0.0}, {0, 0.5, 0.0, 0.0, 0.0}, {999, 0.0, 0.2, 0.0, 0.05}});
}

} // namespace
