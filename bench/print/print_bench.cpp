// Printing into PDF files through the Qt printer: every offset table of a
// 21-line hull (Print all offsets), and the full-size templates of the
// default hull. Targets: under 1 s and under 2 s.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/application.h"
#include "drawing/dessin.h"
#include "geometry/station_sections.h"
#include "print/print_commands.h"
#include "print/qt/offscreen_application.h"
#include "print/qt/qt_printer.h"
#include "recording_ui.h"
#include "sample_hulls.h"

namespace bravik {
namespace {

// The PDF goes to a fixed name in the system temporary directory, and each benchmark removes it
// after its loop.
std::string PdfPath(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

// Every station section from 0 to kBowPoint is computed before the design moves into the
// application, so the print commands run on a hull whose sections are in place. English keeps the
// printed words the same on every run.
Application HullWithSections(HullDesign d) {
    for (int s = 0; s <= kBowPoint; ++s) ComputeStationSection(d, s);
    Application app;
    app.design = std::move(d);
    app.Language = kEnglish;
    return app;
}

// The 21-line hull and the board are set up once, outside the timed loop.
void PrintAllOffsets21Lines(benchmark::State& state) {
    EnsureGuiApplication();
    HullDesign d = sample::Bottom();
    sample::AddPlanks(d, 21);
    Application app = HullWithSections(std::move(d));
    dessin board;
    board.definitionStage = 1;
    testing::RecordingUi ui;
    const std::string path = PdfPath("bravik_bench_all.pdf");
    for (auto _ : state) {
        // A new printer is made on each iteration, so every timed run prints into a fresh printer
        // at the same path.
        PdfPrinter printer(path, PaperSize::A4, QPageLayout::Portrait);
        fmenu_P_Tout_Click(app, board, ui, printer);
    }
    // Removes only the file left by the last iteration, because each run writes to the same path.
    std::filesystem::remove(path);
}

void FullSizeTemplatesDefaultHull(benchmark::State& state) {
    EnsureGuiApplication();
    Application app = HullWithSections(sample::DefaultHull());
    dessin board;
    board.definitionStage = 1;
    testing::RecordingUi ui;
    const std::string path = PdfPath("bravik_bench_templates.pdf");
    for (auto _ : state) {
        PdfPrinter printer(path, PaperSize::A4, QPageLayout::Portrait);
        fmenu_P_Templates_Click(app, board, ui, printer);
    }
    std::filesystem::remove(path);
}

BENCHMARK(PrintAllOffsets21Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(FullSizeTemplatesDefaultHull)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bravik
