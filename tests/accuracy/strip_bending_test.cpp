// Bending radii from the folds of the developed triangles.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "accuracy/strip_bending.h"
#include "synthetic_strips.h"

namespace bravik {
namespace {

using namespace accuracy_test;

TEST(StripBending, CylinderGivesItsRadiusAlongThePlank) {
    // Each radius, from a tight 0.25 m to a nearly flat 12 m, must come back to one part in a
    // billion; 83 points give 81 inner rungs.
    for (double r : {0.25, 0.8, 12.0}) {
        const std::vector<Bend> bends = StripBends(CylinderStrip(r));
        // One fold per inner rung; the diagonals lie in the flat faces.
        ASSERT_EQ(bends.size(), 81u) << r;
        for (const Bend& b : bends) {
            EXPECT_NEAR(b.radius, r, 1e-9 * r) << r << " at " << b.pointIndex;
            EXPECT_EQ(b.direction, BendDirection::AlongGrain);
        }
    }
}

TEST(StripBending, FlatStripHasNoBendAndTwistFoldsTheDiagonals) {
    // With c = 1e12 the saddle z = x·y / c is flat to rounding, so no fold counts as a bend; c =
    // 1.5 twists it, and some fold must have a finite positive radius.
    EXPECT_TRUE(StripBends(SaddleStrip(1e12, 0.4)).empty());
    const std::vector<Bend> twist = StripBends(SaddleStrip(1.5, 0.4));
    ASSERT_FALSE(twist.empty());
    EXPECT_TRUE(
        std::any_of(twist.begin(), twist.end(), [](const Bend& b) { return std::isfinite(b.radius) && b.radius > 0; }));
}

TEST(StripBending, ProfileOnACircleGivesItsRadius) {
    std::vector<Point3> arc;
    // Eleven points 0.1 rad apart on a circle of radius 2 in a plane of constant y; each of the
    // nine inner points gives radius 2.
    for (int j = 0; j <= 10; ++j) {
        const double t = j * 0.1;
        arc.push_back({2.0 * std::sin(t), 0.7, 2.0 * std::cos(t)});
    }
    const std::vector<Bend> bends = ProfileBends(arc, BendDirection::AcrossGrain);
    ASSERT_EQ(bends.size(), 9u);
    for (const Bend& b : bends) {
        EXPECT_NEAR(b.radius, 2.0, 1e-12);
        EXPECT_EQ(b.direction, BendDirection::AcrossGrain);
    }
    // Straight runs and repeated points do not bend.
    EXPECT_TRUE(
        ProfileBends({{0, 0, 0}, {1, 0, 1}, {1, 0, 1}, {2, 0, 2}, {3, 5, 3}}, BendDirection::AlongGrain).empty());
}

}  // namespace
}  // namespace bravik
