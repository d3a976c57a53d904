/*
 * Checks values derived from the tree of storeys, species lines, afforestation lines and stands:
 * age classes, damage degrees, site indexes, stocks, stocking, shares, areas and counts. The
 * helpers append elements with chosen inputs, and the results are read either from free functions
 * or from properties of the elements. Some of the functions only compute, while others write
 * shares or areas back into the lines, and for those the tests also check which line absorbs the
 * rounding rest. Many expected numbers follow by hand from the inputs set just above them.
 */
#include "forest/model/lesmiry/E_LesOddOdvozene.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/tabulky/SkupinyDrevin.h"
#include "platform/text/Rounding.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class OdvozeneTest : public ::testing::Test
{
protected:
    OdvozeneTest()
    {
        RegisterLesOddClasses();
        mEtaz = mLhc.AktualniEtazVzdy();
    }

    TDrevina *Drevina(const QString &kod, qint32 zast = 0)
    {
        // Nothing here deletes the line: from SetNextElement on it belongs to the storey's set,
        // and the pointer returned serves the test alone.
        auto *d = new TDrevina;
        mEtaz->DrevinaMN()->SetNextElement(d);
        d->SetDR_ZKR(kod);
        d->SetPropertyAsInteger(QStringLiteral("ZAST"), zast);
        return d;
    }
    // Share and area are set separately and need not agree, which lets a test start from a share
    // of 5 beside an area of 0.30 and see which of the two gets recomputed.
    TZalesneni *Zalesneni(const QString &kod, qint32 procento, const QString &plocha = QStringLiteral("0"))
    {
        auto *z = new TZalesneni;
        mEtaz->ZalesneniMN()->SetNextElement(z);
        z->SetZAL_DR(kod);
        z->SetPropertyAsInteger(QStringLiteral("ZAL_DR_P"), procento);
        z->SetPropertyAsString(QStringLiteral("ZAL_P"), plocha);
        return z;
    }
    TPorostniSkupina *Skupina(TPorost *porost, const QString &psk, const QString &plocha, qint32 ku = 0)
    {
        auto *s = new TPorostniSkupina;
        porost->PorostniSkupinaMN()->SetNextElement(s);
        s->SetPSK(psk);
        s->SetPropertyAsString(QStringLiteral("Plocha"), plocha);
        s->SetPropertyAsInteger(QStringLiteral("KU_KOD"), ku);
        return s;
    }
    // Reads a property as a real number; the integer getter could not tell areas such as 0.33 and
    // 0.34 apart.
    static double Realne(TElement *e, const char *prop) { return CisloVlastnosti(e, QString::fromLatin1(prop)); }

    platform::ui::ScopedInteraction mInteraction;
    TLHC mLhc;
    TEtaz *mEtaz = nullptr;
};

TEST_F(OdvozeneTest, StoreyAgeClassAndSlenderness)
{
    // A class covers ten years and begins one year after a full ten: 10 is still class 1, 11 is
    // class 2 and 125 is class 13. Age 0 has a class of its own, 0.
    for (const auto &[vek, stupen] : {std::pair{0, 0}, {1, 1}, {10, 1}, {11, 2}, {125, 13}}) {
        mEtaz->SetPropertyAsInteger(QStringLiteral("VEK"), vek);
        EXPECT_EQ(mEtaz->GetPropertyAsInteger(QStringLiteral("VekovyStupen")), stupen) << vek;
    }
    TDrevina *d = Drevina(QStringLiteral("SM"));
    d->SetPropertyAsInteger(QStringLiteral("VYSKA"), 24);
    // Height over diameter, 24 / 30 = 0.8. With no diameter there is nothing to divide by, and the
    // result is 1.
    EXPECT_DOUBLE_EQ(StihlKoef(*d), 1.0) << "no diameter";
    d->SetPropertyAsInteger(QStringLiteral("TLOUSTKA"), 30);
    EXPECT_DOUBLE_EQ(StihlKoef(*d), 0.8);
}

TEST_F(OdvozeneTest, TableValuesWithoutTablesAreNeutral)
{
    TDrevina *d = Drevina(QStringLiteral("SM"));
    d->SetPropertyAsInteger(QStringLiteral("VYSKA"), 20);
    d->SetPropertyAsInteger(QStringLiteral("TLOUSTKA"), 24);
    // No volume table leads to a volume of 0, and no code list leads to a species code being
    // accepted, so a model without tables still gives answers.
    EXPECT_EQ(HMOT(*d), 0.0) << "no volume tables loaded";
    EXPECT_TRUE(d->GetPropertyAsBoolean(QStringLiteral("DR_ZKRvPoradku"))) << "no code lists";
    EXPECT_TRUE(d->GetPropertyAsBoolean(QStringLiteral("Jehlicnaty")));
    EXPECT_FALSE(JeJehlicnatyKod(QStringLiteral("BK ")));
    EXPECT_TRUE(JeJehlicnatyKod(QStringLiteral(" DG")));
}

