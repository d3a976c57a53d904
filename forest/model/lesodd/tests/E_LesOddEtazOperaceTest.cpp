/*
 * Exercises the operations on one storey (TEtaz): clearing planned work, finding lines, adding
 * blank ones, and building its texts and counts. Every test gets a fresh group with one storey,
 * adds species or afforestation lines to it, sets fields through the O accessors and calls the
 * operation. Results are read back from the fields, the edited flags, the property colours and the
 * messages that Zpravy() collects, so a change in any of these side effects shows up here.
 */
#include "forest/model/lesodd/E_LesOddEtazOperace.h"

#include "forest/model/tests/E_LesOddOperaceTestPrvky.h"
#include "forest/model/lesmiry/E_LesOddPlochy.h"
#include "forest/model/obec/ELesObecVlastnosti.h"

namespace {

class EtazOperaceTest : public OperaceTest
{
protected:
    EtazOperaceTest() : mSkupina(Skupina(QStringLiteral("1a"), 2.0)), mEtaz(Etaz(mSkupina, QStringLiteral("1"), 2.0)) {}

    // Must stay declared before mEtaz: members are initialised in declaration order and the storey
    // is created from this pointer.
    TPorostniSkupina *mSkupina;
    TEtaz *mEtaz;
};

TEST_F(EtazOperaceTest, ZrusTOMarksOnlyLinesThatHadFelling)
{
    TDrevina *bezTezby = Drevina(mEtaz, QStringLiteral("SM"), 60);
    TDrevina *sTezbou = Drevina(mEtaz, QStringLiteral("BK"), 40);
    O::TO_P(*mEtaz) = 1.5;
    O::TO_ZPUSOB(*mEtaz) = QStringLiteral("P");
    O::DR_TO(*sTezbou) = 120;
    sTezbou->VytvorVlastnosti();
    // The colour starts at clAqua, so clInfoBk at the end can only come from ZrusTO putting it
    // back.
    NastavBarvuProperty(sTezbou, QStringLiteral("DR_TO"), clAqua);

    ZrusTO(*mEtaz);
    EXPECT_TRUE(mEtaz->BylEditovan());
    EXPECT_EQ(O::TO_P(*mEtaz), 0.0);
    EXPECT_TRUE(O::TO_ZPUSOB(*mEtaz).isEmpty());
    // DR_TO was not set on this line, so it must not be marked as edited although its storey is.
    EXPECT_FALSE(bezTezby->BylEditovan());
    EXPECT_TRUE(sTezbou->BylEditovan());
    EXPECT_EQ(O::DR_TO(*sTezbou), 0);
    EXPECT_EQ(BarvaProperty(sTezbou, QStringLiteral("DR_TO")), clInfoBk);
}

TEST_F(EtazOperaceTest, ZrusTVClearsStoreyAndEveryLine)
{
    TDrevina *d = Drevina(mEtaz, QStringLiteral("SM"), 100);
    O::TV_P(*mEtaz) = 1.0;
    O::TV_NAL(*mEtaz) = QStringLiteral("1");
    O::DR_TV(*d) = 30;
    O::N_ProcentoTV(*d) = 10;
    ZrusTV(*mEtaz);
    EXPECT_EQ(O::TV_P(*mEtaz), 0.0);
    EXPECT_TRUE(O::TV_NAL(*mEtaz).isEmpty());
    EXPECT_EQ(O::DR_TV(*d), 0);
    EXPECT_EQ(O::N_ProcentoTV(*d), 0);
    EXPECT_TRUE(d->BylEditovan());
    EXPECT_TRUE(mEtaz->BylEditovan());
}

TEST_F(EtazOperaceTest, ZrusVsechnaZalesneniMovesLinesAndSetsKind)
{
    O::ZAL_DRUH(*mEtaz) = QStringLiteral("2");
    // With no lines to move, the kind alone must change from "2" to "-".
    ZrusVsechnaZalesneni(*mEtaz);
    EXPECT_EQ(O::ZAL_DRUH(*mEtaz), QStringLiteral("-")) << "without afforestation lines too";

    mEtaz->SetPuvodni_oznaceni(QStringLiteral("1")); // read from the stand tables
    // Two of the three lines get an original designation; only those two are expected among the
    // deleted ones, while JD simply disappears.
    Zalesneni(mEtaz, QStringLiteral("SM"), 60)->SetPuvodni_oznaceni(QStringLiteral("1"));
    Zalesneni(mEtaz, QStringLiteral("BK"), 40)->SetPuvodni_oznaceni(QStringLiteral("1"));
    Zalesneni(mEtaz, QStringLiteral("JD"), 10); // added since
    ZrusVsechnaZalesneni(*mEtaz);
    EXPECT_EQ(mEtaz->ZalesneniMN()->PocetPrvku(), 0);
    EXPECT_EQ(mEtaz->SmazanyZalesneniMN()->PocetPrvku(), 2) << "a loaded storey keeps its loaded lines for the save";
    EXPECT_EQ(O::ZAL_P(*mEtaz), 0.0);
}

TEST_F(EtazOperaceTest, SearchIgnoresBlanksAndCaseAndTakesTheLastMatch)
{
    Drevina(mEtaz, QStringLiteral("SM"));
    Drevina(mEtaz, QStringLiteral("BK"));
    // A second SM line after BK, so that the first and the last match are different objects.
    TDrevina *pozdejsi = Drevina(mEtaz, QStringLiteral("SM"));
    EXPECT_EQ(NajdiDrevinu(*mEtaz, QStringLiteral(" sm ")), pozdejsi);
    EXPECT_EQ(NajdiDrevinu(*mEtaz, QStringLiteral("JD")), nullptr);
    TZalesneni *z = Zalesneni(mEtaz, QStringLiteral("DB"), 100);
    // Blanks inside the code are dropped as well, not just those around it.
    EXPECT_EQ(NajdiZalesneni(*mEtaz, QStringLiteral("d b")), z);
}

TEST_F(EtazOperaceTest, PridejPrazdnouDrevinuCreatesOneLineAndWarnsTheSecondTime)
{
    Drevina(mEtaz, QStringLiteral("SM"), 60);
    // An arbitrary id that can be recognised in Vazba() of the new line, which shows that the line
    // is tied to this storey.
    mEtaz->SetRId(77);
    PridejPrazdnouDrevinu(*mEtaz, true);
    ASSERT_EQ(mEtaz->DrevinaMN()->PocetPrvku(), 2);
    TDrevina *nova = mEtaz->AktualniDrevina();
    ASSERT_NE(nova, nullptr);
    // Three blanks are the code by which an empty line is known; the second call below finds this
    // line again through it.
    EXPECT_EQ(nova->DR_ZKR(), QStringLiteral("   "));
    EXPECT_EQ(nova->Vazba(), 77);
    EXPECT_EQ(O::ZAST(*nova), 40) << "offers the share missing to 100";
    EXPECT_EQ(BarvaProperty(nova, QStringLiteral("ZAST")), clAqua);
    EXPECT_TRUE(Zpravy().isEmpty());

    // The blank line is still there, so no third line appears: the existing one becomes current
    // and the user is told.
    PridejPrazdnouDrevinu(*mEtaz, true);
    EXPECT_EQ(mEtaz->DrevinaMN()->PocetPrvku(), 2);
    EXPECT_EQ(mEtaz->AktualniDrevina(), nova);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Prázdný dřevinný řádek existuje. Zobrazuji existujicí dřevinný řádek.")});
}

TEST_F(EtazOperaceTest, PridejPrazdnouDrevinuWithoutTheSwitchOffersNoShare)
{
    PridejPrazdnouDrevinu(*mEtaz, false);
    ASSERT_NE(mEtaz->AktualniDrevina(), nullptr);
    // The storey has no lines, so a whole 100 is missing; the 0 is due to the switch alone.
    EXPECT_EQ(O::ZAST(*mEtaz->AktualniDrevina()), 0);
}

TEST_F(EtazOperaceTest, OfferedRemaindersAreNeverNegative)
{
    // The lines already hold more than the storey: nothing remains to offer.
    Drevina(mEtaz, QStringLiteral("SM"), 70);
    Drevina(mEtaz, QStringLiteral("BK"), 50);
    PridejPrazdnouDrevinu(*mEtaz, true);
    // 70 + 50 is 120, so the plain difference would be -20.
    EXPECT_EQ(O::ZAST(*mEtaz->AktualniDrevina()), 0);

    // Both remainders would fall below zero: the shares give 100 - 120 = -20 and the areas 0.5 -
    // 0.8 = -0.3.
    SetZAL_P_ZORVAN(*mEtaz, 0.5);
    O::ZAL_P(*Zalesneni(mEtaz, QStringLiteral("DB"), 80)) = 0.4;
    O::ZAL_P(*Zalesneni(mEtaz, QStringLiteral("LP"), 40)) = 0.4;
    PridejPrazdneZalesneni(*mEtaz, true);
    TZalesneni *nova = mEtaz->AktualniZalesneni();
    // Makes sure the current line is the new blank one; otherwise the checks below would read the
    // LP line.
    ASSERT_EQ(nova->ZAL_DR(), QStringLiteral("   "));
    EXPECT_EQ(O::ZAL_DR_P(*nova), 0);
    EXPECT_DOUBLE_EQ(O::ZAL_P(*nova), 0.0);

    O::ETAZ_PS(*mEtaz) = 1.0;
    O::TO_P(*mEtaz) = 1.5;
    // 1.0 - 1.5 would leave -0.5 for TV_P.
    NastavTVNaZbytekPlochy(*mEtaz);
    EXPECT_DOUBLE_EQ(O::TV_P(*mEtaz), 0.0);
}

TEST_F(EtazOperaceTest, TextsOfTheStorey)
{
    O::VEK(*mEtaz) = 45;
    O::ZAKM(*mEtaz) = 8;
    EXPECT_EQ(ETAZzkrPopis(*mEtaz), QStringLiteral("V45Z8 ")) << "without species lines";
    EXPECT_EQ(PopisBonVekZakmZast(*mEtaz), QStringLiteral("0 45 8 ")) << "without a current line";

    TDrevina *sm = Drevina(mEtaz, QStringLiteral("SM"), 60);
    TDrevina *bk = Drevina(mEtaz, QStringLiteral("BK"), 40);
    O::BON_A(*sm) = 28;
    O::TLOUSTKA(*sm) = 24;
    O::VYSKA(*sm) = 21;
    O::TLOUSTKA(*bk) = 22;
    O::VYSKA(*bk) = 20;
    // BON_A is read from the current line and only SM has one, so SM has to be current for the 28
    // to appear.
    mEtaz->DrevinaMN()->SetAktualniPrvek(sm);
    EXPECT_EQ(PopisZast(*mEtaz), QStringLiteral("SM60, BK40"));
    EXPECT_EQ(PopisBonVekZakmZast(*mEtaz), QStringLiteral("28 45 8 SM60, BK40"));
    // Each line adds its code, share, D with TLOUSTKA and H with VYSKA.
    EXPECT_EQ(ETAZzkrPopis(*mEtaz), QStringLiteral("V45Z8  SM 60%D24H21 BK 40%D22H20"));
    EXPECT_EQ(mEtaz->GetPropertyAsString(QStringLiteral("ETAZzkrPopis")), ETAZzkrPopis(*mEtaz));
}

TEST_F(EtazOperaceTest, DrevinaSMaxZastFallsBackToAfforestationThenXxx)
{
    EXPECT_EQ(DrevinaSMaxZast(*mEtaz), QStringLiteral("xxx"));
    Zalesneni(mEtaz, QStringLiteral("BK"), 30);
    Zalesneni(mEtaz, QStringLiteral("DB"), 70);
    EXPECT_EQ(DrevinaSMaxZast(*mEtaz).trimmed(), QStringLiteral("DB"));
    Drevina(mEtaz, QStringLiteral("SM"), 50);
    Drevina(mEtaz, QStringLiteral("BO"), 50);
    // DB holds 70, more than either species line, yet afforestation is not considered once species
    // lines exist.
    EXPECT_EQ(DrevinaSMaxZast(*mEtaz).trimmed(), QStringLiteral("SM")) << "the first of equal shares";
}

TEST_F(EtazOperaceTest, CountsOfLinesAndDamage)
{
    TEtaz *prazdna = Etaz(mSkupina, QStringLiteral("2"));
    Drevina(mEtaz, QStringLiteral("SM"));
    TDrevina *bk = Drevina(mEtaz, QStringLiteral("BK"));
    Drevina(mEtaz, QStringLiteral("JD"));
    EXPECT_EQ(PocetRadkuProPlanPece(*mSkupina), 4 + 2);
    EXPECT_EQ(mSkupina->GetPropertyAsInteger(QStringLiteral("PocetRadkuProPlanPece")), 6);

    for (qint32 kod : {1, 2, 3})
        Pridej<TPoskozeni>(bk->PoskozeniMN())->SetPOSKOZ_D(kod);
    EXPECT_EQ(PocetPoskozeniVEtazi(*mEtaz), 3);
    // Three damages on one line raise the count by two, not three, so the result is 5.
    EXPECT_EQ(PocetRadkuDrevVcetnePoskozeni(*mEtaz), 3 + 2);
    EXPECT_EQ(IEtaze(*mEtaz), 0);
    EXPECT_EQ(IEtaze(*prazdna), 1);
    TEtaz samostatna;
    // A storey without a group has no position, hence -1; positions within a group start at 0.
    EXPECT_EQ(IEtaze(samostatna), -1);
}

TEST_F(EtazOperaceTest, SecondFlaggedLineIsReported)
{
    EXPECT_FALSE(ExistujeJedinaProTO_P(*mEtaz));
    for (const char *kod : {"SM", "BK", "JD"})
        O::JedinaProTO_P(*Drevina(mEtaz, QString::fromLatin1(kod))) = true;
    // True means that at least one line carries the flag, not that exactly one does; the surplus
    // is told only by messages.
    EXPECT_TRUE(ExistujeJedinaProTO_P(*mEtaz));
    EXPECT_EQ(Zpravy().size(), 2) << "one message for every flagged line after the first";
    EXPECT_TRUE(Zpravy().first().endsWith(QStringLiteral(" je TO_P zapsána u dvou dřevin")));
    // The TO_P flags set above must not count for TV_P.
    EXPECT_FALSE(ExistujeJedinaProTV_P(*mEtaz));
}

TEST_F(EtazOperaceTest, NastavTVNaZbytekPlochy)
{
    O::ETAZ_PS(*mEtaz) = 2.0;
    O::TO_P(*mEtaz) = 0.5;
    NastavTVNaZbytekPlochy(*mEtaz);
    // The remainder is 2.0 - 0.5 = 1.5.
    EXPECT_DOUBLE_EQ(O::TV_P(*mEtaz), 1.5);
    EXPECT_EQ(O::TV_NAL(*mEtaz), QStringLiteral("1"));
    EXPECT_EQ(O::TV_POC(*mEtaz), 1);
    // The fields are filled without marking the storey as edited, unlike in ZrusTO and ZrusTV.
    EXPECT_FALSE(mEtaz->BylEditovan());
}

} // namespace
