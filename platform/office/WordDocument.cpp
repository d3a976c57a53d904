#include "platform/office/WordDocument.h"

#include "platform/office/OfficeError.h"
#include "platform/office/SafeXml.h"
#include "platform/office/TemplateDescription.h"
#include "platform/office/ZipArchive.h"

#include <algorithm>
#include <sstream>
#include <unordered_map>

namespace platform::office {

namespace {

const char *const kDocumentPart = "word/document.xml";
const QByteArray kTemplateType = "wordprocessingml.template.main+xml";
const QByteArray kDocumentType = "wordprocessingml.document.main+xml";

std::vector<pugi::xml_node> children(const pugi::xml_node &node, std::string_view name)
{
    std::vector<pugi::xml_node> result;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && localName(c) == name)
            result.push_back(c);
    return result;
}

void paragraphText(const pugi::xml_node &node, QString &out)
{
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        const std::string_view name = localName(c);
        if (name == "t")
            out += xmlText(c.text().get());
        else if (name == "tab")
            out += u'\t';
        else if (name != "pPr" && name != "rPr")
            paragraphText(c, out);
    }
}

void blockText(const pugi::xml_node &parent, QString &out)
{
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
        const std::string_view name = localName(c);
        if (name == "p") {
            paragraphText(c, out);
            out += u'\n';
        } else if (name == "tbl") {
            for (const pugi::xml_node row : children(c, "tr")) {
                for (const pugi::xml_node cell : children(row, "tc")) {
                    QString cellText;
                    blockText(cell, cellText);
                    if (cellText.endsWith(u'\n'))
                        cellText.chop(1);
                    out += cellText + u'\t';
                }
                out += u'\n';
            }
        }
    }
}

// The order the format wants for the properties of a run, a paragraph, a
// cell and its borders; a property set anew goes to its place.
const std::vector<std::string_view> kRunOrder = {
    "rStyle", "rFonts", "b", "bCs", "i", "iCs", "caps", "smallCaps", "strike", "dstrike", "outline", "shadow",
    "emboss", "imprint", "noProof", "snapToGrid", "vanish", "webHidden", "color", "spacing", "w", "kern",
    "position", "sz", "szCs", "highlight", "u", "effect", "bdr", "shd", "fitText", "vertAlign", "rtl", "cs",
    "em", "lang", "eastAsianLayout", "specVanish", "oMath"};
const std::vector<std::string_view> kParagraphOrder = {
    "pStyle", "keepNext", "keepLines", "pageBreakBefore", "framePr", "widowControl", "numPr",
    "suppressLineNumbers", "pBdr", "shd", "tabs", "suppressAutoHyphens", "kinsoku", "wordWrap", "overflowPunct",
    "topLinePunct", "autoSpaceDE", "autoSpaceDN", "bidi", "adjustRightInd", "snapToGrid", "spacing", "ind",
    "contextualSpacing", "mirrorIndents", "suppressOverlap", "jc", "textDirection", "textAlignment",
    "textboxTightWrap", "outlineLvl", "divId", "cnfStyle", "rPr", "sectPr", "pPrChange"};
const std::vector<std::string_view> kCellOrder = {"cnfStyle", "tcW", "gridSpan", "hMerge", "vMerge", "tcBorders",
                                                  "shd", "noWrap", "tcMar", "textDirection", "tcFitText",
                                                  "vAlign", "hideMark"};
const std::vector<std::string_view> kBorderOrder = {"top", "start", "left", "bottom", "end", "right",
                                                    "insideH", "insideV", "tl2br", "tr2bl"};

/// The child of that local name, made at its place in `order` when missing
/// (a replaced one first removed with `fresh`).
pugi::xml_node orderedChild(pugi::xml_node parent, std::string_view name, const std::vector<std::string_view> &order,
                            bool fresh = false)
{
    if (pugi::xml_node existing = child(parent, name)) {
        if (!fresh)
            return existing;
        parent.remove_child(existing);
    }
    const auto rank = [&](std::string_view n) {
        const auto it = std::find(order.begin(), order.end(), n);
        return it == order.end() ? order.size() : std::size_t(it - order.begin());
    };
    const std::size_t own = rank(name);
    const std::string qualified = "w:" + std::string(name);
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && rank(localName(c)) > own)
            return parent.insert_child_before(qualified.c_str(), c);
    return parent.append_child(qualified.c_str());
}

