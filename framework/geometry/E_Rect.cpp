/*
 * Implements points, axis-parallel rectangles and the property lists and envelopes of the simple
 * entities built on them. A rectangle keeps its values in two coordinates and counts as empty
 * while Min lies above Max; resetting it and then widening it by points gives their bounding box.
 * Clones are created through ClassType and then filled by the setters, so they keep the class of
 * their source.
 */
#include "framework/geometry/E_Rect.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"

#include <cmath>
#include <mutex>

namespace {

// Serves both as the corner value of an empty rectangle and as the limit of validity, so a
// coordinate of this size or larger makes a rectangle invalid.
constexpr double EmptyCorner = 1e30;

} // namespace

// ------------------------------------------------------------- coordinates

NEXOR_IMPLEMENT_CLASS(TCoordinate, TElement, "E_Rect")

void TCoordinate::DeclareProperties(TPropertyBuilder<TCoordinate> &p)
{
    using T = TCoordinate;
    p.Integer("CS", &T::CS, &T::SetCS);
    p.Float("X", &T::GetX, &T::SetX);
    p.Float("Y", &T::GetY, &T::SetY);
}

double TCoordinate::GetX() const
{
    return -1.0;
}

double TCoordinate::GetY() const
{
    return -1.0;
}

// T2DCoordinate does not override this, so a flat point answers -1 for Z.
double TCoordinate::GetZ() const
{
    return -1.0;
}

void TCoordinate::SetX(double) {}
void TCoordinate::SetY(double) {}
// Cloning a T2DCoordinate ends up here: its Z of -1 is passed on and dropped without harm.
void TCoordinate::SetZ(double) {}

TCoordinate *TCoordinate::CloneCoordinate() const
{
    // The setters are virtual, so a T3DCoordinate keeps its Z. A derived class with further fields
    // has to copy them itself.
    auto *clone = static_cast<TCoordinate *>(ClassType().Create());
    clone->SetX(GetX());
    clone->SetY(GetY());
    clone->SetZ(GetZ());
    clone->SetCS(mCS);
    return clone;
}

void TCoordinate::GetPointRect(TRectRecord &rect) const
{
    rect = {GetX(), GetY(), GetX(), GetY()};
}

TElement *TCoordinate::CreateEnvelope()
{
    TCoordinate *envelope = CloneCoordinate();
    envelope->SetName(QStringLiteral("Obálka: ") + GetName());
    return envelope;
}

NEXOR_IMPLEMENT_CLASS(T2DCoordinate, TCoordinate, "E_Rect")

void T2DCoordinate::DeclareProperties(TPropertyBuilder<T2DCoordinate> &) {}

NEXOR_IMPLEMENT_CLASS(T3DCoordinate, T2DCoordinate, "E_Rect")

void T3DCoordinate::DeclareProperties(TPropertyBuilder<T3DCoordinate> &p)
{
    p.Float("Z", &T3DCoordinate::GetZ, &T3DCoordinate::SetZ);
}

// --------------------------------------------------------------- rectangle

NEXOR_IMPLEMENT_CLASS(TRectangle, TElement, "E_Rect")

void TRectangle::DeclareProperties(TPropertyBuilder<TRectangle> &p)
{
    using T = TRectangle;
    p.Float("MinX", &T::MinX, &T::SetMinX);
    p.Float("MinY", &T::MinY, &T::SetMinY);
    p.Float("MaxX", &T::MaxX, &T::SetMaxX);
    p.Float("MaxY", &T::MaxY, &T::SetMaxY);
    p.Float("Height", &T::Height, &T::SetHeight);
    p.Float("Width", &T::Width, &T::SetWidth);
}

TRectangle::TRectangle()
{
    // The two coordinates start at 0, which would be a valid rectangle at the origin, and widening
    // would then draw (0, 0) into each result.
    ResetRectangle();
}

void TRectangle::SetRect(const TRectRecord &rect)
{
    SetMinX(rect.MinX);
    SetMinY(rect.MinY);
    SetMaxX(rect.MaxX);
    SetMaxY(rect.MaxY);
}

TRectRecord TRectangle::Rect() const
{
    return {MinX(), MinY(), MaxX(), MaxY()};
}

TRectangle *TRectangle::CloneRectangle() const
{
    auto *clone = static_cast<TRectangle *>(ClassType().Create());
    clone->Assign(*this);
    return clone;
}

void TRectangle::Assign(const TRectangle &source)
{
    SetRect(source.Rect());
}

TElement *TRectangle::CreateEnvelope()
{
    TRectangle *envelope = CloneRectangle();
    envelope->SetName(QStringLiteral("Obálka: ") + GetName());
    return envelope;
}

void TRectangle::ResetRectangle()
{
    SetRect({EmptyCorner, EmptyCorner, -EmptyCorner, -EmptyCorner});
}

bool TRectangle::IsValidRectangle() const
{
    // A NaN fails the comparisons and so makes the rectangle invalid. A single point, with Min
    // equal to Max, is valid.
    const auto small = [](double v) { return std::fabs(v) < EmptyCorner; };
    return MinX() <= MaxX() && MinY() <= MaxY() && small(MinX()) && small(MinY()) && small(MaxX())
           && small(MaxY());
}

