/*
 * Checks how a management set number is chosen from weighted species lines. The vote is first run
 * alone through HSHlasovanim, with the rule passed in as a function. It is then driven through a
 * storey: the fixture puts forest type columns, set rows and species rows under the unit, and the
 * tests read a property that recalculates the set from them. Failures come back as set 0 with a
 * text, which is either shown as a message or stored on the storey when the test has asked for
 * that beforehand. Global model switches choose between the newer and the older rule.
 */
#include "forest/model/lesmiry/E_LesOddHS.h"

#include "forest/model/tests/E_LesOddOperaceTestPrvky.h"
#include "forest/model/prezcele/LHCPrezCele.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"

#include <map>

namespace {

// Expected texts hold Czech letters, so the literals are decoded as UTF-8 before they are
// compared.
QString S(const char *text)
{
    return QString::fromUtf8(text);
}

// ---- the vote on its own, with a rule given as a table ----

struct PripadHlasovani
{
    const char *Nazev;
    // Order matters here: a set takes its slot when it first appears, and the slot settles full
    // ties.
    QList<THlasHS> Radky;
    // species -> {main HS, supporting HS}; -1 is a failure of the rule
    std::map<QString, std::pair<qint32, qint32>> Pravidlo;
    qint32 Vysledek;
};

TEST(HSHlasovani, SharesDecideAndTiesKeepTheirOrder)
{
    // Traced by case: 45 has 30+30=60 main votes and wins outright. Next, no main sum passes 50,
    // so 25 wins by its total of 40+25=65. In the third, 200 has 10+38 and 300 has 20+28, both 48,
    // and the main sums 20 against 10 favour 300. In the fourth, both sets have 30 and 25 came
    // first.
    const PripadHlasovani pripady[] = {
        {"a main sum over 50 wins", {{S("A"), 40}, {S("B"), 30}, {S("C"), 30}},
         {{S("A"), {25, -1}}, {S("B"), {45, 25}}, {S("C"), {45, -1}}}, 45},
        {"below 50 the totals decide", {{S("A"), 40}, {S("B"), 35}, {S("C"), 25}},
         {{S("A"), {25, -1}}, {S("B"), {45, -1}}, {S("C"), {55, 25}}}, 25},
        {"equal totals: the greater main sum wins",
         {{S("A"), 45}, {S("B"), 10}, {S("C"), 20}, {S("D"), 38}, {S("E"), 28}},
         {{S("A"), {100, -1}}, {S("B"), {200, -1}}, {S("C"), {300, -1}}, {S("D"), {999, 200}}, {S("E"), {998, 300}}},
         300},
        {"equal totals and main sums: the lower slot stays", {{S("A"), 30}, {S("B"), 30}},
         {{S("A"), {25, -1}}, {S("B"), {45, -1}}}, 25},
        {"no lines", {}, {}, 0},
    };
    for (const auto &c : pripady) {
        // The lookup uses at(), which throws for a species that has no entry, so each case must
        // list every species it votes with.
        const TPravidloHS pravidlo = [&c](const QString &kod, bool podpurna) {
            const auto [hlavni, podp] = c.Pravidlo.at(kod);
            const qint32 hs = podpurna ? podp : hlavni;
            // A failure is set 0 with a text, and a success is a set with an empty text.
            return hs < 0 ? THSDreviny{0, S("chyba")} : THSDreviny{hs, {}};
        };
        // Starting with old content proves that the vote clears the text. It must also stay empty
        // when a losing or supporting line failed but a real set won.
        QString text = S("stará");
        EXPECT_EQ(HSHlasovanim(c.Radky, pravidlo, text), c.Vysledek) << c.Nazev;
        EXPECT_TRUE(text.isEmpty()) << c.Nazev;
    }
}

TEST(HSHlasovani, AWinningFailureGivesZeroAndTheCollectedTexts)
{
    const TPravidloHS pravidlo = [](const QString &kod, bool podpurna) {
        // BK is the one species with a main set. Its 30 loses to the failures, which together hold
        // 40+30=70 as set 0.
        if (kod == QLatin1String("BK"))
            return THSDreviny{podpurna ? 0 : 25, {}};
        return THSDreviny{0, S("nic pro ") + kod};
    };
    QString text;
    EXPECT_EQ(HSHlasovanim({{S("SM"), 40}, {S("JD"), 30}, {S("BK"), 30}}, pravidlo, text), 0);
    // Each failed line adds its text once, followed by a blank, in line order.
    EXPECT_EQ(text, S("nic pro SM nic pro JD "));
}

TEST(HSHlasovani, MoreThanTwentyOneSetsStayInTheTable)
{
    QList<THlasHS> radky;
    // Each species votes for the set of its own number. Set 25 carries 60 and would win if it were
    // counted, but the first 21 sets have filled the slots. The rest tie at 1, so the lowest slot,
    // set 1, is left as winner.
    for (int i = 1; i <= 25; ++i)
        radky.append({QString::number(i), i == 25 ? 60.0 : 1.0});
    const TPravidloHS pravidlo = [](const QString &kod, bool podpurna) {
        return podpurna ? THSDreviny{0, S("-")} : THSDreviny{kod.toInt(), {}};
    };
    QString text;
    EXPECT_EQ(HSHlasovanim(radky, pravidlo, text), 1) << "the 22nd and later sets take no slot";
}

// ---- the storey against the management-set tables ----

class HSTest : public OperaceTest
{
protected:
    HSTest()
    {
        // The switches are global, so the newer rule is chosen explicitly here and the destructor
        // restores the defaults for the next test.
        PrepinaceModelu().HSPostaru = false;
        mSkupina = Skupina(S("1"), 2.0);
        // The type is longer than the column heading: "5B1" still finds the column "5B".
        mSkupina->SetPropertyAsString(S("LT"), S("5B1"));
        mEtaz = Etaz(mSkupina, S("1"), 2.0);
        Kategorie(S("a"));
        mNexor = new TCiselNexor;
        mNexor->SetName(S("CiselNexor"));
        mLhc.PridejPomocneDite(mNexor);
        auto *typy = new TLesTypDez;
        // Slot 1 is left unnamed. Slots 0 and 2 then tell an exact column hit from the step to the
        // left.
        typy->mSlLesTyp[0] = S("3K");
        typy->mSlLesTyp[2] = S("5B");
        mNexor->LesTypDezMN()->SetNextElement(typy);
        // Only slots 0 and 1 are filled. Type 3K therefore reads 11 or 12 directly, while 5B
        // points at the empty slot 2 and falls back to 25 for row 7 or 45 for row 8. Most tests
        // recognise the chosen row by these two numbers.
        HospSoub(7, S("11"), S("25"));
        HospSoub(8, S("12"), S("45"));
        mNexor->DrKtgDezMN()->SetKTGaZvlStDohromady(false);
    }
    ~HSTest() override { PrepinaceModelu() = TPrepinaceModelu{}; }

