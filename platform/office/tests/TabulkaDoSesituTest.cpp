#include "platform/data/Table.h"
#include "platform/office/TF1Book.h"
#include "platform/office/TabulkaDoSesitu.h"
#include "platform/office/Workbook.h"
#include "platform/ui/ScopedInteraction.h"

#include <gtest/gtest.h>

namespace platform::office {
namespace {

using Kind = ui::ScriptedInteraction::Kind;

std::unique_ptr<data::Table> table(int fields, int records)
{
    data::FieldDefs defs;
    for (int i = 0; i < fields; ++i)
        defs.append({QStringLiteral("F%1").arg(i), i % 2 ? data::FieldType::Float : data::FieldType::String, 10});
    auto t = data::Table::createInMemory(QStringLiteral("T"), defs);
    for (int r = 0; r < records; ++r) {
        t->append();
        for (int i = 0; i < fields; ++i)
            if (r != 1)
                t->setValue(i, i % 2 ? QVariant(r + i / 10.0) : QVariant(QStringLiteral("r%1").arg(r)));
        t->post();
    }
    return t;
}

TEST(TabulkaDoSesitu, FieldsAndRecordsWithinTheLimitsAreCopied)
{
    ui::ScopedInteraction interaction;
    TF1Book sesit;
    sesit.setLimits(4, kMaxColumns);
    sesit.sheet().setText(9, 9, QStringLiteral("staré"));
    auto t = table(26, 3);
    ASSERT_TRUE(NactiTabulkuDoSesitu(*t, sesit));
    const Worksheet &sheet = sesit.sheet();
    EXPECT_EQ(sheet.text(1, 1), QStringLiteral("F0"));
    EXPECT_EQ(sheet.text(1, 26), QStringLiteral("F25"));
    EXPECT_EQ(sheet.text(2, 1), QStringLiteral("r0"));
    EXPECT_EQ(sheet.number(4, 2), 2.1);
    EXPECT_EQ(sheet.number(3, 2), 0.0) << "an empty number is 0";
    EXPECT_EQ(sheet.cell(3, 1), nullptr) << "an empty text stays empty";
    EXPECT_EQ(sheet.lastColumn(), 26);
    EXPECT_EQ(sheet.text(9, 9), QStringLiteral("staré")) << "cells beyond the limits are the control's own";
    EXPECT_EQ(interaction->records().size(), 0);

    auto empty = table(3, 0);
    ASSERT_TRUE(NactiTabulkuDoSesitu(*empty, sesit));
    EXPECT_EQ(sheet.lastRow(), 9);
    EXPECT_EQ(sheet.text(1, 3), QStringLiteral("F2"));
    EXPECT_EQ(sheet.cell(1, 4), nullptr);
    EXPECT_EQ(sheet.cell(2, 1), nullptr);
}

TEST(TabulkaDoSesitu, TooManyFieldsOrRecordsAreRefused)
{
    ui::ScopedInteraction interaction;
    TF1Book sesit;
    sesit.setLimits(4, kMaxColumns);
    sesit.sheet().setText(1, 1, QStringLiteral("zůstane"));
    EXPECT_FALSE(NactiTabulkuDoSesitu(*table(27, 1), sesit));
    EXPECT_FALSE(NactiTabulkuDoSesitu(*table(2, 4), sesit));
    EXPECT_EQ(interaction->texts({Kind::Message}),
              (QStringList{QStringLiteral("Počet sloupců zobrazované tabulky nesmí být vyšší než 26"),
                           QStringLiteral("Počet řádků zobrazované tabulky nesmí být vyšší než 3")}));
    EXPECT_EQ(sesit.sheet().text(1, 1), QStringLiteral("zůstane"));
}

TEST(TabulkaDoSesitu, AnUnreadableFileIsReported)
{
    ui::ScopedInteraction interaction;
    TF1Book sesit;
    NactiSouborDoSesitu(QStringLiteral("/nonexistent/folder/TABULKA.DB"), sesit);
    EXPECT_EQ(interaction->count(Kind::Error), 1);
    EXPECT_EQ(sesit.sheet().lastRow(), 0);
}

} // namespace
} // namespace platform::office