void TRectangle::WidenByPoint(double x, double y)
{
    // The tests are independent because the first point must set both corners: widening an empty
    // rectangle by (3, 7) passes all four and leaves Min = Max = (3, 7).
    if (MinX() > x)
        SetMinX(x);
    if (x > MaxX())
        SetMaxX(x);
    if (MinY() > y)
        SetMinY(y);
    if (y > MaxY())
        SetMaxY(y);
}

void TRectangle::WidenByRectangle(const TRectangle &rect)
{
    // The corners of an empty rectangle are 1e30 and -1e30; widening by them would stretch this
    // one to those limits and make it invalid.
    if (!rect.IsValidRectangle())
        return;
    WidenByPoint(rect.MinX(), rect.MinY());
    WidenByPoint(rect.MaxX(), rect.MaxY());
}

void TRectangle::OffsetRectangle(double dx, double dy)
{
    // An empty rectangle stays empty under ordinary shifts, since adding a small number to 1e30 in
    // a double changes nothing.
    SetRect({MinX() + dx, MinY() + dy, MaxX() + dx, MaxY() + dy});
}

TPoint2D TRectangle::RectangleCenter() const
{
    // Half the extent is added to Min: 10 to 30 gives 20 / 2 + 10 = 20. An empty rectangle gives
    // (0, 0), so check validity before relying on the centre.
    return {(MaxX() - MinX()) / 2 + MinX(), (MaxY() - MinY()) / 2 + MinY()};
}

TRectRecord TRectangle::GrownRectangle() const
{
    return {MinX() - 10, MinY() - 10, MaxX() + 10, MaxY() + 10};
}

// ------------------------------------------------------ small data classes

NEXOR_IMPLEMENT_CLASS(TSelectedElement, TRectEntity, "E_Rect")

void TSelectedElement::DeclareProperties(TPropertyBuilder<TSelectedElement> &p)
{
    p.String("SelectName", &TSelectedElement::SelectName).NotStored();
}

QString TSelectedElement::SelectName() const
{
    const TElement *selected = Selected();
    return selected ? selected->GetName() : QString();
}

NEXOR_IMPLEMENT_CLASS(TDrawRectangle, TRectEntity, "E_Rect")

void TDrawRectangle::DeclareProperties(TPropertyBuilder<TDrawRectangle> &p)
{
    using T = TDrawRectangle;
    p.Integer("PenColor", FieldOf(&T::mPenColor));
    // The names stand in the order of the TPenStyle enumerators, psDot being third in both; change
    // the two lists together. The same holds for the brush styles below.
    p.Enum<TPenStyle>("PenStyle",
                      {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"},
                      FieldOf(&T::mPenStyle));
    p.Float("PenWidth", FieldOf(&T::mPenWidth));
    p.Integer("BrushColor", FieldOf(&T::mBrushColor));
    p.Enum<TBrushStyle>("BrushStyle",
                        {"bsSolid", "bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal", "bsBDiagonal",
                         "bsCross", "bsDiagCross"},
                        FieldOf(&T::mBrushStyle));
}

TElement *TDrawRectangle::CreateEnvelope()
{
    // The cast relies on the base call creating an object of this object's own class. The base
    // fills in the rectangle, so only the drawing fields are left to copy, and a new field needs
    // its own line here.
    auto *envelope = static_cast<TDrawRectangle *>(TRectEntity::CreateEnvelope());
    envelope->mPenColor = mPenColor;
    envelope->mPenStyle = mPenStyle;
    envelope->mPenWidth = mPenWidth;
    envelope->mBrushColor = mBrushColor;
    envelope->mBrushStyle = mBrushStyle;
    return envelope;
}

NEXOR_IMPLEMENT_CLASS(TText, TRectEntity, "E_Rect")

void TText::DeclareProperties(TPropertyBuilder<TText> &p)
{
    using T = TText;
    p.String("Text", FieldOf(&T::mText));
    p.Float("Orientation", FieldOf(&T::mOrientation));
    p.Integer("Color", FieldOf(&T::mColor));
    p.String("FontName", FieldOf(&T::mFontName));
    p.Set("FontStyle", FieldOf(&T::mFontStyle));
    p.Integer("Charset", FieldOf(&T::mCharset));
}

TElement *TText::CreateEnvelope()
{
    // The rectangle entity's envelope already carries the height in its rectangle.
    auto *envelope = static_cast<TText *>(TRectEntity::CreateEnvelope());
    envelope->mText = mText;
    envelope->mOrientation = mOrientation;
    envelope->mColor = mColor;
    envelope->mFontName = mFontName;
    envelope->mFontStyle = mFontStyle;
    envelope->mCharset = mCharset;
    return envelope;
}

void TText::UpdateRectFromChildren()
{
    TRectangle *rect = GetRectangle();
    // Takes the raw extent instead of GetHeight, which would turn a height of 0 into 0.00001.
    // SetHeight then also recomputes the relative reference point from the absolute one.
    SetHeight(rect->MaxY() - rect->MinY());
}

// ---------------------------------------------------------- registration

void RegisterRectClasses()
{
    static std::once_flag registered;
    // Threads that arrive during the first registration wait until it has finished, so after
    // returning, each caller finds the classes registered.
    std::call_once(registered, [] {
        for (const TElementClass *cls :
             {&T2DCoordinate::StaticClass(), &T3DCoordinate::StaticClass(), &TRectangle::StaticClass(),
              &TDrawRectangle::StaticClass(), &TText::StaticClass(), &TRectEntity::StaticClass(),
              &TSelectedElement::StaticClass()})
            RegisterElementClass(*cls);
    });
}
