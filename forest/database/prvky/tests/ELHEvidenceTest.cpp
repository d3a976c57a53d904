// Management evidence: the rows' keys and names, the monthly bark-beetle
// balance, and how the storey and the flat row of the element model see them.

#include "forest/database/prvky/ELHEvidence.h"
#include "forest/database/tests/VlastnostiPrvku.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/prezcele/LHCPrezCele.h"
#include "forest/model/prezcele/LHCPrezCeleSloupce.h"
#include "forest/model/tests/CiselnikTestTabulky.h"
#include "framework/elements/E_Class.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>

namespace {

/// One recorded activity of the balance.
struct Pohyb
{
    // The code of an activity joins vykon and podVykon: 111 and 5 make 111005.
    qint32 rok, mesic, den, vykon, podVykon;
    double mnozstvi;
};

// Makes a row from the record and puts it into the set. The pointer is returned so that a test can
// change, free or delete the row later and watch the set react.
TRadekLHEvidence *Pridej(TRadekLHEvidenceMN &set, const Pohyb &p)
{
    auto *radek = new TRadekLHEvidence;
    radek->SetRok(p.rok);
    radek->SetMesic(p.mesic);
    radek->SetDen(p.den);
    radek->SetVykon(p.vykon);
    radek->SetPodVykon(p.podVykon);
    radek->SetMnozstvi(p.mnozstvi);
    set.SetNextElement(radek);
    return radek;
}

/// The activity code table of the tests.
std::unique_ptr<platform::data::Table> TabulkaCinnosti()
{
    // The code 111006 has no row here; the lookup test needs it to be unknown.
    return PametovaTabulka(Pole({"I:Kod", "S:POPIS", "S:SRAFA"}),
                           {{111005, QStringLiteral("těžba kůrovcová"), QStringLiteral("X")},
                            {700000, QStringLiteral("kůrovec zjištěn"), QStringLiteral("/")}},
                           1);
}

// The widths can be read off the expected texts: activity 4, sub-activity 3, year 5, and 3 each
// for month, day, hour, minute and second. So 111, 5, 2024, 3 and 12 become 0111 005 02024 003
// 012. Fixed widths make the keys sort as text in the order of their numbers.
TEST(RadekLHEvidence, KeysPadEachNumberToItsWidth)
{
    TRadekLHEvidence radek;
    radek.SetVykon(111);
    radek.SetPodVykon(5);
    radek.SetRok(2024);
    radek.SetMesic(3);
    radek.SetDen(12);
    // The first entry is spelled as a std::pair to give the list its element type; the braces
    // behind it are converted to that type.
    for (const auto &[vlastnost, hodnota] : {std::pair{"RokZadani", "2024"}, {"MesicZadani", "3"}, {"DenZadani", "14"},
                                             {"ZadaniHodina", "9"}, {"ZadaniMinuta", "5"}, {"ZadaniVterina", "30"}})
        ASSERT_TRUE(SetPropValueByName(&radek, QString::fromLatin1(vlastnost), QString::fromLatin1(hodnota)));
    EXPECT_EQ(Cti(radek, "Kod"), "111005");
    EXPECT_EQ(Cti(radek, "VykPodvykDat"), "011100502024003012");
    EXPECT_EQ(Cti(radek, "RokMesicVykon"), "020240030111");
    EXPECT_EQ(Cti(radek, "CasZadani"), "02024003014009005030");
}

TEST(RadekLHEvidence, DesignationsReadNormalisedAndTheStoreyFallsBackOnTheGroup)
{
    TRadekLHEvidence radek;
    radek.SetODD(7);
    radek.SetDIL(QStringLiteral("A"));
    radek.SetPOR(QStringLiteral("1"));
    radek.SetPSK(QStringLiteral("1a/2"));
    // Each part between slashes takes three characters, the number right-aligned in two and then
    // the letter or a blank: "1a" becomes " 1a" and "2" becomes " 2 ".
    EXPECT_EQ(radek.PSK(), " 1a/ 2 ");
    EXPECT_EQ(radek.ETAZ(), " 1a") << "the group's designation before its first slash";
    // Put together from "   7", "A", "1", " 1a/ 2 " and the storey " 1a", which is taken from the
    // group because none was set.
    EXPECT_EQ(Cti(radek, "OddDilPorPskEt"), "   7A1 1a/ 2  1a");
    EXPECT_EQ(Cti(radek, "OddDilPorPskEtMinus"), "---7A1-1a/-2--1a");
    radek.SetPSK(QStringLiteral("1a"));
    radek.SetETAZ(QStringLiteral("1"));
    // With a storey of its own the row no longer falls back on the group: "1" reads " 1 ", which
    // ends the key as "-1-".
    EXPECT_EQ(Cti(radek, "OddDilPorPskEtMinus"), "---7A1-1a-1-");
}

TEST(RadekLHEvidence, ActivityNameAndHatchingComeFromTheSetsTable)
{
    platform::ui::ScopedInteraction ui;
    TRadekLHEvidence samotny;
    samotny.SetVykon(111);
    samotny.SetPodVykon(5);
    // Three states give three different answers: no owning set an empty text, a set without a
    // table a "*zz1*" mark with the code, and a table without the code a "*zz2*" mark.
    EXPECT_EQ(Cti(samotny, "NazevCinnosti"), "") << "no owning set";
    EXPECT_EQ(Cti(samotny, "Srafa"), "");

    TRadekLHEvidenceMN evidence;
    TRadekLHEvidence *tezba = Pridej(evidence, {2024, 3, 1, 111, 5, 1});
    TRadekLHEvidence *jiny = Pridej(evidence, {2024, 3, 1, 111, 6, 1});
    EXPECT_EQ(Cti(*tezba, "NazevCinnosti"), "*zz1*111005") << "no table";
    // Without a table the hatching is a bare "*", unlike the name, which carries the code.
    EXPECT_EQ(Cti(*tezba, "Srafa"), "*");

    const std::unique_ptr<platform::data::Table> tabulka = TabulkaCinnosti();
    evidence.SetTabulkaCinnosti(tabulka.get());
    EXPECT_EQ(Cti(*tezba, "NazevCinnosti"), "těžba kůrovcová");
    EXPECT_EQ(Cti(*tezba, "Srafa"), "X");
    EXPECT_EQ(Cti(*jiny, "NazevCinnosti"), "*zz2*111006");
    EXPECT_EQ(Cti(*jiny, "Srafa"), "*zz2*111006");
    // The table is declared after the set and so destroyed before it; taking it back keeps the set
    // from holding a pointer to a dead table.
    evidence.SetTabulkaCinnosti(nullptr);
}

// ---- the bark-beetle balance ----

struct PripadKurovce
{
    const char *nazev;
    // Rows go into the set in this order, which need not be that of their dates: the December case
    // puts November second.
    QList<Pohyb> pohyby;
    /// KonecnyStav of months 0..12.
    std::array<qint32, 13> konec;
    /// Increase and decrease of the months that have one: {month, increase, decrease}.
    QList<std::array<qint32, 3>> zmeny;
};

constexpr qint32 R = 2024;

// Each case fills a fresh set and compares all thirteen months. Activity 700 adds to the stock and
// 111 with sub-activity 5 takes from it; the state of a month is the one before it plus its
// increase less its decrease. Month 0 holds the opening state, carried over from earlier years.
TEST(MesiceKurovce, BalanceOfTheYear)
{
    // Some cases traced: the 30th of November is past the 15th, so its 2 fall into December and 7
    // - 2 leaves 5. The quantities 2.5, 3.5 and 0.5 round to 2, 4 and 0, which gives the states 2,
    // 6 and 6. From earlier years 30 - 12 makes the opening 18.
    const PripadKurovce pripady[] = {
        {"the 15th counts in its month, the 16th in the next",
         {{R, 3, 15, 700, 0, 10}, {R, 3, 16, 700, 0, 5}},
         {0, 0, 0, 10, 15, 15, 15, 15, 15, 15, 15, 15, 15},
         {{3, 10, 0}, {4, 5, 0}}},
        {"the 20th of December stays in December",
         {{R, 12, 20, 700, 0, 7}, {R, 11, 30, 111, 5, 2}},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5},
         {{12, 7, 2}}},
        {"halves round to even",
         {{R, 5, 1, 700, 0, 2.5}, {R, 6, 1, 700, 0, 3.5}, {R, 7, 1, 111, 5, 0.5}},
         {0, 0, 0, 0, 0, 2, 6, 6, 6, 6, 6, 6, 6},
         {{5, 2, 0}, {6, 4, 0}}},
        {"only felling with sub-activity 5 removes bark-beetle timber",
         {{R, 2, 1, 700, 0, 20}, {R, 2, 2, 111, 6, 8}, {R, 2, 3, 111, 5, 3}, {R, 2, 4, 112, 5, 4}},
         {0, 0, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17},
         {{2, 20, 3}}},
        {"earlier years make the opening state, later ones are passed over",
         {{R - 2, 4, 1, 700, 0, 30}, {R - 1, 9, 1, 111, 5, 12}, {R + 1, 1, 1, 700, 0, 99}},
         {18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18},
         {}},
        {"a month outside 1..12 is left out",
         {{R, 0, 1, 700, 0, 4}, {R, 13, 20, 700, 0, 5}, {R, -1, 1, 111, 5, 6}, {R, 1, 1, 700, 0, 1}},
         {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         {{1, 1, 0}}},
    };
    for (const PripadKurovce &p : pripady) {
        SCOPED_TRACE(p.nazev);
        TRadekLHEvidenceMN evidence;
        for (const Pohyb &pohyb : p.pohyby)
            Pridej(evidence, pohyb);
        TMesicKurovceMN *mesice = evidence.MesiceKurovce(R);
        ASSERT_EQ(mesice->GetCount(), 13);
        EXPECT_EQ(mesice->Rok(), R);
        for (int m = 0; m <= 12; ++m) {
            // A month the case does not list is expected to have no change at all, so a row booked
            // into a wrong month fails the test there too.
            std::array<qint32, 3> zmena{m, 0, 0};
            for (const std::array<qint32, 3> &z : p.zmeny)
                if (z[0] == m)
                    zmena = z;
            const TStavKurovce stav = mesice->PolozkaMesice(m)->Stav();
            EXPECT_EQ(stav.KonecnyStav, p.konec[size_t(m)]) << "month " << m;
            EXPECT_EQ(stav.Prirustek, zmena[1]) << "month " << m;
            EXPECT_EQ(stav.Ubytek, zmena[2]) << "month " << m;
        }
        // The valid months are 0 to 12; on either side of them the answer is a null pointer, which
        // a caller has to check.
        EXPECT_EQ(mesice->PolozkaMesice(13), nullptr);
        EXPECT_EQ(mesice->PolozkaMesice(-1), nullptr);
    }
}

// The set keeps the months it has computed, so a change of a row has to make them be computed
// anew. The test changes one thing at a time, through a setter, by property name, by adding,
// freeing and deleting, and reads the balance after each.
TEST(MesiceKurovce, ChangedRowsAreCountedAnewForTheSameYear)
{
    TRadekLHEvidenceMN evidence;
    TRadekLHEvidence *radek = Pridej(evidence, {R, 1, 1, 700, 0, 10});
    // Kept to be compared at the end: the recomputation refills this object and does not replace
    // it.
    TMesicKurovceMN *mesice = evidence.MesiceKurovce(R);
    EXPECT_EQ(evidence.StavKurovce(R, 12).KonecnyStav, 10);

    radek->SetMnozstvi(12);
    EXPECT_EQ(evidence.StavKurovce(R, 12).KonecnyStav, 12) << "a changed quantity";
    // Moved to the year before, the 12 leave January and become part of the opening state, so
    // month 0 shows them while January has no increase.
    ASSERT_TRUE(SetPropValueByName(radek, QStringLiteral("Rok"), QString::number(R - 1)));
    EXPECT_EQ(evidence.StavKurovce(R, 0).KonecnyStav, 12) << "a changed year, written as a property";
    EXPECT_EQ(evidence.StavKurovce(R, 1).Prirustek, 0);

    // Felling takes 5 from the 12 carried over, leaving 7.
    TRadekLHEvidence *dalsi = Pridej(evidence, {R, 2, 1, 111, 5, 5});
    EXPECT_EQ(evidence.StavKurovce(R, 12).KonecnyStav, 7) << "an added row";
    evidence.FreeElement(dalsi);
    EXPECT_EQ(evidence.StavKurovce(R, 12).KonecnyStav, 12) << "a freed row";
    // Deleted without telling the set; the balance of 0 shows that the set no longer counts the
    // row.
    delete radek;
    EXPECT_EQ(evidence.StavKurovce(R, 12).KonecnyStav, 0) << "a deleted row";
    EXPECT_EQ(evidence.MesiceKurovce(R), mesice) << "the same months, computed anew";
    // Asked for a state instead of a month, the set answers an invalid month with zeros rather
    // than a null pointer.
    EXPECT_EQ(evidence.StavKurovce(R, 13).KonecnyStav, 0);
}

// One row can belong to the set of the unit and that of a storey at once. A change must reach
// both, not just the set it joined first or last.
TEST(MesiceKurovce, ARowHeldByTwoSetsRenewsBoth)
{
    TRadekLHEvidenceMN unit, storey;
    TRadekLHEvidence *radek = Pridej(unit, {R, 1, 1, 700, 0, 10});
    storey.SetNextElement(radek);
    EXPECT_EQ(unit.StavKurovce(R, 1).KonecnyStav, 10);
    EXPECT_EQ(storey.StavKurovce(R, 1).KonecnyStav, 10);
    // From 700 to 111 with sub-activity 5 the same quantity changes sides, +10 to -10; a state
    // below zero is kept as it is and not raised to 0.
    radek->SetVykon(111);
    radek->SetPodVykon(5);
    EXPECT_EQ(unit.StavKurovce(R, 1).KonecnyStav, -10);
    EXPECT_EQ(storey.StavKurovce(R, 1).KonecnyStav, -10);
}

// 3e9 is above the largest 32-bit integer, 2147483647. The two rows together stay at that limit
// instead of wrapping to a negative number, and a quantity that is not a number counts as 0.
TEST(MesiceKurovce, QuantitiesBeyondTheIntegerRangeAreHeldAtItsLimit)
{
    TRadekLHEvidenceMN evidence;
    Pridej(evidence, {R, 1, 1, 700, 0, 3e9});
    Pridej(evidence, {R, 1, 2, 700, 0, 3e9});
    Pridej(evidence, {R, 2, 1, 700, 0, std::numeric_limits<double>::quiet_NaN()});
    EXPECT_EQ(evidence.StavKurovce(R, 1).Prirustek, std::numeric_limits<qint32>::max());
    EXPECT_EQ(evidence.StavKurovce(R, 2).Prirustek, 0);
}

// ---- the storey and the flat row ----

/// A unit with the storey 7/A/1/1a/1 and management evidence for it.
class EvidenceVModelu : public ::testing::Test
{
protected:
    // The designations set here have to agree with those in RadekEtaze, since it is by them that a
    // row of the unit finds its storey.
    EvidenceVModelu()
    {
        RegisterLHCPrezCeleClasses();
        mEtaz = mLhc.AktualniEtazVzdy();
        mLhc.AktualniOddeleniVzdy()->SetODD(7);
        mLhc.AktualniDilecVzdy()->SetDIL("A");
        mLhc.AktualniPorostVzdy()->SetPOR("1");
        mLhc.AktualniPorostniSkupinaVzdy()->SetPSK("1a");
        mEtaz->SetETAZ("1");
        mEvidence.SetTabulkaCinnosti(mTabulka.get());
        mRadek.SetLHC(&mLhc);
    }