TEST_F(OdvozeneTest, DamageDegreeInTensNeverZero)
{
    auto *p = new TPoskozeni;
    Drevina(QStringLiteral("SM"))->PoskozeniMN()->SetNextElement(p);
    // A tenth rounded half to even and then raised to at least 1: 25 gives 2.5 and so 2, 35 gives
    // 3.5 and so 4, and 4 gives 0 and so 1.
    for (const auto &[r, r10] : {std::pair{4, 1}, {25, 2}, {35, 4}, {0, 1}, {61, 6}}) {
        p->SetPropertyAsInteger(QStringLiteral("POSKOZ_R"), r);
        EXPECT_EQ(p->GetPropertyAsInteger(QStringLiteral("POSKOZ_R10")), r10) << r;
    }
    // Writing the degree in tens stores ten times the value, so 3 reads back as 30.
    p->SetPropertyAsInteger(QStringLiteral("POSKOZ_R10"), 3);
    EXPECT_EQ(p->GetPropertyAsInteger(QStringLiteral("POSKOZ_R")), 30);
}

TEST_F(OdvozeneTest, RepeatedDamageCodesAreFreedKeepingTheFirst)
{
    TDrevina *d = Drevina(QStringLiteral("SM"));
    // The second 1 and the second 2 are the ones to go; the lines left keep their order.
    for (qint32 kod : {1, 2, 1, 3, 2}) {
        auto *p = new TPoskozeni;
        d->PoskozeniMN()->SetNextElement(p);
        p->SetPOSKOZ_D(kod);
    }
    OdstranDuplicitniPoskozeni(*d->PoskozeniMN());
    QList<qint32> kody;
    for (int i = 0; i < d->PoskozeniMN()->GetCount(); ++i)
        if (auto *p = dynamic_cast<TPoskozeni *>(d->PoskozeniMN()->GetElement(i)))
            kody << p->POSKOZ_D();
    EXPECT_EQ(kody, (QList<qint32>{1, 2, 3}));
}

TEST_F(OdvozeneTest, SiteIndexWritesAndAdmissibleRange)
{
    TDrevina *d = Drevina(QStringLiteral("SM"));
    // Fixes the species group first, since the table call below is given group 0 as a literal.
    ASSERT_EQ(SkupinaDreviny(QStringLiteral("SM")), 0);
    // A value from 1 to 9 is taken as a relative class and turned into an absolute index through
    // the decree's table. The values 28, 0, -4 and 10 in the loop below are stored as written.
    d->SetPropertyAsInteger(QStringLiteral("BON_A"), 5);
    EXPECT_EQ(d->GetPropertyAsInteger(QStringLiteral("BON_A")), qint32(platform::text::roundHalfEven(AbsBonitaDleVyhlasky(0, 5))))
        << "1 to 9 is a relative class";
    EXPECT_EQ(d->GetPropertyAsInteger(QStringLiteral("BON_RVyhl")), 5) << "the class reads back";
    for (qint32 v : {28, 0, -4, 10}) {
        d->SetPropertyAsInteger(QStringLiteral("BON_A"), v);
        EXPECT_EQ(d->GetPropertyAsInteger(QStringLiteral("BON_A")), v);
    }
    // The loop above left 10 in BON_A, so the 0 read next shows that an invalid class clears the
    // index and does not merely leave it alone.
    d->SetPropertyAsInteger(QStringLiteral("BON_RVyhl"), 12);
    EXPECT_EQ(d->GetPropertyAsInteger(QStringLiteral("BON_A")), 0) << "a class outside 0..9";

    // The admissible values are no plain range: 27 lies between the accepted 14 and 38 and is
    // still refused.
    for (const auto &[bonA, ok] : {std::pair{38, true}, {40, false}, {27, false}, {14, true}, {12, false}}) {
        d->SetPropertyAsInteger(QStringLiteral("BON_A"), bonA);
        EXPECT_EQ(JeBON_AvPoradku(*d), ok) << bonA;
    }
    TDrevina *mimo = Drevina(QStringLiteral("XYZ"));
    ASSERT_EQ(SkupinaDreviny(QStringLiteral("XYZ")), 14);
    EXPECT_TRUE(JeBON_AvPoradku(*mimo)) << "groups 13 and 14 take only 0";
    mimo->SetPropertyAsInteger(QStringLiteral("BON_A"), 20);
    EXPECT_FALSE(JeBON_AvPoradku(*mimo));
    EXPECT_EQ(BON_RVyhl(*mimo), 0);
}

