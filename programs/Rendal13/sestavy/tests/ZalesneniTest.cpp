// The afforestation reports: the pages of afforestation by species and
// where its total block goes, the kinds of planned afforestation and how a
// stand group keeps to a page.

#include "programs/Rendal13/sestavy/Zalesneni.h"
#include "programs/Rendal13/stranky/KresleniSestav.h"

#include "SestavyTestu.h"

#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/SestCanvas.h"
#include "platform/data/FieldDef.h"

#include <QRegularExpression>
#include <QWidget>

#include <algorithm>


namespace {

using platform::data::FieldType;

// Dreviny fills these fields by position; a field inserted here needs a value at the same place in
// its rows.
const platform::data::FieldDefs PoleZalDre = {
    {QStringLiteral("DREV"), FieldType::String, 4},      {QStringLiteral("Kod"), FieldType::Integer},
    {QStringLiteral("Jehl"), FieldType::Boolean},        {QStringLiteral("LHC_NAZ"), FieldType::String, 80},
    {QStringLiteral("Platnost"), FieldType::String, 12}, {QStringLiteral("PlochHol"), FieldType::Float},
    {QStringLiteral("PlochVyl"), FieldType::Float},      {QStringLiteral("PlochTez"), FieldType::Float},
    {QStringLiteral("PlochCel"), FieldType::Float},      {QStringLiteral("ProcPloCel"), FieldType::Float}};

// One table holds two sorts of rows. A group row fills the fields up to PlochZal, a species row
// fills Platnost, Zp_zal, Drev, Procento and PlochDrev and leaves the designation empty.
const platform::data::FieldDefs PoleHolin = {
    {QStringLiteral("LHC_NAZ"), FieldType::String, 80}, {QStringLiteral("Platnost"), FieldType::String, 12},
    {QStringLiteral("Odd"), FieldType::Integer},        {QStringLiteral("Dil"), FieldType::String, 1},
    {QStringLiteral("Por"), FieldType::String, 1},      {QStringLiteral("Skup"), FieldType::String, 12},
    {QStringLiteral("Zp_zal"), FieldType::Integer},     {QStringLiteral("PlochZal"), FieldType::Float},
    {QStringLiteral("StareOzn"), FieldType::String, 30}, {QStringLiteral("Drev"), FieldType::String, 4},
    {QStringLiteral("Procento"), FieldType::Integer},   {QStringLiteral("PlochDrev"), FieldType::Float}};

// Both helpers replace the whole work table, so a test can go through several cases one after
// another with the same mKontext.
class Zalesneni : public SestavyTestu
{
protected:
    // `pocet` species, every other a conifer, written from the highest code
    // down; species k has 1 ha of clear area and k ha in total.
    void Dreviny(int pocet)
    {
        QList<QVariantList> radky;
        // The descending order makes the test meaningful: D1 is written last and can come first on
        // the page only if the report orders the rows by Kod. Odd codes are the conifers, and the
        // percentage is 1 for each species.
        for (int k = pocet; k >= 1; --k)
            radky.append({QStringLiteral("D%1").arg(k), k, k % 2 == 1, QStringLiteral("Horní Ves"),
                          QStringLiteral("2021-2030"), 1.0, 0.0, 0.0, double(k), 1.0});
        Tabulka(QStringLiteral("TBZalDre.DB"), PoleZalDre, radky);
    }
    // Stand groups, compartment i + 1 with the kind and the species count
    // of skupiny[i]; each species row has the kind of its group.
    void Skupiny(const QList<std::pair<int, int>> &skupiny)
    {
        QList<QVariantList> radky;
        for (int i = 0; i < skupiny.size(); ++i) {
            const auto [druh, drevin] = skupiny[i];
            // The group number is also its compartment number, so the texts S1, S2 and so on
            // identify the groups on a page. The area is 1.25 ha for each group, and the species
            // fields stay empty.
            radky.append({QStringLiteral("Horní Ves"), QStringLiteral("2021-2030"), i + 1, QStringLiteral("A"),
                          QStringLiteral("1"), QStringLiteral("S%1").arg(i + 1), druh, 1.25, QString(), QVariant(),
                          QVariant(), QVariant()});
            // The unit's name and the designation are left empty here, which is why a page
            // starting with such a row has neither to show. All species are SM, so counting that
            // text counts the species rows.
            for (int k = 0; k < drevin; ++k)
                radky.append({QString(), QStringLiteral("2021-2030"), QVariant(), QString(), QString(), QString(), druh,
                              QVariant(), QString(), QStringLiteral("SM"), 100, 1.25});
        }
        Tabulka(QStringLiteral("TBHolina.DB"), PoleHolin, radky);
    }
    // The species rows of a page.
    static int Radku(const QStringList &texty)
    {
        // The anchored pattern accepts D1 or D40 but not the heading "Dřevina", which also begins
        // with D.
        return int(texty.filter(QRegularExpression(QStringLiteral("^D\\d+$"))).size());
    }
};

// With 36 rows on the last page the total block still fits below them; with 37 it moves to a page
// of its own. 76 species make 40 + 36 rows and need two pages, 77 make 40 + 37 and need a third
// one for the total block.
TEST_F(Zalesneni, FortyRowsAPageAndTheTotalBlockMovesWhenTheLastPageHoldsThirtySevenRows)
{
    const struct
    {
        int dreviny;
        int stranek;
        // Zero means that the last page holds the total block without any species row.
        int radkuNaPosledni;
    } pripady[] = {{36, 1, 36}, {37, 2, 0}, {40, 2, 0}, {76, 2, 36}, {77, 3, 0}};
    for (const auto &p : pripady) {
        Dreviny(p.dreviny);
        const auto sestava = SestavaZalDre(mKontext);
        const QList<QStringList> stranky = TextyStranek(*sestava);
        // An assertion rather than an expectation, because first() and last() below need a page to
        // exist.
        ASSERT_EQ(stranky.size(), p.stranek) << p.dreviny;
        // The rows stay where they are when the total block moves: for 37 species the first page
        // still has all 37.
        EXPECT_EQ(Radku(stranky.first()), std::min(p.dreviny, 40)) << p.dreviny;
        // "Dřevina" is the first of six heading texts, so the first cell of the first row follows
        // six places later.
        EXPECT_EQ(stranky.first().indexOf(QStringLiteral("D1")), stranky.first().indexOf(QStringLiteral("Dřevina")) + 6)
            << "the first row after the headings, in code order";
        EXPECT_EQ(Radku(stranky.last()), p.radkuNaPosledni) << p.dreviny;
        // The total may be neither lost nor printed on both pages when it moves.
        EXPECT_EQ(stranky.last().count(QStringLiteral("Celkem")), 1) << p.dreviny;
    }
}

// Species 1 to 4 have total areas of 1, 2, 3 and 4 ha, which gives different sums for all species
// (10), the conifers (1 + 3 = 4) and the broadleaves (2 + 4 = 6).
TEST_F(Zalesneni, TheTotalsSumAllSpeciesTheConifersAndTheBroadleaves)
{
    Dreviny(4);
    const QStringList texty = TextyStranek(*SestavaZalDre(mKontext)).first();
    const int celkem = int(texty.indexOf(QStringLiteral("Celkem")));
    ASSERT_GE(celkem, 0);
    // The five numbers after "Celkem" are the clear area 4 * 1, two area columns of zeros, the
    // total area 10 and the percentage 4 * 1. The conifer line follows at offset 6 and the
    // broadleaf line at offset 9, each with its name, area and percentage.
    EXPECT_EQ(texty.mid(celkem + 1, 5),
              (QStringList{FormatReal(4, "7.2"), FormatReal(0, "7.2"), FormatReal(0, "7.2"), FormatReal(10, "7.2"),
                           FormatReal(4, "7.1")}));
    EXPECT_EQ(texty.mid(celkem + 6, 3), (QStringList{QStringLiteral("Jehličnaté"), FormatReal(4, "7.2"), FormatReal(2, "7.1")}))
        << "species 1 and 3";
    EXPECT_EQ(texty.mid(celkem + 9, 3), (QStringList{QStringLiteral("Listnaté"), FormatReal(6, "7.2"), FormatReal(2, "7.1")}));
    EXPECT_TRUE(texty.contains(QStringLiteral("Zalesnění po dřevinách")));
    EXPECT_TRUE(texty.contains(QStringLiteral("Horní Ves")));

    // No species leaves an empty table with its fields: there are no pages to print, but page 1
    // can still be drawn with its headings.
    Dreviny(0);
    const auto prazdna = SestavaZalDre(mKontext);
    EXPECT_EQ(prazdna->PocetStranek(), 0);
    const QStringList hlavicka = prazdna->Stranka(1, 96)->recording().texts(0);
    EXPECT_TRUE(hlavicka.contains(QStringLiteral("Holina [ha]")));
    EXPECT_FALSE(hlavicka.contains(QStringLiteral("Celkem"))) << "the header alone";
}

TEST_F(Zalesneni, EachKindListsTheGroupsOfItsKindsUnderItsName)
{
    // Group Sn gets kind n, so the names found on a page tell directly which kinds the report
    // took.
    Skupiny({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}});
    const struct
    {
        TDruhZalesneni druh;
        const char *nazev;
        const char *titul;
        // The last three lists share no group and together make up the first one: 1, 4 and 6, then
        // 2, then 3 and 5.
        QStringList skupiny;
    } druhy[] = {
        {TDruhZalesneni::Vse, "SCZales", "Plánované zalesnění", {"S1", "S2", "S3", "S4", "S5", "S6"}},
        {TDruhZalesneni::Holiny, "SCZalesHol", "Zalesnění holin", {"S1", "S4", "S6"}},
        {TDruhZalesneni::Vylepseni, "SCZalesVyl", "Plánované vylepšení", {"S2"}},
        {TDruhZalesneni::ZTezby, "SCZalesTez", "Zalesnění z umístěné těžby", {"S3", "S5"}},
    };
    for (const auto &d : druhy) {
        const auto sestava = SestavaZales(mKontext, d.druh);
        EXPECT_EQ(sestava->Nazev(), QString::fromLatin1(d.nazev));
        const QStringList texty = TextyStranek(*sestava).first();
        // The titles contain accented letters and need UTF-8; the report names are plain ASCII.
        EXPECT_TRUE(texty.contains(QString::fromUtf8(d.titul))) << d.nazev;
        // The pattern leaves out "SM", and the comparison also checks the order of the groups.
        EXPECT_EQ(texty.filter(QRegularExpression(QStringLiteral("^S\\d$"))), d.skupiny) << d.nazev;
        const int celkem = int(texty.indexOf(QStringLiteral("Celkem")));
        ASSERT_GE(celkem, 0) << d.nazev;
        // The total must follow the selection: 6 groups give 7.5 ha, 3 give 3.75, 2 give 2.5 and 1
        // gives 1.25.
        EXPECT_EQ(texty.value(celkem + 1), FormatReal(1.25 * d.skupiny.size(), "7.2")) << d.nazev;
    }
}

