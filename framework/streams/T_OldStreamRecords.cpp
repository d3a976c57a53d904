// The element records of the older TPF0 stream, class by class: each class
// writes its base class's record, then its own fields.

#include "framework/devices/E_Page.h"
#include "framework/streams/NexStream.h"
#include "framework/streams/T_OldStream.h"

namespace {

/// A byte value (CS) that the stream keeps as an integer.
quint8 ReadByteValue(TOldStreamReader &reader, const char *what)
{
    // The range is tested on the full integer, before the narrowing to quint8, because that
    // conversion works modulo 256: 256 would turn into 0 and -1 into 255 without a trace.
    const qint32 value = reader.Values().ReadInteger();
    if (value < 0 || value > 255)
        reader.Fail(QStringLiteral("%1 mimo rozsah: %2").arg(QLatin1String(what)).arg(value));
    return quint8(value);
}

// Pixel rectangles go out as four raw 32-bit integers, unlike the float rectangles below, which
// pass through Values(). ReadPixelRect must keep the same order and the same raw form.
void WritePixelRect(TOldStreamWriter &writer, const TPixelRect &rect)
{
    writer.WriteRawInt32(rect.Left);
    writer.WriteRawInt32(rect.Top);
    writer.WriteRawInt32(rect.Right);
    writer.WriteRawInt32(rect.Bottom);
}

TPixelRect ReadPixelRect(TOldStreamReader &reader)
{
    // One statement per field fixes the order of the reads: Left, Top, Right, Bottom, as
    // WritePixelRect puts them.
    TPixelRect rect;
    rect.Left = reader.ReadRawInt32();
    rect.Top = reader.ReadRawInt32();
    rect.Right = reader.ReadRawInt32();
    rect.Bottom = reader.ReadRawInt32();
    return rect;
}

// Shared by TRectangle and TRectEntity, so a change here alters both records. ReadRectValues is
// its counterpart and takes both minima before both maxima.
void WriteRectValues(TOldStreamWriter &writer, const TRectangle &rect)
{
    TNexWriter &values = writer.Values();
    values.WriteFloat(rect.MinX());
    values.WriteFloat(rect.MinY());
    values.WriteFloat(rect.MaxX());
    values.WriteFloat(rect.MaxY());
}

// Returns a plain record instead of touching an element, so the callers can hand all four bounds
// to SetRect in one call, after the whole rectangle is read.
TRectRecord ReadRectValues(TOldStreamReader &reader)
{
    TNexReader &values = reader.Values();
    TRectRecord rect;
    rect.MinX = values.ReadFloat();
    rect.MinY = values.ReadFloat();
    rect.MaxX = values.ReadFloat();
    rect.MaxY = values.ReadFloat();
    return rect;
}

} // namespace

// ------------------------------------------------------- elements, entities

void TElement::WriteToWriter(TOldStreamWriter &writer)
{
    // The class name has no matching read in ReadFromReader. Whoever reads a record must take the
    // name first, to know which class to create, and then call ReadFromReader, which starts at the
    // ID.
    writer.Values().WriteText(ClassName());
    writer.Values().WriteInteger(mID);
}

void TElement::ReadFromReader(TOldStreamReader &reader)
{
    mID = reader.Values().ReadInteger();
}

void TNameElement::WriteToWriter(TOldStreamWriter &writer)
{
    TElement::WriteToWriter(writer);
    writer.Values().WriteText(mName);
}

void TNameElement::ReadFromReader(TOldStreamReader &reader)
{
    TElement::ReadFromReader(reader);
    // The base record has to be consumed first, since the stream has no field names and the
    // position alone tells what a value is.
    SetName(reader.Values().ReadText());
}

void TEntity::WriteToWriter(TOldStreamWriter &writer)
{
    TElement::WriteToWriter(writer);
    TNexWriter &values = writer.Values();
    // The children stand between list marks without a count, which lets the loop leave some out
    // and still produce a readable list.
    values.WriteBeginList();
    for (const TElement *child : std::as_const(mItems)) {
        // Children are written before their owner; the walk gave each a number.
        const qint32 number = writer.NumberOf(child);
        // A child with a negative number is left out. Children numbered 3, -1 and 5 are stored as
        // 3, 5, so reading the record back gives two children.
        if (number >= 0)
            values.WriteInteger(number);
    }
    values.WriteEndList();
}

void TEntity::ReadFromReader(TOldStreamReader &reader)
{
    TElement::ReadFromReader(reader);
    TNexReader &values = reader.Values();
    // The list is read up to its end mark. The numbers are turned into elements by the reader and
    // attached in stored order, which keeps the order of the children.
    values.ReadBeginList();
    while (!values.NextIsEndList())
        SetNextElement(reader.Child(values.ReadInteger()));
    values.ReadEndList();
}

void TNameEntity::WriteToWriter(TOldStreamWriter &writer)
{
    // The name follows the child list here, whereas TNameElement has it right after the ID.
    TEntity::WriteToWriter(writer);
    writer.Values().WriteText(mName);
}

void TNameEntity::ReadFromReader(TOldStreamReader &reader)
{
    TEntity::ReadFromReader(reader);
    SetName(reader.Values().ReadText());
}

// ------------------------------------------------- coordinates, rectangles

void TCoordinate::WriteToWriter(TOldStreamWriter &writer)
{
    TElement::WriteToWriter(writer);
    writer.Values().WriteInteger(mCS);
}

void TCoordinate::ReadFromReader(TOldStreamReader &reader)
{
    TElement::ReadFromReader(reader);
    // Goes through ReadByteValue because the stream holds a full integer, which could exceed what
    // a byte can take.
    mCS = ReadByteValue(reader, "CS");
}

