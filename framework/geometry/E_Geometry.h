#pragma once

#include "framework/geometry/E_Rect.h"

#include <QByteArray>

#include <optional>
#include <vector>

// Geometry elements, the map objects: points, texts, polylines, areas with
// holes, and compound lines and areas chained from shared polylines. They
// are rectangle entities whose children are their vertices (T2DCoordinate)
// or their parts, so they are stored, walked and drawn like any element.

class TNexorMessage;

/// The framework message code of geometry elements.
namespace GeometryMessage {
/// To a collection: take Data as a part. To a compound line or area: put
/// the line in Data next to the line that sent it.
constexpr qint32 AddGeometry = 64;
} // namespace GeometryMessage

class TGeometry : public TRectEntity
{
    NEXOR_CLASS(TGeometry)
public:
    TGeometry() = default;

    /// The ID is not -1; true sets it to 0, false to -1.
    [[nodiscard]] bool IsDone() const { return GetID() != -1; }
    void SetIsDone(bool value) { SetID(value ? 0 : -1); }
    /// The label angle in radians.
    [[nodiscard]] double Angle() const { return mAngle; }
    void SetAngle(double value) { mAngle = value; }
    [[nodiscard]] qint32 GIndex() const { return mGIndex; }
    void SetGIndex(qint32 value) { mGIndex = value; }

    /// Handler of message 64; nothing here.
    virtual void HandleGeometryMessage(TNexorMessage &message, bool &handled);
    /// The element hit at the point: itself when it contains the point, else nil.
    [[nodiscard]] virtual TGeometry *FindHit(double x, double y, double tolerance);

    /// An unhandled message 64 goes to HandleGeometryMessage.
    void HandleMessage(TNexorMessage &message, bool &handled) override;
    /// The reference point lies nearer than |tolerance|.
    [[nodiscard]] bool ContainsPoint(double x, double y, double tolerance) override;

private:
    double mAngle = 0.0;
    qint32 mGIndex = 0;
};

/// A collection of geometry elements: message 64 adds its Data as a part.
class TGeometryString : public TGeometry
{
    NEXOR_CLASS(TGeometryString)
public:
    TGeometryString() = default;
    void HandleGeometryMessage(TNexorMessage &message, bool &handled) override;
};

class TPointString : public TGeometryString
{
    NEXOR_CLASS(TPointString)
public:
    TPointString() = default;
};

class TTextString : public TGeometryString
{
    NEXOR_CLASS(TTextString)
public:
    TTextString() = default;
};

class TPolyLineString : public TGeometryString
{
    NEXOR_CLASS(TPolyLineString)
public:
    TPolyLineString() = default;
};

class TAreaString : public TGeometryString
{
    NEXOR_CLASS(TAreaString)
public:
    TAreaString() = default;
};

/// A point: its rectangle is the point.
class TPointElement : public TGeometry
{
    NEXOR_CLASS(TPointElement)
public:
    TPointElement() = default;
    /// Sets MinX and MaxX.
    void SetMinX(double value) override;
    /// Sets MinY and MaxY.
    void SetMinY(double value) override;
};

class TTextElement : public TGeometry
{
    NEXOR_CLASS(TTextElement)
public:
    TTextElement() = default;
    [[nodiscard]] const QString &Text() const { return mText; }
    void SetText(const QString &value) { mText = value; }
    /// The point lies in the rectangle, edges included; the tolerance is not used.
    [[nodiscard]] bool ContainsPoint(double x, double y, double tolerance) override;

private:
    QString mText;
};

/// A point on a line and the label angle there.
struct TLinePoint
{
    double X = 0.0;
    double Y = 0.0;
    double Angle = 0.0;
};

/// A line of vertices: its children, T2DCoordinate elements, in order.
class TPolyElement : public TGeometry
{
    NEXOR_CLASS(TPolyElement)
public:
    TPolyElement() = default;

    [[nodiscard]] virtual qint32 GetCoordsCount();
    /// The vertex at the index; nil when there is none or it is no coordinate.
    [[nodiscard]] virtual TCoordinate *GetCoordinate(qint32 index);
    /// The distances between consecutive vertices; no closing segment.
    [[nodiscard]] virtual double GetLength();
    /// The signed area of the ring: positive clockwise (Y upwards). A vertex
    /// that cannot be read is reported ("GetCalculatedArea Error") and the
    /// sum so far is the result.
    [[nodiscard]] virtual double GetArea();
    /// Appends the vertices of `line` (shared, not copied), last first unless `forward`.
    virtual void AddLine(TPolyElement *line, bool forward);

