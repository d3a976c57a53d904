// The corrections of management sets, MZD, categories and the DAN flag on
// small compartments built in code with a management-set code list.

#include "programs/Quarnex15/opravy/OpravyHospodareni.h"

#include "forest/model/ciselniky/LesCisOrDez.h"
#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/lesmiry/E_LesOddMZD.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddNazvy.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/unit/tests/VzorovyCelek.h"
#include "programs/Quarnex15/opravy/Prochazeni.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

class OpravyHospodareniTest : public ::testing::Test
{
protected:
    OpravyHospodareniTest()
    {
        auto *nexor = new TCiselNexor;
        nexor->SetName(QStringLiteral("CiselNexor"));
        mCelek.Lhc().PridejPomocneDite(nexor);
        auto *hs = new TCisHs;
        hs->mCISLO_HS = 245;
        hs->mOBMYTI = 110;
        hs->mOBN_DOBA = 30;
        hs->mHOSP_ZP = 2;
        nexor->CisHsMN()->SetNextElement(hs);
    }

    TEtaz &Etaz(const char *Oznaceni, int Vek, int HS)
    {
        return PridejEtaz(mSkupina, {Oznaceni, Vek, 1.0, HS});
    }

    platform::ui::ScopedInteraction mUi;
    TVzorovyCelek mCelek;
    TPorost &mPorost = mCelek.NovyPorost(7);
    TOddeleni &mOddeleni = *mPorost.OwnerDilec()->OwnerOddeleni();
    TPorostniSkupina &mSkupina = PridejSkupinu(mPorost, {"1a", 1.0, "4K"});
};

TEST_F(OpravyHospodareniTest, ARegenerationStartThatIsAMultipleOfTenIsRaisedByOne)
{
    TEtaz &etaz = Etaz("1", 60, 245);
    for (const auto &[pred, po] : {std::pair{10, 11}, {100, 101}, {80, 81}, {11, 11}, {85, 85}, {0, 0}, {-20, -19}}) {
        etaz.SetPropertyAsInteger(QStringLiteral("POC_OBNOVY"), pred);
        UpravPocatekObnovyNa1(mOddeleni);
        EXPECT_EQ(etaz.GetPropertyAsInteger(QStringLiteral("POC_OBNOVY")), po) << pred;
    }
}

TEST_F(OpravyHospodareniTest, RotationAndRegenerationComeFromTheSetAndAnUnknownSetGivesZeros)
{
    TEtaz &znamy = Etaz("1", 60, 245);
    TEtaz &neznamy = Etaz("2", 60, 999);
    for (TEtaz *e : {&znamy, &neznamy})
        for (const char *p : {"OBMYTI", "OBN_DOBA", "POC_OBNOVY"})
            e->SetPropertyAsInteger(QString::fromLatin1(p), 7);

    UpravPocObnObmytObnDleLumbra(mOddeleni);

    EXPECT_EQ(znamy.GetPropertyAsInteger(QStringLiteral("OBMYTI")), 110);
    EXPECT_EQ(znamy.GetPropertyAsInteger(QStringLiteral("OBN_DOBA")), 30);
    for (const char *p : {"OBMYTI", "OBN_DOBA", "POC_OBNOVY"})
        EXPECT_EQ(neznamy.GetPropertyAsInteger(QString::fromLatin1(p)), 0) << p;
}

TEST_F(OpravyHospodareniTest, TheManagementWayFollowsTheFirstOfTheOldestStoreys)
{
    Etaz("1", 40, 999);
    Etaz("2", 90, 245);
    Etaz("3", 90, 999);
    UpravHosp_zpDleHS(mOddeleni);
    EXPECT_EQ(mSkupina.GetPropertyAsInteger(QStringLiteral("HOSP_ZP")), 2);

    TPorostniSkupina &prazdna = PridejSkupinu(mPorost, {"2", 1.0, "4K"});
    prazdna.SetPropertyAsInteger(QStringLiteral("HOSP_ZP"), 5);
    UpravHosp_zpDleHS(mOddeleni);
    EXPECT_EQ(prazdna.GetPropertyAsInteger(QStringLiteral("HOSP_ZP")), 5);
    ASSERT_EQ(mUi->texts({Kind::Message}).size(), 1);
    EXPECT_TRUE(mUi->texts({Kind::Message})[0].endsWith(QStringLiteral(" neumím nalézt hosp.způsob, etáž=nil")));
}

TEST_F(OpravyHospodareniTest, ASetNotFoundIsReportedAndAChangedSetNamesItsStorey)
{
    // The code lists have no management-set rows: no storey's set is found.
    TEtaz &zmeneny = Etaz("1", 60, 245);
    TEtaz &stejny = Etaz("2", 60, 0);
    NastavHSdleLumbra(mOddeleni);
    EXPECT_EQ(zmeneny.GetPropertyAsInteger(QStringLiteral("HS")), 0);
    const QString prvni = TNazvyLesOdd::CeleOznaceni(zmeneny), druha = TNazvyLesOdd::CeleOznaceni(stejny);
    EXPECT_EQ(mUi->texts({Kind::Message}),
              QStringList({prvni + QStringLiteral(" : "), prvni + QStringLiteral(" 245  0"), druha + QStringLiteral(" : ")}));
}

