// The selections of a compartment, on a small one built here, and the run
// over the sample: everything "*" copies it, a criterion keeps what passes
// and a compartment left empty is not written.

#include "TabulkyTestu.h"

#include "programs/Quarnex15/vyber/Vybery.h"
#include "programs/Quarnex15/vyber/VyberyDleKriterii.h"

#include "programs/Quarnex15/opravy/Prochazeni.h"

#include "forest/database/tests/PorovnaniStromu.h"
#include "forest/model/lesmiry/E_LesOddNarizeni.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

/// Compartment 1: sub-compartment a with stands 1 and 2, each with groups
/// 1a and 2a (storeys 1 of HS 251 and 2 of HS 131) and non-forest land 1.
std::unique_ptr<TOddeleni> Oddeleni()
{
    // The tree is built from the top down: SetNovyPrvek adds an element to a set, and the getter
    // after it then yields the new one as the current one. Filling in a child therefore has to
    // follow its SetNovyPrvek at once, before the next one is added.
    auto odd = std::make_unique<TOddeleni>();
    odd->SetODD(1);
    odd->DilecMN()->SetNovyPrvek(QStringLiteral("a"));
    TDilec *dilec = odd->DilecMN()->Dilec();
    dilec->SetDIL(QStringLiteral("a"));
    for (const char *por : {"1", "2"}) {
        dilec->PorostMN()->SetNovyPrvek(QString::fromLatin1(por));
        TPorost *porost = dilec->PorostMN()->Porost();
        porost->SetPOR(QString::fromLatin1(por));
        for (const char *psk : {"1a", "2a"}) {
            porost->PorostniSkupinaMN()->SetNovyPrvek(QString::fromLatin1(psk));
            TPorostniSkupina *skupina = porost->AktualniPorostniSkupina();
            skupina->SetPSK(QString::fromLatin1(psk));
            skupina->SetPlocha(1.5);
            for (const auto &[et, hs] : {std::pair{"1", 251}, std::pair{"2", 131}}) {
                skupina->EtazMN()->SetNovyPrvek(QString::fromLatin1(et));
                // The two storeys get different management sets, so that a criterion on HS can
                // take one storey of a group and leave the other.
                skupina->EtazMN()->Etaz()->SetPropertyAsInteger(QStringLiteral("HS"), hs);
            }
        }
        porost->BezlesiMN()->SetNovyPrvek(QStringLiteral("1"));
    }
    return odd;
}

/// "stand/group" of every stand group left, and "stand/B" per non-forest land.
QStringList Zbytek(TOddeleni &Odd)
{
    // The number after the colon counts the storeys left in the group, so "1/1a:2" is group 1a of
    // stand 1 with both its storeys. A selection that removes only storeys is visible here as
    // well.
    QStringList zbytek;
    for (TPorost *porost : PorostyOddeleni(Odd)) {
        for (TPorostniSkupina *s : PrvkyMnoziny<TPorostniSkupina>(porost->PorostniSkupinaMN()))
            zbytek.append(porost->POR() + u'/' + s->PSK().trimmed() + u':'
                          + QString::number(PrvkyMnoziny<TEtaz>(s->EtazMN()).size()));
        // Non-forest land adds the same text for each piece, so only the number of pieces counts
        // and the element itself is not looked at.
        for (int i = 0; i < PrvkyMnoziny<TBezlesi>(porost->BezlesiMN()).size(); ++i)
            zbytek.append(porost->POR() + QStringLiteral("/B"));
    }
    return zbytek;
}

