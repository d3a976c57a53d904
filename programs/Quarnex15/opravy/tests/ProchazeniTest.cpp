// The one way the corrections write a value: only a different one, and its
// element is then marked edited.

#include "programs/Quarnex15/opravy/Prochazeni.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/tests/VzorovyCelek.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Checks the helpers through which the corrections write values: a write compares first, reports
// whether it changed anything and marks the element edited only then. The free functions take the
// property by name, while TVlastnostPrvku keeps what it found for a class and must give the same
// results. Both tests work on one storey of one group and clear the edited flag before each write,
// since the flag is part of what is compared.
class ProchazeniTest : public ::testing::Test
{
protected:
    TVzorovyCelek mCelek;
    TPorost &mPorost = mCelek.NovyPorost(7);
    TEtaz &mEtaz = PridejEtaz(PridejSkupinu(mPorost, {"1a", 2.0, "4K"}), {"1", 60, 2.0});
};

TEST_F(ProchazeniTest, AValueIsWrittenAndItsElementMarkedOnlyWhenItDiffers)
{
    struct Pripad
    {
        const char *popis;
        // One signature for all the rows lets number, text and flag writes, which are different
        // overloads or functions, run through the same loop.
        std::function<bool(TEtaz &)> zapis;
        bool zapsal;
        const char *vlastnost;
        const char *potom;
    };
    const Pripad pripady[] = {
        {"the same number", [](TEtaz &e) { return Zapis(e, QStringLiteral("VEK"), 60); }, false, "VEK", "60"},
        {"another number", [](TEtaz &e) { return Zapis(e, QStringLiteral("VEK"), 61); }, true, "VEK", "61"},
        {"the same text", [](TEtaz &e) { return Zapis(e, QStringLiteral("HOSP_TV"), QStringLiteral("1")); }, false,
         "HOSP_TV", "1"},
        {"another text", [](TEtaz &e) { return Zapis(e, QStringLiteral("HOSP_TV"), QStringLiteral("2")); }, true,
         "HOSP_TV", "2"},
        {"a number given as its text", [](TEtaz &e) { return Zapis(e, QStringLiteral("VEK"), QStringLiteral("60")); },
         false, "VEK", "60"},
        {"the flag as it is", [](TEtaz &e) { return ZapisPriznak(e, QStringLiteral("TO_PMenit"), false); }, false,
         "TO_PMenit", "False"},
        {"the flag set", [](TEtaz &e) { return ZapisPriznak(e, QStringLiteral("TO_PMenit"), true); }, true, "TO_PMenit",
         "True"},
    };
    for (const Pripad &c : pripady) {
        // All three properties are put back for each case, because a case that writes would
        // otherwise change what the next one compares with. The flag is cleared last, so no mark
        // from these setters remains.
        mEtaz.SetPropertyAsInteger(QStringLiteral("VEK"), 60);
        mEtaz.SetPropertyAsString(QStringLiteral("HOSP_TV"), QStringLiteral("1"));
        mEtaz.SetPropertyAsBoolean(QStringLiteral("TO_PMenit"), false);
        mEtaz.SetBylEditovan(false);
        EXPECT_EQ(c.zapis(mEtaz), c.zapsal) << c.popis;
        EXPECT_EQ(mEtaz.BylEditovan(), c.zapsal) << c.popis;
        // The value is read as text whatever its type, which is why a number is expected as "60"
        // and a flag as "True" or "False".
        EXPECT_EQ(mEtaz.GetPropertyAsString(QString::fromLatin1(c.vlastnost)), QString::fromLatin1(c.potom))
            << c.popis;
    }
}

TEST_F(ProchazeniTest, APropertyFoundOncePerClassReadsAndWritesAsByName)
{
    // The storey has no PSK: two classes in turn.
    TPorostniSkupina &druha = PridejSkupinu(mPorost, {"2b", 1.0, "4K"});
    TPorostniSkupina &prvni = *mEtaz.OwnerPorostniSkupina();
    const QString psk = QStringLiteral("PSK");
    TVlastnostPrvku vlastnost(psk);
    // Alternating the classes makes a lookup kept from the group useless for the storey and the
    // other way round. The list type is written out because the pointers are of different classes
    // and no common type would be deduced.
    for (TObecnyLesniPrvek *prvek : std::initializer_list<TObecnyLesniPrvek *>{&prvni, &mEtaz, &druha, &mEtaz})
        EXPECT_EQ(vlastnost.Text(*prvek), prvek->GetPropertyAsString(psk)) << prvek->ClassName().toStdString();

    // Writes as by name: a class without the property is marked for a value other than empty.
    for (const QString &hodnota : {QString(), QStringLiteral("9")}) {
        mEtaz.SetBylEditovan(false);
        // The kept lookup writes first, then the flag is saved and cleared, and the write by name
        // runs on the same storey. Result and mark must agree for both values.
        const bool zapsal = vlastnost.Zapis(mEtaz, hodnota);
        const bool oznacen = mEtaz.BylEditovan();
        mEtaz.SetBylEditovan(false);
        EXPECT_EQ(zapsal, Zapis(mEtaz, psk, hodnota)) << hodnota.toStdString();
        EXPECT_EQ(oznacen, mEtaz.BylEditovan()) << hodnota.toStdString();
    }
    druha.SetBylEditovan(false);
    // Writing back the value just read is no change, so it reports false and leaves the flag
    // clear.
    EXPECT_FALSE(vlastnost.Zapis(druha, druha.GetPropertyAsString(psk)));
    EXPECT_FALSE(druha.BylEditovan());
    // Read before the write, because the check at the end needs the old text to show that the
    // number really reached the property.
    const QString pred = druha.GetPropertyAsString(psk);
    EXPECT_TRUE(vlastnost.Zapis(druha, 3));
    EXPECT_TRUE(druha.BylEditovan());
    EXPECT_NE(druha.GetPropertyAsString(psk), pred);
}

} // namespace
