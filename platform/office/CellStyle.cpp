#include "platform/office/CellStyle.h"

#include <QHash>

#include <array>

namespace platform::office {

namespace {

void combine(std::size_t &seed, std::size_t value)
{
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

std::size_t hashColor(const Color &color)
{
    return std::size_t(color.kind) * 0x1000003ULL + color.value;
}

const std::array<const char16_t *, 14> kLineStyleNames = {
    u"none", u"thin", u"medium", u"dashed", u"dotted", u"thick", u"double", u"hair",
    u"mediumDashed", u"dashDot", u"mediumDashDot", u"dashDotDot", u"mediumDashDotDot", u"slantDashDot"};

} // namespace

std::size_t CellStyleHash::operator()(const CellStyle &s) const
{
    std::size_t seed = qHash(s.font.name);
    combine(seed, std::hash<double>()(s.font.size));
    combine(seed, std::size_t(s.font.bold) | std::size_t(s.font.italic) << 1 | std::size_t(s.font.strikethrough) << 2
                      | std::size_t(s.font.superscript) << 3 | std::size_t(s.font.subscript) << 4
                      | std::size_t(s.font.outline) << 5 | std::size_t(s.font.shadow) << 6
                      | std::size_t(s.font.underline) << 7);
    combine(seed, hashColor(s.font.color));
    combine(seed, std::size_t(s.fill.solid) << 1 ^ hashColor(s.fill.color));
    for (const Border *b : {&s.borders.left, &s.borders.right, &s.borders.top, &s.borders.bottom})
        combine(seed, std::size_t(b->style) << 40 ^ hashColor(b->color));
    combine(seed, qHash(s.numberFormat));
    combine(seed, std::size_t(s.alignment.horizontal) | std::size_t(s.alignment.vertical) << 4
                      | std::size_t(s.alignment.wrapText) << 8 | std::size_t(s.alignment.rotation) << 9
                      | std::size_t(s.alignment.indent) << 20);
    return seed;
}

StyleTable::StyleTable()
{
    mStyles.push_back(CellStyle());
    mIndex.emplace(mStyles.front(), 0);
}

std::uint32_t StyleTable::intern(const CellStyle &style)
{
    const auto found = mIndex.find(style);
    if (found != mIndex.end())
        return found->second;
    const auto index = std::uint32_t(mStyles.size());
    mStyles.push_back(style);
    mIndex.emplace(style, index);
    return index;
}

QString lineStyleName(LineStyle style)
{
    return QString::fromUtf16(kLineStyleNames[std::size_t(style)]);
}

LineStyle lineStyleFromName(QStringView name)
{
    for (std::size_t i = 0; i < kLineStyleNames.size(); ++i)
        if (name == QStringView(kLineStyleNames[i]))
            return LineStyle(i);
    return LineStyle::None;
}

} // namespace platform::office