// Each case gets a fresh compartment, changes it with Priprav where there is something to prepare,
// runs one selection through Vyber and compares what Zbytek reports. The cases therefore do not
// depend on each other or on their order.
TEST(VyberyOddeleni, EachSelectionKeepsWhatPassesAtItsLevel)
{
    struct TPripad
    {
        const char *Nazev;
        std::function<void(TOddeleni &)> Priprav;
        std::function<void(TOddeleni &)> Vyber;
        QStringList Zbytek;
    };
    // The untouched compartment as Zbytek lists it: four groups of two storeys and one piece of
    // non-forest land per stand. Cases whose criterion restricts nothing expect exactly this.
    const QStringList vse{"1/1a:2", "1/2a:2", "1/B", "2/1a:2", "2/2a:2", "2/B"};
    // Both numbers are positions counted from 0, not designations: skupina(o, 1, 1) is group 2a of
    // stand 2.
    const auto skupina = [](TOddeleni &o, int por, int psk) {
        return PrvkyMnoziny<TPorostniSkupina>(PorostyOddeleni(o)[por]->PorostniSkupinaMN())[psk];
    };
    // The expected lists also fix what happens to non-forest land. It stays with the sheet number
    // and with its stand under ORG_UR1, but goes under a restricting criterion on the PSK
    // character, the HS or the cadastre, although it has none of these values to compare here.
    const std::vector<TPripad> pripady{
        {"sheet numbers empty, not *: only empty ones stay",
         [&](TOddeleni &o) { skupina(o, 0, 0)->SetPropertyAsString("CISLO_TEL_Lom", "17"); },
         [](TOddeleni &o) { VyberDleCislaLV(o, QStringLiteral("")); },
         {"1/2a:2", "1/B", "2/1a:2", "2/2a:2", "2/B"}},
        {"sheet numbers *", [&](TOddeleni &o) { skupina(o, 0, 0)->SetPropertyAsString("CISLO_TEL_Lom", "17"); },
         [](TOddeleni &o) { VyberDleCislaLV(o, QStringLiteral(" * ")); }, vse},
        {"ORG_UR1 empty, not *: stands without it",
         [](TOddeleni &o) { PorostyOddeleni(o)[1]->SetPropertyAsString("ORG_UROVEN1", "4"); },
         [](TOddeleni &o) { VyberDleOrgUrovni(o, QString(), QStringLiteral("*"), QStringLiteral("*")); },
         {"1/1a:2", "1/2a:2", "1/B"}},
        {"second PSK character a", {}, [](TOddeleni &o) { VyberDleDruhehoZnakuPSK(o, QStringLiteral("a")); },
         {"1/1a:2", "1/2a:2", "2/1a:2", "2/2a:2"}},
        {"a two-character mask keeps no group", {},
         [](TOddeleni &o) { VyberDleDruhehoZnakuPSK(o, QStringLiteral("aa")); }, {}},
        {"storey HS 131: the other storeys go", {}, [](TOddeleni &o) { VyberDleHS(o, QStringLiteral("131")); },
         {"1/1a:1", "1/2a:1", "2/1a:1", "2/2a:1"}},
        {"storey HS 999: groups left without storeys go", {},
         [](TOddeleni &o) { VyberDleHS(o, QStringLiteral("999")); }, {}},
        {"HS without digits is no criterion", {}, [](TOddeleni &o) { VyberDleHS(o, QStringLiteral("*")); }, vse},
        {"cadastre", [&](TOddeleni &o) { skupina(o, 1, 1)->SetPropertyAsInteger("KU_KOD", 600011); },
         [](TOddeleni &o) { VyberDleKatastru(o, 600011); }, {"2/2a:2"}},
        {"district of the cadastre; a cadastre missing from the table never matches",
         [&](TOddeleni &o) {
             // Only stand 1 gets cadastres. The groups of stand 2 keep the value they were built
             // with, which the table below does not list, so they must go whatever district is
             // asked for.
             skupina(o, 0, 0)->SetPropertyAsInteger("KU_KOD", 600011);
             skupina(o, 0, 1)->SetPropertyAsInteger("KU_KOD", 600029);
         },
         [](TOddeleni &o) {
             // The table leads from cadastre to district: 600011 gives "5" and passes, 600029
             // gives "6" and fails, which leaves group 1/1a alone.
             VyberDleReviruKatastru(o, {{"600011", "5"}, {"600029", "6"}}, QStringLiteral("5"));
         },
         {"1/1a:2"}},
    };
    for (const TPripad &p : pripady) {
        SCOPED_TRACE(p.Nazev);
        const auto odd = Oddeleni();
        // A case with {} in this place holds an empty std::function, and calling that would throw
        // std::bad_function_call.
        if (p.Priprav)
            p.Priprav(*odd);
        p.Vyber(*odd);
        EXPECT_EQ(S(Zbytek(*odd)), S(p.Zbytek));
    }
}

