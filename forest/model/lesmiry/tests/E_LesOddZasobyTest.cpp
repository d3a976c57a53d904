/*
 * Checks how timber stock, shares, thinning, felling and increments of the species lines in one
 * storey are worked out from each other. A test sets areas on the storey or its group, adds lines,
 * and marks cells aqua to say which figure was typed in; the calculation takes that figure as
 * given and derives the others. Lines without descriptors have no colours and name their way of
 * entry in a text property instead. Questions are answered from a queue filled beforehand, and the
 * bark switch is model-wide state that the calculations must hand back as they found it.
 */
#include "forest/model/lesmiry/E_LesOddZasoby.h"

#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddOdvozene.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/obec/ELesObecPomocne.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "framework/elements/E_Class.h"
#include "platform/data/Table.h"
#include "platform/text/Rounding.h"
#include "forest/model/tests/CiselnikTestTabulky.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

using platform::ui::Answer;
using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// The literals hold Czech letters in UTF-8, so a Latin-1 conversion would garble the compared
// messages.
QString Q(const char *text)
{
    return QString::fromUtf8(text);
}

class ZasobyTest : public ::testing::Test
{
protected:
    ZasobyTest()
    {
        RegisterLesOddClasses();
        mEtaz = mLhc.AktualniEtazVzdy();
        mSkupina = mEtaz->OwnerPorostniSkupina();
    }

    /// A species line; with descriptors (all cells clInfoBk) unless `bezVlastnosti`.
    TDrevina *Drevina(const char *kod, qint32 zast, bool bezVlastnosti = false)
    {
        auto *d = new TDrevina;
        mEtaz->DrevinaMN()->SetNextElement(d);
        d->SetDR_ZKR(Q(kod));
        Cele(d, "ZAST", zast);
        // A line without descriptors cannot be coloured, so its way of entry is read from
        // ZPZADZAS; tests that set that text ask for such lines.
        if (!bezVlastnosti)
            d->VytvorVlastnosti();
        return d;
    }
    static void Cele(TElement *e, const char *prop, qint32 value) { e->SetPropertyAsInteger(Q(prop), value); }
    static qint32 Cele(TElement *e, const char *prop) { return e->GetPropertyAsInteger(Q(prop)); }
    // Real numbers are written as text, through the same string property that a form would use,
    // and are turned back into a number by CisloVlastnosti.
    static void Realne(TElement *e, const char *prop, double value)
    {
        e->SetPropertyAsString(Q(prop), FloatToText(value));
    }
    static double Realne(TElement *e, const char *prop) { return CisloVlastnosti(e, Q(prop)); }
    // Aqua is the mark of a value typed in by hand: it selects the way of entry and protects the
    // cell from being overwritten.
    static void Modra(TDrevina *d, const char *prop) { NastavBarvuProperty(d, Q(prop), clAqua); }
    static TBarva Barva(TDrevina *d, const char *prop) { return BarvaProperty(d, Q(prop)); }
    /// Clears the edit marks, so a test sees what one operation marks.
    void Nezmeneno() { mLhc.ZrusEditaciRekurz(); }
    // Keeps the order of recording, so last() is the latest record of that kind. Records pile up
    // during a test, which is why some tests compare counts before and after.
    [[nodiscard]] QList<platform::ui::ScriptedInteraction::Record> Zaznamy(Kind kind) const
    {
        QList<platform::ui::ScriptedInteraction::Record> result;
        for (const auto &r : mInteraction->records())
            if (r.kind == kind)
                result << r;
        return result;
    }

    platform::ui::ScopedInteraction mInteraction;
    TLHC mLhc;
    TEtaz *mEtaz = nullptr;
    TPorostniSkupina *mSkupina = nullptr;
};

/// Turns the bark switch on for a test and off again.
struct SwitchOn
{
    SwitchOn() { PrepinaceModelu().ZasobyBezKury = true; }
    // Sets the switch to off and not to its earlier value, so the guard belongs where the switch
    // was off before and must not be nested.
    ~SwitchOn() { PrepinaceModelu().ZasobyBezKury = false; }
};

// ---- the bark switch and the write forms ----

TEST_F(ZasobyTest, StockPropertiesReadAndWriteUnderBarkWhileTheSwitchIsOn)
{
    TDrevina *d = Drevina("SM", 100);
    for (const char *prop : {"DR_ZAS_HA", "DR_ZAS_CEL", "ZAS_TAB_HA", "DR_TO", "DR_TV", "TL24_36"}) {
        // Written with the switch off, so 110 is stored as it is. Under bark means divided by 1.1:
        // 110 / 1.1 = 100, and a write of 100 is multiplied back to 110.
        Cele(d, prop, 110);
        {
            const SwitchOn on;
            EXPECT_EQ(Cele(d, prop), 100) << prop << ": 110 over bark reads 100 under bark";
            Cele(d, prop, 100);
        }
        EXPECT_EQ(Cele(d, prop), 110) << prop << ": a written 100 is stored over bark";
    }
    Cele(d, "POCET_KMENU", 110);
    const SwitchOn on;
    EXPECT_EQ(Cele(d, "POCET_KMENU"), 110) << "stem counts have no bark";
}

