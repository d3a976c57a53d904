// The right page of the SVOL book: the fellings split by the four species
// and the rest of conifers and broadleaves, the urgency, the afforestation
// columns and the record rows under each storey.

#include "programs/Folivar15/book_svol/tests/KnihaSVOLTest.h"

#include "platform/canvas/RecordingCanvas.h"

namespace {

/// A species line with its planned thinning volume.
struct TTezba
{
    // The code goes to the stand's species record exactly as written here, so a trailing blank as
    // in "SM " is part of the test data.
    const char *drevina;
    int tv;
};

struct TTezbaCase
{
    // Becomes the suffix of the test's name, so it must be unique within the suite and hold just
    // letters and digits.
    const char *nazev;
    // The species chosen for the four named columns; their order decides which column a species
    // lands in.
    std::array<const char *, 4> dreviny;
    std::vector<TTezba> tezby;
    /// The texts expected in the cells q3 … q9 of the storey row (empty:
    /// none), and the total in q2 … q3.
    std::array<const char *, 6> sloupce;
    const char *celkem;
};

class TezbaDrevinTest : public KnihaSVOLTest, public ::testing::WithParamInterface<TTezbaCase>
{
};

// Builds one stand with a single storey, prints it and compares the cells of the storey row with
// the expected texts, the total first and then the six species columns.
TEST_P(TezbaDrevinTest, SpeciesColumnsAndRests)
{
    const TTezbaCase &c = GetParam();
    TPorost &porost = Porost(QStringLiteral("1"));
    TEtaz &etaz = Etaz(Skupina(porost, QStringLiteral("1a")), QStringLiteral("1"));
    for (const TTezba &t : c.tezby)
        Drevina(etaz, QLatin1String(t.drevina)).SetPropertyAsInteger(QStringLiteral("DR_TV"), t.tv);
    for (size_t i = 0; i < 4; ++i)
        mVolby.dreviny[i] = QLatin1String(c.dreviny[i]);
    mVolby.zpusobTisku = 1;
    Tiskni({&porost});
    const TMrizkaSVOL g = Mrizka(porost);
    // Collects the texts on the storey row's baseline that lie strictly between two column edges.
    // They are joined with "|", so an empty cell gives an empty string and a second text in the
    // same cell makes the comparison fail.
    const auto bunka = [&](int od, int po) {
        QStringList texty;
        for (const TText &t : Texty(Stranky().pageLog(0)))
            if (t.y == g.v + g.b && t.x > g.q[size_t(od)] && t.x < g.q[size_t(po)])
                texty.append(t.text);
        return texty.join(u'|');
    };
    EXPECT_EQ(bunka(2, 3), QLatin1String(c.celkem));
    // The cell runs from q[3 + i] to q[4 + i], so i = 5 checks q8 to q9; the failure message names
    // the right edge.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(bunka(3 + i, 4 + i), QLatin1String(c.sloupce[size_t(i)])) << "column q" << 4 + i;
}

// The six columns are S1, S2, the conifer rest, S3, S4 and the broadleaf rest. In the first case
// MD 7 has no column of its own and goes to the conifer rest, LP 3 goes to the broadleaf rest, and
// the total is 20 + 7 + 5 + 3 = 35. BO and DB have no volume, so their cells stay empty rather
// than showing 0.
INSTANTIATE_TEST_SUITE_P(
    Kniha, TezbaDrevinTest,
    ::testing::Values(
        TTezbaCase{"RestsOfBothKinds", {"SM", "BO", "BK", "DB"}, {{"SM", 20}, {"MD", 7}, {"BK", 5}, {"LP", 3}},
                   {"20", "", "7", "5", "", "3"}, "35"},
        TTezbaCase{"ConiferRestZeroNotPrinted", {"SM", "BO", "BK", "DB"}, {{"SM", 20}, {"BO", 10}},
                   {"20", "10", "", "", "", ""}, "30"},
        TTezbaCase{"BroadleafAsS1TakenFromConifers", {"BK", "BO", "JD", "DB"}, {{"SM", 10}, {"BK", 20}},
                   {"20", "", "", "", "", "20"}, "30"},
        TTezbaCase{"CodeStoredWithItsBlank", {"SM", "BO", "BK", "DB"}, {{"SM ", 12}}, {"12", "", "", "", "", ""},
                   "12"}),
    [](const auto &info) { return std::string(info.param.nazev); });

struct TNaleharavostCase
{
    const char *nazev;
    const char *tvP;
    const char *tvNal;
    const char *proP;
    const char *proNal;
    // The text expected in the urgency cell; empty means that nothing is printed there.
    const char *ocekavano;
};

class NaleharavostTest : public KnihaSVOLTest, public ::testing::WithParamInterface<TNaleharavostCase>
{
};

TEST_P(NaleharavostTest, UrgencyOfTheKindOfWork)
{
    const TNaleharavostCase &c = GetParam();
    TPorost &porost = Porost(QStringLiteral("1"));
    TEtaz &etaz = Etaz(Skupina(porost, QStringLiteral("1a")), QStringLiteral("1"), 1);
    etaz.SetPropertyAsString(QStringLiteral("TV_P"), QLatin1String(c.tvP));
    etaz.SetPropertyAsString(QStringLiteral("TV_NAL"), QLatin1String(c.tvNal));
    etaz.SetPropertyAsString(QStringLiteral("PRO_P"), QLatin1String(c.proP));
    etaz.SetPropertyAsString(QStringLiteral("PRO_NAL"), QLatin1String(c.proNal));
    mVolby.zpusobTisku = 1;
    Tiskni({&porost});
    const TMrizkaSVOL g = Mrizka(porost);
    QStringList texty;
    // The urgency cell lies between q9 and q10, on the same baseline as the rest of the storey
    // row.
    for (const TText &t : Texty(Stranky().pageLog(0)))
        if (t.y == g.v + g.b && t.x > g.q[9] && t.x < g.q[10])
            texty.append(t.text);
    EXPECT_EQ(texty.join(u'|'), QLatin1String(c.ocekavano));
}

// The last case fills both kinds of work with the same 0,3 but different urgencies, and expects
// the cleaning's 3 instead of the thinning's 1.
INSTANTIATE_TEST_SUITE_P(Kniha, NaleharavostTest,
                         ::testing::Values(TNaleharavostCase{"ThinningWithUrgency", "0,5", "2", "0", "", "2"},
                                           TNaleharavostCase{"ThinningWithoutUrgency", "0,5", "", "0", "", ""},
                                           TNaleharavostCase{"CleaningWithUrgency", "0,3", "1", "0,3", "3", "3"}),
                         [](const auto &info) { return std::string(info.param.nazev); });

TEST_F(KnihaSVOLTest, AfforestationBelowTheThresholdLeavesItsColumnsEmpty)
{
    TPorost &porost = Porost(QStringLiteral("1"));
    TEtaz &male = Etaz(Skupina(porost, QStringLiteral("1a")), QStringLiteral("1"), 1);
    Zalesneni(male, QStringLiteral("SM"), 0.004).SetPropertyAsString(QStringLiteral("ZAL_DRUH"), QStringLiteral("U"));
    mVolby.zpusobTisku = 1;
    // Prints the given stand and returns the afforestation texts of its storey row in the order
    // they were drawn. The grid is fetched anew for each stand.
    const auto afforestation = [this](TPorost &p) {
        Tiskni({&p});
        const TMrizkaSVOL g = Mrizka(p);
        QStringList texty;
        for (const TText &t : Texty(Stranky().pageLog(0)))
            if (t.y == g.v + g.b && t.x > g.q[12] && t.x < g.q[20])
                texty.append(t.text);
        return texty;
    };
    EXPECT_TRUE(afforestation(porost).isEmpty());

    // A separate stand keeps the small record above out of these sums. The first text is the
    // total, 0.3 + 0.1 + 0.2 = 0,60, followed by the kind and the three species areas.
    TPorost &velke = Porost(QStringLiteral("2"));
    TEtaz &etaz = Etaz(Skupina(velke, QStringLiteral("2a")), QStringLiteral("1"), 1);
    Zalesneni(etaz, QStringLiteral("SM"), 0.3).SetPropertyAsString(QStringLiteral("ZAL_DRUH"), QStringLiteral("U"));
    Zalesneni(etaz, QStringLiteral("MD"), 0.1);
    Zalesneni(etaz, QStringLiteral("BK"), 0.2);
    EXPECT_EQ(afforestation(velke), (QStringList{"0,60", "U", "0,30", "0,10", "0,20"}));
}

TEST_F(KnihaSVOLTest, StoreyRowThenDottedRecordRows)
{
    TPorost &porost = Porost(QStringLiteral("1"));
    Etaz(Skupina(porost, QStringLiteral("1a")), QStringLiteral("1"), 3);
    mVolby.zpusobTisku = 1;
    Tiskni({&porost});
    const TMrizkaSVOL g = Mrizka(porost);
    // The row's bottom line from Q to QR: solid under the storey row, dotted
    // under each of the 6 record rows.
    QStringList pera;
    // Comparing with a line built from its own y1 accepts horizontal lines spanning exactly Q to
    // QR; the second condition drops those at or above g.v.
    for (const TCara &c : Cary(Stranky().pageLog(0)))
        if (c.cara == QLine(g.Q, c.cara.y1(), g.QR, c.cara.y1()) && c.cara.y1() > g.v)
            pera.append(c.pero);
    // Checks number and order together: one solid line, then six dotted ones.
    EXPECT_EQ(pera, (QStringList{"1 solid", "1 dot", "1 dot", "1 dot", "1 dot", "1 dot", "1 dot"}));
}

} // namespace
