// The 3D view of the desktop program: one frame as its widget paints it
// (projection, sort and QPainter fill) at 900 × 600 pixels while the hull
// turns, for the default hull and for a hull of 20 planks (21 lines). A
// frame under 16.7 ms turns at 60 frames per second.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "default_hull.h"
#include "gui/hull_view_widget.h"
#include "sample_hulls.h"

namespace bravik {
namespace {

void Turn(benchmark::State& state, const HullDesign& d) {
    gui::HullViewWidget view;
    view.SetDesign(d, WaterPlane{0.1, 0});
    ViewCamera camera;
    for (auto _ : state) {
        camera.yaw += 1;
        view.SetCamera(camera);
        const QImage frame = view.Render(900, 600);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

void TurnDefaultHull(benchmark::State& state) { Turn(state, testing::DefaultHull()); }

void TurnTwentyOneLines(benchmark::State& state) {
    HullDesign d = sample::Bottom();
    sample::AddPlanks(d, 20);
    Turn(state, d);
}

BENCHMARK(TurnDefaultHull)->Unit(benchmark::kMillisecond);
BENCHMARK(TurnTwentyOneLines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bravik

int main(int argc, char** argv) {
    // A widget needs an application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
