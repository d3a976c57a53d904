/*
 * Implements the entity that combines a rectangle with a reference point held as fractions of the
 * rectangle's size. The absolute point is not stored but worked out on reading as Min + fraction *
 * extent, so a change to the rectangle or the fractions can move it. The setters differ in what
 * they hold still: some slide the rectangle, others change only the fraction. The rectangle and
 * the point are created on first use, which is why even plain getters are not const.
 */
#include "framework/geometry/E_Rect.h"

#include "framework/elements/E_ClassBuilder.h"

#include <array>
#include <optional>

namespace {

/// Below this a width or height counts as none when dividing by it.
constexpr double TinyExtent = 1e-20;
/// What Width and Height read for a degenerate rectangle.
constexpr double ZeroExtent = 0.00001;

struct TAllignText
{
    double rel;
    // Must be upper case, because AllignValue raises its input to upper case before comparing.
    const char *text;
};

/// Relative reference values of codes 1 to 9.
constexpr std::array<TPoint2D, 9> RefPositions{{
    {0.0, 0.0}, {0.0, 0.5}, {0.0, 1.0},
    {0.5, 0.0}, {0.5, 0.5}, {0.5, 1.0},
    {1.0, 0.0}, {1.0, 0.5}, {1.0, 1.0},
}};

QString AllignName(double rel, const std::array<TAllignText, 3> &names)
{
    for (const TAllignText &n : names) {
        // Exact comparison works for 0, 0.5 and 1, which a double holds exactly. A fraction that
        // came from a division may miss them by a rounding error and then reads as OTHER.
        if (rel == n.rel)
            return QString::fromLatin1(n.text);
    }
    return QStringLiteral("OTHER");
}

/// The relative value the text names; nothing for an unknown text.
std::optional<double> AllignValue(const QString &text, const std::array<TAllignText, 3> &names)
{
    // Makes the match independent of case, so "left" is accepted. OTHER is in neither table, so
    // writing back a name that was read as OTHER changes nothing.
    const QString upper = text.toUpper();
    for (const TAllignText &n : names) {
        if (upper == QLatin1String(n.text))
            return n.rel;
    }
    return std::nullopt;
}

constexpr std::array<TAllignText, 3> HorizNames{{{0.0, "LEFT"}, {0.5, "CENTER"}, {1.0, "RIGHT"}}};
// Y grows upwards, so DOWN is fraction 0 and TOP is 1.
constexpr std::array<TAllignText, 3> VertNames{{{0.0, "DOWN"}, {0.5, "CENTER"}, {1.0, "TOP"}}};

} // namespace

NEXOR_IMPLEMENT_CLASS(TRectEntity, TOwnerEntity, "E_Rect")

void TRectEntity::DeclareProperties(TPropertyBuilder<TRectEntity> &p)
{
    using T = TRectEntity;
    p.Integer("Index", &T::Index, &T::SetIndex);
    p.Float("MinX", &T::GetMinX, &T::SetMinX);
    p.Float("MinY", &T::GetMinY, &T::SetMinY);
    // The Max corner need not be stored, since it follows from Min with Width and Height.
    p.Float("MaxX", &T::GetMaxX, &T::SetMaxX).NotStored();
    p.Float("MaxY", &T::GetMaxY, &T::SetMaxY).NotStored();
    p.Boolean("IsValid", &T::GetIsValid).NotStored();
    p.Float("Width", &T::GetWidth, &T::SetWidth);
    p.Float("Height", &T::GetHeight, &T::SetHeight);
    p.Float("CenterX", &T::GetCenterX).NotStored();
    p.Float("CenterY", &T::GetCenterY).NotStored();
    p.Float("X", &T::GetX, &T::SetX).NotStored();
    p.Float("Y", &T::GetY, &T::SetY).NotStored();
    p.Float("RelRefX", &T::GetRelRefX, &T::SetRelRefX).NotStored();
    p.Float("RelRefY", &T::GetRelRefY, &T::SetRelRefY).NotStored();
    p.Float("DeltaRefX", &T::GetDeltaRefX, &T::SetDeltaRefX).NotStored();
    p.Float("DeltaRefY", &T::GetDeltaRefY, &T::SetDeltaRefY).NotStored();
    // Reads the same value as X but writes differently: X moves the rectangle, while this moves
    // only the reference point within it. The setter needs MinX and the width in place to work out
    // the fraction.
    p.Float("AbsRefX", &T::GetX, &T::SetAbsRefX);
    p.Float("AbsRefY", &T::GetY, &T::SetAbsRefY);
    p.String("HorizAllign", &T::GetHorizAllign, &T::SetHorizAllign).NotStored();
    p.String("VertAllign", &T::GetVertAllign, &T::SetVertAllign).NotStored();
    p.Integer("RefPosition", &T::GetRefPosition, &T::SetRefPosition).NotStored();
    // The entries with a null getter act as commands: writing them triggers a shift or an update,
    // and there is no value to read back.
    p.Float("DeltaX", nullptr, &T::SetDeltaX).NotStored();
    p.Float("DeltaY", nullptr, &T::SetDeltaY).NotStored();
    p.Boolean("UpdateNoReset", nullptr, &T::SetUpdateNoReset).NotStored();
    p.Element<TElement>("UpdateByElement", nullptr, &T::UpdateByElement).NotStored();
}

