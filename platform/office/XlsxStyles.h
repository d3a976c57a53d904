#pragma once

#include "platform/office/CellStyle.h"

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace platform::office {

class Workbook;

// The styles part of a workbook (xl/styles.xml) and the font properties that
// rich-text runs share with it. Internal to the reader and writer.

/// The styles part: every format of the workbook's table as cell format of
/// the same index, and the palette when it differs from Excel's default.
[[nodiscard]] std::string stylesXml(const Workbook &book);

/// Reads the styles part into the workbook's table and palette; returns the
/// workbook's format index for each cell format index of the file.
[[nodiscard]] std::vector<std::uint32_t> readStyles(const pugi::xml_node &styleSheet, Workbook &book);

/// A font's properties as a "font" element (styles) or "rPr" element (runs)
/// holds them.
void appendFontProperties(std::string &out, const Font &font, bool run);
[[nodiscard]] Font readFont(const pugi::xml_node &node);

/// Appends a number without needless digits ("12.5", "1E-05").
void appendNumber(std::string &out, double value);

} // namespace platform::office