    void Kategorie(const QString &kod)
    {
        auto *k = Pridej<TKategorie1>(mPorost->Kategorie1MN());
        k->SetPropertyAsString(S("KATEGORIE"), kod);
    }
    void HospSoub(qint32 cislo, const QString &prvni, const QString &druhy)
    {
        auto *r = new THospSoubDez;
        r->mCisRad1 = cislo;
        r->mSlHospSoub[0] = prvni;
        r->mSlHospSoub[1] = druhy;
        mNexor->HospSoubDezMN()->SetNextElement(r);
    }
    // The same key goes into both key columns, so one row can serve the newer and the older rule.
    // The row is returned so that a test can add further conditions to it.
    TDrKtgDez *Radek(qint32 cislo, const QString &ktg, const QString &dreviny)
    {
        auto *r = new TDrKtgDez;
        r->mCisRadku = cislo;
        r->mKtgDez = ktg;
        r->mKtg_ZvlSt = ktg;
        r->mZkrDrev = dreviny;
        mNexor->DrKtgDezMN()->SetNextElement(r);
        return r;
    }
    // Each read calculates again from the current tables and switches, and a failing read may show
    // a message, so the number of calls matters to tests that count messages.
    qint32 HS() { return mEtaz->GetPropertyAsInteger(S("HSdleLumbraNas")); }

