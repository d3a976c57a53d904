// The walk of one compartment: levels and steps in their order, the gate of
// the check set, elements walked by reference, the guarded block of the
// species row, and the row writer's detail levels.

#include "TestoveOddeleni.h"

#include "forest/model/lesodd/E_LesOddNazvy.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>

using Kind = platform::ui::ScriptedInteraction::Kind;
using U = TUrovenKontroly;

namespace {

/// A compartment with an element of every level: sub-compartment A, stand
/// a with other area, other land, non-stocked land, a category and group
/// 1 of storey 1 with two species lines (the first with a damage row) and
/// an afforestation row.
struct TCelyStrom
{
    TCelyStrom()
    {
        TPorost &porost = t.Porost(t.Dilec(QStringLiteral("A")), QStringLiteral("a"));
        auto *ost = new TOstatni;
        porost.OstatniMN()->SetNextElement(ost);
        ost->SetOP(3);
        auto *jp = new TJinyPozemek;
        porost.JinyPozemekMN()->SetNextElement(jp);
        jp->SetJP(2);
        auto *bzl = new TBezlesi;
        porost.BezlesiMN()->SetNextElement(bzl);
        bzl->SetBZL(1);
        auto *kategorie = new TKategorie1;
        porost.Kategorie1MN()->SetNextElement(kategorie);
        kategorie->SetName(porost.Kategorie1MN()->PredponaName() + QStringLiteral(" 10a"));
        kategorie->SetPropertyAsString(QStringLiteral("KATEGORIE"), QStringLiteral("10a"));
        etaz = &t.Etaz(t.Skupina(porost, QStringLiteral("1")), QStringLiteral("1"), 8);
        t.Poskozeni(t.Drevina(*etaz, QStringLiteral("SM")), 11);
        t.Drevina(*etaz, QStringLiteral("BK"));
        auto *zal = new TZalesneni;
        etaz->ZalesneniMN()->SetNextElement(zal);
        zal->SetZAL_DR(QStringLiteral("DB"));
    }
    TTestoveOddeleni t;
    TEtaz *etaz = nullptr;
};

/// A catalogue whose steps write "number@level" into `zaznam`.
TKatalogKontrol Zaznamovy(QStringList &zaznam, std::initializer_list<std::pair<int, U>> kroky)
{
    TKatalogKontrol katalog;
    for (const auto &[cislo, uroven] : kroky)
        katalog.Nastav(cislo, uroven, [&zaznam, cislo, uroven](TKontext &) {
            zaznam.append(QStringLiteral("%1@%2").arg(cislo).arg(int(uroven)));
        });
    return katalog;
}

TEST(Kontroly, LevelsAndStepsRunInTheWalksOrder)
{
    TCelyStrom strom;
    QStringList zaznam;
    // Registered out of order: the walk's order is its own.
    const TKatalogKontrol katalog = Zaznamovy(
        zaznam, {{88, U::Poskozeni}, {37, U::Poskozeni}, {103, U::Oddeleni}, {72, U::Oddeleni}, {84, U::Dilec},
                 {1, U::Dilec}, {131, U::Porost}, {3, U::Porost}, {72, U::Ostatni}, {117, U::JinyPozemek},
                 {70, U::Bezlesi}, {7, U::Kategorie}, {96, U::Skupina}, {83, U::Skupina}, {139, U::Etaz},
                 {10, U::Etaz}, {95, U::Drevina}, {33, U::Drevina}, {65, U::Drevina}, {121, U::Drevina},
                 {48, U::Zalesneni}, {28, U::Zalesneni}});
    EXPECT_EQ(strom.t.Kontroluj(TMnozinaKontrol::Plna(), katalog), QList<TRadekChyby>());
    const QString sm = QStringLiteral("33@9 121@9 65@9 95@9 37@10 88@10");
    const QString bk = QStringLiteral("33@9 121@9 65@9 95@9");
    EXPECT_EQ(zaznam.join(u' '), QStringLiteral("72@0 103@0 1@1 84@1 3@2 131@2 72@3 117@4 70@5 7@6 83@7 96@7 10@8 "
                                                "139@8 ")
                                     + sm + u' ' + bk + QStringLiteral(" 28@11 48@11"));
}

TEST(Kontroly, DamageRowsAreWalkedAsTheSpeciesStepsLeaveThemAndNoEmptySetIsMade)
{
    TCelyStrom strom;
    QStringList zaznam;
    TKatalogKontrol katalog = Zaznamovy(zaznam, {{37, U::Poskozeni}});
    // A species step that adds the first damage row of BK: the walk lists
    // the rows after the species steps, so that row is walked too.
    katalog.Nastav(33, U::Drevina, [&strom](TKontext &k) {
        if (k.Drevina->DR_ZKR().startsWith(u'B'))
            (void)strom.t.Poskozeni(*k.Drevina, 26);
    });
    TDrevina &bez = strom.t.Drevina(*strom.etaz, QStringLiteral("DB"));
    EXPECT_EQ(strom.t.Kontroluj(TMnozinaKontrol::Plna(), katalog), QList<TRadekChyby>());
    EXPECT_EQ(zaznam.join(u' '), QStringLiteral("37@10 37@10"));
    EXPECT_EQ(bez.ExistujiciPoskozeniMN(), nullptr) << "a species without damage rows keeps no set";
}

TEST(Kontroly, AStepOfANumberTheLevelDoesNotRunIsRefused)
{
    TKatalogKontrol katalog;
    EXPECT_THROW(katalog.Nastav(1, U::Etaz, [](TKontext &) {}), std::logic_error);
    EXPECT_FALSE(katalog.MaKontrolu(1));
    katalog.Nastav(1, U::Dilec, [](TKontext &) {});
    EXPECT_TRUE(katalog.MaKontrolu(1));
}

TEST(Kontroly, OnlyTheNumbersOfTheSetRun)
{
    TCelyStrom strom;
    QStringList zaznam;
    const TKatalogKontrol katalog = Zaznamovy(zaznam, {{1, U::Dilec}, {3, U::Porost}, {10, U::Etaz}});
    (void)strom.t.Kontroluj(Jen({3}), katalog);
    EXPECT_EQ(zaznam, QStringList{QStringLiteral("3@2")});
}

TEST(Kontroly, TwoSpeciesLinesOfOneCodeAreBothCheckedAndTheSecondIsReported)
{
    TTestoveOddeleni t;
    TPorost &porost = t.Porost(t.Dilec(QStringLiteral("A")), QStringLiteral("a"));
    TEtaz &etaz = t.Etaz(t.Skupina(porost, QStringLiteral("1")), QStringLiteral("1"), 8);
    TDrevina &prvni = t.Drevina(etaz, QStringLiteral("SM"));
    TDrevina &druha = t.Drevina(etaz, QStringLiteral("SM"));
    QList<TDrevina *> videne;
    TKatalogKontrol katalog;
    katalog.Nastav(33, U::Drevina, [&](TKontext &k) {
        videne.append(k.Drevina);
        EXPECT_EQ(etaz.AktualniDrevina(), k.Drevina) << "the species line in hand is the current one";
    });
    // All boxes off: the walk's own rows are all that is written.
    for (const TMnozinaKontrol &mnozina : {TMnozinaKontrol::Plna(), TMnozinaKontrol()}) {
        videne.clear();
        const QList<TRadekChyby> radky = t.Kontroluj(mnozina, katalog);
        if (mnozina == TMnozinaKontrol())
            EXPECT_TRUE(videne.isEmpty());
        else
            EXPECT_EQ(videne, (QList{&prvni, &druha}));
        const TRadekChyby ocekavany{QStringLiteral("7"), QStringLiteral("A"), QStringLiteral("a"), QStringLiteral(" 1 "),
                                    QStringLiteral(" 1 "), QStringLiteral("999"),
                                    QStringLiteral(" Dřevina=nil.\"") + druha.DR_ZKR() + u'"' + druha.GetName() + u'"'};
        EXPECT_EQ(radky, QList{ocekavany});
    }
}

TEST(Kontroly, AnErrorInTheGuardedBlockIsToldAndTheWalkGoesOnWithTheDamageRows)
{
    TCelyStrom strom;
    QStringList zaznam;
    TKatalogKontrol katalog = Zaznamovy(zaznam, {{65, U::Drevina}, {95, U::Drevina}, {37, U::Poskozeni}});
    katalog.Nastav(94, U::Drevina, [&zaznam](TKontext &k) {
        zaznam.append(QStringLiteral("94@9"));
        if (k.Drevina->DR_ZKR().startsWith(u'S'))
            throw std::runtime_error("stock");
    });
    EXPECT_EQ(strom.t.Kontroluj(TMnozinaKontrol::Plna(), katalog), QList<TRadekChyby>());
    EXPECT_EQ(zaznam.join(u' '), QStringLiteral("65@9 94@9 37@10 65@9 94@9 95@9"));
    EXPECT_EQ(strom.t.mUi->texts({Kind::Message}),
              QStringList{QStringLiteral("Chyba 3 ve skupině ") + TNazvyLesOdd::CeleOznaceni(*strom.etaz)});
}

TEST(Kontroly, AnErrorOutsideTheGuardedBlockEndsTheWalk)
{
    TCelyStrom strom;
    TKatalogKontrol katalog;
    katalog.Nastav(33, U::Drevina, [](TKontext &) { throw std::runtime_error("broken"); });
    EXPECT_THROW((void)strom.t.Kontroluj(TMnozinaKontrol::Plna(), katalog), std::runtime_error);
}

TEST(Kontroly, APropertyReadOnceForAClassIsReadByItsOwnIndexOnTheOthers)
{
    // The index of a name is kept per class: the same name is another
    // property, or none, on an element of another class.
    TCelyStrom s;
    TPorostniSkupina *skupina = s.etaz->OwnerPorostniSkupina();
    TBezlesi *bezlesi = PrvkyMnoziny<TBezlesi>(skupina->OwnerPorost()->BezlesiMN()).first();
    skupina->SetPropertyAsString(QStringLiteral("LT"), QStringLiteral("3K"));
    bezlesi->SetPropertyAsString(QStringLiteral("LT"), QStringLiteral("5B"));
    TSeznamChyb zapisovac;
    TStavBehu beh;
    TKontext k(s.t.Oddeleni(), zapisovac, beh);
    for (int kolo = 0; kolo < 2; ++kolo) {
        EXPECT_EQ(k.Text(*bezlesi, "BZL"), QStringLiteral("1")) << kolo;
        EXPECT_EQ(k.Text(*skupina, "BZL"), QString()) << "a stand group has no BZL, " << kolo;
        EXPECT_EQ(k.Text(*skupina, "LT"), skupina->GetPropertyAsString(QStringLiteral("LT"))) << kolo;
        EXPECT_EQ(k.Text(*bezlesi, "LT"), bezlesi->GetPropertyAsString(QStringLiteral("LT"))) << kolo;
        EXPECT_NE(k.Text(*skupina, "LT"), k.Text(*bezlesi, "LT")) << kolo;
        EXPECT_EQ(k.Text(*s.etaz, "VEK"), QStringLiteral("8")) << kolo;
    }
}

TEST(Kontroly, AStandsAreasAreListedAsByNameWhicheverStandAndKindWasAskedBefore)
{
    // Stand a has every kind of area; stand b a stand group only.
    TCelyStrom s;
    TPorost &a = *s.etaz->OwnerPorost();
    TDilec &dilec = *s.t.Oddeleni().Dilec();
    TPorost &b = s.t.Porost(dilec, QStringLiteral("b"));
    s.t.Skupina(b, QStringLiteral("2"));
    TSeznamChyb zapisovac;
    TStavBehu beh;
    TKontext k(s.t.Oddeleni(), zapisovac, beh);
    const auto texty = [](const QList<TPlochaPorostu> &plochy) {
        QStringList t;
        for (const TPlochaPorostu &p : plochy)
            t.append(QString(QChar::fromLatin1(p.Varianta)) + p.Cislo);
        return t;
    };
    const std::tuple<TPorost *, bool, qsizetype> dotazy[] = {
        {&a, false, 2}, {&a, true, 4}, {&a, false, 2}, {&b, false, 1}, {&a, true, 4}, {&b, true, 1}, {&a, false, 2},
    };
    for (const auto &[porost, vsechny, pocet] : dotazy) {
        SCOPED_TRACE(porost->POR().toStdString() + (vsechny ? " all" : " stocked"));
        const QStringList nalezene = texty(PlochyPorostu(k, *porost, vsechny));
        EXPECT_EQ(nalezene.size(), pocet);
        EXPECT_EQ(nalezene, texty(PlochyPorostu(*porost, vsechny)));
    }
    // Listing a kind makes its set when the stand has none, only when that
    // kind is asked for: e, listed by name alone, shows what d must hold.
    TPorost &d = s.t.Porost(dilec, QStringLiteral("d"));
    TPorost &e = s.t.Porost(dilec, QStringLiteral("e"));
    for (const bool vsechny : {false, true}) {
        (void)PlochyPorostu(k, d, vsechny);
        (void)PlochyPorostu(e, vsechny);
        EXPECT_EQ(d.GetCount(), e.GetCount()) << vsechny;
    }
}

TEST(Kontroly, ARowStopsAtTheFirstLevelWithoutACurrentElement)
{
    struct TPripad
    {
        const char *Nazev;
        int Uroven;
        std::function<void(TCelyStrom &)> Odeber;
        TRadekChyby Radek;
    };
    const auto r = [](const char *dil, const char *por, const char *skup, const char *etaz, const char *text) {
        return TRadekChyby{QStringLiteral("7"), QString::fromUtf8(dil), QString::fromUtf8(por), QString::fromUtf8(skup),
                           QString::fromUtf8(etaz), QStringLiteral("12"), QString::fromUtf8(text)};
    };
    const auto porost = [](TCelyStrom &s) { return s.t.Oddeleni().Dilec()->AktualniPorost(); };
    const TPripad pripady[] = {
        {"every level current", 4, [](TCelyStrom &) {}, r("A", "a", " 1 ", " 1 ", "zpráva")},
        {"a level above the row's is all it needs", 1,
         [&](TCelyStrom &s) { porost(s)->PorostniSkupinaMN()->SetAktualniPrvek(nullptr); }, r("A", "", "", "", "zpráva")},
        {"no sub-compartment", 2, [](TCelyStrom &s) { s.t.Oddeleni().DilecMN()->SetAktualniPrvek(nullptr); },
         r("", "", "", "", "Dilec=NIL")},
        {"no stand", 2, [](TCelyStrom &s) { s.t.Oddeleni().Dilec()->PorostMN()->SetAktualniPrvek(nullptr); },
         r("A", "", "", "", "Porost=NIL")},
        {"no stand group", 3, [&](TCelyStrom &s) { porost(s)->PorostniSkupinaMN()->SetAktualniPrvek(nullptr); },
         r("A", "a", "", "", "porostniSkupina=NIL")},
        {"no storey", 4,
         [&](TCelyStrom &s) { porost(s)->AktualniPorostniSkupina()->EtazMN()->SetAktualniPrvek(nullptr); },
         r("A", "a", " 1 ", "", "Etaz =NIL")},
    };
    for (const TPripad &pripad : pripady) {
        SCOPED_TRACE(pripad.Nazev);
        TCelyStrom strom;
        // The walk leaves every level on its last element.
        (void)strom.t.Kontroluj(TMnozinaKontrol());
        pripad.Odeber(strom);
        TSeznamChyb seznam;
        ZapisChybu(&strom.t.Oddeleni(), seznam, 12, pripad.Uroven, QStringLiteral("zpráva"));
        EXPECT_EQ(seznam.Radky, QList{pripad.Radek});
    }
    TSeznamChyb seznam;
    ZapisChybu(nullptr, seznam, 12, 0, QStringLiteral("zpráva"));
    EXPECT_EQ(seznam.Radky, (QList{TRadekChyby{{}, {}, {}, {}, {}, QStringLiteral("12"), QStringLiteral("Oddeleni=NIL")}}));
}

} // namespace
