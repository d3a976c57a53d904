#include "programs/Volmark/databaze/SestavaPorostu.h"

#include "programs/Volmark/databaze/UDatabaze.h"
#include "programs/Volmark/databaze/tests/SouhrnnePorosty.h"
#include "platform/data/Database.h"
#include "platform/data/Table.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <map>

namespace {

using platform::data::Database;

class SestavaPorostu : public testing::Test
{
protected:
    SestavaPorostu()
    {
        ZalozTabulky(mDb);
    }

    /// Stores a stand of the species, each of share 50.
    int Uloz(const char *oznaceni, const std::vector<const char *> &dreviny, bool vypocteno, bool souhrn)
    {
        std::vector<TManual225> zaznamy;
        for (const char *d : dreviny)
            zaznamy.push_back(volmark_testy::DrevinaSouhrnu(d, 50, 2, vypocteno));
        return volmark_testy::UlozPorost(mDb, QString::fromLatin1(oznaceni), zaznamy, souhrn);
    }

    platform::ui::ScopedInteraction mUi;
    QTemporaryDir mSlozka;
    Database mDb{NazevDatabaze, mSlozka.path()};
};

TEST_F(SestavaPorostu, OnlySummarisedStandsPrintButEveryComputedOneTakesItsPlace)
{
    const int a = Uloz("2A", {"BK", "SM"}, true, true);
    (void)Uloz("1A", {"SM"}, true, false);   // computed, without a summary
    (void)Uloz("0A", {"SM"}, false, false);  // not computed: not paged
    const int c = Uloz("3A", {"SM"}, true, true);
    platform::canvas::TRozmerySestavy r;
    r.Stranka = 100;
    r.HlavickaPorostu = 45;

    const QList<QVariantList> radky = RadkySestavy(mDb, 0, 2147483647, r);
    const int klic = static_cast<int>(PoleSestavy().indexOf(QStringLiteral("KLIC")));
    const int zkr = static_cast<int>(PoleSestavy().indexOf(QStringLiteral("DR_ZKR")));
    const int strana = static_cast<int>(PoleSestavy().indexOf(QStringLiteral("STRANKA")));
    const int zast = static_cast<int>(PoleSestavy().indexOf(QStringLiteral("DR_ZAST")));
    ASSERT_EQ(radky.size(), 3);
    for (const QVariantList &radek : radky)
        ASSERT_EQ(radek.size(), PoleSestavy().size());
    const struct
    {
        int Klic;
        const char *Zkratka;
        int Strana;
    } ocekavane[] = {{a, "SM", 1}, {a, "BK", 1}, {c, "SM", 2}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(radky[i][klic].toInt(), ocekavane[i].Klic) << i;
        EXPECT_EQ(radky[i][zkr].toString(), QString::fromLatin1(ocekavane[i].Zkratka)) << i;
        EXPECT_EQ(radky[i][strana].toInt(), ocekavane[i].Strana) << i;
        EXPECT_EQ(radky[i][zast].toDouble(), 50) << i;
    }

    // One stand alone keeps the page the whole paging gives it, and the
    // pages of the other stands are stored anew.
    const auto stranky = [this] {
        std::map<int, int> s;
        auto t = mDb.openTable(QStringLiteral("volmarkses"));
        for (t->first(); !t->eof(); t->next())
            s[static_cast<int>(t->asInteger(u"KLIC"))] = static_cast<int>(t->asInteger(u"STRANKA"));
        return s;
    };
    EXPECT_EQ(stranky(), (std::map<int, int>{{a, 1}, {c, 2}}));
    r.HlavickaPorostu = 20;
    const QList<QVariantList> jeden = RadkySestavy(mDb, c, c, r);
    ASSERT_EQ(jeden.size(), 1);
    EXPECT_EQ(jeden[0][strana].toInt(), 1);
    EXPECT_EQ(stranky(), (std::map<int, int>{{a, 1}, {c, 1}}));
}

} // namespace
