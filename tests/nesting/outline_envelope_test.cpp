#include "nesting/outline_envelope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace bravik {
namespace {

// The lowest and highest points of the outline on the upright line at x,
// from every edge that crosses it.
std::pair<double, double> Span(const std::vector<Point2>& o, double x) {
    double lo = std::numeric_limits<double>::max(), hi = std::numeric_limits<double>::lowest();
    for (std::size_t i = 0; i < o.size(); ++i) {
        const Point2 p = o[i], q = o[(i + 1) % o.size()];
        if (x < std::min(p.x, q.x) || x > std::max(p.x, q.x) || p.x == q.x) continue;
        const double y = p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x);
        lo = std::min(lo, y);
        hi = std::max(hi, y);
    }
    return {lo, hi};
}

double At(const Envelope& e, double x) {
    for (const EnvelopePiece& p : e)
        if (x > p.x0 && x < p.x1) return p.y0 + (p.y1 - p.y0) * (x - p.x0) / (p.x1 - p.x0);
    return std::nan("");
}

TEST(OutlineEnvelope, FollowsTheOutlineAtEveryX) {
    struct Case {
        const char* name;
        std::vector<Point2> outline;
    };
    const std::vector<Case> cases = {
        {"arch with upright ends", {{0, 0}, {4, 0}, {4, 1}, {3, 3}, {1, 3}, {0, 1}}},
        {"hook, the outline doubling back", {{0, 0}, {6, 0}, {6, 4}, {2, 4}, {2, 3}, {5, 3}, {5, 1}, {0, 1}}},
        {"bow tie, edges crossing", {{0, 0}, {4, 3}, {4, 0}, {0, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Envelope lower = LowerEnvelope({c.outline}), upper = UpperEnvelope({c.outline});
        for (double x = 0.013; x < 6; x += 0.05) {
            const auto [lo, hi] = Span(c.outline, x);
            if (lo > hi) continue;
            EXPECT_NEAR(At(lower, x), lo, 1e-12) << x;
            EXPECT_NEAR(At(upper, x), hi, 1e-12) << x;
        }
        // Turned by 180°: the upper envelope becomes the lower one.
        std::vector<Point2> turned;
        for (const Point2& p : c.outline) turned.push_back({-p.x, -p.y});
        const Envelope lowerTurned = LowerEnvelope({turned});
        for (double x = -5.987; x < 0; x += 0.05) {
            const double want = At(lowerTurned, x), got = At(Turned(upper), x);
            if (std::isnan(want))
                EXPECT_TRUE(std::isnan(got)) << x;
            else
                EXPECT_NEAR(got, want, 1e-12) << x;
        }
    }
}

TEST(OutlineEnvelope, LiftsOnePartOntoAnother) {
    // A roof ridge at x = 2, and a flat plank above it: the plank rests on the ridge.
    const Envelope ridge = UpperEnvelope({{{0, 0}, {4, 0}, {4, 1}, {2, 2}, {0, 1}}});
    const Envelope plank = LowerEnvelope({{{1, 5}, {6, 5}, {6, 6}, {1, 6}}});
    EXPECT_DOUBLE_EQ(LiftOnto(ridge, plank), 2 - 5);
    // Resting there it leaves two triangles empty under it from x = 1 to 4:
    // 0.5 * 1 * 0.5 (left of the ridge) + 0.5 * 2 * 1 (right).
    EXPECT_DOUBLE_EQ(AreaBetween(ridge, Moved(plank, 0, -3)), 0.25 + 1);
    // The highest of the ridge and the plank dropped on it: ridge, then plank.
    const Envelope sky = Highest(ridge, Moved(UpperEnvelope({{{1, 5}, {6, 5}, {6, 6}, {1, 6}}}), 0, -3));
    EXPECT_DOUBLE_EQ(At(sky, 0.5), 1.25);
    EXPECT_DOUBLE_EQ(At(sky, 3), 3);
    EXPECT_DOUBLE_EQ(At(sky, 5.5), 3);
    // Nothing in common: no lift at all.
    EXPECT_EQ(LiftOnto(ridge, Moved(plank, 10, 0)), std::numeric_limits<double>::lowest());
}

}  // namespace
}  // namespace bravik
