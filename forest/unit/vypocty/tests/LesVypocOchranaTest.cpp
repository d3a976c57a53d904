/*
 * Checks the areas under nature protection, once with a row for each protection in the whole unit
 * and once with a row for each protection in a compartment, listing the protected parts in short.
 * Helpers create groups and non-forest elements and give them protection codes. Compartments are
 * run one after another into the same set, which goes on adding, and the set is written at the
 * end. The last test calls the steps without the Zpracuj helper and expects no rows and no file.
 */
#include "forest/unit/vypocty/LesVypocOchrana.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/tests/VysledkyTestu.h"

namespace {

using TDruhKodu = TLesniPlosnyPrvek::TDruhKodu;

class OchranaTest : public VysledkyTest
{
protected:
    // `evl` is a list of codes separated by commas, "101,102" being two protections; the default
    // "" gives none.
    static TPorostniSkupina &Skupina(TPorost &porost, const char *psk, double plocha, const char *evl = "")
    {
        TPorostniSkupina &skupina = PridejSkupinu(porost, {psk, plocha, "4K"});
        skupina.NastavKody(TDruhKodu::EVL, QString::fromLatin1(evl), QStringLiteral(","));
        return skupina;
    }
    static TBezlesi &Bezlesi(TPorost &porost, int cislo, double plocha)
    {
        // SetNovyPrvek makes the new element the current one of the stand, so it is fetched right
        // afterwards, before another one takes its place.
        porost.BezlesiMN()->SetNovyPrvek(QString::number(cislo));
        TBezlesi &bezlesi = *porost.AktualniBezlesi();
        bezlesi.SetBZL(cislo);
        bezlesi.SetPlocha(plocha);
        return bezlesi;
    }
    static void Chko(TLesniPlosnyPrvek &prvek, int kod, int zona)
    {
        Nastav(prvek, "CHKO_KOD", kod);
        Nastav(prvek, "CHKO_Z_KOD", zona);
    }
    /// The written records with only the fields `pole`.
    static QList<QVariantList> Sloupce(const TZapsanaTabulka &tabulka, std::initializer_list<int> pole)
    {
        QList<QVariantList> vysledek;
        for (const QVariantList &radek : tabulka.Radky) {
            QVariantList vybrane;
            // value() gives an invalid QVariant for a position beyond the record, so a record that
            // is too short fails the comparison instead of stopping the program.
            for (const int p : pole)
                vybrane.append(radek.value(p));
            vysledek.append(vybrane);
        }
        return vysledek;
    }
};

TEST_F(OchranaTest, EachProtectionOfAnElementAddsItsAreaToItsRowAndTheUnitAreaCountsEverything)
{
    TPorost &porost = mCelek.NovyPorost(4);
    // These 2 ha count in full under EVL 101, EVL 102 and CHKO 5. The rows therefore overlap, and
    // the unit's area cannot be had by adding them up.
    TPorostniSkupina &chranena = Skupina(porost, "1", 2.0, "101,102");
    Chko(chranena, 5, 2);
    // Neither 0 nor the -3 of the next group is a protection: no row for PO_KOD is expected.
    Nastav(chranena, "PO_KOD", 0.0);
    Nastav(Skupina(porost, "2", 1.0), "PO_KOD", -3.0); // no protection of its own
    Bezlesi(porost, 3, 0.3);
    porost.OstatniMN()->SetNovyPrvek(QStringLiteral("1"));
    porost.AktualniOstatni()->SetPlocha(0.2);
    // Set on the stand, so it covers everything in it: 3.0 ha of groups, 0.3 non-forest and 0.2
    // other land. The code "12a" is written as the number 12.
    porost.ZvlStMN()->SetNovyPrvekVzdy(QStringLiteral("12a"));
    Nastav(*porost.ZvlStMN()->AktualniPrvek(), "ZVL_STATUT", QStringLiteral("12a"));

    const QString nazevChko = chranena.GetPropertyAsString(QStringLiteral("CHKO_Nazev"));
    TPlochyOchrPrirMN plochy;
    Zpracuj(plochy, *mCelek.Lhc().AktualniOddeleni());
    // a compartment without any protection still counts for the unit's area
    PridejSkupinu(mCelek.NovyPorost(5), {"1", 1.5, "4K"});
    // The current compartment is now the new one; its area is added to what the set already holds.
    Zpracuj(plochy, *mCelek.Lhc().AktualniOddeleni());
    // PUPFL 3.0 + 0.3 and other land 0.2, then 1.5
    EXPECT_NEAR(plochy.plochaLHC(), 5.0, 1e-9);

    const TZapsanaTabulka tabulka = Uloz(plochy, QStringLiteral("PlOchrPrir.db"));
    EXPECT_EQ(tabulka.Pole, QStringLiteral("#\tOchrPrir:A:6\tSpecOchr:I:4\tOchrJmeno:A:255\tZona:I:4\tporPuda:N:8"
                                           "\tBzl_Pl:N:8\tJine_Pl:N:8\tOst_PL:N:8"));
    // The padding is on the left and decides the order: "-CHKO" is greater than "--EVL" because
    // "-" sorts before "C", so CHKO comes first in descending order.
    EXPECT_EQ(tabulka.KlicovaPole, 0);
    // descending by kind, code and zone, each padded with "-"
    OcekavaneRadky(Sloupce(tabulka, {0, 1, 3, 4, 5, 6, 7}),
                   {{QStringLiteral("ZvlSt"), 12, 0, 3.0, 0.3, 0.0, 0.2},
                    {QStringLiteral("CHKO"), 5, 2, 2.0, 0.0, 0.0, 0.0},
                    {QStringLiteral("EVL"), 102, 0, 2.0, 0.0, 0.0, 0.0},
                    {QStringLiteral("EVL"), 101, 0, 2.0, 0.0, 0.0, 0.0}});
    // Field 2, the name, was left out of the comparison above; row 1 is the CHKO row.
    EXPECT_EQ(tabulka.Radky[1][2].toString(), nazevChko);
}

TEST_F(OchranaTest, CompartmentRowsListTheProtectedPartsInShort)
{
    // compartment 7: everything under EVL 101 and CHKO 5 zone 2
    TPorost &cely = mCelek.NovyPorost(7);
    Chko(Skupina(cely, "1", 1.0, "101"), 5, 2);
    TBezlesi &bezlesi = Bezlesi(cely, 1, 0.4);
    Chko(bezlesi, 5, 2);
    bezlesi.NastavKody(TDruhKodu::EVL, QStringLiteral("101"), QStringLiteral(","));
    TSkupinyOchrPrirMN skupiny;
    TPlochyOchrPrirMN plochy;
    // Compartment 7 is run while it is still the current one, before the next compartment is
    // created.
    Zpracuj(skupiny, *mCelek.Lhc().AktualniOddeleni());
    Zpracuj(plochy, *mCelek.Lhc().AktualniOddeleni());

    // compartment 8: sub-compartment A whole, stand B1 in part (groups 1
    // and 2b), of stand B2 only its non-forest element 3
    TOddeleni &odd = mCelek.NoveOddeleni(8);
    // The only group of A is protected, so the list shortens the whole sub-compartment to "A".
    TPorost &a1 = PridejPorost(PridejDilec(odd, QStringLiteral("A")), QStringLiteral("1"), QStringLiteral("16"),
                               QStringLiteral("10a"));
    Skupina(a1, "1", 1.0, "101");
    TDilec &b = PridejDilec(odd, QStringLiteral("B"));
    TPorost &b1 = PridejPorost(b, QStringLiteral("1"), QStringLiteral("16"), QStringLiteral("10a"));
    Skupina(b1, "1", 0.5, "101");
    Skupina(b1, "2b", 0.5, "101");
    // The unprotected group 3 keeps B1 from being listed as a whole, so its protected groups
    // follow in brackets.
    Skupina(b1, "3", 0.5);
    TPorost &b2 = PridejPorost(b, QStringLiteral("2"), QStringLiteral("16"), QStringLiteral("10a"));
    Skupina(b2, "1", 0.5);
    Bezlesi(b2, 3, 0.1).NastavKody(TDruhKodu::EVL, QStringLiteral("101"), QStringLiteral(","));
    // The levels have to be set before the compartment is run, as its row carries them.
    // Compartment 7 has none and keeps an empty OrgUr1.
    for (TPorost *porost : {&a1, &b1, &b2})
        Nastav(*porost, "ORG_UROVEN1", QStringLiteral("12"));
    Zpracuj(skupiny, odd);
    Zpracuj(plochy, odd);

    const TZapsanaTabulka tabulka = Uloz(skupiny, QStringLiteral("SkOchrPrir.db"));
    EXPECT_EQ(tabulka.Pole,
              QStringLiteral("#\tOchrPrir:A:6\tSpecOchr:I:4\tOchrJmeno:A:255\tZona:I:4\tOrgUr1:A:4\tOrgUr2:A:4"
                             "\tOrgUr3:A:4\tOrU1Naz:A:50\tOrU2Naz:A:50\tOrU3Naz:A:50\tODD:I:4\tDilPorPsk:A:255"
                             "\tporPuda:N:8\tBzl_Pl:N:8\tJine_Pl:N:8\tOst_PL:N:8"));
    // The forest land of compartment 8 under EVL 101 is 1.0 from A + 0.5 + 0.5 from B1 = 2.0; the
    // 0.1 is element 3 of B2.
    OcekavaneRadky(Sloupce(tabulka, {0, 1, 3, 4, 10, 11, 12, 13}),
                   {{QStringLiteral("CHKO"), 5, 2, QString(), 7, QStringLiteral("Celé odd.7"), 1.0, 0.4},
                    {QStringLiteral("EVL"), 101, 0, QStringLiteral("12"), 8, QStringLiteral("A,B1(1,2b),B2(3)"),
                     2.0, 0.1},
                    {QStringLiteral("EVL"), 101, 0, QString(), 7, QStringLiteral("Celé odd.7"), 1.0, 0.4}});
    // one protection in two compartments: one row for the unit
    EXPECT_EQ(Uloz(plochy, QStringLiteral("PlOchrPrir.db")).Radky.size(), 2);

    // The kind is found in spite of the leading blank and the lower case. The result is a set of
    // its own, owned by the caller.
    const std::unique_ptr<TSkupinyOchrPrirMN> evl = skupiny.VyberDruhOchrany(QStringLiteral(" evl"));
    ASSERT_EQ(evl->GetCount(), 2);
    EXPECT_EQ(skupiny.GetCount(), 3) << "the rows stay in the set";
    // ascending: compartment 7 has no levels
    EXPECT_EQ(evl->GetElement(0)->GetPropertyAsInteger(QStringLiteral("OddOch")), 7);
    // The argument is a row index, and the answer tells whether a new value starts there. The
    // first row starts one; row 1 has the same code 101 and zone 0 as row 0 but level "12" instead
    // of none, so only the level starts anew.
    EXPECT_TRUE(evl->ZacinaKod(0));
    EXPECT_FALSE(evl->ZacinaKod(1));
    EXPECT_FALSE(evl->ZacinaZona(1));
    EXPECT_TRUE(evl->ZacinaOrgUroven(1));
    EXPECT_TRUE(evl->ZacinaKod(2)) << "past the last row";
    EXPECT_EQ(plochy.VyberDruhOchrany(QStringLiteral("CHKO"))->GetCount(), 1);
}

TEST_F(OchranaTest, NothingIsCollectedOrWrittenWhileTheFlagIsOff)
{
    TPorost &porost = mCelek.NovyPorost(4);
    Skupina(porost, "1", 2.0, "101");
    TSkupinyOchrPrirMN skupiny;
    // The steps are called directly, without switching the flag on. The group has EVL 101 and
    // would otherwise give a row.
    skupiny.SetAktualniOddeleni(mCelek.Lhc().AktualniOddeleni());
    skupiny.ZpracujOddeleni();
    EXPECT_EQ(skupiny.GetCount(), 0);
    // With the flag off not even an empty table is created.
    skupiny.UlozDoTabulky(mVypocty, QStringLiteral("SkOchrPrir.db"));
    EXPECT_FALSE(QFile::exists(Cesta(QStringLiteral("SkOchrPrir.db"))));
}

} // namespace
