// The compartment list and the walk over a stand database made from the
// catalogue, its compartments written by the compartment save.

#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/celek/E_lesCelSeznam.h"
#include "forest/unit/tests/CtenariZkusebni.h"
#include "forest/unit/tests/VzorovyCelek.h"

#include "forest/database/radky98/Oddeleni98.h"
#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/database/tests/RadkyOvr98.h"
#include "forest/database/tests/SlozkyOvr98.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// Saves four compartments into a catalogue database and reads them back through TLesniCelek. The
// constructor writes the unit row and the compartments, closes its writers at the end of their
// blocks and then points mCelek at the same folder, so what the tests see has gone through the
// files. The tests compare the numeric list with the walk, save compartments while the walk is
// under way, and check that a manager filled in by a load does not reach the stored rows. Because
// a walk and a save share the table position, the order of load, save and end check matters.
class Celek98 : public ::testing::Test
{
protected:
    Celek98()
    {
        RegisterLesOddClasses();
        {
            // The inner block destroys this writer before the compartment save below starts on the
            // same database.
            TRadkyOvr98 radky(mSlozky.Data());
            radky.Pridej(QStringLiteral("LHC.DB"), {{u"ID", 1}});
        }
        {
            TOvr98 ovr;
            TLHC lhc;
            // Stored neither in rising nor in falling order, so the expected 1, 7, 12, 1000 has to
            // come from ordering by number and not from the order of saving.
            for (const int cislo : {7, 1000, 1, 12}) {
                auto *oddeleni = new TOddeleni;
                lhc.OddeleniMN()->SetNextElement(oddeleni);
                oddeleni->SetODD(cislo);
                TPorost &porost = PridejPorost(PridejDilec(*oddeleni, QStringLiteral("A")), QStringLiteral("1"),
                                               QStringLiteral("16"), QStringLiteral("10"));
                // The owner kind and code saved with every stand; the last test adds an owner to
                // the unit and expects a load to fill OLH_98 from it.
                porost.SetPropertyAsInteger(QStringLiteral("MAJ_DRUH"), 1);
                porost.SetPropertyAsString(QStringLiteral("MAJ_KOD"), QStringLiteral("22"));
                // An EXPECT, since the ASSERT macros return from the function and cannot be used
                // in a constructor. A failed save is recorded and the loop goes on.
                EXPECT_TRUE(UlozOddeleni_DB98(*oddeleni, ovr, true));
            }
        }
        // Comes after the block above has ended, so the rows are written and the writing objects
        // gone when the unit looks at the folder.
        mCelek.UrciZdroj(false, mSlozky.Data(), false, false);
    }

    platform::ui::ScopedInteraction mUi; // first: the session state outlives the module
    // Declared before mCelek and so destroyed after it: the folder is still there while the unit
    // lets go of its tables.
    TSlozkyOvr98 mSlozky;
    TLesniCelek mCelek;
};

TEST_F(Celek98, TheListFollowsTheNumbersAndTheWalkVisitsEveryCompartmentOnce)
{
    ASSERT_EQ(mCelek.DruhZdroje(), DruhZdrojeZorvan98);
    auto prubeh = mUi->beginProgress(QStringLiteral("walk"), 0);
    // The unit gets a bare pointer, so prubeh has to stay in scope while the loads report to it.
    mCelek.SetEditPrubehu(prubeh.get());
    // Asked for before any load, the list is read from the database on demand. Numbers are padded
    // to three places, and 1000 keeps its four digits.
    EXPECT_EQ(mCelek.SeznamOddeleni().Polozky(), (QStringList{"  1", "  7", " 12", "1000"}));
    EXPECT_TRUE(mUi->captions({Kind::ProgressBegin}).contains(QStringLiteral("Načítám  seznam oddělení z zorvanu98")));

    mCelek.ObnovSeznamANactiPrvniOddeleni();
    ASSERT_NE(mCelek.LHC().AktualniOddeleni(), nullptr);
    EXPECT_EQ(mCelek.LHC().AktualniOddeleni()->ODD(), 1);
    // After reading row one the table already stands on row two, and that is where the next load
    // goes on. Without this step the walk would read compartment 1 twice.
    EXPECT_EQ(mCelek.DejOvr98().Tabulka(TKomponentaOvr98::TB_ODD)->recordNumber(), 2)
        << "the first load leaves ODDELENI on its second row";
    QList<qint32> cisla{1};
    // The size limit ends the loop should the end never be reported; the comparison below then
    // fails instead of the test hanging.
    while (!mCelek.JeKonecOddeleni() && cisla.size() < 10) {
        mCelek.NactiDalsiOddeleni(true);
        cisla.append(mCelek.LHC().AktualniOddeleni()->ODD());
        EXPECT_EQ(mCelek.LHC().OddeleniMN()->PocetPrvku(), 1);
    }
    EXPECT_EQ(cisla, (QList<qint32>{1, 7, 12, 1000}));
    EXPECT_TRUE(mUi->texts({Kind::ProgressText}).contains(QStringLiteral("Z zorvanu 98 načteno oddělení 12")));
    EXPECT_EQ(mUi->texts({Kind::Message}), QStringList());

    TOddeleni *drzene = mCelek.LHC().AktualniOddeleni();
    EXPECT_EQ(mCelek.NactiAPridejOddeleni(99), nullptr);
    EXPECT_EQ(mCelek.LHC().AktualniOddeleni(), drzene) << "a missing number leaves TLHC as it was";
    // The walk has ended on 1000, so finding 7 shows that a load by number can go back in the
    // table.
    TOddeleni *sedme = mCelek.NactiAPridejOddeleni(7);
    ASSERT_NE(sedme, nullptr);
    EXPECT_EQ(sedme->ODD(), 7);
    EXPECT_EQ(mCelek.LHC().AktualniOddeleni(), sedme);
}

