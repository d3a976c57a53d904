#include "platform/data/Table.h"
#include "platform/data/TableModel.h"

#include <gtest/gtest.h>

using namespace platform::data;

namespace {

std::unique_ptr<Table> stands()
{
    auto table = Table::createInMemory(QStringLiteral("POROST"),
                                       {{QStringLiteral("POR"), FieldType::String, 2},
                                        {QStringLiteral("PLOCHA"), FieldType::Float}},
                                       1);
    table->open();
    for (const auto &[por, area] : {std::pair{"a", 1.5}, {"b", 2.0}, {"c", 0.25}}) {
        table->append();
        table->setValue(0, QString::fromLatin1(por));
        table->setValue(1, area);
        table->post();
    }
    return table;
}

} // namespace

TEST(TableModel, ShowsTheRowsTheCursorSeesAndEditsThroughIt)
{
    auto table = stands();
    TableModel model(*table);
    ASSERT_EQ(model.rowCount(), 3);
    ASSERT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("PLOCHA"));
    // Out of order, as a grid asks when it scrolls.
    EXPECT_EQ(model.data(model.index(2, 0), Qt::DisplayRole).toString(), QStringLiteral("c"));
    EXPECT_EQ(model.data(model.index(0, 1), Qt::EditRole).toDouble(), 1.5);
    EXPECT_EQ(model.data(model.index(1, 0), Qt::DisplayRole).toString(), QStringLiteral("b"));

    EXPECT_TRUE(model.flags(model.index(1, 1)) & Qt::ItemIsEditable);
    ASSERT_TRUE(model.setData(model.index(1, 1), 3.75, Qt::EditRole));
    table->first();
    table->next();
    EXPECT_EQ(table->asFloat(1), 3.75);
}

TEST(TableModel, ARefusedEditChangesNothing)
{
    auto table = stands();
    TableModel model(*table);
    // Wider than the field: the cursor refuses it.
    EXPECT_FALSE(model.setData(model.index(0, 0), QStringLiteral("abc"), Qt::EditRole));
    // Told as the user is told the table layer's errors.
    EXPECT_TRUE(model.lastError().startsWith(u"Při práci s tabulkou dat nastala chyba.\n"))
        << model.lastError().toStdString();
    EXPECT_EQ(table->state(), Table::State::Browse);
    EXPECT_EQ(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("a"));
}
