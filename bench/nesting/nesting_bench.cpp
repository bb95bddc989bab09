// Nesting the planks of the default hull and of a 21-line hull on plywood
// sheets, with the sheet counts next to the lower bound ceil(part area /
// sheet area) and to the sheets used without nesting (each pair of parts on
// its own blank). Bottom 9 mm, side planks 6 mm, scarf 8:1, saw gap 6 mm.
//
// On 2440 x 1220 sheets the transom of these hulls (over 1220 mm high) fits
// no sheet, so that size nests the planks only; 3050 x 1525 nests the
// transom too.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include "nesting/nesting_drawing.h"
#include "nesting/nesting_svg.h"

#include "default_hull.h"
#include "geometry/station_sections.h"
#include "nesting/nester.h"
#include "nesting/nesting_summary.h"
#include "sample_hulls.h"

namespace bravik {
namespace {

void SetThicknesses(HullDesign& d) {
    d.plankThickness(0) = 0.009;
    for (int k = 1; k < d.lastLine; ++k) d.plankThickness(k) = 0.006;
    d.transomThickness = 0.012;
}

std::vector<NestPart> Parts(HullDesign d, bool plates) {
    SetThicknesses(d);
    std::vector<NestPart> parts = CollectNestParts(d, {});
    if (!plates)
        parts.erase(
            std::remove_if(parts.begin(), parts.end(), [](const NestPart& p) { return p.side == PartSide::Whole; }),
            parts.end());
    return parts;
}

HullDesign TwentyOneLines() {
    HullDesign d = sample::Bottom();
    sample::AddPlanks(d, 21);
    for (int s = 0; s <= kBowPoint; ++s) ComputeStationSection(d, s);
    return d;
}

void Nest(benchmark::State& state, const std::vector<NestPart>& parts, double length, double width) {
    StockSettings stock;
    stock.sheetLength = length;
    stock.sheetWidth = width;
    Layout layout;
    for (auto _ : state) {
        layout = NestParts(parts, stock);
        benchmark::DoNotOptimize(layout.blanks.data());
    }
    if (const char* dir = std::getenv("NEST_SVG")) {
        std::ofstream(std::string(dir) + "/" + std::to_string(parts.size()) + "_" +
                      std::to_string(static_cast<int>(length)) + ".svg")
            << NestingSvg(DrawLayout(parts, layout, stock));
    }
    const NestingSummary summary = SummariseLayout(parts, layout, stock);
    for (const ThicknessSummary& t : summary.thicknesses) {
        const std::string mm = std::to_string(static_cast<int>(t.thickness)) + "mm_";
        state.counters[mm + "sheets"] = t.sheets;
        state.counters[mm + "lower"] = t.lowerBound;
        state.counters[mm + "no_nest"] = t.withoutNesting;
    }
}

void DefaultHullPlanks2440(benchmark::State& state) { Nest(state, Parts(testing::DefaultHull(), false), 2440, 1220); }
void DefaultHullAll3050(benchmark::State& state) { Nest(state, Parts(testing::DefaultHull(), true), 3050, 1525); }
void TwentyOneLinePlanks2440(benchmark::State& state) { Nest(state, Parts(TwentyOneLines(), false), 2440, 1220); }

BENCHMARK(DefaultHullPlanks2440)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(DefaultHullAll3050)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(TwentyOneLinePlanks2440)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace bravik
