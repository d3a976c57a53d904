// The data-standard files of a unit: the index of where each compartment
// starts, the walk merging PP.FST, BZL.FST and JP.FST, loads by number, the
// header line and the origin, over readers of lines given here.

#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/celek/E_lesCelSeznam.h"
#include "forest/unit/tests/CtenariZkusebni.h"

#include "forest/model/ciselniky/LesCiselNexor.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// The unit is given readers that serve lines from memory and log what the importers take, so a
// test can check the order of reading as well as the result. The real folder stays empty unless a
// test puts files there.
class SouboryStandardu : public ::testing::Test
{
protected:
    SouboryStandardu()
    {
        RegisterLesOddClasses();
        // The readers are handed over before anything is loaded. Test and unit share them, so a
        // test can change mSoubory afterwards and look into mZaznam.
        mCelek.NastavCtenareZdroju(mCtenari);
        mCelek.NastavDruhZdroje(DruhZdrojeStandard98);
        // The folder holds no data but has to exist: a missing one is reported and ends the load,
        // as the last test shows.
        mCelek.SetAdresarStandardu(mSlozka.path());
        mCtenari->mSoubory.insert(QStringLiteral("LHC.FST"), {{{1, QStringLiteral("1234")}}});
        // PP {1, 2, 3}, BZL {2, 4}, JP {3, 7}.
        mCtenari->mSoubory.insert(QStringLiteral("PP.FST"),
                                  {RadekPP(1, "A", "1", "1a"), RadekPP(1, "A", "1", "1b"), RadekPP(2, "A", "1", "2a"),
                                   RadekPP(3, "B", "2", "3a")});
        // Compartment 2 is shared with PP.FST, 4 is here alone; JP.FST below shares 3 and alone
        // has 7. Numbers 5 and 6 are in no file, which the load of a missing number relies on.
        mCtenari->mSoubory.insert(QStringLiteral("BZL.FST"), {RadekBZL(2, "A", "1", "5"), RadekBZL(4, "A", "1", "6")});
        mCtenari->mSoubory.insert(QStringLiteral("JP.FST"), {RadekJP(3, "B", "2", "1"), RadekJP(7, "C", "1", "2")});
    }

    /// The importers' log from that entry on.
    [[nodiscard]] QStringList Zaznam(qsizetype Od = 0) const { return mCtenari->mZaznam.mid(Od); }

    platform::ui::ScopedInteraction mUi; // first: outlives the unit
    QTemporaryDir mSlozka;
    // Declared before mCelek because the constructor hands it over, and kept by the fixture so
    // that the log can be read after a load.
    std::shared_ptr<TCtenariZkusebni> mCtenari = std::make_shared<TCtenariZkusebni>();
    TLesniCelek mCelek;
};

