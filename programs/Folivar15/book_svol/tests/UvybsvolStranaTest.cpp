// The page flow of the SVOL book: title page, page sides, the page counter,
// the preview's stacked pages and the breaks at whole stand groups.

#include "programs/Folivar15/book_svol/UvybsvolStrana.h"
#include "programs/Folivar15/book_svol/tests/KnihaSVOLTest.h"

#include "platform/canvas/PageMeasure.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/text/Rounding.h"

using namespace platform::canvas;

namespace {

struct TTokCase
{
    const char *nazev;
    qint32 P;
    qint32 jenStrana;
    quint8 zpusob;
    const char *listy;
    qint32 PPo;
};

class TokStranTest : public KnihaSVOLTest, public ::testing::WithParamInterface<TTokCase>
{
};

TEST_P(TokStranTest, TitlePageSidesAndCounter)
{
    const TTokCase &c = GetParam();
    TPorost &porost = Porost(QStringLiteral("1"));
    Etaz(Skupina(porost, QStringLiteral("1a")), QStringLiteral("1"), 2);
    mVolby.jenStrana = c.jenStrana;
    mVolby.zpusobTisku = c.zpusob;
    EXPECT_EQ(Tiskni({&porost}, c.P).P, c.PPo);
    EXPECT_EQ(Listy(), QLatin1String(c.listy));
}

// The title comes when the run starts at 0 and jenStrana is 0, and it does not move the counter:
// T, L and R from 0 end at 2. A zpusob of 0 prints the left page, 1 the right page, and 2 or 7
// both, so the counter grows by one or by two.
INSTANTIATE_TEST_SUITE_P(
    Kniha, TokStranTest,
    ::testing::Values(TTokCase{"TitleNotCounted", 0, 0, 2, "TLR", 2}, TTokCase{"SinglePageNoTitle", 0, 3, 2, "LR", 2},
                      TTokCase{"LeftOnly", 5, 0, 0, "L", 6}, TTokCase{"RightOnly", 5, 0, 1, "R", 6},
                      TTokCase{"BothOtherValue", 5, 0, 7, "LR", 7}, TTokCase{"NoTitleAfterPage1", 1, 0, 2, "LR", 3}),
    [](const auto &info) { return std::string(info.param.nazev); });

// The empty stand leaves the counter at 0, so the second stand starts from 0 as well. The counter
// alone cannot tell that the title is already printed; that has to be remembered over the run.
TEST_F(KnihaSVOLTest, StandWithoutGroupsHasNoPageAndTheTitleComesOncePerRun)
{
    TPorost &prazdny = Porost(QStringLiteral("1"));
    TPorost &druhy = Porost(QStringLiteral("2"));
    Etaz(Skupina(druhy, QStringLiteral("2a")), QStringLiteral("1"), 1);
    const TBehTiskuSVOL beh = Tiskni({&prazdny, &druhy}, 0);
    EXPECT_EQ(Listy(), QStringLiteral("TLR"));
    EXPECT_EQ(beh.P, 2);

    // Alone, it leaves the counter at 0 and prints the title page only.
    EXPECT_EQ(Tiskni({&prazdny}, 0).P, 0);
    EXPECT_EQ(Listy(), QStringLiteral("T"));
}

// A storey takes the larger of its species count and 6, plus one row: 2 species give 6 + 1 = 7,
// and 9 species add 9 + 1 = 10, together 17. The storeys are added after strany is built, so
// heights are counted at the call.
TEST_F(KnihaSVOLTest, StoreyRowsAreItsSpeciesAtLeastTheMinimumAndTheStoreyRow)
{
    TPorost &porost = Porost(QStringLiteral("1"));
    TPorostniSkupina &skupina = Skupina(porost, QStringLiteral("1a"));
    TBehTiskuSVOL beh;
    TStrankySVOL strany(porost, beh, mVolby);
    Etaz(skupina, QStringLiteral("1"), 2);
    EXPECT_EQ(strany.VyskaSkupinySVOL(skupina), 7);
    Etaz(skupina, QStringLiteral("2"), 9);
    EXPECT_EQ(strany.VyskaSkupinySVOL(skupina), 17);
}

// The run starts at counter 0, where a printed job would begin with the title. The canvas is much
// taller than one page because both pages of the stand are drawn on it, one below the other.
TEST_F(KnihaSVOLTest, PreviewHasNoTitleAndStacksThePagesOfAStand)
{
    RecordingCanvas obrazek(QSize(3000, 9000), 96);
    mVolby.naTiskarnu = false;
    mVolby.platno = &obrazek;
    mVolby.sirka = 2880;
    mVolby.vyska = 1620;
    TPorost &porost = Porost(QStringLiteral("1"));
    Etaz(Skupina(porost, QStringLiteral("1a")), QStringLiteral("1"), 1);
    TBehTiskuSVOL beh;
    TiskPorostuSVOL(porost, beh, mVolby);
    EXPECT_EQ(beh.P, 2);
    const QStringList log = obrazek.recording().pageLog(0);
    EXPECT_FALSE(log.join(u'\n').contains(QStringLiteral("Hospodářská kniha")));
    const QList<TText> hlavicky = [&] {
        QList<TText> t;
        for (const TText &text : Texty(log))
            if (text.text == QStringLiteral("Oddělení:"))
                t.append(text);
        return t;
    }();
    ASSERT_EQ(hlavicky.size(), 2);
    // The second page is set off by 32 cm scaled by 0.96. The rounding is half to even, as a
    // different rule could move the expected value by one unit.
    const int y32 = int(platform::text::roundHalfEven(CmNaVysku(1620, 32) * 0.96));
    EXPECT_EQ(hlavicky[1].y - hlavicky[0].y, y32);
}

// The first group takes 7 rows; the second fills the rest of the page
// exactly (it goes to the next page) or one row less (it stays).
TEST_F(KnihaSVOLTest, GroupEndingExactlyAtTheLimitGoesToTheNextPage)
{
    // An extent whose body height is a whole number of rows.
    RecordingCanvas obrazek(QSize(3000, 9000), 96);
    mVolby.naTiskarnu = false;
    mVolby.platno = &obrazek;
    mVolby.sirka = 2880;
    TPorost &mereny = Porost(QStringLiteral("0"));
    TMrizkaSVOL g;
    for (mVolby.vyska = 1000; mVolby.vyska < 2000; ++mVolby.vyska) {
        g = Mrizka(mereny);
        if ((g.L - g.v) % g.h == 0)
            break;
    }
    const int radky = (g.L - g.v) / g.h;
    // With more than 20 rows the second group has at least 12 species, above the minimum of 6, so
    // its height follows its species.
    ASSERT_GT(radky, 20);
    // With 30 rows, say, the first group takes 7. For zbyva 0 the second has 22 species and a
    // storey row, 7 + 23 = 30, and moves to a second pair of pages; for zbyva 1 it has 21 species,
    // ends at 29 and stays.
    for (const auto &[zbyva, pary] : {std::pair{0, 2}, {1, 1}}) {
        TPorost &porost = Porost(QStringLiteral("%1").arg(zbyva + 1));
        Etaz(Skupina(porost, QStringLiteral("1a")), QStringLiteral("1"), 2);
        Etaz(Skupina(porost, QStringLiteral("1b")), QStringLiteral("1"), radky - 7 - zbyva - 1);
        TBehTiskuSVOL beh;
        TiskPorostuSVOL(porost, beh, mVolby);
        EXPECT_EQ(beh.P, 2 * pary) << "rows left " << zbyva;
    }
}

// The group with 80 species must be placed although it does not fit, or the layout could not move
// on. The two small groups then share the second pair of pages. Four pages from counter 1 give 5.
TEST_F(KnihaSVOLTest, GroupTallerThanAPageStandsAloneAndTheLayoutGoesOn)
{
    TPorost &porost = Porost(QStringLiteral("1"));
    for (const auto &[psk, dreviny] : {std::pair{"1a", 80}, {"1b", 1}, {"1c", 1}}) {
        TPorostniSkupina &skupina = Skupina(porost, QLatin1String(psk));
        skupina.SetPropertyAsString(QStringLiteral("PSK_TEXT"), QStringLiteral("Skupina ") + QLatin1String(psk));
        Etaz(skupina, QStringLiteral("1"), dreviny);
    }
    EXPECT_EQ(Tiskni({&porost}).P, 5);
    EXPECT_EQ(Listy(), QStringLiteral("LRLR"));
    const auto skupiny = [this](int strana) { return Stranky().texts(strana).filter(QStringLiteral("Skupina ")); };
    EXPECT_EQ(skupiny(0), QStringList{"Skupina 1a"});
    EXPECT_EQ(skupiny(2), (QStringList{"Skupina 1b", "Skupina 1c"}));
}

} // namespace
