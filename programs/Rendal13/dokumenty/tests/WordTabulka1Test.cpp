// The Word title page and table 1 filled from our templates.

#include "programs/Rendal13/dokumenty/WordTabulka1.h"

#include "programs/Rendal13/dokumenty/tests/KontextWordu.h"

namespace {

// The position of a name here is the position of its value in each record, so names and record
// values must keep the same order.
const QStringList Pole{"Kateg", "LesniP", "Plocha", "Stat", "Obec", "Prav_os", "Fyz_os", "Zasoba", "Tez_Celk",
                       "Tez_Mytni", "Tez_Predmyt", "Plo_Prob", "Plo_Pro_40_N", "Plo_Pror", "Plo_Sku_Pro_40N",
                       "Plo_Sku_Pror_N", "Zal_hol", "Zal_tez"};

// A row of TABULKA1 whose every value is `hodnota`.
QVariantList Radek(const char *kateg, double hodnota)
{
    // Field 0 holds the category text, so the loop starts at 1 and adds the other 17 values.
    QVariantList r{QString::fromLatin1(kateg)};
    for (qsizetype i = 1; i < Pole.size(); ++i)
        r << hodnota;
    return r;
}

using WordTabulka1 = KontextWordu;

// Without 21b its template row stays empty and the rows after it keep their
// own categories; a value of 0 or less is not written.
TEST_F(WordTabulka1, CategoriesFindTheirOwnRowsAndAMissingOneLeavesItsRowEmpty)
{
    QList<QVariantList> radky{Radek("  ", 9), Radek("10", 1.5), Radek("21a", 2), Radek("21c", 3), Radek("31a", 4)};
    // The negative 32h is there for two rules at once: its own row must stay empty, yet the
    // subtotal must still count it, 4 + (-1) = 3,00.
    radky << Radek("32h", -1) << Radek("Cel", 10.5);
    ZapisTabulku1(mKontext, {Pole, radky}, {900, 600, 300});
    const auto d = Dokument(1);
    EXPECT_EQ(d->cellText(1, 1, 2), QStringLiteral("Zkušební"));
    EXPECT_EQ(d->cellText(2, 1, 2), QStringLiteral("2020-2029"));
    EXPECT_EQ(d->cellText(3, 6, 3), QStringLiteral("1,50")) << "category 10 from column 3";
    EXPECT_EQ(d->cellText(3, 6, 4), QStringLiteral("2")) << "the stock without decimals";
    EXPECT_EQ(d->cellText(3, 7, 4), QStringLiteral("2,00"));
    for (int sloupec = 4; sloupec <= 13; ++sloupec)
        EXPECT_EQ(d->cellText(3, 8, sloupec), QString()) << "21b stays empty, column " << sloupec;
    EXPECT_EQ(d->cellText(3, 9, 4), QStringLiteral("3,00"));
    // Only 21a and 21c are present, so 2 + 3 = 5,00; a missing category adds nothing.
    EXPECT_EQ(d->cellText(3, 10, 4), QStringLiteral("5,00")) << "the subtotal of 21a to 21c";
    EXPECT_EQ(d->cellText(3, 11, 4), QStringLiteral("4,00"));
    EXPECT_EQ(d->cellText(3, 21, 4), QString()) << "a negative value is not written";
    EXPECT_EQ(d->cellText(3, 22, 4), QStringLiteral("3,00")) << "the subtotal of 31a to 32h";
    // The figure is the one the "Cel" record carries. Category 10 and the two subtotals would give
    // 1.5 + 5 + 3 = 9.5.
    EXPECT_EQ(d->cellText(3, 23, 3), QStringLiteral("10,50")) << "the total from column 3";
    EXPECT_EQ(d->cellText(3, 24, 2), QStringLiteral("900"));
    EXPECT_EQ(d->cellText(3, 24, 4), QStringLiteral("300"));
}

TEST_F(WordTabulka1, TheTitlePageWritesEveryValueOfTheTotal)
{
    mKontext.Osnova = true;
    // Category 10 holds 1 and the total -2.5, so a value taken from the wrong record shows at
    // once. Unlike table 1, this page must write negative values.
    ZapisTabulku0(mKontext, {Pole, {Radek("10", 1), Radek("Cel", -2.5)}}, {900, 600, 300});
    const auto d = Dokument(0);
    EXPECT_EQ(d->cellText(2, 1, 1), QStringLiteral("LESNÍ HOSPODÁŘSKÁ OSNOVA"));
    EXPECT_EQ(d->cellText(3, 1, 2), QStringLiteral("2020-2029"));
    EXPECT_EQ(d->cellText(3, 2, 2), QStringLiteral("Úřad")) << "one authority line alone";
    // Five spaces and the five characters of "-2,50" make the ten.
    EXPECT_EQ(d->cellText(4, 2, 3), QStringLiteral("     -2,50")) << "right-aligned in ten characters";
    EXPECT_EQ(d->cellText(5, 5, 1), QStringLiteral("-2,50"));
    EXPECT_EQ(d->cellText(5, 5, 3), QStringLiteral("-3")) << "half away from zero";
    EXPECT_EQ(d->cellText(5, 5, 4), QStringLiteral("900"));
    // Twice the -2.5 that every field of the total holds, so this cell is not a plain copy of one
    // field.
    EXPECT_EQ(d->cellText(5, 5, 7), QStringLiteral("-5,00"));
}

} // namespace
