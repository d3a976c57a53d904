// The row rule of the work table: which species lines are written and how
// their values are taken and cut.

#include "programs/Lofarin/vypocet/TGENKL.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/formulare/EtazeOddeleni.h"
#include "forest/unit/tests/VzorovyCelek.h"

#include <gtest/gtest.h>

namespace {

// Builds species lines in a model unit and passes them to RadekDreviny directly, without a work
// table or the walk through the unit.
class TGENKLTest : public ::testing::Test
{
protected:
    /// The row of a species line of its own storey, in a group of its own
    /// ("1 a", "2 a" ..., old designation "12 a 3") with forest type `lt`.
    std::optional<QVariantList> Radek(const QString &genKlas, const char *lt = "3K1", double tezba = 40,
                                      int procento = 20, double zasoba = 200)
    {
        // The counter rises with each call, so every line gets a group of its own and cases within
        // one test do not mix: first "1 a", then "2 a".
        const QByteArray psk = QByteArray::number(++mSkupin) + " a";
        TPorostniSkupina &skupina = PridejSkupinu(mPorost, {psk.constData(), 2.5, lt});
        Nastav(skupina, "StareOzn", QStringLiteral("12 a 3"));
        TEtaz &etaz = PridejEtaz(skupina, {"1", 90, 2.0, 245, 100, 20});
        Nastav(etaz, "M_TEZ_PROC", procento);
        TDrevina &drevina = PridejDrevinu(etaz, "SM", 70);
        Nastav(drevina, "GEN_KLAS", genKlas);
        Nastav(drevina, "DR_ZAS_CEL", zasoba);
        Nastav(drevina, "DR_TO", tezba);
        TOddeleni &oddeleni = *mCelek.Lhc().AktualniOddeleni();
        TDilec &dilec = *PrvkyMnoziny<TDilec>(oddeleni.DilecMN()).front();
        // The place is put together by hand from the same elements that the walk hands over during
        // a computation.
        const TMistoEtaze misto{oddeleni, dilec, mPorost, skupina, etaz};
        return RadekDreviny(mCelek.Lhc(), misto, drevina);
    }

    // Finds a value by its field's name, so the tests also check that the row and the field
    // definitions agree in order. An unknown name fails the test and gives an invalid value.
    static QVariant Pole(const QVariantList &radek, const char *jmeno)
    {
        const platform::data::FieldDefs &pole = PoleTGENKL();
        for (qsizetype i = 0; i < pole.size(); ++i)
            if (pole[i].name == QLatin1String(jmeno))
                return radek.at(i);
        ADD_FAILURE() << "no field " << jmeno;
        return {};
    }

