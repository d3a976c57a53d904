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

// Rows come from another table or the same one, and the rows a document
// keeps follow every change of its tables.
TEST(WordDocument, AppendedRowsAndTheKeptRowsFollowEveryChange)
{
    auto document = tabulka();
    const auto source = tabulka();
    source->setCellText(1, 2, 1, QStringLiteral("vzor"));
    document->appendRows(1, *source, 1, 1, 2);
    ASSERT_EQ(document->rowCount(1), 4);
    EXPECT_EQ(document->cellText(1, 3, 1), QStringLiteral("Odd"));
    EXPECT_EQ(document->cellText(1, 4, 1), QStringLiteral("vzor"));
    document->appendRows(1, *document, 1, 3, 4);
    EXPECT_EQ(document->rowCount(1), 6) << "from itself";
    document->insertRowsAbove(1, 1, 1);
    document->setCellText(1, 7, 1, QStringLiteral("posledni"));
    EXPECT_EQ(document->cellText(1, 7, 1), QStringLiteral("posledni"));
    document->deleteRow(1, 2);
    EXPECT_EQ(document->rowCount(1), 6);
    EXPECT_EQ(document->cellText(1, 6, 1), QStringLiteral("posledni"));
    document->appendTable(*source, 1);
    document->appendRows(2, *source, 1, 2, 2);
    EXPECT_EQ(document->tableCount(), 2);
    EXPECT_EQ(document->rowCount(2), 3);
    EXPECT_EQ(document->cellText(2, 3, 1), QStringLiteral("vzor"));
    document->appendParagraph(QStringLiteral("konec"));
    EXPECT_TRUE(document->text().endsWith(QStringLiteral("vzor\t\t\t\n\nkonec\n")));
    EXPECT_THROW(document->appendRows(1, *source, 1, 2, 3), OfficeError);
}

// Formats and borders go where the format wants them among what a cell
// already has, and a description can give its rows spans and borders.
TEST(WordDocument, CellFormatsBordersAndSpans)
{
    auto document = WordDocument::fromDescription(
        QStringLiteral("table 1000 1000 1000\nrow \"a\" \"b\"\nspans 2 1\nborders top single 8 bottom nil 0\nend\n"),
        QStringLiteral("test"));
    EXPECT_EQ(document->rowBorder(1, 1, RowSide::Top), (BorderLine{QStringLiteral("single"), 8}));
    EXPECT_EQ(document->rowBorder(1, 1, RowSide::Bottom), (BorderLine{QStringLiteral("nil"), 0}));
    document->setRowBorder(1, 1, RowSide::Top, {});
    EXPECT_EQ(document->rowBorder(1, 1, RowSide::Top), BorderLine{});
    document->formatCell(1, 1, 2, TextFormat{.bold = true, .size = 8, .alignment = QStringLiteral("right")});
    document->appendCellText(1, 1, 2, QStringLiteral(" c"), TextFormat{.bold = false});
    EXPECT_EQ(document->cellText(1, 1, 2), QStringLiteral("b c"));
    ScratchFolder folder;
    const QString path = folder.path(QStringLiteral("formaty.docx"));
    document->save(path);
    const QString xml = QString::fromUtf8(zipMember(readZip(path), QStringLiteral("word/document.xml")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<w:tcPr><w:gridSpan w:val=\"2\"/><w:tcBorders><w:bottom w:val=\"nil\"")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<w:p><w:pPr><w:jc w:val=\"right\"/></w:pPr><w:r><w:rPr><w:b w:val=\"1\"/>"
                                            "<w:sz w:val=\"16\"/><w:szCs w:val=\"16\"/></w:rPr><w:t xml:space=\"preserve\">b"
                                            "</w:t></w:r><w:r><w:rPr><w:b w:val=\"0\"/><w:sz w:val=\"16\"/>")))
        << "the added run starts from the last one";
    EXPECT_THROW((void)WordDocument::fromDescription(QStringLiteral("table 1000\nrow \"a\"\nspans 1 2\nend\n"),
                                                     QStringLiteral("test")),
                 OfficeError);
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