TEST_F(SouboryStandardu, AWalkMergesTheThreeFilesAndReadsEveryLineOnce)
{
    // The value is the same before anything is indexed and after the last line is read, so 30000
    // means that no reader stands on a compartment. It must stay above the numbers used in the
    // files.
    EXPECT_EQ(mCelek.NejmensiCisloOddeleniStd(), 30000);
    auto prubeh = mUi->beginProgress(QStringLiteral("walk"), 0);
    // The unit gets a plain pointer, so prubeh has to stay alive through both walks below.
    mCelek.SetEditPrubehu(prubeh.get());

    // The next compartment is the smallest number at which a reader stands. At the start PP stands
    // at 1, BZL at 2 and JP at 3, so 1 comes first; then PP and BZL both stand at 2 and both are
    // read. After 3, from PP and JP, BZL gives 4 and JP gives 7.
    EXPECT_EQ(Projdi(mCelek), (QList<qint32>{1, 2, 3, 4, 7}));
    EXPECT_EQ(mCelek.SeznamOddeleni().Polozky(), (QStringList{"  1", "  2", "  3", "  4", "  7"}));
    // Every file stands at its own first line when the walk starts, so the
    // non-forest plots of 2 and 4 are read although BZL.FST lacks 1.
    EXPECT_EQ(Zaznam(), (QStringList{"1 PP 1,A,1,1a", "1 PP 1,A,1,1b", "2 PP 2,A,1,2a", "2 BZL 2,A,1,5",
                                     "3 PP 3,B,2,3a", "3 JP 3,B,2,1", "4 BZL 4,A,1,6", "7 JP 7,C,1,2"}));
    // The four are the four lines of PP.FST: building the index looks at a line once and stops
    // after its number, leaving the full parse to the import.
    EXPECT_EQ(mCtenari->mCtenari.value(QStringLiteral("PP.FST"))->mRadkuJenPoODD, 4)
        << "the index parses each line only up to ODD";
    EXPECT_EQ(mCelek.NejmensiCisloOddeleniStd(), 30000);

    EXPECT_EQ(mCelek.LHC().GetPropertyAsInteger(QStringLiteral("LHC_KOD")), 1234);
    EXPECT_EQ(mCelek.LHC().GetPropertyAsString(QStringLiteral("PUVOD_DAT")), QStringLiteral("IS 98"));
    // Texts are compared whole, including the odd quotes and doubled blanks, but only some are
    // looked for; the walk may write others.
    const QStringList texty = mUi->texts({Kind::ProgressText});
    EXPECT_TRUE(texty.contains(QStringLiteral("Z IS HÚL načítám oddělení 1")));
    EXPECT_TRUE(texty.contains(QStringLiteral("Z IS HÚL nastavuju PP \"1,A,1,1a,,\"")));
    EXPECT_TRUE(texty.contains(QStringLiteral("Z IS HÚL načítám BZL\"2,A,1,Bezlesi \"5\"")));
    EXPECT_TRUE(texty.contains(QStringLiteral("Z IS HÚL nastavuju JINY POZ \"7,C,1,JINY \"2\"")));
    const QStringList formulare = mUi->captions({Kind::ProgressBegin});
    EXPECT_TRUE(formulare.contains(QStringLiteral("Načítám seznam oddělení v ISHUL")));
    EXPECT_TRUE(formulare.contains(QStringLiteral("Načítám  z ISHUL98 oddělení 1")));

    // A second walk reads the files again with new readers.
    const TPrenasecDataZkusebni *prvniCtenar = mCtenari->mCtenari.value(QStringLiteral("PP.FST"));
    // The log length splits it into the two walks. Comparing the tail with the first part also
    // proves that the second walk read the same number of lines.
    const qsizetype pred = mCtenari->mZaznam.size();
    EXPECT_EQ(Projdi(mCelek), (QList<qint32>{1, 2, 3, 4, 7}));
    EXPECT_NE(mCtenari->mCtenari.value(QStringLiteral("PP.FST")), prvniCtenar);
    EXPECT_EQ(Zaznam(pred), Zaznam().mid(0, pred));
}

// The cases run as 4, 7, 2, 1, so the readers have to jump backwards as well as forwards, and
// compartments from BZL or JP alone are included.
TEST_F(SouboryStandardu, ByNumberTheReadersGoStraightToTheCompartment)
{
    // Builds the index that the loads by number rely on. It also loads compartment 1, which is why
    // the log position is taken inside the loop.
    mCelek.ObnovSeznamANactiPrvniOddeleni();
    struct Pripad
    {
        qint32 Cislo;
        QStringList Radky;
    };
    for (const Pripad &pripad : {Pripad{4, {"4 BZL 4,A,1,6"}}, Pripad{7, {"7 JP 7,C,1,2"}},
                                 Pripad{2, {"2 PP 2,A,1,2a", "2 BZL 2,A,1,5"}}, Pripad{1, {"1 PP 1,A,1,1a", "1 PP 1,A,1,1b"}}}) {
        // Entries from here on belong to this load alone, so a line read on the way to the
        // compartment would show up as an extra entry.
        const qsizetype pred = mCtenari->mZaznam.size();
        TOddeleni *oddeleni = mCelek.NactiAPridejOddeleni(pripad.Cislo);
        ASSERT_NE(oddeleni, nullptr) << pripad.Cislo;
        EXPECT_EQ(oddeleni->ODD(), pripad.Cislo);
        EXPECT_EQ(Zaznam(pred), pripad.Radky) << pripad.Cislo;
        EXPECT_EQ(mCelek.LHC().AktualniOddeleni(), oddeleni);
    }
    // After the loop this is compartment 1, the last case. Asking for the absent 5 must give null
    // without replacing it.
    TOddeleni *drzene = mCelek.LHC().AktualniOddeleni();
    EXPECT_EQ(mCelek.NactiAPridejOddeleni(5), nullptr);
    EXPECT_EQ(mCelek.LHC().AktualniOddeleni(), drzene);
    EXPECT_EQ(mCelek.NejmensiCisloOddeleniStd(), 30000) << "a missing number puts every reader at its end";
}

