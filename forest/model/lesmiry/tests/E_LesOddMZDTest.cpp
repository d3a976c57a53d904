/*
 * Checks the storey rules for clearings, the MZD and felling-reason obligations and the MZD share
 * that the management set requires. The fixture builds one storey inside a unit, and the tests
 * write its inputs as property texts and read the derived properties back, so the text conversions
 * are exercised together with the rules. Where a share is asked for, rows of TB_Mel_Drev are first
 * bound to the unit through mCiselniky. The mode that decides the MZD obligation sits on the unit,
 * not on the storey, and the forest type sits on the owning stand group.
 */
#include "forest/model/tests/CiselnikTestTabulky.h"

#include "forest/model/ciselniky/Ciselnik.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesmiry/E_LesOddMZD.h"
#include "forest/model/lesmiry/E_LesOddPlochy.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/tabulky/TabulkaMZD.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"
#include "platform/ui/SessionState.h"

#include <gtest/gtest.h>

#include <stdexcept>

// Soil-improving species of a storey and the storey rules: clearings, the
// MZD and DTO obligations, the share the management set requires.

namespace {

/// One storey in a stand group of forest type 2B3, management set 5.
class MZDTest : public ::testing::Test
{
protected:
    MZDTest()
    {
        // The members are constructed before this body runs, so mLhc and mCiselniky already exist
        // when the session is reset and the classes are registered. Only the storey is created
        // afterwards.
        platform::ui::SessionState::instance().reset();
        RegisterLesOddClasses();
        RegisterCiselnikClasses();
        mEtaz = mLhc.AktualniEtazVzdy();
        // LT belongs to the stand group and HS to the storey. A test that changes the forest type
        // must therefore write it through OwnerPorostniSkupina, not through Nastav.
        mEtaz->OwnerPorostniSkupina()->SetPropertyAsString("LT", "2B3");
        Nastav("HS", "5");
    }

    ~MZDTest() override
    {
        platform::ui::SessionState::instance().reset();
    }

    void Nastav(const char *prop, const QString &value)
    {
        mEtaz->SetPropertyAsString(QString::fromLatin1(prop), value);
    }
    QString Cti(const char *prop) { return mEtaz->GetPropertyAsString(QString::fromLatin1(prop)); }
    bool Plati(const char *prop) { return mEtaz->GetPropertyAsBoolean(QString::fromLatin1(prop)); }
    void Zpusob(TZpusobVyplneniPovinnehoMZD zpusob) { mLhc.SetZpusobVyplneniPovinnehoMZD(zpusob); }

    /// Binds TB_Mel_Drev with rows (Cislo_HS, LT, MZD, species...).
    void MelDrev(const QList<QVariantList> &rows)
    {
        // The table's columns run set, ten species, LT, MZD, while a test row is written as set,
        // LT, MZD, species. The row {5, "2B3", 25, "JD"} becomes 5, JD, nine empty texts, 2B3, 25;
        // the padding keeps LT and MZD in their columns.
        QStringList fields{"I:Cislo_HS", "S:Mel_DR1"};
        for (int i = 2; i <= 10; ++i)
            fields << QStringLiteral("S:Mel_dr%1").arg(i);
        fields << "S:LT" << "I:MZD";
        QList<QVariantList> tableRows;
        for (const QVariantList &row : rows) {
            QVariantList r{row[0]};
            for (int i = 3; i < 13; ++i)
                r << (i < row.size() ? row[i] : QVariant(QString()));
            r << row[1] << row[2];
            tableRows << r;
        }
        mCiselniky.Tabulka(TCiselnikTab::TB_Mel_Drev, PametovaTabulka(Pole(fields), tableRows, 2));
    }

    TZalesneni *Zalesneni(const QString &dr, int podil)
    {
        // The new line is fetched as the set's current element, so nothing that moves the current
        // element may come between these two calls.
        mEtaz->ZalesneniMN()->SetNovyPrvek(dr);
        TZalesneni *z = mEtaz->ZalesneniMN()->Zalesneni();
        z->SetZAL_DR(dr);
        z->SetPropertyAsInteger("ZAL_DR_P", podil);
        return z;
    }