/// A storey's totals sum the lines that have the property, whatever else
/// the set holds before, between or after them, whole and real properties
/// alike, as the set's own sum does.
TEST_F(OdvozeneTest, StoreyTotalsSumOnlyTheLinesThatHaveTheProperty)
{
    struct SoucetCase
    {
        const char *soucet;
        const char *vlastnost;
        const char *hodnoty[2];
        qint32 ocekavany;
    };
    // The last row tells when rounding happens: 2.3 + 2.4 = 4.7 gives 5, while rounding each line
    // first would give 2 + 2 = 4.
    const SoucetCase souctySCizim[] = {
        {"ZastoupeniDrevin", "ZAST", {"30", "45"}, 75},
        {"Etaz_ZAS_CELK", "DR_ZAS_CEL", {"300", "51"}, 351},
        {"Etaz_VYCETNI_ZAKLADNA", "VYCETNI_ZAKLADNA", {"2.3", "2.4"}, 5},
    };
    TPorostniSkupina &skupina = *mEtaz->OwnerPorostniSkupina();
    // D stands for a species line and C for a foreign element. Every pattern needs exactly two D,
    // because hodnoty holds two values and is indexed by the species lines found.
    for (const char *poradi : {"DCD", "CDD", "DDC", "CDCDC"}) {
        // Each pattern gets a storey of its own, so the lines of one order do not add to the
        // totals of the next.
        auto *etaz = new TEtaz;
        skupina.EtazMN()->SetNextElement(etaz);
        int drevin = 0;
        std::vector<TDrevina *> dreviny;
        for (const char *c = poradi; *c; ++c) {
            if (*c == 'C') {
                // A planting line, of a class without the species' properties,
                // put in place as only an insertion can.
                etaz->DrevinaMN()->InsertElement(etaz->DrevinaMN()->GetCount(), new TZalesneni);
                continue;
            }
            auto *d = new TDrevina;
            etaz->DrevinaMN()->SetNextElement(d);
            d->SetDR_ZKR(drevin++ ? QStringLiteral("BK") : QStringLiteral("SM"));
            dreviny.push_back(d);
        }
        for (const SoucetCase &c : souctySCizim) {
            // Guards the test itself: if the foreign class had the property too, its lines would
            // rightly be summed and the expected totals would mean nothing.
            ASSERT_FALSE(TZalesneni().HasProperty(QString::fromLatin1(c.vlastnost))) << c.vlastnost;
            for (size_t i = 0; i < dreviny.size(); ++i)
                dreviny[i]->SetPropertyAsString(QString::fromLatin1(c.vlastnost), QString::fromLatin1(c.hodnoty[i]));
            const QString soucet = QString::fromLatin1(c.soucet);
            EXPECT_EQ(etaz->GetPropertyAsInteger(soucet), c.ocekavany) << poradi << ' ' << c.soucet;
            EXPECT_EQ(etaz->GetPropertyAsInteger(soucet),
                      platform::text::roundHalfEvenToInt32(
                          etaz->DrevinaMN()->SumaProperty(QString::fromLatin1(c.vlastnost))))
                << poradi << ' ' << c.soucet;
        }
    }
}