TRectEntity::TRectEntity() = default;
TRectEntity::~TRectEntity() = default;

qint32 TRectEntity::GetSize() const
{
    qint32 size = TOwnerEntity::GetSize();
    // Tests the members directly, since GetRectangle and GetRefPoint would create the very parts
    // being measured.
    if (mRectangle)
        size += mRectangle->GetSize();
    if (mRefPoint)
        size += mRefPoint->GetSize();
    return size;
}

TElement *TRectEntity::CreateEnvelope()
{
    auto *envelope = static_cast<TRectEntity *>(TOwnerEntity::CreateEnvelope());
    // Only the rectangle is copied here; the reference point and Index are not.
    envelope->GetRectangle()->Assign(*GetRectangle());
    return envelope;
}

void TRectEntity::Assign(const TRectEntity &source)
{
    mIndex = source.mIndex;
    // The copy is complete before SetRectangle frees the old rectangle, so assigning an entity to
    // itself works. A source that has no rectangle yet yields an empty one.
    auto *rect = new TRectangle;
    if (source.mRectangle)
        rect->Assign(*source.mRectangle);
    SetRectangle(rect);
}

// The entity keeps ownership, and the pointer is good only until SetRectangle installs another
// rectangle.
TRectangle *TRectEntity::GetRectangle()
{
    if (!mRectangle)
        mRectangle = std::make_unique<TRectangle>();
    return mRectangle.get();
}

void TRectEntity::SetRectangle(TRectangle *rect)
{
    // Passing the rectangle already held must do nothing: reset would delete it and leave the
    // entity with a dangling pointer.
    if (rect != mRectangle.get())
        mRectangle.reset(rect);
}

T2DCoordinate *TRectEntity::GetRefPoint()
{
    // A new point is (0, 0), so the reference starts at the bottom-left corner.
    if (!mRefPoint)
        mRefPoint = std::make_unique<T2DCoordinate>();
    return mRefPoint.get();
}

void TRectEntity::SetRefPoint(T2DCoordinate *point)
{
    if (point != mRefPoint.get())
        mRefPoint.reset(point);
}

double TRectEntity::GetMinX()
{
    return GetRectangle()->MinX();
}

double TRectEntity::GetMinY()
{
    return GetRectangle()->MinY();
}

void TRectEntity::SetMinX(double value)
{
    GetRectangle()->SetMinX(value);
}

void TRectEntity::SetMinY(double value)
{
    GetRectangle()->SetMinY(value);
}

double TRectEntity::GetMaxX()
{
    return GetRectangle()->MaxX();
}

double TRectEntity::GetMaxY()
{
    return GetRectangle()->MaxY();
}

void TRectEntity::SetMaxX(double value)
{
    GetRectangle()->SetMaxX(value);
}

void TRectEntity::SetMaxY(double value)
{
    GetRectangle()->SetMaxY(value);
}

bool TRectEntity::GetIsValid()
{
    return GetRectangle()->IsValidRectangle();
}

double TRectEntity::GetWidth()
{
    const double width = GetRectangle()->Width();
    // Replacing 0 lets the fraction setters divide by the width. The negative width of an empty
    // rectangle passes through unchanged.
    return width == 0.0 ? ZeroExtent : width;
}

double TRectEntity::GetHeight()
{
    const double height = GetRectangle()->Height();
    return height == 0.0 ? ZeroExtent : height;
}

void TRectEntity::SetWidth(double value)
{
    // Read before the change, since GetX depends on the width. With MinX = 0, width 10 and
    // fraction 0.5, x is 5; after widening to 20 the fraction becomes 5 / 20 = 0.25, and both MinX
    // and x stay put.
    const double x = GetX();
    GetRectangle()->SetWidth(value);
    SetAbsRefX(x);
}

void TRectEntity::SetHeight(double value)
{
    const double y = GetY();
    GetRectangle()->SetHeight(value);
    SetAbsRefY(y);
}

