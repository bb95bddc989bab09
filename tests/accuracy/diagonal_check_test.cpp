// The free diagonal of each quad: true on developable strips, off on twisted
// ones by what laying the quad's two triangles flat by hand gives.

#include <gtest/gtest.h>

#include <cmath>

#include "accuracy/diagonal_check.h"
#include "synthetic_strips.h"

namespace bravik {
namespace {

using namespace accuracy_test;

TEST(FreeDiagonals, DevelopableStripsComeOutTrue) {
    const struct {
        const char* name;
        DevelopedStrip strip;
    } cases[] = {{"cylinder r 0.8", CylinderStrip(0.8)}, {"cylinder r 5", CylinderStrip(5.0)}, {"cone", ConeStrip()}};
    for (const auto& c : cases) {
        const StripCheck check = CheckFreeDiagonals(c.strip);
        ASSERT_EQ(check.quads.size(), 82u) << c.name;
        for (const QuadCheck& q : check.quads) {
            EXPECT_NEAR(q.flatLength, q.trueLength, 1e-9) << c.name << " quad " << q.quad;
            EXPECT_GT(q.trueLength, 0.1) << c.name;  // a real diagonal, not a rung
        }
        EXPECT_LT(check.rmsMm, 1e-6) << c.name;
        EXPECT_NEAR(check.flatArea, check.trueArea, 1e-9 * check.trueArea) << c.name;
        EXPECT_LT(check.keptLengthErrorMm, 1e-6) << c.name;
    }
}

// Lays quad 10 of the saddle flat as the development does, from its rung at
// point 10 towards the bow, with nothing but the law of cosines.
double HandLaidFreeDiagonal(double c, double width) {
    auto p = [&](int i, bool upper) { return SaddlePoint(i, upper, c, width); };
    const Point3 l0 = p(10, false), l1 = p(11, false), u0 = p(10, true), u1 = p(11, true);
    const double rung = Distance(l0, u0);
    const double lower = Distance(l0, l1), used = Distance(l1, u0);
    const double upper = Distance(u0, u1), rung1 = Distance(l1, u1);
    // Rung along +y: L0 = (0, 0), U0 = (0, rung); L1 to the right.
    const double l1y = (lower * lower - used * used + rung * rung) / (2 * rung);
    const double l1x = std::sqrt(lower * lower - l1y * l1y);
    // U1 at `rung1` from L1 and `upper` from U0, on the far side of the used
    // diagonal from L0.
    const double dx = l1x, dy = l1y - rung;  // U0 -> L1
    const double a = (upper * upper - rung1 * rung1 + used * used) / (2 * used);
    const double h = std::sqrt(upper * upper - a * a);
    const double mx = a * dx / used, my = rung + a * dy / used;
    const double u1x = mx - h * dy / used, u1y = my + h * dx / used;
    return std::hypot(u1x, u1y);  // from L0 at the origin
}

TEST(FreeDiagonals, TwistedStripIsOffAsLayingItFlatByHandGives) {
    const double c = 0.5, width = 0.4;
    const StripCheck check = CheckFreeDiagonals(SaddleStrip(c, width));
    const QuadCheck& q = check.quads[10];
    ASSERT_EQ(q.lowerIndex, 10);
    ASSERT_EQ(q.upperIndex, 11);
    EXPECT_NEAR(q.trueLength, Distance(SaddlePoint(10, false, c, width), SaddlePoint(11, true, c, width)), 1e-15);
    EXPECT_NEAR(q.flatLength, HandLaidFreeDiagonal(c, width), 1e-12);
    EXPECT_GT(std::abs(q.DifferenceMm()), 0.05);

    // Towards the stern the free diagonal is the mirror one.
    EXPECT_EQ(check.quads[3].lowerIndex, 4);
    EXPECT_EQ(check.quads[3].upperIndex, 3);

    // Twist everywhere, while every length the development keeps stays true.
    for (const QuadCheck& each : check.quads) EXPECT_GT(std::abs(each.DifferenceMm()), 0.01) << each.quad;
    EXPECT_LT(check.keptLengthErrorMm, 1e-6);
    EXPECT_GT(std::abs(check.quads[check.worstQuad].DifferenceMm()), 1.0) << check.quads[check.worstQuad].quad;
    EXPECT_NEAR(check.quads[check.worstQuad].quad, 41, 2);  // the twist is largest mid-strip
    EXPECT_GT(std::abs(check.flatArea - check.trueArea), 1e-6);
}

}  // namespace
}  // namespace bravik