TEST_F(OdvozeneTest, StoreyTotalsReducedAreaAndStocking)
{
    mEtaz->SetPropertyAsString(QStringLiteral("ETAZ_PS"), QStringLiteral("2"));
    mEtaz->SetPropertyAsString(QStringLiteral("ETAZ_PP"), QStringLiteral("1.6"));
    mEtaz->SetPropertyAsInteger(QStringLiteral("ZAKM"), 8);
    TDrevina *sm = Drevina(QStringLiteral("SM"), 60);
    sm->SetPropertyAsInteger(QStringLiteral("ZAS_TAB_HA"), 200);
    sm->SetPropertyAsInteger(QStringLiteral("DR_ZAS_CEL"), 300);
    sm->SetPropertyAsInteger(QStringLiteral("DR_TO"), 50);
    TDrevina *bk = Drevina(QStringLiteral("BK"), 40);
    bk->SetPropertyAsInteger(QStringLiteral("DR_ZAS_CEL"), 51);
    bk->SetPropertyAsInteger(QStringLiteral("DR_TV"), 20);

    EXPECT_EQ(mEtaz->GetPropertyAsInteger(QStringLiteral("Etaz_ZAS_CELK")), 351);
    EXPECT_EQ(mEtaz->GetPropertyAsInteger(QStringLiteral("ZastoupeniDrevin")), 100);
    // Total stock over table stock per hectare: 300 / 200 = 1.5.
    EXPECT_DOUBLE_EQ(RedukovanaPlochaDrDleZasoby(*sm), 1.5);
    EXPECT_NEAR(RedukovanaPlochaDrDleZasoby(*bk), 0.64, 1e-9) << "without a table stock: share of ETAZ_PP";
    // The sum over the species is 1.5 + 0.64 = 2.14. Spread over the storey area of 2 and taken in
    // tenths, it gives the stocking 10.7, which becomes 11 as a whole number.
    EXPECT_NEAR(RedukovanaPlochaEtDleZasoby(*mEtaz), 2.14, 1e-9);
    EXPECT_NEAR(PocitaneZakmeneniFlo(*mEtaz), 10.7, 1e-9);
    EXPECT_EQ(PocitaneZakmeneniInt(*mEtaz), 11);
    EXPECT_EQ(ZastoupenizRedukPl(*sm), 94) << "1.5 * 100 / (8 * 2 / 10)";
    EXPECT_EQ(NejmensiTabulkovaZasoba(*mEtaz), 0) << "BK has table stock 0";
    // The felling volume over the same table stock, 50 / 200.
    EXPECT_DOUBLE_EQ(RedukovanaPlochaDrevT0(*sm), 0.25);
    // Worked back from the table stock: 200 per hectare, times share 0.6, stocking 0.8 and area 2,
    // gives 192.
    EXPECT_EQ(DR_ZAS_CELzeZASTaZAKM(*sm), 192);
    EXPECT_EQ(TO_jehlicnata(*mEtaz->DrevinaMN()), 50);
    EXPECT_EQ(TV_listnata(*mEtaz->DrevinaMN()), 20);
    EXPECT_EQ(TV_jehlicnata(*mEtaz->DrevinaMN()), 0);

    // The reduced area must come out the same with the switch on. The function therefore has to
    // read the stock over bark and afterwards leave the switch as it found it.
    PrepinaceModelu().ZasobyBezKury = true;
    EXPECT_DOUBLE_EQ(RedukovanaPlochaDrDleZasoby(*sm), 1.5) << "read over bark";
    EXPECT_TRUE(PrepinaceModelu().ZasobyBezKury) << "the switch is put back";
    // This fixture does not reset the session, so the switch is turned off by hand before anything
    // else reads a stock.
    PrepinaceModelu().ZasobyBezKury = false;

    // An area this small counts as none; divided through, 2.14 / 0.004 would give an absurd
    // stocking.
    mEtaz->SetPropertyAsString(QStringLiteral("ETAZ_PS"), QStringLiteral("0.004"));
    EXPECT_EQ(PocitaneZakmeneniFlo(*mEtaz), 0.0) << "no storey area";

    // Subtree totals from the stand down.
    TPorost *porost = mEtaz->OwnerPorost();
    EXPECT_EQ(porost->GetPropertyAsInteger(QStringLiteral("ZasobaCelkem")), 351);
    // Both kinds of felling count: DR_TO 50 of SM and DR_TV 20 of BK.
    EXPECT_EQ(porost->GetPropertyAsInteger(QStringLiteral("TezbyCelkem")), 70);
}

TEST_F(OdvozeneTest, KindOfIntervention)
{
    TDrevina *d = Drevina(QStringLiteral("SM"));
    struct Pripad { qint32 tv, to; const char *tvP, *proP; qint32 druh; };
    // DR_TO alone gives 10. Volumes of both kinds with the larger area in TV_P give 11, and areas
    // without any volume give 12. An area of 0.004 is too small to count as an intervention.
    for (const Pripad &c : {Pripad{0, 10, "0", "0", 10}, Pripad{10, 10, "0.5", "0.2", 11}, Pripad{0, 0, "0.3", "0.3", 12},
                            Pripad{0, 0, "0", "0.004", 0}}) {
        d->SetPropertyAsInteger(QStringLiteral("DR_TV"), c.tv);
        d->SetPropertyAsInteger(QStringLiteral("DR_TO"), c.to);
        mEtaz->SetPropertyAsString(QStringLiteral("TV_P"), QString::fromLatin1(c.tvP));
        mEtaz->SetPropertyAsString(QStringLiteral("PRO_P"), QString::fromLatin1(c.proP));
        EXPECT_EQ(mEtaz->GetPropertyAsInteger(QStringLiteral("DruhVykonu")), c.druh) << c.tvP << " " << c.proP;
    }
}

