#include "platform/office/Xlsx.h"

#include "platform/office/SafeXml.h"
#include "platform/office/Workbook.h"
#include "platform/office/XlsxStyles.h"
#include "platform/office/ZipArchive.h"

#include <charconv>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::office {

namespace {

const char *const kXmlHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
const char *const kMainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char *const kRelNamespace = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

void appendInt(std::string &out, long long value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

/// ` name="value"` of a number.
void appendAttribute(std::string &out, const char *name, double value)
{
    out += ' ';
    out += name;
    out += "=\"";
    appendNumber(out, value);
    out += '"';
}

void appendCellName(std::string &out, int row, int column)
{
    char letters[4];
    int count = 0;
    for (int rest = column; rest > 0; rest = (rest - 1) / 26)
        letters[count++] = char('A' + (rest - 1) % 26);
    while (count > 0)
        out += letters[--count];
    appendInt(out, row);
}

/// The shared-string table, filled as the sheets cite texts.
class SharedStrings
{
public:
    explicit SharedStrings(const Workbook &book) : mBook(book) {}

    std::uint32_t text(std::uint32_t poolIndex)
    {
        const auto [entry, added] = mTexts.try_emplace(poolIndex, mCount);
        if (added) {
            ++mCount;
            const QString &t = mBook.textAt(poolIndex);
            mXml += "<si>";
            appendRun(t);
            mXml += "</si>";
        }
        return entry->second;
    }

    std::uint32_t richText(std::uint32_t index)
    {
        mXml += "<si>";
        for (const TextRun &run : mBook.richTextAt(index)) {
            mXml += "<r>";
            if (run.font) {
                mXml += "<rPr>";
                appendFontProperties(mXml, *run.font, true);
                mXml += "</rPr>";
            }
            appendRun(run.text);
            mXml += "</r>";
        }
        mXml += "</si>";
        return mCount++;
    }

    [[nodiscard]] std::string xml() const
    {
        std::string out = kXmlHeader;
        out += "<sst xmlns=\"";
        out += kMainNamespace;
        out += "\" count=\"";
        appendInt(out, mCount);
        out += "\" uniqueCount=\"";
        appendInt(out, mCount);
        out += "\">";
        out += mXml;
        out += "</sst>";
        return out;
    }

private:
    void appendRun(const QString &t)
    {
        const bool preserve = !t.isEmpty() && (t.front().isSpace() || t.back().isSpace() || t.contains(u'\n'));
        mXml += preserve ? "<t xml:space=\"preserve\">" : "<t>";
        appendEscaped(mXml, t, true);
        mXml += "</t>";
    }

    const Workbook &mBook;
    std::unordered_map<std::uint32_t, std::uint32_t> mTexts;
    std::uint32_t mCount = 0;
    std::string mXml;
};

std::string sheetXml(const Worksheet &sheet, SharedStrings &strings)
{
    // Reserved for the rows and cells at once: growing a sheet of many
    // thousand rows step by step copies it over and over.
    std::size_t cells = 0;
    for (const Row &row : sheet.rows())
        cells += row.cells.size();
    std::string out;
    out.reserve(1024 + sheet.rows().size() * 48 + cells * 40 + sheet.merges().size() * 32);
    out += kXmlHeader;
    out += "<worksheet xmlns=\"";
    out += kMainNamespace;
    out += "\" xmlns:r=\"";
    out += kRelNamespace;
    out += "\">";
    const PageSetup &page = sheet.pageSetup();
    const bool fit = page.fitToWidth > 0 || page.fitToHeight > 0;
    if (fit)
        out += "<sheetPr><pageSetUpPr fitToPage=\"1\"/></sheetPr>";
    const int lastRow = sheet.lastRow();
    const int lastColumn = sheet.lastColumn();
    out += "<dimension ref=\"";
    if (lastRow > 0) {
        out += "A1:";
        appendCellName(out, lastRow, lastColumn);
    } else {
        out += "A1";
    }
    out += "\"/><sheetFormatPr defaultRowHeight=\"";
    appendNumber(out, sheet.defaultRowHeight());
    out += '"';
    if (sheet.defaultColumnWidth() > 0) {
        out += " defaultColWidth=\"";
        appendNumber(out, sheet.defaultColumnWidth());
        out += '"';
    }
    out += "/>";
    if (!sheet.columns().empty()) {
        out += "<cols>";
        for (const ColumnInfo &c : sheet.columns()) {
            out += "<col min=\"";
            appendInt(out, c.first);
            out += "\" max=\"";
            appendInt(out, c.last);
            out += "\" width=\"";
            appendNumber(out, c.width > 0 ? c.width : 9.140625);
            out += '"';
            if (c.width > 0)
                out += " customWidth=\"1\"";
            if (c.style) {
                out += " style=\"";
                appendInt(out, c.style);
                out += '"';
            }
            if (c.hidden)
                out += " hidden=\"1\"";
            out += "/>";
        }
        out += "</cols>";
    }
    out += "<sheetData>";
    const Workbook &book = sheet.workbook();
    for (const Row &row : sheet.rows()) {
        if (row.cells.empty() && row.height < 0)
            continue;
        out += "<row r=\"";
        appendInt(out, row.number);
        out += '"';
        if (row.height >= 0) {
            out += " ht=\"";
            appendNumber(out, double(row.height));
            out += "\" customHeight=\"1\"";
        }
        if (row.cells.empty()) {
            out += "/>";
            continue;
        }
        out += '>';
        for (const Cell &c : row.cells) {
            out += "<c r=\"";
            appendCellName(out, int(row.number), c.column);
            out += '"';
            if (c.style) {
                out += " s=\"";
                appendInt(out, c.style);
                out += '"';
            }
            switch (c.kind) {
            case CellKind::Empty:
                out += "/>";
                continue;
            case CellKind::Number:
                out += "><v>";
                appendNumber(out, c.number);
                out += "</v></c>";
                continue;
            case CellKind::Text:
                out += " t=\"s\"><v>";
                appendInt(out, strings.text(c.index));
                out += "</v></c>";
                continue;
            case CellKind::RichText:
                out += " t=\"s\"><v>";
                appendInt(out, strings.richText(c.index));
                out += "</v></c>";
                continue;
            case CellKind::Formula: {
                // A result the program put in goes with its formula.
                const Cell *value = c.formula.value && book.formulaValueSaved(c.formula.value)
                                        ? &book.formulaValueAt(c.formula.value)
                                        : nullptr;
                out += "><f>";
                appendEscaped(out, book.textAt(c.formula.text));
                out += "</f>";
                if (value && value->kind == CellKind::Number) {
                    out += "<v>";
                    appendNumber(out, value->number);
                    out += "</v>";
                }
                out += "</c>";
                continue;
            }
            case CellKind::Boolean:
                out += c.boolean ? " t=\"b\"><v>1</v></c>" : " t=\"b\"><v>0</v></c>";
                continue;
            case CellKind::Error:
                out += " t=\"e\"><v>";
                appendEscaped(out, book.textAt(c.index));
                out += "</v></c>";
                continue;
            }
        }
        out += "</row>";
    }
    out += "</sheetData>";
    if (!sheet.merges().empty()) {
        out += "<mergeCells count=\"";
        appendInt(out, qsizetype(sheet.merges().size()));
        out += "\">";
        for (const CellRange &m : sheet.merges()) {
            out += "<mergeCell ref=\"";
            out += rangeName(m).toStdString();
            out += "\"/>";
        }
        out += "</mergeCells>";
    }
    out += "<pageMargins";
    appendAttribute(out, "left", page.leftMargin);
    appendAttribute(out, "right", page.rightMargin);
    appendAttribute(out, "top", page.topMargin);
    appendAttribute(out, "bottom", page.bottomMargin);
    appendAttribute(out, "header", page.headerMargin);
    appendAttribute(out, "footer", page.footerMargin);
    out += "/><pageSetup";
    appendAttribute(out, "paperSize", page.paperSize);
    appendAttribute(out, "scale", page.scale);
    if (fit) {
        appendAttribute(out, "fitToWidth", page.fitToWidth);
        appendAttribute(out, "fitToHeight", page.fitToHeight);
    }
    out += page.landscape ? " orientation=\"landscape\"/>" : " orientation=\"portrait\"/>";
    if (!sheet.rowBreaks().empty()) {
        out += "<rowBreaks count=\"";
        appendInt(out, qsizetype(sheet.rowBreaks().size()));
        out += "\" manualBreakCount=\"";
        appendInt(out, qsizetype(sheet.rowBreaks().size()));
        out += "\">";
        for (const int row : sheet.rowBreaks()) {
            // The file names the last row above the break.
            out += "<brk id=\"";
            appendInt(out, row - 1);
            out += "\" max=\"16383\" man=\"1\"/>";
        }
        out += "</rowBreaks>";
    }
    out += "</worksheet>";
    return out;
}

/// Deflating at the fastest level: a sheet of many thousand rows takes a
/// fifth of the time of the default level for a quarter more bytes.
constexpr int kCompressionLevel = 1;

} // namespace

QByteArray workbookBytes(const Workbook &book, bool asTemplate)
{
    const int sheets = book.sheetCount();
    std::string types = kXmlHeader;
    types += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
             "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
             "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
             "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.";
    types += asTemplate ? "template" : "sheet";
    types += ".main+xml\"/>";
    for (int i = 1; i <= sheets; ++i) {
        types += "<Override PartName=\"/xl/worksheets/sheet";
        appendInt(types, i);
        types += ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
    }
    types += "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
             "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
             "</Types>";

    std::string rootRels = kXmlHeader;
    rootRels += "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
                "</Relationships>";

    std::string workbook = kXmlHeader;
    workbook += "<workbook xmlns=\"";
    workbook += kMainNamespace;
    workbook += "\" xmlns:r=\"";
    workbook += kRelNamespace;
    workbook += "\"><sheets>";
    std::string rels = kXmlHeader;
    rels += "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (int i = 1; i <= sheets; ++i) {
        workbook += "<sheet name=\"";
        appendEscaped(workbook, book.sheet(i - 1).name());
        workbook += "\" sheetId=\"";
        appendInt(workbook, i);
        workbook += "\" r:id=\"rId";
        appendInt(workbook, i);
        workbook += "\"/>";
        rels += "<Relationship Id=\"rId";
        appendInt(rels, i);
        rels += "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet";
        appendInt(rels, i);
        rels += ".xml\"/>";
    }
    workbook += "</sheets>";
    if (!book.definedNames().isEmpty()) {
        workbook += "<definedNames>";
        for (const DefinedName &name : book.definedNames()) {
            workbook += "<definedName name=\"";
            appendEscaped(workbook, name.name);
            workbook += '"';
            if (name.localSheet >= 0) {
                workbook += " localSheetId=\"";
                appendInt(workbook, name.localSheet);
                workbook += '"';
            }
            workbook += '>';
            appendEscaped(workbook, name.formula);
            workbook += "</definedName>";
        }
        workbook += "</definedNames>";
    }
    // Readers recalculate every formula on load; the stored results serve
    // those that do not.
    workbook += "<calcPr calcId=\"0\" fullCalcOnLoad=\"1\"/></workbook>";
    const int stylesId = sheets + 1;
    rels += "<Relationship Id=\"rId";
    appendInt(rels, stylesId);
    rels += "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
            "<Relationship Id=\"rId";
    appendInt(rels, stylesId + 1);
    rels += "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
            "</Relationships>";