    /// The distance between the last two vertices; 0 with fewer than two.
    [[nodiscard]] double LastLength();
    /// 0 when there is no such vertex.
    [[nodiscard]] double VertexX(qint32 index);
    [[nodiscard]] double VertexY(qint32 index);
    /// The point `distance` along the line, with the segment's direction
    /// angle + π/2; the last vertex and angle 0 at or beyond the end.
    [[nodiscard]] TLinePoint PointAtLength(double distance);
    /// Any value: the reference point moves onto the middle of the line,
    /// which gives the label angle.
    void SetRecalculateLabelProps(bool value);

protected:
    /// The vertex as a point; nothing when there is none.
    [[nodiscard]] std::optional<TPoint2D> Vertex(qint32 index);
    /// The vertices that can be read, in order.
    [[nodiscard]] std::vector<TPoint2D> Vertices();
};

class TPolyLineElement : public TPolyElement
{
    NEXOR_CLASS(TPolyLineElement)
public:
    TPolyLineElement() = default;
    /// A vertex within the tolerance, or a segment whose perpendicular foot
    /// lies on it nearer than the tolerance.
    [[nodiscard]] bool ContainsPoint(double x, double y, double tolerance) override;
    /// The box of some segment overlaps the rectangle, edges included.
    [[nodiscard]] bool IntersectsRect(double minX, double minY, double maxX, double maxY) override;
};

class THolesEntity;

/// A closed ring of vertices with holes (areas kept in a holes container,
/// which the area owns without listing it as a child).
class TAreaElement : public TPolyElement
{
    NEXOR_CLASS(TAreaElement)
public:
    TAreaElement();
    ~TAreaElement() override;

    [[nodiscard]] TRectEntity *Holes() const;
    /// Takes the container (freeing the one held); a THolesEntity gets this area as its OwnerArea.
    void SetHoles(TRectEntity *holes);
    [[nodiscard]] bool IsHole() const { return mIsHole; }
    void SetIsHole(bool value) { mIsHole = value; }
    /// For a hole: the area of the first holes container among its owners.
    [[nodiscard]] TAreaElement *HoleOwnerArea() const;
    /// The ring alone; kept as SavedArea.
    [[nodiscard]] double WholeArea();
    [[nodiscard]] double SavedArea() const { return mSavedArea; }
    void SetFixedArea(double value) { mFixedArea = value; }
    void SetFixedAreaIndex(quint8 value) { mFixedAreaIndex = value; }
    /// Creates the holes container on first use, adds the hole to it and marks it a hole.
    void AddHole(TAreaElement *hole);

    /// An area figure given from outside.
    [[nodiscard]] virtual double GetFixedArea();
    /// The kind of that figure.
    [[nodiscard]] virtual quint8 GetFixedAreaIndex();
    /// Whether the parts share one FixedAreaIndex: true for a single area.
    [[nodiscard]] virtual bool GetSameFAI();
    /// The point lies inside the ring (holes not considered).
    [[nodiscard]] virtual bool PointInArea(double x, double y);

    /// The ring's area less the absolute area of every hole.
    [[nodiscard]] double GetArea() override;
    /// The rectangle covers the square of the tolerance about the point
    /// (edges may touch), and the point lies in the ring and in no hole.
    [[nodiscard]] bool ContainsPoint(double x, double y, double tolerance) override;
    /// The holes container too; it then carries -2, the mark of an element
    /// stored at its reference.
    void MarkElement() override;

protected:
    /// The point lies in one of the holes.
    [[nodiscard]] bool InHole(double x, double y);

private:
    TOwnedElement mHoles;
    bool mIsHole = false;
    double mSavedArea = 0.0;
    double mFixedArea = 0.0;
    quint8 mFixedAreaIndex = 0;
};

/// The container of an area's holes.
class THolesEntity : public TRectEntity
{
    NEXOR_CLASS(THolesEntity)
public:
    THolesEntity() = default;
    [[nodiscard]] TAreaElement *OwnerArea() const { return static_cast<TAreaElement *>(mOwnerArea.Get()); }
    void SetOwnerArea(TAreaElement *area) { mOwnerArea = area; }

private:
    TWeakElement mOwnerArea;
};

