// The thinning corrections of species lines on small compartments built in
// code: the two formulas, the storeys each correction treats, and the flat
// row's path while thinning comes from the table.

#include "programs/Quarnex15/opravy/OpravyProbirek.h"
#include "programs/Quarnex15/opravy/Prochazeni.h"
#include "programs/Quarnex15/opravy/tests/HodnotyPrvku.h"

#include "forest/model/lesmiry/E_LesOddZasoby.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/unit/tests/VzorovyCelek.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

namespace {

// Checks the corrections that compute thinning percentages and volumes, each on a compartment
// holding freshly built stands. A test asks Skupina for a stand group and Drevina for a spruce
// line whose storey is tuned to a wanted model percentage, then runs a correction on mOddeleni and
// reads the line's cells back. Skupina must come first, because it also points mOddeleni at the
// compartment the correction is to walk. The model switches are shared by the whole process, so
// they are put back to their defaults after each test.
class OpravyProbirekTest : public ::testing::Test
{
protected:
    ~OpravyProbirekTest() override { PrepinaceModelu() = TPrepinaceModelu{}; }

    // Each call builds a new stand in compartment Odd and redirects mOddeleni to that stand's
    // compartment. A test that calls it twice therefore corrects the compartment of the later
    // stand.
    TPorostniSkupina &Skupina(int Odd = 7)
    {
        TPorost &porost = mCelek.NovyPorost(Odd);
        mOddeleni = porost.OwnerDilec()->OwnerOddeleni();
        return PridejSkupinu(porost, {"1a", 4.0, "4K"});
    }
    /// A deductive storey before its regeneration start, of the thinning area
    /// given, with one spruce line whose model thinning percentage is
    /// `Procento` (found by the storey's age and stocking).
    TDrevina &Drevina(TPorostniSkupina &Skupina, const char *Etaz, int Procento, int NaHa, double PlochaTV)
    {
        TEtaz &e = PridejEtaz(Skupina, {Etaz, 20, PlochaTV});
        // The regeneration start of 200 lies above every age the search below can set, so the
        // storey stays before its regeneration whichever age is found.
        Nastav(e, "POC_OBNOVY", 200);
        Nastav(e, "TV_P", PlochaTV);
        TDrevina &d = PridejDrevinu(e, "SM", 100);
        Nastav(d, "BON_A", 28);
        Nastav(d, "DR_ZAS_HA", NaHa);
        Nastav(d, "DR_ZAS_CEL", NaHa);
        // Tries stocking 10 down to 7 and, within each, ages 20 to 160. Both conditions are tested
        // before the next write, so the VEK and ZAKM left on the storey are the pair that gave the
        // percentage. N_ProcentoTV itself is not written here, which lets the tests tell a
        // corrected line from an untouched one.
        for (int zakm = 10; zakm >= 7 && SpocteneN_ProcentoTV(d) != Procento; --zakm) {
            Nastav(e, "ZAKM", zakm);
            for (int vek = 20; vek <= 160 && SpocteneN_ProcentoTV(d) != Procento; ++vek)
                Nastav(e, "VEK", vek);
        }
        EXPECT_EQ(SpocteneN_ProcentoTV(d), Procento) << "no age gives the percentage";
        return d;
    }

