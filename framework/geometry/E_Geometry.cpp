/*
 * Gives map shapes their hit testing, measuring and message handling, and enters the geometry
 * classes in the element registry. Lines and rings are read through Vertex and Vertices, which go
 * by way of the virtual GetCoordsCount and GetCoordinate; a subclass that finds its vertices
 * elsewhere overrides those two and inherits the measuring code. A hit test enters at FindHit,
 * which by default asks the virtual ContainsPoint. A message passes the rectangle entity's handler
 * first and reaches HandleGeometryMessage if it is still unhandled and carries AddGeometry.
 */
#include "framework/geometry/E_Geometry.h"

#include "framework/elements/E_Class.h"
#include "framework/elements/E_ClassBuilder.h"
#include "framework/geometry/E_GeoMath.h"
#include "framework/elements/ElementsMessages.h"
#include "platform/ui/Interaction.h"

#include <cmath>
#include <mutex>
#include <numbers>

// ------------------------------------------------------------------ TGeometry

NEXOR_IMPLEMENT_CLASS(TGeometry, TRectEntity, "E_Geometry")

void TGeometry::DeclareProperties(TPropertyBuilder<TGeometry> &p)
{
    using T = TGeometry;
    // Not stored, because it is a view of the ID: SetIsDone writes 0 or -1 there.
    p.Boolean("IsDone", &T::IsDone, &T::SetIsDone).NotStored();
    p.Float("Angle", &T::Angle, &T::SetAngle);
    p.Integer("GIndex", &T::GIndex, &T::SetGIndex);
}

// Leaves `handled` as it is, so a plain geometry element does not claim the message.
void TGeometry::HandleGeometryMessage(TNexorMessage &, bool &) {}

TGeometry *TGeometry::FindHit(double x, double y, double tolerance)
{
    // ContainsPoint is virtual, so a subclass with its own hit rule needs no FindHit; the compound
    // line and the area of areas override FindHit to return the part that was hit.
    return ContainsPoint(x, y, tolerance) ? this : nullptr;
}

void TGeometry::HandleMessage(TNexorMessage &message, bool &handled)
{
    // The inherited handler goes first and may claim the message, which then must not be processed
    // a second time.
    TRectEntity::HandleMessage(message, handled);
    if (!handled && message.Message() == GeometryMessage::AddGeometry)
        HandleGeometryMessage(message, handled);
}

bool TGeometry::ContainsPoint(double x, double y, double tolerance)
{
    // The comparison is strict: with a tolerance of 0 even the exact reference point is no hit.
    return Distance({GetX(), GetY()}, {x, y}) < std::fabs(tolerance);
}

NEXOR_IMPLEMENT_CLASS(TGeometryString, TGeometry, "E_Geometry")

void TGeometryString::DeclareProperties(TPropertyBuilder<TGeometryString> &) {}

void TGeometryString::HandleGeometryMessage(TNexorMessage &message, bool &handled)
{
    SetNextElement(message.Data());
    handled = true;
}

NEXOR_IMPLEMENT_CLASS(TPointString, TGeometryString, "E_Geometry")
void TPointString::DeclareProperties(TPropertyBuilder<TPointString> &) {}
NEXOR_IMPLEMENT_CLASS(TTextString, TGeometryString, "E_Geometry")
void TTextString::DeclareProperties(TPropertyBuilder<TTextString> &) {}
NEXOR_IMPLEMENT_CLASS(TPolyLineString, TGeometryString, "E_Geometry")
void TPolyLineString::DeclareProperties(TPropertyBuilder<TPolyLineString> &) {}
NEXOR_IMPLEMENT_CLASS(TAreaString, TGeometryString, "E_Geometry")
void TAreaString::DeclareProperties(TPropertyBuilder<TAreaString> &) {}

// ------------------------------------------------------------- point, text

NEXOR_IMPLEMENT_CLASS(TPointElement, TGeometry, "E_Geometry")

void TPointElement::DeclareProperties(TPropertyBuilder<TPointElement> &) {}

void TPointElement::SetMinX(double value)
{
    TGeometry::SetMinX(value);
    // MaxX follows MinX, so the rectangle keeps no width and the two Min setters are enough to
    // move a point.
    SetMaxX(value);
}

void TPointElement::SetMinY(double value)
{
    TGeometry::SetMinY(value);
    SetMaxY(value);
}

NEXOR_IMPLEMENT_CLASS(TTextElement, TGeometry, "E_Geometry")

void TTextElement::DeclareProperties(TPropertyBuilder<TTextElement> &p)
{
    p.String("Text", &TTextElement::Text, &TTextElement::SetText);
}

