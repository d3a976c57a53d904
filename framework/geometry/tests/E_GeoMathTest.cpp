/*
 * Checks the plane geometry helpers and the ring clipper against values worked out by hand. Tests
 * with many inputs keep them in a table that one loop walks, and the loop prints or traces the
 * inputs so that a failing row can be found. Angles, perpendicular feet and crossing points are
 * compared within 1e-12, while pixel results and flags must match exactly. The pixel tests also
 * pin the order of the returned points, because clipping may swap the ends of a segment.
 */
#include "framework/geometry/E_GeoMath.h"
#include "framework/geometry/E_OrezavacPloch.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;

// The angle runs from the positive first axis towards the positive second one, so (0, 1) gives Pi
// / 2 and (0, -1) gives 3 * Pi / 2. The positive first axis itself reads 2 * Pi and not 0, and so
// does the null vector, which has no direction of its own.
TEST(E_GeoMath, VectorAngleLiesInZeroToTwoPi)
{
    struct Case
    {
        double p1, p2, angle;
    };
    const Case cases[] = {
        {1, 0, 2 * Pi},        {0, 0, 2 * Pi},      {0, 1, Pi / 2},     {-1, 0, Pi},
        {0, -1, 3 * Pi / 2},   {-1, -1, 5 * Pi / 4}, {1, 1, Pi / 4},     {1, -1, 7 * Pi / 4},
        {-1, 1, 3 * Pi / 4},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(VectorAngle(c.p1, c.p2), c.angle, 1e-12) << c.p1 << "," << c.p2;
}

TEST(E_GeoMath, DistancesAndNearness)
{
    EXPECT_DOUBLE_EQ(Distance({0, 0}, {3, 4}), 5.0);
    // 0.7 both ways is about 0.99 away and 0.8 both ways about 1.13, so a test of the two
    // differences alone would accept both.
    EXPECT_TRUE(IsNear(1.0, {0, 0}, {0.7, 0.7}));
    EXPECT_FALSE(IsNear(1.0, {0, 0}, {0.8, 0.8})) << "both differences within, the distance not";
    EXPECT_FALSE(IsNear(1.0, {0, 0}, {1.1, 0}));

    // The point wanted lies at distance d from a on the way to b, rounded to multiples of grid; a
    // grid of 0 leaves it unrounded.
    struct Case
    {
        double grid, d;
        TPoint2D a, b, expected;
    };
    // In the first row d is half of the length 10, so the point is half of (6, 8). With a grid of
    // 2 the same point (3, 4) becomes (4, 4), because 3 / 2 = 1.5 goes to the even 2.
    const Case towards[] = {
        {0, 5, {0, 0}, {6, 8}, {3, 4}},
        {0, 10, {0, 0}, {6, 8}, {6, 8}},       // no farther than d: B
        {0, 20, {0, 0}, {6, 8}, {6, 8}},
        {0, 1, {2, 2}, {2, 2}, {2, 2}},        // no length: B
        {2, 5, {0, 0}, {6, 8}, {4, 4}},        // 3 and 4 to the grid of 2 (3 is a half: to even)
        {0.5, 1, {0, 0}, {10, 0}, {1, 0}},
    };
    for (const Case &c : towards) {
        const TPoint2D p = PointTowards(c.grid, c.d, c.a, c.b);
        EXPECT_DOUBLE_EQ(p.X, c.expected.X) << c.grid << " " << c.d;
        EXPECT_DOUBLE_EQ(p.Y, c.expected.Y) << c.grid << " " << c.d;
    }
}

TEST(E_GeoMath, PerpendicularsAndSegments)
{
    struct Foot
    {
        TPoint2D p, a, b, foot;
    };
    // The last row has a foot off the whole numbers: (4, 0) projected on the direction (1, 2)
    // gives the factor 4 / 5, hence (0.8, 1.6). The vertical row is there because such a line has
    // no finite slope.
    const Foot feet[] = {
        {{5, 5}, {0, 0}, {10, 0}, {5, 0}},   // horizontal line
        {{5, 5}, {2, 0}, {2, 10}, {2, 5}},   // vertical line
        {{0, 2}, {0, 0}, {2, 2}, {1, 1}},    // slope 1
        {{4, 0}, {0, 0}, {1, 2}, {0.8, 1.6}},
    };
    for (const Foot &f : feet) {
        const TPoint2D foot = PerpendicularFoot(f.p, f.a, f.b);
        EXPECT_NEAR(foot.X, f.foot.X, 1e-12);
        EXPECT_NEAR(foot.Y, f.foot.Y, 1e-12);
    }

    EXPECT_TRUE(InSegmentBox({10.00005, 5}, {0, 0}, {10, 10})) << "0.0001 of slack";
    EXPECT_FALSE(InSegmentBox({10.001, 5}, {0, 0}, {10, 10}));
    EXPECT_TRUE(PointOnSegment({5, 5}, {0, 0}, {10, 10}));
    EXPECT_TRUE(PointOnSegment({0, 0}, {0, 0}, {10, 10})) << "an end";
    // The point is inside the box of the segment but about 0.0007 off the diagonal, so here the
    // distance from the line decides; in the next check it is the box.
    EXPECT_FALSE(PointOnSegment({5, 5.001}, {0, 0}, {10, 10}));
    EXPECT_FALSE(PointOnSegment({11, 11}, {0, 0}, {10, 10})) << "on the line, off the segment";
    EXPECT_TRUE(PointOnSegment({3, 7}, {3, 0}, {3, 10})) << "vertical";

    const TNearSegment inside = NearSegment({5, 3}, {0, 0}, {10, 0});
    EXPECT_TRUE(inside.OnSegment);
    EXPECT_DOUBLE_EQ(inside.Distance, 3.0);
    // The foot is (12, 0), past the end (10, 0). Measured to that end the distance would be about
    // 3.61, so a caller must look at OnSegment before taking Distance as the way to the segment.
    const TNearSegment beyond = NearSegment({12, 3}, {0, 0}, {10, 0});
    EXPECT_FALSE(beyond.OnSegment);
    EXPECT_DOUBLE_EQ(beyond.Distance, 3.0) << "the distance from the foot on the line";
}

TEST(E_GeoMath, SegmentIntersections)
{
    // The first segment is g-e and the second a-c. The point is where their lines meet, even if
    // that lies off one of the segments; the two flags tell on which of them it lies.
    struct Case
    {
        TPoint2D g, e, a, c;
        bool parallel;
        TPoint2D point;
        bool onFirst, onSecond;
    };
    // In the third row the second line climbs from 2 to 4 over ten units, so at X = 5 it is at 3.
    // The fourth row swaps the roles, with the vertical segment ending at Y = 1, short of that
    // point.
    const Case cases[] = {
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, false, {5, 5}, true, true},
        {{0, 0}, {4, 4}, {0, 10}, {10, 0}, false, {5, 5}, false, true},     // beyond the first
        {{5, 0}, {5, 10}, {0, 2}, {10, 4}, false, {5, 3}, true, true},      // first vertical
        {{0, 2}, {10, 4}, {5, 0}, {5, 1}, false, {5, 3}, true, false},      // second vertical, short
        {{0, 0}, {10, 0}, {10, 0}, {10, 5}, false, {10, 0}, true, true},    // ends included
        {{0, 0}, {10, 0}, {0, 1}, {10, 1}, true, {}, false, false},         // parallel
        {{1, 0}, {1, 5}, {2, 0}, {2, 5}, true, {}, false, false},           // both vertical
        {{0, 0}, {10, 0}, {0, 0}, {5, 0}, true, {}, false, false},          // one line
    };
    for (const Case &c : cases) {
        const TSegmentIntersection s = SegmentIntersection(c.g, c.e, c.a, c.c);
        SCOPED_TRACE(testing::Message() << c.g.X << "," << c.g.Y << " " << c.a.X << "," << c.a.Y);
        EXPECT_EQ(s.Parallel, c.parallel);
        // Parallel lines have no single common point, so the remaining fields of such a row are
        // fillers and are not compared.
        if (c.parallel)
            continue;
        EXPECT_NEAR(s.Point.X, c.point.X, 1e-12);
        EXPECT_NEAR(s.Point.Y, c.point.Y, 1e-12);
        EXPECT_EQ(s.OnFirst, c.onFirst);
        EXPECT_EQ(s.OnSecond, c.onSecond);
    }
}

