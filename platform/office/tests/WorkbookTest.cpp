#include "OfficeTestSupport.h"

#include "platform/office/OfficeError.h"
#include "platform/office/Workbook.h"
#include "platform/office/WorkbookTemplate.h"
#include "platform/office/Xlsx.h"
#include "platform/office/ZipArchive.h"

#include <QFile>

#include <gtest/gtest.h>

namespace platform::office {
namespace {

std::shared_ptr<Workbook> plochy()
{
    return readWorkbook(templatePath(QStringLiteral("Plochy.xltx")));
}

CellAddress at(const Workbook &book, const char *name)
{
    const auto target = book.nameTarget(QString::fromLatin1(name));
    return target ? target->second : CellAddress{};
}

TEST(Workbook, TemplateReadsWithNamesMergesBreaksAndHeights)
{
    const auto book = plochy();
    ASSERT_EQ(book->sheetCount(), 1);
    const Worksheet &sheet = book->sheet(0);
    EXPECT_TRUE(book->isTemplate());
    EXPECT_EQ(sheet.name(), QStringLiteral("List1"));
    EXPECT_EQ(sheet.text(3, 3), QStringLiteral("Zásoba"));
    EXPECT_EQ(sheet.formula(6, 2), QStringLiteral("SUM(B5:B5)"));
    EXPECT_EQ(at(*book, "celkem"), (CellAddress{6, 1}));
    EXPECT_EQ(at(*book, "KONEC"), (CellAddress{30, 1})) << "names are found without regard to case";
    EXPECT_EQ(sheet.merges(), (std::vector<CellRange>{{{1, 1}, {1, 4}}, {{8, 3}, {9, 4}}}));
    EXPECT_EQ(sheet.rowBreaks(), (std::vector<int>{8, 31}));
    EXPECT_DOUBLE_EQ(sheet.rowHeight(3), 30);
    EXPECT_DOUBLE_EQ(sheet.rowHeight(4), sheet.defaultRowHeight());
    const CellStyle &heading = sheet.style(3, 2);
    EXPECT_TRUE(heading.font.bold);
    EXPECT_EQ(heading.borders.bottom.style, LineStyle::Thin);
    EXPECT_EQ(sheet.style(5, 2).numberFormat, QStringLiteral("0.00"));
    EXPECT_TRUE(sheet.pageSetup().landscape);
}

// Merges made out of row order, and a tall one far above a band, are still
// found by a merge, a copy and a paste that meet them.
TEST(Workbook, MergesAreFoundWhateverTheOrderAndHeightTheyWereMadeIn)
{
    const auto book = plochy();
    Worksheet &sheet = book->sheet(0);
    sheet.merge(CellRange::between(60, 2, 60, 3));
    sheet.merge(CellRange::between(40, 1, 90, 1)); // tall: meets rows 40 to 90
    sheet.merge(CellRange::between(50, 2, 51, 3));
    sheet.merge(CellRange::between(70, 5, 70, 6));

    const RangeCopy kopie = sheet.copy(CellRange::between(45, 1, 95, 6), true);
    EXPECT_EQ(kopie.merges, (std::vector<CellRange>{{{5, 1}, {6, 2}}, {{15, 1}, {15, 2}}, {{25, 4}, {25, 5}}}))
        << "the tall merge starts above the band and is not copied";

    sheet.merge(CellRange::between(85, 1, 85, 2)); // meets only the tall one
    sheet.paste(sheet.copy(CellRange::between(1, 1, 1, 4), false), 70, 3); // meets the one at 70
    EXPECT_EQ(sheet.merges(), (std::vector<CellRange>{{{1, 1}, {1, 4}},
                                                      {{8, 3}, {9, 4}},
                                                      {{50, 2}, {51, 3}},
                                                      {{60, 2}, {60, 3}},
                                                      {{70, 3}, {70, 6}},
                                                      {{85, 1}, {85, 2}}}));
}

TEST(Workbook, DeletedRowsShiftEverythingBelowOnce)
{
    const auto book = plochy();
    Worksheet &sheet = book->sheet(0);
    sheet.setNumber(40, 2, 7);
    sheet.setFormula(41, 2, QStringLiteral("B40*2"));
    sheet.deleteRows(1, 28);
    EXPECT_EQ(at(*book, "konec"), (CellAddress{2, 1}));
    EXPECT_EQ(at(*book, "celkem"), (CellAddress{})) << "a name in deleted rows names no cell";
    EXPECT_EQ(sheet.text(2, 1), QStringLiteral("Konec"));
    EXPECT_DOUBLE_EQ(sheet.rowHeight(2), 20);
    EXPECT_EQ(sheet.rowBreaks(), (std::vector<int>{3}));
    EXPECT_TRUE(sheet.merges().empty());
    EXPECT_EQ(sheet.number(12, 2), 7.0);
    EXPECT_EQ(sheet.formula(13, 2), QStringLiteral("B12*2"));
}

TEST(Workbook, SavedAndReadAgainGivesTheSameFile)
{
    const auto book = plochy();
    Worksheet &sheet = book->sheet(0);
    sheet.insertRows(6, 3);
    sheet.setText(5, 4, QStringLiteral(" mezera _x000D_ a\tkonec\r"));
    Font bold;
    bold.bold = true;
    sheet.setRichText(6, 4, {{QStringLiteral("tučně"), bold}, {QStringLiteral(" a ne"), std::nullopt}});
    sheet.setNumber(7, 2, 0.1 + 0.2);
    sheet.setBoolean(7, 3, true);
    book->setPaletteColor(33, 0x008000);
    ScratchFolder folder;
    const QString path = folder.path(QStringLiteral("a.xlsx"));
    saveWorkbook(*book, path);
    const auto again = readWorkbook(path);
    EXPECT_FALSE(again->isTemplate());
    EXPECT_EQ(workbookBytes(*again), workbookBytes(*book));
    EXPECT_EQ(again->sheet(0).text(5, 4), sheet.text(5, 4));
    EXPECT_EQ(again->sheet(0).richText(6, 4), sheet.richText(6, 4));
    EXPECT_EQ(again->sheet(0).number(7, 2), 0.1 + 0.2);
    EXPECT_EQ(again->paletteColor(33), 0x008000u);
    EXPECT_EQ(again->sheet(0).formula(9, 2), QStringLiteral("SUM(B5:B5)"));
}

TEST(Workbook, TemplatesAreByteReproducible)
{
    QFile description(QStringLiteral(SUITE_SOURCE_DIR "/platform/office/tests/sablony/Plochy.xltx.txt"));
    ASSERT_TRUE(description.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(description.readAll());
    const QByteArray first = workbookBytes(*buildWorkbookTemplate(text, QStringLiteral("Plochy")), true);
    EXPECT_EQ(workbookBytes(*buildWorkbookTemplate(text, QStringLiteral("Plochy")), true), first);
    QFile built(templatePath(QStringLiteral("Plochy.xltx")));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    EXPECT_EQ(built.readAll(), first);
}

TEST(Workbook, BadDescriptionsNameTheirLine)
{
    try {
        (void)buildWorkbookTemplate(QStringLiteral("sheet List1\n\ntext A1 \"x\" chybi"), QStringLiteral("popis.txt"));
        FAIL();
    } catch (const OfficeError &error) {
        EXPECT_EQ(error.text(), QStringLiteral("popis.txt, řádek 3: neznámý styl chybi"));
    }
}

/// A workbook whose parts are the template's with one replaced.
QString withPart(const ScratchFolder &folder, const QString &part, const QByteArray &xml)
{
    ZipMembers members = readZip(templatePath(QStringLiteral("Plochy.xltx")));
    for (auto &[name, data] : members)
        if (name == part)
            data = xml;
    const QString path = folder.path(QStringLiteral("zly.xlsx"));
    writeFileAtomically(path, writeZip(members));
    return path;
}

// A formula cell keeps the result its file stored beside the formula, as the
// text a spreadsheet shows; saving writes the formula alone, since later
// edits may have made it stale, unless the program put the result in.
TEST(Workbook, FormulasKeepTheirStoredResultsAndSaveWithoutThem)
{
    struct Case
    {
        const char *name;
        const char *type; // the cell's t attribute, "" for none
        const char *formula; // as the file has it
        const char *result; // the <v>; nullptr for none
        const char *read; // the formula read
        const char *shown;
    };
    const Case cases[] = {
        {"number", "", "B1+1", "2.5", "B1+1", "2.5"},
        {"text", "str", "\"a\"&amp;\"b\"", "ab", "\"a\"&\"b\"", "ab"},
        {"boolean", "b", "B1>1", "1", "B1>1", "TRUE"},
        {"error", "e", "1/0", "#DIV/0!", "1/0", "#DIV/0!"},
        {"no result", "", "B1*2", nullptr, "B1*2", ""},
        {"shared, following its master", "", "", "7", "B2*2", "7"},
    };
    const auto sheetXml = [&](bool withResults) {
        QByteArray xml = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
        int row = 0;
        for (const Case &c : cases) {
            const QByteArray r = QByteArray::number(++row);
            xml += "<row r=\"" + r + "\"><c r=\"A" + r + "\"";
            if (*c.type)
                xml += QByteArray(" t=\"") + c.type + '"';
            xml += '>';
            // The last case follows a shared formula of the row above.
            if (!*c.formula)
                xml += "<f t=\"shared\" si=\"0\"/>";
            else if (row == int(std::size(cases)) - 1)
                xml += QByteArray("<f t=\"shared\" ref=\"A5:A6\" si=\"0\">") + c.formula + "</f>";
            else
                xml += QByteArray("<f>") + c.formula + "</f>";
            if (withResults && c.result)
                xml += QByteArray("<v>") + c.result + "</v>";
            xml += "</c></row>";
        }
        return xml + "</sheetData></worksheet>";
    };
    ScratchFolder folder;
    const auto book = readWorkbook(withPart(folder, QStringLiteral("xl/worksheets/sheet1.xml"), sheetXml(true)));
    const Worksheet &sheet = book->sheet(0);
    int row = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ++row;
        EXPECT_EQ(sheet.formula(row, 1), QString::fromUtf8(c.read));
        EXPECT_EQ(sheet.text(row, 1), u'=' + QString::fromUtf8(c.read));
        EXPECT_EQ(sheet.valueText(row, 1), QString::fromUtf8(c.shown));
    }
    const auto bare = readWorkbook(withPart(folder, QStringLiteral("xl/worksheets/sheet1.xml"), sheetXml(false)));
    EXPECT_EQ(workbookBytes(*book), workbookBytes(*bare));

    // A result the program puts in is saved with its formula.
    Workbook written;
    written.addSheet(QStringLiteral("List1")).setFormula(1, 1, QStringLiteral("SUM(B1:B2)"), 6.5);
    ScratchFolder out;
    saveWorkbook(written, out.path(QStringLiteral("vysledek.xlsx")));
    EXPECT_EQ(readWorkbook(out.path(QStringLiteral("vysledek.xlsx")))->sheet(0).valueText(1, 1), QStringLiteral("6.5"));

    // A formula put in later, or moved by a paste, has no result yet.
    Worksheet &edited = book->sheet(0);
    edited.setFormula(1, 1, QStringLiteral("B1+2"));
    edited.paste(edited.copy(CellRange::between(2, 1, 2, 1)), 2, 2);
    EXPECT_EQ(edited.valueText(1, 1), QString());
    EXPECT_EQ(edited.valueText(2, 2), QString());
    EXPECT_EQ(edited.valueText(2, 1), QStringLiteral("ab"));
}

TEST(Workbook, HostileOrDamagedFilesAreRefusedByName)
{
    ScratchFolder folder;
    const QByteArray entities =
        "<?xml version=\"1.0\"?><!DOCTYPE sst [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]>"
        "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><si><t>&b;</t></si></sst>";
    const QByteArray badIndex =
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>999999</v></c></row></sheetData></worksheet>";
    const QByteArray offSheet =
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
        "<row r=\"1048577\"><c r=\"A1048577\"><v>1</v></c></row></sheetData></worksheet>";
    const std::pair<QString, QByteArray> cases[] = {
        {QStringLiteral("xl/sharedStrings.xml"), entities},
        {QStringLiteral("xl/worksheets/sheet1.xml"), badIndex},
        {QStringLiteral("xl/worksheets/sheet1.xml"), offSheet},
        {QStringLiteral("xl/workbook.xml"), "<workbook"},
    };
    for (const auto &[part, xml] : cases) {
        const QString path = withPart(folder, part, xml);
        try {
            (void)readWorkbook(path);
            ADD_FAILURE() << part.toStdString();
        } catch (const OfficeError &error) {
            EXPECT_TRUE(error.text().startsWith(QStringLiteral("Soubor ") + path)) << error.text().toStdString();
        }
    }
    QFile notZip(folder.path(QStringLiteral("text.xlsx")));
    ASSERT_TRUE(notZip.open(QIODevice::WriteOnly));
    notZip.write("nejsem sešit");
    notZip.close();
    EXPECT_THROW((void)readWorkbook(notZip.fileName()), OfficeError);
}

TEST(Workbook, ZipMembersOverTheLimitAreNotUnpacked)
{
    ScratchFolder folder;
    const QString path = folder.path(QStringLiteral("velky.zip"));
    writeFileAtomically(path, writeZip({{QStringLiteral("nuly"), QByteArray(4 << 20, '\0')}}));
    ZipLimits limits;
    limits.maxMemberSize = 1 << 20;
    EXPECT_THROW((void)readZip(path, limits), OfficeError);
    EXPECT_EQ(readZip(path).front().second.size(), 4 << 20);
}

} // namespace
} // namespace platform::office
