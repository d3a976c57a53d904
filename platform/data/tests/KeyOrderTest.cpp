#include "Fixtures.h"

#include "platform/data/DataError.h"
#include "platform/paradox/format/Collation.h"

#include <gtest/gtest.h>

using namespace platform::data;
using namespace platform::data::test;

namespace {

const FieldDefs Fields{{QStringLiteral("KOD"), FieldType::String, 5}, {QStringLiteral("POPIS"), FieldType::String, 20}};
const QList<QVariantList> Rows{{"Ž", "zet s háčkem"}, {"C", "cé"}, {"Č", "čé"}, {"Z", "zet"}, {"", "prázdný"}};

QStringList codes(Table &table)
{
    QStringList result;
    for (const QVariantList &row : walk(table))
        result.append(row[0].toString());
    return result;
}

} // namespace

TEST(KeyOrder, TextsOrderByCodePageBytesOrByTheCollationGiven)
{
    Folder folder;
    auto dbase = makeTable(Kind::Dbase, folder, QStringLiteral("KODY"), Fields, Rows);
    dbase->setIndexName(QStringLiteral("kod"));
    // Windows-1250: C 0x43, Z 0x5A, Ž 0x8E, Č 0xC8; the blank code first.
    EXPECT_EQ(codes(*dbase), (QStringList{"", "C", "Z", "Ž", "Č"}));
    EXPECT_THROW(dbase->setIndexName(QStringLiteral("POPIS_KOD")), DataError);

    auto czech = Table::createInMemory(QStringLiteral("KODY"), Fields, 1, [](QStringView a, QStringView b) {
        return platform::paradox::compareText(platform::paradox::Collation::Czech, 1250, a, b);
    });
    for (const QVariantList &row : Rows)
        appendRow(*czech, row);
    EXPECT_EQ(codes(*czech), (QStringList{"", "C", "Č", "Z", "Ž"}));
    // A blank key finds the blank field, and nearest-key search goes by the
    // table's own order.
    EXPECT_TRUE(czech->findKey({QString()}));
    EXPECT_EQ(czech->asString(u"POPIS"), QStringLiteral("prázdný"));
    czech->findNearest({QStringLiteral("CH")});
    EXPECT_EQ(czech->asString(u"KOD"), QStringLiteral("Z"));
}

TEST(KeyOrder, WholeNumbersBeyondADoublesPrecisionKeepTheirOrder)
{
    // 2^53 + 1 and 2^53 are one double: the index must not take them as one.
    constexpr qint64 big = qint64(1) << 53;
    const FieldDefs fields{{QStringLiteral("ID"), FieldType::Integer, 0}, {QStringLiteral("POPIS"), FieldType::String, 5}};
    auto table = Table::createInMemory(QStringLiteral("CISLA"), fields, 1);
    for (const QVariantList &row : QList<QVariantList>{
             {big + 1, "b"}, {big, "a"}, {big + 2, "c"}, {-5, "m"}, {7, "s"}, {-big - 1, "z"}})
        appendRow(*table, row);
    QStringList order;
    for (const QVariantList &row : walk(*table))
        order.append(row[1].toString());
    EXPECT_EQ(order, (QStringList{"z", "m", "s", "a", "b", "c"}));
    ASSERT_TRUE(table->findKey({big + 1}));
    EXPECT_EQ(table->asString(u"POPIS"), QStringLiteral("b"));
    // A double finds the whole number it equals.
    ASSERT_TRUE(table->findKey({7.0}));
    EXPECT_EQ(table->asString(u"POPIS"), QStringLiteral("s"));
    table->setRange({big + 1}, {big + 2});
    EXPECT_EQ(table->recordCount(), 2);
}