/// An area made of areas, its children.
class TMultiAreaElement : public TAreaElement
{
    NEXOR_CLASS(TMultiAreaElement)
public:
    TMultiAreaElement() = default;
    /// The sum of the children's Area.
    [[nodiscard]] double GetArea() override;
    /// The sum of the children's FixedArea.
    [[nodiscard]] double GetFixedArea() override;
    /// That of the first child; 0 without one.
    [[nodiscard]] quint8 GetFixedAreaIndex() override;
    /// Every child has the first one's FixedAreaIndex.
    [[nodiscard]] bool GetSameFAI() override;
    /// The rectangle test, then some child contains the point.
    [[nodiscard]] bool ContainsPoint(double x, double y, double tolerance) override;
    /// The first child hit.
    [[nodiscard]] TGeometry *FindHit(double x, double y, double tolerance) override;
};

/// The direction bits of a chain of lines: set, the line runs from its
/// first vertex to its last. The bit of line i is bit i mod 8 of byte i div 8.
class TLineOrigins
{
public:
    [[nodiscard]] bool Forward(qint32 line) const;
    void SetForward(qint32 line, bool forward);
    /// A bit for a line inserted at `line`; those behind move up one place.
    /// The string then holds the bytes of `lines` lines.
    void Insert(qint32 line, bool forward, qint32 lines);
    /// The bits of the lines behind the removed `line` move down one place.
    void Remove(qint32 line, qint32 lines);
    /// Two upper-case hexadecimal digits a byte, in order.
    [[nodiscard]] QString Hex() const;
    /// Reads the text two characters at a time (a last odd one is ignored);
    /// std::invalid_argument for a pair that is no hexadecimal number.
    void SetHex(const QString &text);

private:
    QByteArray mBits;
};

/// The chaining of compound lines and areas, over the polylines among the
/// children of `Base`: vertices follow the lines, end to start, each in its
/// direction.
template <class Base> class TLineChain : public Base
{
public:
    [[nodiscard]] QString LinesOriginesHex() const { return mOrigins.Hex(); }
    void SetLinesOriginesHex(const QString &text) { mOrigins.SetHex(text); }
    [[nodiscard]] const TLineOrigins &Origins() const { return mOrigins; }

    /// The sum of (vertex count - 1) over the lines.
    [[nodiscard]] qint32 GetCoordsCount() override;
    [[nodiscard]] TCoordinate *GetCoordinate(qint32 index) override;
    /// Appends the line as a child, widening the rectangle, with its direction.
    void AddLine(TPolyElement *line, bool forward) override;
    /// Data, a line, goes next to Sender, one of the lines: before it when
    /// Sender runs forward, else after it, in Sender's direction (the other
    /// one when Sender's Angle is not 0).
    void HandleGeometryMessage(TNexorMessage &message, bool &handled) override;
    void SetElementToRemove(TElement *element) override;
    void FreeElement(TElement *element) override;

protected:
    TLineOrigins mOrigins;
};
extern template class TLineChain<TPolyLineElement>;
extern template class TLineChain<TAreaElement>;

/// An open chain of polylines.
class TMultiPolyLineElement : public TLineChain<TPolyLineElement>
{
    NEXOR_CLASS(TMultiPolyLineElement)
public:
    TMultiPolyLineElement() = default;
    /// The sum of the lines' lengths.
    [[nodiscard]] double GetLength() override;
    /// Some line contains the point.
    [[nodiscard]] bool ContainsPoint(double x, double y, double tolerance) override;
    /// The first line hit.
    [[nodiscard]] TGeometry *FindHit(double x, double y, double tolerance) override;
};

/// An area bounded by a closed chain of shared polylines.
class TPolyLineAreaElement : public TLineChain<TAreaElement>
{
    NEXOR_CLASS(TPolyLineAreaElement)
public:
    TPolyLineAreaElement() = default;
    /// A plain area of copies of the chain's vertices, with a copy of the
    /// rectangle and the same relative reference point; the caller owns it.
    [[nodiscard]] TAreaElement *BuildArea();
    /// BuildArea with the fixed area figures and the built holes.
    [[nodiscard]] TAreaElement *BuildAreaWithHoles();
};

/// Registers the classes of this unit in their order; a second call does nothing.
void RegisterGeometryClasses();
