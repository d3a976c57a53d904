#pragma once

#include "framework/devices/E_Page.h"

#include <optional>
#include <span>

// Geometry math: angles and distances in world coordinates (Y upwards), the
// tests whether a point lies on a segment, near a line or inside a ring, and
// the segment clipper of pixel rectangles (y downwards). Intermediate
// results are computed in extended precision.

/// The direction angle of the vector (p1, p2) in radians, in (0, 2π]: the
/// vector (1, 0) and the null vector give 2π. Labels pass (Δx, Δy) and
/// measure from +X counter-clockwise; the device rotation passes (Δy, Δx)
/// and gets the azimuth from +Y towards +X.
[[nodiscard]] double VectorAngle(double p1, double p2);
[[nodiscard]] double Distance(const TPoint2D &a, const TPoint2D &b);
/// Both coordinate differences and the distance are at most the tolerance.
[[nodiscard]] bool IsNear(double tolerance, const TPoint2D &a, const TPoint2D &b);
/// The point at distance `d` from A towards B (B itself when B is no
/// farther), rounded to the nearest multiple of `grid` unless that is 0.
[[nodiscard]] TPoint2D PointTowards(double grid, double d, const TPoint2D &a, const TPoint2D &b);
/// The foot of the perpendicular from P on the line AB.
[[nodiscard]] TPoint2D PerpendicularFoot(const TPoint2D &p, const TPoint2D &a, const TPoint2D &b);
/// P lies within the box of the segment AB, with 0.0001 of slack.
[[nodiscard]] bool InSegmentBox(const TPoint2D &p, const TPoint2D &a, const TPoint2D &b);
[[nodiscard]] bool PointOnSegment(const TPoint2D &p, const TPoint2D &a, const TPoint2D &b);

struct TNearSegment
{
    /// The foot of the perpendicular lies on the segment (with the box slack).
    bool OnSegment = false;
    /// The distance of P from the foot.
    double Distance = 0.0;
};
[[nodiscard]] TNearSegment NearSegment(const TPoint2D &p, const TPoint2D &a, const TPoint2D &b);

struct TSegmentIntersection
{
    /// The lines are parallel (or too nearly so): no point.
    bool Parallel = true;
    TPoint2D Point;
    /// The point lies on the first or second segment, ends included.
    bool OnFirst = false;
    bool OnSecond = false;
};
/// The intersection of the lines of the segments G–E and A–C.
[[nodiscard]] TSegmentIntersection SegmentIntersection(const TPoint2D &g, const TPoint2D &e, const TPoint2D &a,
                                                       const TPoint2D &c);

/// The even–odd rule: P lies inside the ring (closed from its last vertex
/// back to its first). A point on the boundary is outside; fewer than three
/// vertices make no ring.
[[nodiscard]] bool PointInRing(std::span<const TPoint2D> ring, const TPoint2D &p);

/// Cohen–Sutherland code of a pixel: 1 left of Left, else 2 right of Right;
/// plus 4 below Bottom, else 8 above Top.
[[nodiscard]] quint8 Outcode(const TPixelRect &rect, const TPixelPoint &p);

enum class TSegmentClass : quint8 {
    /// Both ends inside.
    Inside,
    /// Both ends beyond one side: nothing visible.
    Outside,
    ToBeClipped
};
[[nodiscard]] TSegmentClass ClassifySegment(const TPixelRect &rect, const TPixelPoint &a, const TPixelPoint &b);

struct TPixelSegment
{
    TPixelPoint A;
    TPixelPoint B;
    friend bool operator==(const TPixelSegment &, const TPixelSegment &) = default;
};
/// The visible piece of the segment within the rectangle (edges included),
/// or nothing; its ends may come back swapped.
[[nodiscard]] std::optional<TPixelSegment> ClipSegment(const TPixelRect &rect, const TPixelPoint &a,
                                                       const TPixelPoint &b);
