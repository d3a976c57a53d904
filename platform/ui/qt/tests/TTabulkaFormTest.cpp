#include "platform/ui/qt/TTabulkaForm.h"

#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

using platform::ui::TTabulkaForm;

TEST(TTabulkaForm, TitleOverAGridOfTheModel)
{
    QStandardItemModel model(2, 3);
    TTabulkaForm form(QStringLiteral("Kategorie lesa"), model);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tabulka"));
    EXPECT_EQ(form.Label1()->text(), QStringLiteral("Kategorie lesa"));
    EXPECT_EQ(form.DBGrid1()->model(), &model);
}
