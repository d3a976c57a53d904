// The GIS areas and the batch corrections in one run over the sample: every
// compartment with its areas from P0110.dbf, one stock line per compartment
// in the protocol, the steps in the order of that run.

#include "programs/Quarnex15/davky/KrokyUprav.h"
#include "programs/Quarnex15/davky/SpustUpravy.h"

#include "programs/Quarnex15/opravy/Prochazeni.h"
#include "programs/Quarnex15/pipelines/tests/SadyPrevodu.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/dbase/Table.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// Runs NacteniPlochAUpravy from the sample into a copy of it, with a generated P0110.dbf, and
// collects the protocol lines for the tests to compare with the compartments read beforehand.
class NacteniPlochAUpravyTest : public ::testing::Test
{
protected:
    NacteniPlochAUpravyTest()
    {
        // The options live in the session's slot and would carry over from one test to the next,
        // so they are cleared here and again in the destructor.
        VolbyUprav() = {};
        QDir().mkpath(mCil);
        // The target is a separate folder filled with the sample's files, and DATA is pointed at
        // it. Source and target therefore differ, and Spust can pass an empty Zaloha.
        for (const QString &soubor : QDir(mSada.Data()).entryList(QDir::Files))
            QFile::copy(QDir(mSada.Data()).filePath(soubor), QDir(mCil).filePath(soubor));
        mSada.NastavVqv(QStringLiteral("DATA"), QStringLiteral("PATH=\\zuv\\data\\cil"));
        QDir().mkpath(QDir(mSada.Sada()).filePath(QStringLiteral("gis")));
        QFile f(QDir(mSada.Sada()).filePath(QStringLiteral("P0110NAC.INI")));
        f.open(QIODevice::WriteOnly);
        f.write(MapaSkupinP0110("PLOCHA").toLatin1());
    }
    ~NacteniPlochAUpravyTest() override { VolbyUprav() = {}; }

    /// P0110.dbf with every stand group of the sample at one more hectare than it has.
    void Tabulka()
    {
        // The running number is the row count before the append plus one, so rows count from 1. A
        // group of 2.50 becomes 3.50 in the table. PLOCHA keeps two decimals, so the close
        // comparison in the first test relies on sample areas having no more than two.
        QList<QVariantList> radky;
        for (const auto &odd : mPuvodni)
            for (TPorostniSkupina *s : SkupinyOddeleni(*odd)) {
                TPorost &p = *s->OwnerPorost();
                radky.append({odd->ODD(), p.OwnerDilec()->DIL(), p.POR(), s->PSK(), int(radky.size() + 1),
                              s->Plocha() + 1.0});
            }
        (void)platform::dbase::Table::create(
            QDir(mSada.Sada()).filePath(QStringLiteral("gis/P0110.dbf")),
            {{QStringLiteral("ODDELENI"), 'N', 4, 0}, {QStringLiteral("DILEC"), 'C', 5, 0},
             {QStringLiteral("POROST"), 'C', 5, 0}, {QStringLiteral("SKUPINA"), 'C', 10, 0},
             {QStringLiteral("CISLO"), 'N', 6, 0}, {QStringLiteral("PLOCHA"), 'N', 10, 2}},
            radky);
    }

    // Writes the table and queues both replies before the run starts, as the scripted interaction
    // cannot be answered during it. A failed ASSERT_TRUE leaves only this function, not the test
    // that called it.
    void Spust(const TVolaniKroku &Volej = {})
    {
        Tabulka();
        mSada.mUi->pushAnswer(platform::ui::Answer::Yes); // empty the target
        mSada.mUi->pushFileName(QDir(mSada.Sada()).filePath(QStringLiteral("gis/P0110.dbf")));
        ASSERT_TRUE(mSada.mRamec.Spust([&] {
            NacteniPlochAUpravy(mSada.mRamec, [this](const QString &Radek) { mProtokol.append(Radek); }, {}, Volej);
        }));
        EXPECT_EQ(mSada.mUi->texts({Kind::Error}), QStringList());
    }

