/*
 * Checks how area values pass between a group, its storeys and the felling, thinning and
 * afforestation areas kept on them. The fixture builds one group of 2 ha, and a test adds what it
 * needs, writes raw fields through `O::`, runs an operation and reads the fields back. Changes of
 * the group area go through `ZmenPlochu`, which supplies both the old and the new area before the
 * recalculation. Dialogs are scripted, so answers have to be queued on `mInteraction` before the
 * call that asks for them.
 */
#include "forest/model/lesmiry/E_LesOddPlochy.h"

#include "forest/model/tests/E_LesOddOperaceTestPrvky.h"
#include "forest/model/obec/ELesObecVlastnosti.h"

namespace {

using platform::ui::Answer;

class PlochyTest : public OperaceTest
{
protected:
    PlochyTest() : mSkupina(Skupina(QStringLiteral("1"), 2.0)) {}

    /// The group area changes from `stara` to `nova`.
    void ZmenPlochu(double stara, double nova)
    {
        O::StaraPlocha(*mSkupina) = stara;
        mSkupina->SetPlocha(nova);
        RozpocitejZmenuPlochy(*mSkupina);
    }
    // Colours a property aqua, the mark that several tests use for a value entered by hand or to
    // be kept. The properties are created first so that there is one to colour.
    static void Modra(TObecnyLesniPrvek *prvek, const char *prop)
    {
        prvek->VytvorVlastnosti();
        NastavBarvuProperty(prvek, QString::fromLatin1(prop), clAqua);
    }

