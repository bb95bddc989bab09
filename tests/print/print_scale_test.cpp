/*
 * Tests how the print scale is chosen: RoundPrintScale brings a computed scale down to a standard
 * step, and ComputePrintScale fits the default hull onto an A4 sheet and sets the per-axis scales
 * and origins. A larger sheet must give a larger scale.
 */
#include <gtest/gtest.h>

#include "print/print_scale.h"
#include "print_fixture.h"

namespace bravik::testing {
namespace {

TEST(PrintScale, RoundsDownToStandardSteps) {
    const struct {
        double computed, printed;
    } cases[] = {
        {300, 227.2},   {700, 568},    {2500, 2272}, {1136, 1136}, {1135, 568},  {568, 568}, {567.9, 454.4},
        {113.6, 113.6}, {113.5, 56.8}, {56.8, 56.8}, {20, 17.04},  {5.68, 5.68}, {3, 3},
    };
    // A scale already on a step is kept and anything below a step drops to the next one down: 1136
    // stays, 1135 gives 568, 567.9 gives 454.4, 20 gives 17.04.
    for (const auto& c : cases) EXPECT_NEAR(RoundPrintScale(c.computed), c.printed, 1e-9) << c.computed;
}

TEST(PrintScale, DefaultHullFitsTheA4PageOnAStandardStep) {
    PrintBench bench;
    HullDesign& d = bench.d();
    ComputePrintScale(d, bench.printer, bench.ui);
    const float first = d.printScale;
    // A 6 m hull on A4 portrait: 2 cm of paper per metre (1:50).
    EXPECT_FLOAT_EQ(first, 1136.0f);
    EXPECT_FLOAT_EQ(d.printScaleY, first);
    // printScaleZ is the negated scale, so a higher Z lands at a smaller paper Y.
    EXPECT_FLOAT_EQ(d.printScaleZ, -first);
    // The Y origin is half the A4 height plus 668, and the Z origin shares it.
    EXPECT_FLOAT_EQ(d.printOriginY, static_cast<float>(0.5 * RecordingPrinter::kA4Height + 668));
    EXPECT_FLOAT_EQ(d.printOriginZ, d.printOriginY);

    // The whole hull lies inside 95 % of the page width, right of the margin.
    for (int k = 0; k <= d.lastLine; ++k)
        for (int i = 0; i <= kBowPoint; ++i) {
            const double x = d.X(k, i) * d.printScale + d.printOriginX;
            EXPECT_GT(x, kPrintLeftMargin);
            EXPECT_LT(x, 0.95 * RecordingPrinter::kA4Width + kPrintLeftMargin);
        }

    // Running the computation again on the same printer leaves the scale unchanged.
    ComputePrintScale(d, bench.printer, bench.ui);
    EXPECT_EQ(d.printScale, first);
    EXPECT_EQ(bench.ui.pointer, MousePointer::Default);
}

TEST(PrintScale, ABiggerSheetGivesALargerScale) {
    PrintBench bench;
    // A3 landscape: 23811 wide by 16838 high, in the printer's units.
    RecordingPrinter a3(23811, 16838);  // landscape
    ComputePrintScale(bench.d(), bench.printer, bench.ui);
    const float a4 = bench.d().printScale;
    ComputePrintScale(bench.d(), a3, bench.ui);
    EXPECT_GT(bench.d().printScale, a4);
}

}  // namespace
}  // namespace bravik::testing
