#include "platform/canvas/FontFace.h"

#include "platform/text/FontNames.h"
#include "platform/text/Rounding.h"

#include <QColor>

#include <atomic>
#include <utility>
#include <cmath>

namespace platform::canvas {

using platform::text::roundHalfEven;

namespace {

// The classic colours of the system colour indices the windows use.
QRgb systemColor(int index)
{
    switch (index) {
    case 5: return qRgb(0xFF, 0xFF, 0xFF);  // window
    case 8: return qRgb(0x00, 0x00, 0x00);  // window text
    case 13: return qRgb(0x00, 0x78, 0xD7); // highlight
    case 14: return qRgb(0xFF, 0xFF, 0xFF); // highlight text
    case 15: return qRgb(0xF0, 0xF0, 0xF0); // button face
    case 16: return qRgb(0xA0, 0xA0, 0xA0); // button shadow
    case 22: return qRgb(0xE3, 0xE3, 0xE3); // 3-D light
    case 24: return qRgb(0xFF, 0xFF, 0xE1); // info background
    default: return qRgb(0x00, 0x00, 0x00);
    }
}

std::atomic<quint64> gNextSerial{1};

} // namespace

QColor toQColor(Color color)
{
    if (color < 0)
        return QColor(systemColor(color & 0xFF));
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

namespace {

QFont qtFont(const Font &font, int pixelSize)
{
    QFont result(platform::text::fontFamilyFor(font.name));
    result.setPixelSize(pixelSize);
    result.setBold(font.style.testFlag(FontStyle::Bold));
    result.setItalic(font.style.testFlag(FontStyle::Italic));
    result.setUnderline(font.style.testFlag(FontStyle::Underline));
    result.setStrikeOut(font.style.testFlag(FontStyle::StrikeOut));
    // Glyph by glyph at design widths: what is measured is what is drawn,
    // on a printer, a PDF and a picture alike.
    result.setKerning(false);
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setStyleStrategy(QFont::PreferNoShaping);
    return result;
}

int pixelSizeOf(const Font &font, int dotsPerInch)
{
    return std::max(1, int(roundHalfEven(double(font.size) * dotsPerInch / 72.0)));
}

} // namespace

FontFace::FontFace(const Font &font, int dotsPerInch)
    : mFont(qtFont(font, pixelSizeOf(font, dotsPerInch)))
    , mMetrics(mFont)
    , mPixelSize(pixelSizeOf(font, dotsPerInch))
    , mAscent(int(roundHalfEven(mMetrics.ascent())))
    , mDescent(int(roundHalfEven(mMetrics.descent())))
    , mSerial(gNextSerial++)
{
    mAdvances.fill(-1.0f);
}

double FontFace::advance(char32_t character) const
{
    if (character < kTableSize) {
        float &cached = mAdvances[character];
        if (cached < 0.0f)
            cached = float(mMetrics.horizontalAdvance(QChar(char16_t(character))));
        return cached;
    }
    const auto found = mOtherAdvances.constFind(character);
    if (found != mOtherAdvances.constEnd())
        return found.value();
    const double width = mMetrics.horizontalAdvance(QString::fromUcs4(&character, 1));
    mOtherAdvances.insert(character, width);
    return width;
}

namespace {

/// The character at `i` (a surrogate pair as one) and the index after it.
std::pair<char32_t, qsizetype> characterAt(QStringView text, qsizetype i)
{
    const char32_t character = text[i].unicode();
    if (QChar::isHighSurrogate(character) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(char16_t(character), text[i + 1].unicode()), i + 2};
    return {character, i + 1};
}

} // namespace

int FontFace::width(const QString &text) const
{
    double sum = 0.0;
    for (qsizetype i = 0; i < text.size();) {
        const auto [character, next] = characterAt(text, i);
        sum += advance(character);
        i = next;
    }
    return int(roundHalfEven(sum));
}

qsizetype FontFace::fittingLength(QStringView text, int width) const
{
    // The sum grows with every character, so the first one that makes the
    // start too wide ends the search.
    double sum = 0.0;
    for (qsizetype i = 0; i < text.size();) {
        const auto [character, next] = characterAt(text, i);
        sum += advance(character);
        if (int(roundHalfEven(sum)) > width)
            return i;
        i = next;
    }
    return text.size();
}

} // namespace platform::canvas
