/*
 * Runs the commands of a TLHCPrezCele row by writing properties by name, then checks what they
 * leave in the forest elements, the message list and the switches. The AkceTest fixture builds a
 * stand group with one storey and binds the row to its unit; tests fill the input cells, call
 * Proved and read back values, cell colours or the edited mark. Commands act on the current
 * elements, so tests that add siblings or storeys choose the current one first. Where a command
 * asks a question, the answer is queued on mInteraction beforehand. The switches are shared state
 * outside the fixture and have to be put back after use.
 */
#include "forest/model/prezcele/LHCPrezCeleAkce.h"

#include "forest/model/tests/CiselnikTestTabulky.h"
#include "forest/model/tests/E_LesOddOperaceTestPrvky.h"
#include "forest/model/prezcele/LHCPrezCele.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/lesmiry/E_LesOddPlochy.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/model/ciselniky/LesCiselNexor.h"

namespace {

// The literals hold Czech letters with diacritics, so they are decoded as UTF-8 to compare equal
// with the messages.
QString S(const char *text)
{
    return QString::fromUtf8(text);
}

class AkceTest : public OperaceTest
{
protected:
    AkceTest()
    {
        // The group comes first because the storey is created inside it. Their areas, 4.0 and 2.5,
        // are the basis of the expected numbers in the area and volume tests.
        mSkupina = Skupina(S("1"), 4.0);
        mEtaz = Etaz(mSkupina, S("1"), 2.5);
        // The row gets the address of the unit. The unit belongs to the base fixture, which is
        // built before mRadek and destroyed after it, so the pointer stays valid for the row's
        // whole life.
        mRadek.SetLHC(&mLhc);
    }
    // The row switches live outside the fixture, so a value set by one test would carry over into
    // the next. Assigning a default-constructed set restores them even when a test ends early on a
    // failed ASSERT.
    ~AkceTest() override { PrepinaceRadku() = TPrepinaceRadku{}; }

    // The command is found by its name at run time, so the compiler does not notice a misspelt
    // one.
    void Proved(const char *akce, bool hodnota = true) { mRadek.SetPropertyAsBoolean(S(akce), hodnota); }

