#include "forest/database/ovr98/PridelNoveID.h"

#include "platform/data/CommitGroup.h"
#include "platform/data/Database.h"
#include "platform/data/Record.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <optional>
#include <set>

using platform::data::Database;
using platform::data::FieldType;
using platform::data::Table;

namespace {

/// A stand folder with the counter table ID.DB and a species table.
class Pridelovani : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mDatabaze.createTable(QStringLiteral("ID.DB"),
                              {{QStringLiteral("TABULKA"), FieldType::String, 8}, {QStringLiteral("ID"), FieldType::Float}},
                              1);
        mDatabaze.createTable(QStringLiteral("DREVINA.DB"), {{QStringLiteral("ID"), FieldType::Integer},
                                                            {QStringLiteral("DR_ZKR"), FieldType::String, 3}});
        mTabulkaID = mDatabaze.openTable(QStringLiteral("ID.DB"));
        mDrevina = mDatabaze.openTable(QStringLiteral("DREVINA.DB"));
    }

    /// The counter as a fresh reader of the folder sees it; nothing when it
    /// has no row.
    [[nodiscard]] std::optional<qint64> CitacNaDisku(const QString &nazev) const
    {
        Database znovu(QStringLiteral("ZNOVU"), mSlozka.path());
        auto tabulka = znovu.openTable(QStringLiteral("id"));
        tabulka->setIndexFieldNames(QStringLiteral("TABULKA"));
        if (!tabulka->findKey({nazev}))
            return std::nullopt;
        return tabulka->asInteger(u"ID");
    }

    /// The counter as the cursors of the folder see it before any commit.
    [[nodiscard]] qint64 CitacVTabulce(const QString &nazev)
    {
        auto tabulka = mDatabaze.openTable(QStringLiteral("ID.DB"));
        tabulka->setIndexFieldNames(QStringLiteral("TABULKA"));
        return tabulka->findKey({nazev}) ? tabulka->asInteger(u"ID") : 0;
    }

    /// Appends `pocet` species rows, each given its ID; returns the IDs.
    QList<qint64> PridejRadky(TCitacID &citac, int pocet)
    {
        QList<qint64> ids;
        for (int i = 0; i < pocet; ++i) {
            mDrevina->append();
            PridelNoveID(citac, *mDrevina, QStringLiteral("DREVINA"));
            EXPECT_EQ(mDrevina->state(), Table::State::Edit);
            mDrevina->setValue(u"DR_ZKR", QStringLiteral("SM"));
            mDrevina->post();
            ids.append(mDrevina->asInteger(u"ID"));
        }
        return ids;
    }

    QTemporaryDir mSlozka;
    Database mDatabaze{QStringLiteral("DB_QV"), mSlozka.path()};
    std::unique_ptr<Table> mTabulkaID;
    std::unique_ptr<Table> mDrevina;
};

} // namespace

TEST_F(Pridelovani, CountersStartAfterTheStoredValueAndSurviveReopening)
{
    struct Case
    {
        const char *nazev;
        std::optional<double> ulozeno; // the counter row before the save; none: no row
        int radku;
        QList<qint64> ids;
    };
    const Case cases[] = {
        {"DREVINA", std::nullopt, 2, {1, 2}},
        {"DREVINA", 41.0, 3, {42, 43, 44}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ulozeno ? *c.ulozeno : -1);
        mDatabaze.emptyTable(QStringLiteral("ID"));
        if (c.ulozeno) {
            mTabulkaID->append();
            mTabulkaID->setValue(u"TABULKA", QString::fromLatin1(c.nazev));
            mTabulkaID->setValue(u"ID", *c.ulozeno);
            mTabulkaID->post();
        }
        TCitacID citac(*mTabulkaID);
        EXPECT_EQ(PridejRadky(citac, c.radku), c.ids);
        citac.Uloz();
        EXPECT_EQ(CitacNaDisku(QString::fromLatin1(c.nazev)), c.ids.last());
        EXPECT_EQ(CitacNaDisku(QStringLiteral("ETAZ")), std::nullopt); // other counters untouched
    }
}

TEST_F(Pridelovani, ALargeSaveWritesTheCounterTableFewTimes)
{
    int zapisu = 0;
    mTabulkaID->setHook(Table::Event::AfterPost, [&](Table &) { ++zapisu; });
    TCitacID citac(*mTabulkaID);
    const QList<qint64> ids = PridejRadky(citac, 1000);
    citac.Uloz();
    for (int i = 0; i < ids.size(); ++i)
        ASSERT_EQ(ids[i], i + 1);
    EXPECT_LE(zapisu, 12);
    EXPECT_EQ(CitacNaDisku(QStringLiteral("DREVINA")), 1000);
}

TEST_F(Pridelovani, ASaveKilledBeforeTheEndNeverHandsOutAnIdentifierTwice)
{
    QList<qint64> prvni;
    {
        TCitacID citac(*mTabulkaID);
        prvni = PridejRadky(citac, 40); // no Uloz: the save was killed
    }
    ASSERT_TRUE(CitacNaDisku(QStringLiteral("DREVINA")));
    EXPECT_GE(*CitacNaDisku(QStringLiteral("DREVINA")), prvni.last());
    TCitacID dalsi(*mTabulkaID);
    EXPECT_GT(dalsi.DalsiID(QStringLiteral("DREVINA")), prvni.last());
}

