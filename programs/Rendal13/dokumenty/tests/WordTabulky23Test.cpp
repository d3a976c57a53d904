// The Word tables 2 and 3 filled from our templates.

#include "programs/Rendal13/dokumenty/WordTabulky23.h"

#include "programs/Rendal13/dokumenty/tests/KontextWordu.h"

#include "platform/office/ZipArchive.h"

namespace {

using platform::canvas::ReportRows;

// The tests rely on these positions: a value in a record is its base plus the field's index.
// Plo_Por_Jehl is 5, Plo_Skut_Jehl 6, Plo_Por_List 10, Plo_Tez 12, Zakm 13 and ZakmSkut 14, so a
// number found in a cell names the field it came from.
const QStringList PoleTabulky2{"Kateg",        "Vek_st",   "Zas_Jehl", "TO_Jehl",      "TV_Jehl",
                               "Plo_Por_Jehl", "Plo_Skut_Jehl", "Zas_List", "TO_List", "TV_List",
                               "Plo_Por_List", "Plo_Skut_List", "Plo_Tez",  "Zakm",    "ZakmSkut"};

// A row of TABULKA2 whose values are `zaklad` + the field's position.
QVariantList RadekTabulky2(const QString &kateg, const QString &stupen, double zaklad)
{
    // The two texts take positions 0 and 1, so the numbers start at index 2.
    QVariantList r{kateg, stupen};
    for (qsizetype i = 2; i < PoleTabulky2.size(); ++i)
        r << zaklad + double(i);
    return r;
}

// One category as five records: the clear areas, three age degrees and the total. With base 1000,
// degree 1 has its conifer stock at 1000 + 100 + 2 = 1102.
QList<QVariantList> RadkyKategorie(const QString &kateg, double zaklad)
{
    QList<QVariantList> radky{RadekTabulky2(kateg, QStringLiteral("Hol"), zaklad)};
    // The degree times 100 is added to the base. "Cel" is no number and toInt() gives 0 for it, so
    // the total carries the same values as the "Hol" record.
    for (const QString stupen : {"1", "7", "17", "Cel"})
        radky << RadekTabulky2(kateg, stupen, zaklad + stupen.toInt() * 100);
    return radky;
}

// Categories 1 and C with areas, category 2 with none: two copies of the
// template, one page break between them.
ReportRows Tabulka2()
{
    QList<QVariantList> radky;
    radky << RadkyKategorie(QStringLiteral("1"), 0);
    // Each record is taken as a copy, its numbers are cleared and the copy is appended. Category 2
    // is therefore present in the data with all its records and must be left out for its zero
    // areas, not for being absent.
    for (QVariantList r : RadkyKategorie(QStringLiteral("2"), 0)) {
        for (qsizetype i = 2; i < r.size(); ++i)
            r[i] = 0.0;
        radky << r;
    }
    // The base of 1000 keeps the values of category C apart from those of category 1, so a cell
    // filled in the wrong copy of the template is noticed.
    radky << RadkyKategorie(QStringLiteral("C"), 1000);
    return {PoleTabulky2, radky};
}

using WordTabulky23 = KontextWordu;

// Both variants are written from the same records before either is read back, so the checks also
// show that the second write leaves the first document as it was.
TEST_F(WordTabulky23, TableTwoGivesAPagePerCategoryWithAnAreaAndBreaksOnlyBetweenThem)
{
    VybernyLes(true);
    const ReportRows radky = Tabulka2();
    ZapisTabulku2(mKontext, radky, false);
    ZapisTabulku2(mKontext, radky, true);
    const auto d = Dokument(2);
    // Each copy has three tables: 1 to 3 belong to category 1 and 4 to 6 to category C. Table 5 is
    // thus the caption and table 6 the data of the second copy.
    ASSERT_EQ(d->tableCount(), 6) << "categories 1 and C, not 2";
    EXPECT_EQ(d->cellText(1, 1, 2), QStringLiteral("Zkušební"));
    EXPECT_EQ(d->cellText(1, 1, 3), QStringLiteral("2020-2029"));
    EXPECT_EQ(d->cellText(2, 2, 2), QStringLiteral("Les hospodářský"));
    EXPECT_EQ(d->cellText(5, 2, 2), QStringLiteral("Celkem"));
    // Degree 1: block rows 2 to 11, column 5; degree 7: rows 13 to 22; 17
    // and the total in the third block, columns 9 and 10.
    EXPECT_EQ(d->cellText(3, 2, 5), QStringLiteral("102")) << "stock of conifers";
    // Degree 1 adds 100 and Plo_Por_Jehl stands at position 5, hence 105.
    EXPECT_EQ(d->cellText(3, 5, 5), QStringLiteral("105,00")) << "stand area of conifers";
    EXPECT_EQ(d->cellText(3, 10, 4), QStringLiteral("112,00")) << "felling area a cell to the left";
    EXPECT_EQ(d->cellText(3, 11, 4), QStringLiteral("113,00"));
    EXPECT_EQ(d->cellText(3, 13, 5), QStringLiteral("702"));
    // 17 * 100 + 10, where 10 is the position of Plo_Por_List.
    EXPECT_EQ(d->cellText(3, 31, 9), QStringLiteral("1710,00")) << "degree 17, the area of broadleaves";
    EXPECT_EQ(d->cellText(3, 24, 10), QStringLiteral("2")) << "the total row in column 10 of the third block";
    // Position 5 over base 0: the cell shows the conifer field alone, without the 10 of the
    // broadleaves.
    EXPECT_EQ(d->cellText(3, 34, 4), QStringLiteral("5,00")) << "the clear areas";
    EXPECT_EQ(d->cellText(3, 34, 5), QStringLiteral("V tabulce nejsou zahrnuty údaje výběrného lesa"));
    EXPECT_EQ(d->cellText(6, 2, 5), QStringLiteral("1102")) << "the second copy keeps its own tables";

    const auto sk = Dokument(2, true);
    // Position 6 in place of 5, and below it 14 in place of 13: the actual variant swaps the area
    // and the stocking, while the stock stays at 102.
    EXPECT_EQ(sk->cellText(3, 5, 5), QStringLiteral("106,00")) << "the actual area";
    EXPECT_EQ(sk->cellText(3, 11, 4), QStringLiteral("114,00")) << "the actual stocking";
    EXPECT_EQ(sk->cellText(3, 2, 5), QStringLiteral("102"));
    EXPECT_TRUE(sk->cellText(3, 5, 2).contains(u"skutečná"));

    // The page break is looked for in the XML of the document itself, since the cell texts cannot
    // show it. Two copies need exactly one; a break after the last copy would make it two.
    const QByteArray xml = platform::office::zipMember(platform::office::readZip(CestaDokumentuWordu(mKontext, 2)),
                                                       QStringLiteral("word/document.xml"));
    EXPECT_EQ(xml.count("w:type=\"page\""), 1);
    if (const std::optional<QString> text = TextLibreOffice(2)) {
        EXPECT_EQ(text->count(QStringLiteral("Les hospodářský")), 1) << text->toStdString();
        EXPECT_TRUE(text->contains(QStringLiteral("1102"))) << text->toStdString();
    }
}

// Four leading fields, then two blocks of VS01 to VS17 and a sum, the second block with the suffix
// "Skut", then six closing fields: 46 in all. RadekTabulky3 appends its values in this same order,
// so a change in one needs the same change in the other.
const QStringList PoleTabulky3 = [] {
    QStringList pole{"CDr", "Drevina", "Holina", "HolinaSkut"};
    for (const QString pripona : {"", "Skut"}) {
        for (int j = 1; j <= 17; ++j)
            pole << QStringLiteral("VS%1").arg(j, 2, 10, QLatin1Char('0')) + pripona;
        pole << QStringLiteral("Celk") + pripona;
    }
    return pole << "Bonita" << "BonitaSkut" << "Zasoba" << "PloProc" << "PloSkutProc" << "ZasProc";
}();

QVariantList RadekTabulky3(int kod, const QString &nazev, double plocha, double plochaSkut)
{
    QVariantList r{kod, nazev, 7.5, 8.5};
    for (const double celk : {plocha, plochaSkut}) {
        // The nine odd degrees from 1 to 17 share the area equally and the even ones get 0, so the
        // degrees add up to the sum that follows them. An area of 9 gives 1 in degree 1 and 0 in
        // degree 2.
        for (int j = 1; j <= 17; ++j)
            r << (j % 2 ? celk / 9 : 0.0);
        r << celk;
    }
    return r << 24.0 << 25.0 << plocha * 300 << 40.0 << 41.0 << 42.0;
}

// The clear areas, `druhu` species with an area, one without and one with
// only an actual area, the total and the normal area.
ReportRows Tabulka3(int druhu)
{
    QList<QVariantList> radky{RadekTabulky3(0, QString(), 0, 0)};
    for (int i = 1; i <= druhu; ++i)
        radky << RadekTabulky3(i, QStringLiteral("D%1").arg(i), 9 * i, 9 * i + 1);
    // Their codes follow the last species. Neither has a stand area, so neither may get a row, not
    // even in the actual variant, where the second one has an area of 5.
    radky << RadekTabulky3(druhu + 1, QStringLiteral("Bez plochy"), 0, 0)
          << RadekTabulky3(druhu + 2, QStringLiteral("Jen skutečná"), 0, 5);
    // With 100 species the codes 60 and 99 also belong to D60 and D99, which still need their own
    // rows, so the code alone does not mark the total or the normal area.
    radky << RadekTabulky3(60, QStringLiteral("Celkem"), 900, 901) << RadekTabulky3(99, QStringLiteral("Norm.pl."), 90, 91);
    // This must come after the last append, because last() has to be the normal area. Its stock
    // and site classes become 0 and their cells are expected to stay empty.
    for (const char16_t *pole : {u"Zasoba", u"Bonita", u"BonitaSkut"})
        radky.last()[PoleTabulky3.indexOf(pole)] = 0.0;
    return {PoleTabulky3, radky};
}

TEST_F(WordTabulky23, TableThreeGrowsARowPerSpeciesWithAStandAreaInEachOfItsTables)
{
    VybernyLes(true);
    // The untouched template gives the starting row counts, so the checks below hold for growth
    // and not for a fixed number of rows.
    const auto sablona = platform::office::WordDocument::open(CestaSablonyWordu(mKontext, 3));
    for (const bool skutecne : {false, true})
        ZapisTabulku3(mKontext, Tabulka3(100), skutecne);
    for (const bool skutecne : {false, true}) {
        const auto d = Dokument(3, skutecne);
        for (const int tabulka : {3, 6, 9})
            EXPECT_EQ(d->rowCount(tabulka), sablona->rowCount(tabulka) + 100) << "table " << tabulka;
        EXPECT_EQ(d->cellText(4, 1, 2), QStringLiteral("Zkušební"));
        EXPECT_EQ(d->cellText(8, 1, 2), QStringLiteral("Pasečný les"));
        // In tables 3 and 6 species i stands in row i + 2: D1 in row 3, D100 in row 102, then the
        // total in 103 and the normal area in 104.
        EXPECT_EQ(d->cellText(3, 3, 1), QStringLiteral("D1"));
        EXPECT_EQ(d->cellText(6, 102, 2), QStringLiteral("100"));
        EXPECT_EQ(d->cellText(3, 103, 1), QStringLiteral("Celkem")) << "the template's own total row";
        EXPECT_EQ(d->cellText(3, 104, 1), QStringLiteral("Norm.pl."));
        // Table 9 runs one row lower than tables 3 and 6: D1 is in row 4 and the normal area in
        // row 105.
        EXPECT_EQ(d->cellText(9, 105, 1), QStringLiteral("Holina")) << "the normal area writes no name in table 9";
        EXPECT_EQ(d->cellText(9, 105, 2), QStringLiteral("99"));
        EXPECT_EQ(d->cellText(9, 105, 4), QString());
        EXPECT_EQ(d->cellText(9, 105, 3), skutecne ? QStringLiteral("8,50") : QStringLiteral("7,50"))
            << "the clear areas stay beside the normal area without a site class";
    }
    const auto d = Dokument(3);
    EXPECT_EQ(d->cellText(3, 3, 3), QStringLiteral("1,00")) << "degree 1 of D1";
    EXPECT_EQ(d->cellText(3, 3, 4), QString()) << "a zero share leaves its cell empty";
    EXPECT_EQ(d->cellText(6, 3, 11), QStringLiteral("9,00")) << "the total area in the last column";
    // RadekTabulky3 sets the stock to 300 times the stand area, 9 * 300 for D1.
    EXPECT_EQ(d->cellText(9, 4, 4), QStringLiteral("2700"));
    EXPECT_EQ(d->cellText(9, 4, 6), QStringLiteral("9,00"));
    EXPECT_EQ(d->cellText(9, 4, 7), QStringLiteral("40,00"));
    EXPECT_EQ(d->cellText(9, 4, 3), QStringLiteral("24,00")) << "the site class";
    const auto sk = Dokument(3, true);
    // The actual area of species i is 9 * i + 1, so D1 has 10 here against 9 in the other variant.
    EXPECT_EQ(sk->cellText(6, 3, 11), QStringLiteral("10,00"));
    EXPECT_EQ(sk->cellText(9, 4, 7), QStringLiteral("41,00"));
    EXPECT_EQ(sk->cellText(9, 4, 3), QStringLiteral("25,00"));
    EXPECT_FALSE(sk->text().contains(u"Jen skutečná")) << "a species without a stand area is left out";
}

} // namespace
