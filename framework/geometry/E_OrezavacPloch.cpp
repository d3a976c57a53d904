/*
 * Cuts a ring of pixel points to a rectangle, one side at a time. The constructor records in
 * mSides the sides that some point lies beyond, and Clip runs a stage for each of those, feeding
 * it the previous stage's result by swapping two vectors. RunStage walks the ring, while the side
 * structs supply the inside test and the crossing point. Points and TakePoints give the uncut
 * input until Clip has run.
 */
#include "framework/geometry/E_OrezavacPloch.h"

namespace {

using Real = long double;

// One side of the rectangle: which points lie inside it and where an edge
// from p to c crosses it.
struct LeftSide
{
    qint32 left;
    [[nodiscard]] bool Inside(const TPixelPoint &p) const { return p.X >= left; }
    [[nodiscard]] TPixelPoint Cut(const TPixelPoint &p, const TPixelPoint &c) const
    {
        // The divisor is not zero, because RunStage cuts only edges with one end inside and one
        // outside, whose X values differ. With left = 10, p = (0, 0) and c = (20, 40), Y is 0 + 10
        // * 40 / 20 = 20. Converting to Real before subtracting avoids integer overflow.
        return {left, RoundToPixel(p.Y + Real(left - Real(p.X)) * (Real(c.Y) - p.Y) / (Real(c.X) - p.X))};
    }
};

struct RightSide
{
    qint32 right;
    [[nodiscard]] bool Inside(const TPixelPoint &p) const { return p.X <= right; }
    [[nodiscard]] TPixelPoint Cut(const TPixelPoint &p, const TPixelPoint &c) const
    {
        return {right, RoundToPixel(p.Y + Real(right - Real(p.X)) * (Real(c.Y) - p.Y) / (Real(c.X) - p.X))};
    }
};

struct TopSide
{
    qint32 top;
    [[nodiscard]] bool Inside(const TPixelPoint &p) const { return p.Y >= top; }
    [[nodiscard]] TPixelPoint Cut(const TPixelPoint &p, const TPixelPoint &c) const
    {
        return {RoundToPixel(p.X + Real(top - Real(p.Y)) * (Real(c.X) - p.X) / (Real(c.Y) - p.Y)), top};
    }
};

// Cut points lie one pixel below the bottom.
struct BottomSide
{
    qint32 bottom;
    [[nodiscard]] bool Inside(const TPixelPoint &p) const { return p.Y <= bottom; }
    [[nodiscard]] TPixelPoint Cut(const TPixelPoint &p, const TPixelPoint &c) const
    {
        // X is taken where the edge meets bottom itself; only Y is moved on, so bottom = 100 gives
        // a point with Y = 101.
        return {RoundToPixel(p.X + Real(bottom - Real(p.Y)) * (Real(c.X) - p.X) / (Real(c.Y) - p.Y)),
                RoundToPixel(Real(bottom) + 1)};
    }
};

/// One stage: the ring cut to one side, closed again. False when it came out
/// empty or beyond its room of twice the input.
template <class Side> bool RunStage(const Side &side, const std::vector<TPixelPoint> &in,
                                    std::vector<TPixelPoint> &out)
{
    const size_t room = 2 * in.size();
    out.clear();
    out.reserve(room);
    // Starting from the last point covers the edge that joins it to the first. This needs a
    // non-empty ring, which Clip ensures.
    const TPixelPoint *previous = &in.back();
    for (const TPixelPoint &current : in) {
        const bool previousInside = side.Inside(*previous);
        if (side.Inside(current)) {
            if (!previousInside)
                out.push_back(side.Cut(*previous, current));
            out.push_back(current);
        } else if (previousInside) {
            out.push_back(side.Cut(*previous, current));
        }
        previous = &current;
    }
    if (out.size() >= 3 && !(out.front() == out.back()))
        out.push_back(out.front());
    return !out.empty() && out.size() <= room;
}

} // namespace

TOrezavacPloch::TOrezavacPloch(const TPixelRect &rect, std::vector<TPixelPoint> points)
    : mRect(rect)
    , mPoints(std::move(points))
{
    for (const TPixelPoint &p : mPoints) {
        // The strict comparisons mirror the Inside tests, so a point exactly on an edge asks for
        // no stage.
        if (p.X < rect.Left)
            mSides |= TClipSide::Left;
        if (p.Y < rect.Top)
            mSides |= TClipSide::Top;
        if (p.X > rect.Right)
            mSides |= TClipSide::Right;
        if (p.Y > rect.Bottom)
            mSides |= TClipSide::Bottom;
    }
}

bool TOrezavacPloch::Clip()
{
    std::vector<TPixelPoint> next;
    const auto stage = [&](quint8 side, const auto &cut) {
        // A skipped side counts as success, so the && chain below goes on to the next one.
        if (!(mSides & side))
            return true;
        if (!RunStage(cut, mPoints, next))
            return false;
        mPoints.swap(next);
        return true;
    };
    // The emptiness test must come first, since RunStage reads in.back().
    const bool clipped = !mPoints.empty() && stage(TClipSide::Left, LeftSide{mRect.Left})
                         && stage(TClipSide::Top, TopSide{mRect.Top})
                         && stage(TClipSide::Right, RightSide{mRect.Right})
                         && stage(TClipSide::Bottom, BottomSide{mRect.Bottom});
    if (!clipped) {
        mPoints.clear();
        mPoints.shrink_to_fit();
    }
    return clipped;
}