TEST_F(Pridelovani, ASaveDroppedByAnErrorLeavesTheCounterAboveEveryLaterRow)
{
    // A save in a commit group fails after taking identifiers: the group
    // puts ID.DB and the rows back, and the reservations are forgotten (by
    // the caller, or by the hold of a run of saves). The next save's rows
    // must still leave the stored counter at or above their identifiers.
    for (const bool beh : {false, true}) {
        SCOPED_TRACE(beh ? "a run of saves" : "one save");
        mDatabaze.emptyTable(QStringLiteral("ID"));
        mDatabaze.emptyTable(QStringLiteral("DREVINA"));
        TCitacID citac(*mTabulkaID);
        try {
            platform::data::CommitGroup skupina({mTabulkaID.get(), mDrevina.get()});
            std::optional<TRezervaceBehu> rezervace;
            if (beh)
                rezervace.emplace(citac);
            PridejRadky(citac, 30);
            citac.Uloz();
            throw std::runtime_error("the save failed");
        } catch (const std::runtime_error &) {
            if (!beh)
                citac.Zahod();
        }
        ASSERT_TRUE(mDrevina->isEmpty());
        QList<qint64> ids;
        {
            platform::data::CommitGroup skupina({mTabulkaID.get(), mDrevina.get()});
            ids = PridejRadky(citac, 2);
            citac.Uloz();
        }
        EXPECT_EQ(CitacNaDisku(QStringLiteral("DREVINA")), ids.last());
    }
}

TEST_F(Pridelovani, ARunOfSavesHoldsItsReservationsAndHandsBackOnlyAtItsEnd)
{
    // Fifty compartments of twenty rows, each save ending with Uloz(), in one
    // commit for the run; a second save on the counter table takes one
    // half-way.
    int zapisu = 0;
    mTabulkaID->setHook(Table::Event::AfterPost, [&](Table &) { ++zapisu; });
    std::unique_ptr<Table> druhaTabulka = mDatabaze.openTable(QStringLiteral("ID.DB"));
    TCitacID druhy(*druhaTabulka);
    const QString nazev = QStringLiteral("DREVINA");
    TCitacID citac(*mTabulkaID);
    std::set<qint64> vydane;
    {
        platform::data::CommitGroup beh({mTabulkaID.get(), mDrevina.get()});
        TRezervaceBehu rezervace(citac);
        for (int oddeleni = 0; oddeleni < 50; ++oddeleni) {
            platform::data::CommitGroup ulozeni({mTabulkaID.get(), mDrevina.get()});
            for (const qint64 id : PridejRadky(citac, 20))
                EXPECT_TRUE(vydane.insert(id).second) << "an identifier handed out twice";
            citac.Uloz();
            EXPECT_GE(CitacVTabulce(nazev), *vydane.rbegin()) << "after compartment " << oddeleni;
            if (oddeleni == 25) {
                EXPECT_TRUE(vydane.insert(druhy.DalsiID(nazev)).second) << "the second user got a used one";
                druhy.Uloz();
            }
        }
        rezervace.Uloz();
        beh.commit();
    }
    EXPECT_LE(zapisu, 12) << "the counter was reserved anew for every compartment";
    EXPECT_EQ(CitacNaDisku(nazev), *vydane.rbegin());
    TCitacID dalsi(*mTabulkaID);
    EXPECT_GT(dalsi.DalsiID(nazev), *vydane.rbegin());
}

TEST_F(Pridelovani, TwoCountersOnOneTableNeverHandOutAnIdentifierTwice)
{
    // A second user of the counter table (another save of the same data)
    // reserves between the first one's reservations and its end.
    std::unique_ptr<Table> druhaTabulka = mDatabaze.openTable(QStringLiteral("ID.DB"));
    TCitacID prvni(*mTabulkaID);
    TCitacID druhy(*druhaTabulka);
    const QString nazev = QStringLiteral("DREVINA");
    std::set<qint64> vydane;
    const auto vydej = [&](TCitacID &citac, int pocet) {
        for (int i = 0; i < pocet; ++i)
            EXPECT_TRUE(vydane.insert(citac.DalsiID(nazev)).second) << "an identifier handed out twice";
    };
    vydej(prvni, 3);
    vydej(druhy, 2);
    vydej(prvni, 40); // beyond its first reservation
    vydej(druhy, 1);
    const qint64 nejvyssi = *vydane.rbegin();

    prvni.Uloz();
    EXPECT_GE(CitacNaDisku(nazev).value_or(0), nejvyssi) << "the first end lowered the counter under the second";
    druhy.Uloz();
    EXPECT_GE(CitacNaDisku(nazev).value_or(0), nejvyssi);
    TCitacID treti(*mTabulkaID);
    EXPECT_GT(treti.DalsiID(nazev), nejvyssi);
}

TEST_F(Pridelovani, ARowHiddenAfterThePostIsReported)
{
    platform::ui::ScopedInteraction interakce;
    TCitacID citac(*mTabulkaID);
    mDrevina->setFilter([](const platform::data::Record &) { return false; });
    mDrevina->append();
    PridelNoveID(citac, *mDrevina, QStringLiteral("DREVINA"));
    EXPECT_EQ(mDrevina->state(), Table::State::Browse);
    ASSERT_EQ(interakce->records().size(), 1);
    EXPECT_EQ(interakce->records()[0].text, QStringLiteral("Po přidání ID nejsou v tabulce \"DREVINA\" žádné řádky."));
}

TEST_F(Pridelovani, PostIfEditingPostsOnlyAChangingRow)
{
    PostIfEditing(*mDrevina); // browsing: nothing
    EXPECT_EQ(mDrevina->recordCount(), 0);
    mDrevina->append();
    mDrevina->setValue(u"ID", 7);
    PostIfEditing(*mDrevina);
    EXPECT_EQ(mDrevina->state(), Table::State::Browse);
    EXPECT_EQ(mDrevina->recordCount(), 1);
}
