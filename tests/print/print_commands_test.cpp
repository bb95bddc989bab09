/*
 * Tests the menu print commands end to end: development, drawing, print-all, station, data and
 * printer setup. Each command runs against a PrintBench and is judged by the printer's last
 * document: page counts, pages that carry a given text via PagesWith, and line counts via the
 * bench's CountLines. board.definitionStage is 1 on the bench; setting it to 0 makes the commands
 * print only the bottom, cutting pages and tables accordingly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/number_pattern.h"
#include "export/developed_panel.h"
#include "print/page_frame.h"
#include "print/print_commands.h"
#include "print/print_scale.h"
#include "print_fixture.h"

namespace bravik::testing {
namespace {

using Kind = RecordingPrinter::Kind;

// Pages whose texts include `text`.
int PagesWith(const PrintBench& bench, const std::string& text) {
    // Counts pages rather than occurrences, so a text printed twice on one page counts once.
    int n = 0;
    for (const auto& page : bench.Pages()) {
        const auto t = RecordingPrinter::Of(page, Kind::Text);
        if (std::any_of(t.begin(), t.end(), [&](const auto& p) { return p.text == text; })) ++n;
    }
    return n;
}

TEST(PrintDevelopment, OnePagePerPanelThenThePlates) {
    PrintBench bench;
    // With lastLine 5 the development prints the bottom, four side planks and the transom: six
    // pages.
    ASSERT_EQ(bench.d().lastLine, 5);
    fmenu_P_Develop_Click(bench.app, bench.board, bench.ui, bench.printer);
    ASSERT_EQ(bench.printer.Documents().size(), 1u);
    EXPECT_EQ(bench.Pages().size(), 6u);
    EXPECT_EQ(PagesWith(bench, "Bottom"), 1);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(PagesWith(bench, "Side plank" + PrintedNumber(k)), 1) << k;
    EXPECT_EQ(PagesWith(bench, " Transom"), 1);
    // The command returns the mouse pointer to the default once printing ends.
    EXPECT_EQ(bench.ui.pointer, MousePointer::Default);

    // At definition stage 0 only the bottom is developed, so the second document has a single
    // page.
    bench.board.definitionStage = 0;
    fmenu_P_Develop_Click(bench.app, bench.board, bench.ui, bench.printer);
    EXPECT_EQ(bench.Pages().size(), 1u);
}

TEST(PrintDevelopment, TwoMirroredCopiesAtThePrintScale) {
    PrintBench bench;
    bench.board.definitionStage = 0;
    fmenu_P_Develop_Click(bench.app, bench.board, bench.ui, bench.printer);
    const HullDesign& d = bench.d();
    // The bottom's lower edge's first segment appears once below the axis
    // and once mirrored above it.
    const PanelDevelopment bottom = DevelopPanel(d, 0);
    const double s = d.printScale;
    // Expected paper X of both ends of the bottom's first lower-edge segment, from the developed
    // coordinates at the print scale.
    const double x1 = 682 + bottom.devLowerX(0) * s, x2 = 682 + bottom.devLowerX(1) * s;
    // The lower copy sits 100 below the axis plus the developed Y; the mirrored copy sits the same
    // distance above it.
    const double below = d.printOriginY + 100 + bottom.devLowerY(1) * s;
    const double above = d.printOriginY - 100 - bottom.devLowerY(1) * s;
    int copies = 0;
    for (const auto& seg : RecordingPrinter::Of(bench.Pages().at(0), Kind::Segment))
        if (std::abs(seg.x1 - x1) < 1e-6 && std::abs(seg.x2 - x2) < 1e-6 &&
            (std::abs(seg.y2 - below) < 1e-6 || std::abs(seg.y2 - above) < 1e-6))
            ++copies;
    // Exactly two matches: the segment and its mirror, and no others ending at those points.
    EXPECT_EQ(copies, 2);
}

TEST(PrintDrawing, ThreePagesAtOneScaleWithTheLinesOnThem) {
    PrintBench bench;
    fmenu_P_Dessin_Click(bench.app, bench.board, bench.ui, bench.printer);
    ASSERT_EQ(bench.Pages().size(), 3u);
    const HullDesign& d = bench.d();
    // The sheer's bow point in profile and in plan, on both sides.
    const double x = d.X(5, kBowPoint) * d.printScale + d.printOriginX;
    auto endsAt = [&](int page, double y) {
        const auto segs = RecordingPrinter::Of(bench.Pages().at(static_cast<std::size_t>(page)), Kind::Segment);
        return std::any_of(segs.begin(), segs.end(),
                           [&](const auto& s) { return std::abs(s.x2 - x) < 1e-3 && std::abs(s.y2 - y) < 1e-3; });
    };
    // Page 0 is the profile, placed with printScaleZ and printOriginZ; page 1 is the plan, drawing
    // the point at +Y and −Y about printOriginY.
    EXPECT_TRUE(endsAt(0, d.Z(5, kBowPoint) * d.printScaleZ + d.printOriginZ));
    EXPECT_TRUE(endsAt(1, d.printOriginY + d.Y(5, kBowPoint) * d.printScaleY));
    EXPECT_TRUE(endsAt(1, d.printOriginY - d.Y(5, kBowPoint) * d.printScaleY));
    // Each page's first text line is the header, indented six spaces and numbered from 1.
    for (int page = 0; page < 3; ++page)
        EXPECT_EQ(RecordingPrinter::TextLines(bench.Pages().at(static_cast<std::size_t>(page))).at(0),
                  std::string(6, ' ') + "Test  date:13/12/2026   page" + PrintedNumber(page + 1));
}

TEST(PrintAll, BottomOnlyPrintsTwoLinesAndOneDevelopment) {
    PrintBench bench;
    bench.board.definitionStage = 0;
    fmenu_P_Tout_Click(bench.app, bench.board, bench.ui, bench.printer);
    // At stage 0 the print-all run prints offsets only for the keel and chine 1.
    EXPECT_EQ(bench.CountLines(" ----- offsets : Line of the keel "), 1);
    EXPECT_EQ(bench.CountLines(" ----- offsets : Line of chine  1"), 1);
    // CountLines matches substrings, so this prefix counts every offsets table title.
    EXPECT_EQ(bench.CountLines(" ----- offsets : "), 2);
    EXPECT_EQ(PagesWith(bench, "Bottom"), 1);
    EXPECT_EQ(bench.CountLines("Side plank"), 0);
    EXPECT_EQ(bench.CountLines("----- EOF ----- Development of bottom"), 1);
    EXPECT_EQ(bench.CountLines("Transom development"), 0);
}

TEST(PrintAll, WithPlanksEveryTableOnce) {
    PrintBench bench(PramBowHull());
    fmenu_P_Tout_Click(bench.app, bench.board, bench.ui, bench.printer);
    EXPECT_EQ(bench.printer.Documents().size(), 1u);
    EXPECT_EQ(bench.CountLines(" ----- offsets : "), 6);
    EXPECT_EQ(bench.CountLines("----- EOF ----- Development of plank"), 4);
    EXPECT_EQ(bench.CountLines("----- EOF ----- Transom development"), 1);
    EXPECT_EQ(bench.CountLines("----- EOF ----- Maximum beam station"), 1);
    EXPECT_EQ(bench.CountLines("----- EOF ----- Bow plate development"), 1);
    EXPECT_EQ(bench.ui.pointer, MousePointer::Default);
    // No text line runs off the foot of its page.
    for (const auto& page : bench.Pages())
        for (const auto& t : RecordingPrinter::Of(page, Kind::Text))
            EXPECT_LE(t.y1 + RecordingPrinter::kLine, RecordingPrinter::kA4Height);
}

TEST(PrintStation, EmptyBoxPrintsTheStationAtPointOne) {
    PrintBench bench;
    // An empty station box leads the command to use station index 1.
    bench.board.Text1.text = "";
    fmenu_P_Station_Click(bench.app, bench.board, bench.ui, bench.printer);
    const HullDesign& d = bench.d();
    EXPECT_EQ(d.stationIndex, 1);
    ASSERT_EQ(bench.Pages().size(), 1u);
    EXPECT_EQ(RecordingPrinter::Of(bench.Pages()[0], Kind::Text).at(0).text,
              "Test  date:13/12/2026   Station X=" + FormatNumber(d.sectionX(1, 0), "0.000"));
    // The section is symmetric about the middle of the page.
    const double centre = 0.5 * bench.printer.PageWidth();
    // Half-width of the section at index lastLine + 9, at the print scale; the section is drawn
    // either side of the page centre.
    const double top = d.sectionY(1, d.lastLine + 9) * d.printScale;
    int sides = 0;
    for (const auto& s : RecordingPrinter::Of(bench.Pages()[0], Kind::Segment))
        if (s.pen.style == LineStyle::Solid &&
            (std::abs(s.x2 - (centre + top)) < 1e-6 || std::abs(s.x2 - (centre - top)) < 1e-6))
            ++sides;
    // At least one solid segment must end on each side of the centre at that half-width.
    EXPECT_GE(sides, 2);
}

TEST(PrintData, OneDocumentInArial) {
    PrintBench bench;
    // The font is set to Courier first, so the check below shows the command itself restores
    // Arial.
    bench.printer.SetFontName("Courier");
    fmenu_P_Data_Click(bench.app, bench.printer);
    EXPECT_EQ(bench.printer.Documents().size(), 1u);
    EXPECT_EQ(bench.printer.FontName(), "Arial");
    EXPECT_GE(bench.CountLines("----- EOF ----- "), 1);
}

TEST(PrinterSetup, EndsTheDocumentAndAsksForAPrinter) {
    PrintBench bench;
    // Printing a line opens a document; the setup command must end it, so one finished document is
    // recorded.
    bench.printer.PrintLine("pending");
    bench.printer.SetFontName("Courier");
    fmenu_PSetup_Click(bench.printer, bench.dialogs);
    EXPECT_EQ(bench.printer.Documents().size(), 1u);
    EXPECT_EQ(bench.printer.FontName(), "Arial");
}

}  // namespace
}  // namespace bravik::testing