double TRectEntity::GetCenterX()
{
    return GetRectangle()->RectangleCenter().X;
}

double TRectEntity::GetCenterY()
{
    return GetRectangle()->RectangleCenter().Y;
}

double TRectEntity::GetX()
{
    return GetMinX() + GetRelRefX() * GetWidth();
}

double TRectEntity::GetY()
{
    return GetMinY() + GetRelRefY() * GetHeight();
}

void TRectEntity::SetX(double value)
{
    TRectangle *rect = GetRectangle();
    if (rect->IsValidRectangle()) {
        // Shifting by the difference keeps size and fraction. For a rectangle from 10 to 30 with
        // fraction 0.5, GetX is 20, so value 50 shifts it by 30 to 40..60.
        rect->OffsetRectangle(value - GetX(), 0.0);
    } else {
        // Only X is settled here; an empty rectangle stays invalid until SetY has run too. SetX(3)
        // followed by SetY(4) turns it into the point (3, 4).
        SetMinX(value);
        rect->SetMaxX(value);
    }
}

void TRectEntity::SetY(double value)
{
    TRectangle *rect = GetRectangle();
    if (rect->IsValidRectangle()) {
        rect->OffsetRectangle(0.0, value - GetY());
    } else {
        SetMinY(value);
        rect->SetMaxY(value);
    }
}

double TRectEntity::GetRelRefX()
{
    return GetRefPoint()->GetX();
}

double TRectEntity::GetRelRefY()
{
    return GetRefPoint()->GetY();
}

void TRectEntity::MoveRefPoint(double relX, double relY)
{
    if (relX == GetRelRefX() && relY == GetRelRefY())
        return;
    // The old offsets must be read before the fractions change, because they are computed from
    // them.
    const double oldDX = GetDeltaRefX();
    const double oldDY = GetDeltaRefY();
    GetRefPoint()->SetX(relX);
    GetRefPoint()->SetY(relY);
    // Moves the rectangle against the reference point. With MinX = 0 and width 10, going from
    // fraction 0 to 1 changes the offset from 0 to 10, so the rectangle shifts by -10 to -10..0
    // and the absolute point stays at 0.
    GetRectangle()->OffsetRectangle(oldDX - GetDeltaRefX(), oldDY - GetDeltaRefY());
}

void TRectEntity::SetRelRefX(double value)
{
    // Handing over the current Y fraction makes the vertical shift 0.
    MoveRefPoint(value, GetRelRefY());
}

void TRectEntity::SetRelRefY(double value)
{
    MoveRefPoint(GetRelRefX(), value);
}

double TRectEntity::GetDeltaRefX()
{
    return GetRelRefX() * GetWidth();
}

double TRectEntity::GetDeltaRefY()
{
    return GetRelRefY() * GetHeight();
}

void TRectEntity::SetDeltaRefX(double value)
{
    const double width = GetWidth();
    // Changes the fraction without moving the rectangle: value 5 in a width of 20 gives 0.25. The
    // lower limit also catches the negative width of an empty rectangle, which gets fraction 0.
    GetRefPoint()->SetX(value == 0.0 || width < TinyExtent ? 0.0 : value / width);
}

void TRectEntity::SetDeltaRefY(double value)
{
    const double height = GetHeight();
    GetRefPoint()->SetY(value == 0.0 || height < TinyExtent ? 0.0 : value / height);
}

void TRectEntity::SetAbsRefX(double value)
{
    const double width = GetWidth();
    // A zero width arrives here as 0.00001, above the limit, so fractions can grow large: a value
    // 1 beyond MinX gives about 100000, and GetX multiplies it back to the same place.
    GetRefPoint()->SetX(width < TinyExtent ? 0.0 : (value - GetMinX()) / width);
}

void TRectEntity::SetAbsRefY(double value)
{
    const double height = GetHeight();
    GetRefPoint()->SetY(height < TinyExtent ? 0.0 : (value - GetMinY()) / height);
}

QString TRectEntity::GetHorizAllign()
{
    return AllignName(GetRelRefX(), HorizNames);
}

void TRectEntity::SetHorizAllign(const QString &value)
{
    // An unknown text is ignored. A known one goes through SetRelRefX, so the rectangle slides and
    // the absolute point stays.
    if (const auto rel = AllignValue(value, HorizNames))
        SetRelRefX(*rel);
}

QString TRectEntity::GetVertAllign()
{
    return AllignName(GetRelRefY(), VertNames);
}

void TRectEntity::SetVertAllign(const QString &value)
{
    if (const auto rel = AllignValue(value, VertNames))
        SetRelRefY(*rel);
}

