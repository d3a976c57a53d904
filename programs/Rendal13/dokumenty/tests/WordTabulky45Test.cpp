// The Word tables 4 and 5 filled from our templates.

#include "programs/Rendal13/dokumenty/WordTabulky45.h"

#include "programs/Rendal13/dokumenty/tests/KontextWordu.h"

#include "platform/text/CzechFormat.h"

namespace {

using platform::canvas::ReportRows;

const QStringList Pole{"Kategorie", "Obmyti", "Por_Plo", "Skut_Plo", "Zas_Jehl", "Zas_List", "Zas_Cel"};

// The actual area is half a unit larger, which tells the two variants apart. The stocks are 10, 20
// and 30 times the area, so the last is the sum of the other two.
QVariantList Radek(const QString &kategorie, const QString &druhe, double plocha)
{
    return {kategorie, druhe, plocha, plocha + 0.5, plocha * 10, plocha * 20, plocha * 30};
}

using WordTabulky45 = KontextWordu;

// The template's two data rows are sized to the records: n - 2 inserted,
// row 5 deleted; the note two rows below the last record.
TEST_F(WordTabulky45, TableFourSizesItsRowsToTheRecordsAndCaptionsEachCategoryOnce)
{
    struct TPripad
    {
        QList<QVariantList> radky;
        // Empty where a record repeats the category of the one before it, and also for a total
        // that stands alone.
        QStringList popisky; // column 2 of the records' rows
        // Equals max(n, 2) + 6, so one record and two records both give 8 and four give 10.
        int radku;           // rows of table 3
    };
    const TPripad pripady[] = {
        {{Radek(" ", "Cel", 5)}, {""}, 8},
        {{Radek("1", "100", 2), Radek(" ", "Cel", 5)}, {"Les hospodářský", "Celkem"}, 8},
        {{Radek("1", "100", 2), Radek("1", "120", 3), Radek("3", "100", 1), Radek(" ", "Cel", 6)},
         {"Les hospodářský", "", "Les zvl. určení", "Celkem"},
         10},
    };
    VybernyLes(true);
    for (const TPripad &p : pripady) {
        const int n = int(p.radky.size());
        ZapisTabulku4(mKontext, {Pole, p.radky}, false);
        ZapisTabulku4(mKontext, {Pole, p.radky}, true);
        const auto d = Dokument(4);
        const auto sk = Dokument(4, true);
        EXPECT_EQ(d->cellText(1, 1, 2), QStringLiteral("Zkušební"));
        ASSERT_EQ(d->rowCount(3), p.radku) << "n = " << n;
        for (int a = 1; a <= n; ++a) {
            // Record a, counted from 1, is list item a - 1 and lies in table row a + 4, below four
            // rows of headings.
            const QVariantList &r = p.radky[a - 1];
            EXPECT_EQ(d->cellText(3, a + 4, 2), p.popisky[a - 1]) << "n = " << n << ", record " << a;
            // The last record of each case is the total, and its "Cel" must not reach the rotation
            // column.
            EXPECT_EQ(d->cellText(3, a + 4, 3), a < n ? r[1].toString() : QString()) << "no rotation for the total";
            EXPECT_EQ(d->cellText(3, a + 4, 4), platform::text::formatNumber(r[2].toDouble(), 2));
            EXPECT_EQ(sk->cellText(3, a + 4, 4), platform::text::formatNumber(r[3].toDouble(), 2));
            EXPECT_EQ(d->cellText(3, a + 4, 7), platform::text::formatNumber(r[6].toDouble(), 0));
        }
        // With four records the last lies in row 8 and the note in row 10.
        EXPECT_EQ(d->cellText(3, n + 6, 1), QStringLiteral("V tabulce nejsou zahrnuty údaje výběrného lesa"));
    }
}

// Twenty records, record r with the area r: rows 6 to 17 and 24 to 27 from
// their base columns, the category totals (records 4, 8, 12, 16) nowhere.
TEST_F(WordTabulky45, TableFiveFillsTheFormsAndTheSelectionForestButNoCategoryTotal)
{
    QList<QVariantList> radky;
    // Four records share a category: 1 to 4 get "1", 5 to 8 get "2" and 17 to 20 get "5". The area
    // equals the record's number, so each cell tells which record filled it.
    for (int r = 1; r <= 20; ++r)
        radky << Radek(QString::number((r - 1) / 4 + 1), QStringLiteral("Vys"), r);
    ZapisTabulku5(mKontext, {Pole, radky}, false);
    ZapisTabulku5(mKontext, {Pole, radky}, true);
    const auto d = Dokument(5);
    const auto sablona = platform::office::WordDocument::open(CestaSablonyWordu(mKontext, 5));
    // Each entry is the row, the base column and the record expected there. Skipping every fourth
    // record moves the numbers on: record 3 is in row 8 and record 5 in row 9. Record 20 is also a
    // multiple of four but must be written, in row 27 from column 2.
    const std::tuple<int, int, int> bunky[] = {
        {6, 4, 1},   {8, 4, 3},   {9, 4, 5},   {11, 4, 7},  {12, 4, 9},  {14, 4, 11},
        {15, 3, 13}, {17, 3, 15}, {24, 3, 17}, {26, 3, 19}, {27, 2, 20},
    };
    for (const auto &[radek, sloupec, r] : bunky) {
        EXPECT_EQ(d->cellText(3, radek, sloupec), platform::text::formatNumber(r, 2)) << "row " << radek;
        // The base column holds the area and the total stock comes three columns further, 30 times
        // the area: record 1 shows 1,00 and 30.
        EXPECT_EQ(d->cellText(3, radek, sloupec + 3), platform::text::formatNumber(r * 30, 0)) << "row " << radek;
    }
    EXPECT_EQ(Dokument(5, true)->cellText(3, 27, 2), QStringLiteral("20,50"));
    // These rows lie between the two filled ranges and must keep the template's text in their
    // first column.
    for (int radek = 18; radek <= 23; ++radek)
        EXPECT_EQ(d->cellText(3, radek, 1), sablona->cellText(3, radek, 1)) << "row " << radek;
    // The tabs on both sides matter: without them "14,00" of record 14 would match as well.
    EXPECT_FALSE(d->text().contains(QStringLiteral("\t4,00\t"))) << "record 4 is a category total";
    if (const std::optional<QString> text = TextLibreOffice(5)) {
        EXPECT_TRUE(text->contains(QStringLiteral("20,00"))) << text->toStdString();
    }
}

} // namespace