TEST_F(OdvozeneTest, AfforestationAreaSpreadsByShareAndLargestTakesTheRest)
{
    TZalesneni *a = Zalesneni(QStringLiteral("SM"), 33);
    TZalesneni *b = Zalesneni(QStringLiteral("BK"), 33);
    TZalesneni *c = Zalesneni(QStringLiteral("DB"), 34);
    TZalesneniMN &mn = *mEtaz->ZalesneniMN();
    // Shares of 33, 33 and 34 divide 1.00 without a rest, so each line gets its own hundredths.
    // The lines must also be marked as edited.
    mn.SetPropertyAsString(QStringLiteral("PlochaZalesneni"), QStringLiteral("1.00"));
    EXPECT_DOUBLE_EQ(Realne(a, "ZAL_P"), 0.33);
    EXPECT_DOUBLE_EQ(Realne(b, "ZAL_P"), 0.33);
    EXPECT_DOUBLE_EQ(Realne(c, "ZAL_P"), 0.34);
    EXPECT_TRUE(a->BylEditovan());
    EXPECT_DOUBLE_EQ(PlochaZalesneni(mn), 1.0);
    EXPECT_DOUBLE_EQ(Pl_Jehlicnata(mn), 0.33);
    EXPECT_NEAR(Pl_Listnata(mn), 0.67, 1e-9);

    // Three shares of 33 give 0.33 each, 0.99 together. The remaining 0.01 has to go to one line,
    // and with equal shares that is the first.
    c->SetPropertyAsInteger(QStringLiteral("ZAL_DR_P"), 33);
    SetPlochaZalesneni(mn, 1.0);
    EXPECT_DOUBLE_EQ(Realne(a, "ZAL_P"), 0.34) << "first of the equal shares takes the rest";
    EXPECT_DOUBLE_EQ(PlochaZalesneni(mn), 1.0);
}

TEST_F(OdvozeneTest, AfforestationSharesFromAreas)
{
    TZalesneni *a = Zalesneni(QStringLiteral("SM"), 5, QStringLiteral("0.30"));
    TZalesneni *b = Zalesneni(QStringLiteral("BK"), 5, QStringLiteral("0.70"));
    DopoctiZAL_DR_PzPloch(*mEtaz->ZalesneniMN());
    EXPECT_EQ(a->GetPropertyAsInteger(QStringLiteral("ZAL_DR_P")), 30);
    EXPECT_EQ(b->GetPropertyAsInteger(QStringLiteral("ZAL_DR_P")), 70);

    // The areas add up to almost nothing, and shares computed from them would be meaningless, so
    // the 30 and 70 from the step before must stay.
    a->SetPropertyAsString(QStringLiteral("ZAL_P"), QStringLiteral("0.0002"));
    b->SetPropertyAsString(QStringLiteral("ZAL_P"), QStringLiteral("0.0002"));
    DopoctiZAL_DR_PzPloch(*mEtaz->ZalesneniMN());
    EXPECT_EQ(a->GetPropertyAsInteger(QStringLiteral("ZAL_DR_P")), 30) << "areas of 0.0004 change nothing";

    // Thirds: the largest share is topped up so the shares add up to 100.
    a->SetPropertyAsString(QStringLiteral("ZAL_P"), QStringLiteral("1"));
    b->SetPropertyAsString(QStringLiteral("ZAL_P"), QStringLiteral("1"));
    // The third line starts with share 0, so a full set of shares can come only from the areas.
    // Each third rounds to 33, and the first line takes the point still needed for 100.
    Zalesneni(QStringLiteral("DB"), 0, QStringLiteral("1"));
    DopoctiZAL_DR_PzPloch(*mEtaz->ZalesneniMN());
    EXPECT_EQ(a->GetPropertyAsInteger(QStringLiteral("ZAL_DR_P")), 34);
    EXPECT_EQ(ProcentoZalesneni(*mEtaz->ZalesneniMN()), 100);
}

TEST_F(OdvozeneTest, ClosingTheStoreyAfforestation)
{
    mEtaz->SetPropertyAsString(QStringLiteral("ZAL_P_ZORVAN"), QStringLiteral("1"));
    TZalesneni *a = Zalesneni(QStringLiteral("SM"), 60, QStringLiteral("0.6"));
    TZalesneni *b = Zalesneni(QStringLiteral("BK"), 30, QStringLiteral("0.3"));
    // Neither call may change anything yet. Areas are closed only when the shares make 100, and
    // shares only when the areas make up the storey's afforestation area, here 1.
    DoplnPlochyZalesneni(*mEtaz);
    EXPECT_DOUBLE_EQ(Realne(a, "ZAL_P"), 0.6) << "shares add up to 90 only";
    DoplnProcentaZalesneni(*mEtaz);
    EXPECT_EQ(a->GetPropertyAsInteger(QStringLiteral("ZAL_DR_P")), 60) << "areas add up to 0.9 only";

    // Now the shares are 60 + 40, so the areas are closed: the first line gets what the other
    // leaves of the storey's area, 1 - 0.3 = 0.7.
    b->SetPropertyAsInteger(QStringLiteral("ZAL_DR_P"), 40);
    DoplnPlochyZalesneni(*mEtaz);
    EXPECT_DOUBLE_EQ(Realne(a, "ZAL_P"), 0.7);
    EXPECT_TRUE(a->BylEditovan());
    // With areas of 0.7 + 0.3 the other direction opens: the first line's share becomes 100 - 30 =
    // 70.
    b->SetPropertyAsInteger(QStringLiteral("ZAL_DR_P"), 30);
    DoplnProcentaZalesneni(*mEtaz);
    EXPECT_EQ(a->GetPropertyAsInteger(QStringLiteral("ZAL_DR_P")), 70);
}