    TPorostniSkupina *mSkupina = nullptr;
    TEtaz *mEtaz = nullptr;
    TLHCPrezCele mRadek;
};

TEST_F(AkceTest, WritingFalseRunsTheCommandAsTrueDoes)
{
    // False runs first, and the area and the edited mark are reset in both passes, so the false
    // pass cannot pass on results left by the true one. The expected 2.5 is the storey's own area.
    for (const bool hodnota : {false, true}) {
        O::PRO_P(*mEtaz) = 0;
        mEtaz->SetBylEditovan(false);
        Proved("NavrhniPror", hodnota);
        EXPECT_DOUBLE_EQ(O::PRO_P(*mEtaz), 2.5) << hodnota;
        EXPECT_EQ(O::PRO_NAL(*mEtaz), S("1"));
        EXPECT_EQ(O::PRO_POC(*mEtaz), 1);
        EXPECT_TRUE(mEtaz->BylEditovan());
    }
}

TEST_F(AkceTest, DesignationCleanUpMarksOnlyAChange)
{
    struct Pripad
    {
        // Pred is the designation before the command and Po the one expected after it.
        const char *Akce, *Vlastnost, *Pred, *Po;
        bool Oznacen;
        int Prvek; // sub-compartment, stand, stand group
    };
    // The stand designation " Ax" shrinks to the single lower-case letter "a", while the forest
    // type " 5b 1" loses its inner blank too and becomes "5B1". The rows with "B" and with an
    // empty text are already in final form, so the element must stay unmarked.
    const Pripad pripady[] = {
        {"UpravDIL", "DIL", " b", "B", true, 0},
        {"UpravDIL", "DIL", "B", "B", false, 0},
        {"UpravPOR", "POR", " Ax", "a", true, 1},
        {"UpravDAN", "DAN", "", "", false, 2},
        {"UpravLT", "LT", " 5b 1", "5B1", true, 2},
    };
    // The order has to match the Prvek index of the table: 0, 1 and 2 pick the element whose
    // property is written and read.
    TObecnyLesniPrvek *const prvky[] = {mLhc.AktualniDilecVzdy(), mPorost, mSkupina};
    for (const auto &c : pripady) {
        TObecnyLesniPrvek *prvek = prvky[c.Prvek];
        prvek->SetPropertyAsString(S(c.Vlastnost), S(c.Pred));
        // Cleared after the input is written, so that the mark read below can come only from the
        // command.
        prvek->SetBylEditovan(false);
        Proved(c.Akce);
        EXPECT_EQ(prvek->GetPropertyAsString(S(c.Vlastnost)), S(c.Po)) << c.Akce << " '" << c.Pred << "'";
        EXPECT_EQ(prvek->BylEditovan(), c.Oznacen) << c.Akce << " '" << c.Pred << "'";
    }

    // The forest type "5B1" yields its first two characters, "5B", as SLT.
    mSkupina->SetPropertyAsString(S("LT"), S("5B1"));
    Proved("DoplnSLT1");
    EXPECT_EQ(mSkupina->GetPropertyAsString(S("SLT")), S("5B"));
}

TEST_F(AkceTest, TerrainGroupDependsOnTheEdition)
{
    struct Pripad
    {
        const char *Typ;
        bool Zelvory;
        const char *Skupina;
    };
    // Type 14 gives "B" in the normal edition but leaves the old text alone when
    // VerzeProSLPZelvory is on, while 22 is still filled in there. An unknown type such as 99 and
    // an empty one both clear the group.
    const Pripad pripady[] = {
        {"14", false, "B"}, {"14", true, "puvodni"}, {"22", true, "S"}, {"99", false, ""}, {"", true, ""},
    };
    for (const auto &c : pripady) {
        mLhc.SetPropertyAsBoolean(S("VerzeProSLPZelvory"), c.Zelvory);
        // A recognisable old value tells an untouched cell, still "puvodni", from one the command
        // has cleared.
        mSkupina->SetPropertyAsString(S("Terenni_skupina"), S("puvodni"));
        mSkupina->SetPropertyAsString(S("TER_TYP"), S(c.Typ));
        Proved("DoplnTerenniSkupinu");
        EXPECT_EQ(mSkupina->GetPropertyAsString(S("Terenni_skupina")), S(c.Skupina)) << c.Typ << " " << c.Zelvory;
    }
}

TEST_F(AkceTest, RepeatedDesignationTakesTheNextFreeLetterOfItsLevel)
{
    struct Pripad
    {
        // Ostatni holds one sibling per character, so "ab" makes two siblings, a and b.
        const char *Akce, *Aktualni, *Ostatni, *Po;
    };
    // With a and b taken, "a" moves on to "c"; with only z taken, "z" becomes "a". "Z" beside Z
    // and A becomes "B". Stands receive lower-case letters and sub-compartments upper-case ones,
    // and "-" stands in when the alphabet is used up.
    const Pripad pripady[] = {
        {"DuplicitaPOR", "a", "ab", "c"},
        {"DuplicitaPOR", "z", "z", "a"},
        {"DuplicitaPOR", "a", "abcdefghijklmnopqrstuvwxyz", "-"},
        // Siblings count without regard to case, and so does the search.
        {"DuplicitaPOR", "A", "abcdefghijklmnopqrstuvwxyz", "-"},
        {"DuplicitaPOR", "A", "a", "b"},
        {"DuplicitaPOR", "a", "b", "a"}, // no repeat: unchanged
        {"DuplicitaDIL", "Z", "ZA", "B"},
        {"DuplicitaDIL", "b", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "-"},
    };
    for (const auto &c : pripady) {
        // A new unit for each case keeps the siblings of earlier cases from occupying letters.
        TLHC lhc;
        TLHCPrezCele radek;
        radek.SetLHC(&lhc);
        const bool dilec = qstrcmp(c.Akce, "DuplicitaDIL") == 0;
        // The two sets have different types, so one branch is cast to the common base to give the
        // conditional expression a single type. The same holds for the elements below.
        TLesniMnozina *sourozenci =
            dilec ? static_cast<TLesniMnozina *>(lhc.AktualniOddeleniVzdy()->DilecMN()) : lhc.AktualniDilecVzdy()->PorostMN();
        TObecnyLesniPrvek *prvek = dilec ? static_cast<TObecnyLesniPrvek *>(lhc.AktualniDilecVzdy()) : lhc.AktualniPorostVzdy();
        const char *vlastnost = dilec ? "DIL" : "POR";
        prvek->SetPropertyAsString(S(vlastnost), S(c.Aktualni));
        for (const QChar znak : S(c.Ostatni)) {
            auto *jiny = dilec ? static_cast<TObecnyLesniPrvek *>(new TDilec) : new TPorost;
            sourozenci->SetNextElement(jiny);
            jiny->SetPropertyAsString(S(vlastnost), QString(znak));
        }
        // Makes the element under test the current one again, whatever the insertions above did,
        // because the command renames the current element.
        sourozenci->SetAktualniPrvek(prvek);
        // Messages pile up over the cases, so only the growth since this point is compared.
        const qsizetype zprav = Zpravy().size();
        radek.SetPropertyAsBoolean(S(c.Akce), true);
        EXPECT_EQ(prvek->GetPropertyAsString(S(vlastnost)).toStdString(), c.Po)
            << c.Akce << " " << c.Aktualni << " " << c.Ostatni;
        // A designation that does not repeat must stay as it is and must not produce a message
        // either.
        if (qstrcmp(c.Aktualni, c.Po) == 0) {
            EXPECT_EQ(Zpravy().size(), zprav);
            continue;
        }
        ASSERT_EQ(Zpravy().size(), zprav + 1);
        // A full alphabet has its own wording. Otherwise the message quotes the old letter as it
        // was typed and the new one, so the case "A" beside "a" names "A" and "b".
        const QString ocekavana =
            qstrcmp(c.Po, "-") == 0
                ? (dilec ? S("Oddělení už obsahuje celou abecedu dílců. Přejmenovávám dílec na \"-\".")
                         : S("Oddělení už obsahuje celou abecedu porostů. Přejmenovávám porost na \"-\"."))
                : (dilec ? S("Dilec \"") + S(c.Aktualni) + S("\" existuje. Přejmenuji stávající dílec na \"")
                         : S("Porost \"") + S(c.Aktualni) + S("\" existuje. Přejmenuji stávající porost na \"")) +
                      S(c.Po) + S("\"");
        EXPECT_EQ(Zpravy().last().toStdString(), ocekavana.toStdString());
    }
}

TEST_F(AkceTest, RegenerationFellingTakesTheShareOfTheManagementSet)
{
    mEtaz->SetPropertyAsInteger(S("OBMYTI"), 100);
    mEtaz->SetPropertyAsInteger(S("OBN_DOBA"), 30);
    int vek = 0;
    // The percentage follows from age, rotation and regeneration period, so the age is searched
    // for instead of being fixed here. The limit of 200 ends the loop if 30 never comes up, and
    // the ASSERT below then stops the test.
    while (vek < 200 && mEtaz->GetPropertyAsInteger(S("PROC_HS")) != 30)
        O::VEK(*mEtaz) = ++vek;
    ASSERT_EQ(mEtaz->GetPropertyAsInteger(S("PROC_HS")), 30) << "an age with 30 % felling";
    TDrevina *d = Drevina(mEtaz, S("SM"), 100);
    d->SetPropertyAsInteger(S("DR_ZAS_CEL"), 400);
    Proved("NavrhniTO", false);
    // 30 % of the storey's 2.5 ha is 0.75 ha. The volume below is taken relative to the group's 4
    // ha; relative to the storey's area it would be 120 instead of 75.
    EXPECT_DOUBLE_EQ(O::TO_P(*mEtaz), 0.75);
    EXPECT_EQ(O::TO_ZPUSOB(*mEtaz), S("2"));
    EXPECT_EQ(O::DR_TO(*d), 75) << "400 m³ x 0.75 ha / 4 ha";
    EXPECT_TRUE(d->BylEditovan());
}

TEST_F(AkceTest, ManagementSetRowFillsRotationAndManagementKind)
{
    // The row for management set 25 carries rotation 110, regeneration period 30 and management
    // kind 3, the values expected below.
    PridejHS(PridejCiselNexor(mLhc), 25, 110, 30, 3);
    mEtaz->SetPropertyAsInteger(S("HS"), 25);
    Proved("VypoctiObmytiObnDobu");
    Proved("VypoctiHOSP_ZP");
    EXPECT_EQ(mEtaz->GetPropertyAsInteger(S("OBMYTI")), 110);
    EXPECT_EQ(mEtaz->GetPropertyAsInteger(S("OBN_DOBA")), 30);
    EXPECT_EQ(mSkupina->GetPropertyAsInteger(S("HOSP_ZP")), 3);

    // Set 26 has no row in the table. The rotation of 110 from the earlier run must not survive:
    // it drops to 0, and the management kind falls back to 1.
    mEtaz->SetPropertyAsInteger(S("HS"), 26);
    Proved("VypoctiObmytiObnDobu");
    Proved("VypoctiHOSP_ZP");
    EXPECT_EQ(mEtaz->GetPropertyAsInteger(S("OBMYTI")), 0);
    EXPECT_EQ(mSkupina->GetPropertyAsInteger(S("HOSP_ZP")), 1);
}

TEST_F(AkceTest, DamageLinesWithoutDamageAreFreed)
{
    TDrevina *d = Drevina(mEtaz, S("SM"), 100);
    // The lines to be removed stand on both sides of the one to keep, so removal has to cope with
    // the first and the last line of the set.
    for (const qint32 kod : {0, 26, 0}) {
        auto *p = Pridej<TPoskozeni>(d->PoskozeniMN());
        p->SetPropertyAsInteger(S("POSKOZ_D"), kod);
    }
    Proved("SmazPoskozeni0");
    const auto zbyle = PrvkyMnoziny<TPoskozeni>(d->PoskozeniMN());
    ASSERT_EQ(zbyle.size(), 1);
    EXPECT_EQ(zbyle.at(0)->GetPropertyAsInteger(S("POSKOZ_D")), 26);
}

TEST_F(AkceTest, SpeciesCodesAreNormalisedAndRepeatsReported)
{
    TDrevina *d = Drevina(mEtaz, S("SM"), 50);
    Drevina(mEtaz, S("SM"), 50);
    // The second SM line was added last, so the first is made current explicitly. The later
    // UpravGEN_KLAS call is also checked on this line.
    mEtaz->DrevinaMN()->SetAktualniPrvek(d);
    Proved("OzviSeNaStejnouDR_ZKR");
    ASSERT_EQ(Zpravy().size(), 1);
    EXPECT_EQ(Zpravy().at(0).toStdString(), "Etáž obsahuje dvakrát dřevinu \"SM\".");
    d->SetPropertyAsString(S("GEN_KLAS"), S("b"));
    Proved("UpravGEN_KLAS");
    EXPECT_EQ(d->GetPropertyAsString(S("GEN_KLAS")), S("B"));
}

TEST_F(AkceTest, ThinningTableSparesScarceAdmixtures)
{
    TCiselNexor *nexor = &PridejCiselNexor(mLhc);
    // Adds a table row for one or more species separated by commas. All entries of mProcTV get the
    // same percentage, so the result does not depend on which entry is looked up.
    const auto radek = [nexor](const char *dreviny, qint32 procento) {
        auto *r = new TProbirkaDez;
        r->mDrevina = S(dreviny);
        r->mProcTV.fill(procento);
        nexor->ProbirkaDezMN()->SetNextElement(r);
    };
    radek("JD", 15);
    radek("OL,BR", 30);
    TDrevina *jedle = Drevina(mEtaz, S("JD"), 20);
    TDrevina *olse = Drevina(mEtaz, S("OL"), 10);
    TDrevina *briza = Drevina(mEtaz, S("BR"), 10);
    jedle->SetPropertyAsInteger(S("DR_ZAS_CEL"), 200);
    struct Pripad
    {
        const char *Akce;
        bool Sporit;
        qint32 Jedle, Olse, Briza;
    };
    // Sparing lowers fir from 15 to 5 and alder from 30 to 15, while birch, from the same table
    // row as alder, rises to 60. With sparing off, the first command gives birch the plain 30, but
    // the second still ends at 60. The species lines are not reset between cases.
    const Pripad pripady[] = {
        {"NavrhniTVPuv", true, 5, 15, 60},
        {"NavrhniTVPuv", false, 15, 30, 30},
        {"NavrhniJenKubikyTVTabul", true, 5, 15, 60},
        {"NavrhniJenKubikyTVTabul", false, 15, 30, 60},
    };
    for (const auto &c : pripady) {
        PrepinaceModelu().ZasetrovatHodnotnePrimesy = c.Sporit;
        Proved(c.Akce);
        EXPECT_EQ(O::N_ProcentoTV(*jedle), c.Jedle) << c.Akce << " " << c.Sporit;
        EXPECT_EQ(O::N_ProcentoTV(*olse), c.Olse) << c.Akce << " " << c.Sporit;
        EXPECT_EQ(O::N_ProcentoTV(*briza), c.Briza) << c.Akce << " " << c.Sporit;
        // The stock of 200 makes one percent worth 2, so 5 % gives 10 and 15 % gives 30.
        EXPECT_EQ(O::DR_TV(*jedle), c.Jedle * 2) << "volume from the percentage";
    }
    // The fixture's destructor resets only the row switches, so the model switches are restored
    // here.
    PrepinaceModelu() = TPrepinaceModelu{};
}

TEST_F(AkceTest, ManagementSetTypedByHandIsReplacedOnlyOnYes)
{
    mEtaz->VytvorVlastnosti();
    for (const bool ano : {false, true}) {
        mEtaz->SetPropertyAsInteger(S("HS"), 25);
        // Aqua marks a cell as typed by hand, which is what makes the command ask. It is set after
        // the value, so writing the value cannot change it any more.
        NastavBarvuProperty(mEtaz, S("HS"), clAqua);
        mInteraction->pushAnswer(ano ? platform::ui::Answer::Yes : platform::ui::Answer::No);
        Proved("VypoctiHospSoub");
        // No keeps both the 25 and its colour. Yes lets the command decide; without any tables it
        // arrives at 0, and yellow marks the cell as computed.
        EXPECT_EQ(mEtaz->GetPropertyAsInteger(S("HS")), ano ? 0 : 25) << ano;
        EXPECT_EQ(BarvaProperty(mEtaz, S("HS")), ano ? clYellow : clAqua) << ano;
    }
}

TEST_F(AkceTest, SpecialRulesDecideAStoreyWithoutSpecies)
{
    TCiselNexor *nexor = &PridejCiselNexor(mLhc);
    const auto pravidlo = [nexor](const char *podminka, const char *hs) {
        auto *p = new TSpecPodHSDez;
        p->mPodminHS = S(podminka);
        p->mUrciHS = S(hs);
        nexor->SpecPodHSDezMN()->SetNextElement(p);
    };
    // The storey's age has not been set and counts as 0, so this rule applies, and 45 is taken out
    // of the text "H 45".
    pravidlo("VEK = 0", "H 45");
    // A condition that cannot be read is reported with its text and does not disturb the result of
    // the valid rule.
    pravidlo("VEK = = 1", "55");
    Proved("VypoctiHospSoub");
    EXPECT_EQ(mEtaz->GetPropertyAsInteger(S("HS")), 45);
    EXPECT_EQ(Zpravy().last(), S("chyba v podmínce VEK = = 1"));
}

TEST_F(AkceTest, SpecialRulesCountEachSpeciesOnce)
{
    TCiselNexor *nexor = &PridejCiselNexor(mLhc);
    auto *pravidlo = new TSpecPodHSDez;
    pravidlo->mPodminHS = S("VEK = 0");
    pravidlo->mUrciHS = S("45");
    pravidlo->mMinZastoupHS = S("100");
    nexor->SpecPodHSDezMN()->SetNextElement(pravidlo);
    TDrevina *smrk = Drevina(mEtaz, S("SM"), 60);
    // Two damage lines on the spruce would raise the sum to 60 + 60 + 40 = 160 if shares were
    // added per damage line instead of per species.
    for (const qint32 kod : {26, 0})
        Pridej<TPoskozeni>(smrk->PoskozeniMN())->SetPropertyAsInteger(S("POSKOZ_D"), kod);
    TDrevina *buk = Drevina(mEtaz, S("BK"), 40);
    Proved("VypoctiHospSoub");
    EXPECT_EQ(pravidlo->mZastoupHS, 100) << "a species with two damage lines counts once";
    EXPECT_EQ(mEtaz->GetPropertyAsInteger(S("HS")), 45) << "the largest share of at least 50 decides";
    // Beech was given no damage lines, so the command must get by without creating a set just to
    // look into it.
    EXPECT_EQ(buk->ExistujiciPoskozeniMN(), nullptr) << "no empty damage set is made";
}

TEST_F(AkceTest, InterventionByTheManagementSetsProposal)
{
    TCisHs &hs = PridejHS(PridejCiselNexor(mLhc), 25, 100, 30, 0);
    hs.mPOC_PROR = 5;
    hs.mPOC_MYTKLID = 30;
    mEtaz->SetPropertyAsInteger(S("HS"), 25);

    // The proposal is worked out from the current age when the property is read, so changing the
    // age is enough to get another one: p1 at 10, o at 40.
    O::VEK(*mEtaz) = 10;
    ASSERT_EQ(mRadek.GetPropertyAsString(S("zasahDleDEZ")), S("p1"));
    Proved("NavrhniZasahDleDEZ");
    EXPECT_EQ(O::PRO_NAL(*mEtaz), S("1"));
    EXPECT_TRUE(O::TO_ZPUSOB(*mEtaz).isEmpty());

    O::VEK(*mEtaz) = 40;
    ASSERT_EQ(mRadek.GetPropertyAsString(S("zasahDleDEZ")), S("o"));
    Proved("NavrhniZasahDleDEZ");
    EXPECT_TRUE(O::TO_ZPUSOB(*mEtaz).isEmpty()) << "no proposal for o";

    // Raises the age from 40 until the proposal starts with t. If none appears by 200, the loop
    // ends and the check below fails, since the felling method is still empty.
    while (O::VEK(*mEtaz) < 200 && !mRadek.GetPropertyAsString(S("zasahDleDEZ")).startsWith(QLatin1Char('t')))
        ++O::VEK(*mEtaz);
    Proved("NavrhniZasahDleDEZ");
    EXPECT_EQ(O::TO_ZPUSOB(*mEtaz), S("2")) << "a t proposal is the regeneration felling";
}

TEST_F(AkceTest, AfforestationShareFollowsItsArea)
{
    TZalesneni *z = Zalesneni(mEtaz, S("DB"), 10);
    O::ZAL_P(*z) = 0.5;
    // With a total area of 0 there is nothing to divide by, so the share of 10 has to stay.
    SetZAL_P_ZORVAN(*mEtaz, 0);
    Proved("DopoctiZAL_DR_P");
    EXPECT_EQ(O::ZAL_DR_P(*z), 10) << "no afforestation area: unchanged";
    SetZAL_P_ZORVAN(*mEtaz, 2);
    // Written again after the total area is set, so that the input is certainly 0.5. The share is
    // then 0.5 / 2 = 25 %.
    O::ZAL_P(*z) = 0.5;
    Proved("DopoctiZAL_DR_P");
    EXPECT_EQ(O::ZAL_DR_P(*z), 25);
    EXPECT_TRUE(z->BylEditovan());
}

TEST_F(AkceTest, InterventionsAreCancelledOnlyOnYes)
{
    // No comes first and keeps the 1.5; the Yes pass then leaves 0, which the last call relies on,
    // as no answer is queued for it.
    for (const bool ano : {false, true}) {
        O::TV_P(*mEtaz) = 1.5;
        mInteraction->pushAnswer(ano ? platform::ui::Answer::Yes : platform::ui::Answer::No);
        Proved("ZeptejZrusZasahy");
        EXPECT_DOUBLE_EQ(O::TV_P(*mEtaz), ano ? 0.0 : 1.5) << ano;
    }
    Proved("ZeptejZrusZasahy"); // nothing to cancel: no question asked
}

TEST_F(AkceTest, MessagesAndSwitches)
{
    Proved("OzviSeZakmVetsi", false);
    EXPECT_EQ(Zpravy(), QStringList{S("Zakmenění příliš vysoké.")});
    Proved("NastavNeProvadetExitDreviny");
    EXPECT_FALSE(PrepinaceRadku().ProvadetDrevinaExitSwitch);
    Proved("NastavProvadetExitDreviny");
    EXPECT_TRUE(PrepinaceRadku().ProvadetDrevinaExitSwitch);

    TLHCPrezCele nevazany;
    nevazany.SetPropertyAsBoolean(S("NavrhniTO"), true); // an unbound row acts on nothing
}

TEST_F(AkceTest, AddingASpeciesLine)
{
    struct Pripad
    {
        const char *Akce;
        platform::ui::Answer Odpoved; // for the question of ZeptejSeAPridejDrevinu
        // Goes into NabizetZast100Switch. When it is on, the new line is offered the rest up to
        // 100, here 100 - 60 = 40; when off, it starts at 0.
        bool Zast100;
        int Pocet;
        qint32 Zast;
    };
    using A = platform::ui::Answer;
    const Pripad pripady[] = {
        {"PridejDrevinu", A::Yes, false, 2, 0},
        {"PridejDrevinu", A::Yes, true, 2, 40},
        {"ZeptejSeAPridejDrevinu", A::No, false, 1, 0},
        {"ZeptejSeAPridejDrevinu", A::Yes, true, 2, 40},
    };
    for (const auto &c : pripady) {
        // A new storey with a single 60 % line for each case, so the expected count does not grow
        // with the lines of earlier cases. It must be made current, because the command adds to
        // the current storey.
        TEtaz *etaz = Etaz(mSkupina, S("2"), 1.0);
        mSkupina->EtazMN()->SetAktualniPrvek(etaz);
        Drevina(etaz, S("SM"), 60);
        PrepinaceRadku().NabizetZast100Switch = c.Zast100;
        // An answer is queued only for the command that asks, so that none is left over for a
        // later question.
        if (qstrcmp(c.Akce, "ZeptejSeAPridejDrevinu") == 0)
            mInteraction->pushAnswer(c.Odpoved);
        Proved(c.Akce);
        ASSERT_EQ(etaz->DrevinaMN()->PocetPrvku(), c.Pocet) << c.Akce << c.Zast100;
        if (c.Pocet == 2) {
            // The added line has become the current one; its three-blank code tells it from the SM
            // line.
            TDrevina *nova = etaz->DrevinaMN()->Drevina();
            EXPECT_EQ(nova->DR_ZKR(), S("   "));
            EXPECT_EQ(O::ZAST(*nova), c.Zast) << c.Akce << c.Zast100;
        }
    }
}

TEST_F(AkceTest, AddingASpeciesLineWithoutAStoreyWarns)
{
    // The fixture's unit already has a storey, so a separate empty unit and row are needed to
    // reach the warning.
    TLHC prazdny;
    TLHCPrezCele radek;
    radek.SetLHC(&prazdny);
    radek.SetPropertyAsBoolean(S("PridejDrevinu"), true);
    EXPECT_EQ(Zpravy(), QStringList{S("Napřed přidej etáž")});
}

TEST_F(AkceTest, MandatoryMZDModeIsStoredInTheUnit)
{
    using Z = TZpusobVyplneniPovinnehoMZD;
    const std::pair<const char *, Z> pripady[] = {
        {"normalne", Z::normalne}, {"dleBrixel", Z::dleBrixel}, {"dleQuarn2011", Z::dleQuarn2011}};
    for (const auto &[jmeno, zpusob] : pripady) {
        // The mode is written by name on the row but read from the unit, which shows that the row
        // passes it on.
        mRadek.SetPropertyAsString(S("ZpusobVyplneniPovinnehoMZD"), S(jmeno));
        EXPECT_EQ(mLhc.ZpusobVyplneniPovinnehoMZD(), zpusob) << jmeno;
    }
}

TEST_F(AkceTest, CategoryCommandsWithoutTablesChangeNothing)
{
    // The inputs hold texts that a careless rewrite would change, such as the trailing blank in
    // "PO:7; ". KAT_SPEC gives the commands a category to work with, though no tables have been
    // added.
    mSkupina->SetPropertyAsString(S("OCHR_PRIR"), S("PO:7; "));
    mSkupina->SetPropertyAsString(S("TxtNepis"), S("x"));
    mPorost->SetPropertyAsString(S("POR_TEXT_Vse"), S("pozn."));
    mPorost->SetPropertyAsString(S("KAT_SPEC"), S("3"));
    for (TObecnyLesniPrvek *p : std::initializer_list<TObecnyLesniPrvek *>{mPorost, mSkupina})
        p->SetBylEditovan(false);
    for (const char *akce : {"DoplnOchrPrirDleKategPor_PSK", "DoplnOchrPrirDleKategPor_BZL",
                             "DoplnOchrPrirDleKategPor_JP", "DoplnOchrPrirDleKategPor_OST",
                             "DoplnOchrPrirDleKategPor_DoPorostu", "DoplnPoznamkuDleKategPor_PSK",
                             "DoplnPoznamkuDleKategPor_BZL", "DoplnPoznamkuDleKategPor_JP",
                             "DoplnPoznamkuDleKategPor_OST", "DoplnKategorii", "DoplnZvlSt"})
        Proved(akce);
    EXPECT_EQ(mSkupina->GetPropertyAsString(S("OCHR_PRIR")), S("PO:7; "));
    EXPECT_EQ(mSkupina->GetPropertyAsString(S("TxtNepis")), S("x"));
    EXPECT_EQ(mPorost->GetPropertyAsString(S("POR_TEXT_Vse")), S("pozn."));
    EXPECT_FALSE(mSkupina->BylEditovan());
    EXPECT_FALSE(mPorost->BylEditovan());
    EXPECT_TRUE(Zpravy().isEmpty());
}

TEST_F(AkceTest, StockingOfASelectionForestIsLeftAlone)
{
    // This cell on the stand, not on the storey, makes the command leave the stocking alone: the 3
    // stays and the storey is not marked as edited.
    mPorost->SetPropertyAsString(S("Vyb_Les"), S("A"));
    O::ZAKM(*mEtaz) = 3;
    mEtaz->SetBylEditovan(false);
    Proved("VypoctiZakmeneni");
    EXPECT_EQ(O::ZAKM(*mEtaz), 3);
    EXPECT_FALSE(mEtaz->BylEditovan());
}

TEST_F(AkceTest, SharesAreToppedUpTo100)
{
    TDrevina *smrk = Drevina(mEtaz, S("SM"), 60);
    TDrevina *buk = Drevina(mEtaz, S("BK"), 30);
    Proved("VypoctiZastoupeni");
    // The shares start at 60 + 30 = 90. Only the sum is checked, so the test leaves open which
    // line receives the missing 10.
    EXPECT_EQ(O::ZAST(*smrk) + O::ZAST(*buk), 100);
}

} // namespace

