// The sample's stand tables into older ones and back: what arrives, what
// stays untouched, and the runs that end early leaving the target as it was.

#include "SadyPrevodu.h"

#include "programs/Quarnex15/pipelines/Prevody98.h"

#include "forest/database/ovr97/Sp_ovr97.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/radky98/Oddeleni98.h"
#include "forest/database/tests/KopieVzorku.h"
#include "forest/database/tests/PorovnaniStromu.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddOperacePole.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/model/tabulky/SkupinyDrevin.h"
#include "platform/data/Table.h"

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// Runs the conversions between the stand tables (98) and the older ones (97) and judges them by
// what is on disk afterwards. A test first queues the choices and answers on `mUi`, since the run
// takes them as it goes, then starts the conversion inside `mRamec`, and last compares loaded
// compartments or folder digests. The second fixture builds on the first: it fills the older
// tables by 98 to 97 and converts them back, so a fault in the forward direction can also show up
// in the tests of the way back.
class Prevod98Do97Test : public ::testing::Test
{
protected:
    // The result is the frame's: false when a run is already going. A conversion that stops throws
    // EPrevodZastaven, and this passes through to the test.
    bool Spust()
    {
        return mSada.mRamec.Spust([this] { Prevod98Do97(mSada.mRamec); });
    }
    // Beeps are not among the three kinds and are counted separately, so an empty list means the
    // run reported nothing, though it may have asked questions.
    [[nodiscard]] QStringList Zpravy() const { return mSada.mUi->texts({Kind::Message, Kind::Warning, Kind::Error}); }

    // GoogleTest builds the fixture anew for each test, so a test that needs filled older tables
    // has to run 98 to 97 itself first.
    TSadaPrevodu mSada;
};

TEST_F(Prevod98Do97Test, TheSampleArrivesInEmptyOlderTablesAndItsOwnFolderIsUntouched)
{
    // Taken before the run, as the digest is the only record of the state the source folder had.
    const auto otisk98 = OtiskSlozky(mSada.Data());
    mSada.mUi->pushFileName(mSada.Data97());
    ASSERT_TRUE(Spust());
    EXPECT_EQ(S(Zpravy()), S({}));
    EXPECT_EQ(OtiskSlozky(mSada.Data()), otisk98);

    // Both sides are loaded from the folders again, so the comparison covers what was written and
    // not what the run held in memory.
    const auto puvodni = Oddeleni98(mSada.Data());
    const auto prevedena = Oddeleni97(mSada.Data97());
    // These stop the test on a mismatch, because the loop below indexes `prevedena` by the size of
    // `puvodni`.
    ASSERT_EQ(prevedena.size(), 5u);
    ASSERT_EQ(puvodni.size(), prevedena.size());
    QStringList rozdily;
    // The older tables have no management target (CIL_HS), keep other land
    // and other areas under the compartment (a load hangs them under its
    // first stand), and give a storey's felling to each species line it
    // names; the save computes the increment of a line that has none.
    const TPorovnaniStromu jak =
        PorovnaniBez({"CIL_HS", "DR_CBP", "JedinaProTV_P", "JedinaProTO_P"}, {"TJinyPozemekMN", "TOstatniMN"});
    // Differences gather in one list over the compartments, labelled by compartment number, so
    // that one failing run shows them together.
    for (size_t i = 0; i < puvodni.size(); ++i)
        Porovnej(*puvodni[i], *prevedena[i], QString::number(puvodni[i]->ODD()), rozdily, jak);
    EXPECT_EQ(S(rozdily), S({}));
    // The last compartment's line is the one looked for, as it can only be there if the reading
    // got that far.
    EXPECT_TRUE(mSada.mTexty.contains(QStringLiteral("Z zorvanu 98 načteno oddělení %1").arg(puvodni.back()->ODD())));
}

