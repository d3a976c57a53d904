#include "OfficeTestSupport.h"

#include "platform/office/OfficeError.h"
#include "platform/office/WordDocument.h"
#include "platform/office/ZipArchive.h"

#include <gtest/gtest.h>

namespace platform::office {
namespace {

std::unique_ptr<WordDocument> tabulka()
{
    return WordDocument::open(templatePath(QStringLiteral("Tabulka.dotx")));
}

TEST(WordDocument, CellsRowsBreaksAndAppendedDocuments)
{
    auto document = tabulka();
    ASSERT_EQ(document->tableCount(), 1);
    EXPECT_EQ(document->cellText(1, 1, 2), QStringLiteral("Por"));
    document->setCellText(1, 2, 1, QStringLiteral("12"));
    document->setCellText(1, 2, 3, QStringLiteral("1,50\r") + QChar(7));
    EXPECT_EQ(document->cellText(1, 2, 3), QStringLiteral("1,50\n"));

    auto second = tabulka();
    second->setCellText(1, 2, 1, QStringLiteral("13"));
    second->deleteRow(1, 1);
    document->appendPageBreak();
    document->appendDocument(*second);
    EXPECT_EQ(document->tableCount(), 2);
    EXPECT_EQ(document->rowCount(2), 1);

    ScratchFolder folder;
    const QString path = folder.path(QStringLiteral("Tabulka1.docx"));
    document->save(path);
    const auto again = WordDocument::open(path);
    EXPECT_EQ(again->text(),
              QStringLiteral("Seznam porostů\nOdd\tPor\tPlocha\t\n12\t\t1,50\n\t\n\n\nSeznam porostů\n13\t\t\t\n\n"));
    EXPECT_EQ(again->bytes(), document->bytes());
    const QString dotx = folder.path(QStringLiteral("kopie.dotx"));
    writeFileAtomically(dotx, document->bytes(true));
    EXPECT_TRUE(zipMember(readZip(path), QStringLiteral("[Content_Types].xml")).contains("wordprocessingml.document.main+xml"));
    EXPECT_TRUE(zipMember(readZip(dotx), QStringLiteral("[Content_Types].xml")).contains("wordprocessingml.template.main+xml"));
}

TEST(WordDocument, MissingCellsAreErrorsThatNameThem)
{
    auto document = tabulka();
    const std::tuple<int, int, int> cases[] = {{2, 1, 1}, {1, 3, 1}, {1, 1, 4}, {0, 1, 1}};
    for (const auto &[table, row, column] : cases)
        EXPECT_THROW(document->setCellText(table, row, column, QStringLiteral("x")), OfficeError) << table << row << column;
    EXPECT_THROW(document->deleteRow(1, 3), OfficeError);
}

TEST(WordDocument, ASectionBreakStartsTheNextPartOnANewPage)
{
    auto document = tabulka();
    document->appendSectionBreak();
    document->appendDocument(*tabulka());
    ScratchFolder folder;
    const QString path = folder.path(QStringLiteral("spojeny.docx"));
    document->save(path);
    const QByteArray xml = zipMember(readZip(path), QStringLiteral("word/document.xml"));
    EXPECT_TRUE(xml.contains("<w:p><w:pPr><w:sectPr><w:type w:val=\"nextPage\"/></w:sectPr></w:pPr></w:p>"));
    EXPECT_EQ(document->tableCount(), 2);
    EXPECT_TRUE(xml.endsWith("</w:sectPr></w:body></w:document>")) << "the document's own section stays last";
}

TEST(WordDocument, RowsInsertedAboveARowCopyItsCellsWithoutTheirTexts)
{
    auto document = tabulka();
    document->setCellText(1, 2, 1, QStringLiteral("12"));
    document->insertRowsAbove(1, 2, 3);
    ASSERT_EQ(document->rowCount(1), 5);
    for (int row = 2; row <= 4; ++row)
        for (int column = 1; column <= 3; ++column)
            EXPECT_EQ(document->cellText(1, row, column), QString()) << row << "," << column;
    EXPECT_EQ(document->cellText(1, 5, 1), QStringLiteral("12"));
    EXPECT_EQ(document->cellText(1, 1, 2), QStringLiteral("Por"));
    document->setCellText(1, 3, 3, QStringLiteral("4,5"));
    EXPECT_EQ(document->cellText(1, 3, 3), QStringLiteral("4,5"));
    EXPECT_THROW(document->insertRowsAbove(1, 6, 1), OfficeError);
}

// A template that could run macros is never filled: refused by name.
TEST(WordDocument, FilesWithMacrosAreRefusedNamingThem)
{
    ScratchFolder folder;
    ZipMembers members = readZip(templatePath(QStringLiteral("Tabulka.dotx")));
    members.append({QStringLiteral("word/vbaProject.bin"), QByteArray("macros")});
    const QString sVba = folder.path(QStringLiteral("ftab1.dotx"));
    writeFileAtomically(sVba, writeZip(members));
    const QString docm = folder.path(QStringLiteral("ftab1.docm"));
    writeFileAtomically(docm, writeZip(readZip(templatePath(QStringLiteral("Tabulka.dotx")))));
    for (const QString &path : {sVba, docm}) {
        try {
            (void)WordDocument::open(path);
            ADD_FAILURE() << path.toStdString();
        } catch (const OfficeError &error) {
            EXPECT_TRUE(error.text().contains(path)) << error.text().toStdString();
        }
    }
}

} // namespace
} // namespace platform::office