/// The properties element that must open `node` (pPr of a paragraph, rPr of a run, tcPr of a cell).
pugi::xml_node properties(pugi::xml_node node, const char *name)
{
    if (pugi::xml_node existing = child(node, std::string_view(name).substr(2)))
        return existing;
    return node.prepend_child(name);
}

void applyRunFormat(pugi::xml_node run, const TextFormat &format)
{
    if (!format.bold && !format.size)
        return;
    pugi::xml_node rPr = properties(run, "w:rPr");
    if (format.bold)
        orderedChild(rPr, "b", kRunOrder, true).append_attribute("w:val") = *format.bold ? "1" : "0";
    if (format.size) {
        const std::string halfPoints = std::to_string(int(*format.size * 2 + 0.5));
        orderedChild(rPr, "sz", kRunOrder, true).append_attribute("w:val") = halfPoints.c_str();
        orderedChild(rPr, "szCs", kRunOrder, true).append_attribute("w:val") = halfPoints.c_str();
    }
}

void applyParagraphFormat(pugi::xml_node paragraph, const TextFormat &format)
{
    if (format.alignment)
        orderedChild(properties(paragraph, "w:pPr"), "jc", kParagraphOrder, true).append_attribute("w:val") =
            format.alignment->toUtf8().constData();
}

const char *sideName(RowSide side)
{
    return side == RowSide::Top ? "top" : "bottom";
}

void setCellBorder(pugi::xml_node cell, RowSide side, const BorderLine &line)
{
    pugi::xml_node borders = orderedChild(properties(cell, "w:tcPr"), "tcBorders", kCellOrder);
    if (line.style.isEmpty()) {
        borders.remove_child(child(borders, sideName(side)));
        return;
    }
    pugi::xml_node border = orderedChild(borders, sideName(side), kBorderOrder, true);
    border.append_attribute("w:val") = line.style.toUtf8().constData();
    border.append_attribute("w:sz") = line.width;
    border.append_attribute("w:space") = 0;
    border.append_attribute("w:color") = "auto";
}

const char *const kTemplateTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml\"/>"
    "<Override PartName=\"/word/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
    "</Types>";
const char *const kRootRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"word/document.xml\"/>"
    "</Relationships>";
const char *const kDocumentRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
    "</Relationships>";
const char *const kStyles =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\" w:cs=\"Arial\"/>"
    "<w:sz w:val=\"20\"/><w:lang w:val=\"cs-CZ\"/></w:rPr></w:rPrDefault></w:docDefaults>"
    "<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"Mkatabulky\"><w:name w:val=\"Table Grid\"/>"
    "<w:tblPr><w:tblBorders><w:top w:val=\"single\" w:sz=\"4\"/><w:left w:val=\"single\" w:sz=\"4\"/>"
    "<w:bottom w:val=\"single\" w:sz=\"4\"/><w:right w:val=\"single\" w:sz=\"4\"/>"
    "<w:insideH w:val=\"single\" w:sz=\"4\"/><w:insideV w:val=\"single\" w:sz=\"4\"/></w:tblBorders></w:tblPr></w:style>"
    "</w:styles>";

