/*
 * Checks the comparison of two table layouts by column name: in-memory tables are built from lists
 * of names and compared, and the rows written to the table of differences are read back in order.
 */
#include "forest/database/ovr98/PorovnejStrukturuTabulek.h"

#include "platform/data/Table.h"

#include <gtest/gtest.h>

using platform::data::FieldDefs;
using platform::data::FieldType;
using platform::data::Table;

namespace {

FieldDefs Pole(const QStringList &nazvy)
{
    FieldDefs pole;
    for (const QString &nazev : nazvy)
        pole.append({nazev, FieldType::String, 10});
    return pole;
}

} // namespace

TEST(PorovnejStrukturuTabulek, WritesOneRowPerMissingColumn)
{
    struct Case
    {
        QStringList a;
        QStringList b;
        QStringList rozdily;
    };
    // Letter case and column order do not matter, so the first case writes nothing. In the third,
    // ID matches id; A1 and A2, which B lacks, come first, then B1, which A lacks.
    const Case cases[] = {
        {{"ID", "VAZBA", "DR_ZKR"}, {"dr_zkr", "Id", "vazba"}, {}},
        {{"ID", "X", "VAZBA"}, {"ID", "VAZBA"}, {"V tabulce B.DB chybí pole X"}},
        {{"ID", "A1", "A2"}, {"B1", "id"},
         {"V tabulce B.DB chybí pole A1", "V tabulce B.DB chybí pole A2", "V tabulce A.DB chybí pole B1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.a.join(u',').toStdString() + " / " + c.b.join(u',').toStdString());
        auto a = Table::createInMemory(QStringLiteral("A.DB"), Pole(c.a));
        auto b = Table::createInMemory(QStringLiteral("B.DB"), Pole(c.b));
        auto rozdily = Table::createInMemory(QStringLiteral("Rozdily.DB"), {{QStringLiteral("Poznamka"), FieldType::String, 120}});
        PorovnejStrukturuTabulek(*a, *b, *rozdily);
        QStringList radky;
        for (rozdily->first(); !rozdily->eof(); rozdily->next())
            radky.append(rozdily->asString(u"Poznamka"));
        EXPECT_EQ(radky, c.rozdily);
    }
}