    TPorostniSkupina *mSkupina;
};

TEST_F(PlochyTest, AreaFromItsQuality)
{
    auto *b = Pridej<TBezlesi>(mPorost->BezlesiMN());
    O::Vymera(*b) = 2.125;
    O::Plocha0(*b) = 2.5;
    // Qualities 1 and 0 take the area from `Vymera`, the other two take `Plocha0`. 2.125 is exact
    // in binary, so it is a true tie, and 2.13 shows that it is rounded up and not to the even
    // digit.
    for (const auto &[kval, plocha] : {std::pair{1, 2.13}, {0, 2.13}, {2, 2.5}, {-1, 2.5}}) {
        // Every pass starts again from 7.0, so the old area checked below is the one held just
        // before the quality was set.
        b->SetPlocha(7.0);
        b->SetPropertyAsInteger(QStringLiteral("BZL_KVAL_Vypocet"), kval);
        EXPECT_DOUBLE_EQ(b->Plocha(), plocha) << kval;
        EXPECT_DOUBLE_EQ(O::StaraPlocha(*b), 7.0) << kval;
        EXPECT_EQ(O::KVAL_P(*b), kval);
    }
}

TEST_F(PlochyTest, GroupKeepsItsAreaWhenTheQualityGivesNone)
{
    // Quality 2 reads `Plocha0`, as in the test above. A zero there must not replace the 2.0 that
    // the group already has.
    O::Plocha0(*mSkupina) = 0.0;
    SetPSK_KVAL_BezVypoctu(*mSkupina, 2);
    EXPECT_DOUBLE_EQ(mSkupina->Plocha(), 2.0);
}

TEST_F(PlochyTest, StoreyAreasFollowTheGroupUnlessAqua)
{
    TEtaz *jedina = Etaz(mSkupina, QStringLiteral("1"), 2.0);
    Modra(jedina, "ETAZ_PS");
    ZmenPlochu(2.0, 3.0);
    EXPECT_DOUBLE_EQ(O::ETAZ_PS(*jedina), 2.0) << "one aqua storey keeps its area";
    NastavBarvuProperty(jedina, QStringLiteral("ETAZ_PS"), clInfoBk);
    // The old area is given as 2.0 again because the storey still holds 2.0 from the pass in which
    // it was aqua.
    ZmenPlochu(2.0, 3.0);
    EXPECT_DOUBLE_EQ(O::ETAZ_PS(*jedina), 3.0);

    TEtaz *druha = Etaz(mSkupina, QStringLiteral("2"), 1.0);
    O::PODIL_ET(*druha) = 25;
    Modra(jedina, "ETAZ_PS");
    // Both the area and the share are aqua here, and the area wins: 1.0 of 4.0 gives a share of
    // 25, and the share's colour turns yellow to show that it was recomputed.
    NastavBarvuProperty(jedina, QStringLiteral("PODIL_ET"), clAqua);
    O::ETAZ_PS(*jedina) = 1.0;
    ZmenPlochu(3.0, 4.0);
    EXPECT_DOUBLE_EQ(O::ETAZ_PS(*jedina), 1.0);
    EXPECT_EQ(O::PODIL_ET(*jedina), 25) << "share recomputed from the kept area";
    EXPECT_EQ(BarvaProperty(jedina, QStringLiteral("PODIL_ET")), clYellow);
    EXPECT_DOUBLE_EQ(O::ETAZ_PS(*druha), 1.0) << "4 × 25 %";
}

TEST_F(PlochyTest, InterventionAreasFollowWhenFlagged)
{
    TEtaz *e = Etaz(mSkupina, QStringLiteral("1"), 2.0);
    O::TV_P(*e) = 1.0;
    // The flag lets the area scale with the group: 1.0 × 3 / 2 = 1.5. `TBH_P` scales by the same
    // ratio, 0.5 to 0.75, although this test sets no flag for it.
    O::TV_PMenit(*e) = true;
    O::PRO_P(*e) = 1.0; // not flagged
    O::TBH_P(*e) = 0.5;
    ZmenPlochu(2.0, 3.0);
    EXPECT_DOUBLE_EQ(O::TV_P(*e), 1.5);
    EXPECT_DOUBLE_EQ(O::PRO_P(*e), 1.0);
    EXPECT_DOUBLE_EQ(O::TBH_P(*e), 0.75);
}

TEST_F(PlochyTest, ZeroOldAreaIsReportedUntilSilenced)
{
    TEtaz *e = Etaz(mSkupina, QStringLiteral("1"), 0.0);
    O::TV_P(*e) = 1.0;
    O::TV_PMenit(*e) = true;
    // With an old area of zero there is no ratio to scale by, so the user is told and the storey's
    // values stay. Two answers serve three passes: No turns `OznamovatNulovouPlochu` off, and the
    // third pass asks nothing.
    mInteraction->pushAnswer(Answer::Yes);
    mInteraction->pushAnswer(Answer::No);
    for (int i = 0; i < 3; ++i)
        ZmenPlochu(0.0, 3.0);
    EXPECT_EQ(PocetOtazek(), 2) << "asked again after Ano, never after Ne";
    EXPECT_FALSE(PrepinaceModelu().OznamovatNulovouPlochu);
    EXPECT_DOUBLE_EQ(O::ETAZ_PS(*e), 0.0);
    EXPECT_DOUBLE_EQ(O::TV_P(*e), 1.0);
    EXPECT_EQ(mInteraction->records().at(0).caption, QStringLiteral("Oznámení nulové plochy."));
}

TEST_F(PlochyTest, BlueFellingAreaAnsweredForAll)
{
    QList<TEtaz *> etaze;
    for (const char *oznaceni : {"1", "2"}) {
        TEtaz *e = Etaz(mSkupina, QString::fromLatin1(oznaceni), 1.0);
        O::PODIL_ET(*e) = 50;
        TDrevina *d = Drevina(e, QStringLiteral("SM"), 100);
        O::ZpZadTO(*d) = QStringLiteral("3");
        // Created here so that the colour of `DR_TO` can be read back at the end.
        d->VytvorVlastnosti();
        Modra(e, "TO_P_ZORVAN");
        etaze.append(e);
    }
    mInteraction->pushAnswer(Answer::NoToAll);
    // The old and new areas are equal, so the question comes from the aqua felling area and not
    // from a change of size.
    ZmenPlochu(2.0, 2.0);
    EXPECT_EQ(PocetOtazek(), 1) << "the second storey takes the answer given for all";
    // The refusal has to reach both storeys: the flag is clear, `ZpZadTO` has gone from 3 to 2 and
    // `DR_TO` is aqua.
    for (TEtaz *e : etaze) {
        EXPECT_FALSE(O::TO_PMenit(*e));
        TDrevina *d = operace::Dreviny(*e).first();
        EXPECT_EQ(O::ZpZadTO(*d), QStringLiteral("2"));
        EXPECT_EQ(BarvaProperty(d, QStringLiteral("DR_TO")), clAqua);
    }
}

TEST_F(PlochyTest, ReducedAreasAddUpToTheGroupArea)
{
    mSkupina->SetPlocha(4.0);
    TEtaz *holina = Etaz(mSkupina, QStringLiteral("0"), 1.0);
    O::ZAL_DRUH(*holina) = QStringLiteral("1");
    TEtaz *a = Etaz(mSkupina, QStringLiteral("1"), 1.5);
    TEtaz *b = Etaz(mSkupina, QStringLiteral("2"), 1.5);
    Drevina(a, QStringLiteral("SM"), 100);
    O::VEK(*a) = 50;
    O::ZAKM(*a) = 10;
    O::ZAKM(*b) = 5;
    O::VEK(*b) = 20;
    // The sums below hold only if the first storey counts as a clearing, so the test stops here if
    // it does not.
    ASSERT_TRUE(JeHolina(*holina));
    // The clearing keeps its 1.0 and the remaining 3.0 is split by area times `ZAKM`. The weights
    // are 1.5 × 10 = 15 and 1.5 × 5 = 7.5, which gives 2.0 and 1.0.
    RozpocitejETAZ_PP(*mSkupina);
    EXPECT_DOUBLE_EQ(O::ETAZ_PP(*holina), 1.0);
    EXPECT_DOUBLE_EQ(O::ETAZ_PP(*a), 2.0);
    EXPECT_DOUBLE_EQ(O::ETAZ_PP(*b), 1.0);
    EXPECT_TRUE(mSkupina->BylEditovan());
    EXPECT_TRUE(b->BylEditovan());
}

TEST_F(PlochyTest, ReducedAreasComputedWithoutWritingAreThoseStored)
{
    // A clearing of 1 ha and two storeys in a group of 4 ha.
    const struct
    {
        // In the second case the weights are 15 and 1.25 × 5 = 6.25, so 3.0 splits into 2.118 and
        // 0.882, stored as 2.12 and 0.88. In the third, the own areas add up to 3.75 and the
        // missing 0.25 goes to the 1.5 storey.
        qint32 ZakmA, ZakmB;
        double PlochaB;
        double Ocekavane[3];
    } pripady[] = {
        {10, 5, 1.5, {1.0, 2.0, 1.0}},
        {10, 5, 1.25, {1.0, 2.12, 0.88}},
        {0, 0, 1.25, {1.0, 1.75, 1.25}}, // none stocked: their own areas, the largest taking the rest
    };
    int cislo = 2;
    for (const auto &p : pripady) {
        // Numbering starts at 2 because the fixture's group is already 1.
        TPorostniSkupina *s = Skupina(QString::number(cislo++), 4.0);
        TEtaz *holina = Etaz(s, QStringLiteral("0"), 1.0);
        O::ZAL_DRUH(*holina) = QStringLiteral("1");
        TEtaz *a = Etaz(s, QStringLiteral("1"), 1.5);
        TEtaz *b = Etaz(s, QStringLiteral("2"), p.PlochaB);
        O::VEK(*a) = 50;
        O::VEK(*b) = 20;
        O::ZAKM(*a) = p.ZakmA;
        O::ZAKM(*b) = p.ZakmB;
        const QList<TEtaz *> etaze{holina, a, b};
        for (TEtaz *e : etaze) {
            // 9.0 matches no expected result, so any write would show. The edit marks are cleared
            // because a mark seen later must come from the calls under test.
            O::ETAZ_PP(*e) = 9.0;
            e->SetBylEditovan(false);
        }
        s->SetBylEditovan(false);

        const QList<double> spocitane = SpocteneETAZ_PP(*s);
        EXPECT_FALSE(s->BylEditovan());
        for (TEtaz *e : etaze) {
            EXPECT_DOUBLE_EQ(O::ETAZ_PP(*e), 9.0) << "nothing written";
            EXPECT_FALSE(e->BylEditovan());
        }
        RozpocitejETAZ_PP(*s);
        EXPECT_TRUE(s->BylEditovan());
        // Guards the indexing below, which relies on the list having the storeys in the order
        // clearing, a, b.
        ASSERT_EQ(spocitane.size(), 3);
        for (int i = 0; i < 3; ++i) {
            // Compared exactly, not within a tolerance: computing and storing must yield the very
            // same number.
            EXPECT_EQ(spocitane[i], O::ETAZ_PP(*etaze[i])) << p.ZakmB << ' ' << i;
            EXPECT_DOUBLE_EQ(spocitane[i], p.Ocekavane[i]) << p.ZakmB << ' ' << i;
        }
    }
    EXPECT_TRUE(SpocteneETAZ_PP(*mSkupina).isEmpty()) << "a group without storeys";
}

TEST_F(PlochyTest, GroupSettersReportWhatTheyCannotLoad)
{
    TEtaz *a = Etaz(mSkupina, QStringLiteral("1"), 2.0);
    TEtaz *b = Etaz(mSkupina, QStringLiteral("2"), 2.0);
    // Neither storey has a `TV_P` area, so the setter cannot tell where the value belongs. It
    // reports this and writes nothing.
    mSkupina->SetPropertyAsString(QStringLiteral("Skup_TV_P"), QStringLiteral("2"));
    ASSERT_EQ(Zpravy().size(), 1);
    EXPECT_TRUE(Zpravy().last().endsWith(QStringLiteral(" neni v Zorvanu předmýtní těžba. Ale v těžební mapě je.")));
    EXPECT_TRUE(Zpravy().last().startsWith(QStringLiteral(" Ve skupině ")));
    EXPECT_DOUBLE_EQ(O::TV_P(*a) + O::TV_P(*b), 0.0);

    O::PRO_P(*a) = 0.5;
    O::PRO_P(*b) = 0.5;
    SetSkup_PRO_P(*mSkupina, 1.0);
    EXPECT_TRUE(Zpravy().last().endsWith(QStringLiteral(" je prořezávka ve více etážích. To neumím načíst.")));
    EXPECT_DOUBLE_EQ(O::PRO_P(*a), 0.5);
    // With a single storey left holding `PRO_P`, the target is clear and the same call now
    // succeeds without a message.
    O::PRO_P(*b) = 0.0;
    SetSkup_PRO_P(*mSkupina, 1.0);
    EXPECT_DOUBLE_EQ(O::PRO_P(*a), 1.0);
    EXPECT_DOUBLE_EQ(Skup_TV_PRO_P(*mSkupina), 1.0);

    // The combined value can be read but not set. The count of three also proves that the
    // successful call above reported nothing.
    SetSkup_TV_PRO_P(*mSkupina, 1.0);
    EXPECT_TRUE(Zpravy().last().endsWith(QStringLiteral(" je kombinovaný zásah prořezávka - probírka. To neumím načíst.")));
    EXPECT_EQ(Zpravy().size(), 3);
}

TEST_F(PlochyTest, FellingAreaGoesToTheOldestStorey)
{
    TEtaz *mlada = Etaz(mSkupina, QStringLiteral("1"), 2.0);
    TEtaz *stara = Etaz(mSkupina, QStringLiteral("2"), 2.0);
    O::VEK(*mlada) = 30;
    // The older storey is deliberately the second one, so picking the first storey would fail.
    O::VEK(*stara) = 110;
    SetSkup_TO_P(*mSkupina, 1.2);
    EXPECT_DOUBLE_EQ(O::TO_P(*stara), 1.2);
    EXPECT_DOUBLE_EQ(O::TO_P(*mlada), 0.0);
    EXPECT_DOUBLE_EQ(Skup_TO_P(*mSkupina), 1.2);
}

TEST_F(PlochyTest, P0135AreaChosenByHatching)
{
    O::TO_P_P0135(*mSkupina) = 1.0;
    O::PRO_P_P0135(*mSkupina) = 2.0;
    O::TV_P_P0135(*mSkupina) = 3.0;
    O::TV_PRO_P_P0135(*mSkupina) = 4.0;
    O::PomRek_P_P0135(*mSkupina) = 5.0;
    // Each field holds a different value, so reading the wrong one shows at once. Codes 1 and
    // 31205 share the felling area, and 0 selects no field and reads as zero.
    for (const auto &[srafa, plocha] :
         {std::pair{1, 1.0}, {31205, 1.0}, {31110, 2.0}, {31109, 3.0}, {31046, 4.0}, {31350, 5.0}, {0, 0.0}}) {
        O::SRAFA(*mSkupina) = srafa;
        EXPECT_DOUBLE_EQ(mSkupina->GetPropertyAsString(QStringLiteral("Pl_Zasahu_P0135")).replace(u',', u'.').toDouble(),
                         plocha)
            << srafa;
    }
    SetPl_Zasahu_P0135(*mSkupina, 9.0); // SRAFA 0
    O::SRAFA(*mSkupina) = 31046;
    SetPl_Zasahu_P0135(*mSkupina, 6.0);
    EXPECT_DOUBLE_EQ(O::TV_PRO_P_P0135(*mSkupina), 6.0);
    // The three fields still hold 1 + 2 + 3 from the start of the test.
    EXPECT_DOUBLE_EQ(O::TO_P_P0135(*mSkupina) + O::PRO_P_P0135(*mSkupina) + O::TV_P_P0135(*mSkupina), 6.0)
        << "SRAFA 0 wrote nothing";
    VynulujZasahyP0135(*mSkupina);
    EXPECT_DOUBLE_EQ(O::TV_PRO_P_P0135(*mSkupina) + O::PomRek_P_P0135(*mSkupina) + O::TO_P_P0135(*mSkupina), 0.0);
}

TEST_F(PlochyTest, ApplyingP0135WithoutPercentageTakesAll)
{
    TEtaz *e = Etaz(mSkupina, QStringLiteral("1"), 2.0);
    TDrevina *d = Drevina(e, QStringLiteral("SM"), 100);
    O::TO_P_P0135(*mSkupina) = 1.5;
    // No percentage was set, so it becomes 100 and the whole 1.5 goes to the storey.
    UplatniZasahyP0135(*mSkupina);
    EXPECT_DOUBLE_EQ(O::Proc_P0135(*mSkupina), 100.0);
    EXPECT_DOUBLE_EQ(O::TO_P(*e), 1.5);

    // Half of 125 is a tie and goes to the even 62, unlike the area in the first test, where a tie
    // is rounded up.
    O::DR_TO(*d) = 125;
    O::ProcTO_P0135(*mSkupina) = 50.0;
    UplatniProcTO_P0135(*mSkupina);
    EXPECT_EQ(O::DR_TO(*d), 62) << "62.5 to the even number";
}

TEST_F(PlochyTest, AfforestationAreaSpreadOverTheLines)
{
    TEtaz *e = Etaz(mSkupina, QStringLiteral("1"), 2.0);
    TZalesneni *a = Zalesneni(e, QStringLiteral("SM"), 60);
    TZalesneni *b = Zalesneni(e, QStringLiteral("BK"), 30);
    // Each line gets its own percentage of the area, 60 % and 30 % of 2.0. The shares are not
    // stretched to fill 100, so 0.2 stays unassigned.
    e->SetPropertyAsString(QStringLiteral("ZAL_P_ZORVAN"), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(O::ZAL_P(*a), 1.2);
    EXPECT_DOUBLE_EQ(O::ZAL_P(*b), 0.6);
    EXPECT_TRUE(a->BylEditovan());
    O::ZAL_DR_P(*b) = 40;
    // Setting the same total again must still spread it anew, now with 40 % for the second line,
    // and the lines add up to the full 2.0.
    SetZAL_P_ZORVAN(*e, 2.0);
    EXPECT_DOUBLE_EQ(ZAL_P(*e), 2.0);
    EXPECT_DOUBLE_EQ(O::ZAL_P(*b), 0.8);
    EXPECT_DOUBLE_EQ(ZAL_P_ZORVAN(*e), 2.0);
}

TEST_F(PlochyTest, AfforestationKindAndFellingArea)
{
    TEtaz *e = Etaz(mSkupina, QStringLiteral("1"), 2.0);
    O::ZAL_DRUH(*e) = QStringLiteral("-");
    EXPECT_EQ(ZAL_DRUH(*e), QStringLiteral("-")) << "no lines: the stored kind";
    TZalesneni *z = Zalesneni(e, QStringLiteral("SM"), 100);
    O::ZAL_DRUH(*z) = QStringLiteral("3");
    EXPECT_EQ(ZAL_DRUH(*e), QStringLiteral("3")) << "a kind without digits reads the first line's";
    e->SetPropertyAsString(QStringLiteral("ZAL_DRUH"), QStringLiteral("2"));
    EXPECT_EQ(O::ZAL_DRUH(*z), QStringLiteral("2"));
    EXPECT_TRUE(z->BylEditovan());

    O::TO_P(*e) = 1.0;
    // The two areas start equal, and that equality is what makes the afforestation follow the
    // felling area. Setting 0.3 against 0.5 further down breaks the link.
    SetZAL_P(*e, 1.0);
    SetTO_P_ZAL(*e, 1.5);
    EXPECT_DOUBLE_EQ(ZAL_P(*e), 1.5) << "the afforestation followed the felling area";
    SetTO_P_ZAL(*e, 0.5);
    EXPECT_DOUBLE_EQ(ZAL_P(*e), 0.5);
    SetZAL_P(*e, 0.3);
    SetTO_P_ZAL(*e, 1.0);
    EXPECT_DOUBLE_EQ(ZAL_P(*e), 0.3) << "a different afforestation area stays";
}

TEST_F(PlochyTest, CompartmentFlagsAndCancellation)
{
    TEtaz *e = Etaz(mSkupina, QStringLiteral("1"), 2.0);
    O::TV_P(*e) = 2.0;
    O::TO_P(*e) = 1.0;
    // The leading blank must not keep the felling flag from being set.
    O::ZpZadTO(*Drevina(e, QStringLiteral("SM"), 100)) = QStringLiteral(" 3");
    TOddeleni &oddeleni = *mPorost->OwnerDilec()->OwnerOddeleni();
    NastavPriznakyMenit(oddeleni);
    EXPECT_TRUE(O::ETAZ_PSMenit(*e));
    EXPECT_TRUE(O::TV_PMenit(*e));
    EXPECT_FALSE(O::PRO_PMenit(*e));
    EXPECT_TRUE(O::TO_PMenit(*e));
    // The share is the felling area over the storey area, 1.0 / 2.0.
    SpoctiPodil_TO_P(oddeleni);
    EXPECT_DOUBLE_EQ(O::Podil_TO_P(*e), 0.5);
    // Cancelling clears the areas and also puts the afforestation kind back to a dash.
    ZrusVsechnyZasahy(oddeleni);
    EXPECT_DOUBLE_EQ(O::TV_P(*e) + O::TO_P(*e), 0.0);
    EXPECT_EQ(O::ZAL_DRUH(*e), QStringLiteral("-"));
}

} // namespace
