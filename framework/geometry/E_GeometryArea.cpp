/*
 * Computes areas and point hits for rings with holes and for areas made of areas. A ring owns its
 * holes container, which points back to it weakly; AddHole creates the container on demand, and a
 * hole finds the surrounding area through its owners. GetArea takes WholeArea of the ring and of
 * its holes, and each such call also refreshes that element's saved figure. Hit tests run from
 * cheap to costly: rectangle, ring, then holes. The multi-area class answers from its children
 * instead.
 */
#include "framework/geometry/E_Geometry.h"

#include "framework/elements/E_ClassBuilder.h"
#include "framework/geometry/E_GeoMath.h"

#include <cmath>

// --------------------------------------------------------------- TAreaElement

NEXOR_IMPLEMENT_CLASS(TAreaElement, TPolyElement, "E_Geometry")

void TAreaElement::DeclareProperties(TPropertyBuilder<TAreaElement> &p)
{
    using T = TAreaElement;
    p.Element<TRectEntity>("Holes", &T::Holes, &T::SetHoles);
    p.Boolean("IsHole", &T::IsHole, &T::SetIsHole);
    p.Element<TPolyElement>("HoleOwnerArea", &T::HoleOwnerArea).NotStored();
    p.Float("WholeArea", &T::WholeArea).NotStored();
    p.Float("SavedArea", &T::SavedArea).NotStored();
    p.Boolean("SameFAI", &T::GetSameFAI).NotStored();
    p.Float("FixedArea", &T::GetFixedArea, &T::SetFixedArea);
    p.Integer("FixedAreaIndex", &T::GetFixedAreaIndex, &T::SetFixedAreaIndex);
}

TAreaElement::TAreaElement() = default;
TAreaElement::~TAreaElement() = default;

TRectEntity *TAreaElement::Holes() const
{
    return static_cast<TRectEntity *>(mHoles.Get());
}

void TAreaElement::SetHoles(TRectEntity *holes)
{
    mHoles.Reset(holes);
    // Another kind of rectangle entity is accepted as container too, but it gets no back pointer,
    // and HoleOwnerArea does not recognise it.
    if (holes && holes->InheritsFrom(THolesEntity::StaticClass()))
        static_cast<THolesEntity *>(holes)->SetOwnerArea(this);
}

TAreaElement *TAreaElement::HoleOwnerArea() const
{
    // An element can have several owners; the first THolesEntity decides, even if its OwnerArea is
    // null.
    for (int i = 0; i < GetOwnersCount(); ++i) {
        TEntity *owner = GetOwner(i);
        if (owner && owner->InheritsFrom(THolesEntity::StaticClass()))
            return static_cast<THolesEntity *>(owner)->OwnerArea();
    }
    return nullptr;
}

double TAreaElement::WholeArea()
{
    // The base is named explicitly to bypass the virtual GetArea, which calls this method and
    // would recurse without end.
    mSavedArea = TPolyElement::GetArea();
    return mSavedArea;
}

void TAreaElement::AddHole(TAreaElement *hole)
{
    if (!hole)
        return;
    // Has to come before the child is added: afterwards Holes() is not null.
    if (!Holes())
        SetHoles(new THolesEntity);
    Holes()->AddChildWidening(hole);
    hole->SetIsHole(true);
}

double TAreaElement::GetFixedArea()
{
    return mFixedArea;
}

quint8 TAreaElement::GetFixedAreaIndex()
{
    return mFixedAreaIndex;
}

bool TAreaElement::GetSameFAI()
{
    return true;
}

bool TAreaElement::PointInArea(double x, double y)
{
    return PointInRing(Vertices(), {x, y});
}

double TAreaElement::GetArea()
{
    double area = WholeArea();
    if (TRectEntity *holes = Holes()) {
        // Holes are taken by absolute value, so their direction does not matter: a ring of 10 with
        // a hole of -2 gives 8. Holes inside a hole are not added back.
        for (TAreaElement *hole : ChildrenOfClass<TAreaElement>(*holes))
            area -= std::fabs(hole->WholeArea());
    }
    return area;
}

