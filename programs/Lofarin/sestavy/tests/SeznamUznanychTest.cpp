// The printed list and the RTF list of the stands proposed for recognition,
// drawn from rows made in the test: page breaks by office and page length,
// the felling columns, a range printed, and the RTF blocks.

#include "programs/Lofarin/sestavy/SeznamUznanych.h"
#include "programs/Lofarin/sestavy/UGenklRTF.h"
#include "programs/Lofarin/vypocet/TGENKL.h"

#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/RecordingPrinterSystem.h"
#include "platform/canvas/Printers_f.h"
#include "platform/canvas/SestCanvas.h"
#include "platform/canvas/tests/TestFonts.h"
#include "platform/office/Rtf.h"
#include "platform/ui/ScopedInteraction.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using platform::canvas::ReportRows;

// Fixed, so that the date in the golden log and in the RTF head line does not depend on the day of
// the run.
const QDate Dnes(2026, 12, 18);

/// A row of the work table: office code and name, designation, and the
/// felling values (DR_TO, TO_PROC, MODEL).
struct TRadek
{
    int Okres;
    const char *Urad;
    int Odd;
    const char *Psk;
    // The defaults describe a row where the model holds, so a test that only counts rows can leave
    // the felling values out.
    double Tezba = 40, Procento = 20;
    bool Model = true;
};

// Turns the short test rows into full rows of the work table. Only the members of TRadek vary; the
// other values are the same in each row, so a difference between two rows on a page comes from the
// test's own data.
ReportRows Radky(const QList<TRadek> &radky)
{
    // The column names and their order come from the table's definition, and the values below are
    // looked up by name, so reordering the definition does not shift them.
    QStringList pole;
    for (const platform::data::FieldDef &f : PoleTGENKL())
        pole.append(f.name);
    QList<QVariantList> hodnoty;
    for (const TRadek &r : radky) {
        QVariantList v;
        for (const QString &p : pole) {
            const QHash<QString, QVariant> vzor{
                {QStringLiteral("LHC_KOD"), 512007},
                {QStringLiteral("LHC_NAZEV"), QStringLiteral("Horní Ves")},
                {QStringLiteral("Okres"), r.Okres},
                {QStringLiteral("Okr_Nazev"), QString::fromUtf8(r.Urad)},
                {QStringLiteral("LHP_ZORVAN"), QStringLiteral("Ing. Novák")},
                {QStringLiteral("MAJ_NAZ"), QStringLiteral("Obec Horní Ves")},
                {QStringLiteral("ODD"), r.Odd},
                {QStringLiteral("DIL"), QStringLiteral("a")},
                {QStringLiteral("POR"), QStringLiteral("1")},
                {QStringLiteral("LES_OBL"), QStringLiteral("16")},
                {QStringLiteral("L_OBL_Naz"), QStringLiteral(" Českomoravská vrchovina")},
                {QStringLiteral("PSK"), QString::fromLatin1(r.Psk)},
                {QStringLiteral("ETAZ"), QStringLiteral("1")},
                {QStringLiteral("Stary_Kod"), QStringLiteral("12a3")},
                {QStringLiteral("Fenotyp"), QStringLiteral("A")},
                {QStringLiteral("DR_ZKR"), QStringLiteral("SM ")},
                {QStringLiteral("VEK"), 95},
                {QStringLiteral("PSK_P"), 2.5},
                {QStringLiteral("ETAZ_PP"), 2.0},
                {QStringLiteral("Plocha"), 1.4},
                {QStringLiteral("LVS"), 5},
                {QStringLiteral("HS"), 245},
                {QStringLiteral("DR_ZAS_CEL"), 200.0},
                {QStringLiteral("DR_TO"), r.Tezba},
                {QStringLiteral("TO_PROC"), r.Procento},
                {QStringLiteral("MODEL"), r.Model},
                {QStringLiteral("OBMYTI"), 100},
                {QStringLiteral("OBN_DOBA"), 20},
                {QStringLiteral("LT"), QStringLiteral("5S1")},
            };
            // A field of the definition without an entry above gets an invalid QVariant, which
            // keeps the row as long as the list of names.
            v.append(vzor.value(p));
        }
        hodnoty.append(v);
    }
    return {pole, hodnoty};
}

/// Rows of one office, numbered as compartments from 1.
QList<TRadek> Uradu(int pocet, int okres = 3, const char *urad = "Benešov")
{
    // The running number goes into ODD, so a designation tells which row of the list it is: row 27
    // is drawn as 27a11a.
    QList<TRadek> radky;
    for (int i = 1; i <= pocet; ++i)
        radky.append({okres, urad, i, "1a"});
    return radky;
}

