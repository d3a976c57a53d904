// The 2010 to 2011 copy of the sample: its storeys recomputed into the
// target, the two lists, and a target of the older layout refused.

#include "programs/Quarnex15/pipelines/tests/SadyPrevodu.h"

#include "programs/Quarnex15/opravy/OpravyZasob.h"
#include "programs/Quarnex15/opravy/Prochazeni.h"
#include "programs/Quarnex15/pipelines/Zdroje98.h"
#include "programs/Quarnex15/stare/Prevod2010Do2011.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// Gives the tests a target folder next to the source data, filled with a copy of the source files,
// so that a run overwrites a complete set while the source stays readable for the expected values.
// The tests run a conversion through Spust and then read mCil back from disk.
class Prevod2010Do2011Test : public ::testing::Test
{
protected:
    Prevod2010Do2011Test()
    {
        QDir().mkpath(mCil);
        // Plain files are copied and subfolders are not. QFile::copy refuses to overwrite and its
        // result is not looked at here, so the folder must start without files of these names.
        for (const QString &soubor : QDir(mSada.Data()).entryList(QDir::Files))
            QFile::copy(QDir(mSada.Data()).filePath(soubor), QDir(mCil).filePath(soubor));
        // Makes the copy the conversion's target. The setting has to be in place before Spust is
        // called.
        mSada.NastavVqv(QStringLiteral("DATA"), QStringLiteral("PATH=\\zuv\\data\\cil"));
    }

    /// Runs the conversion; the lists it showed by their captions.
    bool Spust(void (*Prevod)(TRamecPrevodu &, const TUkazSeznamEtazi &))
    {
        // The callback takes the place of the list window and files the rows under their caption,
        // so a second list with the same caption would replace the first.
        return mSada.mRamec.Spust([&] {
            Prevod(mSada.mRamec, [this](const QString &Titulek, const QStringList &Radky) { mSeznamy[Titulek] = Radky; });
        });
    }

    /// The source's compartments read in the older storey layout, as the run reads them.
    std::vector<std::unique_ptr<TOddeleni>> Zdroj2010() const
    {
        TOvr98 modul(mSada.Data());
        // The layout has to be chosen before OddeleniModulu starts reading from the module.
        modul.SetStaryFormatEtazi(true);
        std::vector<std::unique_ptr<TOddeleni>> oddeleni;
        const auto dalsi = OddeleniModulu(modul, true);
        // A null pointer from the reader marks the end of the module.
        while (std::unique_ptr<TOddeleni> odd = dalsi())
            oddeleni.push_back(std::move(odd));
        return oddeleni;
    }

    // Must stay declared before mCil, whose initialiser asks it for the data folder.
    TSadaPrevodu mSada;
    const QString mCil = QFileInfo(mSada.Data()).path() + QStringLiteral("/cil");
    QHash<QString, QStringList> mSeznamy;
};

TEST_F(Prevod2010Do2011Test, EveryStoreyOfTheTargetHoldsItsShareAndStockingOfTheRecomputation)
{
    // The expected values are made apart from the run: the source is read again and
    // PrepocetEtaziNa2011 applied in memory. The test therefore compares what the run stored with
    // that function's result, not with fixed numbers.
    auto ocekavane = Zdroj2010();
    for (auto &odd : ocekavane)
        PrepocetEtaziNa2011(*odd);
    for (int i = 0; i < 3; ++i)
        mSada.mUi->pushAnswer(platform::ui::Answer::Yes); // any plausibility question, then emptying the target
    ASSERT_TRUE(Spust(&Prevod2010Do2011));
    EXPECT_EQ(mSada.mUi->texts({Kind::Error}), QStringList());
    EXPECT_TRUE(mSeznamy.contains(QStringLiteral("Etáže, ve kterých došlo ke změnám.")));
    EXPECT_TRUE(mSeznamy.contains(QStringLiteral("Etáže, které je potřeba prohlédnout, případně upravit ručně.")));

    const auto vysledek = Oddeleni98(mCil);
    // The sizes are asserted, not just expected, because the loops below index both lists with one
    // counter and pair the compartments and storeys by position.
    ASSERT_EQ(vysledek.size(), ocekavane.size());
    int jinaPlocha = 0;
    for (size_t i = 0; i < vysledek.size(); ++i) {
        const QList<TEtaz *> je = EtazeOddeleni(*vysledek[i]), ma = EtazeOddeleni(*ocekavane[i]);
        ASSERT_EQ(je.size(), ma.size());
        for (qsizetype j = 0; j < je.size(); ++j) {
            for (const char *vlastnost : {"PODIL_ET", "ZAKM"})
                EXPECT_EQ(je[j]->GetPropertyAsInteger(QString::fromLatin1(vlastnost)),
                          ma[j]->GetPropertyAsInteger(QString::fromLatin1(vlastnost)))
                    << vlastnost << ' ' << je[j]->OddDilPorPskEtMinus().toStdString();
            // Adds 1 for a storey whose expected share is not 100, so shares of 100, 60 and 40
            // would count 2.
            jinaPlocha += ma[j]->GetPropertyAsInteger(QStringLiteral("PODIL_ET")) != 100;
        }
    }
    // Without such a storey the comparison above could pass on a sample where the recomputation
    // had nothing to change.
    EXPECT_GT(jinaPlocha, 0) << "the sample has storeys smaller than their group";
    // The list of changes must have rows exactly when some share differs from 100. A caption that
    // was never shown yields an empty list here.
    EXPECT_EQ(mSeznamy.value(QStringLiteral("Etáže, ve kterých došlo ke změnám.")).size() > 0, jinaPlocha > 0);
}

TEST_F(Prevod2010Do2011Test, ATargetWithoutTheStoreyShareIsRefusedAndLeftAsItWas)
{
    // The copied storey table gives way to one with just VAZBA and ZAKM, so PODIL_ET is absent
    // from the target.
    QFile::remove(QDir(mCil).filePath(QStringLiteral("ETAZ.DB")));
    {
        // The inner block ends the database object's life before the fingerprint below is taken,
        // so nothing it does on closing can count as a change made by the run.
        platform::data::Database db(QStringLiteral("stary"), mCil);
        db.createTable(QStringLiteral("ETAZ.DB"), {{QStringLiteral("VAZBA"), platform::data::FieldType::Float, 0, 0},
                                                  {QStringLiteral("ZAKM"), platform::data::FieldType::Integer, 0, 0}},
                       0);
    }
    const auto pred = OtiskSlozky(mCil);
    for (int i = 0; i < 2; ++i)
        mSada.mUi->pushAnswer(platform::ui::Answer::Yes); // any plausibility question
    // The exception has to come out through the frame's Spust to the caller, and the message
    // checked next must already have been shown by then.
    EXPECT_THROW(Spust(&Prevod2010Do2011Metodika2011), EPrevodZastaven);
    EXPECT_EQ(mSada.mUi->texts({Kind::Message}), QStringList{NekompatibilniCil2011});
    EXPECT_EQ(OtiskSlozky(mCil), pred);
    // The refusal comes before the list for manual inspection would be shown.
    EXPECT_FALSE(mSeznamy.contains(QStringLiteral("Etáže, které je potřeba prohlédnout, případně upravit ručně.")));
}

} // namespace
