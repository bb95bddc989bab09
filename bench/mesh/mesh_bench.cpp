// The hull model: meshing the default hull and a hull of 20 planks (21
// lines) and writing each 3D file's bytes (the disk write itself is the
// atomic writer's, timed elsewhere); and one frame of the 3D view's
// projection, the toolkit-free part of every repaint.

#include <benchmark/benchmark.h>

#include "default_hull.h"
#include "mesh/hull_model.h"
#include "mesh/hull_view.h"
#include "mesh/model_files.h"
#include "sample_hulls.h"

namespace bravik {
namespace {

HullDesign TwentyOneLines() {
    HullDesign d = sample::Bottom();
    sample::AddPlanks(d, 20);
    return d;
}

template <std::string (*Bytes)(const Mesh&)>
void MeshAndWrite(benchmark::State& state, const HullDesign& d, ModelOptions o = {}) {
    for (auto _ : state) {
        const std::string bytes = Bytes(HullModel(d, o));
        benchmark::DoNotOptimize(bytes.data());
    }
}

void StlDefault(benchmark::State& s) { MeshAndWrite<StlBytes>(s, testing::DefaultHull()); }
void ObjDefault(benchmark::State& s) { MeshAndWrite<ObjBytes>(s, testing::DefaultHull()); }
void GlbDefault(benchmark::State& s) { MeshAndWrite<GlbBytes>(s, testing::DefaultHull()); }
void StlShellDefault(benchmark::State& s) {
    MeshAndWrite<StlBytes>(s, testing::DefaultHull(), {ModelForm::shell, 2, 20});
}
void Stl21Lines(benchmark::State& s) { MeshAndWrite<StlBytes>(s, TwentyOneLines()); }
void StlShell21Lines(benchmark::State& s) { MeshAndWrite<StlBytes>(s, TwentyOneLines(), {ModelForm::shell, 2, 20}); }
void Glb21Lines(benchmark::State& s) { MeshAndWrite<GlbBytes>(s, TwentyOneLines()); }

void ViewFrameDefault(benchmark::State& state) {
    const HullScene scene = MakeHullScene(testing::DefaultHull(), WaterPlane{0.2, 0});
    ViewCamera camera;
    for (auto _ : state) {
        camera.yaw += 1;  // a turn with the mouse: a new projection each frame
        auto frame = ProjectScene(scene, camera, 1200, 800);
        benchmark::DoNotOptimize(frame.data());
    }
}

BENCHMARK(StlDefault)->Unit(benchmark::kMillisecond);
BENCHMARK(ObjDefault)->Unit(benchmark::kMillisecond);
BENCHMARK(GlbDefault)->Unit(benchmark::kMillisecond);
BENCHMARK(StlShellDefault)->Unit(benchmark::kMillisecond);
BENCHMARK(Stl21Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(StlShell21Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(Glb21Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(ViewFrameDefault)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bravik