TEST_F(ZasobyTest, EditedWriteFormsMarkOnlyOnAChangeAndZorvanNever)
{
    TDrevina *d = Drevina("SM", 100);
    Cele(d, "DR_ZAS_HA", 200);
    Realne(d, "VYCETNI_ZAKLADNA", 30.5);
    struct Case
    {
        const char *prop;
        double value;
        bool marks;
    };
    // The cases run one after another on the same line, so each is compared with what the previous
    // one left: 200 equals the start value, 210 is a change, and the ZORVAN form then stores 250
    // without a mark.
    for (const Case &c : {Case{"DR_ZAS_HAed", 200, false}, Case{"DR_ZAS_HAed", 210, true},
                          Case{"DR_ZAS_HA_ZORVAN", 250, false}, Case{"VYCETNI_ZAKLADNAed", 30.5, false},
                          Case{"VYCETNI_ZAKLADNAed", 31.25, true}, Case{"VYCETNI_ZAKLADNA_ZORVAN", 12, false}}) {
        // Without this a mark from an earlier case would still be there and hide a missing or
        // unwanted one.
        Nezmeneno();
        Realne(d, c.prop, c.value);
        EXPECT_EQ(d->BylEditovan(), c.marks) << c.prop << " " << c.value;
        EXPECT_DOUBLE_EQ(Realne(d, c.prop), c.value) << "reading gives the plain property";
    }
    // The ZORVAN form sets no mark but does reach the plain property.
    EXPECT_EQ(Cele(d, "DR_ZAS_HA"), 250);
}

// ---- recomputing one line ----

TEST_F(ZasobyTest, LineRecomputationWorksOverBarkAndLeavesTheSwitchOn)
{
    Realne(mEtaz, "ETAZ_PS", 2.0);
    TDrevina *d = Drevina("SM", 100);
    Modra(d, "DR_ZAS_CEL");
    // The aqua total is what makes this line count as entered by total stock; the rest of the test
    // depends on that way.
    ASSERT_EQ(ZpZadZasT(*d), TZpZadZas::dleVsCel);
    Cele(d, "DR_ZAS_CEL", 440);
    Nezmeneno();
    {
        const SwitchOn on;
        VypoctiZasoby(*d);
        EXPECT_TRUE(PrepinaceModelu().ZasobyBezKury);
    }
    // Read after the guard has ended, so the stored value is seen; with the switch on the same
    // cell would read 220 / 1.1 = 200.
    EXPECT_EQ(Cele(d, "DR_ZAS_HA"), 220) << "440 / 2 over bark, not under bark";
    EXPECT_TRUE(d->BylEditovan());
}

TEST_F(ZasobyTest, TotalStockGivenOnAStoreyWithoutAreaStillSetsTheStemCount)
{
    Realne(mEtaz, "ETAZ_PS", 0.0);
    TDrevina *d = Drevina("SM", 100);
    // Diameter and height are what HMOT_vratTab1 needs to find the volume of the mean tree.
    Cele(d, "TLOUSTKA", 30);
    Cele(d, "VYSKA", 25);
    Modra(d, "DR_ZAS_CEL");
    Cele(d, "DR_ZAS_CEL", 500);
    Cele(d, "DR_ZAS_HA", 123);
    Realne(d, "VYCETNI_ZAKLADNA", 17.0);
    const double hmot = HMOT_vratTab1(*d);
    ASSERT_GT(hmot, 0.0001) << "the yield tables know the mean tree";
    // With no area the total cannot be turned into a per-hectare figure, so 123 and 17.0 must
    // survive. The stem count needs no area: it is the total divided by the volume of one tree.
    VypoctiZasoby(*d);
    EXPECT_EQ(Cele(d, "DR_ZAS_HA"), 123);
    EXPECT_DOUBLE_EQ(Realne(d, "VYCETNI_ZAKLADNA"), 17.0);
    EXPECT_EQ(Cele(d, "POCET_KMENU"), qint32(platform::text::roundHalfEven(500 / hmot)));
    EXPECT_GT(Cele(d, "POCET_KMENU"), 0);
}

TEST_F(ZasobyTest, DiameterClassesAddUpWithoutTheSelectionClass)
{
    TDrevina *d = Drevina("BK", 100);
    const char *tridy[] = {"TVyb", "TL8_16", "TL16_24", "TL24_36", "TL36_52", "TL52_72", "TL72_plus"};
    // Powers of two make the sum tell which classes went in. All seven give 127; 126 means that
    // just TVyb, with the value 1, was left out.
    for (int i = 0; i < 7; ++i)
        Cele(d, tridy[i], 1 << i);
    ZasobaZTloustkovychStupnu(*d);
    EXPECT_EQ(Cele(d, "DR_ZAS_CEL"), 126);
}

