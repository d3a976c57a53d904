// The walk over the sample unit: which compartments it writes and in what
// order, the stand's lines in groups of three, the sub-compartment's area,
// stocks over bark, and that a new walk replaces the old table only when it
// is complete.

#include "programs/Hunvald/vypocet/HunvaldDB.h"
#include "programs/Hunvald/vypocet/UData.h"

#include "tools/lhcgen/SpustenyVzorek.h"

#include "forest/database/ovr98/Sp_ovr98.h"
#include "forest/model/lesodd/E_LesOddPrepinace.h"
#include "forest/unit/celek/E_lesCel.h"
#include "forest/unit/celek/E_lesCelSeznam.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"

#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using Kind = platform::ui::ScriptedInteraction::Kind;
using platform::data::Table;

// Gives each test its own sample unit and its own reader. mData is declared after mVzorek and is
// therefore destroyed before it.
class UDataTest : public ::testing::Test
{
protected:
    // The bark switch is global to the model, so it is put back for the tests that follow, even
    // when a test has failed.
    ~UDataTest() override { PrepinaceModelu().ZasobyBezKury = false; }

    void Otevri()
    {
        // The answer to the source dialog has to be queued before the unit is opened, since
        // OtevriLesniCelek asks for it at once. The work folder is derived from the opened unit
        // and so comes last.
        mVzorek.mUi->pushFileName(mVzorek.Data());
        mData.OtevriLesniCelek();
        mData.UrciPracovniAdresar();
    }

    /// The work table's rows, each a map of field to value.
    [[nodiscard]] QList<QMap<QString, QVariant>> Radky() const
    {
        QList<QMap<QString, QVariant>> radky;
        // Opens the table anew on each call, so the rows are those of the table as it stands after
        // the latest walk.
        const std::unique_ptr<Table> t = mData.Tabulky().openTable(SouborHunvald);
        for (t->first(); !t->eof(); t->next()) {
            QMap<QString, QVariant> radek;
            for (const platform::data::FieldDef &f : PoleHunvald())
                radek.insert(f.name, t->value(f.name));
            radky.append(radek);
        }
        return radky;
    }

    /// The stand codes of the rows, each once, in order.
    [[nodiscard]] QStringList Porosty() const
    {
        QStringList porosty;
        // Compares with the previous code only. A stand whose lines were split by another's would
        // be listed twice, which the grouping test uses to detect it.
        for (const auto &r : Radky())
            if (porosty.isEmpty() || porosty.back() != r.value(QStringLiteral("KOD_POR")).toString())
                porosty.append(r.value(QStringLiteral("KOD_POR")).toString());
        return porosty;
    }

    TSpustenyVzorek mVzorek;
    TFRDataZapisniku mData;
};

// "  3" is trimmed to 3 and "xx" falls back to 1, so the expected order 3, 1 also shows that the
// walk does not sort the items.
TEST_F(UDataTest, TheChosenCompartmentsAreWrittenInListOrder)
{
    Otevri();
    // A text that is no number counts as compartment 1.
    mData.Vypocet({QStringLiteral("  3"), QStringLiteral("xx")}, 2);
    QStringList oddeleni;
    // The first character of a stand code is taken as the compartment, which works for the
    // one-digit numbers used here.
    for (const QString &p : Porosty())
        if (!oddeleni.contains(p.left(1)))
            oddeleni.append(p.left(1));
    EXPECT_EQ(oddeleni, QStringList({QStringLiteral("3"), QStringLiteral("1")}));
    EXPECT_EQ(mVzorek.mUi->texts({Kind::Message, Kind::Warning, Kind::Error}), QStringList());
}

TEST_F(UDataTest, EveryStandHasItsLinesInGroupsOfThreeWithTheAreaOfItsSubCompartment)
{
    Otevri();
    mData.Vypocet(mData.Celek().SeznamOddeleni().Polozky(), 2);
    const auto radky = Radky();
    ASSERT_FALSE(radky.isEmpty());
    QMap<QString, int> radkuPorostu;
    // The sub-compartment's area against the sum of its groups' areas.
    QMap<QString, double> plochaDilce;
    QMap<QString, double> soucetSkupin;
    QSet<QString> skupiny;
    for (const auto &r : radky) {
        const QString kod = r.value(QStringLiteral("KOD_POR")).toString();
        // Dropping the last character, the stand, leaves the sub-compartment: "7a1" becomes "7a".
        const QString dilec = kod.chopped(1);
        ++radkuPorostu[kod];
        plochaDilce[dilec] = r.value(QStringLiteral("DIL_P")).toDouble();
        const QString psk = r.value(QStringLiteral("PSK")).toString();
        // Fillers have no PSK, and a group's further storeys and continuation lines repeat its
        // area, so each group is added once per stand.
        if (!psk.isEmpty() && !skupiny.contains(kod + u'/' + psk)) {
            skupiny.insert(kod + u'/' + psk);
            soucetSkupin[dilec] += r.value(QStringLiteral("PSK_P")).toDouble();
        }
    }
    for (auto i = radkuPorostu.cbegin(); i != radkuPorostu.cend(); ++i)
        EXPECT_EQ(i.value() % 3, 0) << i.key().toStdString();
    for (auto i = plochaDilce.cbegin(); i != plochaDilce.cend(); ++i)
        EXPECT_NEAR(i.value(), soucetSkupin.value(i.key()), 1e-9) << i.key().toStdString();
    // The map holds each stand once while Porosty lists each run of lines, so equal sizes mean
    // that no stand is split.
    EXPECT_EQ(Porosty().size(), radkuPorostu.size()) << "the lines of a stand follow one another";
}