/// A paragraph with one run of text, in a format of words ("bold", "size 14", "center").
void appendTextParagraph(pugi::xml_node parent, const QString &text, const DescriptionLine *line, int firstFormatWord)
{
    pugi::xml_node p = parent.append_child("w:p");
    std::vector<std::pair<std::string, std::string>> run;
    QString alignment;
    if (line)
        for (int i = firstFormatWord; i < line->size(); ++i) {
            const QString &word = line->word(i);
            if (word == u"bold")
                run.push_back({"w:b", {}});
            else if (word == u"italic")
                run.push_back({"w:i", {}});
            else if (word == u"size")
                run.push_back({"w:sz", std::to_string(int(line->number(++i) * 2))});
            else if (word == u"center" || word == u"right" || word == u"left")
                alignment = word;
            else
                line->fail(QStringLiteral("neznámá vlastnost odstavce %1").arg(word));
        }
    if (!alignment.isEmpty()) {
        p.append_child("w:pPr").append_child("w:jc").append_attribute("w:val") = alignment.toUtf8().constData();
    }
    pugi::xml_node r = p.append_child("w:r");
    if (!run.empty()) {
        pugi::xml_node rPr = r.append_child("w:rPr");
        for (const auto &[name, value] : run) {
            pugi::xml_node property = rPr.append_child(name.c_str());
            if (!value.empty())
                property.append_attribute("w:val") = value.c_str();
        }
    }
    pugi::xml_node t = r.append_child("w:t");
    t.append_attribute("xml:space") = "preserve";
    if (!text.isEmpty())
        t.text() = text.toUtf8().constData();
}

} // namespace

struct WordDocument::Private
{
    QString path;
    ZipMembers members;
    pugi::xml_document document;
    // The tables and their rows as found last; a change of the document's
    // structure forgets what it touched, appended rows are added.
    mutable std::vector<pugi::xml_node> tables;
    mutable bool tablesKnown = false;
    mutable std::unordered_map<pugi::xml_node_struct *, std::vector<pugi::xml_node>> rows;

    [[nodiscard]] pugi::xml_node body() const { return child(child(document, "document"), "body"); }

    [[nodiscard]] pugi::xml_node table(int number) const
    {
        if (!tablesKnown) {
            tables = children(body(), "tbl");
            tablesKnown = true;
        }
        if (number < 1 || number > int(tables.size()))
            throw OfficeError(QStringLiteral("Dokument %1 nemá tabulku %2.").arg(path).arg(number));
        return tables[std::size_t(number - 1)];
    }

    [[nodiscard]] std::vector<pugi::xml_node> &rowsOf(int tableNumber) const
    {
        const pugi::xml_node t = table(tableNumber);
        auto found = rows.find(t.internal_object());
        if (found == rows.end())
            found = rows.emplace(t.internal_object(), children(t, "tr")).first;
        return found->second;
    }

    [[nodiscard]] pugi::xml_node row(int tableNumber, int number) const
    {
        const auto &all = rowsOf(tableNumber);
        if (number < 1 || number > int(all.size()))
            throw OfficeError(QStringLiteral("Tabulka %1 dokumentu %2 nemá řádek %3.").arg(tableNumber).arg(path).arg(number));
        return all[std::size_t(number - 1)];
    }

    [[nodiscard]] pugi::xml_node cell(int tableNumber, int rowNumber, int column) const
    {
        const auto cells = children(row(tableNumber, rowNumber), "tc");
        if (column < 1 || column > int(cells.size()))
            throw OfficeError(QStringLiteral("Tabulka %1 dokumentu %2 nemá buňku (%3, %4).")
                                  .arg(tableNumber)
                                  .arg(path)
                                  .arg(rowNumber)
                                  .arg(column));
        return cells[std::size_t(column - 1)];
    }

    void forgetRows(int tableNumber) { rows.erase(table(tableNumber).internal_object()); }

    /// Inserts before the final section properties, which must stay last.
    pugi::xml_node insertAtEnd(const pugi::xml_node &node)
    {
        if (localName(node) == "tbl")
            tablesKnown = false;
        pugi::xml_node b = body();
        const pugi::xml_node last = b.last_child();
        if (last && localName(last) == "sectPr")
            return b.insert_copy_before(node, last);
        return b.append_copy(node);
    }
};

WordDocument::WordDocument(std::unique_ptr<Private> data)
    : d(std::move(data))
{
}

WordDocument::~WordDocument() = default;

