// A unit of the IDC database (a SQLite file standing for it) into the stand
// tables: the sample there and back, a unit without stands, and a login
// that fails.

#include "SadyPrevodu.h"

#include "programs/Quarnex15/pipelines/Prevody98.h"
#include "programs/Quarnex15/pipelines/PrevodyIDC.h"

#include "forest/database/idc/ZapisIDC.h"
#include "forest/database/ovr97/Sp_ovr97.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/radky98/Oddeleni98.h"
#include "forest/database/radky98/RadekLHC98.h"
#include "forest/database/stare/CtenariZdroju.h"
#include "forest/database/stare/FU_DTB_LES.h"
#include "forest/database/stare/UDtb_Les.h"
#include "forest/database/tests/AplikaceSql.h"
#include "forest/database/tests/DatabazeIDC.h"
#include "forest/database/tests/PorovnaniStromu.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/data/RemoteDatabase.h"
#include "platform/data/Table.h"

#include <QDir>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

class PrevodZIDCDo98Test : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ZajistiAplikaciSql(); }

    PrevodZIDCDo98Test() : mIdc(mSada.DatabazeIDC())
    {
        mSada.NastavVqv(QStringLiteral("DATA"), QStringLiteral("PATH=\\zuv\\data\\zdroj"));
    }

    void Prihlas() { mSada.mUi->pushLogin(platform::ui::Login{QStringLiteral("LHP"), QStringLiteral("heslo")}); }
    bool Spust(TKlicLHC_IDC Klic)
    {
        const std::unique_ptr<TFU_DTB_LES> form = TCtenariZdroju().VytvorFormUDtbLes();
        return mSada.mRamec.Spust([&] { PrevodZIDCDo98(mSada.mRamec, *form, Klic); });
    }

    /// The older tables of Data97 into the database; the run's closing text.
    QString Spust97()
    {
        mSada.mCelek.NastavOvr97(new TOvr97(mSada.Data97()));
        QString zaver;
        const std::unique_ptr<TDtbLesIDC> form = TCtenariZdroju::VytvorDtbLesIDC();
        EXPECT_TRUE(mSada.mRamec.Spust([&] { zaver = Prevod97DoIDC(mSada.mRamec, *form); }));
        return zaver;
    }

    TSadaPrevodu mSada;
    QString mIdc;
};

using Prevod97DoIDCTest = PrevodZIDCDo98Test;

TEST_F(PrevodZIDCDo98Test, TheSampleWrittenIntoTheDatabaseComesBackValueByValue)
{
    const auto puvodni = Oddeleni98(mSada.Data(), true, &mSada.mCelek.LHC());
    {
        Prihlas();
        const std::unique_ptr<TFU_DTB_LES> form = TCtenariZdroju().VytvorFormUDtbLes();
        platform::data::RemoteDatabase *db = form->OtevriLHC();
        ASSERT_NE(db, nullptr);
        TZapisIDC zapis(*db, {1234, 1}, mSada.Sada());
        zapis.VlozLHC_IDC(mSada.mCelek.LHC());
        for (const auto &odd : puvodni)
            zapis.UlozOddeleni_IDC(*odd);
        ASSERT_EQ(zapis.PocetChyb(), 0);
    }
    Prihlas();
    mSada.mUi->pushAnswer(platform::ui::Answer::Yes); // the sample's five compartments go first
    ASSERT_TRUE(Spust({1234, 1}));
    EXPECT_EQ(S(mSada.mUi->texts({Kind::Message, Kind::Warning, Kind::Error})), S({}));

    const auto prevedena = Oddeleni98(mSada.Data());
    ASSERT_EQ(prevedena.size(), puvodni.size());
    QStringList rozdily;
    // What the IDC tables hold no column or table for (the special statuses
    // and other areas of a stand, the management target, the year of the
    // stock survey, the selective structure, the way the thinning was
    // entered), and the increment a save computes (DR_CBP) stay behind.
    const TPorovnaniStromu jak = PorovnaniBez(
        {"SDR_POR", "KU_KOD", "CIL_HS", "Rok_zjisteni_zasoby", "VYB_STR", "DR_CBP", "ZpZadTO"}, {"TZvlStMN", "TOstatniMN"});
    for (size_t i = 0; i < puvodni.size(); ++i)
        Porovnej(*puvodni[i], *prevedena[i], QString::number(puvodni[i]->ODD()), rozdily, jak);
    EXPECT_EQ(S(rozdily), S({}));
    EXPECT_TRUE(mSada.mTexty.contains(QStringLiteral("Z IDC načteno oddělení %1").arg(puvodni.back()->ODD())));
}