TEST_F(SouboryStandardu, ACompartmentTwiceInAFileIsIndexedByItsFirstStart)
{
    // insert replaces the fixture's lines for PP.FST. With the other two files removed, the result
    // depends on the repeated number alone, and their absence is no error.
    mCtenari->mSoubory.insert(QStringLiteral("PP.FST"),
                              {RadekPP(1, "A", "1", "x"), RadekPP(2, "A", "1", "y"), RadekPP(1, "B", "1", "z")});
    mCtenari->mSoubory.remove(QStringLiteral("BZL.FST"));
    mCtenari->mSoubory.remove(QStringLiteral("JP.FST"));
    // Unlike the index, the walk follows the lines: 1, 2 and 1 again, three visits for two items
    // in the list.
    EXPECT_EQ(Projdi(mCelek), (QList<qint32>{1, 2, 1}));
    EXPECT_EQ(mCelek.SeznamOddeleni().Polozky(), (QStringList{"  1", "  2"}));
    const qsizetype pred = mCtenari->mZaznam.size();
    ASSERT_NE(mCelek.NactiAPridejOddeleni(1), nullptr);
    // The load takes "x" and stops at compartment 2, so "z" from the second start is missing.
    EXPECT_EQ(Zaznam(pred), QStringList{"1 PP 1,A,1,x"});
}

TEST_F(SouboryStandardu, GenerationsDifferInHeaderLineOriginAndCodeLists)
{
    // Replaces the 1998 kind set by the fixture before anything has been read.
    mCelek.NastavDruhZdroje(DruhZdrojeStandard97);
    EXPECT_EQ(Projdi(mCelek), (QList<qint32>{1, 2, 3, 4, 7}));
    EXPECT_EQ(mCelek.LHC().GetPropertyAsString(QStringLiteral("PUVOD_DAT")), QStringLiteral("IS 97"));
    EXPECT_EQ(mCelek.LHC().GetPropertyAsInteger(QStringLiteral("LHC_KOD")), 0) << "no header line in 1997";
    // No reader for the header file was even asked for, so the zero above does not come from a
    // failed read.
    EXPECT_FALSE(mCtenari->mCtenari.contains(QStringLiteral("LHC.FST")));
    EXPECT_TRUE(mCtenari->mCiselniky.isEmpty());

    // Only the code-list files the folder holds are read.
    for (const char *jmeno : {"Cis_051.FST", "Cis_052.FST", "Cis_053.FST", "Cis_054.FST", "Cis_055.FST"}) {
        // Empty files are enough: the folder is asked only whether they exist, and the lines would
        // come from the readers in memory.
        QFile soubor(mSlozka.filePath(QString::fromLatin1(jmeno)));
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    }
    // A new unit shares the readers of the first. The 1997 walk left mCiselniky empty, so the five
    // names below come from this unit alone.
    TLesniCelek celek2000;
    celek2000.NastavCtenareZdroju(mCtenari);
    celek2000.NastavDruhZdroje(DruhZdrojeStandard2000);
    celek2000.SetAdresarStandardu(mSlozka.path());
    celek2000.NactiPrvniOddeleni();
    // The 2000 generation reports the same origin as 1998.
    EXPECT_EQ(celek2000.LHC().GetPropertyAsString(QStringLiteral("PUVOD_DAT")), QStringLiteral("IS 98"));
    EXPECT_EQ(mCtenari->mCiselniky,
              (QStringList{"Cis_051.FST", "Cis_052.FST", "Cis_053.FST", "Cis_054.FST", "Cis_055.FST"}));
    EXPECT_FALSE(mCtenari->mCtenari.contains(QStringLiteral("MAJ.FST"))) << "no Maj.FST: the owners stay";
}

TEST_F(SouboryStandardu, AMissingFolderIsToldAndNothingIsLoaded)
{
    // Overwrites the fixture's existing folder. The lines in memory are still there, so the empty
    // log shows that the readers were not used.
    mCelek.SetAdresarStandardu(QStringLiteral("/neni/takova/slozka"));
    mCelek.NactiPrvniOddeleni();
    EXPECT_EQ(mUi->texts({Kind::Message}), QStringList{"Adresář ISHÚL \"/neni/takova/slozka\" neexistuje."});
    EXPECT_TRUE(mCtenari->mZaznam.isEmpty());
    // The failed load leaves the unit at its end, so a loop running until JeKonecOddeleni stops at
    // once.
    EXPECT_TRUE(mCelek.JeKonecOddeleni());
}

} // namespace