    // The members refer to the texts without a copy; the texts stay here,
    // reserved so that none moves, until the archive is written.
    std::vector<std::string> texts;
    texts.reserve(std::size_t(sheets) + 6);
    ZipMembers members;
    const auto add = [&texts, &members](const QString &name, std::string &&text) {
        const std::string &kept = texts.emplace_back(std::move(text));
        members.append({name, QByteArray::fromRawData(kept.data(), qsizetype(kept.size()))});
    };
    add(QStringLiteral("[Content_Types].xml"), std::move(types));
    add(QStringLiteral("_rels/.rels"), std::move(rootRels));
    add(QStringLiteral("xl/workbook.xml"), std::move(workbook));
    add(QStringLiteral("xl/_rels/workbook.xml.rels"), std::move(rels));
    SharedStrings strings(book);
    for (int i = 1; i <= sheets; ++i)
        add(QStringLiteral("xl/worksheets/sheet%1.xml").arg(i), sheetXml(book.sheet(i - 1), strings));
    add(QStringLiteral("xl/styles.xml"), stylesXml(book));
    add(QStringLiteral("xl/sharedStrings.xml"), strings.xml());
    return writeZip(members, kCompressionLevel);
}

void saveWorkbook(const Workbook &book, const QString &path, bool asTemplate)
{
    writeFileAtomically(path, workbookBytes(book, asTemplate));
}

} // namespace platform::office