// A group shares its first line with its first species, so it takes as many lines as it has
// species. A line is 1.5 high: 37 lines from 15 reach 70.5, three more would reach 75, one more
// reaches 72.
TEST_F(Zalesneni, AStandGroupThatWouldEndBelowThePageStartsTheNextOneAndAnOverlongOneRunsOn)
{
    // 37 groups of one species fill lines 15 to 69; a group of three
    // species would end at line 75.
    QList<std::pair<int, int>> skupiny(37, {1, 1});
    skupiny.append({1, 3});
    Skupiny(skupiny);
    QList<QStringList> stranky = TextyStranek(*SestavaZales(mKontext, TDruhZalesneni::Vse));
    ASSERT_EQ(stranky.size(), 2);
    EXPECT_FALSE(stranky[0].contains(QStringLiteral("S38")));
    EXPECT_TRUE(stranky[1].contains(QStringLiteral("S38")));
    // All three species rows moved along with their group, none stayed behind on the first page.
    EXPECT_EQ(stranky[1].count(QStringLiteral("SM")), 3);
    EXPECT_TRUE(stranky[1].contains(QStringLiteral("Celkem")));

    // With one species the group ends at line 72 and the total fits below.
    skupiny.back() = {1, 1};
    Skupiny(skupiny);
    stranky = TextyStranek(*SestavaZales(mKontext, TDruhZalesneni::Vse));
    ASSERT_EQ(stranky.size(), 1);
    EXPECT_TRUE(stranky[0].contains(QStringLiteral("S38")));
    EXPECT_TRUE(stranky[0].contains(QStringLiteral("Celkem")));

    // 45 species: 40 lines on the first page, the rest without designation
    // and, starting with a species row, without the unit's name.
    Skupiny({{1, 45}});
    // A group longer than a page cannot be kept whole by moving it, so it starts at once and is
    // divided 40 + 5.
    stranky = TextyStranek(*SestavaZales(mKontext, TDruhZalesneni::Vse));
    ASSERT_EQ(stranky.size(), 2);
    EXPECT_EQ(stranky[0].count(QStringLiteral("SM")), 40);
    EXPECT_EQ(stranky[1].count(QStringLiteral("SM")), 5);
    EXPECT_FALSE(stranky[1].contains(QStringLiteral("S1")));
    EXPECT_FALSE(stranky[1].contains(QStringLiteral("Horní Ves")));
    EXPECT_TRUE(stranky[0].contains(QStringLiteral("Horní Ves")));
}