TEST_F(UDataTest, StocksAreOverBarkWhateverTheSwitchWasBefore)
{
    // What each storey's species hold in the stand tables.
    QList<qint64> ulozene;
    {
        // The inner block closes this database before the unit is opened and the walk begins.
        platform::data::Database data(QStringLiteral("data"), mVzorek.Data());
        const std::unique_ptr<Table> t = data.openTable(QStringLiteral("DREVINA.DB"));
        for (t->first(); !t->eof(); t->next())
            ulozene.append(t->asInteger(u"DR_ZAS_CELK"));
    }
    // Set to the opposite of what is needed, so the test fails unless opening the unit resets it.
    PrepinaceModelu().ZasobyBezKury = true;
    Otevri();
    EXPECT_FALSE(PrepinaceModelu().ZasobyBezKury);
    mData.Vypocet(mData.Celek().SeznamOddeleni().Polozky(), 2);
    QList<qint64> zapsane;
    for (const auto &r : Radky()) {
        qint64 soucet = 0;
        for (int n = 1; n <= PocetSlotu; ++n) {
            const QVariant zasoba = r.value(QStringLiteral("DR_ZAS_CEL_%1").arg(n));
            // The stock is NULL in unused slots and in slots that hold only a further damage
            // entry; a stock of 0 still counts as a species.
            if (!zasoba.isNull()) {
                zapsane.append(zasoba.toLongLong());
                soucet += zasoba.toLongLong();
            }
        }
        if (!r.value(QStringLiteral("PSK")).toString().isEmpty()) {
            EXPECT_EQ(r.value(QStringLiteral("ZASOBA")).toLongLong(), soucet) << "the sample's storeys fit a line";
        }
    }
    // The stand table and the walk may order species differently, so both lists are sorted. Their
    // equality shows that each stored stock is written once and unchanged.
    std::sort(ulozene.begin(), ulozene.end());
    std::sort(zapsane.begin(), zapsane.end());
    EXPECT_EQ(zapsane, ulozene);
}

// With an empty list the callback adds no line, yet the table is still replaced, so it exists with
// no rows.
TEST_F(UDataTest, NoCompartmentChosenGivesAnEmptyTableAndAProgressOfNoSteps)
{
    Otevri();
    mData.Vypocet({}, 2);
    EXPECT_TRUE(mData.ExistujeTabulka());
    EXPECT_TRUE(Radky().isEmpty());
    const auto &zaznamy = mVzorek.mUi->records();
    const auto maximum = std::find_if(zaznamy.cbegin(), zaznamy.cend(),
                                      [](const auto &z) { return z.kind == Kind::ProgressMaximum; });
    // Stops the test before the iterator is read if no maximum was recorded.
    ASSERT_NE(maximum, zaznamy.cend());
    EXPECT_EQ(maximum->value, 0);
}

TEST_F(UDataTest, AWalkThatIsCancelledLeavesTheOldTable)
{
    Otevri();
    mData.Vypocet({QStringLiteral("1")}, 2);
    const auto stare = Radky();
    // The cancel comes at the second compartment, when the lines of the first have already gone
    // into the new table. The old rows must survive all the same.
    mVzorek.mUi->cancelProgressAt(2);
    EXPECT_THROW(mData.Vypocet(mData.Celek().SeznamOddeleni().Polozky(), 2), std::runtime_error);
    EXPECT_EQ(Radky(), stare);
    // The refused walk does not block the next one.
    mData.Vypocet({QStringLiteral("2")}, 2);
    EXPECT_EQ(Porosty().front().left(1), QStringLiteral("2"));
}

// A null file name stands for a dialog closed without a choice. The exception leaves
// OtevriLesniCelek before its last assignment, so the unit is not reported as open.
TEST_F(UDataTest, NoSourceChosenEndsTheProgramAfterItsMessage)
{
    mVzorek.mUi->pushFileName(QString());
    EXPECT_THROW(mData.OtevriLesniCelek(), EUkonceniAplikace);
    EXPECT_FALSE(mData.JeCelekOtevren());
    EXPECT_EQ(mVzorek.mUi->texts({Kind::Message}).back(), QStringLiteral("Nebyla vybrána žádná databáze."));
}

} // namespace
