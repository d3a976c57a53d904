/*
 * Computes angles, distances, feet of perpendiculars and intersections, and from these decides
 * whether points lie on segments or in rings and which part of a segment a pixel rectangle shows.
 * World coordinates are widened to long double and rounded back to double at the end. The
 * functions build on one another: NearSegment combines the foot with the box test, and PointInRing
 * uses PointOnSegment to rule out the boundary and SegmentIntersection to count crossings. The
 * pixel part rests on Outcode, whose bits drive both the classification and the clipping.
 */
#include "framework/geometry/E_GeoMath.h"

#include "platform/text/Rounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

using Real = long double;

constexpr Real Pi = std::numbers::pi_v<Real>;
/// Slack of the segment box.
constexpr Real BoxSlack = 0.0001L;
/// Below this a difference counts as none in the segment tests.
constexpr Real Flat = 1e-9L;
/// Where the ray of the point-in-ring test ends.
constexpr double RayEnd = 1e20;

void OrderPair(Real &a, Real &b)
{
    if (b < a)
        std::swap(a, b);
}

TPoint2D ToPoint(Real x, Real y)
{
    return {static_cast<double>(x), static_cast<double>(y)};
}

} // namespace

double VectorAngle(double p1, double p2)
{
    // The arctangent covers just the right half-plane, so the offset below picks the half: (-1, 1)
    // gives -π/4 + π = 3π/4, and (0, -1) gives -π/2 + 2π = 3π/2. The comparison with 2π is strict,
    // which keeps 2π itself instead of turning it into 0.
    Real angle = 0.0L;
    if (p1 != 0.0)
        angle = std::atan(Real(p2) / Real(p1));
    else if (p2 != 0.0)
        angle = p2 > 0.0 ? Pi / 2 : -Pi / 2;
    angle += p1 >= 0.0 ? 2 * Pi : Pi;
    if (angle > 2 * Pi)
        angle -= 2 * Pi;
    return static_cast<double>(angle);
}

double Distance(const TPoint2D &a, const TPoint2D &b)
{
    const Real dx = Real(b.X) - a.X;
    const Real dy = Real(b.Y) - a.Y;
    return static_cast<double>(std::sqrt(dx * dx + dy * dy));
}

bool IsNear(double tolerance, const TPoint2D &a, const TPoint2D &b)
{
    // The coordinate tests spare the square root for distant points. They do not suffice alone:
    // differences of 3 and 4 pass a tolerance of 4, but the distance is 5.
    return std::abs(Real(a.X) - b.X) <= tolerance && std::abs(Real(a.Y) - b.Y) <= tolerance
           && Distance(a, b) <= tolerance;
}

TPoint2D PointTowards(double grid, double d, const TPoint2D &a, const TPoint2D &b)
{
    const Real length = Distance(a, b);
    Real x = b.X;
    Real y = b.Y;
    // The test against 0 matters when d is negative: coincident points would otherwise divide by
    // zero.
    if (length > 0.0L && length > d) {
        x = a.X + d * (Real(b.X) - a.X) / length;
        y = a.Y + d * (Real(b.Y) - a.Y) / length;
    }
    // The grid applies to B as well when B is returned, so the result need not equal B or lie
    // exactly d from A. With A (0, 0), B (10, 0), d 2.6 and grid 0.5, x is 2.6 / 0.5 = 5.2,
    // rounded to 5, which gives 2.5.
    if (grid != 0.0) {
        x = platform::text::roundHalfEven(x / grid) * grid;
        y = platform::text::roundHalfEven(y / grid) * grid;
    }
    return ToPoint(x, y);
}

TPoint2D PerpendicularFoot(const TPoint2D &p, const TPoint2D &a, const TPoint2D &b)
{
    // Nearly vertical and nearly horizontal lines are settled first, since one of the two slopes
    // below would be a division by zero. Coincident A and B take the vertical case.
    if (std::abs(Real(b.X) - a.X) < Flat)
        return {a.X, p.Y};
    if (std::abs(Real(b.Y) - a.Y) < Flat)
        return {p.X, a.Y};
    const Real k = (Real(b.Y) - a.Y) / (Real(b.X) - a.X);
    // The slope of the perpendicular. For A (0, 0), B (2, 2) and P (2, 0), k is 1 and m is -1, so
    // x = 2 / 2 = 1 and the foot is (1, 1).
    const Real m = -1.0L / k;
    // A.y + k (x - A.x) = P.y + m (x - P.x)
    const Real x = (Real(p.Y) - a.Y + k * a.X - m * p.X) / (k - m);
    return ToPoint(x, a.Y + k * (x - a.X));
}

bool InSegmentBox(const TPoint2D &p, const TPoint2D &a, const TPoint2D &b)
{
    Real x1 = a.X, x2 = b.X, y1 = a.Y, y2 = b.Y;
    OrderPair(x1, x2);
    OrderPair(y1, y2);
    const auto within = [](Real v, Real lo, Real hi) {
        return (v > lo || std::abs(v - lo) < BoxSlack) && (v < hi || std::abs(v - hi) < BoxSlack);
    };
    return within(p.X, x1, x2) && within(p.Y, y1, y2);
}

