// Old-plan record files into a stand database, the older tables and the
// IDC database: several files in list order, only the first emptying the
// target and writing the header, a file that does not exist ending the
// run with the files before it kept, and each file's progress on the
// status line step by step.

#include "programs/Quarnex15/pipelines/tests/SadyPrevodu.h"

#include "programs/Quarnex15/pipelines/Prevody98.h"
#include "programs/Quarnex15/stare/StaraVetaLHP.h"

#include "programs/Quarnex15/stare/tests/ZaznamyLHP.h"

#include "forest/database/ovr97/Sp_ovr97.h"
#include "forest/database/stare/CtenariZdroju.h"
#include "forest/database/stare/UDtb_Les.h"
#include "forest/database/tests/AplikaceSql.h"
#include "forest/database/tests/DatabazeIDC.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/data/Table.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// Common ground for the three targets: it writes record files, reads the saved compartments back
// and cuts the status line into one stretch per file. The fixtures for the older tables and for
// the IDC database derive from it and reuse TriSoubory, Ulozena and OverPrubeh with their own
// target name.
class StaraVetaLHPTest : public ::testing::Test
{
protected:
    StaraVetaLHPTest()
    {
        QDir().mkpath(mCil);
        for (const QString &soubor : QDir(mSada.Data()).entryList(QDir::Files))
            QFile::copy(QDir(mSada.Data()).filePath(soubor), QDir(mCil).filePath(soubor));
        mSada.NastavVqv(QStringLiteral("DATA"), QStringLiteral("PATH=\\zuv\\data\\cil"));
    }

    /// A record file of one compartment in the suite folder; its path.
    QString Soubor(const char *Jmeno, const char *Odd, const QMap<int, QByteArray> &Zmeny = {}) const
    {
        // The changes replace default fields by number. With {45, "2"} field 45 holds "2" in place
        // of the default "B".
        const QString soubor = QDir(mSada.Sada()).filePath(QString::fromLatin1(Jmeno));
        ZapisRadky(soubor, {ZaznamLHP(Odd, Zmeny)});
        return soubor;
    }

    // Numbers as read back from the target, which need not be the order of saving: files for 12, 3
    // and 40 read back as 3, 12, 40. Ulozena gives the order of saving.
    [[nodiscard]] QList<int> Oddeleni() const
    {
        QList<int> cisla;
        for (const auto &odd : Oddeleni98(mCil))
            cisla.append(odd->ODD());
        return cisla;
    }

    /// The compartments in the order they were saved into `Kam`, from the status line.
    [[nodiscard]] QList<int> Ulozena(const QString &Kam = QStringLiteral("Zorvanu 98")) const
    {
        QList<int> cisla;
        // Matches the whole text, so "Před uložením oddělení 12 do Zorvanu 98." yields 12 and a
        // save into another store yields nothing. `Kam` goes into the pattern unescaped, so a name
        // with special characters would act as part of the expression.
        const QRegularExpression uloz(QStringLiteral("^Před uložením oddělení (\\d+) do %1\\.$").arg(Kam));
        for (const QString &text : mSada.mTexty)
            if (const QRegularExpressionMatch m = uloz.match(text); m.hasMatch())
                cisla.append(m.captured(1).toInt());
        return cisla;
    }

    /// The three files of compartments 12, 3 and 40, or with the second
    /// missing; the species quality a number, as the older tables store it.
    [[nodiscard]] QStringList TriSoubory(bool DruhyChybi = false) const
    {
        const QMap<int, QByteArray> kvalita{{45, "2"}};
        // The missing file is a bare path: Soubor is what writes a file, and it is not called for
        // the second one in that case.
        return {Soubor("1234.01V", " 12", kvalita),
                DruhyChybi ? QDir(mSada.Sada()).filePath(QStringLiteral("1234.02V"))
                           : Soubor("1234.02V", "  3", kvalita),
                Soubor("1234.03V", " 40", kvalita)};
    }
    // Narrowed to the texts about the old plan's file, so that other messages of a run do not
    // disturb the comparison.
    [[nodiscard]] QStringList ChybnyVyber() const
    {
        return mSada.mUi->texts({Kind::Message}).filter(QStringLiteral("starého LHP"));
    }

