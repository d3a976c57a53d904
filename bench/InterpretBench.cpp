// The universal interpret: polylines of 10 vertices in one layer, rendered
// with a script of three class nodes onto a bitmap of 2,000 × 2,000 pixels
// (goal: at most twice the time of drawing the same polylines straight onto
// that device, measured in the same run), at 10,000 and 100,000 polylines so
// that the time per polyline shows that choosing the interpret does not
// grow with the count.

#include "framework/devices/E_CanvasDevice.h"
#include "framework/geometry/E_Geometry.h"
#include "framework/elements/FrameworkClasses.h"
#include "framework/devices/T_InterpretScript.h"
#include "framework/devices/T_UniversalInterpret.h"
#include "platform/canvas/Bitmap.h"

#include <benchmark/benchmark.h>

#include <QSize>

#include <map>
#include <memory>
#include <random>

namespace {

constexpr int PageSize = 2000;
/// 254 dots per inch at scale 10,000: a world unit is a pixel.
constexpr int DotsPerInch = 254;
constexpr double Scale = 10000.0;
constexpr int Vertices = 10;

/// Draws its input as a polyline.
class TLineInterpret : public TInterpret
{
public:
    void Execute() override { Device()->DrawPolyline(static_cast<TRectEntity *>(Input())); }
};

/// A scene of `count` short polylines in one layer, spread over the page.
struct TScene
{
    explicit TScene(int count)
    {
        RegisterFrameworkClasses();
        std::mt19937 random(count);
        std::uniform_real_distribution<double> place(0.0, PageSize);
        std::uniform_real_distribution<double> step(-20.0, 20.0);
        layer = new TInterpretLayer;
        root.SetNextElement(layer);
        for (int i = 0; i < count; ++i) {
            auto *line = new TPolyLineElement;
            double x = place(random);
            double y = place(random);
            for (int v = 0; v < Vertices; ++v) {
                line->AddChildWidening(new T2DCoordinate(x, y));
                x += step(random);
                y += step(random);
            }
            layer->SetNextElement(line);
            lines.push_back(line);
        }
    }

    TInterpretContainer root;
    TInterpretLayer *layer;
    std::vector<TPolyLineElement *> lines;
};

TScene &SceneOf(int count)
{
    static std::map<int, std::unique_ptr<TScene>> scenes;
    std::unique_ptr<TScene> &scene = scenes[count];
    if (!scene)
        scene = std::make_unique<TScene>(count);
    return *scene;
}

/// A bitmap device on the page; the bitmap is the device's own.
std::unique_ptr<TBitmapDevice> PageDevice()
{
    auto device = std::make_unique<TBitmapDevice>();
    device->SetOwnsBitmap(true);
    device->SetBitmap(new platform::canvas::Bitmap(QSize(PageSize, PageSize), DotsPerInch));
    device->Projection()->SetScale(Scale);
    device->Projection()->SetCenter(PageSize / 2.0, PageSize / 2.0);
    return device;
}

void BM_UniversalInterpret_ThreeClassScript(benchmark::State &state)
{
    TScene &scene = SceneOf(int(state.range(0)));
    const std::unique_ptr<TBitmapDevice> device = PageDevice();
    TUniversalInterpret interpret;
    auto *script = new TInterpretScript;
    interpret.SetScript(script);
    script->SetPassesCount(1);
    for (const char *cls : {"TTextElement", "TAreaElement", "TPolyLineElement"}) {
        script->SetNewClassName(QString::fromLatin1(cls));
        script->SetActualInterpret(new TLineInterpret);
    }
    interpret.SetDevice(device.get());
    interpret.SetInput(&scene.root);
    for (auto _ : state)
        interpret.Execute();
    interpret.SetDevice(nullptr);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UniversalInterpret_ThreeClassScript)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_DrawPolylinesStraight_Baseline(benchmark::State &state)
{
    TScene &scene = SceneOf(int(state.range(0)));
    const std::unique_ptr<TBitmapDevice> device = PageDevice();
    for (auto _ : state) {
        for (TPolyLineElement *line : scene.lines)
            device->DrawPolyline(line);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawPolylinesStraight_Baseline)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
