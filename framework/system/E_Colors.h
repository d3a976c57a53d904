#pragma once

#include "framework/elements/E_type.h"

// Named colours and colour palettes. Colours are 32-bit values 0x00BBGGRR;
// a negative value is a system colour.

class TRGB_Color : public TIntegerElement
{
    NEXOR_CLASS(TRGB_Color)
public:
    TRGB_Color() = default;
    TRGB_Color(const QString &name, qint32 value) : TIntegerElement(name, value) {}

    /// The red, green or blue part; a system colour raises std::range_error.
    [[nodiscard]] quint8 R() const;
    [[nodiscard]] quint8 G() const;
    [[nodiscard]] quint8 B() const;
    /// The value composed again from the new part and the two others.
    void SetR(quint8 value);
    void SetG(quint8 value);
    void SetB(quint8 value);
    [[nodiscard]] const QString &Comment() const { return mComment; }
    void SetComment(const QString &value) { mComment = value; }

private:
    [[nodiscard]] quint8 Part(int shift) const;
    void SetPart(int shift, quint8 value);

    QString mComment;
};

/// A palette: its children are TRGB_Color.
class TColorPalette : public TOwnerEntity
{
    NEXOR_CLASS(TColorPalette)
public:
    TColorPalette() = default;
    /// "red,green,blue,name": a missing number counts 0, a missing name
    /// gives "Color"; a part that is no number raises std::invalid_argument.
    void SetNextRGBColor(const QString &text);
    /// Adds a colour named "Color " + the number of colours before it.
    void SetNextColor(qint32 value);
    /// The colour at `index`; nil outside the palette.
    [[nodiscard]] TRGB_Color *ColorAt(int index);
};

/// The program's palette of sixteen colours, "Color 0" to "Color 15"; the caller owns it.
[[nodiscard]] TColorPalette *CreateDefaultPalette();
