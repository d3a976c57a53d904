// Decision rows: their type, its name from the code-list container and the
// stand-group keys.

#include "forest/database/prvky/ERozhod.h"
#include "forest/database/tests/VlastnostiPrvku.h"

#include "forest/model/ciselniky/LesCisOr.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/tests/CiselnikTestTabulky.h"
#include "framework/elements/E_Class.h"

#include <gtest/gtest.h>

namespace {

// The number alone makes a valid type, since an empty kind reads "S". Blanks around a stored kind
// do not get into the code: " P " and 3 give "P3".
TEST(RadekRozhodnuti, TypeIsKindAndNumberWithoutBlanks)
{
    TRadekRozhodnuti radek;
    Zapis(radek, "TypRozh", QStringLiteral("12"));
    EXPECT_EQ(Cti(radek, "DruhRozh"), "S") << "an empty kind reads S";
    EXPECT_EQ(Cti(radek, "JedinecnyTyp"), "S12");
    Zapis(radek, "DruhRozh", QStringLiteral(" P "));
    Zapis(radek, "TypRozh", QStringLiteral("3"));
    EXPECT_EQ(Cti(radek, "JedinecnyTyp"), "P3");
}

TEST(RadekRozhodnuti, StandGroupKeysPadTheCompartment)
{
    TRadekRozhodnuti radek;
    Zapis(radek, "ODD", QStringLiteral("7"));
    Zapis(radek, "DIL", QStringLiteral("a"));
    Zapis(radek, "POR", QStringLiteral("1"));
    Zapis(radek, "PSK", QStringLiteral("2"));
    EXPECT_EQ(Cti(radek, "OddDilPorPsk"), "   7a12");
    EXPECT_EQ(Cti(radek, "OddDilPorPskMinus"), "---7a12");
    // Five digits exceed the four-character column and are kept whole, so the key grows to nine
    // characters with the three of PSK. The blanks inside PSK turn into dashes like those of the
    // padding.
    Zapis(radek, "ODD", QStringLiteral("12345"));
    Zapis(radek, "PSK", QStringLiteral(" 2 "));
    EXPECT_EQ(Cti(radek, "OddDilPorPsk"), "12345a1 2 ");
    EXPECT_EQ(Cti(radek, "OddDilPorPskMinus"), "12345a1-2-");
}

// Walks through the answers in turn: no container, an empty list, a list without the type, and a
// match.
TEST(RadekRozhodnuti, TypeNameComesFromTheDecisionTypeList)
{
    TRadekRozhodnutiMN rozhodnuti;
    rozhodnuti.SetNovyPrvek(QStringLiteral("1"));
    auto *radek = static_cast<TRadekRozhodnuti *>(rozhodnuti.AktualniPrvek());
    Zapis(*radek, "TypRozh", QStringLiteral("12"));
    EXPECT_EQ(radek->GetName(), "R_ROZHOD 1");
    EXPECT_EQ(Cti(*radek, "TypRozh_nazev"), "nil") << "no code-list container";

    // Hung on the set and not on the row; the row finds it through its owner.
    TCiselNexor &nexor = PridejCiselNexor(rozhodnuti);
    EXPECT_EQ(Cti(*radek, "TypRozh_nazev"), "*0") << "an empty list";

    // Kind and code are filled in before the type joins the list, as the lookup compares the two
    // joined.
    auto typ = [&](const QString &druh, const QString &kod, const QString &popis) {
        auto *t = new TTypRozhodnuti;
        t->mTyp_Dokum = druh;
        t->mKod = kod;
        t->mPopis = popis;
        nexor.TypRozhodnutiMN()->SetNextElement(t);
    };
    typ(QStringLiteral("S"), QStringLiteral("11"), QStringLiteral("povolení"));
    EXPECT_EQ(Cti(*radek, "TypRozh_nazev"), "*") << "a type the list lacks";
    // The code has a leading blank and still matches "S12", because the list's own key leaves
    // blanks out as well.
    typ(QStringLiteral("S"), QStringLiteral(" 12"), QStringLiteral("příkaz"));
    EXPECT_EQ(Cti(*radek, "TypRozh_nazev"), "příkaz");
}

} // namespace
