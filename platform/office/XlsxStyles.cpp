#include "platform/office/XlsxStyles.h"

#include "platform/office/SafeXml.h"
#include "platform/office/Workbook.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>

namespace platform::office {

namespace {

// The built-in number formats a file may cite by number alone.
const std::map<int, const char16_t *> kBuiltinFormats = {
    {0, u"General"}, {1, u"0"}, {2, u"0.00"}, {3, u"#,##0"}, {4, u"#,##0.00"}, {9, u"0%"}, {10, u"0.00%"},
    {11, u"0.00E+00"}, {12, u"# ?/?"}, {13, u"# ?\?/?\?"}, {14, u"mm-dd-yy"}, {15, u"d-mmm-yy"}, {16, u"d-mmm"},
    {17, u"mmm-yy"}, {18, u"h:mm AM/PM"}, {19, u"h:mm:ss AM/PM"}, {20, u"h:mm"}, {21, u"h:mm:ss"},
    {22, u"m/d/yy h:mm"}, {37, u"#,##0 ;(#,##0)"}, {38, u"#,##0 ;[Red](#,##0)"}, {39, u"#,##0.00;(#,##0.00)"},
    {40, u"#,##0.00;[Red](#,##0.00)"}, {45, u"mm:ss"}, {46, u"[h]:mm:ss"}, {47, u"mmss.0"}, {48, u"##0.0E+0"},
    {49, u"@"}};
constexpr int kFirstCustomFormat = 164;

const char *const kHorizontal[] = {"general", "left", "center", "right", "fill", "justify", "centerContinuous"};
const char *const kVertical[] = {"bottom", "top", "center", "justify"};

// The first eight indexed colours stand before the 56 of the palette.
constexpr std::uint32_t kFixedColors[8] = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF};

template <class T> std::size_t indexOf(std::vector<T> &list, const T &value)
{
    const auto found = std::find(list.begin(), list.end(), value);
    if (found != list.end())
        return std::size_t(found - list.begin());
    list.push_back(value);
    return list.size() - 1;
}

void appendInt(std::string &out, long long value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void appendHex(std::string &out, std::uint32_t rgb)
{
    static const char digits[] = "0123456789ABCDEF";
    out += "FF";
    for (int shift = 20; shift >= 0; shift -= 4)
        out += digits[(rgb >> shift) & 0xF];
}

void appendColor(std::string &out, const char *element, const Color &color)
{
    if (color.kind == Color::Kind::Automatic) {
        out += '<';
        out += element;
        out += " auto=\"1\"/>";
        return;
    }
    out += '<';
    out += element;
    if (color.kind == Color::Kind::Indexed) {
        out += " indexed=\"";
        appendInt(out, color.value);
    } else {
        out += " rgb=\"";
        appendHex(out, color.value);
    }
    out += "\"/>";
}

Color readColor(const pugi::xml_node &node)
{
    if (!node)
        return {};
    if (const pugi::xml_attribute indexed = node.attribute("indexed")) {
        const unsigned value = indexed.as_uint(64);
        return value < 64 ? Color{Color::Kind::Indexed, value} : Color{};
    }
    if (const pugi::xml_attribute rgb = node.attribute("rgb")) {
        bool ok = false;
        const uint value = QString::fromLatin1(rgb.value()).toUInt(&ok, 16);
        return ok ? Color{Color::Kind::Rgb, value & 0xFFFFFF} : Color{};
    }
    // Theme colours and tints are taken as automatic.
    return {};
}

bool flag(const pugi::xml_node &parent, std::string_view name)
{
    const pugi::xml_node node = child(parent, name);
    return node && node.attribute("val").as_bool(true);
}

template <std::size_t N> int enumIndex(const char *const (&names)[N], const char *value)
{
    for (std::size_t i = 0; i < N; ++i)
        if (std::strcmp(names[i], value) == 0)
            return int(i);
    return 0;
}

void appendBorderSide(std::string &out, const char *element, const Border &border)
{
    out += '<';
    out += element;
    if (border.style == LineStyle::None) {
        out += "/>";
        return;
    }
    out += " style=\"";
    out += lineStyleName(border.style).toStdString();
    out += "\">";
    appendColor(out, "color", border.color);
    out += "</";
    out += element;
    out += '>';
}

Border readBorderSide(const pugi::xml_node &node)
{
    if (!node)
        return {};
    return {lineStyleFromName(QString::fromLatin1(node.attribute("style").value())), readColor(child(node, "color"))};
}

} // namespace

void appendNumber(std::string &out, double value)
{
    if (!std::isfinite(value))
        value = 0;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void appendFontProperties(std::string &out, const Font &font, bool run)
{
    if (run) {
        out += "<rFont val=\"";
        appendEscaped(out, font.name);
        out += "\"/>";
    }
    if (font.bold)
        out += "<b/>";
    if (font.italic)
        out += "<i/>";
    if (font.strikethrough)
        out += "<strike/>";
    if (font.outline)
        out += "<outline/>";
    if (font.shadow)
        out += "<shadow/>";
    if (font.underline == Underline::Single)
        out += "<u/>";
    else if (font.underline == Underline::Double)
        out += "<u val=\"double\"/>";
    if (font.superscript || font.subscript)
        out += font.superscript ? "<vertAlign val=\"superscript\"/>" : "<vertAlign val=\"subscript\"/>";
    out += "<sz val=\"";
    appendNumber(out, font.size);
    out += "\"/>";
    if (font.color.kind != Color::Kind::Automatic)
        appendColor(out, "color", font.color);
    if (!run) {
        out += "<name val=\"";
        appendEscaped(out, font.name);
        out += "\"/>";
    }
}

Font readFont(const pugi::xml_node &node)
{
    Font font;
    if (const pugi::xml_node name = child(node, "name"))
        font.name = xmlText(name.attribute("val").value());
    else if (const pugi::xml_node runName = child(node, "rFont"))
        font.name = xmlText(runName.attribute("val").value());
    if (const pugi::xml_node size = child(node, "sz")) {
        const double value = size.attribute("val").as_double(10);
        font.size = value >= 1 && value <= 409 ? value : 10;
    }
    font.bold = flag(node, "b");
    font.italic = flag(node, "i");
    font.strikethrough = flag(node, "strike");
    font.outline = flag(node, "outline");
    font.shadow = flag(node, "shadow");
    if (const pugi::xml_node u = child(node, "u")) {
        const std::string_view val = u.attribute("val").value();
        font.underline = val == "none" ? Underline::None : val.starts_with("double") ? Underline::Double : Underline::Single;
    }
    if (const pugi::xml_node v = child(node, "vertAlign")) {
        const std::string_view val = v.attribute("val").value();
        font.superscript = val == "superscript";
        font.subscript = val == "subscript";
    }
    font.color = readColor(child(node, "color"));
    return font;
}

std::string stylesXml(const Workbook &book)
{
    const StyleTable &styles = book.styles();
    std::vector<Font> fonts;
    std::vector<Fill> fills{Fill{}, Fill{}}; // "none" and "gray125" come first by rule
    std::vector<Borders> borders{Borders{}};
    std::vector<QString> customFormats;
    struct Xf
    {
        std::size_t font, fill, border;
        int format;
    };
    std::vector<Xf> xfs;
    for (std::uint32_t i = 0; i < styles.size(); ++i) {
        const CellStyle &s = styles.at(i);
        int format = -1;
        for (const auto &[id, code] : kBuiltinFormats)
            if (s.numberFormat == QStringView(code))
                format = id;
        if (format < 0)
            format = kFirstCustomFormat + int(indexOf(customFormats, s.numberFormat));
        // Only solid fills are added; they never equal the two placeholders.
        xfs.push_back({indexOf(fonts, s.font), s.fill.solid ? indexOf(fills, s.fill) : 0, indexOf(borders, s.borders), format});
    }

    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                      "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    if (!customFormats.empty()) {
        out += "<numFmts count=\"";
        appendInt(out, qsizetype(customFormats.size()));
        out += "\">";
        for (std::size_t i = 0; i < customFormats.size(); ++i) {
            out += "<numFmt numFmtId=\"";
            appendInt(out, kFirstCustomFormat + qsizetype(i));
            out += "\" formatCode=\"";
            appendEscaped(out, customFormats[i]);
            out += "\"/>";
        }
        out += "</numFmts>";
    }
    out += "<fonts count=\"";
    appendInt(out, qsizetype(fonts.size()));
    out += "\">";
    for (const Font &font : fonts) {
        out += "<font>";
        appendFontProperties(out, font, false);
        out += "</font>";
    }
    out += "</fonts><fills count=\"";
    appendInt(out, qsizetype(fills.size()));
    out += "\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill>";
    for (std::size_t i = 2; i < fills.size(); ++i) {
        out += "<fill><patternFill patternType=\"solid\">";
        appendColor(out, "fgColor", fills[i].color);
        out += "<bgColor indexed=\"64\"/></patternFill></fill>";
    }
    out += "</fills><borders count=\"";
    appendInt(out, qsizetype(borders.size()));
    out += "\">";
    for (const Borders &b : borders) {
        out += "<border>";
        appendBorderSide(out, "left", b.left);
        appendBorderSide(out, "right", b.right);
        appendBorderSide(out, "top", b.top);
        appendBorderSide(out, "bottom", b.bottom);
        out += "<diagonal/></border>";
    }
    out += "</borders><cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
           "<cellXfs count=\"";
    appendInt(out, qsizetype(xfs.size()));
    out += "\">";
    for (std::uint32_t i = 0; i < styles.size(); ++i) {
        const Xf &xf = xfs[i];
        const Alignment &a = styles.at(i).alignment;
        out += "<xf numFmtId=\"";
        appendInt(out, xf.format);
        out += "\" fontId=\"";
        appendInt(out, qsizetype(xf.font));
        out += "\" fillId=\"";
        appendInt(out, qsizetype(xf.fill));
        out += "\" borderId=\"";
        appendInt(out, qsizetype(xf.border));
        out += "\" xfId=\"0\"";
        if (xf.format)
            out += " applyNumberFormat=\"1\"";
        out += " applyFont=\"1\"";
        if (xf.fill)
            out += " applyFill=\"1\"";
        if (xf.border)
            out += " applyBorder=\"1\"";
        if (a == Alignment()) {
            out += "/>";
            continue;
        }
        out += " applyAlignment=\"1\"><alignment";
        if (a.horizontal != HorizontalAlignment::General) {
            out += " horizontal=\"";
            out += kHorizontal[std::size_t(a.horizontal)];
            out += '"';
        }
        if (a.vertical != VerticalAlignment::Bottom) {
            out += " vertical=\"";
            out += kVertical[std::size_t(a.vertical)];
            out += '"';
        }
        if (a.rotation) {
            out += " textRotation=\"";
            appendInt(out, a.rotation);
            out += '"';
        }
        if (a.wrapText)
            out += " wrapText=\"1\"";
        if (a.indent) {
            out += " indent=\"";
            appendInt(out, a.indent);
            out += '"';
        }
        out += "/></xf>";
    }
    out += "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>";
    if (book.paletteChanged()) {
        out += "<colors><indexedColors>";
        for (const std::uint32_t rgb : kFixedColors) {
            out += "<rgbColor rgb=\"";
            appendHex(out, rgb);
            out += "\"/>";
        }
        for (const std::uint32_t rgb : book.palette()) {
            out += "<rgbColor rgb=\"";
            appendHex(out, rgb);
            out += "\"/>";
        }
        out += "</indexedColors></colors>";
    }
    out += "</styleSheet>";
    return out;
}

std::vector<std::uint32_t> readStyles(const pugi::xml_node &sheet, Workbook &book)
{
    std::map<int, QString> formats;
    for (const auto &[id, code] : kBuiltinFormats)
        formats[id] = QString::fromUtf16(code);
    for (const pugi::xml_node f : child(sheet, "numFmts").children())
        formats[f.attribute("numFmtId").as_int(-1)] = xmlText(f.attribute("formatCode").value());

    std::vector<Font> fonts;
    for (const pugi::xml_node f : child(sheet, "fonts").children())
        fonts.push_back(readFont(f));
    std::vector<Fill> fills;
    for (const pugi::xml_node f : child(sheet, "fills").children()) {
        const pugi::xml_node pattern = child(f, "patternFill");
        Fill fill;
        if (std::string_view(pattern.attribute("patternType").value()) == "solid") {
            fill.solid = true;
            fill.color = readColor(child(pattern, "fgColor"));
        }
        fills.push_back(fill);
    }
    std::vector<Borders> borders;
    for (const pugi::xml_node b : child(sheet, "borders").children())
        borders.push_back({readBorderSide(child(b, "left")), readBorderSide(child(b, "right")),
                           readBorderSide(child(b, "top")), readBorderSide(child(b, "bottom"))});

    // Indexes beyond the lists fall back to the defaults.
    const auto pick = [](const auto &list, const pugi::xml_node &xf, const char *attribute) {
        using T = std::decay_t<decltype(list[0])>;
        const unsigned index = xf.attribute(attribute).as_uint(0);
        return index < list.size() ? list[index] : T{};
    };
    std::vector<std::uint32_t> map;
    for (const pugi::xml_node xf : child(sheet, "cellXfs").children()) {
        CellStyle style;
        style.font = pick(fonts, xf, "fontId");
        style.fill = pick(fills, xf, "fillId");
        style.borders = pick(borders, xf, "borderId");
        const auto format = formats.find(xf.attribute("numFmtId").as_int(0));
        style.numberFormat = format != formats.end() ? format->second : QStringLiteral("General");
        if (const pugi::xml_node a = child(xf, "alignment")) {
            style.alignment.horizontal = HorizontalAlignment(enumIndex(kHorizontal, a.attribute("horizontal").as_string("general")));
            style.alignment.vertical = VerticalAlignment(enumIndex(kVertical, a.attribute("vertical").as_string("bottom")));
            style.alignment.wrapText = a.attribute("wrapText").as_bool();
            const int rotation = a.attribute("textRotation").as_int();
            style.alignment.rotation = (rotation >= 0 && rotation <= 180) || rotation == 255 ? rotation : 0;
            style.alignment.indent = std::clamp(a.attribute("indent").as_int(), 0, 250);
        }
        map.push_back(book.styles().intern(style));
    }
    if (map.empty())
        map.push_back(0);

    const pugi::xml_node indexed = child(child(sheet, "colors"), "indexedColors");
    int position = 0;
    for (const pugi::xml_node c : indexed.children()) {
        if (position >= 8 && position < 64) {
            const Color color = readColor(c);
            if (color.kind == Color::Kind::Rgb)
                book.setPaletteColor(position - 7, color.value);
        }
        ++position;
    }
    return map;
}

} // namespace platform::office