TEST_F(OpravyHospodareniTest, AnMZDTheUserTypedIsKeptAndAnotherFilled)
{
    TEtaz &modra = Etaz("1", 90, 245);
    TEtaz &zluta = Etaz("2", 90, 245);
    for (TEtaz *e : {&modra, &zluta}) {
        ASSERT_TRUE(TMZDLesOdd::MusiBytMZD(*e));
        e->SetPropertyAsString(QStringLiteral("MZDs"), QStringLiteral("3"));
        ZajistiVlastnosti(e);
    }
    NastavBarvuProperty(&modra, QStringLiteral("MZDs"), clAqua);
    NastavBarvuProperty(&zluta, QStringLiteral("MZDs"), clYellow);

    DoplnMZDBezModrych(mOddeleni);

    EXPECT_EQ(modra.GetPropertyAsString(QStringLiteral("MZDs")), QStringLiteral("3"));
    EXPECT_EQ(zluta.GetPropertyAsInteger(QStringLiteral("MZD")), TMZDLesOdd::MZDDleHS(zluta));
    EXPECT_FALSE(modra.BylEditovan());
}

TEST_F(OpravyHospodareniTest, DANDependsOnTheMainCategoryAndTheZone)
{
    const struct
    {
        const char *Kategorie, *Pasmo, *DAN;
    } pripady[] = {{"10", "C", "N"}, {"10", "", "N"}, {"10", "A", "A"}, {"10", "B", "A"},
                   {"21", "C", "A"}, {"21", "A", "A"}, {"10a", "C", "A"}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(std::string(p.Kategorie) + " " + p.Pasmo);
        mPorost.Kategorie1MN()->Vyprazdni();
        PridejKategorii(mPorost, QString::fromLatin1(p.Kategorie));
        mPorost.SetPropertyAsString(QStringLiteral("PAS_OHR"), QString::fromLatin1(p.Pasmo));
        DoplnDanDleKategorie(mOddeleni);
        EXPECT_EQ(mSkupina.GetPropertyAsString(QStringLiteral("DAN")), QString::fromLatin1(p.DAN));
    }
}

/// The codes of the stand's special statuses, in order.
QStringList Statuty(TPorost &Porost)
{
    QStringList kody;
    for (TZvlSt *status : Porost.ZvlStMN()->Statuty())
        kody.append(status->ZVL_STATUT());
    return kody;
}

TEST_F(OpravyHospodareniTest, SpecialStatusesFromTheStandTableKeepTheTypedOnesOrAllOnes)
{
    mCelek.Ciselnik().Tabulka(TCiselnikTab::Tb_PorZvl,
                              PametovaTabulka(Pole({"I:ODDELENI", "S:DILEC", "S:POROST", "I:ID", "S:ZVL_KOD", "S:TEXT"}),
                                              {{7, "a", "1", 1, "12", ""}, {7, "a", "1", 2, "5", ""}}, 4));
    const auto nastav = [this](const QStringList &kody, const QString &modry) {
        mPorost.ZvlStMN()->Vyprazdni();
        for (const QString &kod : kody) {
            mPorost.ZvlStMN()->SetNovyPrvekVzdy(kod);
            auto *status = static_cast<TZvlSt *>(mPorost.ZvlStMN()->AktualniPrvek());
            status->SetZVL_STATUT(kod);
            ZajistiVlastnosti(status);
            NastavBarvuProperty(status, QStringLiteral("ZVL_STATUT"), kod == modry ? clAqua : clInfoBk);
        }
        mPorost.SetBylEditovan(false);
    };
    const struct
    {
        void (*Oprava)(TOddeleni &, THlaseniOprav *);
        QStringList Pred;
        const char *Modry;
        QStringList Po;
    } pripady[] = {
        {&DoplnZvlStBezModrych, {"7", "3"}, "7", {"12", "5", "7"}},
        {&DoplnZvlStBezModrych, {"12", "5", "7"}, "7", {"12", "5", "7"}},
        {&DoplnZvlStBezModrych, {"5", "3"}, "5", {"12", "5"}},
        {&DoplnZvlSTBezSmazaniVsech, {"7", "3"}, "", {"12", "5", "7", "3"}},
        {&DoplnZvlSTBezSmazaniVsech, {"12", "3"}, "", {"5", "12", "3"}},
        {&DoplnZvlSt, {"7", "3"}, "7", {"12", "5"}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.Pred.join(u'/').toStdString());
        nastav(p.Pred, QString::fromLatin1(p.Modry));
        THlaseniOprav hlaseni;
        p.Oprava(mOddeleni, &hlaseni);
        EXPECT_EQ(Statuty(mPorost), p.Po);
        EXPECT_EQ(mPorost.BylEditovan(), p.Pred != p.Po);
        EXPECT_EQ(hlaseni.Texty(), QStringList());
    }

    // With the switch off the statuses come from the category table, which the unit lacks.
    PrepinaceModelu().DoplnovatKtgZvlOchrZeSamostTabulek = false;
    nastav({"7"}, {});
    THlaseniOprav hlaseni;
    DoplnZvlSt(mOddeleni, &hlaseni);
    DoplnZvlStBezModrych(mOddeleni, &hlaseni);
    EXPECT_EQ(Statuty(mPorost), QStringList{"7"});
    EXPECT_EQ(hlaseni.Texty().size(), 1) << "named once for the run";
}

} // namespace
