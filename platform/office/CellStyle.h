#pragma once

#include <QString>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace platform::office {

// The formats of a cell: font, fill, borders, number format and alignment.
// A workbook keeps each distinct format once and cells refer to it by index.

/// A colour of the file format: automatic, an entry of the workbook's
/// indexed palette (0..63 as the file numbers them; Excel's colour index n is
/// entry n + 7) or an RGB value 0xRRGGBB.
struct Color
{
    enum class Kind : std::uint8_t { Automatic, Indexed, Rgb };
    Kind kind = Kind::Automatic;
    std::uint32_t value = 0;
    friend bool operator==(const Color &, const Color &) = default;
};

enum class Underline : std::uint8_t { None, Single, Double };

struct Font
{
    QString name = QStringLiteral("Arial");
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool strikethrough = false;
    bool superscript = false;
    bool subscript = false;
    bool outline = false;
    bool shadow = false;
    Underline underline = Underline::None;
    Color color;
    friend bool operator==(const Font &, const Font &) = default;
};

/// A solid fill in one colour, or none.
struct Fill
{
    bool solid = false;
    Color color;
    friend bool operator==(const Fill &, const Fill &) = default;
};

/// Line styles of the file format, named as it names them.
enum class LineStyle : std::uint8_t {
    None, Thin, Medium, Dashed, Dotted, Thick, Double, Hair,
    MediumDashed, DashDot, MediumDashDot, DashDotDot, MediumDashDotDot, SlantDashDot
};

struct Border
{
    LineStyle style = LineStyle::None;
    Color color;
    friend bool operator==(const Border &, const Border &) = default;
};

struct Borders
{
    Border left;
    Border right;
    Border top;
    Border bottom;
    friend bool operator==(const Borders &, const Borders &) = default;
};

enum class HorizontalAlignment : std::uint8_t { General, Left, Center, Right, Fill, Justify, CenterContinuous };
enum class VerticalAlignment : std::uint8_t { Bottom, Top, Center, Justify };

struct Alignment
{
    HorizontalAlignment horizontal = HorizontalAlignment::General;
    VerticalAlignment vertical = VerticalAlignment::Bottom;
    bool wrapText = false;
    int rotation = 0; ///< degrees as the file stores them (0..180, 255 vertical)
    int indent = 0;
    friend bool operator==(const Alignment &, const Alignment &) = default;
};

struct CellStyle
{
    Font font;
    Fill fill;
    Borders borders;
    QString numberFormat = QStringLiteral("General");
    Alignment alignment;
    friend bool operator==(const CellStyle &, const CellStyle &) = default;
};

struct CellStyleHash
{
    [[nodiscard]] std::size_t operator()(const CellStyle &style) const;
};

/// The distinct formats of a workbook; index 0 is the default format.
class StyleTable
{
public:
    StyleTable();
    /// The index of the format, added when it is new.
    [[nodiscard]] std::uint32_t intern(const CellStyle &style);
    [[nodiscard]] const CellStyle &at(std::uint32_t index) const { return mStyles[index]; }
    [[nodiscard]] std::uint32_t size() const { return std::uint32_t(mStyles.size()); }

private:
    std::vector<CellStyle> mStyles;
    std::unordered_map<CellStyle, std::uint32_t, CellStyleHash> mIndex;
};

/// The name the file format gives a line style ("thin", "dotted" ...), and back.
[[nodiscard]] QString lineStyleName(LineStyle style);
[[nodiscard]] LineStyle lineStyleFromName(QStringView name);

} // namespace platform::office
