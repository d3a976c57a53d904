// Drawing devices: the polygon clipper on a ring of 1,000,000 pixels that
// crosses all four sides of the clip rectangle (goal: 50 ms), against the
// same ring lying inside (only the scan for the sides to run); and the
// blending of a transparent layer over a tile pair of the default 20 MB
// budget (goal: 60 ms), against copying the tile (what BeginTransparency
// does).

#include "framework/devices/E_CanvasDevice.h"
#include "framework/geometry/E_OrezavacPloch.h"
#include "framework/devices/E_TileDevice.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/RecordingCanvas.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

constexpr int RingPoints = 1'000'000;
const TPixelRect ClipRect{0, 0, 1000, 1000};

/// A wavy ring about the middle of the clip rectangle, `reach` times its
/// half size, with 40 waves of a quarter of the radius.
std::vector<TPixelPoint> Ring(double reach)
{
    std::vector<TPixelPoint> ring;
    ring.reserve(RingPoints);
    for (int i = 0; i < RingPoints; ++i) {
        const double angle = 2 * std::numbers::pi * i / RingPoints;
        const double radius = 500.0 * reach * (1.0 + 0.25 * std::sin(40 * angle));
        ring.push_back({qint32(500 + radius * std::cos(angle)), qint32(500 + radius * std::sin(angle))});
    }
    return ring;
}

void ClipRing(benchmark::State &state, double reach)
{
    const std::vector<TPixelPoint> ring = Ring(reach);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<TPixelPoint> points = ring; // the clipper takes its buffer over
        state.ResumeTiming();
        TOrezavacPloch clipper(ClipRect, std::move(points));
        benchmark::DoNotOptimize(clipper.Clip());
        benchmark::DoNotOptimize(clipper.PointNo());
    }
    state.SetItemsProcessed(state.iterations() * RingPoints);
}

void BM_OrezavacPloch_RingCrossingAllSides(benchmark::State &state)
{
    ClipRing(state, 1.05);
}
BENCHMARK(BM_OrezavacPloch_RingCrossingAllSides)->Unit(benchmark::kMillisecond);

void BM_OrezavacPloch_RingInsideBaseline(benchmark::State &state)
{
    ClipRing(state, 0.7);
}
BENCHMARK(BM_OrezavacPloch_RingInsideBaseline)->Unit(benchmark::kMillisecond);

/// A transparent tile device set up on a page whose one tile pair fills
/// the default budget (2500 × 1333 pixels, 10 MB a picture).
struct TTilePair
{
    TTilePair() : canvas(QSize(2500, 1333), 96)
    {
        target.SetCanvas(&canvas);
        target.Projection()->SetScale(1000);
        target.Projection()->SetCenter(1000, 1000);
        tiles.SetupTiles(&target);
        tiles.BeginDraw();
    }

    platform::canvas::RecordingCanvas canvas;
    TCanvasDevice target;
    TTransparentTileDevice tiles;
};

void BM_EndTransparency_DefaultBudget(benchmark::State &state)
{
    TTilePair pair;
    if (pair.tiles.TileCount() != 1) {
        state.SkipWithError("the tile pair does not fit the budget of this machine");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        pair.tiles.BeginTransparency(40);
        // A layer over the left half of the tile.
        pair.tiles.GetCanvas()->setBrushColor(0x00336699);
        pair.tiles.GetCanvas()->fillRect(0, 0, 1250, 1333);
        state.ResumeTiming();
        pair.tiles.EndTransparency();
    }
    state.SetBytesProcessed(state.iterations() * pair.tiles.GetBitmap()->image().sizeInBytes());
}
BENCHMARK(BM_EndTransparency_DefaultBudget)->Unit(benchmark::kMillisecond);

void BM_TileCopyBaseline(benchmark::State &state)
{
    TTilePair pair;
    const QImage &tile = pair.tiles.GetBitmap()->image();
    QImage &backup = pair.tiles.Backup()->image();
    for (auto _ : state) {
        std::memcpy(backup.bits(), tile.constBits(), size_t(tile.sizeInBytes()));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * tile.sizeInBytes());
}
BENCHMARK(BM_TileCopyBaseline)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
