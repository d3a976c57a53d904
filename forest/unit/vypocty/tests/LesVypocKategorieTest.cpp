/*
 * Checks three result sets: areas by organisational level, stands by category, and increments by
 * category and management set. Each test builds a small compartment in memory, lets a set process
 * it, and compares the set's rows, the progress texts of writing them and the table read back.
 * Rows are written in the order the set first met them but read back in key order, so the two
 * expected lists differ in order.
 */
#include "forest/unit/vypocty/LesVypocKategorie.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/unit/vypocty/LesVypocPodklady.h"
#include "forest/unit/tests/VysledkyTestu.h"

namespace {

using Kind = platform::ui::ScriptedInteraction::Kind;
using platform::data::FieldType;

// The members are initialised in the order declared, and that order matters: creating the stand
// gives the unit the current compartment that mOdd takes, and mDilec is taken from mOdd. The stand
// is number 1 of sub-compartment "a" in compartment 4 and already has category 10a, on which the
// expected rows rely.
class KategorieTest : public VysledkyTest
{
protected:
    TPorost &mPorost = mCelek.NovyPorost(4);
    TOddeleni &mOdd = *mCelek.Lhc().AktualniOddeleni();
    TDilec &mDilec = *mOdd.Dilec();

    /// A stand of sub-compartment "a" without categories, with one stand group.
    TPorost &Porost(const char *por, double plocha)
    {
        // The new stand becomes the sub-compartment's current one, which is how the next line gets
        // hold of it.
        mDilec.PorostMN()->SetNovyPrvek(QString::fromLatin1(por));
        TPorost &porost = *mDilec.AktualniPorost();
        porost.SetPOR(QString::fromLatin1(por));
        PridejSkupinu(porost, {"1", plocha, "4K"});
        return porost;
    }
    /// The "Vkládám " texts of writing the set's table.
    QStringList VkladaneRadky(TVysledkovaMnozina &mnozina, const QString &soubor)
    {
        // The filter leaves the texts of inserted rows, so other progress texts do not disturb the
        // comparison.
        const auto prubeh = mInteraction->beginProgress(QStringLiteral("Výpočty"), 0);
        mnozina.UlozDoTabulky(mVypocty, soubor, prubeh.get());
        return mInteraction->texts({Kind::ProgressText}).filter(QStringLiteral("Vkládám "));
    }
};

// Four stands spell two pairs of levels differently. Stands 1 and 2 meet in levels 1 and 2 with
// 2.0 + 1.0 = 3.0 ha, stands 3 and 4 in levels 0 and 0. Keying by the raw text would give more
// rows and then duplicate keys in the table, whose level columns are integers.
TEST_F(KategorieTest, OrganisationalLevelsAreKeyedByTheirNumbers)
{
    PridejSkupinu(mPorost, {"1", 2.0, "4K"});
    Nastav(mPorost, "ORG_UROVEN1", QStringLiteral("01"));
    Nastav(mPorost, "ORG_UROVEN2", QStringLiteral("2"));
    TPorost &druhy = Porost("2", 1.0);
    Nastav(druhy, "ORG_UROVEN1", QStringLiteral("1"));
    Nastav(druhy, "ORG_UROVEN2", QStringLiteral("02"));
    TPorost &bezUrovni = Porost("3", 0.5);
    bezUrovni.BezlesiMN()->SetNovyPrvek(QStringLiteral("1"));
    Nastav(*bezUrovni.AktualniBezlesi(), "Plocha", 0.2);
    Nastav(Porost("4", 0.25), "ORG_UROVEN1", QStringLiteral("0"));

    TOddeleniPoOrgUrovnichMN urovne;
    Zpracuj(urovne, mOdd);
    // "01" and "1" are one level, a blank one and "0" another: two rows,
    // which the primary index takes.
    const QList<TOddeleniPoOrgUrovnich *> radky = PrvkyMnoziny<TOddeleniPoOrgUrovnich>(urovne);
    // Asserted, not just expected, because the rows are indexed right after.
    ASSERT_EQ(radky.size(), 2);
    // Level 1, level 2 and compartment 4, each padded with zeros to four digits.
    EXPECT_EQ(radky[0]->ORG1ORG2ODD(), QStringLiteral("000100020004"));
    EXPECT_EQ(VkladaneRadky(urovne, QStringLiteral("OddOrgUr.db")),
              (QStringList{QStringLiteral("Vkládám 1 2 4"), QStringLiteral("Vkládám 0 0 4")}));
    const TZapsanaTabulka tabulka = Precti(QStringLiteral("OddOrgUr.db"));
    EXPECT_EQ(tabulka.Pole, QStringLiteral("#\tORG_UR1:I:4\tORG_UR2:I:4\tODD:I:4\tPLOCHA:N:8"));
    EXPECT_EQ(tabulka.KlicovaPole, 3);
    OcekavaneRadky(tabulka.Radky, {{0, 0, 4, 0.95}, // 0.5 + 0.2 of non-forest land + 0.25
                                   {1, 2, 4, 3.0}});
}

// Stand 1 has two categories, stand 2 none and stand 3 the same one twice. A stand's area counts
// under its first category; under a further one it appears only as overlap, so that summing the
// area column over all categories counts no stand twice.
TEST_F(KategorieTest, StandsByCategoryWithTheAreaOnTheFirstAndTheOverlapOnTheOthers)
{
    // Comes second after the stand's own 10a, so 32a is the overlapping category.
    PridejKategorii(mPorost, QStringLiteral("32a"));
    PridejSkupinu(mPorost, {"1", 2.0, "4K"});
    mPorost.BezlesiMN()->SetNovyPrvek(QStringLiteral("1"));
    Nastav(*mPorost.AktualniBezlesi(), "Plocha", 0.3);
    mPorost.JinyPozemekMN()->SetNovyPrvek(QStringLiteral("1"));
    Nastav(*mPorost.AktualniJinyPozemek(), "Plocha", 0.1);
    mPorost.OstatniMN()->SetNovyPrvek(QStringLiteral("1"));
    Nastav(*mPorost.AktualniOstatni(), "Plocha", 0.05); // no forest land
    Porost("2", 1.0);                                     // no category
    TPorost &dvakrat = Porost("3", 0.5);
    PridejKategorii(dvakrat, QStringLiteral("21b"));
    PridejKategorii(dvakrat, QStringLiteral("21b"));

    // Both sets read the compartment once: the stand with a category twice
    // is reported once.
    auto podklady = std::make_shared<TPodkladyOddeleni>();
    TPorostyPoKategoriichMN kategorie;
    TPorostyPoKategoriichBzlJpMN sDruhy;
    // Sharing has to be set up before either set processes the compartment; with separate data
    // each would read it and report the repeated category itself.
    kategorie.SdilejPodklady(podklady);
    sDruhy.SdilejPodklady(podklady);
    Zpracuj(kategorie, mOdd);
    Zpracuj(sDruhy, mOdd);
    EXPECT_EQ(Zpravy(), QStringList{TNazvyLesOdd::CeleOznaceni(dvakrat)
                                    + QStringLiteral(" má kategorii 21b vícekrát, počítá se jednou.")});
    // Index 2 because stand 1 fills the first two rows. The row's name says BezKateg, while the
    // progress text and the table show category 0.
    EXPECT_EQ(PrvkyMnoziny<TPorostyPoKategoriich>(kategorie)[2]->GetName(), QStringLiteral("PorPoKtg BezKateg"));

    EXPECT_EQ(VkladaneRadky(kategorie, QStringLiteral("PorPoKtg.db")),
              (QStringList{QStringLiteral("Vkládám 10a 4 a 1"), QStringLiteral("Vkládám 32a 4 a 1"),
                           QStringLiteral("Vkládám 0 4 a 2"), QStringLiteral("Vkládám 21b 4 a 3")}));
    // Stand 2 has 1.0 ha, yet its row of category 0 is expected with an area of 0.0. That differs
    // from the blank area of 32a, which is a null value.
    const TZapsanaTabulka tabulka = Precti(QStringLiteral("PorPoKtg.db"));
    EXPECT_EQ(tabulka.Pole, QStringLiteral("#\tKATEG:A:4\tODD:I:4\tDIL:A:1\tPOR:A:1\tPLOCHA:N:8\tPREKRYV:N:8"));
    EXPECT_EQ(tabulka.KlicovaPole, 4);
    // Forest land of stand 1: 2.0 + 0.3 + 0.1; the area of an overlapping category stays blank.
    OcekavaneRadky(tabulka.Radky, {{QStringLiteral("0"), 4, QStringLiteral("a"), QStringLiteral("2"), 0.0, 0.0},
                                   {QStringLiteral("10a"), 4, QStringLiteral("a"), QStringLiteral("1"), 2.4, 0.0},
                                   {QStringLiteral("21b"), 4, QStringLiteral("a"), QStringLiteral("3"), 0.5, 0.0},
                                   {QStringLiteral("32a"), 4, QStringLiteral("a"), QStringLiteral("1"), QVariant(),
                                    2.4}});

    // The same stands with area and overlap each split into the total and its three parts, so a
    // first category fills the first four value columns and a further one the last four.
    const TZapsanaTabulka druhy = Uloz(sDruhy, QStringLiteral("PorKtgBzJ.db"));
    EXPECT_EQ(druhy.Pole, QStringLiteral("#\tKATEG:A:4\tODD:I:4\tDIL:A:1\tPOR:A:1\tPLOCHPUPFL:N:8\tPLOCHPor:N:8\t"
                                         "PLOCHBzl:N:8\tPLOCHJp:N:8\tPREKRPUPFL:N:8\tPREKRPor:N:8\tPREKRBzl:N:8\t"
                                         "PREKRJp:N:8"));
    EXPECT_EQ(druhy.KlicovaPole, 4);
    const QVariant prazdne;
    // Stand 1: forest land 2.4 = 2.0 of stand groups + 0.3 non-forest + 0.1 other land
    OcekavaneRadky(druhy.Radky,
                   {{QStringLiteral("0"), 4, QStringLiteral("a"), QStringLiteral("2"), 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                     0.0, 0.0},
                    {QStringLiteral("10a"), 4, QStringLiteral("a"), QStringLiteral("1"), 2.4, 2.0, 0.3, 0.1, 0.0, 0.0,
                     0.0, 0.0},
                    {QStringLiteral("21b"), 4, QStringLiteral("a"), QStringLiteral("3"), 0.5, 0.5, 0.0, 0.0, 0.0, 0.0,
                     0.0, 0.0},
                    {QStringLiteral("32a"), 4, QStringLiteral("a"), QStringLiteral("1"), prazdne, prazdne, prazdne,
                     prazdne, 2.4, 2.0, 0.3, 0.1}});
}

// Follows reduced area, age and increments into rows keyed by category, ZVL_STAT and management
// set. Stands 1 and 2 share category 10a, so their storeys in set 431 must meet in one row, while
// set 245 under 32a stays apart from set 245 under 10a.
TEST_F(KategorieTest, IncrementsByMainCategoryAndManagementSet)
{
    // The row with CTVRTE 55 serves the current increment at the storey's age, the one with 100
    // the two values divided by the rotation. Each holds zeros in the other's columns, so reading
    // the wrong row would show in the result.
    mCelek.Ciselnik().Tabulka(
        TCiselnikTab::Tb_RustTab,
        PametovaTabulka({{QStringLiteral("KOD"), FieldType::String, 5}, {QStringLiteral("BON_A"), FieldType::Integer},
                         {QStringLiteral("VEK"), FieldType::Integer}, {QStringLiteral("CTVRTE"), FieldType::Integer},
                         {QStringLiteral("BEZNPRIR"), FieldType::Float}, {QStringLiteral("Z_HR_H"), FieldType::Float},
                         {QStringLiteral("CELKPROD"), FieldType::Float}},
                        {{QStringLiteral("SM"), 28, 50, 55, 12.4, 0.0, 0.0},
                         {QStringLiteral("SM"), 28, 50, 100, 0.0, 800.0, 1500.0}},
                        4));
    TPorostniSkupina &skupina = PridejSkupinu(mPorost, {"1", 3.0, "4K"});
    // Returns the storey so that a species can be added to it in the same expression.
    const auto etaz = [](TPorostniSkupina &s, const char *oznaceni, int vek, double plocha, int hs,
                         int zakm) -> TEtaz & {
        TEtaz &e = PridejEtaz(s, {oznaceni, vek, plocha, hs, 100, 20});
        Nastav(e, "ZAKM", zakm);
        return e;
    };
    // Reduced areas 1.5 and 0.5 (stocking 10, all of the storey) at ages 60 and 100.
    PridejDrevinu(etaz(skupina, "1", 60, 1.5, 245, 10), "SM", 100);
    PridejDrevinu(etaz(skupina, "2", 100, 0.5, 245, 10), "BK", 100);
    PridejDrevinu(etaz(skupina, "3", 30, 1.0, 431, 0), "SM", 100); // no stocking: no reduced area
    // The area is tiny on purpose: 0.001 ha at age 50 gives SumVek 0.05, but is too small for an
    // average age.
    TPorost &druhy = Porost("2", 0.001);
    PridejKategorii(druhy, QStringLiteral("10a"));
    PridejDrevinu(etaz(*druhy.AktualniPorostniSkupina(), "1", 50, 0.001, 431, 10), "JD", 100);
    TPorost &treti = Porost("3", 1.0);
    PridejKategorii(treti, QStringLiteral("32a"));
    // The one species given BON_A 28, as in both growth rows; the rows of 10a are expected with
    // increments of 0.0. Its 12.4 is expected as 12.0 in CBP.
    TDrevina &rostouci = PridejDrevinu(etaz(*treti.AktualniPorostniSkupina(), "1", 55, 1.0, 245, 10), "SM", 100);
    Nastav(rostouci, "BON_A", 28);
    Nastav(rostouci, "DR_ZAS_CEL", 300);

    TPrirustyPoHS_ZvlSt_KtgMN prirusty;
    Zpracuj(prirusty, mOdd);
    const QList<TPrirustyPoHS_ZvlSt_Ktg *> radky = PrvkyMnoziny<TPrirustyPoHS_ZvlSt_Ktg>(prirusty);
    ASSERT_EQ(radky.size(), 3); // the storeys in 431 of both stands of 10a share one
    EXPECT_DOUBLE_EQ(radky[0]->PrumVek(), 70.0); // (1.5 × 60 + 0.5 × 100) / 2.0
    // Only stand 2 contributes here, as the storey of stand 1 in set 431 has stocking 0.
    EXPECT_DOUBLE_EQ(radky[1]->mPrPlo, 0.001);
    EXPECT_DOUBLE_EQ(radky[1]->PrumVek(), 0.0) << "below 0.002 ha";
    // Category, a blank ZVL_STAT and the set, each filled up with zeros from the left.
    EXPECT_EQ(radky[0]->KtgZvlStHs(), QStringLiteral("00000000000010a" "000000000000000" "0245"));

    // The two blanks in each text enclose the empty ZVL_STAT.
    EXPECT_EQ(VkladaneRadky(prirusty, QStringLiteral("Prirusty.db")),
              (QStringList{QStringLiteral("Vkládám 245  10a"), QStringLiteral("Vkládám 431  10a"),
                           QStringLiteral("Vkládám 245  32a")}));
    const TZapsanaTabulka tabulka = Precti(QStringLiteral("Prirusty.db"));
    EXPECT_EQ(tabulka.Pole, QStringLiteral("#\tKATEGORIE:A:4\tZVL_STAT:A:3\tHS:I:4\tCPP:N:8\tPMP:N:8\tCBP:N:8\t"
                                           "PrPlo:N:8\tSumVek:N:8\tPrumVek:N:8\tBez_Kury:A:3"));
    EXPECT_EQ(tabulka.KlicovaPole, 3);
    OcekavaneRadky(tabulka.Radky,
                   {{QStringLiteral("10a"), QString(), 245, 0.0, 0.0, 0.0, 2.0, 140.0, 70.0, QStringLiteral("NE")},
                    {QStringLiteral("10a"), QString(), 431, 0.0, 0.0, 0.0, 0.001, 0.05, 0.0, QStringLiteral("NE")},
                    // 1.0 ha reduced: 1500 / 100, 800 / 100 and 12.4 m³ at rotation 100 and age 55
                    {QStringLiteral("32a"), QString(), 245, 15.0, 8.0, 12.0, 1.0, 55.0, 55.0, QStringLiteral("NE")}});

    // The set is saved again without being processed again, so Bez_Kury has to follow the switch
    // at the time of writing.
    PrepinaceModelu().ZasobyBezKury = true;
    EXPECT_EQ(Uloz(prirusty, QStringLiteral("Prirusty.db")).Radky[0][9].toString(), QStringLiteral("ANO"));
    // The switch outlives this test, so it is put back for the others; a failed EXPECT above does
    // not stop the test before this line.
    PrepinaceModelu().ZasobyBezKury = false;
}

} // namespace