TEST_F(PrevodZIDCDo98Test, AUnitWithoutStandsGivesTheHeaderAlone)
{
    VlozJednotkuIDC(mIdc, 2000, 0, QStringLiteral("Bez porostů"), 0);
    Prihlas();
    mSada.mUi->pushAnswer(platform::ui::Answer::Yes);
    ASSERT_TRUE(Spust({2000, 0}));
    TLHC lhc;
    EXPECT_TRUE(Oddeleni98(mSada.Data(), true, &lhc).empty());
    EXPECT_EQ(lhc.GetPropertyAsString(QStringLiteral("LHC_NAZ")), QStringLiteral("Bez porostů"));
}

TEST_F(PrevodZIDCDo98Test, ALoginThatFailsOrAnEmptyingRefusedWritesNothing)
{
    VlozJednotkuIDC(mIdc, 2000, 0, QStringLiteral("Bez porostů"), 0);
    const auto otisk = OtiskSlozky(mSada.Data());
    mSada.mUi->pushLogin(std::nullopt);
    EXPECT_THROW(Spust({2000, 0}), EPrevodZastaven);
    Prihlas();
    mSada.mUi->pushAnswer(platform::ui::Answer::No);
    EXPECT_THROW(Spust({2000, 0}), EPrevodZastaven);
    EXPECT_EQ(OtiskSlozky(mSada.Data()), otisk);
}

TEST_F(Prevod97DoIDCTest, OlderTablesWrittenIntoTheDatabaseComeBackValueByValue)
{
    mSada.mUi->pushFileName(mSada.Data97());
    ASSERT_TRUE(mSada.mRamec.Spust([this] { Prevod98Do97(mSada.mRamec); }));
    const auto puvodni = Oddeleni97(mSada.Data97());
    ASSERT_FALSE(puvodni.empty());

    Prihlas();
    EXPECT_EQ(Spust97(), QStringLiteral("Operace provedena"));
    EXPECT_EQ(S(mSada.mUi->texts({Kind::Message, Kind::Warning, Kind::Error})), S({}));
    EXPECT_TRUE(mSada.mTexty.contains(QStringLiteral("Z zorvanu 97 načteno oddělení %1").arg(puvodni.back()->ODD())));

    // Back through the stand tables, under the code and variant of the header.
    TLHC &lhc = mSada.mCelek.LHC();
    const TKlicLHC_IDC klic{lhc.GetPropertyAsInteger(QStringLiteral("LHC_KOD")),
                            lhc.GetPropertyAsInteger(QStringLiteral("LHC_KOD_ID"))};
    Prihlas();
    mSada.mUi->pushAnswer(platform::ui::Answer::Yes);
    ASSERT_TRUE(Spust(klic));
    const auto prevedena = Oddeleni98(mSada.Data());
    ASSERT_EQ(prevedena.size(), puvodni.size());
    QStringList rozdily;
    // What neither the older tables nor the IDC tables keep (see the two
    // conversions' own tests).
    const TPorovnaniStromu jak = PorovnaniBez({"SDR_POR", "KU_KOD", "CIL_HS", "Rok_zjisteni_zasoby", "VYB_STR",
                                               "DR_CBP", "ZpZadTO", "JedinaProTV_P", "JedinaProTO_P"},
                                              {"TZvlStMN", "TOstatniMN", "TJinyPozemekMN"});
    for (size_t i = 0; i < puvodni.size(); ++i)
        Porovnej(*puvodni[i], *prevedena[i], QString::number(puvodni[i]->ODD()), rozdily, jak);
    EXPECT_EQ(S(rozdily), S({}));
}

TEST_F(Prevod97DoIDCTest, ALoginThatFailsWritesNothingAndSaysSo)
{
    mSada.mUi->pushLogin(std::nullopt);
    try {
        (void)Spust97();
        ADD_FAILURE() << "the run went on";
    } catch (const EPrevodZastaven &zastaven) {
        EXPECT_EQ(zastaven.Zprava(), QStringLiteral("V databázi LHC nebudou tabulky otevřeny."));
    }
}

} // namespace
