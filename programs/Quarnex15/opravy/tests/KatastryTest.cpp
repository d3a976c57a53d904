// The cadastral corrections against conversion tables given as values.

#include "programs/Quarnex15/opravy/Katastry.h"
#include "programs/Quarnex15/opravy/Prochazeni.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/unit/tests/VzorovyCelek.h"

#include <gtest/gtest.h>

namespace {

class KatastryTest : public ::testing::Test
{
protected:
    TLesniPlosnyPrvek &Skupina(const char *Psk, qint32 Katastr)
    {
        TPorostniSkupina &s = PridejSkupinu(mPorost, {Psk, 1.0, "4K"});
        s.SetKU_KOD(Katastr);
        return s;
    }

    TVzorovyCelek mCelek;
    TPorost &mPorost = mCelek.NovyPorost(7);
    TOddeleni &mOddeleni = *mPorost.OwnerDilec()->OwnerOddeleni();
    TPrevodKatastru mPrevod{{{600011, {587001, 3105}}, {600029123, {587002, 3106}}}, {{700001, 600011}}};
};

TEST_F(KatastryTest, AnUnknownCodeOf2001StaysAndIsNamedOnce)
{
    TLesniPlosnyPrvek &znamy = Skupina("1", 700001);
    TLesniPlosnyPrvek &neznamy = Skupina("2", 123456);
    TLesniPlosnyPrvek &znovu = Skupina("3", 123456);
    THlaseniOprav hlaseni;

    ZmenKU9Dle2001(mOddeleni, mPrevod, &hlaseni);

    EXPECT_EQ(znamy.KU_KOD(), 600011);
    EXPECT_EQ(neznamy.KU_KOD(), 123456);
    EXPECT_EQ(znovu.KU_KOD(), 123456);
    EXPECT_FALSE(neznamy.BylEditovan());
    EXPECT_EQ(hlaseni.Texty(), QStringList{"Katastr 123456 není v tabulce 2001ku3q852.DB, zůstal nezměněn."});
}

TEST_F(KatastryTest, SixDigitCodesAndTheORPFromTheConversionTable)
{
    TLesniPlosnyPrvek &sest = Skupina("1", 600011);
    TLesniPlosnyPrvek &devet = Skupina("2", 600029123);
    EXPECT_TRUE(DoplnKU6aORP(mOddeleni, mPrevod));
    EXPECT_EQ(sest.KU_KOD(), 600011) << "a six-digit code stays";
    EXPECT_EQ(sest.GetPropertyAsInteger(QStringLiteral("LLES_URAD")), 203105) << "an ORP, not an office";
    EXPECT_EQ(devet.KU_KOD(), 587002);
    EXPECT_EQ(devet.LES_URAD(), 3106);

    TLesniPlosnyPrvek &neznamy = Skupina("3", 111111);
    for (TLesniPlosnyPrvek *prvek : {&sest, &devet, &neznamy})
        prvek->SetBylEditovan(false);
    EXPECT_FALSE(DoplnKU6aORP(mOddeleni, mPrevod));
    EXPECT_EQ(neznamy.KU_KOD(), 111111);
    EXPECT_FALSE(neznamy.BylEditovan());
    EXPECT_FALSE(sest.BylEditovan() || devet.BylEditovan()) << "converted codes stay as they are";
}

} // namespace
