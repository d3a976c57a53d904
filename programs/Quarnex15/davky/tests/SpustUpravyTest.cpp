// The batch-correction run from the sample into another folder: the steps in
// the table's order, the identity copy with nothing ticked, a compartment
// left without sub-compartments, option 33 without its table, and an error
// of a run through a new folder.

#include "programs/Quarnex15/davky/SpustUpravy.h"

#include "programs/Quarnex15/davky/KrokyUprav.h"
#include "programs/Quarnex15/pipelines/ZalohaZdroje.h"
#include "programs/Quarnex15/pipelines/tests/SadyPrevodu.h"

#include "forest/model/lesodd/E_LesOdd.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

class SpustUpravyTest : public ::testing::Test
{
protected:
    // The sample's places live in the session too: only the options start clean.
    SpustUpravyTest() { VolbyUprav() = {}; }
    ~SpustUpravyTest() override { VolbyUprav() = {}; }

    /// Runs the corrections from the sample into a copy of it, which it empties first.
    void Spust(const TVolaniKroku &Volej = {})
    {
        ASSERT_TRUE(QDir().mkpath(mCil));
        for (const QString &soubor : QDir(mSada.Data()).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(QDir(mSada.Data()).filePath(soubor), QDir(mCil).filePath(soubor)));
        mSada.NastavVqv(QStringLiteral("DATA"), QStringLiteral("PATH=\\zuv\\data\\cil"));
        mSada.mUi->pushAnswer(platform::ui::Answer::Yes); // empty the target's compartments
        ASSERT_TRUE(mSada.mRamec.Spust([&] { SpustUpravy(mSada.mRamec, {}, Volej); }));
        EXPECT_EQ(mSada.mUi->texts({Kind::Error}), QStringList());
    }

    TSadaPrevodu mSada;
    const QString mCil = QFileInfo(mSada.Data()).path() + QStringLiteral("/cil");
};

} // namespace

TEST_F(SpustUpravyTest, EveryOptionTickedCallsTheStepsInTheTablesOrderOption23Twice)
{
    VolbyUprav().Volby.fill(true);
    QList<const TKrokUprav *> volani;
    qint32 prvni = -1;
    Spust([&](const TKrokUprav &Krok, TOddeleni &Odd, TKontextOprav &) {
        if (prvni < 0)
            prvni = Odd.ODD();
        if (Odd.ODD() == prvni)
            volani.append(&Krok);
    });
    QList<const TKrokUprav *> tabulka;
    for (const TKrokUprav &k : PoradiUprav())
        if (k.Volba != 33) // the sample's code lists lack 2001ku3q852.DB
            tabulka.append(&k);
    EXPECT_EQ(volani, tabulka);
    EXPECT_TRUE(mSada.mTexty.contains(QStringLiteral("Doplňuju barDleMZjZas oddělení %1").arg(prvni)));
}

TEST_F(SpustUpravyTest, Option33WithoutItsTableIsToldOnceAndSwitchedOff)
{
    VolbyUprav().Volby[33] = true;
    Spust();
    EXPECT_EQ(mSada.mUi->texts({Kind::Message}),
              QStringList{QStringLiteral("Nelze otevřít tabulku 2001ku3q852.DB. Nebude změněno 9 míst KU dle 2001 KU3q.")});
    EXPECT_FALSE(VolbyUprav().Volby[33]);
}

TEST_F(SpustUpravyTest, NothingTickedCopiesTheUnitUnchangedWithTheProgressOfEveryCompartment)
{
    Spust();
    const auto puvodni = Oddeleni98(mSada.Data(), false);
    const auto kopie = Oddeleni98(mCil, false);
    ASSERT_EQ(kopie.size(), puvodni.size());
    QStringList rozdily;
    // A species line without a stored increment gets the one its growth table gives when it is saved.
    const TPorovnaniStromu jak = PorovnaniBez({"DR_CBP"});
    for (size_t i = 0; i < puvodni.size(); ++i) {
        Porovnej(*puvodni[i], *kopie[i], QString::number(puvodni[i]->ODD()), rozdily, jak);
        EXPECT_TRUE(mSada.mTexty.contains(QStringLiteral("Ukládám oddělení %1").arg(puvodni[i]->ODD())));
    }
    EXPECT_EQ(rozdily, QStringList());
}

TEST_F(SpustUpravyTest, ACompartmentLeftWithoutSubCompartmentsIsNotWritten)
{
    const auto puvodni = Oddeleni98(mSada.Data(), false);
    VolbyUprav().Volby[56] = true;
    const qint32 prazdne = puvodni.front()->ODD();
    Spust([&](const TKrokUprav &, TOddeleni &Odd, TKontextOprav &) {
        if (Odd.ODD() == prazdne)
            while (!PrvkyMnoziny<TDilec>(Odd.DilecMN()).isEmpty())
                Odd.DilecMN()->FreeElementAt(0);
    });
    const auto kopie = Oddeleni98(mCil, false);
    ASSERT_EQ(kopie.size(), puvodni.size() - 1);
    for (const auto &odd : kopie)
        EXPECT_NE(odd->ODD(), prazdne);
}

TEST_F(SpustUpravyTest, AnErrorInTheSourcesOwnFolderLeavesVqvIniAndTheSourceAsTheyWereAndNamesThePartialFolder)
{
    const QString vqv = QDir(mSada.Sada()).filePath(QStringLiteral("vqv.ini"));
    mSada.NastavVqv(QStringLiteral("DataNacist"), QStringLiteral("PATH=\\zuv\\data\\zdroj"));
    mSada.NastavVqv(QStringLiteral("DATA"), QStringLiteral("PATH=\\zuv\\data\\zdroj"));
    QFile f(vqv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pred = f.readAll();
    f.close();
    const auto otisk = OtiskSlozky(mSada.Data());
    VolbyUprav().Volby[1] = true;
    int oddeleni = 0;
    try {
        mSada.mRamec.Spust([&] {
            const auto zaloha = [](const TDotazNaZalohu &) { return TVolbaZalohy::ZalohaX; };
            SpustUpravy(mSada.mRamec, zaloha, [&](const TKrokUprav &, TOddeleni &, TKontextOprav &) {
                if (++oddeleni == 2)
                    throw std::runtime_error("porucha");
            });
        });
        ADD_FAILURE() << "the run ended well";
    } catch (const std::runtime_error &chyba) {
        EXPECT_TRUE(QString::fromUtf8(chyba.what()).contains(mSada.Data() + QStringLiteral("(1)"))) << chyba.what();
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), pred);
    EXPECT_EQ(OtiskSlozky(mSada.Data()), otisk);
}