// Each case works on its own `sada` instead of the fixture's, so the answers and faults of one
// case do not reach the next.
TEST_F(Prevod98Do97Test, RunsThatEndEarlyLeaveTheOlderTablesAsTheyWere)
{
    struct TPripad
    {
        const char *Nazev;
        // Called after the digests are taken, so a file it changed would count as a difference
        // too.
        std::function<void(TSadaPrevodu &)> Priprav;
        const char *Zprava; ///< the end of the last message, empty for none
    };
    const std::vector<TPripad> pripady{
        {"the chooser cancelled", [](TSadaPrevodu &s) { s.mUi->pushFileName({}); }, ""},
        {"the data folder itself",
         [](TSadaPrevodu &s) { s.mUi->pushFileName(s.Data()); },
         "Zdrojový adresář musí být různý od adresáře do kterého se bude ukládat."},
        {"a compartment that fails to load",
         [](TSadaPrevodu &s) {
             // The target choice itself is valid here; the run is to fail later, while it reads
             // the source.
             s.mUi->pushFileName(s.Data97());
             // The fault is planted in the module the unit holds, so the module has to be set
             // before DejOvr98 fetches it.
             s.mCelek.NastavOvr98(new TOvr98());
             ZkazNacteniOddeleni(s.mCelek.DejOvr98(), QStringLiteral("3"), "poškozená tabulka");
         },
         "poškozená tabulka"},
    };
    for (const TPripad &pripad : pripady) {
        SCOPED_TRACE(pripad.Nazev);
        TSadaPrevodu sada;
        const auto otisk97 = OtiskSlozky(sada.Data97());
        const auto otisk98 = OtiskSlozky(sada.Data());
        pripad.Priprav(sada);
        try {
            sada.mRamec.Spust([&] { Prevod98Do97(sada.mRamec); });
            // Reached only if the run returned, which none of the cases may do.
            ADD_FAILURE() << "the run went to its end";
        } catch (const EPrevodZastaven &zastaven) {
            // A deliberate stop carries just its own text, so the whole of it is compared.
            EXPECT_EQ(zastaven.Zprava().toStdString(), pripad.Zprava);
        } catch (const std::exception &chyba) {
            // A failure from the load may have words put in front of its cause, so only the end is
            // compared; the full text is printed when it does not fit.
            EXPECT_TRUE(QString::fromUtf8(chyba.what()).endsWith(QString::fromUtf8(pripad.Zprava))) << chyba.what();
        }
        EXPECT_EQ(OtiskSlozky(sada.Data97()), otisk97);
        EXPECT_EQ(OtiskSlozky(sada.Data()), otisk98);
        // The frame must be free again even though its body threw, or the next start would be
        // refused.
        EXPECT_FALSE(sada.mRamec.Bezi());
    }
}

TEST_F(Prevod98Do97Test, TablesThatHoldCompartmentsAreAddedToOnlyWhenTheUserAgrees)
{
    // No answer is queued for this run: the older tables are still empty, so there is nothing to
    // agree to.
    mSada.mUi->pushFileName(mSada.Data97());
    ASSERT_TRUE(Spust());
    // The baseline is the filled state after the first run, not the empty one the test began with.
    const auto otisk97 = OtiskSlozky(mSada.Data97());

    mSada.mUi->pushFileName(mSada.Data97());
    mSada.mUi->pushAnswer(platform::ui::Answer::No);
    // A refusal ends the run by an exception, not by a false result.
    EXPECT_THROW(Spust(), EPrevodZastaven);
    EXPECT_EQ(OtiskSlozky(mSada.Data97()), otisk97);

    mSada.mUi->pushFileName(mSada.Data97());
    mSada.mUi->pushAnswer(platform::ui::Answer::Yes);
    ASSERT_TRUE(Spust());
    // The same five compartments go in a second time beside the first five, 5 + 5 = 10; a run that
    // replaced them would give 5.
    EXPECT_EQ(Oddeleni97(mSada.Data97()).size(), 10u);
}

TEST_F(Prevod98Do97Test, ASecondStartWhileARunGoesIsRefusedWithABeep)
{
    // Starts as true, so that the false expected below can only come from the inner start.
    bool druhy = true;
    // The outer start succeeds although the inner one, made from within its body, is turned away.
    ASSERT_TRUE(mSada.mRamec.Spust([&] { druhy = mSada.mRamec.Spust([] {}); }));
    EXPECT_FALSE(druhy);
    EXPECT_EQ(mSada.mUi->count(Kind::Beep), 1);
    EXPECT_FALSE(mSada.mRamec.Bezi());
}