TRefPosition TRectEntity::GetRefPosition()
{
    const double relX = GetRelRefX();
    const double relY = GetRelRefY();
    for (size_t i = 0; i < RefPositions.size(); ++i) {
        // Both fractions must match exactly; (0.5, 1.0) is entry 5 and so returns code 6.
        if (RefPositions[i].X == relX && RefPositions[i].Y == relY)
            return TRefPosition(i + 1);
    }
    return 0;
}

void TRectEntity::SetRefPosition(TRefPosition code)
{
    // Drops the top bit before the range check, so 0x85 is taken as code 5. Codes outside 1 to 9
    // leave the entity as it was.
    code &= 0x7F;
    if (code == 0 || code > RefPositions.size())
        return;
    const TPoint2D &rel = RefPositions[code - 1];
    MoveRefPoint(rel.X, rel.Y);
}

void TRectEntity::SetDeltaX(double value)
{
    // The fractions are untouched, so the absolute reference point travels with the rectangle.
    GetRectangle()->OffsetRectangle(value, 0.0);
}

void TRectEntity::SetDeltaY(double value)
{
    GetRectangle()->OffsetRectangle(0.0, value);
}

void TRectEntity::SetUpdateNoReset(bool value)
{
    // The update only widens what is there; RecomputeRect is the call that empties the rectangle
    // first.
    if (value)
        UpdateRectFromChildren();
    else
        GetRectangle()->ResetRectangle();
}

void TRectEntity::UpdateByElement(TElement *element)
{
    if (!element)
        return;
    // A coordinate counts as a point and a rectangle entity by its bounds; other elements leave
    // the rectangle alone. A child whose own rectangle is empty adds nothing, because
    // WidenByRectangle skips it.
    if (element->InheritsFrom(TCoordinate::StaticClass())) {
        const auto *point = static_cast<const TCoordinate *>(element);
        GetRectangle()->WidenByPoint(point->GetX(), point->GetY());
    } else if (element->InheritsFrom(TRectEntity::StaticClass())) {
        GetRectangle()->WidenByRectangle(*static_cast<TRectEntity *>(element)->GetRectangle());
    }
}

bool TRectEntity::IntersectsRect(double minX, double minY, double maxX, double maxY)
{
    const TRectangle *r = GetRectangle();
    // An empty entity does not intersect a rectangle of ordinary coordinates, as its MaxX of -1e30
    // fails the first test.
    return r->MaxX() >= minX && r->MinX() <= maxX && r->MaxY() >= minY && r->MinY() <= maxY;
}

bool TRectEntity::ContainsCoordinate(const TCoordinate *coordinate, double tolerance)
{
    // Goes through the virtual ContainsPoint, so a class that overrides that one changes both
    // tests. A null coordinate is not contained.
    return coordinate && ContainsPoint(coordinate->GetX(), coordinate->GetY(), tolerance);
}

bool TRectEntity::ContainsPoint(double x, double y, double)
{
    const TRectangle *r = GetRectangle();
    return r->MinX() <= x && x <= r->MaxX() && r->MinY() <= y && y <= r->MaxY();
}

void TRectEntity::UpdateRectFromChildren()
{
    // Takes each child's rectangle as it stands without recomputing it, so nested entities must be
    // brought up to date first.
    for (int i = 0; i < GetCount(); ++i)
        UpdateByElement(GetElement(i));
}

void TRectEntity::RecomputeRect()
{
    // Widening never shrinks: without the reset, a child moved from 0..10 to 20..30 would leave
    // bounds of 0..30.
    GetRectangle()->ResetRectangle();
    UpdateRectFromChildren();
}

void TRectEntity::AddChildWidening(TElement *element)
{
    // One widening step is enough if the rectangle already covers the earlier children.
    UpdateByElement(element);
    SetNextElement(element);
}

bool TRectEntity::IsInsideRect(double minX, double minY, double maxX, double maxY)
{
    const TRectangle *r = GetRectangle();
    // An empty entity passes this test for ordinary bounds, since its Min of 1e30 and Max of -1e30
    // satisfy all four comparisons. Callers that need real extent must check GetIsValid as well.
    return r->MinX() >= minX && r->MinY() >= minY && r->MaxX() <= maxX && r->MaxY() <= maxY;
}

bool TRectEntity::ContainsRect(double minX, double minY, double maxX, double maxY)
{
    const TRectangle *r = GetRectangle();
    return r->MinX() <= minX && r->MinY() <= minY && r->MaxX() >= maxX && r->MaxY() >= maxY;
}