    /// The status line's texts of the `N`th file converted, from "Před
    /// vytvořením LHC" to the save of its first compartment, without those
    /// of the record reader and the stores, which report on the same line.
    [[nodiscard]] QStringList Prubeh(int N) const
    {
        const QRegularExpression vlastni(QStringLiteral("^(Před |Tabulka |Načteny )"));
        const QStringList texty = mSada.mTexty.filter(vlastni);
        qsizetype od = -1;
        // Starting from -1, each turn looks for the next start after the last one found. For `N` =
        // 1 it searches twice and ends on the second file's start. With fewer starts than asked
        // for, the result is empty.
        for (int i = 0; i <= N; ++i)
            if ((od = texty.indexOf(QStringLiteral("Před vytvořením LHC"), od + 1)) < 0)
                return {};
        qsizetype po = od;
        // Stops at the first save after the start, or at the last text when no save follows, so a
        // run cut short shows up as a shorter list in the comparison.
        while (po + 1 < texty.size() && !texty[po].startsWith(QStringLiteral("Před uložením oddělení ")))
            ++po;
        // Both ends are included: a start at 2 and a save at 10 give 9 texts.
        return texty.mid(od, po - od + 1);
    }

    /// The progress of the first two of TriSoubory in order: each file
    /// opened and its header read, the first writing the header into the
    /// store with `Hlavicka` (the file in double quotes for %1), then its
    /// compartment read, attached and saved into `Kam`.
    void OverPrubeh(const QStringList &Soubory, const QStringList &Hlavicka, const QString &Kam) const
    {
        const struct
        {
            // The record's field keeps its leading spaces, and the text about reading shows it
            // that way. The texts about attaching and saving show the plain number, hence the two
            // forms " 12" and "12".
            const char *D7;
            const char *Odd;
            bool Prvni;
        } soubory[] = {{" 12", "12", true}, {"  3", "3", false}};
        // Looks at two files because the header texts belong to the first one alone; the second
        // proves that they do not come again.
        for (int i = 0; i < 2; ++i) {
            const QString jmeno = QStringLiteral("\"%1\"").arg(Soubory[i]);
            // The texts are compared whole, so the trailing spaces and the quoted file name are
            // part of what is expected.
            QStringList ocekavany{QStringLiteral("Před vytvořením LHC"),
                                  QStringLiteral("Před vytvořením "),
                                  QStringLiteral("Před vytvořením tabulky ") + jmeno,
                                  QStringLiteral("Před otevřením tabulky ") + jmeno,
                                  QStringLiteral("Tabulka %1 otevřena.").arg(jmeno),
                                  QStringLiteral("Načteny položky LHC z tabulky ") + jmeno};
            if (soubory[i].Prvni)
                for (const QString &text : Hlavicka)
                    ocekavany.append(QString(text).replace(QStringLiteral("%1"), jmeno));
            const QString odd = QString::fromLatin1(soubory[i].Odd);
            ocekavany << QStringLiteral("Před načtením oddělení %1 z tabulky %2 do zorvanu97")
                             .arg(QString::fromLatin1(soubory[i].D7), jmeno)
                      << QStringLiteral("Před připojením oddělení %1 z tabulky %2 do zorvanu97").arg(odd, jmeno)
                      << QStringLiteral("Před uložením oddělení %1 do %2.").arg(odd, Kam);
            // On a difference the complete status line is printed, including the texts that Prubeh
            // filters out.
            EXPECT_EQ(Prubeh(i), ocekavany) << "file " << i << ":\n" << mSada.mTexty.join(u'\n').toStdString();
        }
    }

    TSadaPrevodu mSada;
    const QString mCil = QFileInfo(mSada.Data()).path() + QStringLiteral("/cil");
};

