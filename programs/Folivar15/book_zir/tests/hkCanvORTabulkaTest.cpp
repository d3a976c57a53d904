/*
 * Prints small stands onto a recording canvas and checks the species table by reading the canvas
 * log back. A test builds its stand with the fixture's helpers, draws it with KnizniStrana or
 * Tiskni, and then looks up where a text stands, which texts fall into a cell, or which lines were
 * ruled. The fixture's mStav carries row height, bottom limit and column edges of the page drawn
 * last, so it has to be read after the print it belongs to. Positions are compared as offsets in
 * row heights from a row found in the log, which keeps most checks free of absolute coordinates.
 */
#include "programs/Folivar15/book_zir/tests/KnihaZIRTest.h"

#include "programs/Folivar15/book_zir/hkCanvORStrana.h"

#include "forest/model/tests/CiselnikTestTabulky.h"
#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingCanvas.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>

// The species table: rows of species, damage and afforestation, the page
// breaks between storeys and rows, the table header, and the cells.

using namespace platform::canvas;

namespace {

// Adds the lookups by text and row to the book fixture. They read what the last print recorded, so
// they are of use only after a page has been drawn.
class TabulkaTest : public KnihaZIRTest
{
protected:
    // Pages are indexed from 0 in the order they were output, so page number 1 of the book is
    // index 0 when nothing before it is skipped.
    [[nodiscard]] QStringList Log(int strana = 0) const { return Stranky().pageLog(strana); }
    // Turns the y of a row's ruling into the y of its text, a fifth of the row height further
    // down: with h 20, a row at 100 has its text at 104.
    [[nodiscard]] int yt(int yRadku) const { return yRadku + mStav.h / 5; }
    /// Every y at which the text stands on the page.
    [[nodiscard]] QList<int> Vysky(const QString &text, int strana = 0) const
    {
        // Matches one log line such as text 120,340 "SM": capture 2 is the y and capture 3 the
        // text. Both anchors and the greedy last group keep quotes inside a text part of it.
        static const QRegularExpression radek(QStringLiteral("^text (-?\\d+),(-?\\d+) \"(.*)\"$"));
        QList<int> vysky;
        for (const QString &line : Log(strana)) {
            const QRegularExpressionMatch m = radek.match(line);
            // The whole text has to be equal, so a search for "SM" does not pick up a longer text
            // that merely contains it.
            if (m.hasMatch() && m.captured(3) == text)
                vysky.append(m.captured(2).toInt());
        }
        // Equal texts are all kept, in log order, so the size of the list also tells how often a
        // text was printed. A missing text gives an empty list, whose value(0) is 0; that is why
        // callers assert a y above 0 before they calculate with it.
        return vysky;
    }

};

// One storey, described by counts alone, and the number of table rows it should take.
struct TRadkyCase
{
    // The length of the list is the number of species; an entry of 0 is a species without damage,
    // which still needs a row.
    QList<int> poskozeni; ///< damage entries of each species
    int zalesneni;
    int radky;
};

class PocetRadkuTest : public TabulkaTest, public ::testing::WithParamInterface<TRadkyCase>
{
};

// Asks PocetRadkuEtaze directly, without printing. The expected rule is the larger of two sums:
// one row per damage entry but at least one per species, against one row per afforestation entry.
TEST_P(PocetRadkuTest, RowsOfAStoreyAreItsDamageEntriesOrItsAfforestation)
{
    TEtaz &etaz = Etaz(Skupina(Porost(QStringLiteral("1"))), QStringLiteral("1"));
    // Runs on across the species, so no two damage entries of the storey share a code.
    int druh = 1;
    for (int pocet : GetParam().poskozeni) {
        TDrevina &drevina = Drevina(etaz, QStringLiteral("SM"), 10);
        for (int k = 0; k < pocet; ++k)
            Poskozeni(drevina, druh++, 10);
    }
    for (int k = 0; k < GetParam().zalesneni; ++k)
        Zalesneni(etaz, QStringLiteral("BK"), 10, 0.1);
    EXPECT_EQ(PocetRadkuEtaze(etaz), GetParam().radky);
}

// In {3, 0} with 2 the species need 3 + 1 = 4 rows and the 2 afforestations fit beside them,
// giving 4. In {1, 1} with 5 the species need only 2, so the 5 afforestations decide. An empty
// storey takes 0 rows.
INSTANTIATE_TEST_SUITE_P(Radky, PocetRadkuTest,
                         ::testing::Values(TRadkyCase{{}, 0, 0}, TRadkyCase{{0}, 0, 1}, TRadkyCase{{3}, 0, 3},
                                           TRadkyCase{{3, 0}, 2, 4}, TRadkyCase{{}, 2, 2},
                                           TRadkyCase{{1, 1}, 5, 5}));

// Spruce takes rows 0 to 2 for its three damage entries and beech row 3, while the four
// afforestations run down the same rows 0 to 3 independently of which species stands there.
TEST_F(TabulkaTest, FurtherDamageAndAfforestationStandInTheSpeciesRows)
{
    TEtaz &etaz = Etaz(Skupina(Porost(QStringLiteral("1"))), QStringLiteral("1"));
    TDrevina &smrk = Drevina(etaz, QStringLiteral("SM"), 70);
    Poskozeni(smrk, 11, 15);
    Poskozeni(smrk, 22, 25);
    Poskozeni(smrk, 33, 35);
    Drevina(etaz, QStringLiteral("BK"), 30);
    for (const char *dr : {"DB", "JD", "LP", "JV"})
        Zalesneni(etaz, QString::fromLatin1(dr), 25, 0.2);
    // Asking for stand "1" again has to hand back the stand built above; a fresh one would leave
    // the page without the texts looked up below.
    KnizniStrana(Porost(QStringLiteral("1")), KnizniVolby());

    const int h = mStav.h;
    const int prvni = Vysky(QStringLiteral("SM")).value(0);
    ASSERT_GT(prvni, 0);
    // Comparing with a list of one also proves that the code is printed once on the page, not only
    // that it stands in the right row.
    EXPECT_EQ(Vysky(QStringLiteral("11")), QList<int>{prvni});
    EXPECT_EQ(Vysky(QStringLiteral("22")), QList<int>{prvni + h});
    EXPECT_EQ(Vysky(QStringLiteral("33")), QList<int>{prvni + 2 * h});
    EXPECT_EQ(Vysky(QStringLiteral("DB")), QList<int>{prvni});
    EXPECT_EQ(Vysky(QStringLiteral("JD")), QList<int>{prvni + h}) << "afforestation 2 in the species' row 2";
    EXPECT_EQ(Vysky(QStringLiteral("LP")), QList<int>{prvni + 2 * h});
    EXPECT_EQ(Vysky(QStringLiteral("BK")), QList<int>{prvni + 3 * h}) << "the next species after its damage";
    EXPECT_EQ(Vysky(QStringLiteral("JV")), QList<int>{prvni + 3 * h});
    // An empty ruled row, then the totals.
    EXPECT_EQ(Vysky(QStringLiteral("Por.sk.celkem:")), QList<int>{prvni + 5 * h});
}

// With no species to set the pace, the two afforestations take rows 0 and 1, row 2 stays empty and
// the totals follow in row 3.
TEST_F(TabulkaTest, AStoreyWithoutSpeciesTakesARowPerAfforestation)
{
    TEtaz &etaz = Etaz(Skupina(Porost(QStringLiteral("1"))), QStringLiteral("1"));
    etaz.SetPropertyAsInteger(QStringLiteral("HS"), 245);
    etaz.SetPropertyAsInteger(QStringLiteral("VEK"), 30);
    Zalesneni(etaz, QStringLiteral("DB"), 60, 0.3);
    Zalesneni(etaz, QStringLiteral("LP"), 40, 0.2);
    KnizniStrana(Porost(QStringLiteral("1")), KnizniVolby());
    const int db = Vysky(QStringLiteral("DB")).value(0);
    ASSERT_GT(db, 0);
    EXPECT_EQ(Vysky(QStringLiteral("LP")), QList<int>{db + mStav.h});
    EXPECT_EQ(Vysky(QStringLiteral("Por.sk.celkem:")), QList<int>{db + 3 * mStav.h});
    // The cell range from 0 to the species column covers everything left of the species. Only the
    // management set 245 and the age 30 appear there, in that order.
    EXPECT_EQ(TextyVBunce(Log(), 0, mStav.tx.Dr, db), (QStringList{"245", "30"})) << "no density without species";
}

TEST_F(TabulkaTest, OnlyTheFirstStoreyAfterAHeaderGetsTheTableHeader)
{
    TPorost &porost = Porost(QStringLiteral("1"));
    TPorostniSkupina &skupina = Skupina(porost);
    Drevina(Etaz(skupina, QStringLiteral("1")), QStringLiteral("SM"), 100);
    Drevina(Etaz(skupina, QStringLiteral("2")), QStringLiteral("BK"), 100);
    // The second group is added through the stand's group list; it must be made before
    // AktualniPorostniSkupina is asked for it, and it then gets its own label.
    porost.PorostniSkupinaMN()->SetNovyPrvek(QStringLiteral("2a"));
    TPorostniSkupina *druha = porost.AktualniPorostniSkupina();
    druha->SetPSK(QStringLiteral("2a"));
    Drevina(Etaz(*druha, QStringLiteral("1")), QStringLiteral("JD"), 100);
    KnizniStrana(porost, KnizniVolby());
    EXPECT_EQ(Stranky().pageCount(), 1);
    // Three storeys in two groups are printed, yet the column title appears once, because each
    // later storey follows another one on the same page.
    EXPECT_EQ(Vysky(QStringLiteral("Dřevina")).size(), 1);
    EXPECT_EQ(Vysky(QStringLiteral("Etáž celkem:")).size(), 2);
    EXPECT_EQ(Vysky(QStringLiteral("Por.sk.celkem:")).size(), 2) << "the first group's total, the second's storey";
    // The second storey's row stands right under the first storey's totals,
    // its rows right under it.
    const int bk = Vysky(QStringLiteral("BK")).value(0);
    // The totals row is one row high and one more row separates it from the next storey, hence two
    // row heights between the two texts.
    EXPECT_EQ(Vysky(QStringLiteral("Etáž celkem:")).value(0) + 2 * mStav.h, bk);
}

// Each storey alone fits on a page but the two together do not, so the break must fall between
// them and not inside the second.
TEST_F(TabulkaTest, AStoreyThatDoesNotFitStartsAPageWithBothHeaders)
{
    TPorost &porost = Porost(QStringLiteral("1"));
    TPorostniSkupina &skupina = Skupina(porost);
    TEtaz &prvni = Etaz(skupina, QStringLiteral("1"));
    // Base 36 keeps the names at two characters: k 0 to 11 gives S0 to S9, then Sa and Sb.
    for (int k = 0; k < 12; ++k)
        Drevina(prvni, QStringLiteral("S%1").arg(k, 1, 36), 5);
    TEtaz &druha = Etaz(skupina, QStringLiteral("2"));
    for (int k = 0; k < 12; ++k)
        Drevina(druha, QStringLiteral("B%1").arg(k, 1, 36), 5);
    KnizniStrana(porost, KnizniVolby());
    ASSERT_EQ(Stranky().pageCount(), 2);
    // mP is the number the next page would take, so it is 3 after pages 1 and 2.
    EXPECT_EQ(mP, 3);
    EXPECT_FALSE(Vysky(QStringLiteral("S0"), 0).isEmpty());
    EXPECT_TRUE(Vysky(QStringLiteral("B0"), 0).isEmpty()) << "the second storey goes whole to page 2";
    const QStringList druhaStrana = Stranky().texts(1);
    EXPECT_TRUE(druhaStrana.contains(QStringLiteral("Oddělení:")));
    EXPECT_TRUE(druhaStrana.contains(QStringLiteral("Dřevina")));
    EXPECT_TRUE(druhaStrana.contains(QStringLiteral("B0")));
    EXPECT_FALSE(druhaStrana.contains(QStringLiteral("Popis dílce:"))) << "a repeated header has no description";
}

// The storey break ends the sheet of the page it ends only when that page is
// output: no blank sheets, no two pages on one.
TEST_F(TabulkaTest, AStoreyBreakEndsOnlyAnOutputPagesSheet)
{
    // Stand 1 takes pages 1 and 2 because of its storey break, and stand 2 page 3, so the next
    // number is 4 in each mode.
    TPorost &porost = Porost(QStringLiteral("1"));
    TPorostniSkupina &skupina = Skupina(porost);
    for (const char *etaz : {"1", "2"}) {
        TEtaz &e = Etaz(skupina, QLatin1String(etaz));
        for (int k = 0; k < 12; ++k)
            Drevina(e, QStringLiteral("SM"), 5);
    }
    Porost(QStringLiteral("2"));
    struct TRezim
    {
        quint8 rezim;
        const char *listy;
    };
    // In the sheet list B is a book page and L or R its side. Mode 0 outputs pages 1 to 3, mode 1
    // only the even page 2, and mode 2 only the odd pages 1 and 3. An extra entry would be a blank
    // sheet, a missing one two pages drawn together.
    for (const TRezim &r : {TRezim{0, "BL BL BL"}, TRezim{1, "BL"}, TRezim{2, "BR BR"}}) {
        TVolbyTiskuZIR volby = KnizniVolby();
        volby.rezimStran = r.rezim;
        EXPECT_EQ(Tiskni({QStringLiteral("1"), QStringLiteral("2")}, volby), 4) << "mode " << int(r.rezim);
        EXPECT_EQ(Listy().join(u' '), QLatin1String(r.listy)) << "mode " << int(r.rezim);
    }
}

// Directly under a header a storey is not moved; its rows break the page.
// Each row's cells go with its ruling: none is drawn below the bottom limit
// of its page, and the repeated headers stand above the row.
TEST_F(TabulkaTest, RowsBreakThePageUnderAHeaderAndKeepTheirCellsWithTheirRuling)
{
    TPorost &porost = Porost(QStringLiteral("1"));
    TEtaz &etaz = Etaz(Skupina(porost), QStringLiteral("1"));
    // Two-digit names, D00 to D39, let the pattern below pick out the species and nothing else on
    // the page.
    for (int k = 0; k < 40; ++k)
        Drevina(etaz, QStringLiteral("D%1").arg(k, 2, 10, QChar(u'0')), 2);
    KnizniStrana(porost, KnizniVolby());
    ASSERT_GE(Stranky().pageCount(), 2);
    static const QRegularExpression radek(QStringLiteral("^text (-?\\d+),(-?\\d+) \"(D\\d\\d)\"$"));
    QStringList dreviny;
    for (int strana = 0; strana < Stranky().pageCount(); ++strana) {
        for (const QString &line : Log(strana)) {
            const QRegularExpressionMatch m = radek.match(line);
            if (!m.hasMatch())
                continue;
            dreviny.append(m.captured(3));
            // A row may start exactly at the bottom limit. Since the text stands a little below
            // its ruling, the limit is shifted by the same amount through yt before the two are
            // compared.
            EXPECT_LE(m.captured(2).toInt(), yt(mStav.bottom)) << m.captured(3).toStdString() << " on page " << strana;
        }
        EXPECT_TRUE(Stranky().texts(strana).contains(QStringLiteral("Dřevina"))) << "page " << strana;
    }
    // The count together with the first and last name catches a row that is dropped or printed
    // twice where the page breaks.
    EXPECT_EQ(dreviny.size(), 40);
    EXPECT_EQ(dreviny.first(), QStringLiteral("D00"));
    EXPECT_EQ(dreviny.last(), QStringLiteral("D39"));
}

/// What a case sets on its storey, its one species and the options.
using TNastaveni = std::function<void(TEtaz &, TDrevina &, TVolbyTiskuZIR &)>;

// One printed cell: how the stand is prepared, where the cell lies and which texts it should hold.
struct TBunkaCase
{
    const char *nazev;
    // Runs after the default values are set and before the print, so it can override any of them.
    TNastaveni nastav;
    /// The cell: from the left edge of one column to that of another.
    int TSloupceTabulky::*od;
    // Both edges are pointers to members because the column positions are known only once the page
    // has been laid out; the test applies them to mStav.tx afterwards.
    int TSloupceTabulky::*po;
    /// The species row, else the storey's totals row.
    bool radekDreviny;
    // An empty list means that no text is drawn in the cell at all, while a list with one empty
    // text means that a text is drawn with nothing in it.
    QStringList texty;
};

// GoogleTest finds this overload when it prints the parameter, so a failing case shows its name
// instead of the raw bytes of the struct.
void PrintTo(const TBunkaCase &c, std::ostream *os)
{
    *os << c.nazev;
}

class BunkaTest : public TabulkaTest, public ::testing::WithParamInterface<TBunkaCase>
{
};

// Prints a stand with one storey and one spruce of height 24 and site index 28, changed by the
// case, and reads a single cell back.
TEST_P(BunkaTest, CellText)
{
    const TBunkaCase &c = GetParam();
    TPorost &porost = Porost(QStringLiteral("1"));
    TEtaz &etaz = Etaz(Skupina(porost), QStringLiteral("1"));
    TDrevina &drevina = Drevina(etaz, QStringLiteral("SM"), 100);
    drevina.SetPropertyAsInteger(QStringLiteral("VYSKA"), 24);
    drevina.SetPropertyAsInteger(QStringLiteral("BON_A"), 28);
    TVolbyTiskuZIR volby = KnizniVolby();
    c.nastav(etaz, drevina, volby);
    KnizniStrana(porost, volby);
    // With only one storey in the group its totals row carries the title "Por.sk.celkem:", so that
    // text locates the row when the case is not about the species.
    const int y = c.radekDreviny ? Vysky(QStringLiteral("SM")).value(0) : Vysky(QStringLiteral("Por.sk.celkem:")).value(0);
    ASSERT_GT(y, 0);
    EXPECT_EQ(TextyVBunce(Log(), mStav.tx.*c.od, mStav.tx.*c.po, y), c.texty);
}

using T = TSloupceTabulky;

// Sets a value in its text form, where decimals are written with a comma, as in "0,5".
void Text(TElement &prvek, const char *vlastnost, const char *hodnota)
{
    prvek.SetPropertyAsString(QLatin1String(vlastnost), QString::fromUtf8(hodnota));
}

void Cislo(TElement &prvek, const char *vlastnost, qint32 hodnota)
{
    prvek.SetPropertyAsInteger(QLatin1String(vlastnost), hodnota);
}

// The cases pair each rule with its counterpart where there is one: a zero height stays empty but
// a zero site index is printed, and a missing pollution degree turns into 0 only under its option.
INSTANTIATE_TEST_SUITE_P(
    Bunky, BunkaTest,
    ::testing::Values(
        TBunkaCase{"height", [](TEtaz &, TDrevina &, TVolbyTiskuZIR &) {}, &T::Vys, &T::Obj, true, {"24"}},
        TBunkaCase{"height 0 empty", [](TEtaz &, TDrevina &d, TVolbyTiskuZIR &) { Cislo(d, "VYSKA", 0); }, &T::Vys,
                   &T::Obj, true, {""}},
        TBunkaCase{"site index 0 printed", [](TEtaz &, TDrevina &d, TVolbyTiskuZIR &) { Cislo(d, "BON_A", 0); },
                   &T::BonA, &T::BonR, true, {"0"}},
        TBunkaCase{"no pollution degree empty", [](TEtaz &, TDrevina &, TVolbyTiskuZIR &) {}, &T::Imise, &T::Kval,
                   true, {""}},
        TBunkaCase{"no pollution degree as 0",
                   [](TEtaz &, TDrevina &, TVolbyTiskuZIR &v) { v.Tisk_0_v_Imisich = true; }, &T::Imise, &T::Kval,
                   true, {"0"}},
        TBunkaCase{"cleaning of 0.001 ha not printed",
                   [](TEtaz &e, TDrevina &, TVolbyTiskuZIR &) {
                       Text(e, "PRO_P", "0,001");
                       Text(e, "PRO_NAL", "1");
                   },
                   &T::Pro, &T::Zal, false, {}},
        TBunkaCase{"cleaning of 0.002 ha",
                   [](TEtaz &e, TDrevina &, TVolbyTiskuZIR &) {
                       // The area is tested before rounding: 0,002 is above the limit that holds
                       // back 0,001, so the cell is filled although two decimals show it as 0,00.
                       Text(e, "PRO_P", "0,002");
                       Text(e, "PRO_NAL", "1");
                   },
                   &T::Pro, &T::Zal, false, {"1", "0,00"}},
        TBunkaCase{"thinning repeated twice",
                   [](TEtaz &e, TDrevina &, TVolbyTiskuZIR &v) {
                       // With both options on, the 0,5 ha thinned twice counts as 0.5 * 2 = 1,00,
                       // and the repeat count 2 follows the urgency 1.
                       Text(e, "TV_P", "0,5");
                       Text(e, "TV_NAL", "1");
                       Cislo(e, "TV_POC", 2);
                       v.Tisk_Nasobnost = true;
                       v.Tisk_Nasobnost_Zasahu = true;
                   },
                   &T::Tv, &T::TvHa, false, {"1 2", "1,00"}},
        TBunkaCase{"thinning once", [](TEtaz &e, TDrevina &, TVolbyTiskuZIR &) {
                       // The same data without the two options: the repeat count is left out of
                       // both the text and the area, which stays 0,50.
                       Text(e, "TV_P", "0,5");
                       Text(e, "TV_NAL", "1");
                       Cislo(e, "TV_POC", 2);
                   },
                   &T::Tv, &T::TvHa, false, {"1", "0,50"}},
        TBunkaCase{"stems in a selection forest",
                   [](TEtaz &e, TDrevina &d, TVolbyTiskuZIR &) {
                       // The selection forest is a property of the whole stand, so it is set on
                       // the storey's owner; it changes what the columns of the species row hold.
                       Text(*e.OwnerPorost(), "Vyb_Les", "A");
                       Cislo(d, "POCET_KMENU", 120);
                   },
                   &T::Tl, &T::Obj, true, {"120"}},
        TBunkaCase{"basal area in a selection forest",
                   [](TEtaz &e, TDrevina &d, TVolbyTiskuZIR &) {
                       Text(*e.OwnerPorost(), "Vyb_Les", "A");
                       // 12,5 is printed as a whole number and comes out as 12, not 13.
                       Text(d, "VYCETNI_ZAKLADNA", "12,5");
                   },
                   &T::Obj, &T::BonA, true, {"12"}},
        TBunkaCase{"stock by diameter class",
                   [](TEtaz &e, TDrevina &d, TVolbyTiskuZIR &) {
                       Text(*e.OwnerPorost(), "Vyb_Les", "A");
                       Cislo(d, "TL16_24", 35);
                   },
                   &T::Tlt1, &T::Tlt2, true, {"35"}},
        TBunkaCase{"wood quality before the stock per hectare",
                   [](TEtaz &, TDrevina &d, TVolbyTiskuZIR &v) {
                       Text(d, "DR_KVAL", "B");
                       v.Tisk_Kvality_Dreviny_Misto_Sousi = true;
                   },
                   &T::Kval, &T::ZasHa, true, {"B"}},
        // Zeru1's needle years stand in their own column, not across its line.
        TBunkaCase{"needle years in Zeru1",
                   [](TEtaz &e, TDrevina &d, TVolbyTiskuZIR &) {
                       // The edition is a property of the LHC and not a print option, so it is
                       // reached through the storey's owner.
                       e.OwnerLHC()->SetPropertyAsBoolean(QStringLiteral("VerzeProZeru1"), true);
                       Cislo(d, "ROCNIKY_JEHLIC", 4);
                   },
                   &T::Jehl, &T::Fen, true, {"4"}}));

// German names of more than 4 characters are set in the small size and
// fitted into their cell; shorter ones stand like the codes.
TEST_F(TabulkaTest, GermanSpeciesNamesFromFiveCharactersAreSetSmaller)
{
    // Supplies the species codebook the German names are read from. The expected "Buche" shows
    // that KOD_NEM is used and not the longer POP_NEMEC.
    TTestovaciCiselnik ciselniky(mLhc);
    ciselniky.Tabulka(TCiselnikTab::tb_DrevCis,
                      PametovaTabulka(Pole({"S:CKOD", "S:KOD_NEM", "S:POP_NEMEC"}),
                                      {{"SM ", "Fich", "Fichte"}, {"BK ", "Buche", "Rotbuche"}}, 1));
    TPorost &porost = Porost(QStringLiteral("1"));
    TEtaz &etaz = Etaz(Skupina(porost), QStringLiteral("1"));
    Drevina(etaz, QStringLiteral("SM"), 60);
    Drevina(etaz, QStringLiteral("BK"), 40);
    // Puts beech in the afforestation column too, so the name has to be fitted in both places.
    Zalesneni(etaz, QStringLiteral("BK"), 100, 0.5);
    TVolbyTiskuZIR volby = KnizniVolby();
    volby.Jazyk = 1;
    KnizniStrana(porost, volby);
    const QStringList log = Log();
    // Looks up the font set last before the text. "Fich" has four characters and keeps size 9;
    // "Buche" has five and drops to 7.
    EXPECT_EQ(PosledniPred(log, QStringLiteral("font "), QStringLiteral("Fich")), QStringLiteral("font \"Arial CE\" 9 bold $00000000"));
    EXPECT_EQ(PosledniPred(log, QStringLiteral("font "), QStringLiteral("Buche")), QStringLiteral("font \"Arial CE\" 7 bold $00000000"));
    EXPECT_EQ(log.filter(QStringLiteral("\"Buche\"")).size(), 2) << "the species and the afforestation";
    const int yBuku = Vysky(QStringLiteral("Fich")).value(0) + mStav.h;
    // Going back a fifth of the row height from the usual text position gives the ruling, and a
    // fifteenth is then added. With h 30 and the ruling at 100, normal text stands at 106 and the
    // small name at 102.
    EXPECT_EQ(TextyVBunce(log, mStav.tx.Dr, mStav.tx.Zast, yBuku - mStav.h / 5 + mStav.h / 15), QStringList{"Buche"})
        << "fitted into the species cell from a fifteenth of the row down";
}

TEST_F(TabulkaTest, WoodQualityTakesTheDeadWoodsPlace)
{
    TPorost &porost = Porost(QStringLiteral("1"));
    Drevina(Etaz(Skupina(porost), QStringLiteral("1")), QStringLiteral("SM"), 100);
    TVolbyTiskuZIR volby = KnizniVolby();
    KnizniStrana(porost, volby);
    // First print, option off: the dead wood column lies between the stock per hectare and the
    // total stock and has a width of its own.
    EXPECT_LT(mStav.tx.ZasHa, mStav.tx.Souse);
    EXPECT_LT(mStav.tx.Souse, mStav.tx.ZasCel);
    EXPECT_TRUE(Stranky().texts(0).contains(QStringLiteral("Souše")));

    volby.Tisk_Kvality_Dreviny_Misto_Sousi = true;
    // Printing again refreshes mStav and the recorded pages, so the checks below see the new
    // layout only.
    KnizniStrana(porost, volby);
    EXPECT_EQ(mStav.tx.Souse, mStav.tx.ZasCel) << "the dead wood has no width";
    EXPECT_LT(mStav.tx.Kval, mStav.tx.ZasHa);
    const QStringList texty = Stranky().texts(0);
    EXPECT_FALSE(texty.contains(QStringLiteral("Souše")));
    EXPECT_TRUE(texty.contains(QStringLiteral("Kvalita")));
}

TEST_F(TabulkaTest, OnlyCondensedCzechPrintTitlesTheStockPerHectare)
{
    TPorost &porost = Porost(QStringLiteral("1"));
    Drevina(Etaz(Skupina(porost), QStringLiteral("1")), QStringLiteral("SM"), 100);
    TVolbyTiskuZIR volby = KnizniVolby();
    KnizniStrana(porost, volby);
    EXPECT_TRUE(Stranky().texts(0).contains(QStringLiteral("Zásoba v m3 b.k.")));
    EXPECT_TRUE(TextyVBunce(Log(), mStav.tx.ZasHa, mStav.tx.Souse, mStav.yRadku).isEmpty());
    // The list is searched for whole texts, so each of these pieces of the title has to be a
    // separately drawn text to be found.
    for (const char *text : {"Na 1", "pl.et."})
        EXPECT_FALSE(Stranky().texts(0).contains(QString::fromUtf8(text))) << text;

    volby.Zhusteny_Tisk = true;
    KnizniStrana(porost, volby);
    for (const char *text : {"Na 1", "ha", "pl.et."})
        EXPECT_TRUE(Stranky().texts(0).contains(QString::fromUtf8(text))) << text;
}

// The ruling of the table header runs between its titles: no line crosses
// the text of a title, the stock's title over its three columns included.
TEST_F(TabulkaTest, NoLineOfTheTableHeaderCrossesATitle)
{
    // Goes through the four combinations of ordinary or selection forest with normal or condensed
    // print, since each can place titles and lines differently.
    TPorost &porost = Porost(QStringLiteral("1"));
    Drevina(Etaz(Skupina(porost), QStringLiteral("1")), QStringLiteral("SM"), 100);
    for (const bool vyberovy : {false, true}) {
        // The stand is reused, so the property is set in both passes; the null string is the
        // ordinary forest.
        porost.SetPropertyAsString(QStringLiteral("Vyb_Les"), vyberovy ? QStringLiteral("A") : QString());
        for (const bool zhustene : {false, true}) {
            TVolbyTiskuZIR volby = KnizniVolby();
            volby.Zhusteny_Tisk = zhustene;
            const QStringList log = KnizniStrana(porost, volby);
            const QList<QLine> cary = Cary(log);
            for (const TRamecekTextu &t : RamecekyTextu(log)) {
                for (const QLine &c : cary) {
                    // Only vertical lines count, and only if they lie strictly inside the box and
                    // overlap its height. For a box from x 100 to 160 a line at 100 merely touches
                    // and passes, while one at 130 beside the text fails.
                    const bool skrz = c.x1() == c.x2() && c.x1() > t.box.left() && c.x1() < t.box.right() &&
                                      std::max(c.y1(), c.y2()) > t.box.top() &&
                                      std::min(c.y1(), c.y2()) < t.box.bottom();
                    EXPECT_FALSE(skrz) << t.text.toStdString() << " at x " << c.x1() << ", selection forest "
                                       << vyberovy << ", condensed " << zhustene;
                }
            }
        }
    }
}

} // namespace
