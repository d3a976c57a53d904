// The corrections of terrain, site and national-park codes on small
// compartments built in code.

#include "programs/Quarnex15/opravy/OpravyKodu.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/obec/ELesObecVlastnosti.h"
#include "forest/unit/tests/VzorovyCelek.h"

#include <gtest/gtest.h>

namespace {

class OpravyKoduTest : public ::testing::Test
{
protected:
    TVzorovyCelek mCelek;
    TPorost &mPorost = mCelek.NovyPorost(7);
    TOddeleni &mOddeleni = *mPorost.OwnerDilec()->OwnerOddeleni();
    TPorostniSkupina &mSkupina = PridejSkupinu(mPorost, {"1a", 1.0, "4K"});
};

TEST_F(OpravyKoduTest, TheTerrainTypeFollowsTheSecondCharacterOfTheForestType)
{
    const struct
    {
        const char *LT, *Pred, *Po;
    } pripady[] = {{"5K", "", "11"}, {"3A", "", "31"}, {"3Z", "", "31"}, {"4G", "", "21"}, {"2N", "99", "99"},
                   {"2E", "99", "99"}, {"2W", "", "11"}, {"2-", "99", "99"}, {"4", "99", ""}, {"", "99", ""}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.LT);
        mSkupina.SetPropertyAsString(QStringLiteral("LT"), QString::fromLatin1(p.LT));
        mSkupina.SetPropertyAsString(QStringLiteral("TER_TYP"), QString::fromLatin1(p.Pred));
        DoplnTER_TYPDleLT(mOddeleni);
        EXPECT_EQ(mSkupina.GetPropertyAsString(QStringLiteral("TER_TYP")), QString::fromLatin1(p.Po));
    }
}

TEST_F(OpravyKoduTest, TheTerrainGroupByEitherMapping)
{
    const struct
    {
        bool Zelvory;
        const char *TerTyp, *Pred, *Po;
    } pripady[] = {{true, "32", "x", "S"},  {true, "11", "x", "U"},  {true, "46", "x", "L"}, {true, "69", "x", "E"},
                   {true, "44", "x", "x"},  {false, "14", "x", "B"}, {false, "13", "x", "A"}, {false, "25", "x", "D"},
                   {false, "35", "x", "E"}, {false, "44", "x", ""},  {false, "", "x", "x"}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(std::string(p.TerTyp) + (p.Zelvory ? " SLP" : ""));
        mSkupina.SetPropertyAsString(QStringLiteral("TER_TYP"), QString::fromLatin1(p.TerTyp));
        mSkupina.SetPropertyAsString(QStringLiteral("Terenni_skupina"), QString::fromLatin1(p.Pred));
        DoplnTerenniSkupinu(mOddeleni, p.Zelvory);
        EXPECT_EQ(mSkupina.GetPropertyAsString(QStringLiteral("Terenni_skupina")), QString::fromLatin1(p.Po));
    }
}

TEST_F(OpravyKoduTest, TheVegetationZoneFromTheForestTypeElseFromWhatPrevails)
{
    mSkupina.SetPropertyAsString(QStringLiteral("LT"), QStringLiteral("4K"));
    TPorostniSkupina &bezLT = PridejSkupinu(mPorost, {"2", 0.5, ""});
    bezLT.SetPropertyAsString(QStringLiteral("SLT"), QStringLiteral("K3"));
    DoplnLVS(mOddeleni, false);
    EXPECT_EQ(mSkupina.GetPropertyAsInteger(QStringLiteral("LVS")), 4);
    EXPECT_EQ(bezLT.GetPropertyAsInteger(QStringLiteral("LVS")), 4) << "a letter gives 0, then the stand's zone";

    // A typed zone stays unless typed values are overwritten too.
    bezLT.SetPropertyAsInteger(QStringLiteral("LVS"), 7);
    ZajistiVlastnosti(&bezLT);
    NastavBarvuProperty(&bezLT, QStringLiteral("LVS"), clAqua);
    DoplnLVS(mOddeleni, false);
    EXPECT_EQ(bezLT.GetPropertyAsInteger(QStringLiteral("LVS")), 7);
    DoplnLVS(mOddeleni, true);
    EXPECT_EQ(bezLT.GetPropertyAsInteger(QStringLiteral("LVS")), 4);
}

TEST_F(OpravyKoduTest, TheParkZoneIsTheHighestStatusMinusOneInGroupsAndLandButNotOtherAreas)
{
    mPorost.BezlesiMN()->SetNovyPrvekVzdy(QStringLiteral("1"));
    mPorost.OstatniMN()->SetNovyPrvekVzdy(QStringLiteral("1"));
    auto *bezlesi = PrvkyMnoziny<TLesniPlosnyPrvek>(mPorost.BezlesiMN()).value(0);
    auto *ostatni = PrvkyMnoziny<TLesniPlosnyPrvek>(mPorost.OstatniMN()).value(0);
    ASSERT_TRUE(bezlesi && ostatni);
    for (const char *status : {"2", "4"}) {
        mPorost.ZvlStMN()->SetNovyPrvekVzdy(QString::fromLatin1(status));
        mPorost.ZvlStMN()->AktualniPrvek()->SetPropertyAsString(QStringLiteral("ZVL_STATUT"), QString::fromLatin1(status));
    }

    DoplnNPaZonyTarvik(mOddeleni);

    for (TLesniPlosnyPrvek *prvek : {static_cast<TLesniPlosnyPrvek *>(&mSkupina), bezlesi}) {
        EXPECT_EQ(prvek->GetPropertyAsInteger(QStringLiteral("NP_KOD")), 42);
        EXPECT_EQ(prvek->GetPropertyAsInteger(QStringLiteral("NP_Z_KOD")), 3);
    }
    EXPECT_EQ(ostatni->GetPropertyAsInteger(QStringLiteral("NP_KOD")), 0);

    // A stand without statuses 1 to 4 keeps what it has.
    mPorost.ZvlStMN()->Vyprazdni();
    mSkupina.SetPropertyAsInteger(QStringLiteral("NP_Z_KOD"), 1);
    mSkupina.SetBylEditovan(false);
    DoplnNPaZonyTarvik(mOddeleni);
    EXPECT_EQ(mSkupina.GetPropertyAsInteger(QStringLiteral("NP_Z_KOD")), 1);
    EXPECT_FALSE(mSkupina.BylEditovan());
}

} // namespace