    TPorostniSkupina *mSkupina = nullptr;
    TEtaz *mEtaz = nullptr;
    TCiselNexor *mNexor = nullptr;
};

TEST_F(HSTest, TheFittingRowGivesTheSetOfTheForestTypeColumn)
{
    Radek(7, S("a"), S("SM,BK"));
    // Row 8 asks for category "b", which the stand does not have, so its set 45 must not appear.
    Radek(8, S("b"), S("SM,BK"));
    Drevina(mEtaz, S("SM"), 60);
    Drevina(mEtaz, S("BK"), 40);
    EXPECT_EQ(HS(), 25) << "column 2 is empty: the nearest one to its left";
    EXPECT_TRUE(Zpravy().isEmpty());

    mNexor->DrKtgDezMN()->SetKTGaZvlStDohromady(true);
    EXPECT_EQ(HS(), 25) << "categories and statuses together";
    PrepinaceModelu().HSPostaru = true;
    EXPECT_EQ(HS(), 25) << "the older rule by the category key";
    EXPECT_EQ(mEtaz->GetPropertyAsInteger(S("HSdleLumbraNasStary")), 25);
}

TEST_F(HSTest, ProtectionAndSpecialConditionsNarrowTheRows)
{
    Radek(7, S("a"), S("SM"));
    // When both rows fit, the later one wins, so 45 shows that the extra condition on row 8 was
    // met and 25 that it was not.
    Radek(8, S("a"), S("SM"))->mPOphs = S("V");
    Drevina(mEtaz, S("SM"), 100);
    EXPECT_EQ(HS(), 25) << "the later row asks for a bird area";
    mSkupina->SetPropertyAsInteger(S("PO_KOD"), 12);
    EXPECT_EQ(HS(), 45);

    // This third row competes with the one above, so PO_KOD goes back to 0 to take the bird area
    // row out before the age condition is tried.
    Radek(8, S("a"), S("SM"))->mSpecPodminka = S("VEK = 80");
    mSkupina->SetPropertyAsInteger(S("PO_KOD"), 0);
    EXPECT_EQ(HS(), 25) << "the condition does not hold at age 0";
    mEtaz->SetPropertyAsInteger(S("VEK"), 80);
    EXPECT_EQ(HS(), 45);
}

TEST_F(HSTest, AfforestationLinesVoteWithoutSpeciesLines)
{
    Radek(8, S("a"), S("DB"));
    // The storey has no species line at all, so the vote of 45 can come only from this
    // afforestation line.
    Zalesneni(mEtaz, S("DB"), 100);
    EXPECT_EQ(HS(), 45);
}

TEST_F(HSTest, FailuresAreShownOrKeptOnRequest)
{
    Radek(7, QString(), S("SM"));
    Drevina(mEtaz, S("SM"), 100);
    const QString nenasel = S("V LUMBRA jsem nenašel odpovídající řádek pro kategorii, zvl.st. a ochranu přírody. ");
    EXPECT_EQ(HS(), 0) << "an empty KtgDez never fits";
    ASSERT_EQ(Zpravy().size(), 1);
    EXPECT_TRUE(Zpravy().at(0).endsWith(S(" : ") + nenasel)) << Zpravy().at(0).toStdString();

    // Writing this marker asks for the next failure to be stored in the property instead of shown.
    // The stored text replaces the marker, so the request covers one failure and must be repeated.
    mEtaz->SetPropertyAsString(S("ChybaHSDleDez"), S("ZAPIS CHYBU"));
    EXPECT_EQ(HS(), 0);
    EXPECT_EQ(Zpravy().size(), 1) << "no message box";
    EXPECT_EQ(mEtaz->GetPropertyAsString(S("ChybaHSDleDez")), nenasel);
    EXPECT_EQ(HS(), 0);
    EXPECT_EQ(Zpravy().size(), 2) << "a later failure is shown again";
}

TEST_F(HSTest, TableFailuresNameTheirCause)
{
    Drevina(mEtaz, S("SM"), 100);
    struct Pripad
    {
        qint32 Radek;
        const char *LT;
        const char *Text;
    };
    const Pripad pripady[] = {
        {9, "5B", "V Lumbra neexistuje řádek číslo 9 "},
        {7, "9X", "Lesni typ \"9X\" neni v Lumbra. "},
    };
    // Row number 0 is a placeholder, since the loop sets the real one before each read.
    Radek(0, S("a"), S("SM"));
    for (const auto &c : pripady) {
        static_cast<TDrKtgDez *>(mNexor->DrKtgDezMN()->GetElement(0))->mCisRadku = c.Radek;
        mSkupina->SetPropertyAsString(S("LT"), S(c.LT));
        // The previous pass overwrote the marker with its failure text, so it is written again.
        mEtaz->SetPropertyAsString(S("ChybaHSDleDez"), S("ZAPIS CHYBU"));
        EXPECT_EQ(HS(), 0) << c.Text;
        EXPECT_EQ(mEtaz->GetPropertyAsString(S("ChybaHSDleDez")), S(c.Text));
    }
    HospSoub(9, S("12345"), {});
    static_cast<TDrKtgDez *>(mNexor->DrKtgDezMN()->GetElement(0))->mCisRadku = 9;
    // Type 3K reads slot 0, where the too large number stands.
    mSkupina->SetPropertyAsString(S("LT"), S("3K"));
    mEtaz->SetPropertyAsString(S("ChybaHSDleDez"), S("ZAPIS CHYBU"));
    EXPECT_EQ(HS(), 0);
    EXPECT_EQ(mEtaz->GetPropertyAsString(S("ChybaHSDleDez")), S("  Hosp.soub=12345. Příliš vysoké číslo. "));
}

TEST_F(HSTest, TheOlderRuleTriesTheCategoryKeysInTurn)
{
    PrepinaceModelu().HSPostaru = true;
    Kategorie(S("b"));
    Radek(8, S("b"), S("SM"));
    Drevina(mEtaz, S("SM"), 60);
    Drevina(mEtaz, S("BK"), 40);
    const QString cizi = S("Lesni typ \"9X\" neni v Lumbra. ");
    struct Pripad
    {
        const char *LT;
        qint32 HS;
        QString Chyba;
    };
    // On success the marker stays untouched, which proves that the failed earlier keys left no
    // text. For 9X a row is found but the column is not, and the sentence is expected twice.
    const Pripad pripady[] = {
        {"5B", 45, S("ZAPIS CHYBU")},
        {"9X", 0, cizi + cizi},
    };
    for (const Pripad &c : pripady) {
        mSkupina->SetPropertyAsString(S("LT"), S(c.LT));
        mEtaz->SetPropertyAsString(S("ChybaHSDleDez"), S("ZAPIS CHYBU"));
        EXPECT_EQ(HS(), c.HS) << c.LT << ": only the key of the second category alone has a row";
        EXPECT_EQ(mEtaz->GetPropertyAsString(S("ChybaHSDleDez")), c.Chyba) << c.LT;
    }
    EXPECT_TRUE(Zpravy().isEmpty());
}

TEST_F(HSTest, TheOlderRuleSaysWhyItsFirstKeyFailed)
{
    PrepinaceModelu().HSPostaru = true;
    Kategorie(S("b"));
    Drevina(mEtaz, S("SM"), 100);
    // Later keys with a row that fails the species, or with no row at all,
    // give no set and do not change the reason.
    Radek(8, S("b"), S("JD"));
    mEtaz->SetPropertyAsString(S("ChybaHSDleDez"), S("ZAPIS CHYBU"));
    EXPECT_EQ(HS(), 0);
    const QString duvod = mEtaz->GetPropertyAsString(S("ChybaHSDleDez"));
    EXPECT_TRUE(duvod.startsWith(S("Pro drevinu \"SM\" a kategorii \""))) << duvod.toStdString();
    EXPECT_TRUE(duvod.endsWith(S("\" jsem v Lumbra nenašel odpovídající řádek. "))) << duvod.toStdString();
    EXPECT_FALSE(duvod.contains(S("kategorii \"b\""))) << "the reason is the first key's";

    // The stored reason has replaced the marker, so a failure from here on would show up as a
    // message, which the last check rules out.
    Radek(7, S("a"), S("SM"));
    Radek(8, S("b"), S("SM"));
    EXPECT_EQ(HS(), 25) << "the key of the first category alone comes before that of the second";
    EXPECT_TRUE(Zpravy().isEmpty());
}

TEST_F(HSTest, TheOlderRuleKeysJoinTheCategoriesAndStatusesInTheirOrder)
{
    // Categories "a", blank and "b", statuses "1" and "2": the keys tried are
    // "a/b:1/2", "a/b:1", "a/b:2", "a/b", "a:1", "a:2", "a", then each
    // category with each status, then each category alone.
    PrepinaceModelu().HSPostaru = true;
    Kategorie(S(" "));
    Kategorie(S("b"));
    for (const char *kod : {"1", "2"})
        Pridej<TZvlSt>(mPorost->ZvlStMN())->SetPropertyAsString(S("ZVL_STATUT"), S(kod));
    Drevina(mEtaz, S("SM"), 100);
    struct Pripad
    {
        const char *Drivejsi; // the key of row 8, set 45
        const char *Pozdejsi; // the key of row 7, set 25; a key never tried when empty
        qint32 HS;
    };
    // Each pair puts neighbouring keys on the two rows, and 45 means the earlier key was tried
    // first. The last two pairs expect 0: a joined key leaves the blank category out, giving "a/b"
    // and not "a/ /b", and a blank status makes no key.
    const Pripad pripady[] = {
        {"a/b:1/2", "a/b:1", 45}, {"a/b:2", "a/b", 45}, {"a/b", "a:1", 45}, {"a:2", "a", 45},
        {"a", " :1", 45},         {"b:2", "b", 45},     {"b", "", 45},      {"a/ /b", "", 0},
        {"a: ", "", 0},
    };
    TDrKtgDez *pozdejsi = Radek(7, {}, S("SM"));
    TDrKtgDez *drivejsi = Radek(8, {}, S("SM"));
    for (const Pripad &c : pripady) {
        drivejsi->mKtg_ZvlSt = S(c.Drivejsi);
        // No category here forms the key "x", so row 7 cannot match and only row 8 can give a set.
        pozdejsi->mKtg_ZvlSt = *c.Pozdejsi ? S(c.Pozdejsi) : S("x");
        EXPECT_EQ(HS(), c.HS) << c.Drivejsi << " before " << c.Pozdejsi;
    }
}

TEST_F(HSTest, DerivedColumnsAndTheProposedIntervention)
{
    struct Pripad
    {
        qint32 HS, Cil, Tvl;
    };
    // The expected values fit two different calculations. The first takes HS modulo 1000, divides
    // by ten and rounds halves up: 234 gives 23, 5 gives 1 and 15 gives 2. The second just drops
    // the last digit: 123, 100 and 1.
    for (const Pripad c : {Pripad{1234, 23, 123}, Pripad{1005, 1, 100}, Pripad{15, 2, 1}}) {
        mEtaz->SetPropertyAsInteger(S("HS"), c.HS);
        EXPECT_EQ(mEtaz->GetPropertyAsInteger(S("CIL_HSzHS")), c.Cil) << c.HS;
        EXPECT_EQ(mEtaz->GetPropertyAsInteger(S("CIL_HSzHS_TVL")), c.Tvl) << c.HS;
    }
    EXPECT_EQ(mEtaz->GetPropertyAsString(S("zasahDleDEZ")), S("neni soubor"));
    TLHCPrezCele radek;
    radek.SetLHC(&mLhc);
    EXPECT_EQ(radek.GetPropertyAsString(S("zasahDleDEZ")), S("neni soubor")) << "published on the flat row";

    // A storey without any owner has no code lists to reach, and both properties must still
    // answer, with a text and with 0.
    TEtaz samotna;
    EXPECT_EQ(samotna.GetPropertyAsString(S("zasahDleDEZ")), S("neni CiselNexor"));
    EXPECT_EQ(samotna.GetPropertyAsInteger(S("HSdleLumbraNas")), 0);
}

} // namespace