bool TTextElement::ContainsPoint(double x, double y, double)
{
    return ContainsRect(x, y, x, y);
}

// --------------------------------------------------------------- TPolyElement

NEXOR_IMPLEMENT_CLASS(TPolyElement, TGeometry, "E_Geometry")

void TPolyElement::DeclareProperties(TPropertyBuilder<TPolyElement> &p)
{
    using T = TPolyElement;
    // These figures are computed from the vertices at each read, hence not stored. A call through
    // a member pointer is still virtual, so a subclass's override is the one that answers.
    p.Integer("CoordsCount", &T::GetCoordsCount).NotStored();
    p.Float("Length", &T::GetLength).NotStored();
    p.Float("LastLength", &T::LastLength).NotStored();
    p.Float("Area", &T::GetArea).NotStored();
    // Without a getter this acts as a command: writing either value places the label anew.
    p.Boolean("RecalculateLabelProps", nullptr, &T::SetRecalculateLabelProps).NotStored();
}

qint32 TPolyElement::GetCoordsCount()
{
    return GetCount();
}

TCoordinate *TPolyElement::GetCoordinate(qint32 index)
{
    // Callers rely on null for indices outside the range; LastLength passes negative ones on short
    // lines.
    if (index < 0 || index >= GetCount())
        return nullptr;
    TElement *child = GetElement(index);
    // static_cast checks nothing at run time, so the class is tested first; a child of another
    // kind counts as a missing vertex.
    if (!child || !child->InheritsFrom(T2DCoordinate::StaticClass()))
        return nullptr;
    return static_cast<TCoordinate *>(child);
}

std::optional<TPoint2D> TPolyElement::Vertex(qint32 index)
{
    const TCoordinate *c = GetCoordinate(index);
    if (!c)
        return std::nullopt;
    return TPoint2D{c->GetX(), c->GetY()};
}

std::vector<TPoint2D> TPolyElement::Vertices()
{
    std::vector<TPoint2D> vertices;
    const qint32 count = GetCoordsCount();
    // A negative count turned into size_t would ask for a huge reservation, hence the lower bound
    // of 0.
    vertices.reserve(size_t(std::max(count, 0)));
    for (qint32 i = 0; i < count; ++i) {
        // Unreadable entries are dropped, so positions can differ from child indices: if child 1
        // is unreadable, item 1 of the result is child 2.
        if (const std::optional<TPoint2D> v = Vertex(i))
            vertices.push_back(*v);
    }
    return vertices;
}

double TPolyElement::GetLength()
{
    const std::vector<TPoint2D> v = Vertices();
    double length = 0.0;
    // Starting at 1 gives length 0 for an empty line or a single vertex.
    for (size_t i = 1; i < v.size(); ++i)
        length += Distance(v[i - 1], v[i]);
    return length;
}

// Adds up the signed trapezoids between the edges and the X axis, width times mean height. For the
// ring (0,0), (0,2), (3,2), (3,0) the edges give 0, 3 * (2 + 2) / 2 = 6 and 0, and the closing
// edge gives 0, so the area is 6; the same ring in reverse order gives -6.
double TPolyElement::GetArea()
{
    const qint32 count = GetCoordsCount();
    const std::optional<TPoint2D> first = Vertex(0);
    // Without a readable first vertex there is nothing to start from or close to; the result is 0,
    // with no message.
    if (count <= 0 || !first)
        return 0.0;
    double area = 0.0;
    TPoint2D previous = *first;
    for (qint32 i = 1; i < count; ++i) {
        const std::optional<TPoint2D> v = Vertex(i);
        if (!v) {
            platform::ui::interaction().error(QStringLiteral("GetCalculatedArea Error"));
            return area;
        }
        area += (v->X - previous.X) * (v->Y + previous.Y) / 2;
        previous = *v;
    }
    // The closing edge back to the first vertex. The ring need not repeat that vertex at its end;
    // if it does, the width here is 0 and nothing is added.
    return area + (first->X - previous.X) * (previous.Y + first->Y) / 2;
}

void TPolyElement::AddLine(TPolyElement *line, bool forward)
{
    if (!line)
        return;
    // Taken before the loop, so the loop ends even if `line` is this element and grows while it is
    // read.
    const int count = line->GetCount();
    for (int i = 0; i < count; ++i)
        SetNextElement(line->GetElement(forward ? i : count - 1 - i));
}

double TPolyElement::LastLength()
{
    const qint32 count = GetCoordsCount();
    // With one vertex this index is -1, with none -2; Vertex then gives nothing and the result is
    // 0.
    const std::optional<TPoint2D> a = Vertex(count - 2);
    const std::optional<TPoint2D> b = Vertex(count - 1);
    return a && b ? Distance(*a, *b) : 0.0;
}

