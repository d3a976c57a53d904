// Old-plan record files into a stand database: several files in list
// order, and a file that does not exist ending the run with the files
// before it kept.

#include "programs/Quarnex15/pipelines/tests/SadyPrevodu.h"

#include "programs/Quarnex15/stare/StaraVetaLHP.h"

#include "programs/Quarnex15/stare/tests/ZaznamyLHP.h"

#include "forest/model/lesodd/E_LesOdd.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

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
    QString Soubor(const char *Jmeno, const char *Odd) const
    {
        const QString soubor = QDir(mSada.Sada()).filePath(QString::fromLatin1(Jmeno));
        ZapisRadky(soubor, {ZaznamLHP(Odd)});
        return soubor;
    }

    [[nodiscard]] QList<int> Oddeleni() const
    {
        QList<int> cisla;
        for (const auto &odd : Oddeleni98(mCil))
            cisla.append(odd->ODD());
        return cisla;
    }

    /// The compartments in the order they were saved, from the status line.
    [[nodiscard]] QList<int> Ulozena() const
    {
        QList<int> cisla;
        static const QRegularExpression uloz(QStringLiteral("^Před uložením oddělení (\\d+) do Zorvanu 98\\.$"));
        for (const QString &text : mSada.mTexty)
            if (const QRegularExpressionMatch m = uloz.match(text); m.hasMatch())
                cisla.append(m.captured(1).toInt());
        return cisla;
    }

    TSadaPrevodu mSada;
    const QString mCil = QFileInfo(mSada.Data()).path() + QStringLiteral("/cil");
};

TEST_F(StaraVetaLHPTest, ThreeFilesArriveInListOrderAfterOneEmptyingOfTheTarget)
{
    const QStringList soubory{Soubor("1234.01V", " 12"), Soubor("1234.02V", "  3"), Soubor("1234.03V", " 40")};
    mSada.mUi->pushAnswer(platform::ui::Answer::Yes); // empty the target's compartments
    ASSERT_TRUE(mSada.mRamec.Spust([&] { StaraVetaDo98(mSada.mRamec, soubory); }));
    EXPECT_EQ(mSada.mUi->captions({Kind::Repeated}), QStringList{"Dotaz na úplné vymazání zdroje"});
    EXPECT_EQ(Ulozena(), QList<int>({12, 3, 40})) << "converted in list order";
    EXPECT_EQ(Oddeleni(), QList<int>({3, 12, 40}));
    TLHC hlavicka;
    (void)Oddeleni98(mCil, true, &hlavicka);
    EXPECT_EQ(hlavicka.GetPropertyAsInteger(QStringLiteral("LHC_KOD")), 123401);
}

TEST_F(StaraVetaLHPTest, AMissingFileEndsTheRunAndTheFilesBeforeItStaySaved)
{
    const QString chybi = QDir(mSada.Sada()).filePath(QStringLiteral("1234.02V"));
    const QStringList soubory{Soubor("1234.01V", " 12"), chybi, Soubor("1234.03V", " 40")};
    mSada.mUi->pushAnswer(platform::ui::Answer::Yes);
    ASSERT_TRUE(mSada.mRamec.Spust([&] { StaraVetaDo98(mSada.mRamec, soubory); }));
    EXPECT_EQ(mSada.mUi->texts({Kind::Message}).filter(QStringLiteral("starého LHP")),
              QStringList{QStringLiteral("Soubor \"%1\"starého LHP byl špatně vybrán.").arg(chybi)});
    EXPECT_EQ(Oddeleni(), QList<int>{12});
    EXPECT_TRUE(mSada.mCelek.ZdrojNazev().isEmpty()) << "no module stays attached to the unit";
}

} // namespace
