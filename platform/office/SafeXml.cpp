#include "platform/office/SafeXml.h"

#include "platform/office/OfficeError.h"

namespace platform::office {

void parseXmlPart(pugi::xml_document &document, const QByteArray &bytes, const QString &file, const QString &part)
{
    const pugi::xml_parse_result result = document.load_buffer(bytes.constData(), std::size_t(bytes.size()),
                                                               pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_doctype, pugi::encoding_utf8);
    if (!result)
        throw OfficeError(QStringLiteral("Soubor %1 nelze přečíst: část %2 není platné XML (%3, bajt %4).")
                              .arg(file, part, QString::fromUtf8(result.description()))
                              .arg(result.offset));
    for (const pugi::xml_node node : document.children())
        if (node.type() == pugi::node_doctype)
            throw OfficeError(QStringLiteral("Soubor %1 nelze přečíst: část %2 obsahuje definici typu dokumentu.")
                                  .arg(file, part));
}

QString xmlText(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QString decodeCellText(const char *utf8)
{
    QString text = QString::fromUtf8(utf8);
    if (!text.contains(QStringLiteral("_x")))
        return text;
    QString decoded;
    decoded.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            bool ok = false;
            const uint code = QStringView(text).sliced(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                decoded += QChar(char16_t(code));
                i += 6;
                continue;
            }
        }
        decoded += text[i];
    }
    return decoded;
}

void appendEscaped(std::string &out, QStringView text, bool cellText)
{
    const auto hexEscape = [&out](char16_t code) {
        static const char digits[] = "0123456789ABCDEF";
        out += "_x";
        for (int shift = 12; shift >= 0; shift -= 4)
            out += digits[(code >> shift) & 0xF];
        out += '_';
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        switch (c) {
        case u'&':
            out += "&amp;";
            continue;
        case u'<':
            out += "&lt;";
            continue;
        case u'>':
            out += "&gt;";
            continue;
        case u'"':
            out += "&quot;";
            continue;
        default:
            break;
        }
        if (cellText && c == u'_' && i + 1 < text.size() && text[i + 1] == u'x') {
            hexEscape(c);
            continue;
        }
        if (c < 0x20 && c != u'\t' && c != u'\n' && (c != u'\r' || cellText)) {
            if (cellText)
                hexEscape(c);
            continue;
        }
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            const char32_t u = QChar::surrogateToUcs4(c, text[++i].unicode());
            out += char(0xF0 | (u >> 18));
            out += char(0x80 | ((u >> 12) & 0x3F));
            out += char(0x80 | ((u >> 6) & 0x3F));
            out += char(0x80 | (u & 0x3F));
        } else if (QChar::isSurrogate(c) || c == 0xFFFE || c == 0xFFFF) {
            // Not a character XML can hold.
            continue;
        } else {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
}

std::string_view localName(const pugi::xml_node &node)
{
    const std::string_view name = node.name();
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

pugi::xml_node child(const pugi::xml_node &node, std::string_view name)
{
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && localName(c) == name)
            return c;
    return {};
}

} // namespace platform::office