// ---- shares from stock ----

TEST_F(ZasobyTest, SharesFromStockTopTheLargestShareUpWithoutAsking)
{
    Realne(mEtaz, "ETAZ_PP", 1.0);
    TDrevina *a = Drevina("SM", 40);
    TDrevina *b = Drevina("BK", 30);
    for (TDrevina *d : {a, b}) {
        // Equal total and table stocks give both lines the same computed share of 50. The aqua 30
        // of the second line is kept, which leaves 50 + 30 = 80, and the missing 20 goes to the
        // larger share, making it 70.
        Cele(d, "ZAS_TAB_HA", 100);
        Cele(d, "DR_ZAS_CEL", 100);
        Modra(d, "DR_ZAS_CEL"); // both by total stock: no line by share
    }
    Modra(b, "ZAST"); // typed in: kept in the recomputation
    Nezmeneno();
    VypoctiZastoupeni(*mEtaz);
    EXPECT_EQ(Cele(a, "ZAST"), 70) << "50 from stock, then the rest to 100";
    EXPECT_EQ(Cele(b, "ZAST"), 30);
    // A sum of 80 is still close enough to 100 to be corrected without a question.
    EXPECT_TRUE(Zaznamy(Kind::Repeated).isEmpty());
    EXPECT_TRUE(a->BylEditovan());
    // The second line kept its 30, and a value that did not change leaves no edit mark.
    EXPECT_FALSE(b->BylEditovan());
}

TEST_F(ZasobyTest, FarFromHundredAsksAndNoRestoresEveryShare)
{
    for (bool ano : {false, true}) {
        SCOPED_TRACE(ano);
        // The second round needs fresh lines, because the first one may have changed shares and
        // colours.
        mEtaz->DrevinaMN()->Vyprazdni();
        TDrevina *a = Drevina("SM", 20);
        TDrevina *b = Drevina("BK", 20);
        for (TDrevina *d : {a, b}) {
            // With both shares typed in nothing is recomputed from stock, so the sum stays at 20 +
            // 20 = 40.
            Modra(d, "ZAST");
            Modra(d, "DR_ZAS_CEL");
        }
        // The answer has to be queued before the call, since a question without one throws
        // UnscriptedQuestion.
        mInteraction->pushAnswer(ano ? Answer::Yes : Answer::No);
        VypoctiZastoupeni(*mEtaz);
        const auto otazky = Zaznamy(Kind::Repeated);
        ASSERT_FALSE(otazky.isEmpty());
        EXPECT_EQ(otazky.last().caption, Q("Dotaz na změnu zastoupení."));
        EXPECT_EQ(otazky.last().text,
                  Q("Součet zastoupení jednotlivých dřevin je roven 40, a měl by být 100\nMá se zastoupení přesto změnit?"));
        // After yes the first of the equal largest shares takes the missing 60, 20 + 60 = 80.
        // After no the share and its aqua colour stay as they were.
        EXPECT_EQ(Cele(a, "ZAST"), ano ? 80 : 20);
        EXPECT_EQ(Cele(b, "ZAST"), 20);
        EXPECT_EQ(Barva(a, "ZAST"), ano ? clYellow : clAqua) << "a replaced hand value turns yellow";
    }
}

// ---- spreading a storey total ----

TEST_F(ZasobyTest, StoreyTotalSpreadsByShareAndTheFirstLargestTakesTheRest)
{
    Realne(mEtaz, "ETAZ_PS", 2.0);
    QList<TDrevina *> dreviny = {Drevina("SM", 33), Drevina("BK", 33), Drevina("JD", 33)};
    // Writing this property is the command that spreads the total. Each line gets 1000 × 33 % =
    // 330, and the 10 left over go to the first of the equal shares.
    Cele(mEtaz, "Etaz_ZAS_CELKRozpocit", 1000);
    const qint32 ocekavane[] = {340, 330, 330};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Cele(dreviny[i], "DR_ZAS_CEL"), ocekavane[i]);
        EXPECT_EQ(Cele(dreviny[i], "DR_ZAS_HA"), ocekavane[i] / 2);
        // The spread figure now counts as the given one and turns aqua; the per-hectare value,
        // halved by the 2 ha, gets the colour of a computed cell.
        EXPECT_EQ(Barva(dreviny[i], "DR_ZAS_CEL"), clAqua);
        EXPECT_EQ(Barva(dreviny[i], "DR_ZAS_HA"), clInfoBk);
    }
    EXPECT_EQ(Cele(mEtaz, "Etaz_ZAS_CELKRozpocit"), 1000) << "reading gives the storey total";

    // The same from the other side: 99 for each line and the remaining 3 to the first, 102 per
    // hectare. Now the total is derived, 102 × 2 = 204, and aqua moves to the per-hectare cell.
    Cele(mEtaz, "Etaz_ZAS_HARozpocit", 300);
    EXPECT_EQ(Cele(dreviny[0], "DR_ZAS_HA"), 102);
    EXPECT_EQ(Cele(dreviny[0], "DR_ZAS_CEL"), 204);
    EXPECT_EQ(Barva(dreviny[0], "DR_ZAS_HA"), clAqua);
}

