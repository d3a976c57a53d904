// The rows an area table gives for one compartment, in their order.

#include "forest/database/gis/TabulkaPloch.h"

#include "framework/utils/Conversions.h"
#include "platform/dbase/Table.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

/// An area table of these columns and rows, written and read back.
std::shared_ptr<const TTabulkaPloch> Tabulka(const QTemporaryDir &slozka, const QList<platform::dbase::Field> &pole,
                                             const QList<QVariantList> &radky)
{
    const QString cesta = QDir(slozka.path()).filePath(QStringLiteral("P0110.dbf"));
    (void)platform::dbase::Table::create(cesta, pole, radky);
    return TTabulkaPloch::Nacti(cesta);
}

// A numeric DILEC orders 9 before 10 and an empty one before both (as its
// empty text); the texts order "12" before "3"; rows equal in all three
// keep the table's order; another compartment's rows are left out.
TEST(TabulkaPloch, ACompartmentsRowsAreOrderedByDivisionStandAndGroup)
{
    const QTemporaryDir slozka;
    const auto tabulka = Tabulka(slozka,
                                 {{QStringLiteral("ODDELENI"), 'N', 4, 0},
                                  {QStringLiteral("DILEC"), 'N', 2, 0},
                                  {QStringLiteral("POROST"), 'C', 1, 0},
                                  {QStringLiteral("SKUPINA"), 'C', 4, 0},
                                  {QStringLiteral("CISLO"), 'N', 4, 0}},
                                 {{12, 10, "a", "2", 1},
                                  {12, 9, "b", "1", 2},
                                  {12, QVariant(), "a", "1", 3},
                                  {12, 9, "a", "3", 4},
                                  {12, 9, "a", "12", 5},
                                  {13, 9, "a", "1", 6},
                                  {12, 9, "a", "12", 7}});
    const qint64 odd = 12;
    const TRadkyPloch radky = tabulka->Vyber({}, &odd);
    QStringList cisla;
    for (int i = 0; i < radky.PocetRadku(); ++i)
        cisla.append(radky.Text(i, radky.Sloupec(QStringLiteral("CISLO"))));
    EXPECT_EQ(cisla, QStringList({"3", "5", "7", "4", "2", "1"}));
}

// A value read as a number is its text read: a number of more digits than
// its text shows is cut to them, a text takes the decimal comma, NULL, a
// text that is no number and a column the row has not read 0.
TEST(TabulkaPloch, AValueReadAsANumberIsItsTextRead)
{
    const QTemporaryDir slozka;
    const auto tabulka = Tabulka(slozka,
                                 {{QStringLiteral("ODDELENI"), 'N', 4, 0},
                                  {QStringLiteral("PLOCHA"), 'N', 20, 16},
                                  {QStringLiteral("CISLO"), 'N', 19, 0},
                                  {QStringLiteral("POZNAMKA"), 'C', 10, 0}},
                                 {{12, 1.2345678901234567, 1234567890123456789LL, "12,5"},
                                  {12, 0.25, -7, "abc"},
                                  {12, QVariant(), QVariant(), ""}});
    const double ocekavane[][4] = {
        {1.23456789012346, 1234567890123456789.0, 12.5, 0},
        {0.25, -7, 0, 0},
        {0, 0, 0, 0},
    };
    for (int radek = 0; radek < 3; ++radek)
        for (int sloupec = 1; sloupec <= 4; ++sloupec) {
            SCOPED_TRACE(QStringLiteral("row %1 column %2").arg(radek).arg(sloupec).toStdString());
            EXPECT_EQ(tabulka->CisloTextu(radek, sloupec), ocekavane[radek][sloupec - 1]);
            EXPECT_EQ(tabulka->CisloTextu(radek, sloupec), StrToFloatOrZero(tabulka->Text(radek, sloupec)));
        }
}

// A value read as a whole number: a number through its double, so a whole
// number of more digits than a double holds reads rounded, a fraction cut
// and not whole; a text trimmed; NULL, a text that is no number and a column
// the row has not read as none. The compartments are found the same way.
TEST(TabulkaPloch, AValueReadAsAWholeNumberGoesThroughItsDouble)
{
    const QTemporaryDir slozka;
    const auto tabulka = Tabulka(slozka,
                                 {{QStringLiteral("ODDELENI"), 'N', 6, 2},
                                  {QStringLiteral("CISLO"), 'N', 19, 0},
                                  {QStringLiteral("TEXT"), 'C', 6, 0}},
                                 {{12, 123456789012345678LL, " 12"},
                                  {12.5, -7, "x"},
                                  {QVariant(), QVariant(), ""},
                                  {-3, 0, "-4 "}});
    const struct
    {
        int radek, sloupec;
        qint64 cislo;
        bool je;
    } pripady[] = {
        {0, 0, 12, true},  {0, 1, 123456789012345680LL, true}, {0, 2, 12, true}, {0, 3, 0, false},
        {1, 0, 12, false}, {1, 1, -7, true},                    {1, 2, 0, false}, {2, 0, 0, false},
        {2, 1, 0, false},  {2, 2, 0, false},                    {3, 0, -3, true}, {3, 2, -4, true},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(QStringLiteral("row %1 column %2").arg(p.radek).arg(p.sloupec).toStdString());
        bool je = !p.je;
        EXPECT_EQ(tabulka->Cislo(p.radek, p.sloupec, je), p.cislo);
        EXPECT_EQ(je, p.je);
    }
    EXPECT_EQ(tabulka->RadkyOddeleni(12), QList<int>({0}));
    EXPECT_EQ(tabulka->RadkyOddeleni(-3), QList<int>({3}));
}

} // namespace