TEST(VyberyOddeleni, OwnersOfMoreThan3_0001HaInTotalAreKeptByNad3haAndAnUnknownOwnerIsToldAndKept)
{
    // Has to exist before the selection runs, since the message about the unknown owner is read
    // back from it.
    const platform::ui::ScopedInteraction ui;
    const auto odd = Oddeleni();
    const QList<TPorost *> porosty = PorostyOddeleni(*odd);
    porosty[0]->SetPropertyAsString("MAJ_KOD", "101");
    porosty[1]->SetPropertyAsString("MAJ_KOD", "102");
    // Only owner 101 has an area. Owner 102 of the second stand is left out on purpose and plays
    // the unknown one.
    const TPlochyMajitelu plochy{{"101", 3.0001}};
    VyberDleVelikostiMajetku(*odd, plochy, QStringLiteral("Nad 3 ha"));
    EXPECT_EQ(S(Zbytek(*odd)), S({"2/1a:2", "2/2a:2", "2/B"})) << "3.0001 ha is not over 3.0001";
    // An assertion that stops the test, because the next line reads element 0. One message is
    // expected for the one stand of owner 102, not one per group.
    ASSERT_EQ(ui->texts({platform::ui::ScriptedInteraction::Kind::Message}).size(), 1);
    EXPECT_TRUE(ui->texts({platform::ui::ScriptedInteraction::Kind::Message})[0].endsWith(" nenalezen majitel"));

    const auto druhe = Oddeleni();
    PorostyOddeleni(*druhe)[0]->SetPropertyAsString("MAJ_KOD", "101");
    PorostyOddeleni(*druhe)[1]->SetPropertyAsString("MAJ_KOD", "101");
    // The same area from the other side: 3.0001 ha counts as "Pod3ha", so the limit itself belongs
    // to the small owners. Both stands have the known owner 101, and all six entries, four groups
    // and two pieces of non-forest land, stay.
    VyberDleVelikostiMajetku(*druhe, plochy, QStringLiteral("Pod3ha"));
    EXPECT_EQ(Zbytek(*druhe).size(), 6);
}

TEST(VyberyOddeleni, EmptyStandsAndSubCompartmentsGo)
{
    const auto odd = Oddeleni();
    // The pointer is used across the first call of OdstranPrazdnePorostyADilce, which must leave
    // the stand alone. After the second call the stand is gone and the pointer may no longer be
    // used.
    TPorost *prvni = PorostyOddeleni(*odd)[0];
    prvni->PorostniSkupinaMN()->FreeAll();
    OdstranPrazdnePorostyADilce(*odd);
    EXPECT_EQ(PorostyOddeleni(*odd).size(), 2) << "non-forest land keeps a stand";
    prvni->BezlesiMN()->FreeAll();
    OdstranPrazdnePorostyADilce(*odd);
    EXPECT_EQ(PorostyOddeleni(*odd).size(), 1);
    // No group here has cadastre 1, so the selection empties the remaining stand too. The clearing
    // then has to go up a level: with its last stand gone, sub-compartment a disappears as well.
    VyberDleKatastru(*odd, 1);
    OdstranPrazdnePorostyADilce(*odd);
    EXPECT_TRUE(PrvkyMnoziny<TDilec>(odd->DilecMN()).isEmpty());
}

