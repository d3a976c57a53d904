// The classification of stands, groups, storeys and species lines and the
// sums they add, on small units built in code.

#include "programs/Rendal13/vypocet/Klasifikace.h"
#include "programs/Rendal13/vypocet/StavVypoctu.h"

#include "TestovyCelek.h"

#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

namespace {

using K = TZaznamKategorie;
using B = TBlokUkazatelu;
using M = TStranaStupnu;
using D = TZaznamDreviny;

const QList<TRadekCiselnikuDrevin> Ciselnik{
    {1, QStringLiteral("SM"), 1, QStringLiteral("smrk")},
    {3, QStringLiteral("BO"), 3, QStringLiteral("borovice")},
    {41, QStringLiteral("DB"), 10, QStringLiteral("dub")},
    {51, QStringLiteral("BK"), 12, QStringLiteral("buk")},
};

class Klasifikace : public testing::Test
{
protected:
    Klasifikace()
    {
        mStav.Drevin.emplace(Ciselnik, false, false);
        mStav.RadkyProbirek = true;
    }
    // Both phases over the compartments.
    void Spocitej()
    {
        for (TOddeleni *oddeleni : PrvkyMnoziny<TOddeleni>(mCelek.LHC().OddeleniMN()))
            PrvniFazeOddeleni(*oddeleni, mStav);
        mStav.PrumerneZakmeneni.SpoctiPrumery();
        for (TOddeleni *oddeleni : PrvkyMnoziny<TOddeleni>(mCelek.LHC().OddeleniMN()))
            DruhaFazeOddeleni(*oddeleni, mStav);
    }
    [[nodiscard]] QStringList Zpravy() const
    {
        return mUi->texts({platform::ui::ScriptedInteraction::Kind::Message});
    }
    [[nodiscard]] TAkumulatory &A() { return mStav.Akumulatory; }
    [[nodiscard]] TZaznamKategorie &Kategorie(const char *kod) { return A().kategorie[IndexKategorie(kod)]; }
    [[nodiscard]] TBlokUkazatelu &Blok(SkupinaKategorii m) { return A().Blok(m); }