TEST_F(ZasobyTest, SpreadingKeepsPerHectareValuesConsistentAndSafe)
{
    // A negative rest is cut to 0 before the per-hectare value follows.
    Realne(mEtaz, "ETAZ_PS", 2.0);
    // Three shares of 100 give each line the full 10, which is 20 too much. The first line has to
    // absorb that, 10 - 20 = -10, and ends at 0.
    TDrevina *a = Drevina("SM", 100);
    TDrevina *b = Drevina("BK", 100);
    Drevina("JD", 100);
    Cele(mEtaz, "Etaz_ZAS_CELKRozpocit", 10);
    EXPECT_EQ(Cele(a, "DR_ZAS_CEL"), 0);
    EXPECT_EQ(Cele(a, "DR_ZAS_HA"), 0);
    // A storey without area keeps the per-hectare values.
    Realne(mEtaz, "ETAZ_PS", 0.0);
    Cele(b, "DR_ZAS_HA", 77);
    // The second line does not absorb the rest, so it gets the whole 600, while its 77 cannot be
    // recomputed by dividing by an area of 0.
    Cele(mEtaz, "Etaz_ZAS_CELKRozpocit", 600);
    EXPECT_EQ(Cele(b, "DR_ZAS_CEL"), 600);
    EXPECT_EQ(Cele(b, "DR_ZAS_HA"), 77);
}

TEST_F(ZasobyTest, FellingFromAreasOnlyWhereTheColourAllows)
{
    Realne(mEtaz, "TO_P", 2.0);
    Realne(mEtaz, "TBH_P", 1.0);
    Cele(mEtaz, "ProcentoTBH", 50);
    TDrevina *a = Drevina("SM", 50);
    TDrevina *b = Drevina("BK", 50);
    for (TDrevina *d : {a, b}) {
        Cele(d, "DR_ZAS_HA", 100);
        Cele(d, "DR_TO", 7);
    }
    Modra(b, "DR_TO");
    Nezmeneno();
    // The felled area is TO_P plus the given percentage of TBH_P: 2.0 + 1.0 × 50 % = 2.5 ha, times
    // 100 per hectare gives 250. The aqua 7 of the second line is kept.
    VypoctiDR_TOPoTBH(*mEtaz);
    EXPECT_EQ(Cele(a, "DR_TO"), 250);
    EXPECT_EQ(Cele(b, "DR_TO"), 7);
    // Both lines are marked as edited, also the one whose volume was kept.
    EXPECT_TRUE(a->BylEditovan() && b->BylEditovan());
}

// ---- ways of entry ----

TEST_F(ZasobyTest, ThinningWayReadsByPercentageUnlessTwoOrThree)
{
    TDrevina *d = Drevina("SM", 100);
    // The digit is trimmed before it is read, so " 2" counts as 2. Blank, "1" and unknown text
    // fall back to the percentage.
    for (const auto &[text, zpusob] : {std::pair{"", TZpZadTV::TVDleProc}, {"1", TZpZadTV::TVDleProc},
                                       {"x", TZpZadTV::TVDleProc}, {" 2", TZpZadTV::TVDleHA},
                                       {"3", TZpZadTV::TVDleCEL}}) {
        d->SetPropertyAsString(Q("ZpZadTV"), Q(text));
        EXPECT_EQ(ZpZadTVT(*d), zpusob) << text;
    }
    // Writing the way by its name stores the matching digit.
    d->SetPropertyAsString(Q("ZpZadTVT"), Q("TVDleCEL"));
    EXPECT_EQ(d->GetPropertyAsString(Q("ZpZadTV")), Q("3"));
}