// Compares the text with a golden file line by line, or rewrites that file when SUITE_WRITE_GOLDEN
// is set. It returns void because the ASSERT macros need that, and a failed ASSERT leaves only
// this helper, not the calling test.
void PorovnejSeZlatym(const QString &text, const QString &soubor)
{
    const QString cesta = QStringLiteral(SUITE_SOURCE_DIR "/programs/Lofarin/sestavy/tests/golden/") + soubor;
    QFile file(cesta);
    if (qEnvironmentVariableIsSet("SUITE_WRITE_GOLDEN")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << cesta.toStdString();
        file.write(text.toUtf8());
        // A rewriting run compares nothing, so its pass says nothing about the output.
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << cesta.toStdString();
    const QStringList ocekavany = QString::fromUtf8(file.readAll()).split(u'\n');
    const QStringList skutecny = text.split(u'\n');
    for (qsizetype i = 0; i < std::max(ocekavany.size(), skutecny.size()); ++i)
        ASSERT_EQ(i < skutecny.size() ? skutecny[i].toStdString() : "<none>",
                  i < ocekavany.size() ? ocekavany[i].toStdString() : "<none>")
            << soubor.toStdString() << " line " << i + 1;
}

/// The data rows drawn on a page: the texts of the new designations.
QStringList Oznaceni(const platform::canvas::RecordingDevice &zaznam, int stranka)
{
    QStringList oznaceni;
    // The ending is DIL "a", POR "1" and PSK "1a" joined, so only rows with the PSK "1a" are
    // found. The old designation 12a3 does not match.
    for (const QString &t : zaznam.texts(stranka))
        if (t.endsWith(QStringLiteral("a11a")))
            oznaceni.append(t);
    return oznaceni;
}

class SeznamUznanychTest : public ::testing::Test
{
protected:
    // The fonts are set before each test body draws, so that text measuring does not depend on the
    // fonts installed on the machine.
    SeznamUznanychTest() { platform::canvas::tests::useTestFonts(); }
};

// Checks the whole drawing of one page against the golden log. The three rows cover a percentage,
// an empty pair of felling columns and a volume with decimals.
TEST_F(SeznamUznanychTest, APageDrawsTheHeadTheColumnBlockAndItsRows)
{
    const auto sestava = SeznamUznanych(
        Radky({{3, "Benešov", 1, "1 a", 40, 20, true}, {3, "Benešov", 2, "2a", 0, 20, false},
               {3, "Benešov", 3, "1a", 35.5, 0, false}}),
        Dnes);
    ASSERT_EQ(sestava->PocetStranek(), 1);
    const auto stranka = sestava->Stranka(1, 96);
    PorovnejSeZlatym(stranka->log(), QStringLiteral("SeznamUznanych.log"));
}

TEST_F(SeznamUznanychTest, OnlyTheFellingColumnTheModelChoosesIsFilled)
{
    // The percentage when the model holds and it is not 0; else the volume
    // when it is not 0; a volume of 0 leaves both columns empty.
    const auto sestava = SeznamUznanych(Radky({{3, "Benešov", 1, "1a", 40, 20, true},
                                               {3, "Benešov", 2, "1a", 0, 20, false},
                                               {3, "Benešov", 3, "1a", 35.5, 0, false},
                                               {3, "Benešov", 4, "1a", 0, 0, true}}),
                                        Dnes);
    // The counts below compare whole texts, so "0" does not match the 0 within "200" or "20".
    const QStringList texty = sestava->Stranka(1, 96)->recording().texts(0);
    // Rows 1 and 2 both carry 20 %, but only row 1 has the model, hence a single match.
    EXPECT_EQ(texty.count(QStringLiteral("20")), 1);
    EXPECT_EQ(texty.count(QStringLiteral("35,5")), 1);
    EXPECT_EQ(texty.count(QStringLiteral("0")), 0);
    EXPECT_EQ(texty.count(QStringLiteral("40")), 0) << "the volume stays out when the model holds";
}

// A page holds 26 rows, so the 27th opens a second page, while a change of office opens one
// however few rows came before it.
TEST_F(SeznamUznanychTest, PagesBreakAfter26RowsAndBetweenOffices)
{
    // Each case pairs the rows with the expected number of rows per page; the length of NaStranku
    // is thus the expected number of pages.
    const struct
    {
        QList<TRadek> Radky;
        QList<int> NaStranku;
    } pripady[] = {
        {Uradu(26), {26}},
        {Uradu(27), {26, 1}},
        {Uradu(2, 3, "Benešov") + Uradu(2, 4, "Kolín"), {2, 2}},
        {{}, {}},
    };
    for (const auto &p : pripady) {
        const auto sestava = SeznamUznanych(Radky(p.Radky), Dnes);
        ASSERT_EQ(sestava->PocetStranek(), p.NaStranku.size()) << p.Radky.size() << " rows";
        // Stranka counts pages from 1, but each call is read as a recording of its own whose only
        // page looked at is 0. With no rows the loop does not run.
        for (int s = 1; s <= sestava->PocetStranek(); ++s)
            EXPECT_EQ(Oznaceni(sestava->Stranka(s, 96)->recording(), 0).size(), p.NaStranku.at(s - 1))
                << "page " << s << " of " << p.Radky.size() << " rows";
    }
}

// An empty table counts 0 pages, yet page 1 can still be asked for and drawn, which gives the head
// and the column block without any row.
TEST_F(SeznamUznanychTest, AnEmptyTableShowsTheHeadAndTheColumnBlockWithoutRows)
{
    const auto sestava = SeznamUznanych(Radky({}), Dnes);
    EXPECT_EQ(sestava->PocetStranek(), 0);
    const QStringList texty = sestava->Stranka(1, 96)->recording().texts(0);
    EXPECT_TRUE(texty.contains(QStringLiteral("Seznam porostů navržených k uznání ke sklizni osiva lesních dřevin")));
    EXPECT_TRUE(texty.contains(QStringLiteral("Návrh výše obnovní těžby")));
    EXPECT_FALSE(texty.contains(QStringLiteral("12a3")));
}

// Printing pages 2 to 3 of 5 has to give a job of two pages that still carry their own numbers and
// rows, which shows that the rows of page 1 were passed over and not printed.
TEST_F(SeznamUznanychTest, PrintingARangeLaysOutTheEarlierPagesAndSendsOnlyTheRange)
{
    const platform::ui::ScopedInteraction ui;
    // The test keeps its own shared pointer to read the recorded job after printing.
    auto tiskarny = std::make_shared<platform::canvas::RecordingPrinterSystem>(
        QStringList{QStringLiteral("Tiskárna")}, QStringLiteral("Tiskárna"));
    platform::canvas::installPrinterSystem(tiskarny);
    // 26 * 4 + 1 = 105 rows fill four pages and leave one row for the fifth.
    const auto sestava = SeznamUznanych(Radky(Uradu(26 * 4 + 1)), Dnes);
    ASSERT_EQ(sestava->PocetStranek(), 5);
    platform::canvas::TiskniRozsah(*sestava, 2, 3);
    ASSERT_EQ(tiskarny->jobs().size(), 1);
    const platform::canvas::RecordingDevice &stranky = *tiskarny->jobs().front()->pages;
    ASSERT_EQ(stranky.pageCount(), 2);
    for (int s = 0; s < 2; ++s) {
        // Index s in the job is page s + 2 of the list; its number is drawn padded to four
        // characters, so page 2 is "   2".
        EXPECT_TRUE(stranky.texts(s).contains(QStringLiteral("%1").arg(s + 2, 4))) << "page number " << s + 2;
        // The first row of the page at index 0 is 26 * 1 + 1 = 27, and at index 1 it is 26 * 2 + 1
        // = 53.
        EXPECT_EQ(Oznaceni(stranky, s).front(), QStringLiteral("%1a11a").arg(26 * (s + 1) + 1));
    }
    // The installed printer system outlives the test body, so it is replaced before the next test
    // runs.
    platform::canvas::installPrinterSystem(std::make_shared<platform::canvas::NoPrinterSystem>());
}

TEST_F(SeznamUznanychTest, TheRtfListHasABlockPerOfficeCodeAndWritesAZeroVolume)
{
    // Two codes of one name give two blocks; a volume of 0 without the
    // model is written.
    const platform::office::RtfLines dokument =
        VytvorUznane(Radky({{3, "Benešov", 1, "1a", 0, 20, false}, {4, "Benešov", 2, "1a", 40, 20, true}}), Dnes);
    QStringList texty;
    for (const platform::office::RtfLine &r : dokument.lines())
        texty.append(r.text);
    EXPECT_EQ(texty.count(QStringLiteral("Seznam porostů navržených k uznání ke sklizni osiva lesních dřevin")), 2);
    // The 0 before the last tab is the volume and the empty end is the percentage; in the next
    // line it is the other way round. Areas are padded to six characters, so 2.5 becomes two
    // spaces and 2,50.
    EXPECT_TRUE(texty.contains(QStringLiteral("12a3\t1a11a\tA\tSM \t95\t  2,50\t  1,40\t5\t245\t200\t0\t")));
    EXPECT_TRUE(texty.contains(QStringLiteral("12a3\t2a11a\tA\tSM \t95\t  2,50\t  1,40\t5\t245\t200\t\t20")));
    EXPECT_TRUE(texty.contains(QStringLiteral("Návrh zpracoval:\tIng. Novák\tDne:\t18.12.2026")));
    // The same two rows drawn as the printed list stay on one page, because both offices are named
    // Benešov although their codes are 3 and 4.
    const auto sestava = SeznamUznanych(
        Radky({{3, "Benešov", 1, "1a", 0, 20, false}, {4, "Benešov", 2, "1a", 40, 20, true}}), Dnes);
    EXPECT_EQ(sestava->PocetStranek(), 1) << "the printed list breaks by office name";
}

} // namespace
