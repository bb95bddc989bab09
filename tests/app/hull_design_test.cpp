#include <gtest/gtest.h>

#include "app/colour.h"
#include "app/hull_design.h"

namespace bravik {
namespace {

HullDesign Defaults() {
    HullDesign d;
    ResetToDefaults(d);
    return d;
}

// The keel's maximum-beam point is derived from the first chine's values
// stored just before it; a change to one of them without the other shows
// here as a different number.
TEST(ResetToDefaults, KeelPointFollowsTheFirstChineToTheStatedValues) {
    const HullDesign d = Defaults();
    EXPECT_EQ(d.maxBeamX(0), 3.797144649618416);
    EXPECT_NEAR(d.heightAtMaxBeam(0), -0.201928733586521, 1e-15);
    EXPECT_EQ(d.halfMaxBeam(0), 0);
    EXPECT_EQ(d.transomAngle, -25) << "the transom rake is held negative";
}

// Keel and first chine black; from line 2 on every line takes the colour of
// the line three below it, blue, green and red in turn, up to the last table
// entry.
TEST(ResetToDefaults, LineColoursCycleThroughEveryLine) {
    const HullDesign d = Defaults();
    EXPECT_EQ(d.lineColour(0), 0.0f);
    EXPECT_EQ(d.lineColour(1), 0.0f);
    EXPECT_EQ(d.lineColour(2), static_cast<float>(Rgb(0, 0, 200)));
    EXPECT_EQ(d.lineColour(3), static_cast<float>(Rgb(0, 170, 0)));
    EXPECT_EQ(d.lineColour(4), static_cast<float>(Rgb(200, 0, 0)));
    for (int k = 5; k <= kMaxLine; ++k) EXPECT_EQ(d.lineColour(k), d.lineColour(k - 3)) << k;
}

// The default upper chines make a hull: each runs the full length and lies
// above the one below it at the bow, amidships and at the stern, and the
// default lastLine is the highest of them.
TEST(ResetToDefaults, UpperChinesStandOneAboveTheOther) {
    const HullDesign d = Defaults();
    ASSERT_EQ(d.lastLine, 5);
    for (int k = 2; k <= d.lastLine; ++k) {
        EXPECT_EQ(d.lineLength(k), d.lineLength(0)) << k;
        EXPECT_GT(d.heightFwd(k), d.heightFwd(k - 1)) << k;
        EXPECT_GT(d.heightAtMaxBeam(k), d.heightAtMaxBeam(k - 1)) << k;
        EXPECT_GT(d.heightAft(k), d.heightAft(k - 1)) << k;
    }
}

TEST(ResetToDefaults, LeavesEntriesSixAndAboveAndComputedLinesAlone) {
    HullDesign d;
    d.bowTurn(6) = -1;
    d.heightFwd(7) = 2.5;
    d.X(3, 10) = 1.25;
    ResetToDefaults(d);
    EXPECT_EQ(d.bowTurn(6), -1);
    EXPECT_EQ(d.heightFwd(7), 2.5);
    EXPECT_EQ(d.X(3, 10), 1.25);
}

TEST(Tables, RefuseIndicesOutsideTheirRange) {
    HullDesign d;
    EXPECT_THROW(d.plankAngle(26), std::out_of_range);
    EXPECT_THROW(d.X(0, 83), std::out_of_range);
    EXPECT_NO_THROW(d.bottomLineX(1, -1));
    EXPECT_THROW(d.bottomLineY(1, -1), std::out_of_range);
}

}  // namespace
}  // namespace bravik