TEST_F(OdvozeneTest, ClosingTheAfforestationReadsTheStoreyAreaAndNeverGoesNegative)
{
    struct Pripad
    {
        const char *popis;
        const char *ulozena; // the storey's stored afforestation area; "0": none, the lines' sum stands for it
        std::vector<std::pair<qint32, const char *>> radky; // share, area
        bool plochy;       // DoplnPlochyZalesneni, else DoplnProcentaZalesneni
        qint32 podilPo;    // of the line that takes the rest
        double plochaPo;
    };
    // In the third row the rest would be 0.2 - 0.3 = -0.1, and in the fourth 100 - 120 = -20; both
    // lines keep what they had. In the second row the areas sum to 0.9, which then counts as the
    // storey's area, so the share is completed to 70 and the area stays 0.6.
    const Pripad pripady[] = {
        {"no stored area: the sum of the lines", "0", {{30, "0.3"}, {70, "0.7"}}, true, 70, 0.7},
        {"no stored area: the shares are completed", "0", {{30, "0.3"}, {60, "0.6"}}, false, 70, 0.6},
        {"a stored area below the other lines", "0.2", {{30, "0.3"}, {70, "0.7"}}, true, 70, 0.7},
        {"shares above 100 leave no rest", "0", {{60, "0.3"}, {60, "0.3"}, {60, "0.3"}}, false, 60, 0.3},
    };
    for (const Pripad &c : pripady) {
        // Lines left from the previous case would add to the sum that stands in for a storey area
        // of 0.
        for (TZalesneni *z : PrvkyMnoziny<TZalesneni>(mEtaz->ZalesneniMN()))
            mEtaz->ZalesneniMN()->FreeElement(z);
        mEtaz->SetPropertyAsString(QStringLiteral("ZAL_P_ZORVAN"), QString::fromLatin1(c.ulozena));
        // Only the last line added is checked, so a new case has to put the line that takes the
        // rest at the end.
        TZalesneni *posledni = nullptr;
        for (const auto &[podil, plocha] : c.radky)
            posledni = Zalesneni(QStringLiteral("SM"), podil, QString::fromLatin1(plocha));
        c.plochy ? DoplnPlochyZalesneni(*mEtaz) : DoplnProcentaZalesneni(*mEtaz);
        EXPECT_EQ(posledni->GetPropertyAsInteger(QStringLiteral("ZAL_DR_P")), c.podilPo) << c.popis;
        EXPECT_DOUBLE_EQ(Realne(posledni, "ZAL_P"), c.plochaPo) << c.popis;
    }
}

TEST_F(OdvozeneTest, ZeroSharesTakeOnePointFromTheLargest)
{
    TDrevina *a = Drevina(QStringLiteral("SM"), 0);
    TDrevina *b = Drevina(QStringLiteral("BK"), 60);
    TDrevina *c = Drevina(QStringLiteral("DB"), 60);
    // The point given to SM comes off one of the two lines of 60, so the sum stays 120.
    DoplnNuloveZastoupeni(*mEtaz->DrevinaMN());
    EXPECT_EQ(a->GetPropertyAsInteger(QStringLiteral("ZAST")), 1);
    EXPECT_EQ(b->GetPropertyAsInteger(QStringLiteral("ZAST")), 60);
    EXPECT_EQ(c->GetPropertyAsInteger(QStringLiteral("ZAST")), 59) << "the last of equals gives";

    // A giver with one point left keeps it: shares never go negative.
    c->SetPropertyAsInteger(QStringLiteral("ZAST"), 1);
    b->SetPropertyAsInteger(QStringLiteral("ZAST"), 0);
    a->SetPropertyAsInteger(QStringLiteral("ZAST"), 0);
    DoplnNuloveZastoupeni(*mEtaz->DrevinaMN());
    EXPECT_EQ(c->GetPropertyAsInteger(QStringLiteral("ZAST")), 1);
}