TEST_F(StaraVetaLHPTest, ThreeFilesArriveInListOrderAfterOneEmptyingOfTheTarget)
{
    const QStringList soubory{Soubor("1234.01V", " 12"), Soubor("1234.02V", "  3"), Soubor("1234.03V", " 40")};
    // One answer is queued for three files, which fits the single question checked below.
    mSada.mUi->pushAnswer(platform::ui::Answer::Yes); // empty the target's compartments
    ASSERT_TRUE(mSada.mRamec.Spust([&] { StaraVetaDo98(mSada.mRamec, soubory); }));
    EXPECT_EQ(mSada.mUi->captions({Kind::Repeated}), QStringList{"Dotaz na úplné vymazání zdroje"});
    // The two orders differ on purpose: 12, 3, 40 shows that the list was followed, while the
    // target gives its compartments back by number.
    EXPECT_EQ(Ulozena(), QList<int>({12, 3, 40})) << "converted in list order";
    EXPECT_EQ(Oddeleni(), QList<int>({3, 12, 40}));
    TLHC hlavicka;
    (void)Oddeleni98(mCil, true, &hlavicka);
    EXPECT_EQ(hlavicka.GetPropertyAsInteger(QStringLiteral("LHC_KOD")), 123401);
}

// The third file exists and could be read, so its absence from the target shows that the run ended
// at the missing one instead of passing over it.
TEST_F(StaraVetaLHPTest, AMissingFileEndsTheRunAndTheFilesBeforeItStaySaved)
{
    const QString chybi = QDir(mSada.Sada()).filePath(QStringLiteral("1234.02V"));
    const QStringList soubory{Soubor("1234.01V", " 12"), chybi, Soubor("1234.03V", " 40")};
    mSada.mUi->pushAnswer(platform::ui::Answer::Yes);
    // Spust still returns true: a missing file is reported by a message and does not count as a
    // failed run.
    ASSERT_TRUE(mSada.mRamec.Spust([&] { StaraVetaDo98(mSada.mRamec, soubory); }));
    EXPECT_EQ(mSada.mUi->texts({Kind::Message}).filter(QStringLiteral("starého LHP")),
              QStringList{QStringLiteral("Soubor \"%1\"starého LHP byl špatně vybrán.").arg(chybi)});
    EXPECT_EQ(Oddeleni(), QList<int>{12});
    EXPECT_TRUE(mSada.mCelek.ZdrojNazev().isEmpty()) << "no module stays attached to the unit";
}

TEST_F(StaraVetaLHPTest, TheStatusLineFollowsEachFileStepByStep)
{
    const QStringList soubory = TriSoubory();
    mSada.mUi->pushAnswer(platform::ui::Answer::Yes);
    ASSERT_TRUE(mSada.mRamec.Spust([&] { StaraVetaDo98(mSada.mRamec, soubory); }));
    OverPrubeh(soubory, {QStringLiteral("Před uložením položek LHC z tabulky %1 do zorvanu98")},
               QStringLiteral("Zorvanu 98"));
    // The target is emptied before the first file is read.
    const qsizetype prvni = mSada.mTexty.indexOf(QStringLiteral("Před vytvořením LHC"));
    // A text that is not found has index -1. The check for >= 0 catches a missing emptying, and
    // the chain of comparisons fails by itself when either of the later texts is missing.
    const qsizetype vyprazdneni = mSada.mTexty.indexOf(QStringLiteral("Před vyprazdněním tabulek "));
    EXPECT_TRUE(vyprazdneni >= 0 && vyprazdneni < mSada.mTexty.indexOf(QStringLiteral("Před otevřením tabulek ")) &&
                mSada.mTexty.indexOf(QStringLiteral("Před otevřením tabulek ")) < prvni)
        << mSada.mTexty.join(u'\n').toStdString();
    // The second and third files must not empty what the first one saved.
    EXPECT_EQ(mSada.mTexty.count(QStringLiteral("Před vyprazdněním tabulek ")), 1);
}

