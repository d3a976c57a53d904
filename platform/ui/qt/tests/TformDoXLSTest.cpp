#include "platform/ui/qt/TformDoXLS.h"

#include "platform/office/TF1Book.h"
#include "platform/office/Workbook.h"
#include "platform/office/Xlsx.h"
#include "platform/ui/ScopedInteraction.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace platform::ui {
namespace {

using Kind = ScriptedInteraction::Kind;

class TformDoXLSTest : public ::testing::Test
{
protected:
    TformDoXLSTest()
    {
        office::Worksheet &sheet = mForm.F1Book1().sheet();
        sheet.setText(1, 1, QStringLiteral("ODD"));
        sheet.setText(1, 2, QStringLiteral("PLOCHA"));
        sheet.setNumber(2, 2, 12.5);
    }

    [[nodiscard]] QPushButton *UlozitJako() const
    {
        for (QPushButton *tlacitko : mForm.findChildren<QPushButton *>())
            if (tlacitko->text() == QStringLiteral("Uložit jako…"))
                return tlacitko;
        return nullptr;
    }

    ScopedInteraction mUi;
    QTemporaryDir mSlozka;
    TformDoXLS mForm;
};

TEST_F(TformDoXLSTest, ShowsTheControlsSheetAndSavesItAsAWorkbook)
{
    EXPECT_EQ(mForm.windowTitle(), QStringLiteral("formDoXLS"));
    EXPECT_EQ(mForm.size(), QSize(696, 480));
    mForm.show();
    const QAbstractItemModel *model = mForm.grid()->model();
    EXPECT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->columnCount(), 2);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("B"));
    EXPECT_EQ(model->data(model->index(1, 1)).toString(), QStringLiteral("12,5"));
    mForm.close();

    const QString path = mSlozka.filePath(QStringLiteral("plotab.xlsx"));
    mForm.F1Book1().WriteFile(path);
    EXPECT_EQ(office::readWorkbook(path)->sheet(0).number(2, 2), 12.5);
}

// Columns with a caption show it over the grid in place of their letter.
TEST_F(TformDoXLSTest, ColumnsShowTheirCaptions)
{
    mForm.setColumnCaptions({QStringLiteral("Oddělení")});
    mForm.show();
    const QAbstractItemModel *model = mForm.grid()->model();
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Oddělení"));
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("B"));
    EXPECT_EQ(model->data(model->index(0, 0)).toString(), QStringLiteral("ODD")) << "the sheet keeps its cells";
}

// "Uložit jako…" writes the workbook where the user chooses, as .xlsx; a
// cancelled chooser writes nothing, a failed write says where.
TEST_F(TformDoXLSTest, SaveAsWritesTheWorkbookWhereTheUserChooses)
{
    mForm.setSuggestedFile(mSlozka.filePath(QStringLiteral("XLS/plotab.xlsx")));
    mForm.show();
    QPushButton *tlacitko = UlozitJako();
    ASSERT_NE(tlacitko, nullptr);

    mUi->pushFileName(mSlozka.filePath(QStringLiteral("jinde")));
    tlacitko->click();
    const QString ulozeny = mSlozka.filePath(QStringLiteral("jinde.xlsx"));
    ASSERT_TRUE(QFile::exists(ulozeny));
    EXPECT_EQ(office::readWorkbook(ulozeny)->sheet(0).text(1, 2), QStringLiteral("PLOCHA"));
    const ScriptedInteraction::Record volba = mUi->records().first();
    EXPECT_EQ(volba.kind, Kind::SaveFile);
    EXPECT_EQ(volba.text, mSlozka.filePath(QStringLiteral("XLS/plotab.xlsx")));

    mUi->pushFileName(QString());
    tlacitko->click();
    EXPECT_EQ(QDir(mSlozka.path()).entryList(QDir::Files), QStringList{"jinde.xlsx"});

    const QString nelze = mSlozka.filePath(QStringLiteral("jinde.xlsx/x.xlsx"));
    mUi->pushFileName(nelze);
    tlacitko->click();
    EXPECT_EQ(mUi->texts({Kind::Error}), QStringList{QStringLiteral("Nepodařilo se uložení do souboru ") + nelze});
    mForm.close();
}

} // namespace
} // namespace platform::ui
