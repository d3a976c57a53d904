/*
 * Keeps a colour as one named integer and a palette as a list of such colours. Getters cut a byte
 * out of the inherited integer through Part, and setters put one back through SetPart, so no part
 * is stored on its own. The palette grows by property writes that end in SetNextElement with a new
 * TRGB_Color, and ColorAt reads a colour back by position.
 */
#include "framework/system/E_Colors.h"

#include "framework/utils/Conversions.h"
#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"

#include <stdexcept>

// ----------------------------------------------------------------- TRGB_Color

NEXOR_IMPLEMENT_CLASS(TRGB_Color, TIntegerElement, "E_Colors")

void TRGB_Color::DeclareProperties(TPropertyBuilder<TRGB_Color> &p)
{
    p.Integer("R", &TRGB_Color::R, &TRGB_Color::SetR);
    p.Integer("G", &TRGB_Color::G, &TRGB_Color::SetG);
    p.Integer("B", &TRGB_Color::B, &TRGB_Color::SetB);
    p.String("Comment", &TRGB_Color::Comment, &TRGB_Color::SetComment);
}

quint8 TRGB_Color::Part(int shift) const
{
    const qint32 value = GetAsInteger();
    // Without this test a negative value would still yield bytes: -1 would read as 255 at shifts
    // 0, 8 and 16.
    if (value < 0)
        throw std::range_error("Range check error");
    return quint8((value >> shift) & 0xFF);
}

void TRGB_Color::SetPart(int shift, quint8 value)
{
    const quint32 mask = 0xFFu << shift;
    // Bits outside the mask stay as they are, the top byte included. Putting 0x12 at shift 8 into
    // 0x00C08040 gives 0x00C01240.
    const quint32 composed = (quint32(GetAsInteger()) & ~mask) | (quint32(value) << shift);
    SetAsInteger(qint32(composed));
}

quint8 TRGB_Color::R() const
{
    return Part(0);
}

quint8 TRGB_Color::G() const
{
    return Part(8);
}

quint8 TRGB_Color::B() const
{
    return Part(16);
}

void TRGB_Color::SetR(quint8 value)
{
    SetPart(0, value);
}

void TRGB_Color::SetG(quint8 value)
{
    SetPart(8, value);
}

void TRGB_Color::SetB(quint8 value)
{
    SetPart(16, value);
}

// -------------------------------------------------------------- TColorPalette

NEXOR_IMPLEMENT_CLASS(TColorPalette, TOwnerEntity, "E_Colors")

void TColorPalette::DeclareProperties(TPropertyBuilder<TColorPalette> &p)
{
    // Neither property has a getter and neither is stored, because a write is a command that
    // appends one more colour.
    p.String("NextRGBColor", nullptr, &TColorPalette::SetNextRGBColor).NotStored();
    p.Integer("NextColor", nullptr, &TColorPalette::SetNextColor).NotStored();
}

void TColorPalette::SetNextRGBColor(const QString &text)
{
    QString parts[4];
    QString rest = text;
    for (QString &part : parts) {
        QString after;
        // When this reports false, the parts not yet reached stay empty and take the defaults
        // below.
        if (!SplitAtChar(rest, u',', part, after)) {
            rest.clear();
            break;
        }
        rest = after;
    }
    qint32 rgb[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        if (parts[i].isEmpty())
            continue;
        // A bad number throws before an element is created, so the palette stays unchanged.
        const std::optional<qint32> number = ParseInteger(parts[i]);
        if (!number)
            throw std::invalid_argument(
                (QStringLiteral("'") + parts[i] + QStringLiteral("' is not a valid integer value")).toStdString());
        rgb[i] = *number;
    }
    // Numbers are cut to their low eight bits, not clamped: 256 counts as 0 and -1 as 255. The
    // text "255,128,0" gives 0x0080FF.
    const qint32 value = (rgb[0] & 0xFF) | ((rgb[1] & 0xFF) << 8) | ((rgb[2] & 0xFF) << 16);
    SetNextElement(new TRGB_Color(parts[3].isEmpty() ? QStringLiteral("Color") : parts[3], value));
}

void TColorPalette::SetNextColor(qint32 value)
{
    SetNextElement(new TRGB_Color(QStringLiteral("Color ") + QString::number(GetCount()), value));
}

TRGB_Color *TColorPalette::ColorAt(int index)
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    TElement *item = GetElement(index);
    return item && item->InheritsFrom(TRGB_Color::StaticClass()) ? static_cast<TRGB_Color *>(item) : nullptr;
}

TColorPalette *CreateDefaultPalette()
{
    // white, navy, green, teal, maroon, purple, brown, grey, blue, lime,
    // aqua, red, fuchsia, black, yellow, silver
    static constexpr qint32 Colours[16] = {0xFFFFFF, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                           0x404080, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF,
                                           0xFF00FF, 0x000000, 0x00FFFF, 0xC0C0C0};
    // Names follow the position in the table, so reordering it renames colours: white is "Color
    // 0", silver "Color 15".
    auto *palette = new TColorPalette;
    for (const qint32 colour : Colours)
        palette->SetNextColor(colour);
    return palette;
}