// Inherits Spust to make the source tables. The tests of the base fixture are not run again, since
// TEST_F ties them to the class they name.
class Prevod97Do98Test : public Prevod98Do97Test
{
protected:
    /// The sample's compartments as older tables, the unit's older module on
    /// them; then 97 → 98 into the sample's data folder with the bark answer.
    void PrevedZpet(platform::ui::Answer Kura)
    {
        // Used up by the first run, 98 to 97; the second choice of a folder is queued only after
        // it.
        mSada.mUi->pushFileName(mSada.Data97());
        ASSERT_TRUE(Spust());
        // The way back takes its source from the unit's older module, so this is set once the
        // first run has filled the tables.
        mSada.mCelek.NastavOvr97(new TOvr97(mSada.Data97()));
        mSada.NastavVqv(QStringLiteral("MANAGER"), QStringLiteral("ANO")); // the target chosen
        // On the way back the chooser gives the target. It is the sample's own folder, which still
        // holds its compartments, hence the question about emptying it.
        mSada.mUi->pushFileName(mSada.Data());
        mSada.mUi->pushAnswer(platform::ui::Answer::Yes); // empty the target
        // Answers are taken in the order they are queued: the emptying first, the bark second.
        // Swapped, a No for bark would refuse the emptying.
        mSada.mUi->pushAnswer(Kura);
        ASSERT_TRUE(mSada.mRamec.Spust([this] { Prevod97Do98(mSada.mRamec); }));
        // Covers both runs, as the list is not cleared between them.
        EXPECT_EQ(S(Zpravy()), S({}));
    }
};

TEST_F(Prevod97Do98Test, OlderTablesOfNoBarkComeBackAsTheyLoad)
{
    PrevedZpet(platform::ui::Answer::No);
    // The older tables are the reference, not the first sample, so what the forward run dropped is
    // not counted against the way back.
    const auto puvodni = Oddeleni97(mSada.Data97());
    const auto prevedena = Oddeleni98(mSada.Data());
    // Still five: the compartments the folder held before the run are gone.
    ASSERT_EQ(prevedena.size(), 5u);
    ASSERT_EQ(puvodni.size(), prevedena.size());
    QStringList rozdily;
    // The save computes the increment of a line that has none; the stand
    // tables mark the one line a storey's felling names, which the older
    // tables leave to each line they name.
    const TPorovnaniStromu jak = PorovnaniBez({"DR_CBP", "JedinaProTV_P", "JedinaProTO_P"});
    for (size_t i = 0; i < puvodni.size(); ++i)
        Porovnej(*puvodni[i], *prevedena[i], QString::number(puvodni[i]->ODD()), rozdily, jak);
    EXPECT_EQ(S(rozdily), S({}));
    EXPECT_TRUE(mSada.mTexty.contains(QStringLiteral("Z zorvanu 97 načteno oddělení %1").arg(puvodni.back()->ODD())));
    EXPECT_TRUE(mSada.mCelek.ZdrojNazev().isEmpty()) << "the older module was let go";
}

