// The area table's left and right pages and its summary: one pagination for
// both sides, carried rows, empty zero cells, the measure and no row below
// the page's last line.

#include "programs/Rendal13/sestavy/PlochovaTabulka.h"
#include "programs/Rendal13/stranky/KresleniSestav.h"

#include "SestavyTestu.h"

#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/SestCanvas.h"
#include "platform/data/FieldDef.h"

#include <QRegularExpression>

namespace {

using platform::data::FieldType;

// Checks the area table reports by reading back what they drew. A test writes a small table,
// builds the report, and searches the recorded page for texts, their line positions and, for
// version A, the rules. This function gives the fields of TABPLOCH.DB, and Oddeleni fills that
// table with compartments whose areas can be told apart by value. The summary and version A tests
// describe their own smaller tables. A table has to be written before its report is built.
platform::data::FieldDefs PoleTabPloch()
{
    platform::data::FieldDefs pole = {{QStringLiteral("TOdd"), FieldType::Integer, 4},
                                      {QStringLiteral("Vlastnik"), FieldType::String, 8},
                                      {QStringLiteral("Katastr"), FieldType::String, 9},
                                      {QStringLiteral("Odd"), FieldType::Integer, 4},
                                      {QStringLiteral("Dil"), FieldType::String, 1},
                                      {QStringLiteral("Por"), FieldType::String, 1}};
    for (int k = 1; k <= 7; ++k)
        pole.append({QStringLiteral("Kat%1").arg(k), FieldType::String, 3});
    for (const char *jmeno : {"Plo", "Vymera"})
        for (int k = 1; k <= 7; ++k)
            pole.append({QString::fromLatin1(jmeno) + QString::number(k), FieldType::Float});
    for (const char *jmeno : {"KodBe", "KodJOP", "KultJOP"})
        pole.append({QString::fromLatin1(jmeno), FieldType::Integer, 4});
    for (const char *jmeno : {"PloBe", "VymeraBe", "PloJOP", "VymeraJOP", "CelPlo", "CelVymera"})
        pole.append({QString::fromLatin1(jmeno), FieldType::Float});
    return pole;
}

class PlochovaTabulka : public SestavyTestu
{
protected:
    // Compartments of the given numbers of stands, each closed by its sum
    // row; stand k of compartment o has the stand area o × 100 + k and
    // measures of ten times that, in category 1.
    void Oddeleni(const QList<int> &porostu)
    {
        const platform::data::FieldDefs pole = PoleTabPloch();
        QList<QVariantList> radky;
        const auto radek = [&](int odd, const QString &katastr, const QString &vlastnik, const QString &por,
                               double plocha) {
            // Values go by position, one per field; what is not set below stays an invalid
            // QVariant.
            QVariantList r(pole.size());
            // Finds the field by name, so the order in PoleTabPloch may change freely. A name that
            // is not there is passed over silently and its cell stays unset.
            const auto nastav = [&](const char *jmeno, const QVariant &hodnota) {
                for (int i = 0; i < pole.size(); ++i)
                    if (pole[i].name == QLatin1String(jmeno))
                        r[i] = hodnota;
            };
            nastav("TOdd", odd);
            nastav("Katastr", katastr);
            nastav("Vlastnik", vlastnik);
            nastav("Odd", odd);
            nastav("Dil", QStringLiteral("A"));
            nastav("Por", por);
            nastav("Kat1", QStringLiteral("10a"));
            nastav("Plo1", plocha);
            nastav("Vymera1", 10 * plocha);
            // The stand's whole area lies in category 1, so its total equals Plo1. The left and
            // right pages can therefore be matched by the same number.
            nastav("CelPlo", plocha);
            nastav("CelVymera", 10 * plocha);
            // Stored zeros, as opposed to the cells left unset, give the zero cell test something
            // that could be printed as 0.
            for (const char *nula : {"Plo2", "KodBe", "PloBe", "KodJOP", "PloJOP", "KultJOP"})
                nastav(nula, 0);
            radky.append(r);
        };
        for (int odd = 1; odd <= porostu.size(); ++odd) {
            double soucet = 0;
            // Por holds one character, so the stand number is cut to its last digit: stand 12
            // becomes "2". The area, 112 in compartment 1, still tells the stands apart.
            for (int k = 1; k <= porostu[odd - 1]; ++k) {
                radek(odd, QStringLiteral("600011"), QStringLiteral("101"), QString::number(k % 10), odd * 100 + k);
                soucet += odd * 100 + k;
            }
            // The sum row is marked by the words in Katastr and Vlastnik and has an empty Por. Two
            // stands in compartment 1 give it 101 + 102 = 203.
            radek(odd, QStringLiteral("Součet"), QStringLiteral("oddělení"), QString(), soucet);
        }
        Tabulka(QStringLiteral("TABPLOCH.DB"), pole, radky);
    }
    // The texts of a page by their line's top, in device units.
    static QMultiMap<int, QString> TextyPodleRadku(const platform::canvas::RecordingDevice &stranky, int stranka)
    {
        // Matches a recorded text entry: position across, position down, then the text in quotes.
        // The last group runs to the final quote, so quotes inside a text are kept.
        static const QRegularExpression text(QStringLiteral("^text (-?\\d+),(-?\\d+) \"(.*)\"$"));
        // A multimap, since several cells of a row share one vertical position.
        QMultiMap<int, QString> texty;
        for (const QString &radek : stranky.pageLog(stranka))
            if (const auto shoda = text.match(radek); shoda.hasMatch())
                texty.insert(shoda.captured(2).toInt(), shoda.captured(3));
        return texty;
    }
};

TEST_F(PlochovaTabulka, BothSidesHoldTheSameStandsOnEveryPageAndNoRowReachesThePageNumber)
{
    ZapisPlatnost(QStringLiteral("2021"), QStringLiteral("2030"));
    // Makes 80 stands and 5 sum rows, enough for more than two pages, with compartments of uneven
    // length so that page breaks fall inside them.
    Oddeleni({12, 30, 9, 25, 4});
    const auto leva = SestavaPloTab(mKontext, true, false);
    const auto prava = SestavaPloTab(mKontext, false, false);
    ASSERT_GT(leva->PocetStranek(), 2);
    // Asserted, not just expected, because the loop below asks both reports for the same page
    // numbers.
    ASSERT_EQ(prava->PocetStranek(), leva->PocetStranek());
    for (int stranka = 1; stranka <= leva->PocetStranek(); ++stranka) {
        // Stranka counts pages from 1, while the recording it returns holds that one page at index
        // 0.
        const auto l = leva->Stranka(stranka, 96);
        const auto p = prava->Stranka(stranka, 96);
        const QMultiMap<int, QString> vlevo = TextyPodleRadku(l->recording(), 0);
        const QMultiMap<int, QString> vpravo = TextyPodleRadku(p->recording(), 0);
        const int dole = leva->Mira().YRadky(76.5);
        int radku = 0;
        for (auto it = vlevo.cbegin(); it != vlevo.cend(); ++it) {
            if (it.value().startsWith(QStringLiteral("Stránka číslo:")))
                continue;
            EXPECT_LE(it.key(), dole) << it.value().toStdString() << " on page " << stranka;
            // A stand row's area on the left, its total stand area in the same line on the right.
            if (it.value().endsWith(QStringLiteral(",00")) && it.key() > leva->Mira().YRadky(19)) {
                EXPECT_TRUE(vpravo.values(it.key()).contains(it.value())) << it.value().toStdString();
                ++radku;
            }
        }
        // Without this the check above would pass on a page where no area cell was found.
        EXPECT_GT(radku, 0);
        EXPECT_TRUE(vlevo.values(leva->Mira().YRadky(79)).contains(QStringLiteral("Stránka číslo:  %1").arg(stranka)));
    }
}

TEST_F(PlochovaTabulka, ACompartmentEndingOnAFullPageOpensTheNextWithItsLastStandAndSumRows)
{
    // Gives 38 rows, indexes 0 to 36 for the stands and 37 for the sum.
    Oddeleni({37});
    const auto leva = SestavaPloTab(mKontext, true, false);
    QList<std::array<int, 3>> stranky;
    for (const TStrankaSkupin &s : StrankyPloTab(leva->Radky()))
        stranky.append({s.Zacatek, s.PrvniVlastni, s.PosledniVlastni});
    // The first page has 36 rows of its own. The second owns rows 36 and 37, yet its Zacatek is 0,
    // the start of the compartment, so the carried rows are walked again without being drawn.
    EXPECT_EQ(stranky, (QList<std::array<int, 3>>{{0, 0, 35}, {0, 36, 37}}));
    for (const bool strana : {true, false}) {
        const auto sestava = SestavaPloTab(mKontext, strana, false);
        ASSERT_EQ(sestava->PocetStranek(), 2);
        const QStringList druha = sestava->Stranka(2, 96)->recording().texts(0);
        // Stand 37 has the area 137 and must be here; 136 is row 35, the last of the first page,
        // and must not be repeated.
        EXPECT_TRUE(druha.contains(FormatReal(137, "7.2"))) << "the last stand, left " << strana;
        EXPECT_FALSE(druha.contains(FormatReal(136, "7.2")));
        // The areas 101 to 137 add up to 4403, so the sum row has to show the whole compartment
        // and not just the part on this page.
        double soucet = 0;
        for (int k = 101; k <= 137; ++k)
            soucet += k;
        EXPECT_TRUE(druha.contains(FormatReal(soucet, "7.2"))) << "the sum row, left " << strana;
        EXPECT_EQ(druha.count(QStringLiteral("Kategorie a subkategorie")), strana ? 1 : 0)
            << "the header's heading only: no category row on a continued page";
    }
}

TEST_F(PlochovaTabulka, ZeroCellsStayEmptyAndTheMeasureSwitchesEveryAreaAndWord)
{
    Oddeleni({2});
    for (const bool vymery : {false, true})
        for (const bool strana : {true, false}) {
            const QStringList texty = SestavaPloTab(mKontext, strana, vymery)->Stranka(1, 96)->recording().texts(0);
            // The comparison is with whole texts, so a value that merely contains a zero does not
            // match; a cell showing a bare zero would.
            EXPECT_FALSE(texty.contains(FormatReal(0, "7.2"))) << vymery << strana;
            EXPECT_FALSE(texty.contains(FormatInt(0, 5))) << vymery << strana;
            // Stand 1 has the area 101 and the measure 1010, so the number found shows which of
            // the two the report took.
            EXPECT_TRUE(texty.contains(FormatReal(vymery ? 1010 : 101, "7.2"))) << vymery << strana;
            const QString slovo = strana ? QStringLiteral("Porostní půda - ") + (vymery ? QStringLiteral("výměra") : QStringLiteral("plocha"))
                                         : (vymery ? QStringLiteral("Výměra") : QStringLiteral("Plocha"));
            EXPECT_TRUE(texty.contains(slovo)) << slovo.toStdString();
        }
}

TEST_F(PlochovaTabulka, TheSummaryCarriesTheLastThreeRowsOfACadastralAreaEndingBelowTheLastLine)
{
    const platform::data::FieldDefs pole = {{QStringLiteral("Katastr"), FieldType::String, 9},
                                            {QStringLiteral("Vlastnik"), FieldType::String, 8},
                                            {QStringLiteral("Kateg"), FieldType::String, 6},
                                            {QStringLiteral("PorPlo"), FieldType::Float},
                                            {QStringLiteral("PorVymera"), FieldType::Float},
                                            {QStringLiteral("Katastr_jmeno"), FieldType::String, 40}};
    QList<QVariantList> radky;
    // Area and measure follow the row index: row 39 has 39 and 390. Row 0 gets 0.001, which is not
    // zero but vanishes at two decimals, to show that such a cell is left empty too.
    for (int i = 0; i < 43; ++i)
        radky.append({QStringLiteral("600011"), QString::number(100 + i), QStringLiteral("10a"), i == 0 ? 0.001 : i,
                      10.0 * i, QStringLiteral("Horní Ves")});
    Tabulka(QStringLiteral("TABPLOSU.DB"), pole, radky);
    const auto sestava = SestavaPloTabSum(mKontext, false);
    QList<std::array<int, 3>> stranky;
    for (const TStrankaSkupin &s : StrankyPloTabSum(sestava->Radky()))
        stranky.append({s.Zacatek, s.PrvniVlastni, s.PosledniVlastni});
    // Of the 43 rows, 40 belong to the first page and rows 40 to 42 to the second, which still
    // starts its walk at row 0 because all share one cadastral area.
    EXPECT_EQ(stranky, (QList<std::array<int, 3>>{{0, 0, 39}, {0, 40, 42}}));
    ASSERT_EQ(sestava->PocetStranek(), 2);
    const QStringList prvni = sestava->Stranka(1, 96)->recording().texts(0);
    EXPECT_FALSE(prvni.contains(FormatReal(0.001, "8.2"))) << "0.001 stays empty";
    // Row 39 is the last of the first page, so its area must be there.
    EXPECT_TRUE(prvni.contains(FormatReal(39, "8.2")));
    const QStringList druha = sestava->Stranka(2, 96)->recording().texts(0);
    // The code of the cadastral area is printed on the three rows the page owns; the rows walked
    // before them leave no text.
    EXPECT_EQ(druha.filter(QStringLiteral("600011")).size(), 3);
    EXPECT_TRUE(SestavaPloTabSum(mKontext, true)->Stranka(1, 96)->recording().texts(0).contains(FormatReal(390, "8.2")))
        << "the measures";
}

TEST_F(PlochovaTabulka, VersionABoxesEverySumRowAndTurnsItsDesignationHeadings)
{
    platform::data::FieldDefs pole = {{QStringLiteral("Katastr"), FieldType::String, 9},
                                      {QStringLiteral("Vlastnik"), FieldType::String, 8},
                                      {QStringLiteral("Odd"), FieldType::Integer, 4},
                                      {QStringLiteral("Dil"), FieldType::String, 1},
                                      {QStringLiteral("Por"), FieldType::String, 1},
                                      {QStringLiteral("Kat"), FieldType::String, 3},
                                      {QStringLiteral("Plo"), FieldType::Float},
                                      {QStringLiteral("Vymera"), FieldType::Float}};
    QList<QVariantList> radky;
    // Four compartments of ten stands and a sum row make 44 rows. The stored sum is the
    // compartment number times 1000, not what the stands add up to (101 to 110 make 1055); the
    // checks below use the position of the sum row, not its value.
    for (int odd = 1; odd <= 4; ++odd) {
        for (int k = 1; k <= 10; ++k)
            radky.append({QStringLiteral("600011"), QStringLiteral("101"), odd, QStringLiteral("A"),
                          QString::number(k % 10), QStringLiteral("10a"), odd * 100.0 + k, 0.0});
        radky.append({QStringLiteral("Součet"), QStringLiteral("oddělení"), odd, QString(), QString(), QString(),
                      odd * 1000.0, 0.0});
    }
    Tabulka(QStringLiteral("TABPLOCHA.DB"), pole, radky);
    const auto sestava = SestavaPloTabSirka(mKontext, false);
    ASSERT_EQ(sestava->PocetStranek(), 3);
    const QList<TStrankaSkupin> stranky = StrankyPloTabSirka(sestava->Radky());
    // Here a page does not go back to the start of its compartment, unlike in the two tables
    // tested above.
    EXPECT_EQ(stranky[1].Zacatek, stranky[0].PosledniVlastni + 1) << "a page starts at its own first row";
    EXPECT_EQ(sestava->Radky().value(stranky[1].Zacatek, u"Odd"), sestava->Radky().value(stranky[1].Zacatek - 1, u"Odd"))
        << "a block continues on the next page";
    int souctu = 0;
    for (int stranka = 1; stranka <= sestava->PocetStranek(); ++stranka) {
        const auto zaznam = sestava->Stranka(stranka, 96);
        EXPECT_EQ(zaznam->recording().pageSize(), QSize(1152, 816));
        const QStringList log = zaznam->recording().pageLog(0);
        const platform::canvas::TOMira &m = sestava->Mira();
        // The width the thick pen has in the log, converted by the report's own measure so that
        // both are rounded alike.
        const int tluste = m.Palce(0.023622047244094488);
        // The thick rules from c1 to c17 and the tops of the sum rows.
        QList<int> tlusteCary, soucty;
        // The log is read in order, and a pen entry holds for the lines after it until the next
        // pen entry. The space after the width keeps a pen of 2 from matching one of 20.
        bool tlustePero = false;
        static const QRegularExpression cara(QStringLiteral("^line (\\d+),(\\d+) (\\d+),(\\d+)$"));
        static const QRegularExpression text(QStringLiteral("^text -?\\d+,(-?\\d+) \"Součet\"$"));
        for (const QString &radek : log) {
            if (radek.startsWith(QStringLiteral("pen ")))
                tlustePero = radek.startsWith(QStringLiteral("pen %1 ").arg(tluste));
            // Counts a line when it is drawn with the thick pen, is horizontal and spans the
            // table's full width; shorter rules and vertical ones are left out.
            if (const auto s = cara.match(radek); s.hasMatch() && tlustePero && s.captured(2) == s.captured(4)
                                                   && s.captured(1).toInt() == m.XPalce(1.0)
                                                   && s.captured(3).toInt() == m.XPalce(10.6))
                tlusteCary << s.captured(2).toInt();
            if (const auto s = text.match(radek); s.hasMatch())
                soucty << s.captured(1).toInt();
        }
        for (const int y : soucty) {
            // One row step in device units, taken as a difference so that any offset of the first
            // line drops out.
            const int vyska = m.YRadky(1.5) - m.YRadky(0);
            const auto mezi = [&](int od, int po) {
                return std::any_of(tlusteCary.begin(), tlusteCary.end(), [&](int c) { return c > od && c <= po; });
            };
            // With a step of 20 and a sum row at 300, one thick rule must lie above 280 and up to
            // 300, and another above 320 and up to 340. The ranges leave room for the exact
            // placing of the rule within a step.
            EXPECT_TRUE(mezi(y - vyska, y)) << "a separator above the sum row at " << y;
            EXPECT_TRUE(mezi(y + vyska, y + 2 * vyska)) << "a separator below the sum row at " << y;
            ++souctu;
        }
        EXPECT_TRUE(log.join(u'\n').contains(QStringLiteral("turned 90")));
        const QStringList texty = zaznam->recording().texts(0);
        for (const char *nadpis : {"Oddělení", "Dílec", "Porost"})
            EXPECT_TRUE(texty.contains(QString::fromUtf8(nadpis))) << nadpis;
    }
    // Counted over all pages, so a sum row lost or drawn twice at a page break would show here.
    EXPECT_EQ(souctu, 4);
    EXPECT_TRUE(SestavaPloTabSirka(mKontext, true)->Stranka(1, 96)->recording().texts(0).contains(QStringLiteral("výměra")));
}

} // namespace