TEST_F(AkceTest, BlankAfforestationAndDamageLinesAreAddedOnce)
{
    Proved("PridejZalesneni");
    // The second call finds the blank line, shows it and reports that it exists instead of adding
    // another. As the only line, it holds the full 100.
    Proved("PridejZalesneni");
    ASSERT_EQ(mEtaz->ZalesneniMN()->PocetPrvku(), 1);
    TZalesneni *z = mEtaz->AktualniZalesneni();
    EXPECT_EQ(z->ZAL_DR(), S("   "));
    EXPECT_EQ(O::ZAL_DR_P(*z), 100);
    EXPECT_EQ(BarvaProperty(z, S("ZAL_DR_P")), clAqua);

    // There is no species line yet, so this call only warns. Of the two calls after the spruce is
    // added, the second neither adds a line nor leaves a message, as the list below shows.
    Proved("PridejPoskozeni");
    TDrevina *d = Drevina(mEtaz, S("SM"), 100);
    Proved("PridejPoskozeni");
    Proved("PridejPoskozeni");
    EXPECT_EQ(d->PoskozeniMN()->PocetPrvku(), 1);
    EXPECT_EQ(Zpravy(), (QStringList{S("Prázdný řádek dřeviny zalesnění existuje. Zobrazuji existujicí dřevinný řádek."),
                                     S("Napřed přidej dřevinu")}));
}

