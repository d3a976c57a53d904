/*
 * Checks the storey listing that TVybLHPVosmarMN builds from a compartment and that is written to
 * VybLHPVos.db. The fixture creates one stand in compartment 4. The test fills it with a group,
 * storeys, species and afforestation, lets Zpracuj feed the compartment to the set, and then
 * inspects the result twice: as named elements in memory and as the stored table. Four storeys go
 * in and three rows come out, because two storeys share a designation. Cells are addressed by
 * position, so the expected field list is the key to the index numbers.
 */
#include "forest/unit/vypocty/LesVypocVosmar.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/tests/VysledkyTestu.h"

namespace {

class VosmarTest : public VysledkyTest
{
protected:
    // The declaration order matters: NovyPorost(4) has to run before the next member asks for the
    // current compartment.
    TPorost &mPorost = mCelek.NovyPorost(4);
    TOddeleni &mOdd = *mCelek.Lhc().AktualniOddeleni();
};

TEST_F(VosmarTest, OneRecordPerStoreyDesignationWithThePlanDataOfTheLastStorey)
{
    // A line of blanks has no part in the categories.
    for (const char *kategorie : {"21b", "  ", "32a", "41c", "55a"})
        PridejKategorii(mPorost, QString::fromLatin1(kategorie));
    Nastav(mPorost, "ZVL_ST_Pridej", QStringLiteral("12"));
    TPorostniSkupina &skupina = PridejSkupinu(mPorost, {"1a", 2.5, "4K9"});
    Nastav(skupina, "KU_KOD", 654321);
    PridejEtaz(skupina, {"1", 85, 1.5});

    TEtaz &etaz = PridejEtaz(skupina, {"2", 45, 1.0, 245, 100, 20});
    Nastav(etaz, "ZAKM", 8);
    for (const auto &[jmeno, hodnota] : {std::pair{"PRO_NAL", "1"}, {"PRO_POC", "2"}, {"PRO_P", "0.3"},
                                         {"TV_NAL", "0"}, {"TV_POC", "1"}, {"TV_P", "0.9"}, {"TO_P", "0.2"},
                                         {"M_TEZ_PROC", "12"}})
        Nastav(etaz, jmeno, QString::fromLatin1(hodnota));
    // The two species differ in every amount, and the storey's row must carry the sums: DR_TV goes
    // to TV_ZAS (30 + 20 = 50) and DR_TO to TO_ZAS (25 + 15 = 40).
    for (const auto &[kod, zasobaHa, zasoba, probirka, tezba] :
         {std::tuple{"SM", 250, 500, 30, 25}, {"BK", 100, 200, 20, 15}}) {
        TDrevina &drevina = PridejDrevinu(etaz, kod, 50);
        Nastav(drevina, "DR_ZAS_HA", zasobaHa);
        Nastav(drevina, "DR_ZAS_CEL", zasoba);
        Nastav(drevina, "DR_TV", probirka);
        Nastav(drevina, "DR_TO", tezba);
    }
    PridejZalesneni(etaz, "SM", "0.40", QStringLiteral("1"));

    // A second storey "1" of the group: its row is the first one's.
    auto *dvojnik = new TEtaz;
    // Appended straight to the set instead of through PridejEtaz. Its age of 90 against 85 shows
    // later which of the two storeys supplied the data of the shared row.
    skupina.EtazMN()->SetNextElement(dvojnik);
    dvojnik->SetETAZ(QStringLiteral("1"));
    Nastav(*dvojnik, "VEK", 90);

    // A stand without categories, its stand group's PSK with a blank.
    mOdd.Dilec()->PorostMN()->SetNovyPrvek(QStringLiteral("2"));
    // Fetched after SetNovyPrvek, so that the current stand is the new one and no longer mPorost.
    TPorost &bezKategorii = *mOdd.Dilec()->AktualniPorost();
    bezKategorii.SetPOR(QStringLiteral("2"));
    PridejEtaz(PridejSkupinu(bezKategorii, {"1 b", 1.0, "5S"}), {"1", 30, 1.0});

    TVybLHPVosmarMN vypis;
    Zpracuj(vypis, mOdd);
    ASSERT_EQ(vypis.GetCount(), 3);
    // The stand group's short designation and ETAZ (" 1 "); a blank of the PSK left out.
    EXPECT_EQ(vypis.GetElement(0)->GetName(), QStringLiteral("VybLHPVos 4a11a 1 "));
    // Made up of compartment 4, part a, stand 2, group "1 b" closed up to 1b, and the storey's " 1
    // ".
    EXPECT_EQ(vypis.GetElement(2)->GetName(), QStringLiteral("VybLHPVos 4a21b 1 "));
    const TZapsanaTabulka tabulka = Uloz(vypis, QStringLiteral("VybLHPVos.db"));
    EXPECT_EQ(tabulka.Pole,
              QStringLiteral("#\tOddeleni:I:4\tDilec:A:2\tPorost:A:2\tPsk:A:15\tEtaz:A:4\tPSK_P:N:8\tEtaz_PP:N:8\t"
                             "Etaz_PS:N:8\tKateg:A:15\tZvl_St:A:15\tLT:A:4\tKU_KOD:N:8\tKU_NAZ:A:15\tHS:I:4\tVek:I:4\t"
                             "Zakm:I:4\tZAS_HA:I:4\tZAS_CEL:I:4\tPRO_NAL:A:2\tPRO_POC:I:4\tPRO_P:N:8\tTV_NAL:A:2\t"
                             "TV_POC:I:4\tTV_ZAS:I:4\tTV_P:N:8\tTEZ_PROC:I:4\tOBMYTI:I:4\tOBN_DOBA:I:4\tTO_ZAS:I:4\t"
                             "TO_P:N:8\tMZD:A:4\tZAL_DRUH:A:2\tZAL_P:N:8"));
    EXPECT_EQ(tabulka.KlicovaPole, 0);
    ASSERT_EQ(tabulka.Radky.size(), 3);
    EXPECT_EQ(tabulka.Radky[0][14].toInt(), 90) << "the later storey of the designation";
    // The MZD share of a storey of age 90, which needs one, and of one of
    // age 30 without planned felling, which needs none.
    EXPECT_EQ(tabulka.Radky[0][30].toString(), dvojnik->GetPropertyAsString(QStringLiteral("MZD_xml")));
    // Without this check the comparison above would also pass if both texts were empty.
    EXPECT_FALSE(tabulka.Radky[0][30].toString().isEmpty());
    EXPECT_EQ(tabulka.Radky[2][30].toString(), QString());
    // "10a/21b/32a/41c/55a" cut to its 15 characters
    EXPECT_EQ(tabulka.Radky[0][8].toString(), QStringLiteral("10a/21b/32a/41c"));
    EXPECT_EQ(tabulka.Radky[2][8].toString(), QString());
    EXPECT_EQ(tabulka.Radky[2][2].toString(), QStringLiteral("2"));
    // Row 1 is the fully planned storey "2", compared over all 33 columns.
    OcekavaneRadky({tabulka.Radky[1]},
                   {{4, QStringLiteral("a"), QStringLiteral("1"), skupina.PSK(), etaz.ETAZ(), 2.5, 1.0, 1.0,
                     QStringLiteral("10a/21b/32a/41c"), QStringLiteral("12"), QStringLiteral("4K9"), 654321.0,
                     skupina.GetPropertyAsString(QStringLiteral("KU_NAZ")).left(15), 245, 45, 8,
                     350, // 250 + 100 m³/ha
                     700, // 500 + 200 m³
                     QStringLiteral("1"), 2, 0.3, QStringLiteral("0"), 1,
                     50, // 30 + 20 m³
                     0.9, 12, 100, 20,
                     40, // 25 + 15 m³
                     0.2, etaz.GetPropertyAsString(QStringLiteral("MZD_xml")), QStringLiteral("1"), 0.4}});
}

} // namespace