/// The older tables of Data97 with the sample's compartments, handed to the unit as its own.
class StaraVetaDo97Test : public StaraVetaLHPTest
{
protected:
    // The older tables are filled by a real conversion of the sample, with the folder queued as
    // the answer to its file question. The sample is counted before the unit gets its module. The
    // module is handed over as a raw pointer and nothing in the fixture deletes it.
    StaraVetaDo97Test()
    {
        mSada.mUi->pushFileName(mData97);
        EXPECT_TRUE(mSada.mRamec.Spust([this] { Prevod98Do97(mSada.mRamec); }));
        mVzorek = int(Oddeleni97(mData97).size());
        mSada.mCelek.NastavOvr97(new TOvr97(mData97));
    }

    // Hides the base version and reads the older tables. It sorts the numbers, so the tests do not
    // depend on the order in which these tables return compartments.
    [[nodiscard]] QList<int> Oddeleni() const
    {
        QList<int> cisla;
        for (const auto &odd : Oddeleni97(mData97))
            cisla.append(odd->ODD());
        std::sort(cisla.begin(), cisla.end());
        return cisla;
    }

    // Set before the constructor body runs, which needs the folder for the conversion, the count
    // and the module.
    const QString mData97 = mSada.Data97();
    int mVzorek = 0;
};

TEST_F(StaraVetaDo97Test, TheFirstFileReplacesTheUnitsCompartmentsAndTheOthersFollowInListOrder)
{
    // The sample must have put compartments into the tables, or their deletion by the first file
    // could not be seen.
    ASSERT_GT(mVzorek, 0);
    ASSERT_TRUE(mSada.mRamec.Spust([&] { StaraVetaDo97(mSada.mRamec, TriSoubory()); }));
    EXPECT_TRUE(ChybnyVyber().isEmpty());
    EXPECT_EQ(mSada.mRamec.Neulozena(), QStringList());
    EXPECT_EQ(Ulozena(QStringLiteral("Zorvanu 97")), QList<int>({12, 3, 40}));
    EXPECT_EQ(Oddeleni(), QList<int>({3, 12, 40})) << "the sample's compartments deleted by the first file";
    // A fresh module over the same folder, so the header is read from the stored tables and not
    // from the unit's own module.
    TOvr97 ovr(mData97);
    TLHC hlavicka;
    // The table has to stand on its first record before NactiLHC_db reads the header from it.
    ovr.OtevriTabulku(TKomponentaOvr97::TB_LHC).first();
    ovr.NactiLHC_db(hlavicka);
    EXPECT_EQ(hlavicka.GetPropertyAsInteger(QStringLiteral("LHC_KOD")), 123401);
    // One record means that the sample's header was replaced; an added one would make two.
    EXPECT_EQ(ovr.OtevriTabulku(TKomponentaOvr97::TB_LHC).recordCount(), 1);
}

TEST_F(StaraVetaDo97Test, AMissingFileEndsTheRunWithTheFilesBeforeItSaved)
{
    const QStringList soubory = TriSoubory(true);
    ASSERT_TRUE(mSada.mRamec.Spust([&] { StaraVetaDo97(mSada.mRamec, soubory); }));
    EXPECT_EQ(ChybnyVyber(), QStringList{QStringLiteral("Soubor \"%1\"starého LHP byl špatně vybrán.").arg(soubory[1])});
    EXPECT_EQ(Oddeleni(), QList<int>{12});
}

TEST_F(StaraVetaDo97Test, TheStatusLineFollowsEachFileStepByStep)
{
    const QStringList soubory = TriSoubory();
    ASSERT_TRUE(mSada.mRamec.Spust([&] { StaraVetaDo97(mSada.mRamec, soubory); }));
    // Here the tables are emptied and opened within the first file's progress, after its header is
    // read. In the run into the 98 store this happens before any file is touched.
    OverPrubeh(soubory,
               {QStringLiteral("Před vyprazdněním tabulek "), QStringLiteral("Před otevřením tabulek "),
                QStringLiteral("Před uložením položek LHC z tabulky %1 do zorvanu97")},
               QStringLiteral("Zorvanu 97"));
}

/// The IDC database as a SQLite file of the suite.
class StaraVetaDoIDCTest : public StaraVetaLHPTest
{
protected:
    // GoogleTest calls this once, before the first fixture of the suite is constructed, so its
    // work is done by the time mIdc is initialised.
    static void SetUpTestSuite() { ZajistiAplikaciSql(); }