TEST_F(AkceTest, AfforestationIsProposedOnlyWithoutAfforestationArea)
{
    O::VEK(*mEtaz) = 0;
    Proved("NavrhniZalesneni");
    EXPECT_EQ(mEtaz->ZalesneniMN()->PocetPrvku(), 1);
    EXPECT_EQ(ZAL_DRUH(*mEtaz), S("1"));
    // This area is what blocks the repeated proposal: once it is above zero, the second call adds
    // no line.
    EXPECT_GT(ZAL_P_ZORVAN(*mEtaz), 0.001);

    Proved("NavrhniZalesneni"); // the storey has its area now: nothing more
    EXPECT_EQ(mEtaz->ZalesneniMN()->PocetPrvku(), 1);
}

TEST_F(AkceTest, StoreyAreaAndShareFollowEachOtherOnlyFromATypedCell)
{
    // group area 4.0 ha
    mEtaz->VytvorVlastnosti();
    // 60 % of 4.0 ha would be 2.4, so an area that stays at 1.0 proves the command did nothing.
    O::PODIL_ET(*mEtaz) = 60;
    O::ETAZ_PS(*mEtaz) = 1.0;
    Proved("DoplnEtaz_PSDlePODIL_ET"); // PODIL_ET not typed: nothing
    EXPECT_DOUBLE_EQ(O::ETAZ_PS(*mEtaz), 1.0);

    NastavBarvuProperty(mEtaz, S("PODIL_ET"), clAqua);
    // The target cell is made aqua as well, so that yellow afterwards proves the command
    // recoloured it as computed.
    NastavBarvuProperty(mEtaz, S("ETAZ_PS"), clAqua);
    Proved("DoplnEtaz_PSDlePODIL_ET");
    EXPECT_DOUBLE_EQ(O::ETAZ_PS(*mEtaz), 2.4);
    EXPECT_EQ(BarvaProperty(mEtaz, S("ETAZ_PS")), clYellow);

    // The previous command turned this cell yellow, so it must be marked as typed again before the
    // reverse command will use it: 1.0 of 4.0 ha gives 25 %.
    NastavBarvuProperty(mEtaz, S("ETAZ_PS"), clAqua);
    O::ETAZ_PS(*mEtaz) = 1.0;
    Proved("DoplnPODIL_ETdleETAZ_PS");
    EXPECT_EQ(O::PODIL_ET(*mEtaz), 25);
    EXPECT_EQ(BarvaProperty(mEtaz, S("PODIL_ET")), clYellow);
}
