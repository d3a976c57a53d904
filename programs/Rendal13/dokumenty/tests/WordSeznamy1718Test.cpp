// The Word lists 17 and 18: the rows, the subtotals and the total, a stop
// and the tables they cannot use.

#include "programs/Rendal13/dokumenty/WordSeznamy1718.h"

#include "programs/Rendal13/dokumenty/WordSeznamy.h"
#include "programs/Rendal13/dokumenty/tests/SeznamyWordu.h"
#include "programs/Rendal13/sestavy/SestavyRendalu.h"

namespace {

using platform::canvas::ReportRows;
using platform::office::BorderLine;
using platform::office::RowSide;
using platform::office::WordDocument;

// Writes documents 17 and 18 from tables made in memory and reads the saved tables back row by
// row. List 17 puts each record in one row and refuses a table without the fields it needs. List
// 18 groups its rows by key, closes each group with a subtotal and an empty row and ends with a
// total, so most checks sort the rows by kind first. In both, the data start at row 5, below four
// heading rows.
const QStringList PoleGenKl{"LHC_NAZ", "Platnost", "Okres", "Majetek",  "LesObl", "Odd", "Dil",
                            "Por",     "Skup",     "StareOzn", "Drev",  "GenKl",  "Vek", "Plocha",
                            "PlDrev",  "LVS",      "LT",    "HospSoub", "ZasobaDrev", "ObnTez"};

QVariantList GenKl(const char *odd, const QVariant &zasoba, const QVariant &tezba)
{
    return {"Zkušební", "2020-2029", "3702", "1", "16", odd, "a", "1", "1", "12a", "BK", "A", "85", 2.5,
            1.25,       "4",         "3B",   "01", zasoba, tezba};
}

using WordSeznamy1718 = SeznamyWordu;

TEST_F(WordSeznamy1718, PhenotypeClassesWithoutTheirTableOrItsNewFieldsAreToldAndWriteNoDocument)
{
    // The writer is handed a function instead of rows, so the reading happens inside it and a
    // table it cannot use ends in its message. The second function gives all fields but the last,
    // ObnTez.
    const std::function<ReportRows()> tabulky[] = {
        [this] { return RadkyPracovniTabulky(mKontext, QStringLiteral("TBGenKl.DB"), {}); },
        [] { return ReportRows(PoleGenKl.mid(0, PoleGenKl.size() - 1), {}); },
    };
    for (const auto &nacti : tabulky) {
        ZapisSestavuGenKl(mKontext, nacti, nullptr);
        EXPECT_FALSE(QFileInfo::exists(CestaDokumentuWordu(mKontext, 17)));
    }
    const QString zprava = QStringLiteral("Sestava Fenotypově hodnotné porosty\r\nvyžaduje nové položky. \r\n"
                                          "Je nutno znovu provést výpočet.");
    // One message for each of the two tables, with the same words whether the table or a field is
    // missing.
    EXPECT_EQ(Zpravy(), (QStringList{zprava, zprava}));
}

TEST_F(WordSeznamy1718, PhenotypeClassesFillEighteenColumnsAndEndWithAnEmptyRow)
{
    // The name and the validity go to the heading, and the other eighteen fields fill the columns
    // in their order.
    ZapisSestavuGenKl(
        mKontext, [] { return ReportRows(PoleGenKl, {GenKl("1", 120.4, 30.5), GenKl("2", QVariant(), QVariant())}); },
        &mPrubeh);
    const auto d = Dokument(17);
    ASSERT_EQ(d->rowCount(1), 4 + 2 + 1);
    EXPECT_EQ(d->cellText(1, 1, 1), QStringLiteral("Zkušební"));
    EXPECT_EQ(d->cellText(1, 1, 3), QStringLiteral("2020-2029"));
    const auto radek = [&](int r) {
        QStringList bunky;
        for (int c = 1; c <= 18; ++c)
            bunky << d->cellText(1, r, c);
        return bunky.join(u'|');
    };
    // Areas are padded to ten characters with two decimals, while stock and felling are whole
    // numbers. The 30.5 comes out as 30, so rounding halves up would break this row.
    EXPECT_EQ(radek(5), QStringLiteral("3702|1|16|1|a|1|1|12a|BK|A|85|      2,50|      1,25|4|3B|01|120|30"));
    EXPECT_TRUE(radek(6).endsWith(QStringLiteral("|0|0"))) << "a stock and a felling without a value";
    EXPECT_EQ(radek(7), QStringLiteral("|||||||||||||||||"));
    // The number shown is that of the records before the current one, so the first of two reads 0
    // / 2. List 18 starts from 1 instead.
    EXPECT_EQ(mPrubeh.mTexty, (QStringList{"Zapisuji sestavu 17. Záznam č.:0 / 2", "Zapisuji sestavu 17. Záznam č.:1 / 2"}));
}

const QStringList PoleVychovy{"POddel", "Oddel", "Dilec", "Porost", "PorSk", "Etaz",
                              "PloPor", "Probir", "Prorez", "Naleh", "PocZas"};

QVariantList Vychova(const QString &klic, double plocha, double probirka, double prorezavka)
{
    // The key goes in twice, as POddel and as Oddel. The document has ten columns for these eleven
    // fields, and its first column shows the compartment, so the tests can read the key from
    // there.
    return {klic, klic, "a", "1", "1", "1", plocha, probirka, prorezavka, "1", "2"};
}

ReportRows TABVYCHO(const QStringList &klice)
{
    QList<QVariantList> radky;
    for (const QString &k : klice)
        radky << Vychova(k, 1, 0.5, 0.25);
    return {PoleVychovy, radky};
}

// The keys of the subtotal rows (column 1 empty, column 2 the key), and the
// label of the total row, row by row of table 1.
struct TSouctyVychovy
{
    QStringList klice;
    QStringList celkem;
};
TSouctyVychovy SouctyVychovy(const WordDocument &d)
{
    TSouctyVychovy s;
    // A colon at the end of column 1 marks the total under either label, Celkem: or Mezisoučet:. A
    // spare row is empty in column 2 as well and is passed over, as are the data rows, whose first
    // column holds the compartment.
    for (int r = 5; r <= d.rowCount(1); ++r) {
        const QString prvni = d.cellText(1, r, 1);
        if (prvni.endsWith(u':'))
            s.celkem << prvni;
        else if (prvni.isEmpty() && !d.cellText(1, r, 2).isEmpty())
            s.klice << d.cellText(1, r, 2);
    }
    return s;
}

TEST_F(WordSeznamy1718, TendingGivesTheRowsOfEachKeyWithASubtotalAnEmptyRowAndTheTotal)
{
    ZapisSestavuVychova(mKontext,
                        ReportRows(PoleVychovy, {Vychova("1", 1.5, 1, 0.5), Vychova("1", 2.25, 0, 0.5),
                                                 Vychova("2", 3, 2, 0)}),
                        &mPrubeh);
    const auto d = Dokument(18);
    ASSERT_EQ(d->tableCount(), 1) << "the template's model table stays out";
    EXPECT_EQ(d->cellText(1, 1, 1), QStringLiteral("Zkušební"));
    EXPECT_EQ(d->cellText(1, 1, 3), QStringLiteral("2020-2029"));
    // Each of the four heading rows takes one line of the text, and each cell ends with a tab.
    // Data rows have ten cells but the rows of sums seven, which is why the area is column 6 in
    // the former and column 4 in the latter. The subtotal of key 1 is 1.5 + 2.25 = 3,75.
    const QStringList radky = d->text().split(u'\n').mid(4);
    EXPECT_EQ(radky.mid(0, 9),
              (QStringList{"1\ta\t1\t1\t1\t1,50\t1,00\t0,50\t1\t2\t", "1\ta\t1\t1\t1\t2,25\t0,00\t0,50\t1\t2\t",
                           "\t1\t\t3,75\t1,00\t1,00\t\t", "\t\t\t\t\t\t\t\t\t\t",
                           "2\ta\t1\t1\t1\t3,00\t2,00\t0,00\t1\t2\t", "\t2\t\t3,00\t2,00\t0,00\t\t",
                           "\t\t\t\t\t\t\t\t\t\t", "Celkem:\t\t\t      6,75\t      3,00\t      1,00\t\t",
                           "\t\t\t\t\t\t\t\t\t\t"}))
        << "subtotals trimmed, the total with its blanks";
    // Four heading rows, two rows of key 1 with a subtotal (7) and an empty row, one row of key 2
    // with a subtotal (10) and an empty row, the total (12) and a last empty row.
    EXPECT_EQ(d->rowCount(1), 13);
    // The borders expected are read from the template's second table, the model that does not
    // appear in the document.
    const auto sablona = WordDocument::open(CestaSablonyWordu(mKontext, 18));
    const BorderLine horni = sablona->rowBorder(2, 1, RowSide::Top);
    const BorderLine dolni = sablona->rowBorder(2, 1, RowSide::Bottom);
    // Without a real border in the template the comparisons below would hold for a row with none.
    ASSERT_NE(horni, BorderLine{});
    EXPECT_EQ(d->rowBorder(1, 7, RowSide::Top), horni);
    EXPECT_EQ(d->rowBorder(1, 10, RowSide::Bottom), dolni);
    EXPECT_EQ(d->rowBorder(1, 12, RowSide::Bottom), dolni);
    EXPECT_EQ(mPrubeh.mTexty.value(0), QStringLiteral("Zapisuji sestavu 18. Záznam č.:1 / 3"));
}

TEST_F(WordSeznamy1718, TendingComparesConsecutiveKeysSoAKeyComingBackHasItsOwnSubtotal)
{
    // The second case has the key 1 on both sides of 2. Collecting the rows by key would give two
    // subtotals there, while three are expected.
    const std::pair<QStringList, QStringList> pripady[] = {
        {{"1", "1", "2"}, {"1", "2"}},
        {{"1", "2", "1"}, {"1", "2", "1"}},
    };
    for (const auto &[klice, soucty] : pripady) {
        ZapisSestavuVychova(mKontext, TABVYCHO(klice), nullptr);
        const TSouctyVychovy s = SouctyVychovy(*Dokument(18));
        EXPECT_EQ(s.klice, soucty);
        EXPECT_EQ(s.celkem, QStringList{"Celkem:"});
    }
}

TEST_F(WordSeznamy1718, AStopInAGroupFinishesItAndLabelsTheTotalASubtotal)
{
    // The stop at 2 falls inside the first group, which has three rows. The third row is still
    // written, so the subtotal covers a whole group.
    TZastavovaciPrubeh prubeh(2);
    ZapisSestavuVychova(mKontext, TABVYCHO({"1", "1", "1", "2", "2", "3"}), &prubeh);
    const auto d = Dokument(18);
    EXPECT_EQ(SouctyVychovy(*d).klice, QStringList{"1"});
    // Four heading rows, three data rows, the subtotal and an empty row, then the closing sum and
    // an empty row. The closing sum is therefore row 10, and its area is 3 × 1.
    EXPECT_EQ(d->rowCount(1), 4 + 3 + 2 + 2);
    EXPECT_EQ(d->cellText(1, 10, 1), QStringLiteral("Mezisoučet:"));
    EXPECT_EQ(d->cellText(1, 10, 4), QStringLiteral("      3,00")) << "the groups written";
    EXPECT_TRUE(d->text().endsWith(QStringLiteral("Sestava je nedokončená.\n")));
}

TEST_F(WordSeznamy1718, AnEmptyTendingTableGivesTheHeadingAndATotalOfZeros)
{
    ZapisSestavuVychova(mKontext, ReportRows(PoleVychovy, {}), nullptr);
    const auto d = Dokument(18);
    // No group means no subtotal, so the total follows the four heading rows directly, with one
    // empty row after it.
    ASSERT_EQ(d->rowCount(1), 6);
    EXPECT_EQ(d->text().split(u'\n').mid(4, 2),
              (QStringList{"Celkem:\t\t\t      0,00\t      0,00\t      0,00\t\t", "\t\t\t\t\t\t\t\t\t\t"}));
}

TEST_F(WordSeznamy1718, TenThousandTendingRowsOverFiftyKeysKeepTheirOrder)
{
    QStringList klice;
    for (int k = 1; k <= 50; ++k)
        for (int i = 0; i < 200; ++i)
            klice << QStringLiteral("%1").arg(k, 3, 10, QLatin1Char('0'));
    // The keys run from 001 to 050 with 200 rows each, every row with an area of 1, so the total
    // has to be 10000.
    ZapisSestavuVychova(mKontext, TABVYCHO(klice), nullptr);
    const auto d = Dokument(18);
    // Each of the 50 groups adds a subtotal and an empty row to its data, and the total with its
    // empty row closes the table.
    ASSERT_EQ(d->rowCount(1), 4 + 10000 + 50 * 2 + 2);
    const TSouctyVychovy s = SouctyVychovy(*d);
    QStringList poradi = klice;
    // Removing duplicates keeps the first of each key in place, which gives the order expected of
    // the subtotals.
    poradi.removeDuplicates();
    EXPECT_EQ(s.klice, poradi);
    EXPECT_EQ(s.celkem, QStringList{"Celkem:"});
    QStringList oddeleni;
    for (int r = 5; r <= d->rowCount(1); ++r)
        if (const QString odd = d->cellText(1, r, 1); !odd.isEmpty() && !odd.endsWith(u':'))
            oddeleni << odd;
    // Comparing the compartments of all rows with the input finds a lost, doubled or moved row,
    // which the count and the subtotals alone could miss.
    EXPECT_EQ(oddeleni, klice);
    EXPECT_EQ(d->cellText(1, d->rowCount(1) - 1, 4), CisloSeznamu(10000));
}

} // namespace