TEST_F(Prevod97Do98Test, StocksUnderBarkAreStoredOverBark)
{
    PrevedZpet(platform::ui::Answer::Yes);
    // Read straight after the run, which stored the stocks over bark and must not have turned the
    // switch to do so.
    EXPECT_FALSE(PrepinaceModelu().ZasobyBezKury) << "the display switch is left alone";
    const auto puvodni = Oddeleni97(mSada.Data97());
    const auto prevedena = Oddeleni98(mSada.Data());
    ASSERT_EQ(puvodni.size(), prevedena.size());
    // Counts the lines really compared, so the test cannot pass by skipping them all.
    int zasoby = 0;
    for (size_t i = 0; i < puvodni.size(); ++i) {
        // The species lines of a compartment are flattened over its storeys and paired by
        // position, so both sides must keep the same order.
        QList<TDrevina *> dreviny97, dreviny98;
        for (TEtaz *e : operace::EtazeOddeleni(*puvodni[i]))
            dreviny97 += operace::Dreviny(*e);
        for (TEtaz *e : operace::EtazeOddeleni(*prevedena[i]))
            dreviny98 += operace::Dreviny(*e);
        ASSERT_EQ(dreviny97.size(), dreviny98.size());
        for (qsizetype j = 0; j < dreviny97.size(); ++j) {
            const int pod = dreviny97[j]->GetPropertyAsInteger(QStringLiteral("DR_ZAS_CEL"));
            const int nad = dreviny98[j]->GetPropertyAsInteger(QStringLiteral("DR_ZAS_CEL"));
            // A line without stock has nothing to convert, and the strict comparison below would
            // fail on 0 against 0.
            if (pod == 0)
                continue;
            ++zasoby;
            EXPECT_GT(nad, pod);
            // Taking the bark off the stored stock must give the older value back within 1, as
            // both are whole numbers: for 100 under bark, 99 to 101 passes. The species code goes
            // in because the deduction depends on it.
            EXPECT_NEAR(ObjemBezKury(nad, dreviny98[j]->GetPropertyAsString(QStringLiteral("DR_ZKR"))), pod, 1);
        }
    }
    EXPECT_GT(zasoby, 0) << "the sample has stocks";
}

/// A run's bark answer and the digests of the species and proposal tables,
/// the only ones the answer changes.
struct TOtiskPrevodu
{
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char *Nazev;
    platform::ui::Answer Kura;
    // File name and digest in one string, in the same form as the lines OtiskTabulek gives.
    const char *Dreviny;
    const char *Navrhy;
};

/// The digests of the other tables, whatever the answer.
constexpr const char *OstatniTabulky[] = {
    "BEZLESI.DB 660d5b32078178de9b3af6777e392aa8133392c9",
    "BEZLESI.PX 19aca4347a6b56cc00551c8a766ead37d556446b",
    "DILEC.DB 7a5ad582805a507b402daa4189f62468dc5bb770",
    "DILEC.PX ed516687ffa2b2012fa8824dc79771f0549b6efc",
    "DREVINA.PX f7622e96b6d74c06af34b5c8a79cf046684a9262",
    "ETAZ.DB 2812a69a63b3de3ee2aac3536fb6491a7d918274",
    "ETAZ.PX c21413dc67879bd17e8d1fdc72d235383651871e",
    "ID.DB fa034b3bbee986d78fe1c76fb942fc9b20c1c858",
    "ID.PX 9724730af643a5c7faed58fa8a6a38d897d197a8",
    "JINE_POZ.DB 7a130da795f0f727e8e89c32a4a905aadf76be72",
    "JINE_POZ.PX b2c0dfe2894788e436cfe60ead7e359a9123aaa3",
    "LHC.DB fdf7a47442a04c2929ff66fa2887006d89dbbe69",
    "LHC.PX 20481c205671db79f2297ae3cc00e5adc71efb1e",
    "NAVRH.PX b06621ae591b69362a980b45d0e7b06cf3cf46a8",
    "ODDELENI.DB 185e5e937fb9554b8c1be0ac5aef2d6fcd08f264",
    "ODDELENI.PX 548ff593ec8530f3078e7734d9c5f48b8fefe21d",
    "OST_POZ.DB 461e1c091bc87769acdeaad81340bef9730cabd0",
    "OST_POZ.PX cb86038bd4ed98ab88611b35c1c5ce9286a6ee70",
    "POROST.DB 235ad49356f3b44305df5ee3136f9426cf506593",
    "POROST.PX a099ddbddcd47e0183ef07ed99ba51af6ed2c931",
    "POR_POZN.DB 5b99b774325163c35258e3f08e9a2896c61d5267",
    "POR_POZN.PX 6636f896c6b8e6f197b0f7683b785f1ad551d3aa",
    "POSKOZ.DB a13c97cf9e2b6077b36c71f3d61e1b9e9653ef85",
    "POSKOZ.PX 641545f63f5edd8e1d0fcaaebe285d0ebc77a517",
    "PREKRYV.DB d788616ccedb8659268fa09072951427c16904bc",
    "PREKRYV.PX 52e0e6e4ce53d774267c5dd12920e66fc9d480f1",
    "PS.DB 20536e9f60747f54e37f1f5dcf3dc86eee1f292a",
    "PS.PX e90cd6e257e1f84be18f5ccad6225c133c3df3bc",
    "PS_POZN.DB 53a5c783f60b321f4bf447353aad1932ed1bb87c",
    "PS_POZN.PX 0b9357bec8a040dd5897a163a55c3f38b16cda35",
    "ZvlSt.DB f93237391a0dda2cd59ca00339c1c20292ab3114",
    "ZvlSt.PX c363004ac12dfd2b41e1b1fda94e0b0680355060",
};

