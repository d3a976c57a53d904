#include "platform/ui/qt/TformDoXLS.h"

#include "platform/office/TF1Book.h"
#include "platform/office/Workbook.h"
#include "platform/office/Xlsx.h"

#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace platform::ui {
namespace {

TEST(TformDoXLS, ShowsTheControlsSheetAndSavesItAsAWorkbook)
{
    TformDoXLS form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("formDoXLS"));
    EXPECT_EQ(form.size(), QSize(696, 480));
    office::Worksheet &sheet = form.F1Book1().sheet();
    sheet.setText(1, 1, QStringLiteral("ODD"));
    sheet.setText(1, 2, QStringLiteral("PLOCHA"));
    sheet.setNumber(2, 2, 12.5);
    form.show();
    const QAbstractItemModel *model = form.grid()->model();
    EXPECT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->columnCount(), 2);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("B"));
    EXPECT_EQ(model->data(model->index(1, 1)).toString(), QStringLiteral("12,5"));
    form.close();

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plotab.xlsx"));
    form.F1Book1().WriteFile(path);
    EXPECT_EQ(office::readWorkbook(path)->sheet(0).number(2, 2), 12.5);
}

} // namespace
} // namespace platform::ui
