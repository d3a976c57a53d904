#include "forest/model/prezcele/LHCPrezCele.h"
#include "forest/model/prezcele/LHCPrezCeleSesit.h"

#include "forest/model/lesodd/E_LesOdd.h"
#include "platform/office/ExcelZapis.h"
#include "platform/office/Workbook.h"
#include "platform/office/WorkbookTemplate.h"
#include "platform/office/Xlsx.h"
#include "platform/ui/ScopedInteraction.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(LHCPrezCeleSesit, NamedCellsOfColumnsGetTheUnitsValues)
{
    platform::ui::ScopedInteraction interaction;
    RegisterLHCPrezCeleClasses();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hlavicka.xltx"));
    platform::office::saveWorkbook(*platform::office::buildWorkbookTemplate(QStringLiteral(R"(
sheet List1
text C3 "šablona"
name LHC_NAZ A1
name LHC_NAZ__druhy B2
name Zacatek C3
name konec__x C4
)"), QStringLiteral("hlavicka")),
                                   path, true);
    ASSERT_TRUE(platform::office::otevriExcelASablonu(path, false));

    TLHC lhc;
    lhc.SetPropertyAsString(QStringLiteral("LHC_NAZ"), QStringLiteral("Lesy Horní Ves"));
    vyplnPojmenovaneBunky(&lhc, nullptr);

    const platform::office::Worksheet &list = platform::office::aktualniSesit()->sheet(0);
    EXPECT_EQ(list.text(1, 1), QStringLiteral("Lesy Horní Ves"));
    EXPECT_EQ(list.text(2, 2), QStringLiteral("Lesy Horní Ves"));
    EXPECT_EQ(list.text(3, 3), QStringLiteral("šablona")) << "a name that is no column stays";
    EXPECT_EQ(list.cell(4, 3), nullptr);
    EXPECT_TRUE(interaction->records().isEmpty());
}

} // namespace