// Takes the parameter through WithParamInterface, because TestWithParam would bring in a second
// ::testing::Test base beside the one inherited from the fixture.
class Prevod97Do98Otisk : public Prevod97Do98Test, public ::testing::WithParamInterface<TOtiskPrevodu>
{
};

// The tables a run writes, byte for byte as they were written when the
// conversion was checked against the sample: a faster reader or writer must
// not change one byte of them, under bark or over.
TEST_P(Prevod97Do98Otisk, TheTablesWrittenStayByteForByte)
{
    PrevedZpet(GetParam().Kura);
    QStringList ocekavany{QLatin1String(GetParam().Dreviny), QLatin1String(GetParam().Navrhy)};
    for (const char *tabulka : OstatniTabulky)
        ocekavany.append(QLatin1String(tabulka));
    // The two lines that depend on the answer were put first, but belong among the others:
    // DREVINA.DB goes between DILEC.PX and DREVINA.PX. As whole lists are compared, a table too
    // many or too few fails as well.
    ocekavany.sort();
    EXPECT_EQ(S(OtiskTabulek(mSada.Data())), S(ocekavany));
}

// Only the two .DB files differ between the answers; their .PX files are in the common list, so
// those must come out the same under bark and over.
INSTANTIATE_TEST_SUITE_P(Kura, Prevod97Do98Otisk,
                         ::testing::Values(TOtiskPrevodu{"OverBark", platform::ui::Answer::No,
                                                         "DREVINA.DB a750e11fdf27a7e648e617aa798d0efc2bb7b3a4",
                                                         "NAVRH.DB c2bd03ec2718d763f673eec76c15bb0993b91e8e"},
                                           TOtiskPrevodu{"UnderBark", platform::ui::Answer::Yes,
                                                         "DREVINA.DB 169d2152757bc44f521978bc117fe7346ce88259",
                                                         "NAVRH.DB 3faf6dd164fe2af6316866630227aa6669f63eb9"}),
                         [](const auto &Pripad) { return std::string(Pripad.param.Nazev); });

TEST_F(Prevod97Do98Test, TheOlderTablesOwnFolderIsRefused)
{
    // No forward run comes first: the refusal has to come from the folder alone, whatever the
    // tables hold.
    const auto otisk = OtiskSlozky(mSada.Data97());
    mSada.mCelek.NastavOvr97(new TOvr97(mSada.Data97()));
    mSada.NastavVqv(QStringLiteral("MANAGER"), QStringLiteral("ANO"));
    mSada.mUi->pushFileName(mSada.Data97());
    try {
        mSada.mRamec.Spust([this] { Prevod97Do98(mSada.mRamec); });
        ADD_FAILURE() << "the run went to its end";
    } catch (const EPrevodZastaven &zastaven) {
        // The same text as in the other direction, where the source folder is chosen as the
        // target.
        EXPECT_EQ(zastaven.Zprava(),
                  QStringLiteral("Zdrojový adresář musí být různý od adresáře do kterého se bude ukládat."));
    }
    EXPECT_EQ(OtiskSlozky(mSada.Data97()), otisk);
}

} // namespace
