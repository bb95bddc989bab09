/*
 * Tests the page furniture drawn around printed views: the scale bar of ImprimeEchelle and the
 * frame of PageFrame, which lays down the header, the scale bar and dash-dot axes. Pages are
 * inspected as recorded primitives, text items through Texts and segments through
 * RecordingPrinter::Of. Each test fixes the scale either by hand or through ComputePrintScale
 * before drawing, because the axis positions and lengths read printOriginY and printScale from the
 * design.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "print/page_frame.h"
#include "print/print_scale.h"
#include "print_fixture.h"

namespace bravik::testing {
namespace {

using Kind = RecordingPrinter::Kind;

// Keeps the recording order, so tests can compare a page's first and last texts.
std::vector<std::string> Texts(const RecordingPrinter::PageContent& page) {
    std::vector<std::string> out;
    for (const auto& t : RecordingPrinter::Of(page, Kind::Text)) out.push_back(t.text);
    return out;
}

// The horizontal bar starting at the zero tick at paper Y = y.
const RecordingPrinter::Primitive* BarAt(const RecordingPrinter::PageContent& page, double y) {
    // Exact double equality holds because y is built the same way the bar's coordinates are; null
    // when no bar starts at the margin at that height.
    for (const auto& p : page)
        if (p.kind == Kind::Segment && p.y1 == y && p.y2 == y && p.x1 == kPrintLeftMargin) return &p;
    return nullptr;
}

// The labels shift with the scale: at 6000 units per metre the bar shows 0.1 m up to 2 m, while at
// 1.0 it shows 500 up to 10000.
TEST(ScaleBar, GraduationsFollowTheScale) {
    const struct {
        float scale;
        std::vector<std::string> labels;
    } cases[] = {
        {6000, {"0", ".1", ".2", "1", "2"}},    {1136, {"0", "1", "2"}},
        {568, {"0", "1", "2", "5", "10"}},      {113.6f, {"0", "5", "10"}},
        {56.8f, {"0", "5", "10", "50", "100"}}, {5.68f, {"0", "50", "100", "500", "1000"}},
        {1.0f, {"0", "500", "1000", "10000"}},
    };
    for (const auto& c : cases) {
        PrintBench bench;
        bench.d().printScale = c.scale;
        // ImprimeEchelle draws from the printer's current position, set here to the left margin at
        // Y = 200.
        bench.printer.MoveTo(kPrintLeftMargin, 200);
        ImprimeEchelle(bench.d(), bench.printer);
        EXPECT_EQ(Texts(bench.printer.OpenPages().at(0)), c.labels) << c.scale;
    }
}

TEST(ScaleBar, EachBarIsItsDistanceAtTheScaleTenTwipsBelowThePrevious) {
    PrintBench bench;
    bench.d().printScale = 6000;
    bench.printer.MoveTo(kPrintLeftMargin, 200);
    ImprimeEchelle(bench.d(), bench.printer);
    const auto& page = bench.printer.OpenPages().at(0);
    // The 0.2 m bar lies 180 below the starting Y; the 0.1 m bar is 10 above it and the 1 m and 2
    // m bars 10 and 20 below.
    const double y = 200 + 180;
    const struct { double offset, metres; } bars[] = {{-10, 0.1}, {0, 0.2}, {10, 1}, {20, 2}};
    for (const auto& b : bars) {
        const auto* bar = BarAt(page, y + b.offset);
        ASSERT_NE(bar, nullptr) << b.metres;
        // Each bar's length is its distance times the scale, for example 0.1 m × 6000 = 600.
        EXPECT_NEAR(bar->x2 - bar->x1, b.metres * 6000, 1e-9);
    }
    // The zero tick and the tick at 1 m, from 50 above the bar line to 100 below.
    const auto ticks = RecordingPrinter::Of(page, Kind::Segment);
    // A tick is a vertical segment at x running from 50 above the bar line to 100 below it.
    const auto tickAt = [&](double x) {
        return std::any_of(ticks.begin(), ticks.end(),
                           [&](const auto& t) { return t.x1 == x && t.x2 == x && t.y1 == y - 50 && t.y2 == y + 100; });
    };
    EXPECT_TRUE(tickAt(kPrintLeftMargin));
    // At scale 6000 the 1 m tick stands 6000 right of the margin.
    EXPECT_TRUE(tickAt(kPrintLeftMargin + 6000));
}

TEST(PageFrame, HeaderScaleBarAndAxesOfEachKind) {
    const double PW = RecordingPrinter::kA4Width;
    const struct {
        PageKind kind;
        double axisEnd;
        std::vector<std::string> letters;
        bool vertical;
    } cases[] = {
        {PageKind::Development, 0.95 * PW - 200, {"X"}, false},
        {PageKind::Plan, 0.95 * PW - 400, {"X", "Y"}, true},
        {PageKind::Profile, 0.95 * PW - 200, {"X", "Z"}, true},
        {PageKind::BodyPlan, 0.95 * PW - 200, {"Y", "Z"}, true},
    };
    for (const auto& c : cases) {
        PrintBench bench;
        HullDesign& d = bench.d();
        ComputePrintScale(d, bench.printer, bench.ui);
        PageFrame(d, bench.printer, bench.ui, c.kind);
        const auto& page = bench.printer.OpenPages().at(0);
        const auto texts = Texts(page);
        ASSERT_FALSE(texts.empty());
        // This header has no space after "date:", unlike the listing headers.
        EXPECT_EQ(texts.front(), "Test  date:13/12/2026   page 1");
        // The axis letters are the last texts placed on the page, in the order given for each
        // kind.
        EXPECT_EQ(std::vector<std::string>(texts.end() - static_cast<long>(c.letters.size()), texts.end()), c.letters);

        const double axisY = d.printOriginY;
        bool horizontal = false, vertical = false;
        for (const auto& s : RecordingPrinter::Of(page, Kind::Segment)) {
            // Only dash-dot segments are axes; outline and scale-bar segments are skipped.
            if (s.pen.style != LineStyle::DashDot) continue;
            if (s.y1 == axisY && s.y2 == axisY && s.x1 == kPrintLeftMargin && std::abs(s.x2 - c.axisEnd) < 1e-9)
                horizontal = true;
            // The vertical axis rises from the axis line, so its end has a smaller paper Y than
            // its start.
            if (s.x1 == kPrintLeftMargin && s.x2 == kPrintLeftMargin && s.y1 == axisY && s.y2 < axisY) vertical = true;
        }
        EXPECT_TRUE(horizontal) << static_cast<int>(c.kind);
        EXPECT_EQ(vertical, c.vertical) << static_cast<int>(c.kind);
        // PageFrame leaves the printer font set to Arial.
        EXPECT_EQ(bench.printer.FontName(), "Arial");
    }
}

TEST(PageFrame, ProfileAxisReachesAboveTheHighestPoint) {
    PrintBench bench;
    HullDesign& d = bench.d();
    ComputePrintScale(d, bench.printer, bench.ui);
    PageFrame(d, bench.printer, bench.ui, PageKind::Profile);
    double maxZ = 0;
    // maxZ starts at 0, so a hull lying wholly below Z = 0 would expect an axis of just 200.
    for (int k = 0; k <= d.lastLine; ++k)
        for (int i = 0; i <= kBowPoint; ++i) maxZ = std::max(maxZ, d.Z(k, i));
    for (const auto& s : RecordingPrinter::Of(bench.printer.OpenPages().at(0), Kind::Segment))
        if (s.pen.style == LineStyle::DashDot && s.x1 == kPrintLeftMargin && s.x2 == kPrintLeftMargin) {
            // The vertical axis length is 1.2 times the highest Z at the print scale, plus 200.
            EXPECT_NEAR(s.y1 - s.y2, 1.2 * maxZ * d.printScale + 200, 1e-3);
        }
}

}  // namespace
}  // namespace bravik::testing
