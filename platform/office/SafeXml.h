#pragma once

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace platform::office {

// XML of Office Open XML parts: parsed without document type definitions
// (so no entity is ever expanded beyond the five predefined ones and
// character references), and written with the escapes the format uses.

/// Parses one part. Throws OfficeError naming the file and part when it is
/// no well-formed XML or holds a document type definition.
void parseXmlPart(pugi::xml_document &document, const QByteArray &bytes, const QString &file, const QString &part);

/// The text of a node or attribute value as a QString.
[[nodiscard]] QString xmlText(const char *utf8);
/// A cell text as the format stores it: "_xHHHH_" escapes decoded.
[[nodiscard]] QString decodeCellText(const char *utf8);

/// Appends `text` escaped for an element's content or an attribute value
/// (quotes escaped too). With `cellText`, characters XML cannot hold and
/// literal "_x" sequences are written as "_xHHHH_" escapes.
void appendEscaped(std::string &out, QStringView text, bool cellText = false);

/// The child element of that local name ("x:sheet" and "sheet" alike).
[[nodiscard]] pugi::xml_node child(const pugi::xml_node &node, std::string_view localName);
/// The local part of a node name.
[[nodiscard]] std::string_view localName(const pugi::xml_node &node);

} // namespace platform::office