TEST_F(Zalesneni, AKindWithoutRowsShowsTheHeaderAloneAndAMissingTableOpensNothing)
{
    // These calls must come before Skupiny, while the work table does not exist yet. Both previews
    // return nullptr and leave one notice each, hence the list of two equal texts.
    EXPECT_EQ(NahledZales(mKontext, TDruhZalesneni::Vse), nullptr);
    EXPECT_EQ(NahledZalDre(mKontext), nullptr);
    EXPECT_EQ(mUi->texts({platform::ui::ScriptedInteraction::Kind::Message,
                          platform::ui::ScriptedInteraction::Kind::Error}),
              QStringList(2, QStringLiteral("Dosud nebyl proveden výpočet !!!")));
    Skupiny({{1, 1}});
    // The table has a row of kind 1 only, so the selection for kind 2 is empty although the table
    // is not.
    const auto sestava = SestavaZales(mKontext, TDruhZalesneni::Vylepseni);
    EXPECT_EQ(sestava->PocetStranek(), 0);
    const QStringList texty = sestava->Stranka(1, 96)->recording().texts(0);
    EXPECT_TRUE(texty.contains(QStringLiteral("Plocha zalesnění")));
    EXPECT_FALSE(texty.contains(QStringLiteral("Celkem")));
    QWidget *nahled = NahledZales(mKontext, TDruhZalesneni::Holiny);
    ASSERT_NE(nahled, nullptr);
    // While the view of this kind is open, a second request creates no other one and returns
    // nullptr; the open view is registered under the report's name.
    EXPECT_EQ(NahledZales(mKontext, TDruhZalesneni::Holiny), nullptr);
    EXPECT_TRUE(mKontext.ExistujeSestava(QStringLiteral("SCZalesHol")));
    // The trailing blank belongs to the expected window title.
    EXPECT_EQ(nahled->windowTitle(), QStringLiteral("LHP - Zalesnění holin "));
    nahled->close();
}

} // namespace
