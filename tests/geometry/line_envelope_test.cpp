/*
 * Tests that every computed hull point lies inside LinesEnvelope's bounds and is finite, and that
 * FindPointOutsideEnvelope reports the first offending point with its line, point index and axis.
 */
#include <gtest/gtest.h>

#include "geometry/line_envelope.h"
#include "sample_hulls.h"

namespace bravik {
namespace {

TEST(LineEnvelope, HullsOfEveryPlankCountLieInside) {
    for (bool pram : {false, true}) {
        EXPECT_FALSE(FindPointOutsideEnvelope(sample::DefaultHull(pram), 5)) << pram;
        // Two bow types, 20 line counts, 3 first angles and 3 stem shapes give 360 sample hulls.
        for (int last = 2; last <= 21; ++last)
            for (int first : {20, 45, 70})
                for (double stem : {0.3, 1.0, 2.5}) {
                    HullDesign d = sample::Bottom(pram);
                    sample::AddPlanks(d, last, first, stem);
                    const auto breach = FindPointOutsideEnvelope(d, last);
                    // The streamed message is only evaluated when the expectation fails, so breach
                    // is set whenever it is dereferenced here.
                    EXPECT_FALSE(breach) << pram << " " << last << " " << first << " " << stem << ": line "
                                         << breach->line << " point " << breach->point << " " << breach->axis;
                }
    }
}

TEST(LineEnvelope, NamesTheFirstPointOutsideOrNotFinite) {
    HullDesign d = sample::DefaultHull();
    const LineEnvelope e = LinesEnvelope(d, 5);
    // 6 m long, heights -0.20..1.25 typed, widest half-breadth 1.34: margin 6 m.
    EXPECT_DOUBLE_EQ(e.zHigh, 1.25 + 6);
    EXPECT_DOUBLE_EQ(e.yHigh, d.halfMaxBeam(5) + 6);

    // Z(5, 82) is pushed just above the upper height bound.
    d.Z(5, 82) = e.zHigh * 1.001;
    auto breach = FindPointOutsideEnvelope(d, 5);
    ASSERT_TRUE(breach);
    EXPECT_EQ(breach->line, 5);
    EXPECT_EQ(breach->point, 82);
    EXPECT_EQ(breach->axis, 'Z');
    EXPECT_FALSE(FindPointOutsideEnvelope(d, 4)) << "lines above the last one checked do not count";

    d.X(3, 7) = std::numeric_limits<double>::quiet_NaN();
    breach = FindPointOutsideEnvelope(d, 5);
    ASSERT_TRUE(breach);
    EXPECT_EQ(breach->line, 3);
    EXPECT_EQ(breach->axis, 'X');
}

}  // namespace
}  // namespace bravik