TEST_F(ZasobyTest, StockWayFollowsSelectionForestThenColoursThenText)
{
    TDrevina *barvy = Drevina("SM", 50);
    TDrevina *text = Drevina("BK", 50, true);
    EXPECT_EQ(ZpZadZasT(*barvy), TZpZadZas::dleNevim) << "no aqua cell";
    // Two aqua cells at once: the stem count takes precedence over the per-hectare stock.
    Modra(barvy, "DR_ZAS_HA");
    Modra(barvy, "POCET_KMENU");
    EXPECT_EQ(ZpZadZasT(*barvy), TZpZadZas::DleKmenu);
    // The text line has no colours, so the digit decides; 7 is not a known way and gives dleNevim.
    for (const auto &[zpusob, ocekavany] : {std::pair{"2", TZpZadZas::dleVsCel}, {"5", TZpZadZas::dleZastVolne},
                                            {"7", TZpZadZas::dleNevim}}) {
        text->SetPropertyAsString(Q("ZPZADZAS"), Q(zpusob));
        EXPECT_EQ(ZpZadZasT(*text), ocekavany) << zpusob;
    }
    // The selection forest is set on the stand above the storey and overrides both the colours and
    // the text.
    mEtaz->OwnerPorost()->SetPropertyAsString(Q("Vyb_Les"), Q("A"));
    EXPECT_EQ(ZpZadZasT(*barvy), TZpZadZas::dleVyb_LesZelvory);
    EXPECT_EQ(ZpZadZasT(*text), TZpZadZas::dleVyb_LesZelvory);
}

TEST_F(ZasobyTest, CheckValuesFollowTheWayOfEntryAndFallBackToTheTables)
{
    TDrevina *d = Drevina("SM", 100, true);
    Cele(mEtaz, "ZAKM", 10);
    Cele(d, "TLOUSTKA", 30);
    Cele(d, "VYSKA", 25);
    Cele(d, "DR_ZAS_HA", 150);
    Cele(d, "DR_ZAS_CEL", 400);
    const qint32 haZTabulek = VypoctenaDR_ZAS_HAzTabulek(*d);
    ASSERT_GT(haZTabulek, 0);
    // ha and cel are the expected results of the two check functions, and zpravy is the number of
    // new messages that both calls together may add.
    struct Case
    {
        const char *zpusob;
        double plocha;
        qint32 ha, cel; // -1: the table value
        qint64 zpravy;
    };
    // Way 1 starts from the 150 per hectare, so the total is 150 × 2 = 300; way 3 starts from the
    // total, 400 / 2 = 200. Way 2 with no area cannot divide and takes the table value per hectare
    // with one message. Way 6 has no total of its own, and the unknown way 9 falls back twice,
    // hence two messages. A blank way uses the tables silently.
    for (const Case &c : {Case{" ", 2.0, haZTabulek, -1, 0}, Case{"1", 2.0, 150, 300, 0}, Case{"6", 2.0, 150, -1, 1},
                          Case{"3", 2.0, 200, 400, 0}, Case{"2", 0.0, -1, 400, 1}, Case{"9", 2.0, -1, -1, 2}}) {
        SCOPED_TRACE(c.zpusob);
        Realne(mEtaz, "ETAZ_PS", c.plocha);
        d->SetPropertyAsString(Q("ZPZADZAS"), Q(c.zpusob));
        const qint64 zprav = Zaznamy(Kind::Message).size();
        EXPECT_EQ(KontrolniDR_ZAS_HADleETAZ_PS(*d), c.ha < 0 ? VypoctenaDR_ZAS_HAzTabulek(*d) : c.ha);
        EXPECT_EQ(KontrolniDR_ZAS_CEL(*d), c.cel < 0 ? VypoctenaDR_ZAS_CELzTabulekDleETAZ_PS(*d) : c.cel);
        const auto zpravy = Zaznamy(Kind::Message);
        ASSERT_EQ(zpravy.size() - zprav, c.zpravy);
        // Way 2 also gives a message, but for the per-hectare value, so the text about the total
        // is checked just where the total fell back.
        if (c.cel < 0 && c.zpravy > 0) {
            EXPECT_TRUE(zpravy.last().text.endsWith(Q("Chybný zp.zad.zas.-Počítám DR_ZAS_CEL z tabulek.")));
        }
    }
}

// ---- thinning ----

TEST_F(ZasobyTest, ThinningFollowsTheLastAquaCell)
{
    Realne(mEtaz, "TV_P", 2.0);
    TDrevina *d = Drevina("SM", 100);
    Cele(d, "DR_ZAS_HA", 200);
    Cele(d, "N_ObjemHaTV", 30);
    Cele(d, "DR_TV", 50);
    // Both cells are aqua, and DR_TV, the later one, decides. The 50 m³ are kept, and the typed 30
    // per hectare is replaced by 50 / 2 = 25.
    Modra(d, "N_ObjemHaTV");
    Modra(d, "DR_TV");
    PrepocitejTV(*d);
    EXPECT_EQ(ZpZadTVT(*d), TZpZadTV::TVDleCEL);
    EXPECT_EQ(Cele(d, "N_ObjemHaTV"), 25);
    EXPECT_EQ(Cele(d, "N_ProcentoTV"), 12) << "25 / 200 = 12.5, half to even";
    EXPECT_EQ(Cele(d, "DR_TV"), 50);

    d->SetPropertyAsString(Q("ZpZadTV"), Q("3"));
    // With no thinning area the division is skipped and the per-hectare check value is 0.
    Realne(mEtaz, "TV_P", 0.0);
    EXPECT_EQ(KontrolniN_ObjemHaTV(*d), 0);
}