TEST(E_GeoMath, PointInRingCountsCrossingsOfTheRay)
{
    // The rings do not repeat their first vertex; the edge from the last vertex back to the first
    // is implied.
    const std::vector<TPoint2D> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<TPoint2D> notched{{0, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}};
    // The first vertex on the ray: entered from below, left upwards.
    const std::vector<TPoint2D> startOnRay{{10, 5}, {10, 10}, {0, 10}, {0, 0}, {10, 0}};
    // The first vertex on the ray touches it from above only.
    const std::vector<TPoint2D> apexOnRay{{10, 5}, {20, 10}, {0, 10}};
    // The rows refer to the rings and do not copy them, so the vectors above have to outlive the
    // table.
    struct Case
    {
        const char *what;
        const std::vector<TPoint2D> &ring;
        TPoint2D p;
        bool inside;
    };
    // The ray runs towards greater X, and an odd number of crossings means inside. From (5, 8) it
    // meets the notch's edge at X = 8 and the right edge at X = 10, two crossings, so the point is
    // outside. From (2, 5) it only touches the notch's vertex, which does not count, and crosses
    // the right edge once.
    const Case cases[] = {
        {"square centre", square, {5, 5}, true},
        {"square right edge", square, {10, 5}, false},
        {"square beyond", square, {15, 5}, false},
        {"square bottom edge", square, {5, 0}, false},
        {"square corner", square, {0, 0}, false},
        {"notch: vertex touched from above", notched, {2, 5}, true},
        {"notch: inside the notch", notched, {5, 8}, false},
        {"notch: below the notch", notched, {5, 3}, true},
        {"first vertex on the ray", startOnRay, {5, 5}, true},
        {"first vertex touching the ray", apexOnRay, {5, 5}, false},
        {"first vertex off the ray", apexOnRay, {10, 8}, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PointInRing(c.ring, c.p), c.inside) << c.what;
    const std::vector<TPoint2D> line{{0, 0}, {10, 10}};
    EXPECT_FALSE(PointInRing(line, {5, 4})) << "two vertices make no ring";
}

TEST(E_GeoMath, SegmentClassesAndClipping)
{
    // Pixel Y grows downwards: bit 1 stands for left, 2 for right, 4 for below and 8 for above,
    // and a corner region joins two of them.
    const TPixelRect r{0, 0, 10, 10};
    EXPECT_EQ(Outcode(r, {-1, 5}), 1);
    EXPECT_EQ(Outcode(r, {11, 11}), 2 | 4);
    EXPECT_EQ(Outcode(r, {5, -1}), 8);
    EXPECT_EQ(Outcode(r, {10, 10}), 0) << "the right and bottom edges are inside";

    struct Case
    {
        TPixelPoint a, b;
        TSegmentClass kind;
        std::optional<TPixelSegment> visible;
    };
    // A segment is Outside only when both ends share an outcode bit: (-5, -5) and (-1, 20) are
    // both on the left. The ends (-5, 6) and (4, 15) have the codes 1 and 4, nothing in common, so
    // the segment counts as ToBeClipped although it reaches X = 0 at Y = 11 and nothing of it is
    // visible.
    const Case cases[] = {
        // (0, 5)-(10, 5): the left end is cut first, then the ends swap.
        {{-10, 5}, {20, 5}, TSegmentClass::ToBeClipped, TPixelSegment{{10, 5}, {0, 5}}},
        {{2, 2}, {8, 8}, TSegmentClass::Inside, TPixelSegment{{2, 2}, {8, 8}}},
        {{-5, -5}, {-1, 20}, TSegmentClass::Outside, std::nullopt},
        {{5, 5}, {5, 20}, TSegmentClass::ToBeClipped, TPixelSegment{{5, 10}, {5, 5}}},   // swapped ends
        {{-5, 5}, {5, 15}, TSegmentClass::ToBeClipped, TPixelSegment{{0, 10}, {0, 10}}}, // touches a corner
        {{-5, 6}, {4, 15}, TSegmentClass::ToBeClipped, std::nullopt},                    // passes the corner
        {{-10, 0}, {20, 15}, TSegmentClass::ToBeClipped, TPixelSegment{{10, 10}, {0, 5}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.X << "," << c.a.Y << " " << c.b.X << "," << c.b.Y);
        EXPECT_EQ(ClassifySegment(r, c.a, c.b), c.kind);
        EXPECT_EQ(ClipSegment(r, c.a, c.b), c.visible);
    }
}

TEST(E_OrezavacPloch, RunsOnlyTheSidesTheRingCrosses)
{
    const TPixelRect r{0, 0, 100, 100};
    // The slanted side lies on X + Y = 200. The right side cuts it at (100, 100); the bottom then
    // cuts it at the same place but writes the point as (100, 101), and the left leg gives (50,
    // 101).
    TOrezavacPloch triangle(r, {{50, 50}, {150, 50}, {50, 150}});
    EXPECT_EQ(triangle.Sides(), TClipSide::Right | TClipSide::Bottom);
    ASSERT_TRUE(triangle.Clip());
    const std::vector<TPixelPoint> expected{{50, 50}, {100, 50}, {100, 100}, {100, 101}, {50, 101}, {50, 50}};
    EXPECT_EQ(triangle.Points(), expected) << "points cut at the bottom lie one pixel below it";
    // Six points, the repeated first one included, at eight bytes each.
    EXPECT_EQ(triangle.BufferSize(), 6 * 8);

    TOrezavacPloch inside(r, {{10, 10}, {90, 10}, {50, 90}});
    EXPECT_EQ(inside.Sides(), 0);
    ASSERT_TRUE(inside.Clip());
    EXPECT_EQ(inside.PointNo(), 3) << "no stage: the ring stays as it came, unclosed";

    TOrezavacPloch allSides(r, {{-50, 50}, {50, -50}, {150, 50}, {50, 150}});
    EXPECT_EQ(allSides.Sides(), TClipSide::Left | TClipSide::Top | TClipSide::Right | TClipSide::Bottom);
    ASSERT_TRUE(allSides.Clip());
    for (const TPixelPoint &p : allSides.Points()) {
        EXPECT_GE(p.X, 0);
        EXPECT_LE(p.X, 100);
        EXPECT_GE(p.Y, 0);
        // The limit is 101 and not 100 because of the pixel added to points cut at the bottom.
        EXPECT_LE(p.Y, 101);
    }
    EXPECT_EQ(allSides.Points().front(), allSides.Points().back());

    TOrezavacPloch polyline(r, {{50, 50}, {150, 50}});
    ASSERT_TRUE(polyline.Clip());
    // The vertex (150, 50) is gone, and the kept vertex (50, 50) stands between two copies of the
    // cut at X = 100.
    const std::vector<TPixelPoint> closed{{100, 50}, {50, 50}, {100, 50}};
    EXPECT_EQ(polyline.Points(), closed) << "an open line comes back as a closed ring";

    // All three vertices are right of the rectangle, so no point survives, and Clip reports that
    // by returning false.
    TOrezavacPloch outside(r, {{150, 10}, {180, 10}, {160, 40}});
    EXPECT_FALSE(outside.Clip());
    EXPECT_EQ(outside.PointNo(), 0);
    TOrezavacPloch empty(r, {});
    EXPECT_FALSE(empty.Clip());
}

} // namespace
