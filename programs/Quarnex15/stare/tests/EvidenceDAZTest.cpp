// The management evidence applied to a compartment built in code, and the
// whole run over the sample with an evidence that plans nothing.

#include "programs/Quarnex15/stare/EvidenceDAZ.h"

#include "programs/Quarnex15/opravy/Prochazeni.h"
#include "programs/Quarnex15/opravy/tests/HodnotyPrvku.h"
#include "programs/Quarnex15/pipelines/tests/SadyPrevodu.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "forest/model/lesodd/E_LesOddEtazOperace.h"
#include "forest/unit/tests/VzorovyCelek.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Kind = platform::ui::ScriptedInteraction::Kind;
using platform::data::FieldType;

namespace {

/// One evidence row: ODDELENI, DILEC, PorSkup, Etaz, LHE_Plocha, LHE_Drev, LHE_Mnoz, LHE_druh_tez, LHE_Podvyk.
struct TRadek
{
    // The defaults are empty texts, not null pointers, so short rows such as those for cleanings
    // can leave out species, volume and way.
    const char *Odd, *Dil, *Psk, *Etaz, *Plocha, *Drev = "", *Mnoz = "", *Druh = "";
    int Podvyk = 0;
};

/// The four tables in a folder, each with the rows given.
void ZapisEvidenci(const QString &Slozka, const std::array<QList<TRadek>, TEvidenceDAZ::PocetTabulek> &Radky)
{
    // The order is that of the outer array in each test: rows at index 0 end up in the TO fields,
    // 1 in TV, 2 in PRO and 3 in the planting lines.
    const char *jmena[] = {"LHE_MYT_TEZ.DB", "LHE_Probir.DB", "LHE_Prorez.DB", "LHE_Zales.DB"};
    platform::data::Database db(QStringLiteral("evidence"), Slozka);
    // A table is created even when its list is empty, so the folder holds all four for each test.
    for (int i = 0; i < TEvidenceDAZ::PocetTabulek; ++i) {
        platform::data::FieldDefs pole;
        // Area and volume are text columns, which lets a test write "0,3" as well as "0.2".
        for (const char *sloupec : {"ODDELENI", "DILEC", "PorSkup", "Etaz", "LHE_Plocha", "LHE_Drev", "LHE_Mnoz", "LHE_druh_tez"})
            pole.append({QString::fromLatin1(sloupec), FieldType::String, 20, 0});
        pole.append({QStringLiteral("LHE_Podvyk"), FieldType::Integer, 0, 0});
        const auto tabulka = db.createTable(QString::fromLatin1(jmena[i]), pole);
        for (const TRadek &r : Radky[size_t(i)]) {
            tabulka->append();
            const char *hodnoty[] = {r.Odd, r.Dil, r.Psk, r.Etaz, r.Plocha, r.Drev, r.Mnoz, r.Druh};
            // Values are set by position: the eight texts must follow the column order above, and
            // the integer column comes after them at index 8.
            for (int j = 0; j < 8; ++j)
                tabulka->setValue(j, QString::fromUtf8(hodnoty[j]));
            tabulka->setValue(8, r.Podvyk);
            tabulka->post();
        }
    }
}

// Fixture with one compartment holding a single storey, which rows starting with "7", "a", "1a",
// "1" address. Aplikuj writes the evidence tables to a temporary folder and applies them to that
// compartment in memory, so tests read the result straight from mEtaz. Species and planting lines
// must be added before Aplikuj is called.
class EvidenceDAZTest : public ::testing::Test
{
protected:
    void Aplikuj(const std::array<QList<TRadek>, TEvidenceDAZ::PocetTabulek> &Radky)
    {
        ZapisEvidenci(mSlozka.path(), Radky);
        TEvidenceDAZ(mSlozka.path()).Aplikuj(mOddeleni);
    }