    /// The run over `Soubory`, the login given; its closing text.
    QString Spust(const QStringList &Soubory)
    {
        // The login must be queued before the run, which asks for it ahead of the files.
        mSada.mUi->pushLogin(platform::ui::Login{QStringLiteral("LHP"), QStringLiteral("heslo")});
        const std::unique_ptr<TDtbLesIDC> form = TCtenariZdroju::VytvorDtbLesIDC();
        QString zaver;
        // The closing text comes out through a captured variable because the frame's Spust returns
        // just a flag. It stays empty if the run ends before the assignment.
        EXPECT_TRUE(mSada.mRamec.Spust([&] { zaver = StaraVetaDoIDC(mSada.mRamec, *form, [&] { return Soubory; }); }));
        return zaver;
    }
    [[nodiscard]] int Radku(const char *Tabulka) const
    {
        return RadkuJednotky(mIdc, QString::fromLatin1(Tabulka), 123401, 0);
    }

    // The base fixture, and mSada with it, is complete before this initialiser runs.
    QString mIdc = mSada.DatabazeIDC();
};

TEST_F(StaraVetaDoIDCTest, TheFilesGoInListOrderUnderOneUnitRow)
{
    EXPECT_EQ(Spust(TriSoubory()), QStringLiteral("Operace provedena"));
    EXPECT_TRUE(ChybnyVyber().isEmpty());
    EXPECT_EQ(Ulozena(QStringLiteral("IDC")), QList<int>({12, 3, 40}));
    EXPECT_EQ(Radku("LHC"), 1) << "only the first file writes the header";
    // One stand row for each of the three files, all counted under the same unit.
    EXPECT_EQ(Radku("POROST"), 3);
}

TEST_F(StaraVetaDoIDCTest, TheStatusLineFollowsEachFileStepByStep)
{
    const QStringList soubory = TriSoubory();
    (void)Spust(soubory);
    // The header means a new unit row followed by its items, with no text about emptying in
    // between.
    OverPrubeh(soubory,
               {QStringLiteral("Před přidáním řádku LHC do IDC. "),
                QStringLiteral("Před uložením položek LHC z tabulky %1 do IDC")},
               QStringLiteral("IDC"));
}

TEST_F(StaraVetaDoIDCTest, AMissingFileEndsTheRunWithTheFilesBeforeItCommitted)
{
    const QStringList soubory = TriSoubory(true);
    (void)Spust(soubory);
    EXPECT_EQ(ChybnyVyber(), QStringList{QStringLiteral("Soubor \"%1\"starého LHP byl špatně vybrán.").arg(soubory[1])});
    // The third file is valid but is never reached, and compartment 12 from the first stays in the
    // database.
    EXPECT_EQ(Ulozena(QStringLiteral("IDC")), QList<int>{12});
    EXPECT_EQ(Radku("POROST"), 1);
}

// Fixes the order inside the run: login first, then the choice of files. When the login is
// refused, the user must not be asked to pick files for nothing.
TEST_F(StaraVetaDoIDCTest, AFailedLoginAsksForNoFileAndWritesNothing)
{
    mSada.mUi->pushLogin(std::nullopt);
    const std::unique_ptr<TDtbLesIDC> form = TCtenariZdroju::VytvorDtbLesIDC();
    bool vybiral = false;
    // Called without the frame, so the exception reaches the assertion directly.
    EXPECT_THROW((void)StaraVetaDoIDC(mSada.mRamec, *form,
                                      [&] {
                                          // The flag records whether the run asked for the list at
                                          // all, which the empty database alone would not show.
                                          vybiral = true;
                                          return TriSoubory();
                                      }),
                 EPrevodZastaven);
    EXPECT_EQ(mSada.mUi->texts({Kind::Message}), QStringList{QStringLiteral("V datbázi LHC nebudou tabulky otevřeny.")});
    EXPECT_FALSE(vybiral);
    EXPECT_EQ(Radku("LHC"), 0);
}

} // namespace
