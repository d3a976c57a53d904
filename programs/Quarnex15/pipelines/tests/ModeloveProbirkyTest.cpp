// The model's thinning written from the sample into another folder.

#include "SadyPrevodu.h"

#include "programs/Quarnex15/pipelines/ModeloveProbirky.h"

#include "forest/database/radky98/Oddeleni98.h"
#include "forest/model/lesmiry/E_LesOddZasoby.h"
#include "forest/model/lesodd/E_LesOdd.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// Runs DoplneniModelovychProbirek from the sample into a second folder, then reads that folder
// back and walks the tree from compartment to species line. The stored N_ProcentoTV and DR_TV of a
// line are compared with the values the Spoctene functions compute anew from the line as read. The
// DATA path and the answer to the emptying question must be set before Spust.
TEST(ModeloveProbirky, EverySpeciesLineOfTheTargetCarriesTheModelsThinning)
{
    TSadaPrevodu sada;
    const QString cil = QFileInfo(sada.Data()).path() + QStringLiteral("/cil");
    ASSERT_TRUE(QDir().mkpath(cil));
    // The target starts as a full copy, so it holds compartments and the question about emptying
    // them comes up.
    for (const QString &soubor : QDir(sada.Data()).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(QDir(sada.Data()).filePath(soubor), QDir(cil).filePath(soubor)));
    sada.NastavVqv(QStringLiteral("DATA"), QStringLiteral("PATH=\\zuv\\data\\cil"));
    sada.mUi->pushAnswer(platform::ui::Answer::Yes); // empty the target's compartments
    ASSERT_TRUE(sada.mRamec.Spust([&] { DoplneniModelovychProbirek(sada.mRamec); }));
    EXPECT_EQ(sada.mUi->texts({Kind::Error}), QStringList());

    const auto oddeleni = Oddeleni98(cil, false);
    // Without the count an empty target would pass, as the loops below would compare nothing.
    ASSERT_EQ(oddeleni.size(), 5u);
    int sProbirkou = 0;
    for (const auto &odd : oddeleni)
        for (TDilec *d : PrvkyMnoziny<TDilec>(odd->DilecMN()))
            for (TPorost *p : PrvkyMnoziny<TPorost>(d->PorostMN()))
                for (TPorostniSkupina *s : PrvkyMnoziny<TPorostniSkupina>(p->PorostniSkupinaMN()))
                    for (TEtaz *e : PrvkyMnoziny<TEtaz>(s->EtazMN()))
                        for (TDrevina *dr : PrvkyMnoziny<TDrevina>(e->DrevinaMN())) {
                            EXPECT_EQ(dr->GetPropertyAsInteger(QStringLiteral("N_ProcentoTV")), SpocteneN_ProcentoTV(*dr));
                            EXPECT_EQ(dr->GetPropertyAsInteger(QStringLiteral("DR_TV")), SpocteneDR_TV(*dr));
                            // Adds 1 for a line with a positive value; were all of them zero, the
                            // comparisons would hold without a thinning having been written.
                            sProbirkou += SpocteneDR_TV(*dr) > 0;
                        }
    EXPECT_GT(sProbirkou, 0) << "the sample has lines to thin";
}

} // namespace