    platform::ui::ScopedInteraction mInteraction;
    TLHC mLhc;
    // Built from mLhc, so it has to stay declared after it; members are initialised in order of
    // declaration and destroyed in reverse.
    TTestovaciCiselnik mCiselniky{mLhc};
    TEtaz *mEtaz = nullptr;
};

TEST_F(MZDTest, AClearingIsAnEmptyStoreyOfAgeZeroWithAClearingKind)
{
    struct Case
    {
        int vek;
        const char *druh;
        bool drevina;
        bool holina;
        const char *radek = nullptr; ///< the kind of an afforestation line, when the storey has one
    };
    // Kind 3 rules a clearing out, as does an age of 1 or a species line. In the rows with an
    // afforestation line, "-" takes the line's 3 and fails, while a storey with its own 1 stays a
    // clearing beside a line of kind 3.
    const Case cases[] = {
        {0, "-", false, true},
        {0, "1", false, true},
        {0, "4", false, true},
        {0, "3", false, false},
        {1, "-", false, false},
        {0, "-", true, false},
        // Without a digit of its own the storey's kind is its first line's.
        {0, "-", false, false, "3"},
        {0, "0", false, true, "1"},
        {0, "", false, true, "4"},
        {0, "1", false, true, "3"},
    };
    for (const Case &c : cases) {
        // A fresh unit for each case keeps the species and afforestation lines of one row out of
        // the next.
        TLHC lhc;
        TEtaz *etaz = lhc.AktualniEtazVzdy();
        etaz->SetPropertyAsInteger("VEK", c.vek);
        etaz->SetPropertyAsString("ZAL_DRUH", c.druh);
        if (c.radek) {
            etaz->ZalesneniMN()->SetNovyPrvek("SM");
            etaz->AktualniZalesneni()->SetPropertyAsString("ZAL_DRUH", c.radek);
        }
        if (c.drevina)
            lhc.AktualniDrevinaVzdy()->SetDR_ZKR("SM");
        EXPECT_EQ(JeHolina(*etaz), c.holina) << c.vek << " " << c.druh << " " << c.drevina << " line "
                                             << (c.radek ? c.radek : "none");
        EXPECT_EQ(etaz->GetPropertyAsBoolean("JeHolina"), c.holina);
    }
}

TEST_F(MZDTest, MZDObligationByTheUnitsMode)
{
    struct Case
    {
        TZpusobVyplneniPovinnehoMZD zpusob;
        int vek;
        int pocObnovy;
        const char *druh;
        double plocha;
        const char *mzd;
        bool musi;
        const char *radek = nullptr; ///< the kind of an afforestation line, when the storey has one
    };
    using Z = TZpusobVyplneniPovinnehoMZD;
    // Age 40 with POC_OBNOVY 40 is obliged and with 41 is not, in both modes. Under dleQuarn2011 a
    // clearing of 0.05 is obliged only once an MZD is filled in, while one of 0.10 is obliged
    // without it. A line of kind 3 lifts the duty from a storey of age 0.
    const Case cases[] = {
        {Z::normalne, 40, 40, "-", 1.0, "", true},
        {Z::normalne, 40, 41, "-", 1.0, "", false},
        {Z::normalne, 81, 0, "-", 1.0, "", true},
        {Z::normalne, 40, 0, "6", 1.0, "", true},
        {Z::dleQuarn2011, 0, 0, "-", 0.05, "", false},
        {Z::dleQuarn2011, 0, 0, "-", 0.05, "20", true},
        {Z::dleQuarn2011, 0, 0, "-", 0.10, "", true},
        {Z::dleQuarn2011, 40, 40, "-", 1.0, "", true},
        {Z::dleQuarn2011, 40, 41, "-", 1.0, "", false},
        // The storey's kind as ZAL_DRUH reads it: its first line's when it has no digit of its own.
        {Z::dleQuarn2011, 0, 0, "-", 1.0, "", false, "3"},
        {Z::normalne, 0, 0, "-", 1.0, "", false, "3"},
        {Z::dleQuarn2011, 0, 0, "0", 1.0, "", true, "1"},
        {Z::normalne, 0, 0, "0", 1.0, "", true, "1"},
        {Z::dleQuarn2011, 40, 0, "", 1.0, "", true, "6"},
        {Z::normalne, 40, 0, "", 1.0, "", true, "6"},
    };
    for (const Case &c : cases) {
        // One storey serves the whole table, so each case writes every input again. An empty MZDs,
        // for instance, has to wipe the 20 of an earlier row.
        Zpusob(c.zpusob);
        Nastav("VEK", QString::number(c.vek));
        Nastav("POC_OBNOVY", QString::number(c.pocObnovy));
        // A line left from the previous case would lend its kind to a storey that has no digit of
        // its own.
        mEtaz->ZalesneniMN()->Vyprazdni();
        Nastav("ZAL_DRUH", c.druh);
        if (c.radek)
            Zalesneni("SM", 100)->SetPropertyAsString("ZAL_DRUH", c.radek);
        mEtaz->SetPropertyAsString("ETAZ_PS", QString::number(c.plocha));
        Nastav("MZDs", c.mzd);
        EXPECT_EQ(Plati("MusiBytMZD"), c.musi) << int(c.zpusob) << " age " << c.vek << " regen " << c.pocObnovy
                                               << " kind " << c.druh << " line " << (c.radek ? c.radek : "none")
                                               << " area " << c.plocha << " mzd " << c.mzd;
    }
    // This storey has no owner to take the mode from; the answer must be false and not a failure.
    TEtaz bezJednotky;
    EXPECT_FALSE(TMZDLesOdd::MusiBytMZD(bezJednotky)) << "a storey outside a unit";
}

TEST_F(MZDTest, MZDTextFormsAndTheExchangeForm)
{
    Zpusob(TZpusobVyplneniPovinnehoMZD::normalne);
    Nastav("VEK", "90");
    // A blank counts as no value, and the readers show that differently: MZDs gives an empty text,
    // MZDi 0 and MZD -1.
    Nastav("MZDs", " ");
    EXPECT_EQ(Cti("MZDs"), "");
    EXPECT_EQ(Cti("MZDi"), "0");
    EXPECT_EQ(Cti("MZD"), "-1");
    EXPECT_EQ(Cti("MZD_xml"), "0");
    PrepinaceModelu().MzdNeexportovatMezeru = true;
    EXPECT_EQ(Cti("MZD_xml"), "");
    Nastav("MZD_xml", "25");
    EXPECT_EQ(Cti("MZD_xml"), "25");
    // Called directly, the setter throws. The same text written through the property below must
    // not throw: it leaves the 25 in place and records an error.
    EXPECT_THROW(TMZDLesOdd::SetMZDs(*mEtaz, "x5"), std::invalid_argument);
    Nastav("MZDs", "x5");
    EXPECT_EQ(Cti("MZDs"), "25") << "a refused text keeps the value";
    // Guards the next line, because last() may not be called on an empty list.
    ASSERT_FALSE(mInteraction->records().isEmpty());
    EXPECT_EQ(mInteraction->records().last().text, "Error filling property MZDs by string x5");
    // At 30 the storey is no longer obliged, so the exchange form is empty although 25 was stored
    // before.
    Nastav("VEK", "30");
    EXPECT_EQ(Cti("MZD_xml"), "") << "a storey that needs no MZD";
}

TEST_F(MZDTest, RegenerationFellingReasonIsRequired)
{
    struct Case
    {
        double toP;
        int vek;
        const char *duvod;
        bool musi;
    };
    // At age 100 an area of 0.5 needs no reason and 1.01 does, whereas at 79 even 0.002 needs one.
    // Reason 6 obliges without any area and reason 7 does not. The exact area limits are not
    // pinned down by these rows.
    const Case cases[] = {{1.01, 100, "", true}, {0.5, 100, "", false}, {0.002, 79, "", true},
                          {0.0, 79, "", false},  {0.0, 100, "6", true}, {0.0, 100, "7", false}};
    for (const Case &c : cases) {
        mEtaz->SetPropertyAsString("TO_P", QString::number(c.toP));
        Nastav("VEK", QString::number(c.vek));
        Nastav("TO_DUVOD", c.duvod);
        EXPECT_EQ(Plati("MusiBytDTO"), c.musi) << c.toP << " " << c.vek << " " << c.duvod;
    }
}

TEST_F(MZDTest, RequiredShareFollowsTheForestTypePasses)
{
    // The share comes from the first pass with a hit, here the row that lists 2B3. The species
    // list gathers the hits of the three passes in row order, trimmed and in capitals, and leaves
    // out BK, whose row names only 1A1.
    MelDrev({{5, "1A1 ", 30, "BK"}, {5, "2B3 2C1", 25, "JD", " lp "}, {5, "2B ", 20, "DB"}, {5, "X", 10, "KL"}});
    EXPECT_EQ(Cti("MZDDleHS"), "25") << "pass 1 wins";
    EXPECT_EQ(Cti("VsechnyMZDr"), "JD,LP,DB,KL");
    mEtaz->OwnerPorostniSkupina()->SetPropertyAsString("LT", "2B5");
    EXPECT_EQ(Cti("MZDDleHS"), "20") << "pass 2: the first two characters and a blank";
    mEtaz->OwnerPorostniSkupina()->SetPropertyAsString("LT", "3K1");
    EXPECT_EQ(Cti("MZDDleHS"), "10") << "pass 3: a row for all";

    // Set 5 now has a single row, for 1A1, and the row for all types belongs to set 7, so no pass
    // finds anything.
    MelDrev({{5, "1A1 ", 30, "BK"}, {7, "X", 10, "KL"}});
    EXPECT_EQ(Cti("MZDDleHS"), "0") << "only another forest type";
    PrepinaceModelu().MZD999 = true;
    EXPECT_EQ(Cti("MZDDleHS"), "999");
}

TEST_F(MZDTest, TheRowsOfASetAreReadAgainAfterTheTableChanges)
{
    // Each storey's rows are kept with the code lists: a row posted since
    // must show in the next storey's answer, a set not asked before too.
    MelDrev({{5, "2B3", 25, "JD"}, {6, "X", 15, "BK"}});
    EXPECT_EQ(Cti("MZDDleHS"), "25");
    EXPECT_EQ(Cti("VsechnyMZDr"), "JD");
    // The edit goes through the same bound table that the storey's rules read, not through a copy
    // of the rows.
    platform::data::Table &mel = *mCiselniky.Ciselnik().Tabulka(TCiselnikTab::TB_Mel_Drev);
    mel.first();
    mel.edit();
    mel.setValue(u"MZD", 40);
    mel.setValue(u"Mel_dr2", QStringLiteral("LP"));
    mel.post();
    EXPECT_EQ(Cti("MZDDleHS"), "40");
    EXPECT_EQ(Cti("VsechnyMZDr"), "JD,LP");
    Nastav("HS", "6");
    EXPECT_EQ(Cti("MZDDleHS"), "15");
    Nastav("HS", "5");
    EXPECT_EQ(Cti("MZDDleHS"), "40") << "asked again";
}

TEST_F(MZDTest, WithoutManagementSetRowsTheMZDTableRuleApplies)
{
    MelDrev({{20000, "X", 10, "KL"}});
    Nastav("HS", "0");
    EXPECT_EQ(Cti("MZDDleHS"), "0") << "no species and management set 0";
    // The second unit has no code lists bound and its storey has a species. The expected share is
    // taken from the table object itself, so the test checks which rule is chosen and not a
    // particular number.
    TLHC lhc;
    TEtaz *etaz = lhc.AktualniEtazVzdy();
    etaz->OwnerPorostniSkupina()->SetPropertyAsString("LT", "2B3");
    lhc.AktualniDrevinaVzdy()->SetDR_ZKR("SM");
    etaz->AktualniDrevina()->SetPropertyAsInteger("ZAST", 100);
    EXPECT_EQ(TMZDLesOdd::MZDDleHS(*etaz), TabulkaMZDBehu().MZDDleLT("2B3", "SM").p);
}

TEST_F(MZDTest, AfforestationSpeciesCountByTheFirstPassThatNamesThem)
{
    EXPECT_EQ(Cti("MZDzeZales"), "100") << "no afforestation";
    // JD is named by the row for 2B3 and BK only by the row for all types; both count, SM does
    // not, which makes 30 + 50 = 80.
    MelDrev({{5, "2B3", 25, "JD", "LP"}, {5, "X", 10, "BK"}});
    TZalesneni *jd = Zalesneni("JD", 30);
    TZalesneni *bk = Zalesneni("BK", 50);
    Zalesneni("SM", 20);
    EXPECT_TRUE(TMZDLesOdd::ZAL_DRjeMelioracni(*jd));
    EXPECT_TRUE(TMZDLesOdd::ZAL_DRjeMelioracni(*bk)) << "found in pass 3";
    EXPECT_EQ(Cti("MZDzeZales"), "80");
    Nastav("HS", "6");
    EXPECT_FALSE(TMZDLesOdd::ZAL_DRjeMelioracni(*jd)) << "no row of management set 6";
}

TEST_F(MZDTest, StoreyBesideTheOthers)
{
    // The pairs depend on their order: "B" is not accepted and leaves the A of the first pair, and
    // blanks then clear it.
    for (const auto &[zapis, cteni] : {std::pair{" a ", "A"}, std::pair{"B", "A"}, std::pair{"  ", ""}}) {
        Nastav("EtVedle", zapis);
        EXPECT_EQ(Cti("EtVedle"), cteni) << zapis;
    }
}

} // namespace
