/*
 * Checks how an areal element keeps its nature-protection codes and how their text forms relate.
 * EVL, NPP and NPR hold several codes in a child set, while kinds such as PO, CHKO and NP hold a
 * single number. The tests mostly write one form through Zapis and read another through Cti, which
 * shows that the forms share one store. Further tests call the stand, which passes zones and the
 * removal of zero codes down to its elements.
 */
#include "forest/model/tests/CiselnikTestTabulky.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"

#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <vector>

// Nature-protection codes: the text forms of the multiple codes, the tagged
// combined text, the print counts and the selection tests.

namespace {

// Also the base of the two parameterised fixtures below, which add only their case type and no
// set-up of their own.
class OchranaTest : public ::testing::Test
{
protected:
    OchranaTest()
    {
        RegisterLesOddClasses();
        RegisterCiselnikClasses();
        mSkupina = mLhc.AktualniPorostniSkupinaVzdy();
    }

    QString Cti(const QString &prop) { return mSkupina->GetPropertyAsString(prop); }
    void Zapis(const QString &prop, const QString &value) { mSkupina->SetPropertyAsString(prop, value); }

    platform::ui::ScopedInteraction mInteraction;
    TLHC mLhc;
    TPorostniSkupina *mSkupina = nullptr;
};

TEST_F(OchranaTest, MultipleCodesReadBackInEveryFormAndAnUnchangedListKeepsTheElements)
{
    // The plain and the XML form separate codes with "$", the Lom form with "/".
    Zapis("EVL_KOD", "5$3");
    EXPECT_EQ(Cti("EVL_KODLom"), "5/3");
    EXPECT_EQ(Cti("EVL_KOD_XML"), "5$3");
    TNasobny_LongIntMN *set = mSkupina->EVL_KODmn();
    ASSERT_EQ(set->Cisla().size(), 2);
    // Kept to compare addresses after the next write: the text " 5 $ 3 " differs only in blanks,
    // so the same element must still stand first.
    TNasobny_LongInt *first = set->Cisla().first();
    EXPECT_EQ(first->GetName(), "NasLongInt 5");

    Zapis("EVL_KOD", " 5 $ 3 ");
    EXPECT_EQ(set->Cisla().first(), first) << "an unchanged list must not rebuild the set";

    Zapis("EVL_KODLom", "7/");
    EXPECT_EQ(Cti("EVL_KOD"), "7") << "a trailing separator adds no code";
    // The unreadable piece keeps its place in the list, so 9 stays the second code.
    Zapis("EVL_KOD", "x$9");
    EXPECT_EQ(Cti("EVL_KOD"), "0$9") << "a piece that is no number becomes 0";
}

TEST_F(OchranaTest, InterchangeFormTreatsZeroAsEmptyAndReadingCreatesNoSet)
{
    // An element without codes reads as "0" in the XML form and as empty text in the Lom form. The
    // check for the set has to follow these reads and precede the first write, which makes one.
    EXPECT_EQ(Cti("NPP_KOD_XML"), "0");
    EXPECT_EQ(Cti("NPP_KODLom"), "");
    EXPECT_EQ(mSkupina->ExistujiciKody(TLesniPlosnyPrvek::TDruhKodu::NPP), nullptr)
        << "reading an unmade set must not make it";

    Zapis("NPP_KOD_XML", "12$14");
    EXPECT_EQ(Cti("NPP_KODLom"), "12/14");
    // In this form "0" stands for no code, so writing it empties the set and does not store a code
    // 0.
    Zapis("NPP_KOD_XML", "0");
    EXPECT_EQ(Cti("NPP_KOD"), "");
    EXPECT_EQ(Cti("NPP_KOD_XML"), "0");
}

/// A code set made outside its accessor is found by its name, and only a
/// code set under that name: another child so named is none, whatever the
/// element holds beside it.
TEST_F(OchranaTest, ACodeSetHeldOnlyByItsNameIsFoundAndNothingElseSoNamed)
{
    using D = TLesniPlosnyPrvek::TDruhKodu;
    struct Dite
    {
        const char *jmeno;
        bool mnozina;
    };
    struct DetiCase
    {
        std::vector<Dite> deti;
        bool evl, npp, npr;
    };
    // The third row hangs an element of another class under the EVL name, which must not be taken
    // for a code set. The fourth puts a real set named "x" first, so the search has to go on past
    // it.
    const DetiCase cases[] = {
        {{}, false, false, false},
        {{{"NPR_KODmn", true}}, false, false, true},
        {{{"EVL_KODmn", false}, {"NPP_KODmn", true}}, false, true, false},
        {{{"x", true}, {"EVL_KODmn", true}}, true, false, false},
    };
    int n = 0;
    for (const DetiCase &c : cases) {
        TPorostniSkupina skupina;
        for (const Dite &d : c.deti) {
            // The arms of the conditional are pointers to different classes, so one is cast to the
            // base type to give the expression a common type.
            TElement *dite = d.mnozina ? static_cast<TElement *>(new TNasobny_LongIntMN) : new TZvlSt;
            dite->SetName(QString::fromLatin1(d.jmeno));
            skupina.SetNextElement(dite);
        }
        // Found means found under its own name; nothing at all otherwise.
        const auto nalezena = [&](D druh, const char *jmeno) {
            // Besides telling whether a set was found, this checks its name, so a set of the wrong
            // kind cannot pass as a hit.
            TElement *m = skupina.ExistujiciKody(druh);
            EXPECT_TRUE(!m || m->GetName() == QLatin1String(jmeno)) << n << ' ' << jmeno;
            return m != nullptr;
        };
        EXPECT_EQ(nalezena(D::EVL, "EVL_KODmn"), c.evl) << n;
        EXPECT_EQ(nalezena(D::NPP, "NPP_KODmn"), c.npp) << n;
        EXPECT_EQ(nalezena(D::NPR, "NPR_KODmn"), c.npr) << n;
        ++n;
    }
}

// One text to write and what must be read afterwards. readBack closes each part with "; " even
// when the written text did not, and the numbers are the single codes, with 0 for a kind the text
// leaves out.
struct OchrPrirCase
{
    const char *written;
    const char *readBack;
    const char *evlLom;
    const char *nppLom;
    qint32 po, chko, chkoZ, np, npZ;
};

class OchrPrirZapis : public OchranaTest, public ::testing::WithParamInterface<OchrPrirCase>
{
};

TEST_P(OchrPrirZapis, EveryCodeIsWrittenAndReadsBackInTagOrder)
{
    const OchrPrirCase &c = GetParam();
    // Codes from before that the text does not name must be cleared.
    Zapis("OCHR_PRIR", "EVL:1; CHKO:5; PR:8; SCHU:2; NPR:4");
    Zapis("MNG_REZIM", "R1");

    Zapis("OCHR_PRIR", c.written);
    EXPECT_EQ(Cti("OCHR_PRIR"), c.readBack);
    EXPECT_EQ(Cti("EVL_KODLom"), c.evlLom);
    EXPECT_EQ(Cti("NPP_KODLom"), c.nppLom);
    EXPECT_EQ(Cti("NPR_KODLom"), "");
    // PP, PR and SCHU appear in none of the texts, so they must be 0 each time, although PR and
    // SCHU were set by the text written first.
    const std::pair<const char *, qint32> singles[] = {{"PO_KOD", c.po},     {"CHKO_KOD", c.chko}, {"CHKO_Z_KOD", c.chkoZ},
                                                       {"NP_KOD", c.np},     {"NP_Z_KOD", c.npZ},  {"PP_KOD", 0},
                                                       {"PR_KOD", 0},        {"SCHU_KOD", 0}};
    for (const auto &[prop, value] : singles)
        EXPECT_EQ(mSkupina->GetPropertyAsInteger(prop), value) << prop;
    EXPECT_EQ(Cti("MNG_REZIM"), "R1") << "the regime is no code";
}

INSTANTIATE_TEST_SUITE_P(
    Texty, OchrPrirZapis,
    ::testing::Values(OchrPrirCase{"PO:7; NP:3; NP-Z:1", "PO:7; NP:3; NP-Z:1; ", "", "", 7, 0, 0, 3, 1},
                      // "NP:" must not pick up the NPP part.
                      OchrPrirCase{"NPP:12/14", "NPP:12/14; ", "", "12/14", 0, 0, 0, 0, 0},
                      OchrPrirCase{"EVL:1/5; CHKO:12; CHKO-Z:2; ", "EVL:1/5; CHKO:12; CHKO-Z:2; ", "1/5", "", 0, 12, 2,
                                   0, 0},
                      OchrPrirCase{"", "", "", "", 0, 0, 0, 0, 0}));

TEST_F(OchranaTest, PrintTagsAndRowCount)
{
    // Three tagged parts give four rows, as the EVL part holds two codes.
    Zapis("OCHR_PRIR", "EVL:1/5; CHKO:5; CHKO-Z:2");
    EXPECT_EQ(mSkupina->OCHR_PRIR_pocet_RadkuProTisk(), 4);
    EXPECT_EQ(Cti("OCHR_PRIR_tarvika"), "EVL ") << "CHKO is not listed";
    Zapis("OCHR_PRIR", "PO:1; NPR:3; SCHU:9");
    EXPECT_EQ(Cti("OCHR_PRIR_tarvika"), "PO NPR SCHU ");
    EXPECT_EQ(Cti("SCHU_KOD_XML"), "9");
    // A zone of 0 reads as empty text in the HEL form, whereas the XML form of a zero code further
    // down gives "0".
    EXPECT_EQ(Cti("CHKO_Z_KOD_HEL"), "");
    Zapis("SCHU_KOD_XML", "0");
    EXPECT_EQ(Cti("SCHU_KOD_XML"), "0");
}

struct TestOchranyCase
{
    const char *evl;
    const char *kind;
    const char *mask;
    bool expected;
};

class VyhovujeOchranePrirody : public OchranaTest, public ::testing::WithParamInterface<TestOchranyCase>
{
};

// The mask must match a whole code: "5" is found in 3$5 but not in 35. The kind is compared
// without regard to blanks or case. "*" asks for some code other than 0, and an unknown kind never
// matches.
TEST_P(VyhovujeOchranePrirody, MaskIsFramedBySeparators)
{
    const TestOchranyCase &c = GetParam();
    Zapis("EVL_KOD", c.evl);
    // Written for every case, so the PO rows find code 7 although their evl column is empty.
    Zapis("PO_KOD", "7");
    EXPECT_EQ(mSkupina->VyhovujeOchranePrirody(c.kind, c.mask), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Masky, VyhovujeOchranePrirody,
                         ::testing::Values(TestOchranyCase{"0", "evl", "*", false},
                                           TestOchranyCase{"4", " e vl", "*", true},
                                           TestOchranyCase{"", "EVL", "*", false},
                                           TestOchranyCase{"3$5", "EVL", "5", true},
                                           TestOchranyCase{"3$5", "EVL", "3", true},
                                           TestOchranyCase{"35", "EVL", "5", false},
                                           TestOchranyCase{"", "PO", "7", true},
                                           TestOchranyCase{"", "PO", "*", true},
                                           TestOchranyCase{"", "CHKO", "*", false},
                                           TestOchranyCase{"", "XY", "*", false}));

TEST_F(OchranaTest, ZoneTest)
{
    // The two zones differ, so a query that read the zone of the wrong kind would give the wrong
    // answer. An empty mask and "*" both accept the zone.
    Zapis("CHKO_Z_KOD", "2");
    Zapis("NP_Z_KOD", "3");
    EXPECT_TRUE(mSkupina->VyhovujeZoneOchrany("CHKO", ""));
    EXPECT_TRUE(mSkupina->VyhovujeZoneOchrany("CHKO", "*"));
    EXPECT_TRUE(mSkupina->VyhovujeZoneOchrany("chko", "2"));
    EXPECT_FALSE(mSkupina->VyhovujeZoneOchrany("CHKO", "3"));
    EXPECT_TRUE(mSkupina->VyhovujeZoneOchrany(" n p", "3"));
    EXPECT_TRUE(mSkupina->VyhovujeZoneOchrany("PO", "0")) << "another kind has zone 0";
}

TEST_F(OchranaTest, CodeSetOperations)
{
    TNasobny_LongIntMN *set = mSkupina->NPR_KODmn();
    // Adding a code twice keeps one, and a search for 1 does not find 17. The word "VymazVse"
    // passed in place of a number empties the set.
    set->NoveCislo("17");
    set->NoveCislo("17");
    EXPECT_EQ(set->Spojene("/"), "17");
    EXPECT_TRUE(set->ObsahujeCislo(" 17 "));
    EXPECT_FALSE(set->ObsahujeCislo("1"));
    set->NoveCislo("VymazVse");
    EXPECT_EQ(set->Spojene("/"), "");

    // The zeros at both ends go and the 4 stays; a set that held only a zero ends up empty.
    Zapis("EVL_KOD", "0$4$0");
    Zapis("NPP_KOD", "0");
    mSkupina->OdstranNuloveKody();
    EXPECT_EQ(Cti("EVL_KOD"), "4");
    EXPECT_EQ(Cti("NPP_KOD"), "");

    Zapis("OCHR_PRIR", "EVL:4; PO:1; NP:2; NP-Z:1; SCHU:3");
    Zapis("MNG_REZIM", "R");
    mSkupina->VymazOchranu();
    EXPECT_EQ(Cti("OCHR_PRIR"), "");
    EXPECT_EQ(Cti("MNG_REZIM"), "R");
}

TEST_F(OchranaTest, StandRemovesTheZeroCodesOfItsElementsAndMakesNoSetItLacks)
{
    TPorost *stand = mSkupina->OwnerPorost();
    stand->BezlesiMN()->SetNovyPrvek("1");
    TBezlesi *bzl = stand->BezlesiMN()->Bezlesi();
    Zapis("EVL_KOD", "0$4");
    // The list opens with two zeros, and 6 alone must be left.
    bzl->SetPropertyAsString("NPR_KOD", "0$0$6");
    stand->OdstranNuloveKodyOchrany();
    EXPECT_EQ(Cti("EVL_KOD"), "4");
    EXPECT_EQ(bzl->GetPropertyAsString("NPR_KOD"), "6");
    // Looked up by name and not through the accessors, which the tests use without making the sets
    // first.
    for (const TElementClass *trida : {&TJinyPozemekMN::StaticClass(), &TOstatniMN::StaticClass()})
        EXPECT_EQ(stand->FindElementByName(trida->ClassName()), nullptr) << trida->ClassName().toStdString();
}

TEST_F(OchranaTest, EvlOrBirdAreaCountsTheStandStatuses)
{
    EXPECT_FALSE(mSkupina->MaEVLneboPO());
    TPorost *stand = mSkupina->OwnerPorost();
    ASSERT_NE(stand, nullptr);
    // The group has no code of its own here, so the answer turns true through the stand's status
    // alone, and false again once the statuses are emptied.
    stand->SetZVL_ST_Pridej("56");
    EXPECT_TRUE(mSkupina->MaEVLneboPO());
    stand->SetZVL_STATUT_XML("");
    EXPECT_FALSE(mSkupina->MaEVLneboPO());
    Zapis("EVL_KOD", "0");
    EXPECT_TRUE(mSkupina->MaEVLneboPO()) << "a code 0 is still a code until it is removed";
}

TEST_F(OchranaTest, StandWritesTheZoneOfEveryArealElement)
{
    TPorost *stand = mSkupina->OwnerPorost();
    stand->BezlesiMN()->SetNovyPrvek("1");
    // Writing this property hands the zone to the elements of the stand; the stand stores nothing,
    // so reading it back gives 0.
    stand->SetPropertyAsInteger("CHKO_Z_POR", 3);
    EXPECT_EQ(mSkupina->GetPropertyAsInteger("CHKO_Z_KOD"), 3);
    EXPECT_EQ(stand->BezlesiMN()->Bezlesi()->GetPropertyAsInteger("CHKO_Z_KOD"), 3);
    EXPECT_EQ(stand->GetPropertyAsInteger("CHKO_Z_POR"), 0);

    TBezlesi *bzl = stand->BezlesiMN()->Bezlesi();
    // The zone 3 from the step above is still set on this element, so a text that names only PP
    // has to clear it too.
    bzl->SetPropertyAsString("OCHR_PRIR_BZL", "PP:4");
    EXPECT_EQ(bzl->GetPropertyAsInteger("PP_KOD"), 4);
    EXPECT_EQ(bzl->GetPropertyAsString("OCHR_PRIR"), "PP:4; ") << "the alias writes every code, the zone too";
}

TEST_F(OchranaTest, NameLinesFollowTheCodesAndTheirZones)
{
    // Declared in the test and bound to the fixture's unit, so the code lists are gone before the
    // unit is destroyed.
    TTestovaciCiselnik ciselniky(mLhc);
    const auto nazvy = [](const QList<QVariantList> &radky) {
        return PametovaTabulka(Pole({"S:Kod", "S:POPIS"}), radky, 1);
    };
    ciselniky.Tabulka(TCiselnikTab::tb_PO, nazvy({{"7", "Šumava"}, {"8", "Třeboňsko"}}));
    ciselniky.Tabulka(TCiselnikTab::tb_CHKO, nazvy({{"12", "Brdy"}}));
    // Each name is chosen by its code, so 7 gives the first of the two PO rows. In the joined text
    // every line ends with "@$&", and the zone is added to the line of its own kind.
    Zapis("OCHR_PRIR", "PO:7; CHKO:12; CHKO-Z:2");
    EXPECT_EQ(Cti("PO_Nazev"), "Šumava");
    EXPECT_EQ(Cti("CHKO_Nazev"), "Brdy");
    EXPECT_EQ(Cti("OCHR_PRIR_Nazvy"), "Ptačí oblast: Šumava@$&Chráněná krajinná oblast: Brdy  2.zóna @$&");
    EXPECT_EQ(Cti("PO_Nazev_HEL"), "Šumava");
    EXPECT_EQ(Cti("NP_Nazev_HEL"), "") << "no name for a code 0";
    EXPECT_EQ(Cti("EVL_NazevMN_HEL"), "");
}

} // namespace