    platform::ui::ScopedInteraction mUi;
    TTestovyCelek mCelek;
    TStavVypoctu mStav;
};

// A stand of one group (2 ha) and one storey of age 50 with one spruce line.
struct TJednoduchyPorost
{
    TJednoduchyPorost(TTestovyCelek &c, const QString &kategorie = QStringLiteral("10"), THodnoty porost = {},
                      THodnoty skupina = {}, THodnoty etaz = {})
        : oddeleni(c.Oddeleni(1)), stand(c.Porost(oddeleni, QStringLiteral("A"), kategorie, porost)),
          group(c.Skupina(stand, QStringLiteral("1"), 2, skupina)),
          storey(c.Etaz(group, QStringLiteral("1"), 2, 1.5, etaz)),
          line(c.Drevina(storey, QStringLiteral("SM"), 100, 300))
    {
    }
    TOddeleni &oddeleni;
    TPorost &stand;
    TPorostniSkupina &group;
    TEtaz &storey;
    TDrevina &line;
};

TEST_F(Klasifikace, CategoryAndProtectionDecideTheGroupAndTheBudget)
{
    struct Pripad
    {
        const char *kategorie;
        const char *ochrana; // a property of the group set to 1, or none
        bool pravidlo31c, etat32e;
        const char *zaznam, *skupina, *odvoz;
    };
    const Pripad pripady[] = {
        {"10", nullptr, false, false, "10", "HospL", "Ded"},
        {"100", nullptr, false, false, "10", "HospL", "Ded"},
        {"31a", nullptr, false, false, "31a", "ZvUL", "Ded"},
        {"21b", nullptr, false, false, "21b", "OchL", "Ind"},
        {"21b", "PR_KOD", false, false, "21b", "OchL", "Ind"}, // protection forest stays protection forest
        {"10", "PR_KOD", false, false, "10", "ZvUP", "Ind"},
        {"10", "NP_Z_KOD", false, false, "10", "ZvUP", "Ind"},
        {"10", "NP_Z_KOD", true, false, "10", "HospL", "Ded"}, // with the 31c rule only a reserve counts
        {"32a", "CHKO_Z_KOD", false, false, "32a", "ZvUP", "Ind"},
        {"32e", nullptr, false, false, "32e", "ZvUL", "Ded"},
        {"32e", nullptr, false, true, "32e", "ZvUP", "Ind"},
        {"x9", nullptr, false, false, "  ", "HospL", "Ded"}, // not a category: class 1, the blank record
        {"41", nullptr, false, false, "  ", "ZvUL", "Ded"},  // class above 3 counts as 3
    };
    for (const Pripad &p : pripady) {
        TTestovyCelek celek;
        TStavVypoctu stav;
        stav.Drevin.emplace(Ciselnik, false, false);
        stav.RadkyProbirek = true;
        stav.Nastaveni.pravidlo31c = p.pravidlo31c;
        stav.Nastaveni.etat32eInduktivni = p.etat32e;
        const TJednoduchyPorost porost(celek, QString::fromLatin1(p.kategorie), {},
                                       p.ochrana ? THodnoty{{p.ochrana, "1"}} : THodnoty{});
        DruhaFazeOddeleni(porost.oddeleni, stav);
        const std::string popis = std::string(p.kategorie) + " " + (p.ochrana ? p.ochrana : "");
        ASSERT_EQ(stav.Probirky.size(), 1u) << popis;
        EXPECT_EQ(stav.Probirky[0].skupinaKategorii, QString::fromLatin1(p.skupina)) << popis;
        EXPECT_EQ(stav.Probirky[0].odvozEtatu, QString::fromLatin1(p.odvoz)) << popis;
        EXPECT_EQ(stav.Akumulatory.kategorie[IndexKategorie(QString::fromLatin1(p.zaznam))][K::Plocha], 2) << popis;
    }
}

TEST_F(Klasifikace, AStoreyAddsItsAreasStockAndRotationEverywhere)
{
    const TJednoduchyPorost porost(mCelek, QStringLiteral("10"), {{"MAJ_DRUH", "4"}}, {},
                                   {{"VEK", "95"}, {"ZAKM", "8"}, {"TO_P", "0.5"}});
    porost.line.SetPropertyAsString(QStringLiteral("DR_TO"), QStringLiteral("40"));
    Spocitej();
    const TZaznamKategorie &z = Kategorie("10");
    EXPECT_EQ(z[K::Plocha], 2);
    EXPECT_EQ(z[K::PlochaObecni], 2);
    EXPECT_EQ(z[K::Zasoba], 300);
    EXPECT_EQ(z[K::TezbaTO], 40);
    EXPECT_EQ(z[K::TezbaObnovni], 40);

    const TBlokUkazatelu &b = Blok(SkupinaKategorii::Hospodarsky);
    EXPECT_EQ(b[B::PlochaStupne + 10], 2);
    EXPECT_EQ(b[B::PlochaSkutStupne + 10], 1.5);
    EXPECT_EQ(b[B::ZasobaStupne + 10], 300);
    EXPECT_EQ(b[B::ObmytiKratPP], 200);
    EXPECT_EQ(b[B::ObnovniDobaKratPS], 30);
    // Degree 10 reaches that of 100 − 20 / 2 = 90: the regeneration phase.
    EXPECT_EQ(b[B::ObnovaPP], 2);
    EXPECT_EQ(b[B::ObnovaZasoba], 300);
    EXPECT_DOUBLE_EQ(b[B::NormalniPP], 2.0 / 100 * 10);
    EXPECT_EQ(b[B::TezbaTO], 40);
    // Its own degree with a period of 20 years: 67 % of the stock.
    EXPECT_DOUBLE_EQ(b[B::OdhadObnovy], 0.67 * 300);
    EXPECT_EQ(b[B::OdhadT1] + b[B::OdhadT2] + b[B::OdhadT5], 0) << "no thinning where regeneration is due";

    const TStranaStupnu &strana = A().matice[1];
    EXPECT_EQ(strana(10, M::PP), 2);
    EXPECT_EQ(strana(10, M::Zasoba), 300);
    EXPECT_EQ(strana(10, M::PlochaDreviny), 2);
    EXPECT_EQ(strana(10, M::ZakmeneniKratU), 16);
    EXPECT_EQ(strana(10, M::PodilTO_P), 0.5);
    EXPECT_EQ(strana(10, M::Zasoba + M::PosunListnatych), 0);

    ASSERT_EQ(A().skupinyObmyti.size(), 1u);
    EXPECT_EQ(A().skupinyObmyti[0].klic, 10020);
    EXPECT_EQ(A().tridyObmyti.at(QStringLiteral("1100")).zasobaJehlicnatych, 300);
    ASSERT_TRUE(A().drevin.zaznamy[1].has_value());
    EXPECT_EQ(A().drevin.zaznamy[1]->nazev, QStringLiteral("SM"));
    EXPECT_EQ(A().drevin.zaznamy[1]->s[D::PlochaStupne + 10], 2);
    EXPECT_EQ(A().drevin.zaznamy[TUdajeDrevin::PrvniPodrobna + 1]->nazev, QStringLiteral("smrk"));
}

TEST_F(Klasifikace, AGroupDesignatedNeuAddsNothing)
{
    TOddeleni &oddeleni = mCelek.Oddeleni(1);
    TPorost &porost = mCelek.Porost(oddeleni, QStringLiteral("A"));
    TPorostniSkupina &neu = mCelek.Skupina(porost, QStringLiteral("Neu"), 3);
    mCelek.Drevina(mCelek.Etaz(neu, QStringLiteral("1"), 3, 3, {{"VEK", "40"}}), QStringLiteral("SM"), 100, 200);
    Spocitej();
    EXPECT_TRUE(A() == TAkumulatory{});
    EXPECT_TRUE(mStav.Urady.polozky().empty());
    EXPECT_TRUE(mStav.PrumerneZakmeneni.RadkyDeduktivni().empty());
}

TEST_F(Klasifikace, AgeZeroGoesToDegreeZeroOfTheBlockAndOneOfTheMatrixWithoutStockingProducts)
{
    TJednoduchyPorost porost(mCelek, QStringLiteral("10"), {}, {}, {{"VEK", "0"}, {"ZAKM", "7"}});
    Spocitej();
    EXPECT_EQ(Blok(SkupinaKategorii::Hospodarsky)[B::PlochaStupne], 2);
    const TStranaStupnu &strana = A().matice[1];
    EXPECT_EQ(strana(1, M::PP), 2);
    EXPECT_EQ(strana(1, M::Zasoba), 300);
    EXPECT_EQ(strana(1, M::ZakmeneniKratU), 0);
    EXPECT_EQ(strana(1, M::PlochaDreviny), 0);
    EXPECT_EQ(A().drevin.zaznamy[1]->s[D::PlochaStupne + 1], 2);
}

TEST_F(Klasifikace, ASelectionForestStandAddsOnlyToTheSelectionSlots)
{
    TJednoduchyPorost porost(mCelek, QStringLiteral("10"), {{"Vyb_Les", "Ano"}}, {}, {{"VEK", "60"}});
    porost.line.SetPropertyAsString(QStringLiteral("DR_TO"), QStringLiteral("20"));
    porost.line.SetPropertyAsString(QStringLiteral("BON_A"), QStringLiteral("24"));
    Spocitej();
    EXPECT_TRUE(mStav.VybernyLes);
    TBlokUkazatelu b = Blok(SkupinaKategorii::Hospodarsky);
    EXPECT_EQ(b[B::VyberPP], 2);
    EXPECT_EQ(b[B::VyberPS], 1.5);
    EXPECT_EQ(b[B::VyberZasoba], 300);
    EXPECT_EQ(b[B::VyberTO], 20);
    for (int slot : {int(B::VyberPP), int(B::VyberPS), int(B::VyberZasoba), int(B::VyberTO)})
        b[slot] = 0;
    EXPECT_TRUE(b == TBlokUkazatelu{}) << "nothing outside the selection slots";
    EXPECT_TRUE(A().matice == (std::array<TStranaStupnu, 4>{}));
    EXPECT_TRUE(A().skupinyObmyti.empty());
    EXPECT_TRUE(A().tridyObmyti.empty());
    const TZaznamDreviny &sm = *A().drevin.zaznamy[1];
    EXPECT_EQ(sm.s[D::VyberPlocha], 2);
    EXPECT_EQ(sm.s[D::BonitaAKratU + D::PosunVyberu], 48);
    EXPECT_EQ(sm.s[D::Zasoba + D::PosunVyberu], 300);
    EXPECT_EQ(sm.s[D::Zasoba], 0);
    EXPECT_EQ(Kategorie("10")[K::Zasoba], 300);
    EXPECT_EQ(Kategorie("10")[K::OdhadObnovy], 0);
}

TEST_F(Klasifikace, MinimumTendingCountsTheGroupAreaOnce)
{
    struct Pripad
    {
        const char *vek, *pocet, *naleh;
        double probirkou;
    };
    const Pripad pripady[] = {
        {"30", "1", "1", 2}, // two urgent thinned storeys: once
        {"30", "2", "0", 2}, // two interventions count as urgent
        {"30", "1", "0", 0}, // one ordinary thinning: none
        {"30", "1", "4", 2}, // urgency 4 reads as urgent
        {"41", "2", "1", 0}, // not younger than 41
    };
    for (const Pripad &p : pripady) {
        TTestovyCelek celek;
        TStavVypoctu stav;
        stav.Drevin.emplace(Ciselnik, false, false);
        TPorostniSkupina &skupina = celek.Skupina(celek.Porost(celek.Oddeleni(1), QStringLiteral("A")),
                                                  QStringLiteral("1"), 2);
        for (const char *e : {"1", "2"})
            celek.Etaz(skupina, QString::fromLatin1(e), 1, 1,
                       {{"VEK", p.vek}, {"TV_P", "0.8"}, {"TV_POC", p.pocet}, {"TV_NAL", p.naleh}});
        DruhaFazeOddeleni(*PrvkyMnoziny<TOddeleni>(celek.LHC().OddeleniMN()).front(), stav);
        const TZaznamKategorie &z = stav.Akumulatory.kategorie[IndexKategorie(QStringLiteral("10"))];
        const std::string popis = std::string(p.vek) + " " + p.pocet + " " + p.naleh;
        EXPECT_EQ(z[K::MinimalniProbirka], p.probirkou) << popis;
        EXPECT_EQ(z[K::MinimalniProrezavka], 0) << popis;
        EXPECT_DOUBLE_EQ(z[K::Probirka], 1.6) << popis;
    }
}

TEST_F(Klasifikace, TheManagementSetMovesEachStoreyBetweenTheGroups)
{
    TCiselNexor &nexor = PridejCiselNexor(mCelek.LHC());
    PridejHS(nexor, 1, 100, 20, 1).SetPropertyAsString(QStringLiteral("ODVOZ_TEZ"), QStringLiteral("I"));
    PridejHS(nexor, 2, 100, 20, 1).SetPropertyAsString(QStringLiteral("ODVOZ_TEZ"), QStringLiteral("D"));
    mStav.Nastaveni.odvozZHS = true;
    TPorostniSkupina &skupina = mCelek.Skupina(mCelek.Porost(mCelek.Oddeleni(1), QStringLiteral("A")),
                                               QStringLiteral("1"), 2);
    mCelek.Etaz(skupina, QStringLiteral("1"), 1.2, 1.2, {{"VEK", "50"}, {"HS", "1"}});
    mCelek.Etaz(skupina, QStringLiteral("2"), 0.8, 0.8, {{"VEK", "50"}, {"HS", "2"}});
    Spocitej();
    EXPECT_EQ(Blok(SkupinaKategorii::Zony)[B::PlochaStupne + 5], 1.2);
    EXPECT_EQ(Blok(SkupinaKategorii::ZvlastniUrceni)[B::PlochaStupne + 5], 0.8);
    EXPECT_EQ(Blok(SkupinaKategorii::Hospodarsky)[B::PlochaStupne + 5], 0);
}

TEST_F(Klasifikace, OfficesRegionsAndLandOutsideTheGroups)
{
    TPorost &porost = mCelek.Porost(mCelek.Oddeleni(1), QStringLiteral("A"), QStringLiteral("10"),
                                    {{"LES_OBL", "10"}, {"MAJ_DRUH", "7"}});
    // Offices given as municipalities with extended powers (200000 + office).
    mCelek.Skupina(porost, QStringLiteral("1"), 2).SetLES_URAD(200003);
    mCelek.Skupina(porost, QStringLiteral("2"), 1).SetLES_URAD(200004);
    mCelek.Skupina(porost, QStringLiteral("3"), 0.5).SetLES_URAD(200003);
    auto *bezlesi = new TBezlesi;
    porost.BezlesiMN()->SetNextElement(bezlesi);
    bezlesi->SetPlocha(0.25);
    Spocitej();
    ASSERT_EQ(mStav.Urady.polozky().size(), 2u);
    EXPECT_EQ(mStav.Urady.polozky()[0].kod, QStringLiteral("3"));
    EXPECT_EQ(mStav.Urady.polozky()[0].plocha, 2.5);
    ASSERT_EQ(mStav.Oblasti.polozky().size(), 1u);
    EXPECT_EQ(mStav.Oblasti.polozky()[0].plocha, 3.5);
    EXPECT_EQ(Kategorie("10")[K::PlochaFyzicke], 3.5);
    EXPECT_EQ(Kategorie("Cel")[K::PlochaNelesni], 0.25);
    EXPECT_EQ(Kategorie("Cel")[K::PlochaFyzicke], 0.25);
}

TEST_F(Klasifikace, AnUnknownSpeciesIsToldOnceAndSummedAsAnotherConiferOrBroadleaf)
{
    TJednoduchyPorost porost(mCelek, QStringLiteral("10"), {}, {}, {{"VEK", "50"}});
    mCelek.Drevina(porost.storey, QStringLiteral("QQ"), 0, 50);
    mCelek.Drevina(porost.storey, QStringLiteral("QQ"), 0, 20);
    Spocitej();
    const QStringList zpravy = Zpravy();
    EXPECT_EQ(zpravy.filter(QStringLiteral("QQ")).size(), 1) << zpravy.join(u'\n').toStdString();
    ASSERT_TRUE(A().drevin.zaznamy[9].has_value()) << "ostat.jehl.";
    EXPECT_EQ(A().drevin.zaznamy[9]->nazev, QStringLiteral("JX"));
    EXPECT_EQ(A().drevin.zaznamy[9]->s[D::Zasoba], 70);
    EXPECT_EQ(A().drevin.zaznamy[1]->s[D::Zasoba], 300);
}

TEST_F(Klasifikace, ARotationBelowOneIsToldAndComputedAsOneHundred)
{
    TJednoduchyPorost porost(mCelek, QStringLiteral("10"), {}, {}, {{"VEK", "50"}, {"OBMYTI", "0"}});
    Spocitej();
    EXPECT_EQ(Zpravy().filter(QStringLiteral("je chybný údaj obmýtí = 0!!!  Prozatím se použije 100.")).size(),
              1);
    EXPECT_EQ(A().skupinyObmyti.at(0).obmyti, 100);
}

TEST_F(Klasifikace, TwoRunsOverOneUnitGiveTheSameSums)
{
    TJednoduchyPorost porost(mCelek, QStringLiteral("10"), {}, {}, {{"VEK", "35"}, {"ZAKM", "9"}, {"HS", "25"}});
    mCelek.Drevina(porost.storey, QStringLiteral("BK"), 0, 120, {{"BON_A", "22"}});
    Spocitej();
    const TAkumulatory prvni = A();
    EXPECT_GT(Blok(SkupinaKategorii::Hospodarsky)[B::OdhadT1], 0) << "the mean stocking of the first phase is found";
    mStav = TStavVypoctu{};
    mStav.Drevin.emplace(Ciselnik, false, false);
    Spocitej();
    EXPECT_TRUE(A() == prvni);
}

} // namespace