/// A stand group of one storey (management set, age, reduced area, species
/// lines) in a stand of its own; its compartment.
TOddeleni &SkupinaSEtazi(TLHC &Lhc, double Plocha, int HS, int Vek, double EtazPP,
                         std::initializer_list<std::pair<const char *, int>> Dreviny)
{
    // The stand is taken from Lhc and the compartment is reached by climbing its owners at the
    // end, so the caller's TLHC has to outlive the returned reference.
    TPorost *porost = Lhc.AktualniPorostVzdy();
    porost->PorostniSkupinaMN()->SetNovyPrvek(QStringLiteral("1"));
    TPorostniSkupina *s = porost->AktualniPorostniSkupina();
    s->SetPSK(QStringLiteral("1"));
    s->SetPlocha(Plocha);
    // The EVL_KOD here and the ZAKM of 10 below are the same for every group built, so that the
    // cases differ only in the arguments.
    s->SetPropertyAsString("EVL_KOD", QStringLiteral("4711"));
    s->EtazMN()->SetNovyPrvek(QStringLiteral("1"));
    TEtaz *e = s->EtazMN()->Etaz();
    e->SetETAZ(QStringLiteral("1"));
    e->SetPropertyAsInteger("HS", HS);
    e->SetPropertyAsInteger("VEK", Vek);
    e->SetPropertyAsInteger("ZAKM", 10);
    e->SetPropertyAsString("ETAZ_PP", QString::number(EtazPP));
    for (const auto &[kod, zast] : Dreviny) {
        // An empty list of species leaves the storey without lines, which is enough for the cases
        // that look only at the HS or the area.
        e->DrevinaMN()->SetNovyPrvek(QString::fromLatin1(kod));
        e->AktualniDrevina()->SetDR_ZKR(QString::fromLatin1(kod));
        e->AktualniDrevina()->SetPropertyAsInteger("ZAST", zast);
    }
    return *porost->OwnerDilec()->OwnerOddeleni();
}

TEST(VyberyOddeleni, TheDecreeGroupsTheCappedPrevailingLineAndTheHalfAreaBoundary)
{
    const platform::ui::ScopedInteraction ui;
    // The required share follows from the management set alone here, as the storey has no species:
    // 251 and 241 both ask for 20, 131 for 15.
    for (const auto &[hs, minimum] : {std::pair{251, 20}, std::pair{241, 20}, std::pair{131, 15}}) {
        TLHC lhc;
        TOddeleni &odd = SkupinaSEtazi(lhc, 1, hs, 10, 1, {});
        EXPECT_EQ(PozadovanyPodilMZD(*EtazeOddeleni(odd).first()), minimum) << hs;
    }
    {
        // Beech 60 prevails in group 23 (minimum 25): it counts 35, 10 above.
        TLHC lhc;
        // The cap is what makes the result 10: 35 counted less the minimum of 25. Uncapped beech
        // would give 60 - 25 = 35.
        TOddeleni &odd = SkupinaSEtazi(lhc, 1, 231, 10, 1, {{"BK", 60}, {"SM", 40}});
        EXPECT_EQ(PodilMZDNadMinimem(*EtazeOddeleni(odd).first()), 10);
        OmezNaPasmoMZD(odd, 1, 0);
        EXPECT_EQ(SkupinyOddeleni(odd).size(), 1) << "class 1";
    }
    // Half of 1.5 is 0.75, less 0.001 gives 0.749: a storey of exactly that area keeps the group,
    // one of 0.748 loses it.
    for (const auto &[etazPP, zustava] : {std::pair{0.749, true}, std::pair{0.748, false}}) {
        // Half the group's 1.5 ha less 0.001 is enough.
        TLHC lhc;
        TOddeleni &odd = SkupinaSEtazi(lhc, 1.5, 255, 120, etazPP, {});
        OmezNaZachovaniHS(odd, 0);
        EXPECT_EQ(SkupinyOddeleni(odd).size(), zustava ? 1 : 0) << etazPP;
    }
}

