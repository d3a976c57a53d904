// The table 6 report: its pages, totals, validity, printing and its two
// routes, the preview and the bulk print.

#include "programs/Rendal13/sestavy/Tabulka6.h"
#include "programs/Rendal13/stranky/KresleniSestav.h"

#include "SestavyTestu.h"

#include "platform/canvas/Printers_f.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/SestCanvas.h"
#include "platform/data/FieldDef.h"

#include <QApplication>
#include <QWidget>

namespace {

using platform::canvas::RecordingDevice;

// The first field is also used alone, to build a table without codes, so Nazev has to stay at
// index 0. The six areas behind the code match the six sums of the total row.
const platform::data::FieldDefs Pole = {
    {QStringLiteral("Nazev"), platform::data::FieldType::String, 20},
    {QStringLiteral("Kod"), platform::data::FieldType::Integer, 4},
    {QStringLiteral("Porostni"), platform::data::FieldType::Float},
    {QStringLiteral("Bezlesi"), platform::data::FieldType::Float},
    {QStringLiteral("Jine_poz"), platform::data::FieldType::Float},
    {QStringLiteral("Porostni_v"), platform::data::FieldType::Float},
    {QStringLiteral("Bezlesi_v"), platform::data::FieldType::Float},
    {QStringLiteral("Jine_poz_v"), platform::data::FieldType::Float}};

class Tabulka6 : public SestavyTestu
{
protected:
    // `pocet` cadastral areas written from the highest code down, each of
    // 1 ha stand land.
    void Katastry(int pocet)
    {
        // The names count from 1 and the codes from 600001, both written in falling order, so "KÚ
        // 1" comes first on the page only if the report sorts by code. With 1 ha in each row the
        // sum of Porostni equals the number of rows.
        QList<QVariantList> radky;
        for (int i = pocet; i >= 1; --i)
            radky.append({QStringLiteral("KÚ %1").arg(i), 600000 + i, 1.0, 0.5, 0.0, 1.0, 0.5, 0.0});
        Tabulka(QStringLiteral("TABULKA6.DB"), Pole, radky);
    }
    // Counts the rows drawn on a page by the prefix that each area's name carries.
    [[nodiscard]] static int Radku(const QStringList &texty) { return int(texty.filter(QStringLiteral("KÚ ")).size()); }
};

TEST_F(Tabulka6, ThirtyEightRowsAPageInCodeOrderAndATotalThatDoesNotFitStandsAlone)
{
    ZapisPlatnost(QStringLiteral("2021"), QStringLiteral("2030"));
    // 74 rows split into 38 and 36, with the total below them. 75 leave 37 rows for the second
    // page, which fit there without the total, so it moves to a third page with no rows.
    for (const auto &[pocet, stranek, naPosledni] : {std::tuple{74, 2, 36}, std::tuple{75, 3, 0}}) {
        Katastry(pocet);
        const auto sestava = SestavaTabulky6(mKontext);
        ASSERT_EQ(sestava->PocetStranek(), stranek) << pocet;
        const QStringList prvni = sestava->Stranka(1, 96)->recording().texts(0);
        EXPECT_EQ(Radku(prvni), 38);
        EXPECT_EQ(prvni.filter(QStringLiteral("KÚ ")).first(), QStringLiteral("KÚ 1")) << "sorted by code";
        EXPECT_TRUE(prvni.contains(QStringLiteral("2021-2030")));
        const QStringList posledni = sestava->Stranka(stranek, 96)->recording().texts(0);
        EXPECT_EQ(Radku(posledni), naPosledni) << pocet;
        EXPECT_TRUE(posledni.contains(QStringLiteral("Celkem")));
        EXPECT_TRUE(posledni.contains(FormatReal(pocet, "7.2"))) << "the total of the stand land";
    }
    // Making the report also stores the validity in the context.
    EXPECT_EQ(mKontext.PlatnostOd, QStringLiteral("2021"));
}

TEST_F(Tabulka6, PrintingPagesTwoToThreeGivesTwoPrinterPages)
{
    Katastry(75);
    const auto sestava = SestavaTabulky6(mKontext);
    // The job's pages count from 0, so texts(0) is page 2 of the report, with rows 39 to 75, and
    // texts(1) is page 3, with the total only.
    const RecordingDevice &stranky = Vytiskni(*sestava, 2, 3);
    ASSERT_EQ(stranky.pageCount(), 2);
    EXPECT_EQ(Radku(stranky.texts(0)), 37);
    EXPECT_EQ(stranky.texts(0).filter(QStringLiteral("KÚ ")).first(), QStringLiteral("KÚ 39"));
    EXPECT_EQ(Radku(stranky.texts(1)), 0);
    EXPECT_TRUE(stranky.texts(1).contains(QStringLiteral("Celkem")));
    EXPECT_FALSE(mTiskarny->jobs().back()->setup.landscape);
}

TEST_F(Tabulka6, AnEmptyTableShowsTheHeaderAndAZeroTotalAndNoValidityReadsAsADash)
{
    // No validity is written in this test, which is why the header shows a dash.
    Katastry(0);
    const auto sestava = SestavaTabulky6(mKontext);
    // Although no page is counted, page 1 can be drawn and, unlike an empty tending areas report,
    // it has a total row.
    EXPECT_EQ(sestava->PocetStranek(), 0);
    const auto stranka = sestava->Stranka(1, 96);
    EXPECT_EQ(stranka->recording().pageSize(), QSize(816, 1152));
    const QStringList texty = stranka->recording().texts(0);
    EXPECT_TRUE(texty.contains(QStringLiteral("Tabulka 6")));
    EXPECT_TRUE(texty.contains(QStringLiteral("-")));
    EXPECT_TRUE(texty.contains(QStringLiteral("Celkem")));
    // One zero for each of the six area columns, padded to seven characters.
    EXPECT_EQ(texty.count(QStringLiteral("   0,00")), 6);
    // "Celkem" at line 18 below the header.
    const QStringList log = stranka->recording().pageLog(0);
    // The quotes pick the entry that draws exactly this text; its vertical coordinate stands
    // between a comma and a space.
    const QString celkem = log.filter(QStringLiteral("\"Celkem\"")).first();
    EXPECT_TRUE(celkem.contains(QStringLiteral(",%1 ").arg(sestava->Mira().YRadky(18)))) << celkem.toStdString();
}

TEST_F(Tabulka6, ThePreviewOpensOnceAndTheBulkPrintPrintsTheTableWhileItIsOpen)
{
    Katastry(3);
    QWidget *nahled = NahledTabulky6(mKontext);
    ASSERT_NE(nahled, nullptr);
    EXPECT_EQ(NahledTabulky6(mKontext), nullptr) << "the open preview stays";
    EXPECT_TRUE(mKontext.ExistujeSestava(QStringLiteral("SCRendal6")));
    platform::canvas::TPrinter &tiskarna = platform::canvas::Printer();
    // The caller opens and closes the document and TiskTabulky6 only adds its pages to it, so a
    // single job is expected.
    tiskarna.BeginDoc();
    EXPECT_TRUE(TiskTabulky6(mKontext));
    tiskarna.EndDoc();
    ASSERT_EQ(mTiskarny->jobs().size(), 1);
    EXPECT_TRUE(mTiskarny->jobs().back()->pages->texts(0).contains(QStringLiteral("KÚ 3")));
    // The one window is the preview opened above.
    EXPECT_EQ(mKontext.OtevrenaOkna().size(), 1) << "the bulk print leaves no window";
    nahled->close();
    // Pending events are run first, so that closing has taken full effect before the registration
    // is checked.
    QApplication::processEvents();
    EXPECT_FALSE(mKontext.ExistujeSestava(QStringLiteral("SCRendal6")));
}

TEST_F(Tabulka6, WithoutItsTableNothingOpensOrPrintsAndAFailedStartLeavesNoWindow)
{
    // No table has been written yet. The preview tells the user so, and the bulk print returns
    // false.
    EXPECT_EQ(NahledTabulky6(mKontext), nullptr);
    EXPECT_EQ(mUi->texts({platform::ui::ScriptedInteraction::Kind::Message, platform::ui::ScriptedInteraction::Kind::Error}), QStringList{QStringLiteral("Dosud nebyl proveden výpočet !!!")});
    EXPECT_FALSE(TiskTabulky6(mKontext));
    // This table exists but has no code or areas, so the start gets past the check for a missing
    // table and fails later. The report must not stay registered after that, or the last preview
    // here could not open.
    Tabulka(QStringLiteral("TABULKA6.DB"), {Pole[0]}, {{QStringLiteral("bez kódu")}});
    EXPECT_EQ(NahledTabulky6(mKontext), nullptr);
    EXPECT_FALSE(mKontext.ExistujeSestava(QStringLiteral("SCRendal6")));
    Katastry(2);
    QWidget *nahled = NahledTabulky6(mKontext);
    ASSERT_NE(nahled, nullptr) << "the report opens once its table is whole";
    nahled->close();
}

} // namespace
