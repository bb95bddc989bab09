// The development accuracy report against the developments it is built on:
// the difference of the two is what the report adds (target: under 1 ms for
// a 21-line hull).

#include <benchmark/benchmark.h>

#include "accuracy/development_accuracy.h"
#include "geometry/panel_development.h"
#include "geometry/station_sections.h"
#include "sample_hulls.h"

namespace bravik {
namespace {

HullDesign Hull(int lastLine) {
    HullDesign d = sample::Bottom();
    sample::AddPlanks(d, lastLine);
    for (int s = 0; s <= kBowPoint; ++s) ComputeStationSection(d, s);
    return d;
}

// Every development the report runs: bottom, planks and decks.
void BM_DevelopmentsOnly(benchmark::State& state) {
    HullDesign d = Hull(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(DevelopPlank(d, 81, 0, d.bottomLineX, d.bottomLineY, d.bottomLineZ));
        for (int k = 1; k < d.lastLine; ++k) benchmark::DoNotOptimize(DevelopPlank(d, 80, k, d.X, d.Y, d.Z));
        for (int j = 1; j <= d.lastLine; ++j) benchmark::DoNotOptimize(DevelopDeck(80, j, d.X, d.Y, d.Z));
    }
}
BENCHMARK(BM_DevelopmentsOnly)->Arg(5)->Arg(21)->Unit(benchmark::kMicrosecond);

void BM_AccuracyReport(benchmark::State& state) {
    HullDesign d = Hull(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const DevelopmentAccuracy report = MeasureDevelopmentAccuracy(d);
        benchmark::DoNotOptimize(report.panels.size());
    }
}
BENCHMARK(BM_AccuracyReport)->Arg(5)->Arg(21)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bravik