std::unique_ptr<WordDocument> WordDocument::open(const QString &path)
{
    // Only macro-free documents and templates are filled: a .docm, or any
    // file that carries a VBA project, is refused before it is read further.
    if (path.endsWith(QStringLiteral(".docm"), Qt::CaseInsensitive)
        || path.endsWith(QStringLiteral(".dotm"), Qt::CaseInsensitive))
        throw OfficeError(QStringLiteral("Soubor %1 je dokument s makry, program ho nepoužije.").arg(path));
    auto d = std::make_unique<Private>();
    d->path = path;
    d->members = readZip(path);
    for (const auto &member : d->members)
        if (member.first.contains(QStringLiteral("vbaProject"), Qt::CaseInsensitive))
            throw OfficeError(QStringLiteral("Soubor %1 obsahuje makra (vbaProject), program ho nepoužije.").arg(path));
    bool found = false;
    const QByteArray xml = zipMember(d->members, QString::fromLatin1(kDocumentPart), &found);
    if (!found)
        throw OfficeError(QStringLiteral("Soubor %1 nelze přečíst: není to dokument Wordu.").arg(path));
    parseXmlPart(d->document, xml, path, QString::fromLatin1(kDocumentPart));
    if (!d->body())
        throw OfficeError(QStringLiteral("Soubor %1 nelze přečíst: dokument nemá tělo.").arg(path));
    return std::unique_ptr<WordDocument>(new WordDocument(std::move(d)));
}

std::unique_ptr<WordDocument> WordDocument::fromDescription(const QString &description, const QString &source)
{
    auto d = std::make_unique<Private>();
    d->path = source;
    pugi::xml_node document = d->document.append_child("w:document");
    document.append_attribute("xmlns:w") = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
    pugi::xml_node body = document.append_child("w:body");
    pugi::xml_node table;
    pugi::xml_node lastRow;
    forEachDescriptionLine(description, source, [&](const DescriptionLine &line) {
        const QString &keyword = line.word(0);
        if (keyword == u"paragraph") {
            appendTextParagraph(body, line.word(1), &line, 2);
        } else if (keyword == u"pagebreak") {
            body.append_child("w:p").append_child("w:r").append_child("w:br").append_attribute("w:type") = "page";
        } else if (keyword == u"table") {
            table = body.append_child("w:tbl");
            pugi::xml_node properties = table.append_child("w:tblPr");
            properties.append_child("w:tblStyle").append_attribute("w:val") = "Mkatabulky";
            properties.append_child("w:tblW").append_attribute("w:w") = "0";
            properties.child("w:tblW").append_attribute("w:type") = "auto";
            pugi::xml_node grid = table.append_child("w:tblGrid");
            for (int i = 1; i < line.size(); ++i)
                grid.append_child("w:gridCol").append_attribute("w:w") = line.integer(i);
        } else if (keyword == u"row") {
            if (!table)
                line.fail(QStringLiteral("řádek mimo tabulku"));
            lastRow = table.append_child("w:tr");
            for (int i = 1; i < line.size(); ++i)
                appendTextParagraph(lastRow.append_child("w:tc"), line.word(i), nullptr, 0);
        } else if (keyword == u"spans") {
            const auto cells = children(lastRow, "tc");
            if (!lastRow || line.size() - 1 != int(cells.size()))
                line.fail(QStringLiteral("rozpětí musí mít každá buňka řádku nad ním"));
            for (int i = 1; i < line.size(); ++i)
                if (line.integer(i) > 1)
                    orderedChild(properties(cells[std::size_t(i - 1)], "w:tcPr"), "gridSpan", kCellOrder)
                        .append_attribute("w:val") = line.integer(i);
        } else if (keyword == u"borders") {
            if (!lastRow || (line.size() - 1) % 3 != 0)
                line.fail(QStringLiteral("okraje patří za řádek, po třech slovech (strana, čára, šířka)"));
            for (int i = 1; i + 2 < line.size(); i += 3) {
                const QString &side = line.word(i);
                if (side != u"top" && side != u"bottom")
                    line.fail(QStringLiteral("neznámý okraj %1").arg(side));
                for (const pugi::xml_node tc : children(lastRow, "tc"))
                    setCellBorder(tc, side == u"top" ? RowSide::Top : RowSide::Bottom,
                                  {line.word(i + 1), line.integer(i + 2)});
            }
        } else if (keyword == u"end") {
            table = pugi::xml_node();
            lastRow = pugi::xml_node();
            // Two tables in a row would join into one.
            body.append_child("w:p");
        } else {
            line.fail(QStringLiteral("neznámý příkaz %1").arg(keyword));
        }
    });
    pugi::xml_node section = body.append_child("w:sectPr");
    pugi::xml_node size = section.append_child("w:pgSz");
    size.append_attribute("w:w") = "11906";
    size.append_attribute("w:h") = "16838";
    pugi::xml_node margins = section.append_child("w:pgMar");
    for (const char *side : {"w:top", "w:right", "w:bottom", "w:left"})
        margins.append_attribute(side) = "1134";
    d->members = {{QStringLiteral("[Content_Types].xml"), QByteArray(kTemplateTypes)},
                  {QStringLiteral("_rels/.rels"), QByteArray(kRootRels)},
                  {QString::fromLatin1(kDocumentPart), QByteArray()},
                  {QStringLiteral("word/_rels/document.xml.rels"), QByteArray(kDocumentRels)},
                  {QStringLiteral("word/styles.xml"), QByteArray(kStyles)}};
    return std::unique_ptr<WordDocument>(new WordDocument(std::move(d)));
}

