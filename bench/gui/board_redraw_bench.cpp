// The drawing board on the screen's QImage surface at 1920 × 1080 logical
// pixels: a full Redraw (station sections, grid, lines and body plan) and
// the repaint of the window that follows it, for the default hull and for
// a hull of 20 automatic planks; and one rubber-band step of a zoom drag
// with the repaint of the region it changed.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "drawing_board.h"
#include "gui/qimage_surface.h"
#include "sample_hulls.h"

namespace bravik {
namespace {

constexpr QSize kScreen(1920, 1080);

using Board = testing::BoardOn<QImageSurface>;

// What the window's paintEvent does with the region the surface reports.
void Repaint(QImageSurface& surface, QImage& window) {
    const QRect dirty = surface.TakeDirtyRect();
    QPainter p(&window);
    surface.Paint(p, dirty);
}

void Redraw(benchmark::State& state, Board& b) {
    QImage window(kScreen, QImage::Format_RGB32);
    for (auto _ : state) {
        b.board.dessine_Click();
        Repaint(b.plan1, window);
        benchmark::DoNotOptimize(window.constBits());
    }
}

void RedrawDefaultHull(benchmark::State& state) {
    Board b(kScreen);
    b.DrawnAt(1);
    Redraw(state, b);
}

void RedrawTwentyPlanks(benchmark::State& state) {
    Board b(kScreen);
    b.app.design = sample::Bottom();
    sample::AddPlanks(b.app.design, 21);
    b.board.definitionStage = 2;
    b.board.dessine_Click();
    state.SetLabel("lines 0 to 21");
    Redraw(state, b);
}

void RubberBandMove(benchmark::State& state) {
    Board b(kScreen);
    b.DrawnAt(1);
    QImage window(kScreen, QImage::Format_RGB32);
    Repaint(b.plan1, window);
    b.board.Plan1_MouseDown(kLeftButton, 0, 3000, 3000);
    double step = 0;
    for (auto _ : state) {
        step = step > 400 ? 0 : step + 1;
        b.board.Plan1_MouseMove(kLeftButton, 0, 12000 + step * 15, 9000 + step * 10);
        Repaint(b.plan1, window);
        benchmark::DoNotOptimize(window.constBits());
    }
}

BENCHMARK(RedrawDefaultHull)->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawTwentyPlanks)->Unit(benchmark::kMillisecond);
BENCHMARK(RubberBandMove)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bravik

int main(int argc, char** argv) {
    // Fonts need a Qt application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
