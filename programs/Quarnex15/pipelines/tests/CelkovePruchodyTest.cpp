// The whole-unit passes from the sample into another folder: the model's
// thinning, ten years forward, the management sets from their tables, the
// identity copy and the stand texts of a table.

#include "SadyPrevodu.h"

#include "programs/Quarnex15/pipelines/CelkovePruchody.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesmiry/E_LesOddHS.h"
#include "forest/model/lesmiry/E_LesOddMZD.h"
#include "forest/model/lesmiry/E_LesOddZasoby.h"
#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using Kind = platform::ui::ScriptedInteraction::Kind;

namespace {

// Each test runs one pass through Spust and then reads the target folder back from disk, comparing
// it with the source or with the model's own calculation. The passes get their target from the
// settings, so mCil and the DATA entry must name the same folder.
class CelkovePruchodyTest : public ::testing::Test
{
protected:
    /// Runs the pass from the sample into a copy of it, which it empties first.
    void Spust(const std::function<void(TRamecPrevodu &)> &Pruchod)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so the tests check
        // sizes again before they index into what they read.
        ASSERT_TRUE(QDir().mkpath(mCil));
        for (const QString &soubor : QDir(mSada.Data()).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(QDir(mSada.Data()).filePath(soubor), QDir(mCil).filePath(soubor)));
        mSada.NastavVqv(QStringLiteral("DATA"), QStringLiteral("PATH=\\zuv\\data\\cil"));
        // The answer is queued before the run because the question comes up inside it, where
        // nobody could give one.
        mSada.mUi->pushAnswer(platform::ui::Answer::Yes); // empty the target's compartments
        // Spust answers false only when another run is going; an exception from the pass would
        // leave this helper and fail the test.
        ASSERT_TRUE(mSada.mRamec.Spust([&] { Pruchod(mSada.mRamec); }));
        EXPECT_EQ(mSada.mUi->texts({Kind::Error}), QStringList());
    }

    /// Every storey of the folder's compartments.
    static QList<TEtaz *> Etaze(const std::vector<std::unique_ptr<TOddeleni>> &Oddeleni)
    {
        // The storeys come in the order of the tree, which lets two lists be compared by index.
        // The pointers belong to the compartments passed in, so that vector has to outlive the
        // list.
        QList<TEtaz *> etaze;
        for (const auto &odd : Oddeleni)
            for (TDilec *d : PrvkyMnoziny<TDilec>(odd->DilecMN()))
                for (TPorost *p : PrvkyMnoziny<TPorost>(d->PorostMN()))
                    for (TPorostniSkupina *s : PrvkyMnoziny<TPorostniSkupina>(p->PorostniSkupinaMN()))
                        etaze += PrvkyMnoziny<TEtaz>(s->EtazMN());
        return etaze;
    }

    // Must stay declared before mCil, whose initial value is worked out from it.
    TSadaPrevodu mSada;
    const QString mCil = QFileInfo(mSada.Data()).path() + QStringLiteral("/cil");
};

TEST_F(CelkovePruchodyTest, EverySpeciesLineOfTheTargetCarriesTheModelsThinning)
{
    Spust(&DoplneniModelovychProbirek);
    const auto oddeleni = Oddeleni98(mCil, false);
    ASSERT_EQ(oddeleni.size(), 5u);
    int sProbirkou = 0;
    for (TEtaz *e : Etaze(oddeleni))
        for (TDrevina *dr : PrvkyMnoziny<TDrevina>(e->DrevinaMN())) {
            // The expected values are calculated from the line just read back, so this checks that
            // what was stored agrees with the model, not any fixed number.
            EXPECT_EQ(dr->GetPropertyAsInteger(QStringLiteral("N_ProcentoTV")), SpocteneN_ProcentoTV(*dr));
            EXPECT_EQ(dr->GetPropertyAsInteger(QStringLiteral("DR_TV")), SpocteneDR_TV(*dr));
            // The comparison adds 1 for a line with thinning and 0 for one without.
            sProbirkou += SpocteneDR_TV(*dr) > 0;
        }
    // Without this, a target full of zeros that match calculated zeros would pass unnoticed.
    EXPECT_GT(sProbirkou, 0) << "the sample has lines to thin";
}

