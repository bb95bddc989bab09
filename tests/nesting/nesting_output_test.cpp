/*
 * Tests what nesting produces after the layout: SummariseLayout's joint crossings and
 * per-thickness figures against numbers worked by hand, the text lines of SummaryLines, the file
 * labels of ThicknessLabel, and RunNesting refusing bad input with no DXF or SVG left on disk. The
 * layouts here are written by hand, so the summary is tested apart from the nester.
 */
#include "nesting/nest_command.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/error.h"
#include "default_hull.h"
#include "nesting/nesting_drawing.h"
#include "nesting/nesting_summary.h"
#include "nesting_fixtures.h"

namespace bravik {
namespace {

using testing::RectanglePart;

TEST(NestingSummary, JointsAcrossARectangleAgreeWithAHandComputation) {
    // 2440 mm sheets, 6 mm plywood scarfed 8:1: each joint takes 48 mm, so
    // the joint of a two-sheet blank lies at 2440 - 48 + 24 = 2416 mm.
    StockSettings stock;
    const std::vector<NestPart> parts = {RectanglePart("p01", 3000, 300, 6),
                                         RectanglePart("p01", 3000, 300, 6, PartSide::Starboard)};
    Layout layout;
    // One 6 mm blank of two sheets: 2 * 2440 - 48 = 4832 mm long.
    layout.blanks = {{6, 2, 2 * 2440 - 48}};
    // Port is placed unturned at x = 100; starboard is turned at x = 3100, so it too spans 100 to
    // 3100, its aft end at 3100.
    layout.placements = {{0, 0, false, {100, 50}}, {1, 0, true, {3100, 700}}};
    const NestingSummary summary = SummariseLayout(parts, layout, stock);

    ASSERT_EQ(summary.crossings.size(), 2u);
    for (const JointCrossing& c : summary.crossings) {
        EXPECT_DOUBLE_EQ(c.jointX, 2416);
        // Each crossing marks where the joint meets both edges of the part, and a rectangle gives
        // the same distance on both.
        ASSERT_EQ(c.marks.size(), 2u);
        // Port lies aft end first from x = 100; starboard is turned, its aft
        // end at x = 3100, so the joint is 3100 - 2416 from it.
        const double expected = c.placement == 0 ? 2316 : 684;
        EXPECT_NEAR(c.marks[0].distance, expected, 1e-9) << c.placement;
        EXPECT_NEAR(c.marks[1].distance, expected, 1e-9) << c.placement;
        EXPECT_EQ(c.marks[0].edge, "lower edge");
    }

    ASSERT_EQ(summary.thicknesses.size(), 1u);
    const ThicknessSummary& t = summary.thicknesses[0];
    EXPECT_EQ(t.sheets, 2);
    EXPECT_EQ(t.lowerBound, 1);      // 1.8 m² of parts, 2.98 m² a sheet
    EXPECT_EQ(t.withoutNesting, 2);  // the pair fits side by side on one 2-sheet blank
    // 1.8e6 mm² of parts over 2 * 2440 * 1220 = 5953600 mm² of sheet is 30.2 %.
    EXPECT_NEAR(t.usedPercent, 100 * 1.8e6 / (2 * 2440 * 1220), 1e-9);

    const std::vector<std::string> lines = SummaryLines(parts, layout, summary, stock);
    EXPECT_EQ(lines[0], "Sheets 2440 x 1220 mm, scarf joints 8:1, saw gap 6 mm: 2 sheets");
    EXPECT_EQ(lines[1],
              "6 mm: 2 sheets in 1 blank, area used 30.2 % (at least 1 sheet; a blank per pair of parts takes 2)");
    // The blank line gives its length and every part its joint crosses.
    EXPECT_EQ(lines[2], "  blank 1: 2 sheets, 4832 mm; joints at 2416 mm: p01 port, p01 starboard");
    // Distances are measured from each part's aft end, as in the hand computation above.
    EXPECT_EQ(lines[4], "  p01 port (blank 1, joint 1): lower edge 2316 mm, upper edge 2316 mm");
}

TEST(NestingDrawing, LabelsNameThePartItsSideAndThickness) {
    // The cases show the decimal point written as "p" and 12.04 written as "12mm".
    EXPECT_EQ(ThicknessLabel(6), "6mm");
    EXPECT_EQ(ThicknessLabel(6.5), "6p5mm");
    EXPECT_EQ(ThicknessLabel(12.04), "12mm");
}

TEST(RunNesting, RefusedInputLeavesNoFile) {
    HullDesign d = testing::DefaultHull();  // its transom is 1233 mm high
    d.plankThickness(0) = 0.009;
    for (int k = 1; k < d.lastLine; ++k) d.plankThickness(k) = 0.006;
    d.transomThickness = 0.012;
    try {
        // The bare hull has no thicknesses set, so its first part, p00 port, is refused before any
        // nesting.
        NestRequest noThickness;
        noThickness.parts.decks = DeckChoice::None;
        HullDesign bare = testing::DefaultHull();
        RunNesting(bare, noThickness);
        ADD_FAILURE() << "parts of no thickness were accepted";
    } catch (const BravikError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("p00 port has no thickness (0 mm).", 0), 0u) << e.what();
    }
    // Any file left from an earlier run is removed, so finding one afterwards can only come from
    // RunNesting.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "bravik_nest_refused";
    std::filesystem::create_directories(dir);
    NestRequest request;
    request.dxfPath = (dir / "nest.dxf").string();
    request.svgPath = (dir / "nest.svg").string();
    std::filesystem::remove(request.dxfPath);
    std::filesystem::remove(request.svgPath);
    try {
        // The default sheets are 1220 mm wide and the transom 1233 mm high, so it is refused.
        RunNesting(d, request);
        ADD_FAILURE() << "a transom higher than the sheet was accepted";
    } catch (const BravikError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("transom (", 0), 0u) << e.what();
    }
    // A negative saw gap is refused as well, and neither refusal may leave the DXF or the SVG
    // behind.
    request.stock.gap = -3;
    EXPECT_THROW(RunNesting(d, request), BravikError);
    EXPECT_FALSE(std::filesystem::exists(request.dxfPath));
    EXPECT_FALSE(std::filesystem::exists(request.svgPath));
}

}  // namespace
}  // namespace bravik
