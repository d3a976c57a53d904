#pragma once

#include "framework/devices/E_Page.h"

#include <vector>

/// The sides of a clip rectangle, as bits, in the order the clipper runs them.
namespace TClipSide {
constexpr quint8 Left = 1;
constexpr quint8 Top = 2;
constexpr quint8 Right = 4;
constexpr quint8 Bottom = 8;
} // namespace TClipSide

/// The polygon clipper (Sutherland–Hodgman on pixels): cuts a ring to a
/// pixel rectangle one side after another, running only the sides some
/// point lies beyond, so that an outline within the rectangle passes
/// untouched. Points cut at the bottom lie one pixel below it (y = Bottom
/// + 1). Each stage closes its ring, so an open polyline comes back closed.
class TOrezavacPloch
{
public:
    /// Takes over the ring's points and notes the sides they lie beyond.
    TOrezavacPloch(const TPixelRect &rect, std::vector<TPixelPoint> points);

    /// The sides some input point lies beyond (TClipSide bits): the stages to run.
    [[nodiscard]] quint8 Sides() const { return mSides; }
    /// Runs the stages. False, and no points, for an empty input, a stage
    /// that came out empty, or one that outgrew its room (twice its input).
    bool Clip();
    /// The clipped ring (the input itself while no stage ran).
    [[nodiscard]] const std::vector<TPixelPoint> &Points() const { return mPoints; }
    /// Hands the clipped ring over; the clipper is left empty.
    [[nodiscard]] std::vector<TPixelPoint> TakePoints() { return std::move(mPoints); }
    [[nodiscard]] qint32 PointNo() const { return static_cast<qint32>(mPoints.size()); }
    /// Bytes of the points, 8 a point.
    [[nodiscard]] qint64 BufferSize() const { return qint64(mPoints.size()) * qint64(sizeof(TPixelPoint)); }

private:
    TPixelRect mRect;
    std::vector<TPixelPoint> mPoints;
    quint8 mSides = 0;
};