TEST_F(OdvozeneTest, SpeciesAreasAddUpToTheReducedArea)
{
    mEtaz->SetPropertyAsString(QStringLiteral("ETAZ_PP"), QStringLiteral("1.01"));
    TDrevina *a = Drevina(QStringLiteral("SM"), 33);
    TDrevina *b = Drevina(QStringLiteral("BK"), 67);
    // The share of SM is 1.01 * 0.33 = 0.3333, cut to 0.33; BK then has to hold 0.68 for the two
    // to make 1.01.
    RozpocitejPlochyDrevin(*mEtaz->DrevinaMN());
    EXPECT_NEAR(Realne(a, "PLOCHA_DREVINY") + Realne(b, "PLOCHA_DREVINY"), 1.01, 1e-9);
    EXPECT_NEAR(Realne(a, "PLOCHA_DREVINY"), 0.33, 1e-9);
}

TEST_F(OdvozeneTest, StandAreasAndForestLand)
{
    TPorost *porost = mEtaz->OwnerPorost();
    TPorostniSkupina *prvni = mEtaz->OwnerPorostniSkupina();
    prvni->SetPropertyAsString(QStringLiteral("Plocha"), QStringLiteral("1.254"));
    Skupina(porost, QStringLiteral("2"), QStringLiteral("0.5"));
    auto *bezlesi = new TBezlesi;
    porost->BezlesiMN()->SetNextElement(bezlesi);
    bezlesi->SetPropertyAsString(QStringLiteral("Plocha"), QStringLiteral("0.2"));
    auto *ostatni = new TOstatni;
    porost->OstatniMN()->SetNextElement(ostatni);
    ostatni->SetPropertyAsString(QStringLiteral("Plocha"), QStringLiteral("9"));

    // Group areas are rounded to hundredths before they are added: 1.25 + 0.5 = 1.75, and not
    // 1.754.
    EXPECT_NEAR(Realne(porost, "POR_P"), 1.75, 1e-9);
    EXPECT_NEAR(PlochaPUPFL(*porost), 1.95, 1e-9) << "other areas do not count";
    EXPECT_NEAR(PlochaPUPFL(*porost->OwnerDilec()), 1.95, 1e-9);
    EXPECT_NEAR(POR_P(mLhc), 1.75, 1e-9);
    // Added only after the checks above, because it counts as forest land and would raise their
    // 1.95 to 2.25.
    auto *jiny = new TJinyPozemek;
    porost->JinyPozemekMN()->SetNextElement(jiny);
    jiny->SetPropertyAsString(QStringLiteral("Plocha"), QStringLiteral("0.3"));
    EXPECT_NEAR(Realne(porost, "PlochaBezlesi"), 0.2, 1e-9);
    EXPECT_NEAR(PlochaBezlesi(*porost->OwnerDilec()), 0.2, 1e-9);
    // 2.25 of forest land less 1.75 of stand groups and 0.2 of non-forest land
    EXPECT_NEAR(Realne(porost, "PlochaJinychPozemku"), 0.3, 1e-9);

    prvni->SetPropertyAsString(QStringLiteral("PSK_V"), QStringLiteral("1.5"));
    EXPECT_EQ(prvni->GetPropertyAsString(QStringLiteral("PSK_V_XML")), QStringLiteral("1.5000"));
    EXPECT_EQ(prvni->GetPropertyAsString(QStringLiteral("PSK_P_XML")), QStringLiteral("1.25"))
        << "the stored area to hundredths";
    // The second group has no PSK_V and adds nothing.
    EXPECT_NEAR(POR_V(*porost), 1.5, 1e-9);
}

TEST_F(OdvozeneTest, AreaElementsAreCountedUpToTheCompartment)
{
    TPorost *porost = mEtaz->OwnerPorost();
    Skupina(porost, QStringLiteral("2"), QStringLiteral("0.5"));
    porost->BezlesiMN()->SetNextElement(new TBezlesi);
    porost->JinyPozemekMN()->SetNextElement(new TJinyPozemek);
    porost->OstatniMN()->SetNextElement(new TOstatni);
    auto *druhy = new TPorost;
    porost->OwnerDilec()->PorostMN()->SetNextElement(druhy);
    druhy->BezlesiMN()->SetNextElement(new TBezlesi);
    // a removed stand group is gone from the stand
    druhy->SmazanyPorostniSkupinaMN()->SetNextElement(new TPorostniSkupina);

    // Two stand groups and one element of each of the three other kinds. TOstatni is counted here,
    // although its area is left out of the forest land.
    EXPECT_EQ(PocetPlosnychPrvku(*porost), 5);
    EXPECT_EQ(druhy->GetPropertyAsInteger(QStringLiteral("PocetPlosnychPrvku")), 1);
    // The five elements of the first stand and the one of the second; the removed group is in
    // neither count.
    EXPECT_EQ(porost->OwnerDilec()->GetPropertyAsInteger(QStringLiteral("PocetPlosnychPrvku")), 6);
    EXPECT_EQ(PocetPlosnychPrvku(*porost->OwnerDilec()->OwnerOddeleni()), 6);
}