void T2DCoordinate::WriteToWriter(TOldStreamWriter &writer)
{
    TCoordinate::WriteToWriter(writer);
    // X and Y are raw doubles, while the Z of T3DCoordinate is written through Values(). The two
    // forms are not interchangeable, so the reader has to mix them in the same way.
    writer.WriteRawDouble(mX);
    writer.WriteRawDouble(mY);
}

void T2DCoordinate::ReadFromReader(TOldStreamReader &reader)
{
    TCoordinate::ReadFromReader(reader);
    mX = reader.ReadRawDouble();
    mY = reader.ReadRawDouble();
}

void T3DCoordinate::WriteToWriter(TOldStreamWriter &writer)
{
    T2DCoordinate::WriteToWriter(writer);
    writer.Values().WriteFloat(mZ);
}

void T3DCoordinate::ReadFromReader(TOldStreamReader &reader)
{
    T2DCoordinate::ReadFromReader(reader);
    // Z comes after the complete two-dimensional record and is read with ReadFloat, the
    // counterpart of WriteFloat, not with ReadRawDouble.
    mZ = reader.Values().ReadFloat();
}

void TRectangle::WriteToWriter(TOldStreamWriter &writer)
{
    TElement::WriteToWriter(writer);
    WriteRectValues(writer, *this);
}

void TRectangle::ReadFromReader(TOldStreamReader &reader)
{
    TElement::ReadFromReader(reader);
    SetRect(ReadRectValues(reader));
}

void TRectEntity::WriteToWriter(TOldStreamWriter &writer)
{
    TOwnerEntity::WriteToWriter(writer);
    // The bounds are written by value into the entity's own record, not as a reference to a
    // rectangle element. GetRectangle() is dereferenced without a test, so the entity must have a
    // rectangle both here and when it is read.
    WriteRectValues(writer, *GetRectangle());
}

void TRectEntity::ReadFromReader(TOldStreamReader &reader)
{
    TOwnerEntity::ReadFromReader(reader);
    GetRectangle()->SetRect(ReadRectValues(reader));
}

void TText::WriteToWriter(TOldStreamWriter &writer)
{
    TRectEntity::WriteToWriter(writer);
    TNexWriter &values = writer.Values();
    values.WriteText(mText);
    values.WriteFloat(mOrientation);
    // This value is dropped on reading, but it has its place in the record: leaving it out would
    // shift everything that follows.
    values.WriteFloat(GetRectangle()->Height());
}

void TText::ReadFromReader(TOldStreamReader &reader)
{
    TRectEntity::ReadFromReader(reader);
    TNexReader &values = reader.Values();
    mText = values.ReadText();
    mOrientation = values.ReadFloat();
    (void)values.ReadFloat(); // the height: the rectangle read before carries it
}

// ------------------------------------------------------ pages, projections

void T_Page::WriteToWriter(TOldStreamWriter &writer)
{
    TOwnerElement::WriteToWriter(writer);
    // Holds a place of four bytes that the reader skips. Without it mColor would be taken for the
    // reserved value and the rest of the page would shift.
    writer.WriteRawInt32(0); // reserved
    writer.WriteRawInt32(mColor);
    writer.WriteRawDouble(mHRes);
    writer.WriteRawDouble(mVRes);
    WritePixelRect(writer, mRect);
    // Both rectangles have the same form, so swapping these two calls on one side would raise no
    // error and would just exchange the rectangles.
    WritePixelRect(writer, mClipRect);
}

void T_Page::ReadFromReader(TOldStreamReader &reader)
{
    TOwnerElement::ReadFromReader(reader);
    (void)reader.ReadRawInt32(); // reserved
    mColor = reader.ReadRawInt32();
    mHRes = reader.ReadRawDouble();
    mVRes = reader.ReadRawDouble();
    mRect = ReadPixelRect(reader);
    mClipRect = ReadPixelRect(reader);
}

void TProjection::WriteToWriter(TOldStreamWriter &writer)
{
    TOwnerElement::WriteToWriter(writer);
    // Eight raw doubles in a fixed order. The list of addresses in ReadFromReader must name the
    // same fields in the same order; a field added to one list has to be added to the other.
    for (const double value : {mCenterX, mCenterY, mScale, mVirtualScale, mPixelWidth, mPixelHeight, mPixelMax,
                               mOriginX})
        writer.WriteRawDouble(value);
}

void TProjection::ReadFromReader(TOldStreamReader &reader)
{
    TOwnerElement::ReadFromReader(reader);
    for (double *value : {&mCenterX, &mCenterY, &mScale, &mVirtualScale, &mPixelWidth, &mPixelHeight, &mPixelMax,
                          &mOriginX})
        *value = reader.ReadRawDouble();
}

void TPageProjection::WriteToWriter(TOldStreamWriter &writer)
{
    TProjection::WriteToWriter(writer);
    // A page written after the projection cannot be named: older readers
    // look it up among the records read before.
    writer.Values().WriteInteger(writer.NumberOf(Page()));
}

void TPageProjection::ReadFromReader(TOldStreamReader &reader)
{
    TProjection::ReadFromReader(reader);
    const qint32 number = reader.Values().ReadInteger();
    // The number -1 stands for no page. The return comes before SetPage, so nothing is derived
    // from a page in this case.
    if (number == -1)
        return;
    TElement *page = reader.Element(number);
    // The number comes from the file and may name an element of some other class, so the class is
    // tested before the static_cast, which checks nothing itself. Classes derived from T_Page pass
    // too.
    if (!page->InheritsFrom(T_Page::StaticClass()))
        reader.Fail(QStringLiteral("element číslo %1 není stránka").arg(number));
    // The derived values follow the page, as any binding of a page makes them.
    SetPage(static_cast<T_Page *>(page));
}