    platform::ui::ScopedInteraction mUi;
    TVzorovyCelek mCelek;
    TOddeleni *mOddeleni = nullptr;
};

TEST_F(OpravyProbirekTest, FormulaARoundsTheVolumePerHectareFirstAndFormulaBAfterTheArea)
{
    const struct
    {
        int Procento, NaHa;
        double PlochaTV;
        // First row: 15 percent of 250 is 37.5, shown as 38; formula A takes 38 * 0.37 = 14.06 and
        // B takes 37.5 * 0.37 = 13.875, both 14. The second row separates them: 5 percent of 150
        // is 7.5, so A gives 8 * 3.0 = 24, while B gives 7.5 * 3.0 = 22.5, which rounds half to
        // even, to 22.
        int ObjemHa, TvA, TvB;
    } pripady[] = {{15, 250, 0.37, 38, 14, 14}, {5, 150, 3.0, 8, 24, 22}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.NaHa);
        TDrevina &b = Drevina(Skupina(), "1", p.Procento, p.NaHa, p.PlochaTV);
        DoplnKubikyProbirek(*mOddeleni);
        EXPECT_EQ(Cele(b, "N_ProcentoTV"), p.Procento);
        EXPECT_EQ(Cele(b, "N_ObjemHaTV"), p.ObjemHa);
        EXPECT_EQ(Cele(b, "DR_TV"), p.TvB);
        EXPECT_EQ(b.GetPropertyAsString(S("ZpZadTV")), S("1"));

        // Formula A thins the rest of the storey's area, which here is the same.
        TDrevina &a = Drevina(Skupina(), "1", p.Procento, p.NaHa, p.PlochaTV);
        TEtaz &etaz = *a.OwnerEtaz();
        // Drevina has set the thinning area, so it is emptied again; the proposal has to fill TV_P
        // by itself from the storey's area.
        Nastav(etaz, "TV_P", 0.0);
        NavrhniProbirkyKromeInduktivnich(*mOddeleni);
        EXPECT_DOUBLE_EQ(Realne(etaz, S("TV_P")), p.PlochaTV);
        EXPECT_EQ(etaz.GetPropertyAsString(S("TV_NAL")), S("0"));
        EXPECT_EQ(Cele(a, "N_ObjemHaTV"), p.ObjemHa);
        EXPECT_EQ(Cele(a, "DR_TV"), p.TvA);
    }
}

TEST_F(OpravyProbirekTest, EachCorrectionTreatsOnlyItsStoreys)
{
    // The rows pair values on both sides of a limit. An area of 0.0001 counts as none and 0.0002
    // as a thinning; PP_KOD 3 stops the variants without PP but not the plain deductive one;
    // compartments 105 and 109 are passed over while 104 and 460 are treated.
    const struct
    {
        void (*Oprava)(TOddeleni &);
        int Odd;
        double PlochaTV;
        bool Induktivni;
        int PP_KOD;
        bool Zmeneno;
    } pripady[] = {
        {&DoplnKubikyProbirek, 7, 0.0001, false, 0, false},
        {&DoplnKubikyProbirek, 7, 0.0002, true, 0, true},
        {&PrepoctiKubikyProbirekDeduktivnich, 7, 0.0001, false, 0, false},
        {&PrepoctiKubikyProbirekDeduktivnich, 7, 1.0, true, 0, false},
        {&PrepoctiKubikyProbirekDeduktivnich, 7, 1.0, false, 3, true},
        {&PrepoctiKubikyProbirekDeduktivnichBezPP, 7, 1.0, false, 3, false},
        {&PrepoctiKubikyProbirekDeduktivnichBezPP, 7, 1.0, false, 0, true},
        {&PrepoctiKubikyProbirekVybranychOddeleni, 105, 1.0, false, 0, false},
        {&PrepoctiKubikyProbirekVybranychOddeleni, 109, 1.0, false, 0, false},
        {&PrepoctiKubikyProbirekVybranychOddeleni, 104, 1.0, false, 0, true},
        {&PrepoctiKubikyProbirekVybranychOddeleni, 460, 1.0, false, 0, true},
        {&PrepoctiKubikyProbirekVybranychOddeleni, 104, 1.0, false, 3, false},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.Odd << " " << p.PlochaTV << " " << p.Induktivni << " " << p.PP_KOD);
        TPorostniSkupina &skupina = Skupina(p.Odd);
        Nastav(skupina, "PP_KOD", p.PP_KOD);
        TDrevina &d = Drevina(skupina, "1", 15, 250, p.PlochaTV);
        // The category is added after the line is built, so the percentage search runs the same
        // way for inductive and deductive rows.
        if (p.Induktivni)
            PridejKategorii(*d.OwnerEtaz()->OwnerPorost(), S("21"));
        // Clears whatever mark the setup left, so that the flag read below can come only from the
        // correction.
        d.SetBylEditovan(false);
        p.Oprava(*mOddeleni);
        EXPECT_EQ(Cele(d, "N_ProcentoTV"), p.Zmeneno ? 15 : 0);
        EXPECT_EQ(d.BylEditovan(), p.Zmeneno);
    }
}