bool PointOnSegment(const TPoint2D &p, const TPoint2D &a, const TPoint2D &b)
{
    // The box has to be tested because the checks below measure against the endless line. Its
    // slack lets a point on the line count even slightly beyond an end.
    if (!InSegmentBox(p, a, b))
        return false;
    const Real dx = Real(b.X) - a.X;
    if (std::abs(dx) < Flat)
        return std::abs(Real(p.X) - a.X) < Flat;
    // The deviation is measured along Y, not at right angles to the segment.
    return std::abs((Real(p.Y) - a.Y) - (Real(b.Y) - a.Y) * (Real(p.X) - a.X) / dx) < Flat;
}

TNearSegment NearSegment(const TPoint2D &p, const TPoint2D &a, const TPoint2D &b)
{
    const TPoint2D foot = PerpendicularFoot(p, a, b);
    // The distance is to the line's foot even when that foot lies off the segment, so it means the
    // distance to the segment only together with OnSegment.
    return {InSegmentBox(foot, a, b), Distance(foot, p)};
}

TSegmentIntersection SegmentIntersection(const TPoint2D &g, const TPoint2D &e, const TPoint2D &a,
                                         const TPoint2D &c)
{
    constexpr Real Vertical = 1e-20L;
    // Relative to G: the first segment runs from the origin to (ex, ey).
    const Real ex = Real(e.X) - g.X, ey = Real(e.Y) - g.Y;
    const Real ax = Real(a.X) - g.X, ay = Real(a.Y) - g.Y;
    const Real cx = Real(c.X) - g.X, cy = Real(c.Y) - g.Y;
    const bool firstVertical = std::abs(ex) <= Vertical;
    const bool secondVertical = std::abs(cx - ax) <= Vertical;
    // Starts out as parallel without a point, which is what the early returns hand back.
    TSegmentIntersection result;
    if (firstVertical && secondVertical)
        return result;
    Real x = 0.0L, y = 0.0L;
    // A vertical line has no slope, so its x is known and y comes from the other line. For a
    // vertical first segment x stays 0, because G is the origin.
    if (firstVertical) {
        y = ay + (cy - ay) / (cx - ax) * (x - ax);
    } else if (secondVertical) {
        x = ax;
        y = ey / ex * x;
    } else {
        const Real k1 = ey / ex;
        const Real k2 = (cy - ay) / (cx - ax);
        // The second line is y = k2 x + q2 and the first y = k1 x, so they meet at x = q2 / (k1 -
        // k2). With G (0, 0), E (4, 4), A (0, 2) and C (2, 0), this is 2 / (1 + 1) = 1, the point
        // (1, 1).
        const Real q2 = ay - k2 * ax;
        const Real slopes = k1 - k2;
        // Equal slopes, or a difference lost against the offset of the lines.
        if (slopes == 0.0L || std::abs(slopes) > 1e17L || std::abs(slopes) < 1e-20L * std::abs(q2))
            return result;
        x = q2 / slopes;
        y = k1 * x;
    }
    // The extent may be negative, hence the ordering. One coordinate is enough, as the point
    // already lies on the line; y is used for vertical segments, where x tells nothing.
    const auto between = [](Real v, Real from, Real extent) {
        Real lo = 0.0L, hi = extent;
        OrderPair(lo, hi);
        return lo <= v - from && v - from <= hi;
    };
    result.Parallel = false;
    result.Point = ToPoint(x + g.X, y + g.Y);
    result.OnFirst = firstVertical ? between(y, 0.0L, ey) : between(x, 0.0L, ex);
    result.OnSecond = secondVertical ? between(y, ay, cy - ay) : between(x, ax, cx - ax);
    return result;
}