    // The members build on one another in the order of declaration: unit, stand, compartment found
    // through its owners, group, storey. Reordering them would use a reference before it is bound.
    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mSlozka;
    TVzorovyCelek mCelek;
    TPorost &mPorost = mCelek.NovyPorost(7);
    TOddeleni &mOddeleni = *mPorost.OwnerDilec()->OwnerOddeleni();
    TPorostniSkupina &mSkupina = PridejSkupinu(mPorost, {"1a", 1.0, "4K"});
    TEtaz &mEtaz = PridejEtaz(mSkupina, {"1", 80, 1.0});
};

TEST_F(EvidenceDAZTest, ThinningRowsAddTheirAreasAndTheirRoundedVolumesToTheSpecies)
{
    TDrevina &sm = PridejDrevinu(mEtaz, "SM", 100);
    // One area has a decimal comma and the other a point; both must be read for the sum of 0.5.
    Aplikuj({{{}, {{"7", "a", "1a", "1", "0,3", "SM", "12,4"}, {"7", "a", "1a", "1", "0.2", "SM", "7.5"}}, {}, {}}});
    EXPECT_DOUBLE_EQ(Realne(mEtaz, S("TV_P")), 0.5);
    EXPECT_EQ(mEtaz.GetPropertyAsString(S("TV_NAL")), QStringLiteral("1"));
    EXPECT_EQ(Cele(sm, "DR_TV"), 20) << "12 + 8, halves to the even neighbour";
    // No message means that both rows found their storey.
    EXPECT_EQ(mUi->texts({Kind::Message}), QStringList());
}

TEST_F(EvidenceDAZTest, AFellingOfASpeciesTheStoreyLacksAddsItsLineAndAnEmptyWayCountsAsOne)
{
    PridejDrevinu(mEtaz, "SM", 100);
    // The first row gives the way as "0", the second as blanks; after both the storey holds "1".
    // Only SM exists beforehand, so the BK line must come from the row itself.
    Aplikuj({{{{"7", "a", "1a", "1", "0.4", "BK", "30", "0"}, {"7", "a", "1a", "1", "0.1", "SM", "5", "  "}}, {}, {}, {}}});
    EXPECT_DOUBLE_EQ(Realne(mEtaz, S("TO_P")), 0.5);
    EXPECT_EQ(mEtaz.GetPropertyAsString(S("TO_ZPUSOB")), QStringLiteral("1"));
    TDrevina *bk = NajdiDrevinu(mEtaz, S("BK"));
    // A hard assertion, since the pointer is dereferenced next.
    ASSERT_NE(bk, nullptr);
    EXPECT_EQ(Cele(*bk, "DR_TO"), 30);
    EXPECT_EQ(Cele(*NajdiDrevinu(mEtaz, S("SM")), "DR_TO"), 5);
}

TEST_F(EvidenceDAZTest, CleaningsCountAndASubOperationAbove600AddsOnlyToALineWithoutArea)
{
    // SM starts with an area of 0.2 and BK has no line, which gives the two cases for rows with
    // sub-operation 601.
    PridejZalesneni(mEtaz, "SM", "0.2", S("1"));
    Aplikuj({{{},
              {},
              {{"7", "a", "1a", "1", "0.3"}, {"7", "a", "1a", "1", "0.2"}},
              {{"7", "a", "1a", "1", "0.5", "SM", "", "", 601}, {"7", "a", "1a", "1", "0.7", "BK", "", "", 601},
               {"7", "a", "1a", "1", "0.1", "BK", "", "", 200}}}});
    EXPECT_DOUBLE_EQ(Realne(mEtaz, S("PRO_P")), 0.5);
    EXPECT_EQ(Cele(mEtaz, "PRO_POC"), 2);
    EXPECT_EQ(mEtaz.GetPropertyAsString(S("PRO_NAL")), QStringLiteral("1"));
    // The 0.5 of the 601 row is dropped because the line already has an area; otherwise this would
    // be 0.7.
    EXPECT_DOUBLE_EQ(Realne(*NajdiZalesneni(mEtaz, S("SM")), S("ZAL_P")), 0.2);
    ASSERT_NE(NajdiZalesneni(mEtaz, S("BK")), nullptr);
    // The 601 row comes first and brings 0.7 to a line that had no area; the row with 200 then
    // adds its 0.1 regardless. In the reverse order the 0.7 would meet an area already present.
    EXPECT_DOUBLE_EQ(Realne(*NajdiZalesneni(mEtaz, S("BK")), S("ZAL_P")), 0.8);
}

TEST_F(EvidenceDAZTest, ARowWhoseSubCompartmentGroupOrStoreyIsMissingIsToldAndSkipped)
{
    // The first three rows each fail one level lower: sub-compartment, group, storey. The fourth
    // belongs to compartment 8, not to the one the evidence is applied to.
    Aplikuj({{{},
              {{"7", "b", "1a", "1", "0.3", "SM", "1"},
               {"7", "a", "2b", "1", "0.3", "SM", "1"},
               {"7", "a", "1a", "2", "0.3", "SM", "1"},
               {"8", "a", "1a", "1", "0.3", "SM", "1"}},
              {},
              {}}});
    const QStringList zpravy = mUi->texts({Kind::Message});
    // In the order of DILEC; the designations as normalised for the look-up.
    ASSERT_EQ(zpravy.size(), 3) << "the other compartment's row is not read";
    EXPECT_TRUE(zpravy[0].startsWith(QStringLiteral("V porostu "))) << zpravy[0].toStdString();
    EXPECT_TRUE(zpravy[0].endsWith(QStringLiteral(" není skupina \" 2b\""))) << zpravy[0].toStdString();
    EXPECT_TRUE(zpravy[1].startsWith(QStringLiteral("Ve skupině "))) << zpravy[1].toStdString();
    EXPECT_TRUE(zpravy[1].endsWith(QStringLiteral(" není etaz \" 2 \""))) << zpravy[1].toStdString();
    EXPECT_EQ(zpravy[2], QStringLiteral("V Oddeleni 7 není dilec \"b\""));
    // None of the rows may land on the existing storey instead of the one it names.
    EXPECT_DOUBLE_EQ(Realne(mEtaz, S("TV_P")), 0.0);
}

TEST(NactiEvidenciZIR, WithoutEvidenceRowsNoStoreyOfTheTargetKeepsAPlannedIntervention)
{
    TSadaPrevodu sada;
    const QString cil = QFileInfo(sada.Data()).path() + QStringLiteral("/cil");
    QDir().mkpath(cil);
    // The target starts as a copy of the source, planned interventions included, so a run that
    // wrote nothing would fail the checks at the end.
    for (const QString &soubor : QDir(sada.Data()).entryList(QDir::Files))
        QFile::copy(QDir(sada.Data()).filePath(soubor), QDir(cil).filePath(soubor));
    sada.NastavVqv(QStringLiteral("DATA"), QStringLiteral("PATH=\\zuv\\data\\cil"));
    QTemporaryDir evidence;
    ZapisEvidenci(evidence.path(), {});
    int planovane = 0;
    // Counts storeys, not interventions: one with both a thinning and a felling adds 1.
    for (const auto &odd : Oddeleni98(sada.Data()))
        for (TEtaz *e : EtazeOddeleni(*odd))
            planovane += Realne(*e, S("TV_P")) > 0 || Realne(*e, S("TO_P")) > 0;
    ASSERT_GT(planovane, 0) << "the sample plans interventions";

    sada.mUi->pushAnswer(platform::ui::Answer::Yes); // empty the target
    // The evidence tables exist but hold no rows, so zeros in the target come from the run
    // clearing the plans, not from rows with zero area.
    ASSERT_TRUE(sada.mRamec.Spust([&] { NactiEvidenciZIR(sada.mRamec, TEvidenceDAZ(evidence.path())); }));
    EXPECT_EQ(sada.mUi->texts({Kind::Error}), QStringList());
    EXPECT_TRUE(sada.mTexty.contains(QStringLiteral("nacitám evidenci dřevin oddělení 1")));
    const auto vysledek = Oddeleni98(cil);
    // Without this, an empty target would pass the loops below unchecked.
    ASSERT_FALSE(vysledek.empty());
    for (const auto &odd : vysledek)
        for (TEtaz *e : EtazeOddeleni(*odd)) {
            EXPECT_EQ(Realne(*e, S("TV_P")), 0.0) << e->OddDilPorPskEtMinus().toStdString();
            EXPECT_EQ(Realne(*e, S("TO_P")), 0.0) << e->OddDilPorPskEtMinus().toStdString();
        }
}

} // namespace