TEST_F(Celek98, AWalkThatSavesEachCompartmentVisitsEveryCompartmentOnce)
{
    // The save finds the compartment's row in the same table the walk reads
    // on from: with or without an edit to write, the walk goes on after it.
    for (const bool upravit : {false, true}) {
        SCOPED_TRACE(upravit ? "edited" : "unedited");
        // Starts the walk again from the first compartment, so the edited pass does not depend on
        // where the unedited one stopped.
        mCelek.ObnovSeznamANactiPrvniOddeleni();
        QList<qint32> cisla;
        for (;;) {
            TOddeleni &oddeleni = *mCelek.LHC().AktualniOddeleni();
            cisla.append(oddeleni.ODD());
            if (upravit) {
                TPorost &porost = *oddeleni.Dilec()->AktualniPorost();
                porost.SetLES_OBL(QStringLiteral("17"));
                // The change is flagged explicitly, because a save of an unedited compartment
                // writes nothing.
                porost.SetBylEditovan(true);
            }
            EXPECT_TRUE(mCelek.UlozOddeleni(oddeleni));
            // Checked after the save and before the next load, so the last compartment is saved
            // too.
            if (mCelek.JeKonecOddeleni() || cisla.size() > 10)
                break;
            mCelek.NactiDalsiOddeleni(false);
        }
        EXPECT_EQ(cisla, (QList<qint32>{1, 7, 12, 1000}));
    }
    EXPECT_EQ(mUi->texts({Kind::Message}), QStringList());

    // Each save wrote its own compartment: a fresh unit reads every edit back.
    TLesniCelek znovu;
    // A second unit has nothing in memory from the first, so each 17 it finds must have come from
    // the stored rows.
    znovu.UrciZdroj(false, mSlozky.Data(), false, false);
    for (const int cislo : {1, 7, 12, 1000}) {
        TOddeleni *oddeleni = znovu.NactiAPridejOddeleni(cislo);
        ASSERT_NE(oddeleni, nullptr) << cislo;
        EXPECT_EQ(oddeleni->Dilec()->AktualniPorost()->LES_OBL(), QStringLiteral("17")) << cislo;
    }
}

TEST_F(Celek98, ALoadThatGivesStandsTheirManagerLeavesTheStoredRowsAsTheyAre)
{
    // The owner has to be known before the load, because the load is what fills the manager into
    // the stands.
    PridejMajitele22(mCelek, QStringLiteral("705"));

    mCelek.ObnovSeznamANactiPrvniOddeleni();
    TOddeleni *oddeleni = mCelek.NactiAPridejOddeleni(12);
    ASSERT_NE(oddeleni, nullptr);
    EXPECT_EQ(mCelek.LHC().AktualniPorostKdyzJe()->GetPropertyAsString(QStringLiteral("OLH_98")),
              QStringLiteral("705"));
    // Taken after the load and just before the save, so a difference can only come from the save
    // itself.
    const QMap<QString, QByteArray> pred = OtiskySlozky(mSlozky.Data());
    // Called directly and not through the unit. It has to report success even though there is
    // nothing to write.
    EXPECT_TRUE(UlozZmenyOddeleni_DB98(*oddeleni, mCelek.DejOvr98(), true));
    EXPECT_EQ(OtiskySlozky(mSlozky.Data()), pred) << "an unedited change save writes nothing";
}

} // namespace