TEST_F(CelkovePruchodyTest, TenYearsForwardEveryStoreyIsTenYearsOlder)
{
    // The source is read as its own set of compartments, which stays in memory so that the storey
    // pointers in `pred` remain valid next to those of the target.
    const auto puvodni = Oddeleni98(mSada.Data(), false);
    Spust(&Postarseni);
    const QList<TEtaz *> pred = Etaze(puvodni);
    const auto nove = Oddeleni98(mCil, false);
    const QList<TEtaz *> po = Etaze(nove);
    // Equal counts are needed before the loop, which pairs storeys by position: one of age 40 must
    // come out as 50.
    ASSERT_EQ(po.size(), pred.size());
    for (qsizetype i = 0; i < pred.size(); ++i)
        EXPECT_EQ(po[i]->GetPropertyAsInteger(QStringLiteral("VEK")), pred[i]->GetPropertyAsInteger(QStringLiteral("VEK")) + 10);
}

TEST_F(CelkovePruchodyTest, TheManagementSetsFollowTheirTablesAfterSpeciesAndMZDWereTidiedAndEachChangeIsTold)
{
    {
        // One storey of the source with a set no rule gives.
        TOvr98 zdroj(mSada.Data());
        // The change goes into the source before Spust copies its files, and the surrounding block
        // destroys the module first, so the pass starts from the changed storey.
        platform::data::Table &etaze = zdroj.OtevriTabulku(TKomponentaOvr98::TB_ETAZ);
        etaze.first();
        etaze.edit();
        etaze.setValue(u"HS", 1);
        etaze.post();
    }
    Spust(&NacteniHS);
    // The texts belong to the successive steps for compartment 1. The loop only checks that each
    // was shown, not in which order.
    for (const char *text : {"Srovnávám dřevin oddělení 1", "Mažu MZD oddělení 1", "UpravHSdleLumbra 1",
                             "Ukládám oddělení 1"})
        EXPECT_TRUE(mSada.mTexty.contains(QString::fromUtf8(text))) << text;
    const QStringList zmeny = mSada.mUi->texts({Kind::Message});
    EXPECT_FALSE(zmeny.isEmpty());
    EXPECT_TRUE(std::any_of(zmeny.begin(), zmeny.end(), [](const QString &z) { return z.contains(QStringLiteral(" 1  ")); }))
        << zmeny.join(u'\n').toStdString();

    // Read back by a unit of its own, whose code lists the sets and MZD rules follow.
    int etaze = 0;
    // The callback checks each storey it is given, and the call's result is compared with 5
    // further down.
    EXPECT_EQ(ProjdiEtaze98(mCil, [&etaze](TEtaz &e) {
                  ++etaze;
                  const std::string kde = e.OddDilPorPskEtMinus().toStdString();
                  EXPECT_EQ(e.GetPropertyAsInteger(QStringLiteral("HS")), HSdleLumbraNas(e)) << kde;
                  // Only one direction is tested: a storey that need not have MZD must have none
                  // left. Nothing is claimed here about storeys that must have it.
                  if (!TMZDLesOdd::MusiBytMZD(e)) {
                      EXPECT_EQ(TMZDLesOdd::MZDs(e), QString()) << kde;
                  }
                  // Starting at 100 lets the first species have any share up to that; each later
                  // one may not exceed the one before. Shares of 60, 30 and 10 pass, while 30
                  // followed by 60 fails.
                  int predchozi = 100;
                  for (TDrevina *dr : PrvkyMnoziny<TDrevina>(e.DrevinaMN())) {
                      EXPECT_LE(dr->GetPropertyAsInteger(QStringLiteral("ZAST")), predchozi) << kde;
                      predchozi = dr->GetPropertyAsInteger(QStringLiteral("ZAST"));
                  }
              }),
              5);
    // The checks above sit in a callback, so this proves that it ran at least once.
    EXPECT_GT(etaze, 0);
}

