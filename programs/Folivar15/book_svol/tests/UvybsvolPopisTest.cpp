// The left page of the SVOL book: the header rows by the designation
// options, the storey order, the group text with and without the plan, the
// stocks and the wrapping of the stand text.

#include "programs/Folivar15/book_svol/tests/KnihaSVOLTest.h"

#include "platform/canvas/RecordingCanvas.h"


namespace {

/// Whether the log draws that line.
bool MaCaru(const QStringList &log, const QLine &hledana)
{
    // QLine compares the two end points in order, so a line drawn the other way round does not
    // match.
    for (const TCara &c : Cary(log))
        if (c.cara == hledana)
            return true;
    return false;
}

struct TZahlaviCase
{
    const char *nazev;
    bool mistoDilcePorost;
    bool iDilecIPorost;
    bool dilec;
    bool porost;
};

class ZahlaviPopisuTest : public KnihaSVOLTest, public ::testing::WithParamInterface<TZahlaviCase>
{
};

// The rows keep their places when one is left out: the stand stays on row 2 even without row 1.
// Text() gives y −1 for a missing text, so one comparison covers both a printed and an omitted
// row.
TEST_P(ZahlaviPopisuTest, SubCompartmentOnRow1StandOnRow2)
{
    const TZahlaviCase &c = GetParam();
    TPorost &porost = Porost(QStringLiteral("3"));
    Etaz(Skupina(porost, QStringLiteral("3a")), QStringLiteral("1"), 1);
    mVolby.mistoDilcePorost = c.mistoDilcePorost;
    mVolby.iDilecIPorost = c.iDilecIPorost;
    mVolby.zpusobTisku = 0;
    Tiskni({&porost});
    const QStringList log = Stranky().pageLog(0);
    const TMrizkaSVOL g = Mrizka(porost);
    const auto radek = [&](int r) { return g.T + r * g.h + g.b; };
    EXPECT_EQ(Text(log, QStringLiteral("Oddělení:")).y, radek(0));
    EXPECT_EQ(Text(log, QStringLiteral("12")).y, radek(0));
    EXPECT_EQ(Text(log, QStringLiteral("Dílec:")).y, c.dilec ? radek(1) : -1);
    EXPECT_EQ(Text(log, QStringLiteral("A")).y, c.dilec ? radek(1) : -1);
    EXPECT_EQ(Text(log, QStringLiteral("Porost:")).y, c.porost ? radek(2) : -1);
    EXPECT_EQ(Text(log, QStringLiteral("3")).y, c.porost ? radek(2) : -1);
    // The compartment row has its "Plocha" whatever the options, and each designation row shown
    // adds one, the flags counting as 0 or 1. For StandInstead that is 1 + 0 + 1 = 2.
    int plochy = 0;
    for (const TText &t : Texty(log))
        plochy += t.text == QLatin1String("Plocha") && t.y < radek(3);
    EXPECT_EQ(plochy, 1 + c.dilec + c.porost);
}

// iDilecIPorost outweighs mistoDilcePorost: with it set both rows are printed, and without it
// mistoDilcePorost picks the stand instead of the sub-compartment. The four cases are the full set
// of combinations.
INSTANTIATE_TEST_SUITE_P(Kniha, ZahlaviPopisuTest,
                         ::testing::Values(TZahlaviCase{"StandInstead", true, false, false, true},
                                           TZahlaviCase{"SubCompartmentOnly", false, false, true, false},
                                           TZahlaviCase{"Both", true, true, true, true},
                                           TZahlaviCase{"BothWithoutInstead", false, true, true, true}),
                         [](const auto &info) { return std::string(info.param.nazev); });

// The storeys are added as 1, 2, 3 and must come out as 3, 2, 1, so the page does not follow the
// order of insertion.
TEST_F(KnihaSVOLTest, StoreysComeInDescendingOrderUnderTheGroupDesignation)
{
    TPorost &porost = Porost(QStringLiteral("7"));
    TPorostniSkupina &skupina = Skupina(porost, QStringLiteral("1b"));
    for (const char *etaz : {"1", "2", "3"})
        Etaz(skupina, QLatin1String(etaz), 1);
    mVolby.zpusobTisku = 0;
    Tiskni({&porost});
    const QStringList log = Stranky().pageLog(0);
    const TMrizkaSVOL g = Mrizka(porost);
    // A storey of one species is filled up to 6 species rows and has a storey row besides, so the
    // next storey begins 6 + 1 = 7 rows lower.
    const int krok = 7 * g.h;
    for (const auto &[etaz, i] : {std::pair{"3", 0}, {"2", 1}, {"1", 2}})
        EXPECT_EQ(Text(log, QLatin1String(etaz), true).y, g.v + i * krok + g.b) << etaz;
    // The group designation on the row under each storey row.
    QList<int> oznaceni;
    // The test on x keeps out the same designation printed elsewhere. The list has the order of
    // drawing, so the comparison also fixes the sequence.
    for (const TText &t : Texty(log))
        if (t.text.trimmed() == QLatin1String("1b") && t.x == g.A + 2 * g.e)
            oznaceni.append(t.y);
    EXPECT_EQ(oznaceni, (QList<int>{g.v + g.h + g.b, g.v + krok + g.h + g.b, g.v + 2 * krok + g.h + g.b}));
}

// Of smrk@buk@obnova the description keeps smrk@buk and the plan gets obnova. The description
// begins on row 1 beside the species; the plan begins on row 4, after the storey row 0, two
// species rows and a filler row.
TEST_F(KnihaSVOLTest, PlanOptionSplitsTheGroupTextAtItsLastAt)
{
    TPorost &porost = Porost(QStringLiteral("1"));
    TPorostniSkupina &skupina = Skupina(porost, QStringLiteral("1a"));
    skupina.SetPropertyAsString(QStringLiteral("PSK_TEXT"), QStringLiteral("smrk@buk@obnova"));
    Etaz(skupina, QStringLiteral("1"), 2);
    mVolby.planHospodareni = true;
    mVolby.zpusobTisku = 0;
    Tiskni({&porost});
    const QStringList log = Stranky().pageLog(0);
    const TMrizkaSVOL g = Mrizka(porost);
    EXPECT_EQ(Text(log, QStringLiteral("Popis: smrk@buk")).y, g.v + g.h + g.b);
    EXPECT_EQ(Text(log, QStringLiteral("Plán: obnova")).y, g.v + 4 * g.h + g.b);
    // The line between them lies 4 rows below the storey row's top, under
    // the filler row after the two species.
    EXPECT_TRUE(MaCaru(log, QLine(g.A, g.v + 4 * g.h, g.c[6], g.v + 4 * g.h)));
    EXPECT_FALSE(MaCaru(log, QLine(g.A, g.v + 3 * g.h, g.c[6], g.v + 3 * g.h)));
}

// Without the plan the text has no label and begins on row 2, not on row 1 as with it. The '@' is
// then an ordinary character.
TEST_F(KnihaSVOLTest, WithoutThePlanTheGroupTextIsWrappedAndKeepsItsAt)
{
    TPorost &porost = Porost(QStringLiteral("1"));
    TPorostniSkupina &skupina = Skupina(porost, QStringLiteral("1a"));
    skupina.SetPropertyAsString(QStringLiteral("PSK_TEXT"), QStringLiteral("smrk@buk"));
    Etaz(skupina, QStringLiteral("1"), 1);
    mVolby.zpusobTisku = 0;
    Tiskni({&porost});
    const TMrizkaSVOL g = Mrizka(porost);
    EXPECT_EQ(Text(Stranky().pageLog(0), QStringLiteral("smrk@buk")).y, g.v + 2 * g.h + g.b);
}

// SM has just the total 251, which must be missing. BK with 130 and 320 shows that the same field
// does print once DR_ZAS_HA is set, so the first check cannot pass merely because totals are left
// out altogether.
TEST_F(KnihaSVOLTest, TotalStockOnlyBesideAStockPerHectare)
{
    TPorost &porost = Porost(QStringLiteral("1"));
    TEtaz &etaz = Etaz(Skupina(porost, QStringLiteral("1a")), QStringLiteral("1"));
    Drevina(etaz, QStringLiteral("SM")).SetPropertyAsInteger(QStringLiteral("DR_ZAS_CEL"), 251);
    TDrevina &buk = Drevina(etaz, QStringLiteral("BK"));
    buk.SetPropertyAsInteger(QStringLiteral("DR_ZAS_HA"), 130);
    buk.SetPropertyAsInteger(QStringLiteral("DR_ZAS_CEL"), 320);
    mVolby.zpusobTisku = 0;
    Tiskni({&porost});
    const QStringList texty = Stranky().texts(0);
    EXPECT_FALSE(texty.contains(QStringLiteral("251")));
    EXPECT_TRUE(texty.contains(QStringLiteral("130")));
    EXPECT_TRUE(texty.contains(QStringLiteral("320")));
}

// A word wider than the line has no blank to cut at: it stands whole on its
// own line and the wrapping goes on after it.
TEST_F(KnihaSVOLTest, WordWiderThanTheLineEndsTheWrapping)
{
    TPorost &porost = Porost(QStringLiteral("1"));
    Etaz(Skupina(porost, QStringLiteral("1a")), QStringLiteral("1"), 1);
    const QString slovo = QString(300, u'm');
    // The page takes the first line of POR_TEXT, so the second must not appear at all. The blank
    // at a cut stays with the part after it, hence the leading blank of the two later pieces in
    // the checks.
    porost.POR_TEXT() = QStringList{QStringLiteral("okraj ") + slovo + QStringLiteral(" konec"),
                                    QStringLiteral("jen první řádek")};
    mVolby.zpusobTisku = 0;
    Tiskni({&porost});
    const QStringList log = Stranky().pageLog(0);
    const TMrizkaSVOL g = Mrizka(porost);
    EXPECT_EQ(Text(log, QStringLiteral("okraj")).y, g.T + 3 * g.h + g.b);
    EXPECT_EQ(Text(log, u' ' + slovo).y, g.T + 4 * g.h + g.b);
    EXPECT_EQ(Text(log, QStringLiteral(" konec")).y, g.T + 5 * g.h + g.b);
    EXPECT_EQ(Text(log, QStringLiteral("jen první řádek")).y, -1);
}

} // namespace