TEST_F(OpravyProbirekTest, ProposalsSpareStoreysPastTheirRegenerationStartOrWithThinning)
{
    TPorostniSkupina &skupina = Skupina();
    TDrevina &stara = Drevina(skupina, "1", 15, 250, 0.5);
    // One year below the age that the search settled on, so the storey is just past its
    // regeneration start whatever that age is.
    Nastav(*stara.OwnerEtaz(), "POC_OBNOVY", Cele(*stara.OwnerEtaz(), "VEK") - 1);
    TDrevina &sProbirkou = Drevina(skupina, "2", 15, 250, 0.5);
    // A volume without a percentage is enough to count as an existing thinning; both cells must
    // stay as they are.
    Nastav(sProbirkou, "DR_TV", 5);
    NavrhniProbirkyKromeInduktivnich(*mOddeleni);
    EXPECT_EQ(Cele(stara, "N_ProcentoTV"), 0);
    EXPECT_EQ(Cele(sProbirkou, "N_ProcentoTV"), 0);
    EXPECT_EQ(Cele(sProbirkou, "DR_TV"), 5);
}

TEST_F(OpravyProbirekTest, LinesWithATypedThinningCellAreLeft)
{
    TPorostniSkupina &skupina = Skupina();
    TDrevina &modra = Drevina(skupina, "1", 15, 250, 1.0);
    TDrevina &zluta = Drevina(skupina, "2", 15, 250, 1.0);
    for (TDrevina *d : {&modra, &zluta})
        ZajistiVlastnosti(d);
    // Aqua marks a typed cell and protects the line. Yellow does not, so the second line gets 15
    // percent of 250 on 1.0 ha, 37.5 rounded to 38.
    NastavBarvuProperty(&modra, S("DR_TV"), clAqua);
    NastavBarvuProperty(&zluta, S("DR_TV"), clYellow);
    DoplnKubikyProbirekBezModrych(*mOddeleni);
    EXPECT_EQ(Cele(modra, "DR_TV"), 0);
    EXPECT_EQ(Cele(zluta, "DR_TV"), 38);
}

TEST_F(OpravyProbirekTest, WithThinningFromTheTableTheFlatRowProposesOnEachStoreyMadeCurrent)
{
    PrepinaceModelu().probirky_Z_Tabulky = true;
    TPorostniSkupina &skupina = Skupina();
    TDrevina &prvni = Drevina(skupina, "1", 15, 250, 1.0);
    TDrevina &druha = Drevina(skupina, "2", 15, 250, 1.0);
    // Starts from the first storey, so that finding the second one current at the end shows that
    // the correction itself moved the selection.
    skupina.EtazMN()->SetAktualniPrvek(prvni.OwnerEtaz());
    for (TDrevina *d : {&prvni, &druha})
        d->SetBylEditovan(false);
    DoplnModeloveProbirky(*mOddeleni);
    // The unit has no thinning table: the row's command marks the lines and proposes nothing.
    for (TDrevina *d : {&prvni, &druha}) {
        EXPECT_TRUE(d->BylEditovan());
        EXPECT_EQ(Cele(*d, "N_ProcentoTV"), 0);
    }
    // The row's command works on the current storey, so the walk has to select each storey in turn
    // and ends on the last one.
    EXPECT_EQ(mCelek.Lhc().AktualniEtazVzdy(), druha.OwnerEtaz());
}

} // namespace