TEST_F(OdvozeneTest, CadastresOfTheStandGroups)
{
    TPorost *porost = mEtaz->OwnerPorost();
    TPorostniSkupina *prvni = mEtaz->OwnerPorostniSkupina();
    prvni->SetPropertyAsString(QStringLiteral("Plocha"), QStringLiteral("1"));
    prvni->SetPropertyAsInteger(QStringLiteral("KU_KOD"), 700);
    Skupina(porost, QStringLiteral("2"), QStringLiteral("2"), 800);
    Skupina(porost, QStringLiteral("3"), QStringLiteral("0.5"), 700);
    EXPECT_EQ(PocetKatastruZeSkupin(*porost), 2);
    // Rows follow the first appearance of a cadastre, and groups sharing one are added up: 1 + 0.5
    // = 1.5 for 700. Radek counts from 1, while GetElement further down counts from 0.
    EXPECT_EQ(porost->Pole()->Radek(1)->Klasifikator(), QStringLiteral("700"));
    EXPECT_DOUBLE_EQ(Realne(porost->Pole()->Radek(1), "ProPlocha"), 1.5);
    EXPECT_DOUBLE_EQ(Realne(porost->Pole()->Radek(2), "ProPlocha"), 2.0);
    EXPECT_EQ(PocetKatastruZeSkupin(*porost), 2) << "a refill starts over";
    EXPECT_DOUBLE_EQ(Realne(porost->Pole()->Radek(1), "ProPlocha"), 1.5);

    for (int i = 0; i < 40; ++i)
        Skupina(porost, QStringLiteral("%1").arg(10 + i), QStringLiteral("1"), 1000 + i);
    EXPECT_EQ(PocetKatastruZeSkupin(*porost), 42) << "more cadastres than the 40 rows";
    // Stops the test before index 41 is read from a shorter table. That row is the last of the 42
    // and must belong to the last group added, 1000 + 39.
    ASSERT_EQ(porost->Pole()->GetCount(), 42);
    EXPECT_EQ(static_cast<TRadekPole *>(porost->Pole()->GetElement(41))->Klasifikator(), QStringLiteral("1039"));
}

TEST_F(OdvozeneTest, ManagementSetRulesFromTheCodeLists)
{
    mEtaz->SetPropertyAsInteger(QStringLiteral("HS"), 5);
    // With no lists to ask, the storey is held to require MZD and the haulage code falls back to
    // "D".
    EXPECT_TRUE(HSPozadujeMZD(*mEtaz)) << "no code lists";
    EXPECT_EQ(ODVOZ_TEZzHS(*mEtaz), QStringLiteral("D"));

    auto *ciselnik = new TCiselNexor;
    ciselnik->SetName(QStringLiteral("CiselNexor"));
    mLhc.PridejPomocneDite(ciselnik);
    auto *hs = new TCisHs;
    // A row for set 5, the storey's set, with a haulage code other than the default, so "I" can
    // come only from this row.
    hs->mCISLO_HS = 5;
    hs->mODVOZ_TEZ = QStringLiteral("I");
    ciselnik->CisHsMN()->SetNextElement(hs);
    EXPECT_EQ(ODVOZ_TEZzHS(*mEtaz), QStringLiteral("I"));
    EXPECT_EQ(ciselnik->CisHsMN()->AktualniPrvek(), hs) << "the found row becomes current";
    EXPECT_TRUE(HSPozadujeMZD(*mEtaz));
    // The set's permission of fellings under 80 years decides, not its MZD share.
    hs->mMZD = 0;
    hs->mPovolenaTezbaPod80DleObmyti = QStringLiteral("N");
    EXPECT_FALSE(HSPozadujeMZD(*mEtaz));
    // Set 6 has no row. The default returns, and the current row must become null so that the row
    // of set 5 is not mistaken for the one found.
    mEtaz->SetPropertyAsInteger(QStringLiteral("HS"), 6);
    EXPECT_EQ(ODVOZ_TEZzHS(*mEtaz), QStringLiteral("D"));
    EXPECT_EQ(ciselnik->CisHsMN()->AktualniPrvek(), nullptr);
}

} // namespace