int WordDocument::tableCount() const
{
    return int(children(d->body(), "tbl").size());
}

int WordDocument::rowCount(int table) const
{
    return int(d->rowsOf(table).size());
}

QString WordDocument::cellText(int table, int row, int column) const
{
    QString text;
    blockText(d->cell(table, row, column), text);
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

void WordDocument::setCellText(int table, int row, int column, const QString &text)
{
    pugi::xml_node cell = d->cell(table, row, column);
    const auto paragraphs = children(cell, "p");
    pugi::xml_document formats;
    pugi::xml_node paragraphFormat;
    pugi::xml_node runFormat;
    if (!paragraphs.empty()) {
        if (const pugi::xml_node pPr = child(paragraphs.front(), "pPr"))
            paragraphFormat = formats.append_copy(pPr);
        if (const pugi::xml_node rPr = child(child(paragraphs.front(), "r"), "rPr"))
            runFormat = formats.append_copy(rPr);
    }
    for (const pugi::xml_node p : paragraphs)
        cell.remove_child(p);
    QString value = text;
    if (value.endsWith(QChar(7)))
        value.chop(1);
    value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    value.replace(u'\r', u'\n');
    for (const QString &line : value.split(u'\n')) {
        pugi::xml_node p = cell.append_child("w:p");
        if (paragraphFormat)
            p.append_copy(paragraphFormat);
        pugi::xml_node r = p.append_child("w:r");
        if (runFormat)
            r.append_copy(runFormat);
        pugi::xml_node t = r.append_child("w:t");
        t.append_attribute("xml:space") = "preserve";
        QString clean = line;
        clean.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\t'; });
        if (!clean.isEmpty())
            t.text() = clean.toUtf8().constData();
    }
}

void WordDocument::deleteRow(int table, int row)
{
    pugi::xml_node tr = d->row(table, row);
    tr.parent().remove_child(tr);
    d->forgetRows(table);
}

void WordDocument::insertRowsAbove(int table, int row, int count)
{
    pugi::xml_node tr = d->row(table, row);
    for (int i = 0; i < count; ++i) {
        pugi::xml_node copy = tr.parent().insert_copy_before(tr, tr);
        // The copy keeps the row's format; its texts go.
        for (const pugi::xpath_node &text : copy.select_nodes(".//*[local-name()='t']"))
            text.node().text().set("");
    }
    d->forgetRows(table);
}

void WordDocument::formatCell(int table, int row, int column, const TextFormat &format)
{
    for (const pugi::xml_node p : children(d->cell(table, row, column), "p")) {
        applyParagraphFormat(p, format);
        for (const pugi::xml_node r : children(p, "r"))
            applyRunFormat(r, format);
    }
}

void WordDocument::appendCellText(int table, int row, int column, const QString &text, const TextFormat &format)
{
    pugi::xml_node cell = d->cell(table, row, column);
    pugi::xml_node p = children(cell, "p").empty() ? cell.append_child("w:p") : children(cell, "p").back();
    pugi::xml_node r = p.append_child("w:r");
    // The run starts from the paragraph's last one, as typed text would.
    const auto runs = children(p, "r");
    if (runs.size() > 1)
        if (const pugi::xml_node rPr = child(runs[runs.size() - 2], "rPr"))
            r.append_copy(rPr);
    applyRunFormat(r, format);
    pugi::xml_node t = r.append_child("w:t");
    t.append_attribute("xml:space") = "preserve";
    t.text() = text.toUtf8().constData();
}

BorderLine WordDocument::rowBorder(int table, int row, RowSide side) const
{
    const pugi::xml_node border = child(child(child(d->cell(table, row, 1), "tcPr"), "tcBorders"), sideName(side));
    if (!border)
        return {};
    return {xmlText(border.attribute("w:val").value()), border.attribute("w:sz").as_int()};
}

void WordDocument::setRowBorder(int table, int row, RowSide side, const BorderLine &line)
{
    for (const pugi::xml_node tc : children(d->row(table, row), "tc"))
        setCellBorder(tc, side, line);
}

void WordDocument::appendRows(int table, const WordDocument &source, int sourceTable, int firstRow, int lastRow)
{
    // Copied first: the source may be this very table.
    std::vector<pugi::xml_node> copied;
    for (int r = firstRow; r <= lastRow; ++r)
        copied.push_back(source.d->row(sourceTable, r));
    pugi::xml_node target = d->table(table);
    std::vector<pugi::xml_node> &rows = d->rowsOf(table);
    pugi::xml_document scratch;
    for (const pugi::xml_node &r : copied)
        scratch.append_copy(r);
    for (pugi::xml_node r = scratch.first_child(); r; r = r.next_sibling())
        rows.push_back(target.append_copy(r));
}

void WordDocument::appendTable(const WordDocument &source, int table)
{
    d->insertAtEnd(source.d->table(table));
    // A paragraph keeps what follows from joining the table.
    appendParagraph(QString());
}

void WordDocument::appendParagraph(const QString &text)
{
    pugi::xml_document scratch;
    appendTextParagraph(scratch, text, nullptr, 0);
    d->insertAtEnd(scratch.first_child());
}

void WordDocument::appendPageBreak()
{
    pugi::xml_document scratch;
    scratch.append_child("w:p").append_child("w:r").append_child("w:br").append_attribute("w:type") = "page";
    d->insertAtEnd(scratch.first_child());
}

void WordDocument::appendSectionBreak()
{
    // A paragraph whose own section properties end a section that the next
    // one follows on a new page.
    pugi::xml_document scratch;
    scratch.append_child("w:p").append_child("w:pPr").append_child("w:sectPr").append_child("w:type").append_attribute(
        "w:val") = "nextPage";
    d->insertAtEnd(scratch.first_child());
}

void WordDocument::appendDocument(const WordDocument &other)
{
    d->tablesKnown = false;
    for (pugi::xml_node c = other.d->body().first_child(); c; c = c.next_sibling())
        if (localName(c) != "sectPr")
            d->insertAtEnd(c);
}

QString WordDocument::text() const
{
    QString text;
    blockText(d->body(), text);
    return text;
}

QByteArray WordDocument::bytes(bool asTemplate) const
{
    std::ostringstream xml;
    d->document.save(xml, "", pugi::format_raw, pugi::encoding_utf8);
    ZipMembers members = d->members;
    for (auto &[name, data] : members) {
        if (name == QLatin1String(kDocumentPart))
            data = QByteArray::fromStdString(xml.str());
        else if (name == u"[Content_Types].xml")
            data.replace(asTemplate ? kDocumentType : kTemplateType, asTemplate ? kTemplateType : kDocumentType);
    }
    return writeZip(members);
}

void WordDocument::save(const QString &path) const
{
    writeFileAtomically(path, bytes(false));
}

} // namespace platform::office