    /// A row of the storey (sorted before the others the tests add).
    TRadekLHEvidence *RadekEtaze(const Pohyb &p, qint32 doklad)
    {
        TRadekLHEvidence *radek = Pridej(mEvidence, p);
        radek->SetODD(7);
        radek->SetDIL(QStringLiteral("A"));
        radek->SetPOR(QStringLiteral("1"));
        radek->SetPSK(QStringLiteral("1a"));
        radek->SetETAZ(QStringLiteral("1"));
        radek->SetPropertyAsInteger(QStringLiteral("CisloDokladu"), doklad);
        return radek;
    }

    platform::ui::ScopedInteraction mUi;
    // Declared before the set that points to it, so it is destroyed after the set; for the same
    // reason the unit stands before the flat row.
    std::unique_ptr<platform::data::Table> mTabulka = TabulkaCinnosti();
    TRadekLHEvidenceMN mEvidence;
    TLHC mLhc;
    TEtaz *mEtaz = nullptr;
    TLHCPrezCele mRadek;
};

// Matches the columns of the evidence level with the properties of the row class and collects
// those without a target, so that a failure names them all at once.
TEST_F(EvidenceVModelu, EveryEvidenceColumnOfTheFlatRowReachesARowProperty)
{
    QStringList bezCile;
    int sloupcu = 0;
    for (const TDatovySloupec &s : DatoveSloupce()) {
        if (s.Uroven != TUrovenRadku::RadekLHEvidence)
            continue;
        ++sloupcu;
        if (!CilSloupce(s, TRadekLHEvidence::StaticClass()))
            bezCile << QString::fromLatin1(s.Jmeno);
    }
    // The count keeps the test from passing when the loop finds no column of this level; it must
    // be raised with each column added.
    EXPECT_EQ(sloupcu, 16);
    EXPECT_TRUE(bezCile.isEmpty()) << bezCile.join(u", ").toStdString();
}

TEST_F(EvidenceVModelu, TheStoreysSetTakesTheActivityTable)
{
    RadekEtaze({R, 1, 1, 700, 0, 1}, 1);
    // The rows and the table are in the set before it is handed over, and the storey's set is read
    // after that.
    mLhc.SetRadkyLHEvidence(&mEvidence);
    auto *vlastni = dynamic_cast<TRadekLHEvidenceMN *>(mEtaz->RadekLHEvidenceMN());
    ASSERT_NE(vlastni, nullptr);
    EXPECT_EQ(vlastni->PocetPrvku(), 1);
    EXPECT_EQ(vlastni->TabulkaCinnosti(), mTabulka.get());
}

// The flat row shows the storey's current row, while the balance columns cover the whole unit.
// March takes 12.5, rounded to 12, from the 40 of February and leaves 28. The 3 of the 20th of
// March belong to April, which makes 31.
TEST_F(EvidenceVModelu, FlatRowReadsTheStoreysRowAndTheUnitsBalance)
{
    RadekEtaze({R, 2, 10, 700, 0, 40}, 15);
    TRadekLHEvidence *tezba = RadekEtaze({R, 3, 5, 111, 5, 12.5}, 16);
    // Another storey's row counts in the unit's balance too.
    TRadekLHEvidence *jinde = Pridej(mEvidence, {R, 3, 20, 700, 0, 3});
    jinde->SetODD(8);
    // Chosen before the set is handed over; the flat row then reads document 16, the second row,
    // and not 15.
    mEvidence.SetAktualniPrvek(tezba);
    mLhc.SetRadkyLHEvidence(&mEvidence);
    // The year of the balance columns comes from this switch and not from the current row.
    PrepinaceRadku().RokKurovce = R;

    EXPECT_EQ(Cti(mRadek, "CisloDokladu"), "16");
    EXPECT_EQ(Cti(mRadek, "NazevCinnosti"), "těžba kůrovcová");
    EXPECT_EQ(Cti(mRadek, "Kod_EV"), "111005");
    EXPECT_EQ(Cti(mRadek, "Mesic_EV"), "3");
    EXPECT_EQ(Cti(mRadek, "Srafa_EV"), "X");
    EXPECT_EQ(Cti(mRadek, "KonStavKurovce0"), "0");
    EXPECT_EQ(Cti(mRadek, "PrirustekKurovce2"), "40");
    EXPECT_EQ(Cti(mRadek, "UbytekKurovce3"), "12");
    EXPECT_EQ(Cti(mRadek, "PrirustekKurovce4"), "3");
    EXPECT_EQ(Cti(mRadek, "KonStavKurovce3"), "28");
    EXPECT_EQ(Cti(mRadek, "KonStavKurovce12"), "31");

    // One year on, all the rows are past ones: the final 31 becomes the opening state and February
    // has no increase.
    PrepinaceRadku().RokKurovce = R + 1;
    EXPECT_EQ(Cti(mRadek, "KonStavKurovce0"), "31");
    EXPECT_EQ(Cti(mRadek, "PrirustekKurovce2"), "0");
}

// Reading must not create elements on the way, so the storey's count is taken before and compared
// after.
TEST_F(EvidenceVModelu, WithoutEvidenceTheColumnsGiveTheirDefaults)
{
    const int pocet = mEtaz->GetCount();
    EXPECT_EQ(Cti(mRadek, "CisloDokladu"), "0");
    EXPECT_EQ(Cti(mRadek, "NazevCinnosti"), "");
    EXPECT_EQ(Cti(mRadek, "KonStavKurovce12"), "0");
    EXPECT_EQ(mEtaz->GetCount(), pocet) << "nothing is made";
}

} // namespace