    // The order of the members matters: mCil and mPuvodni are initialised from mSada, and the
    // constructor's body already uses mCil. mPuvodni is read before the run and so keeps the old
    // areas.
    TSadaPrevodu mSada;
    const QString mCil = QFileInfo(mSada.Data()).path() + QStringLiteral("/cil");
    const std::vector<std::unique_ptr<TOddeleni>> mPuvodni = Oddeleni98(mSada.Data());
    QStringList mProtokol;
};

} // namespace

// With nothing ticked no correction runs, so any change in area comes from the loading alone. The
// stock lines still appear, because PoKroku is called after unticked steps too.
TEST_F(NacteniPlochAUpravyTest, NothingTickedEveryCompartmentGetsItsAreasAndOneStockLine)
{
    Spust();
    const auto nove = Oddeleni98(mCil);
    ASSERT_EQ(nove.size(), mPuvodni.size());
    ASSERT_EQ(mProtokol.size(), qsizetype(mPuvodni.size()));
    // Anchored at both ends, so it fixes the names, their order and the two spaces between them;
    // each sum may be negative.
    const QRegularExpression radek(QStringLiteral("^\\d+  nahoHa=-?\\d+  doluHa=-?\\d+  odkoHa=-?\\d+  prikHa=-?\\d+  "
                                                  "sprHa=-?\\d+  nahoCEL=-?\\d+  doluCEL=-?\\d+  odkoCEL=-?\\d+  "
                                                  "prikCEL=-?\\d+  sprCEL=-?\\d+$"));
    for (size_t i = 0; i < nove.size(); ++i) {
        EXPECT_TRUE(mProtokol[qsizetype(i)].startsWith(QStringLiteral("%1  nahoHa=").arg(mPuvodni[i]->ODD())));
        EXPECT_TRUE(radek.match(mProtokol[qsizetype(i)]).hasMatch()) << mProtokol[qsizetype(i)].toStdString();
        const QList<TPorostniSkupina *> pred = SkupinyOddeleni(*mPuvodni[i]);
        const QList<TPorostniSkupina *> po = SkupinyOddeleni(*nove[i]);
        ASSERT_EQ(po.size(), pred.size());
        for (qsizetype j = 0; j < po.size(); ++j)
            EXPECT_NEAR(po[j]->Plocha(), pred[j]->Plocha() + 1.0, 1e-9);
    }
    // This run clears the saving text, so the usual progress line must be missing.
    EXPECT_FALSE(mSada.mTexty.contains(QStringLiteral("Ukládám oddělení %1").arg(mPuvodni.front()->ODD())));
}

TEST_F(NacteniPlochAUpravyTest, EveryOptionTickedRunsTheStepsInTheOrderOfThisRun)
{
    VolbyUprav().Volby.fill(true);
    QList<int> volby;
    const qint32 prvni = mPuvodni.front()->ODD();
    // The callback takes the place of the corrections, so the run only records options and changes
    // nothing through its steps. Keeping the first compartment alone makes the counts below those
    // of a single pass.
    Spust([&](const TKrokUprav &Krok, TOddeleni &Odd, TKontextOprav &) {
        if (Odd.ODD() == prvni)
            volby.append(Krok.Volba);
    });
    EXPECT_EQ(volby.count(23), 1);
    EXPECT_LT(volby.indexOf(38), volby.indexOf(14));
    EXPECT_LT(volby.indexOf(64), volby.indexOf(77));
    // The 79 steps less the second one of option 23 make 78, and option 33 takes away one more.
    EXPECT_EQ(volby.size(), 77); // option 33 off: the sample lacks its table
    EXPECT_TRUE(mSada.mTexty.contains(QStringLiteral("Mažu kubíky probirky nad 40 let. Oddělení %1").arg(prvni)));
}