TEST_F(ZasobyTest, ThinningAreaRecomputesTheLinesOnlyOnAChange)
{
    Realne(mEtaz, "TV_P", 2.0);
    TDrevina *d = Drevina("SM", 100);
    Cele(d, "DR_ZAS_HA", 200);
    Cele(d, "N_ProcentoTV", 10);
    Nezmeneno();
    // The area equals the stored one, so the lines are not recomputed and DR_TV stays 0 although
    // 10 % is set.
    Realne(mEtaz, "TV_P_ZORVAN", 2.0);
    EXPECT_FALSE(d->BylEditovan());
    EXPECT_EQ(Cele(d, "DR_TV"), 0);
    // 200 × 10 % = 20 per hectare, times 3 ha gives 60.
    Realne(mEtaz, "TV_P_ZORVAN", 3.0);
    EXPECT_TRUE(d->BylEditovan());
    EXPECT_EQ(Cele(d, "DR_TV"), 60);
    EXPECT_DOUBLE_EQ(Realne(mEtaz, "TV_P"), 3.0);
}

// ---- felling ----

TEST_F(ZasobyTest, FellingAreaOfTheWholeGroupFellsTheWholeStock)
{
    mSkupina->SetPlocha(2.5);
    Realne(mEtaz, "TO_P", 1.0);
    TDrevina *a = Drevina("SM", 50);
    TDrevina *b = Drevina("BK", 50);
    for (TDrevina *d : {a, b}) {
        Cele(d, "DR_ZAS_HA", 100);
        Cele(d, "DR_ZAS_CEL", 250);
        Cele(d, "DR_TO", 3);
    }
    Modra(b, "DR_TO");
    // The felled area now equals the group's 2.5 ha, so the first line is felled with its full
    // stock of 250.
    Realne(mEtaz, "TO_P_ZORVAN", 2.5);
    EXPECT_EQ(Cele(a, "DR_TO"), 250);
    EXPECT_EQ(Cele(b, "DR_TO"), 3) << "a volume typed in stays";
    EXPECT_DOUBLE_EQ(Realne(mEtaz, "TO_P"), 2.5);

    // 2.505 is the area to 2 decimals but not to 3: 2.505 × 100 = 251 is cut to the stock.
    Realne(mEtaz, "TO_P_ZORVAN", 2.505);
    EXPECT_EQ(Cele(a, "DR_TO"), 250);
}

TEST_F(ZasobyTest, AfforestationAfterFellingFollowsTheFellingAreaByTheKindZAL_DRUHReads)
{
    mSkupina->SetPlocha(4.0);
    mEtaz->VytvorVlastnosti(); // cells that computations may overwrite
    // The felling area starts at 1.0, so that the later write of 2.0 is a real change for the
    // afforestation to follow.
    Realne(mEtaz, "TO_P", 1.0);
    mEtaz->SetPropertyAsString(Q("ZAL_DRUH"), Q("-"));
    mEtaz->ZalesneniMN()->SetNovyPrvek(Q("SM"));
    TZalesneni *z = mEtaz->AktualniZalesneni();
    z->SetPropertyAsString(Q("ZAL_DRUH"), Q("3")); // the storey's own kind has no digit: the line's counts
    z->SetPropertyAsInteger(Q("ZAL_DR_P"), 100);
    Realne(z, "ZAL_P", 1.0);
    // The line holds 100 % of the afforestation, so both its own area and the storey's become the
    // new 2.0 ha.
    Realne(mEtaz, "TO_P_ZORVAN", 2.0);
    EXPECT_DOUBLE_EQ(Realne(mEtaz, "ZAL_P_ZORVAN"), 2.0);
    EXPECT_DOUBLE_EQ(Realne(z, "ZAL_P"), 2.0);
}