class VyberyDleKriteriiTest : public ::testing::Test
{
protected:
    // googletest makes a new fixture object for every test, so each run starts with its own
    // TSadaPrevodu and its own messages.
    TSadaPrevodu mSada;
};

TEST_F(VyberyDleKriteriiTest, EveryCriterionStarCopiesTheSample)
{
    const QString cil = PripravCil(mSada);
    ASSERT_TRUE(mSada.mRamec.Spust([&] { VyberyDleKriterii(mSada.mRamec, {}); }));
    EXPECT_EQ(Zpravy(mSada), QStringList());
    const auto puvodni = Oddeleni98(mSada.Data());
    const auto kopie = Oddeleni98(cil);
    // The loop below reads both lists with one index, so a difference in number has to stop the
    // test here.
    ASSERT_EQ(kopie.size(), puvodni.size());
    // Porovnej adds to this list over all compartments, so a failure shows every difference at
    // once. DR_CBP is left out of the comparison.
    QStringList rozdily;
    for (size_t i = 0; i < puvodni.size(); ++i)
        Porovnej(*puvodni[i], *kopie[i], QString::number(puvodni[i]->ODD()), rozdily, PorovnaniBez({"DR_CBP"}));
    EXPECT_EQ(S(rozdily), S({}));
}

TEST_F(VyberyDleKriteriiTest, OnlyTheStandsOfTheOrganisationalLevelArriveAndEmptyCompartmentsAreNotWritten)
{
    const QString cil = PripravCil(mSada);
    TKriteriaVyberu k;
    // The blank before the 2 is deliberate: the stands expected below have the plain "2" in
    // ORG_UROVEN2, so the criterion must match without regard to it.
    k.ORG_UR2 = QStringLiteral(" 2");
    k.LES_URAD = QStringLiteral("*");
    ASSERT_TRUE(mSada.mRamec.Spust([&] { VyberyDleKriterii(mSada.mRamec, k); }));
    // The expectation is computed from the source data, in the order of its stands, rather than
    // written out. The list from the target must agree in order too.
    QStringList cekane;
    for (const auto &odd : Oddeleni98(mSada.Data()))
        for (TPorost *p : PorostyOddeleni(*odd))
            if (p->GetPropertyAsString("ORG_UROVEN2") == u"2")
                cekane.append(TNazvyLesOdd::CeleOznaceni(*p));
    QStringList v_cili;
    int oddeleni = 0;
    for (const auto &odd : Oddeleni98(cil)) {
        ++oddeleni;
        for (TPorost *p : PorostyOddeleni(*odd))
            v_cili.append(TNazvyLesOdd::CeleOznaceni(*p));
    }
    // Without this, a sample with no such stand would let two empty lists agree and the test would
    // prove nothing.
    ASSERT_FALSE(cekane.isEmpty());
    EXPECT_EQ(S(v_cili), S(cekane));
    EXPECT_LT(oddeleni, 5) << "a compartment without such stands is not written";
}

TEST_F(VyberyDleKriteriiTest, ADistrictTableThatCannotBeReadEndsTheRunBeforeAnyQuestion)
{
    // The path leads to no table, and KU_REVIR is set below because the district criterion is the
    // one that needs it.
    mSada.NastavVqv(QStringLiteral("TbKURevir"), QStringLiteral("C:\\nikde\\KURevir.DB"));
    TKriteriaVyberu k;
    k.KU_REVIR = QStringLiteral("5");
    EXPECT_ANY_THROW(mSada.mRamec.Spust([&] { VyberyDleKriterii(mSada.mRamec, k); }));
    // Asserts the order inside the run: the table is read first, so the user is not asked anything
    // for a run that cannot finish.
    EXPECT_EQ(mSada.mUi->captions({platform::ui::ScriptedInteraction::Kind::Repeated}), QStringList());
}

} // namespace
