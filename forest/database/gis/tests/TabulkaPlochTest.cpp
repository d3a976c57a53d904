// The rows an area table gives for one compartment, in their order.

#include "forest/database/gis/TabulkaPloch.h"

#include "platform/dbase/Table.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// A numeric DILEC orders 9 before 10 and an empty one before both (as its
// empty text); the texts order "12" before "3"; rows equal in all three
// keep the table's order; another compartment's rows are left out.
TEST(TabulkaPloch, ACompartmentsRowsAreOrderedByDivisionStandAndGroup)
{
    const QTemporaryDir slozka;
    const QString cesta = QDir(slozka.path()).filePath(QStringLiteral("P0110.dbf"));
    (void)platform::dbase::Table::create(cesta,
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
    const auto tabulka = TTabulkaPloch::Nacti(cesta);
    const qint64 odd = 12;
    const TRadkyPloch radky = tabulka->Vyber({}, &odd);
    QStringList cisla;
    for (int i = 0; i < radky.PocetRadku(); ++i)
        cisla.append(radky.Text(i, radky.Sloupec(QStringLiteral("CISLO"))));
    EXPECT_EQ(cisla, QStringList({"3", "5", "7", "4", "2", "1"}));
}

} // namespace