bool PointInRing(std::span<const TPoint2D> ring, const TPoint2D &p)
{
    const size_t n = ring.size();
    if (n < 3)
        return false;
    // Counts how often a ray from P to the right crosses the ring; an odd count means inside. The
    // care goes into vertices exactly on the ray, which two edges share and which must not count
    // twice.
    const TPoint2D rayEnd{RayEnd, p.Y};
    const bool startOnRay = ring[0].Y == p.Y && ring[0].X >= p.X;
    // A run: vertices lying on the ray's line one after another.
    bool inRun = startOnRay;
    bool fromAbove = true;
    bool firstExitSeen = false;
    double exitY = 0.0;
    double entryY = 0.0;
    size_t count = 0;
    for (size_t k = 0; k < n; ++k) {
        const TPoint2D &from = ring[k];
        const TPoint2D &to = ring[(k + 1) % n];
        // Tested for each edge before any counting, so a boundary point is outside whatever the
        // count would be.
        if (PointOnSegment(p, from, to))
            return false;
        bool cross = false;
        // An edge wholly to the left, above or below cannot meet the ray, and it ends a run as
        // well.
        if ((from.X < p.X && to.X < p.X) || (from.Y > p.Y && to.Y > p.Y) || (from.Y < p.Y && to.Y < p.Y)) {
            inRun = false;
        } else {
            const TSegmentIntersection meet = SegmentIntersection(from, to, p, rayEnd);
            cross = !meet.Parallel && meet.OnFirst && meet.OnSecond;
            if (to.Y == p.Y) {
                // An edge that ends on the line is not counted itself; just the side it came from
                // is kept until the run is left. With P (0, 0) in the diamond (0, -2), (2, 0), (0,
                // 2), (-2, 0), the run at (2, 0) is entered from below and left upwards, which
                // counts once.
                cross = false;
                if (!inRun) {
                    fromAbove = from.Y > p.Y;
                    inRun = true;
                }
            } else if (inRun) {
                // The ring leaves the ray's line at `to`: a crossing only
                // when it goes on to the other side than it came from.
                if (startOnRay && !firstExitSeen) {
                    cross = false;
                    firstExitSeen = true;
                    exitY = to.Y;
                } else if ((fromAbove && to.Y > p.Y) || (!fromAbove && to.Y < p.Y)) {
                    cross = false;
                }
                inRun = false;
            }
        }
        // Stands outside the branches so that skipped edges count too: after the loop it holds the
        // last vertex off the line before the ring returns to its start.
        if (startOnRay && to.Y != p.Y)
            entryY = to.Y;
        if (cross)
            ++count;
    }
    // The run through the first vertex: settled by the sides it is entered
    // from and left to.
    if (startOnRay && ((entryY > p.Y && exitY < p.Y) || (entryY < p.Y && exitY > p.Y)))
        ++count;
    return count % 2 == 1;
}

quint8 Outcode(const TPixelRect &rect, const TPixelPoint &p)
{
    // Y grows downwards, so beyond Bottom means a larger Y. Pixels on the edges get 0 and count as
    // inside.
    quint8 code = 0;
    if (p.X < rect.Left)
        code = 1;
    else if (p.X > rect.Right)
        code = 2;
    if (p.Y > rect.Bottom)
        code |= 4;
    else if (p.Y < rect.Top)
        code |= 8;
    return code;
}

TSegmentClass ClassifySegment(const TPixelRect &rect, const TPixelPoint &a, const TPixelPoint &b)
{
    const quint8 codeA = Outcode(rect, a);
    const quint8 codeB = Outcode(rect, b);
    if (codeA == 0 && codeB == 0)
        return TSegmentClass::Inside;
    // A shared bit means both ends lie beyond the same side. Without one the segment may still
    // miss the rectangle by passing a corner, which ClipSegment finds out.
    return (codeA & codeB) != 0 ? TSegmentClass::Outside : TSegmentClass::ToBeClipped;
}

std::optional<TPixelSegment> ClipSegment(const TPixelRect &rect, const TPixelPoint &a, const TPixelPoint &b)
{
    // The ends stay unrounded between passes, so rounding does not bend the line; the codes are
    // taken from the rounded pixels, which are also what is returned.
    Real x1 = a.X, y1 = a.Y, x2 = b.X, y2 = b.Y;
    // Each pass settles one side of one end: a few passes always decide.
    for (int pass = 0; pass < 16; ++pass) {
        TPixelPoint p1{RoundToPixel(x1), RoundToPixel(y1)};
        TPixelPoint p2{RoundToPixel(x2), RoundToPixel(y2)};
        quint8 code1 = Outcode(rect, p1);
        quint8 code2 = Outcode(rect, p2);
        if (code1 == 0 && code2 == 0)
            return TPixelSegment{p1, p2};
        if ((code1 & code2) != 0)
            return std::nullopt;
        // Makes the first end the outside one, so the steps below move just that end. The ends are
        // not swapped back.
        if (code1 == 0) {
            std::swap(x1, x2);
            std::swap(y1, y2);
            std::swap(code1, code2);
        }
        const Real dx = x2 - x1;
        if (dx != 0.0L) {
            // With Left and Top 0 and Right and Bottom 10, the segment (-4, 0) to (4, 8) has k =
            // 1: its first end moves to y = 0 + 1 * 4 = 4 at x = 0, and the next pass accepts it.
            // Dividing by k further down cannot meet 0, since a level segment above or below the
            // rectangle shares a bit at both ends and has already returned.
            const Real k = (y2 - y1) / dx;
            if (code1 & 1) {
                y1 += k * (rect.Left - x1);
                x1 = rect.Left;
            } else if (code1 & 2) {
                y1 += k * (rect.Right - x1);
                x1 = rect.Right;
            } else if (code1 & 4) {
                x1 += (rect.Bottom - y1) / k;
                y1 = rect.Bottom;
            } else {
                x1 += (rect.Top - y1) / k;
                y1 = rect.Top;
            }
        } else if (code1 & 4) {
            // A vertical segment reaches this point with Bottom or Top bits alone: beyond Left or
            // Right, both ends would share that bit.
            y1 = rect.Bottom;
        } else if (code1 & 8) {
            y1 = rect.Top;
        }
    }
    return std::nullopt;
}