double TPolyElement::VertexX(qint32 index)
{
    const std::optional<TPoint2D> v = Vertex(index);
    return v ? v->X : 0.0;
}

double TPolyElement::VertexY(qint32 index)
{
    const std::optional<TPoint2D> v = Vertex(index);
    return v ? v->Y : 0.0;
}

// Walks the segments until it finds the one that holds the distance. On (0,0), (3,0), (3,4) a
// distance of 5 fails 5 < 3, so `walked` becomes 3, then passes 5 < 7 and lies 2 into the second
// segment, at (3,2).
TLinePoint TPolyElement::PointAtLength(double distance)
{
    const std::vector<TPoint2D> v = Vertices();
    if (v.empty())
        return {};
    double walked = 0.0;
    for (size_t i = 1; i < v.size(); ++i) {
        const double segment = Distance(v[i - 1], v[i]);
        // Strict, so a distance exactly on a joint takes the direction of the segment after it,
        // and segments of length 0 are passed over when the distance is not negative.
        if (distance < walked + segment) {
            const double into = distance - walked;
            // Rounding in the subtraction can bring `into` up to `segment` although the test above
            // passed; the end vertex is then taken as it is.
            const TPoint2D at = into >= segment ? v[i] : PointTowards(0.0, into, v[i - 1], v[i]);
            const double angle = VectorAngle(v[i].X - v[i - 1].X, v[i].Y - v[i - 1].Y) + std::numbers::pi / 2;
            return {at.X, at.Y, angle};
        }
        walked += segment;
    }
    return {v.back().X, v.back().Y, 0.0};
}

void TPolyElement::SetRecalculateLabelProps(bool)
{
    // A line of length 0 puts the label on its last vertex with angle 0; a line without vertices
    // puts it at (0,0).
    const TLinePoint label = PointAtLength(GetLength() / 2);
    SetAbsRefX(label.X);
    SetAbsRefY(label.Y);
    SetAngle(label.Angle);
}

// ----------------------------------------------------------- TPolyLineElement

NEXOR_IMPLEMENT_CLASS(TPolyLineElement, TPolyElement, "E_Geometry")

void TPolyLineElement::DeclareProperties(TPropertyBuilder<TPolyLineElement> &) {}

bool TPolyLineElement::ContainsPoint(double x, double y, double tolerance)
{
    const std::vector<TPoint2D> v = Vertices();
    const TPoint2D p{x, y};
    // Vertices are tested on their own because a point just past an end, or on the outer side of a
    // bend, has its perpendicular foot on no segment.
    for (const TPoint2D &vertex : v) {
        if (IsNear(tolerance, vertex, p))
            return true;
    }
    for (size_t i = 1; i < v.size(); ++i) {
        const TNearSegment near = NearSegment(p, v[i - 1], v[i]);
        if (near.OnSegment && near.Distance < tolerance)
            return true;
    }
    return false;
}

bool TPolyLineElement::IntersectsRect(double minX, double minY, double maxX, double maxY)
{
    const std::vector<TPoint2D> v = Vertices();
    for (size_t i = 1; i < v.size(); ++i) {
        // std::minmax returns references here; they stay valid because `v` outlives them.
        const auto [loX, hiX] = std::minmax(v[i - 1].X, v[i].X);
        const auto [loY, hiY] = std::minmax(v[i - 1].Y, v[i].Y);
        // A coarse test on boxes: the segment (0,0)-(10,10) counts as meeting the rectangle X
        // 8..9, Y 1..2, though the line itself passes it by.
        if (hiX >= minX && loX <= maxX && hiY >= minY && loY <= maxY)
            return true;
    }
    return false;
}

// --------------------------------------------------------------- registration

void RegisterGeometryClasses()
{
    static std::once_flag registered;
    // Concurrent callers wait until the first has finished; if registration throws, the flag stays
    // unset and the next call tries again.
    std::call_once(registered, [] {
        for (const TElementClass *cls :
             {&TGeometry::StaticClass(), &TPointElement::StaticClass(), &TTextElement::StaticClass(),
              &TPolyElement::StaticClass(), &TPolyLineElement::StaticClass(), &TMultiPolyLineElement::StaticClass(),
              &TAreaElement::StaticClass(), &TMultiAreaElement::StaticClass(), &TPolyLineAreaElement::StaticClass(),
              &THolesEntity::StaticClass(), &TPointString::StaticClass(), &TTextString::StaticClass(),
              &TPolyLineString::StaticClass(), &TAreaString::StaticClass()})
            RegisterElementClass(*cls);
    });
}