TEST_F(ZasobyTest, NoForAllSilencesOnlyItsFellingWay)
{
    mSkupina->SetPlocha(4.0);
    Realne(mEtaz, "TO_P", 1.0);
    TDrevina *d = Drevina("SM", 100);
    Cele(d, "DR_ZAS_CEL", 400);
    d->SetPropertyAsString(Q("ZpZadTO"), Q("1"));
    mEtaz->SetPropertyAsString(Q("TO_ZPUSOB"), Q("5"));
    // One answer for two calls: if the second call asked again, the empty queue would make it
    // throw.
    mInteraction->pushAnswer(Answer::NoToAll);
    PrepocitejTezbu(*mEtaz);
    PrepocitejTezbu(*mEtaz);
    auto otazky = Zaznamy(Kind::Repeated);
    ASSERT_EQ(otazky.size(), 1) << "way 5 is asked once";
    EXPECT_EQ(otazky[0].caption, Q("Dotaz na výpočet kubíků těžby ."));
    EXPECT_TRUE(otazky[0].text.endsWith(Q("Mají se vypočítat kubíky těžby je-li způsob těžby 5?")));
    EXPECT_EQ(Cele(d, "DR_TO"), 0) << "nothing recomputed for way 5";

    // Way 4 keeps its own answer, so the refusal given for way 5 does not carry over and a new
    // answer must be queued.
    mEtaz->SetPropertyAsString(Q("TO_ZPUSOB"), Q("4"));
    mInteraction->pushAnswer(Answer::Yes);
    PrepocitejTezbu(*mEtaz);
    otazky = Zaznamy(Kind::Repeated);
    ASSERT_EQ(otazky.size(), 2) << "way 4 still asks";
    EXPECT_EQ(Cele(d, "DR_TO"), 100) << "400 / 4 ha × 1 ha";
}

TEST_F(ZasobyTest, FellingOfAGroupWithoutAreaStaysAsItIs)
{
    mSkupina->SetPlocha(0.0);
    Realne(mEtaz, "TO_P", 1.0);
    TDrevina *d = Drevina("SM", 100);
    Cele(d, "DR_ZAS_CEL", 400);
    Cele(d, "DR_TO", 9);
    // This way needs the total divided by the group's area. With an area of 0 the line is skipped,
    // and the 9 must not turn into 0.
    d->SetPropertyAsString(Q("ZpZadTO"), Q("1"));
    PrepocitejTO(*d);
    EXPECT_EQ(Cele(d, "DR_TO"), 9);
}

// ---- storey recomputation ----

TEST_F(ZasobyTest, AbsorbingLinePrefersFreeShareLines)
{
    TDrevina *zast = Drevina("SM", 60, true);
    TDrevina *volne = Drevina("BK", 10, true);
    Drevina("JD", 80, true)->SetPropertyAsString(Q("ZPZADZAS"), Q("1"));
    zast->SetPropertyAsString(Q("ZPZADZAS"), Q("0"));
    volne->SetPropertyAsString(Q("ZPZADZAS"), Q("5"));
    // The free-share line is chosen although its 10 is the smallest share; the 60 and even the 80
    // are passed over.
    EXPECT_EQ(DrevinaProDorovnani(*mEtaz), volne);
    EXPECT_EQ(DruhZadaniZasob(*mEtaz), 2);
}

TEST_F(ZasobyTest, StoreyWithoutAreaIsLeftAloneAndTheSwitchKept)
{
    // Not zero, yet small enough to be treated as no area.
    Realne(mEtaz, "ETAZ_PS", 0.0005);
    TDrevina *d = Drevina("SM", 97, true);
    d->SetPropertyAsString(Q("ZPZADZAS"), Q("1"));
    Cele(d, "DR_ZAS_HA", 100);
    const SwitchOn on;
    PrepocitejZasobu(*mEtaz);
    EXPECT_TRUE(PrepinaceModelu().ZasobyBezKury);
    // With a usable area the share of 97 would have been topped up to 100.
    EXPECT_EQ(Cele(d, "ZAST"), 97);
    EXPECT_FALSE(d->BylEditovan());
}

TEST_F(ZasobyTest, StoreyRecomputationTopsTheFirstLargestShareUp)
{
    Realne(mEtaz, "ETAZ_PS", 2.0);
    // The shares add up to 97. The missing 3 go to the first of the two lines with 40, making 43,
    // and the other keeps its 40.
    QList<TDrevina *> dreviny = {Drevina("SM", 17, true), Drevina("BK", 40, true), Drevina("JD", 40, true)};
    for (TDrevina *d : dreviny) {
        d->SetPropertyAsString(Q("ZPZADZAS"), Q("1"));
        Cele(d, "DR_ZAS_HA", 101);
    }
    PrepocitejZasobu(*mEtaz);
    EXPECT_EQ(Cele(dreviny[1], "ZAST"), 43);
    EXPECT_EQ(Cele(dreviny[2], "ZAST"), 40);
    // 101 per hectare × 2 ha.
    EXPECT_EQ(Cele(dreviny[0], "DR_ZAS_CEL"), 202);
    EXPECT_TRUE(dreviny[0]->BylEditovan());
}

TEST_F(ZasobyTest, SwitchComesBackWhenAQuestionAborts)
{
    Realne(mEtaz, "ETAZ_PS", 1.0);
    // Felling way 4 makes the recomputation ask a question. No answer is queued, so it throws
    // halfway, and the switch must be restored while the exception unwinds.
    mEtaz->SetPropertyAsString(Q("TO_ZPUSOB"), Q("4"));
    Drevina("SM", 100, true)->SetPropertyAsString(Q("ZPZADZAS"), Q("1"));
    const SwitchOn on;
    EXPECT_THROW(PrepocitejZasobu(*mEtaz), platform::ui::UnscriptedQuestion);
    EXPECT_TRUE(PrepinaceModelu().ZasobyBezKury);
}