bool TAreaElement::InHole(double x, double y)
{
    TRectEntity *holes = Holes();
    if (!holes)
        return false;
    for (TAreaElement *hole : ChildrenOfClass<TAreaElement>(*holes)) {
        // The hole's rectangle filters before the ring test, so it must cover the hole's ring or
        // hits are missed.
        if (hole->ContainsRect(x, y, x, y) && hole->PointInArea(x, y))
            return true;
    }
    return false;
}

bool TAreaElement::ContainsPoint(double x, double y, double tolerance)
{
    const double t = std::fabs(tolerance);
    // The tolerance narrows the hit: in a rectangle X 0..10 with tolerance 1, a point at X 9.5
    // misses, since 10.5 lies outside.
    return ContainsRect(x - t, y - t, x + t, y + t) && PointInArea(x, y) && !InHole(x, y);
}

void TAreaElement::MarkElement()
{
    TPolyElement::MarkElement();
    if (TRectEntity *holes = Holes()) {
        holes->MarkElement();
        // Set after the marking, so that -2 is the ID that remains.
        holes->SetID(-2);
    }
}

NEXOR_IMPLEMENT_CLASS(THolesEntity, TRectEntity, "E_Geometry")

void THolesEntity::DeclareProperties(TPropertyBuilder<THolesEntity> &p)
{
    p.Element<TAreaElement>("OwnerArea", &THolesEntity::OwnerArea).NotStored();
}

// ---------------------------------------------------------- TMultiAreaElement

NEXOR_IMPLEMENT_CLASS(TMultiAreaElement, TAreaElement, "E_Geometry")

void TMultiAreaElement::DeclareProperties(TPropertyBuilder<TMultiAreaElement> &) {}

double TMultiAreaElement::GetArea()
{
    double area = 0.0;
    // The virtual GetArea lets a part subtract its own holes; holes attached to this element
    // itself are not considered.
    for (TPolyElement *part : ChildrenOfClass<TPolyElement>(*this))
        area += part->GetArea();
    return area;
}

double TMultiAreaElement::GetFixedArea()
{
    double area = 0.0;
    for (TAreaElement *part : ChildrenOfClass<TAreaElement>(*this))
        area += part->GetFixedArea();
    return area;
}

quint8 TMultiAreaElement::GetFixedAreaIndex()
{
    // Child 0 alone decides; if it is no area the index is 0, even when areas follow.
    TElement *first = GetCount() > 0 ? GetElement(0) : nullptr;
    if (!first || !first->InheritsFrom(TAreaElement::StaticClass()))
        return 0;
    return static_cast<TAreaElement *>(first)->GetFixedAreaIndex();
}

bool TMultiAreaElement::GetSameFAI()
{
    const quint8 index = GetFixedAreaIndex();
    // Without area children the answer is true.
    for (TAreaElement *part : ChildrenOfClass<TAreaElement>(*this)) {
        if (part->GetFixedAreaIndex() != index)
            return false;
    }
    return true;
}

bool TMultiAreaElement::ContainsPoint(double x, double y, double tolerance)
{
    const double t = std::fabs(tolerance);
    if (!ContainsRect(x - t, y - t, x + t, y + t))
        return false;
    for (TGeometry *part : ChildrenOfClass<TGeometry>(*this)) {
        if (part->ContainsPoint(x, y, tolerance))
            return true;
    }
    return false;
}

TGeometry *TMultiAreaElement::FindHit(double x, double y, double tolerance)
{
    // Child order decides between overlapping parts, and the element returned is the part's own
    // hit, not this one.
    for (TGeometry *part : ChildrenOfClass<TGeometry>(*this)) {
        if (TGeometry *hit = part->FindHit(x, y, tolerance))
            return hit;
    }
    return nullptr;
}