TEST_F(CelkovePruchodyTest, TheIdentityCopyWritesTheCompartmentsAsTheModelReadsThem)
{
    // The source is not changed by this test, so reading it after the pass still gives the
    // compartments the copy should equal.
    Spust(&NacteniDalsichLT);
    const auto puvodni = Oddeleni98(mSada.Data(), false);
    const auto kopie = Oddeleni98(mCil, false);
    ASSERT_EQ(kopie.size(), puvodni.size());
    QStringList rozdily;
    // A species line without a stored increment gets the one its growth table gives when it is saved.
    const TPorovnaniStromu jak = PorovnaniBez({"DR_CBP"});
    // Differences are gathered over all compartments, each under its number, so one failure shows
    // the whole list instead of stopping at the first.
    for (size_t i = 0; i < puvodni.size(); ++i)
        Porovnej(*puvodni[i], *kopie[i], QString::number(puvodni[i]->ODD()), rozdily, jak);
    EXPECT_EQ(rozdily, QStringList());
}

TEST_F(CelkovePruchodyTest, StandTextsComeFromTheTableAndAStandItLacksKeepsItsText)
{
    const auto puvodni = Oddeleni98(mSada.Data(), false);
    // The first stand of the first compartment is the one the table will know. The reference
    // points into `puvodni`, which lives to the end of the test.
    TPorost &prvni = *PrvkyMnoziny<TPorost>(PrvkyMnoziny<TDilec>(puvodni.front()->DilecMN()).front()->PorostMN()).front();
    platform::data::Database db(QStringLiteral("h"), mSada.Sada());
    const auto holtek = db.createTable(QStringLiteral("Holtek.DB"),
                                       {{QStringLiteral("ODD"), platform::data::FieldType::Integer, 0, 0},
                                        {QStringLiteral("DIL"), platform::data::FieldType::String, 5, 0},
                                        {QStringLiteral("POR"), platform::data::FieldType::String, 5, 0},
                                        {QStringLiteral("POR_TEXT_string"), platform::data::FieldType::String, 100, 0}},
                                       3);
    // The table gets a single row, keyed by compartment, part and stand, so every other stand of
    // the sample takes the path of a missing text.
    holtek->append();
    holtek->setValue(u"ODD", puvodni.front()->ODD());
    holtek->setValue(u"DIL", prvni.OwnerDilec()->DIL());
    holtek->setValue(u"POR", prvni.POR());
    holtek->setValue(u"POR_TEXT_string", QStringLiteral("Porost podle Holteky"));
    holtek->post();

    // The lambda fits the two-argument pass to the one-argument form Spust takes; the table is
    // held by reference and outlives the run.
    Spust([&holtek](TRamecPrevodu &Ramec) { NacteniTextuPorostu(Ramec, *holtek); });

    const auto nove = Oddeleni98(mCil, false);
    int nalezene = 0, ostatni = 0;
    for (size_t i = 0; i < nove.size(); ++i) {
        // Stands are listed in the same tree order for source and target, so index j means the
        // same stand in both lists.
        const QList<TPorost *> pred = [&] {
            QList<TPorost *> p;
            for (TDilec *d : PrvkyMnoziny<TDilec>(puvodni[i]->DilecMN()))
                p += PrvkyMnoziny<TPorost>(d->PorostMN());
            return p;
        }();
        QList<TPorost *> po;
        for (TDilec *d : PrvkyMnoziny<TDilec>(nove[i]->DilecMN()))
            po += PrvkyMnoziny<TPorost>(d->PorostMN());
        ASSERT_EQ(po.size(), pred.size());
        for (qsizetype j = 0; j < po.size(); ++j) {
            const QString text = po[j]->GetPropertyAsString(QStringLiteral("POR_TEXT_Vse"));
            // Both indexes at 0 mean the stand given a row above; each other one must still have
            // the text it had in the source.
            if (i == 0 && j == 0) {
                EXPECT_EQ(text, QStringLiteral("Porost podle Holteky"));
                ++nalezene;
            } else {
                EXPECT_EQ(text, pred[j]->GetPropertyAsString(QStringLiteral("POR_TEXT_Vse")));
                ++ostatni;
            }
        }
    }
    // Confirms that the branch for the known stand was really reached, which an empty first
    // compartment would prevent.
    EXPECT_EQ(nalezene, 1);
    // One message is expected per stand without a row, so the count must equal the stands that
    // kept their text.
    EXPECT_EQ(mSada.mUi->texts({Kind::Message}).size(), ostatni) << "every other stand is named";
}

} // namespace