// ---- increments and trees ----

TEST_F(ZasobyTest, TooLargeCurrentIncrementIsReportedAndCut)
{
    TDrevina *d = Drevina("SM", 100);
    Cele(d, "DR_CBP", 1200);
    // The limit is 999; anything above it is cut to that and reported in one message.
    EXPECT_EQ(Cele(d, "DR_CBP"), 999);
    const auto zpravy = Zaznamy(Kind::Message);
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_TRUE(zpravy[0].text.startsWith(Q("Ve dřevině ")));
    EXPECT_TRUE(zpravy[0].text.endsWith(Q(" příliš velký CBP.")));
    Cele(d, "DR_CBP", 0);
    EXPECT_EQ(Cele(d, "DR_CBP"), 0) << "no stock, no growth table: no increment";
}

TEST_F(ZasobyTest, IncrementsFromTheGrowthTableOfTheCodeLists)
{
    using platform::data::FieldType;
    Cele(mEtaz, "VEK", 55);
    Cele(mEtaz, "ZAKM", 10);
    // With a share of 50 % the 2 ha give the line a reduced area of 1.0 ha, so the table's
    // increment per hectare is also the line's increment.
    Realne(mEtaz, "ETAZ_PP", 2.0);
    TDrevina *d = Drevina("SM", 50);
    Cele(d, "BON_A", 28);
    Cele(d, "DR_ZAS_CEL", 300);
    EXPECT_EQ(BeznyPrirTab(*d), 0) << "no code lists";

    tciselnik ciselnik;
    auto rustTab = PametovaTabulka({{Q("KOD"), FieldType::String, 5}, {Q("BON_A"), FieldType::Integer},
                                    {Q("VEK"), FieldType::Integer}, {Q("CTVRTE"), FieldType::Integer},
                                    {Q("BEZNPRIR"), FieldType::Float}, {Q("Z_HR_H"), FieldType::Float},
                                    {Q("CELKPROD"), FieldType::Float}},
                                   {{Q("SM"), 28, 50, 55, 12.4, 0.0, 0.0}, {Q("SM"), 28, 60, 65, 1200.0, 0.0, 0.0}}, 4);
    ciselnik.NastavTabulku(TCiselnikTab::Tb_RustTab, rustTab.get());
    // The default code list is shared state that now points to objects local to this test. It has
    // to be cleared again at the end, before they are destroyed.
    NastavVychoziCiselnik(&ciselnik);
    // Age 55 finds the first row, and its 12.4 is rounded to 12.
    EXPECT_EQ(BeznyPrirTab(*d), 12);
    EXPECT_DOUBLE_EQ(RedukovanaPlocha(*d), 1.0);
    EXPECT_EQ(Cele(d, "DR_CBP"), 12) << "nothing stored: the increment of the line's reduced area";
    // Age 65 moves on to the second row, whose 1200 goes over the limit of 999.
    Cele(mEtaz, "VEK", 65);
    EXPECT_EQ(Cele(d, "DR_CBP"), 999) << "1200 m³ × 1 ha is cut";
    EXPECT_EQ(Zaznamy(Kind::Message).size(), 1);
    // The table still offers 1200, but without stock it is not used, so no further message
    // appears.
    Cele(d, "DR_ZAS_CEL", 0);
    EXPECT_EQ(Cele(d, "DR_CBP"), 0) << "a line without stock has no current increment";
    EXPECT_EQ(Zaznamy(Kind::Message).size(), 1);
    NastavVychoziCiselnik(nullptr);
    ciselnik.NastavTabulku(TCiselnikTab::Tb_RustTab, nullptr);
}

TEST_F(ZasobyTest, TableStocksOfTheWholeTreeOverBark)
{
    TDrevina *d = Drevina("SM", 100);
    Cele(d, "TLOUSTKA", 30);
    Cele(d, "VYSKA", 25);
    // The expected value is taken while the switch is off, that is over bark.
    const qint32 tabulkova = VypoctenaTabulkovaZasoba(*d);
    ASSERT_GT(tabulkova, 0);
    const SwitchOn on;
    // Starts at the root, so the recomputation has to descend to the species line by itself.
    PrepocitejTabulkoveZasobyRekurz(&mLhc);
    EXPECT_TRUE(PrepinaceModelu().ZasobyBezKury);
    // Turned off before the read, which would otherwise give the stored value reduced to under
    // bark.
    PrepinaceModelu().ZasobyBezKury = false;
    EXPECT_EQ(Cele(d, "ZAS_TAB_HA"), tabulkova);
}

} // namespace
