#pragma once
// The default hull on a drawing board, with a recording printer and a
// fixed header date.

#include <string>
#include <vector>

#include "app/application.h"
#include "default_hull.h"
#include "drawing/dessin.h"
#include "drawing/recording_surface.h"
#include "print/print_date.h"
#include "print/recording_printer.h"
#include "recording_ui.h"
#include "scripted_dialogs.h"

namespace bravik::testing {

inline constexpr const char* kFixedDate = "13/12/2026";

struct PrintBench {
    Application app;
    RecordingUi ui;
    ScriptedDialogs dialogs;
    RecordingSurface plan1{15000, 9000};
    dessin board;
    RecordingPrinter printer;

    explicit PrintBench(HullDesign design = DefaultHull(), std::int16_t language = kEnglish) {
        app.design = std::move(design);
        app.design.hullName = "Test";
        app.Language = language;
        board.Connect(app, ui, dialogs, plan1);
        board.definitionStage = 1;
        SetPrintDateSource([] { return std::string(kFixedDate); });
    }
    ~PrintBench() { SetPrintDateSource({}); }
    PrintBench(const PrintBench&) = delete;
    PrintBench& operator=(const PrintBench&) = delete;

    HullDesign& d() { return app.design; }
    const std::vector<RecordingPrinter::PageContent>& Pages() const { return printer.LastDocument(); }

    // Every text line of the last document, page after page.
    std::vector<std::string> AllLines() const {
        std::vector<std::string> all;
        for (const auto& page : Pages())
            for (auto& line : RecordingPrinter::TextLines(page)) all.push_back(line);
        return all;
    }
    int CountLines(const std::string& text) const {
        int n = 0;
        for (const auto& line : AllLines())
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }
};

// True when `text` stands at character column `column` (1 the first) of a
// recorded line. Columns count characters, not UTF-8 bytes.
inline bool StandsAt(const std::string& line, int column, const std::string& text) {
    std::size_t from = 0;
    for (int c = 1; c < column && from < line.size(); ++c) do
            ++from;
        while (from < line.size() && (static_cast<unsigned char>(line[from]) & 0xC0) == 0x80);
    return from <= line.size() && line.compare(from, text.size(), text) == 0;
}

}  // namespace bravik::testing