    // Members are initialised in the order they are declared, so the unit must stand before the
    // stand that is created from it.
    TVzorovyCelek mCelek;
    int mSkupin = 0;
    TPorost &mPorost = mCelek.NovyPorost(12);
};

// Covers both letter cases of the accepted classes, three other letters and an empty class.
TEST_F(TGENKLTest, OnlyPhenotypeClassesAAndBInEitherCaseAreWrittenInCapitals)
{
    const struct
    {
        const char *GenKlas;
        const char *Fenotyp; // nullptr: no row
    } pripady[] = {{"A", "A"}, {"B", "B"}, {"a", "A"}, {"b", "B"}, {"C", nullptr},
                   {"D", nullptr}, {"S", nullptr}, {"", nullptr}};
    for (const auto &p : pripady) {
        const auto radek = Radek(QString::fromLatin1(p.GenKlas));
        // Compares the presence of a row with the expectation, so both a missing row and an
        // unwanted one stop the test.
        ASSERT_EQ(radek.has_value(), p.Fenotyp != nullptr) << p.GenKlas;
        if (radek) {
            EXPECT_EQ(Pole(*radek, "Fenotyp").toString(), QLatin1String(p.Fenotyp));
        }
    }
}

// Uses the helper's default values: a storey of 2.0 with a species share of 70, stock 200, felling
// 40 and 20 percent.
TEST_F(TGENKLTest, ARowHoldsTheStandsValuesWithBlanksRemovedFromTheDesignations)
{
    const auto radek = Radek(QStringLiteral("A"));
    ASSERT_TRUE(radek);
    // Has to hold before the lookups below, which take the value at the field's index.
    ASSERT_EQ(radek->size(), PoleTGENKL().size());
    EXPECT_EQ(Pole(*radek, "ODD").toLongLong(), 12);
    EXPECT_EQ(Pole(*radek, "DIL").toString(), QStringLiteral("a"));
    EXPECT_EQ(Pole(*radek, "POR").toString(), QStringLiteral("1"));
    EXPECT_EQ(Pole(*radek, "PSK").toString(), QStringLiteral("1a"));
    EXPECT_EQ(Pole(*radek, "Stary_Kod").toString(), QStringLiteral("12a3"));
    EXPECT_EQ(Pole(*radek, "ETAZ").toString(), QStringLiteral(" 1 ")) << "as the model gives it";
    EXPECT_EQ(Pole(*radek, "NAJEMCE").toString(), QString()) << "the user types the tenant";
    EXPECT_EQ(Pole(*radek, "VEK").toLongLong(), 90);
    EXPECT_DOUBLE_EQ(Pole(*radek, "PSK_P").toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(Pole(*radek, "ETAZ_PP").toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(Pole(*radek, "Plocha").toDouble(), 1.4) << "ZAST × ETAZ_PP / 100";
    EXPECT_EQ(Pole(*radek, "HS").toLongLong(), 245);
    EXPECT_EQ(Pole(*radek, "LVS").toLongLong(), 3);
    EXPECT_EQ(Pole(*radek, "OBMYTI").toLongLong(), 100);
    EXPECT_EQ(Pole(*radek, "OBN_DOBA").toLongLong(), 20);
    EXPECT_DOUBLE_EQ(Pole(*radek, "DR_ZAS_CEL").toDouble(), 200);
    EXPECT_DOUBLE_EQ(Pole(*radek, "DR_TO").toDouble(), 40);
    EXPECT_DOUBLE_EQ(Pole(*radek, "TO_PROC").toDouble(), 20);
    // The felling of 40 equals 20 percent of 200, so this row sits exactly on the limit and still
    // counts as within it.
    EXPECT_EQ(Pole(*radek, "MODEL").toBool(), true);
    EXPECT_EQ(Pole(*radek, "LT").toString(), QStringLiteral("3K1"));
}

// Tries the limit itself and one unit to either side, then the cases with zero percent and zero
// stock.
TEST_F(TGENKLTest, TheFellingStaysWithinThePercentageUpToExactEquality)
{
    const struct
    {
        double Tezba, Procento, Zasoba;
        bool Model;
    } pripady[] = {{40, 20, 200, true}, {41, 20, 200, false}, {39, 20, 200, true},
                   {0, 0, 200, true},   {1, 0, 200, false},   {0, 0, 0, true}};
    for (const auto &p : pripady)
        EXPECT_EQ(TezbaDlePodilu(p.Tezba, p.Procento, p.Zasoba), p.Model)
            << p.Tezba << " of " << p.Zasoba << " at " << p.Procento << " %";
    // Repeats the case just over the limit through a whole row, to show that the row passes
    // felling, percentage and stock on in the right roles.
    const auto radek = Radek(QStringLiteral("B"), "3K1", 41);
    ASSERT_TRUE(radek);
    EXPECT_FALSE(Pole(*radek, "MODEL").toBool());
}

// Only the very first character counts, so "K3" and " 3" give 0 despite their digit. "0R" gives
// the same 0 as a type without a zone.
TEST_F(TGENKLTest, TheVegetationZoneIsTheLeadingDigitOfTheForestType)
{
    const struct
    {
        const char *LT;
        qint32 LVS;
    } pripady[] = {{"3K1", 3}, {"0R", 0}, {"9Q", 9}, {"", 0}, {"K3", 0}, {" 3", 0}};
    for (const auto &p : pripady)
        EXPECT_EQ(LvsZLesnihoTypu(QString::fromLatin1(p.LT)), p.LVS) << p.LT;
}

// The blank after the dash stays and a second dash is kept with the rest. Trimming is left to
// RadekDreviny, which does it for the office name but not for the region.
TEST_F(TGENKLTest, NamesAreCutAtTheirFirstDash)
{
    const struct
    {
        const char *Text, *Nazev;
    } pripady[] = {{"12 - Lesní úřad Benešov", " Lesní úřad Benešov"},
                   {"16 - Českomoravská vrchovina - jih", " Českomoravská vrchovina - jih"},
                   {"bez pomlčky", "bez pomlčky"},
                   {"", ""}};
    // The texts hold Czech letters, so they are read as UTF-8 and not as Latin-1 like the plain
    // codes in the other tests.
    for (const auto &p : pripady)
        EXPECT_EQ(NazevZaPomlckou(QString::fromUtf8(p.Text)), QString::fromUtf8(p.Nazev)) << p.Text;
}

} // namespace
