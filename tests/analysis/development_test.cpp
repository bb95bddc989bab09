// Developed panels keep the true lengths of the hull: every edge segment and
// every rung of a developed strip has its three-dimensional length on the flat.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "analysis_hulls.h"
#include "geometry/panel_development.h"
#include "geometry/plate_development.h"

namespace bravik {
namespace {

using analysis_test::DefaultHull;

struct P3 {
    double x, y, z;
};

double Length3(P3 a, P3 b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}
double Length2(double x1, double y1, double x2, double y2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

// Checks every lower and upper edge segment and every rung of the outline
// against the strip's 3D points, to 1e-9 of the length (1e-12 m for points
// that coincide).
using EdgePoint = std::function<P3(int)>;
void ExpectIsometric(const PanelDevelopment& d, const EdgePoint& lower, const EdgePoint& upper,
                     const std::string& panel) {
    const int last = d.lastPoint;
    auto expectLength = [&](double flat, double solid, const std::string& what) {
        EXPECT_NEAR(flat, solid, 1e-9 * std::max(solid, 1e-3)) << panel << ": " << what;
    };
    for (int i = 0; i <= last; ++i) {
        expectLength(Length2(d.devLowerX(i), d.devLowerY(i), d.devUpperX(i), d.devUpperY(i)),
                     Length3(lower(i), upper(i)), "rung " + std::to_string(i));
        if (i == last) break;
        expectLength(Length2(d.devLowerX(i), d.devLowerY(i), d.devLowerX(i + 1), d.devLowerY(i + 1)),
                     Length3(lower(i), lower(i + 1)), "lower edge " + std::to_string(i));
        expectLength(Length2(d.devUpperX(i), d.devUpperY(i), d.devUpperX(i + 1), d.devUpperY(i + 1)),
                     Length3(upper(i), upper(i + 1)), "upper edge " + std::to_string(i));
    }
}

// The smallest X and Y of the outline are 0.
void ExpectInPositiveQuadrant(const PanelDevelopment& d) {
    const int last = d.lastPoint;
    double minX = 1e9, minY = 1e9;
    for (int i = 0; i <= last; ++i) {
        minX = std::min({minX, d.devLowerX(i), d.devUpperX(i)});
        minY = std::min({minY, d.devLowerY(i), d.devUpperY(i)});
    }
    EXPECT_NEAR(minX, 0, 1e-12);
    EXPECT_NEAR(minY, 0, 1e-12);
}

TEST(Development, DefaultBottomAndPlanksKeepTheirLengths) {
    HullDesign d = DefaultHull();

    const PanelDevelopment bottom = DevelopPlank(d, 81, 0, d.bottomLineX, d.bottomLineY, d.bottomLineZ);
    EXPECT_EQ(bottom.lastPoint, 83);
    ExpectIsometric(
        bottom,
        [&](int i) {
            return P3{d.bottomLineX(0, i), d.bottomLineY(0, i), d.bottomLineZ(0, i)};
        },
        [&](int i) {
            return P3{d.bottomLineX(1, i), d.bottomLineY(1, i), d.bottomLineZ(1, i)};
        },
        "bottom");
    ExpectInPositiveQuadrant(bottom);

    for (int k = 1; k < d.lastLine; ++k) {
        const PanelDevelopment plank = DevelopPlank(d, 80, k, d.X, d.Y, d.Z);
        EXPECT_EQ(plank.lastPoint, 82);
        ExpectIsometric(
            plank,
            [&](int i) {
                return P3{d.X(k, i), d.Y(k, i), d.Z(k, i)};
            },
            [&](int i) {
                return P3{d.X(k + 1, i), d.Y(k + 1, i), d.Z(k + 1, i)};
            },
            "plank " + std::to_string(k));
        ExpectInPositiveQuadrant(plank);
        // Stern to the left, bow to the right; lower edge below the upper one
        // at mid-length.
        EXPECT_LT(plank.devLowerX(0), plank.devLowerX(82)) << k;
        EXPECT_LT(plank.devLowerY(41), plank.devUpperY(41)) << k;
    }
}

TEST(Development, BottomIsLevelledOnTheKeelAroundTheMaximumBeam) {
    HullDesign d = DefaultHull();
    const PanelDevelopment bottom = DevelopPlank(d, 81, 0, d.bottomLineX, d.bottomLineY, d.bottomLineZ);
    const int m = d.midshipIndex;
    EXPECT_NEAR(bottom.devLowerY(m - 2), bottom.devLowerY(m + 2), 1e-12);
    EXPECT_LT(bottom.devLowerX(m - 2), bottom.devLowerX(m + 2));
}

// A strip whose lower edge runs along X and whose upper edge is the same
// line moved by `width` in a plane tilted by `tilt` radians; row k and k + 1.
void FlatStrip(HullDesign& d, int k, double width, double tilt) {
    for (int i = 0; i <= kBowPoint; ++i) {
        const double x = 0.3 + 0.05 * i + 0.001 * i * i;  // uneven spacing
        d.X(k, i) = d.X(k + 1, i) = x;
        d.Y(k, i) = 0.2;
        d.Z(k, i) = 0.1;
        d.Y(k + 1, i) = 0.2 + width * std::cos(tilt);
        d.Z(k + 1, i) = 0.1 + width * std::sin(tilt);
    }
}

TEST(Development, FlatRectangularStripBecomesTheSameRectangle) {
    HullDesign d;
    FlatStrip(d, 1, 0.4, 0.7);
    const PanelDevelopment flat = DevelopPlank(d, 80, 1, d.X, d.Y, d.Z);
    for (int i = 0; i <= kBowPoint; ++i) {
        const double x = d.X(1, i) - d.X(1, 0);
        EXPECT_NEAR(flat.devLowerX(i), x, 1e-12) << i;
        EXPECT_NEAR(flat.devLowerY(i), 0, 1e-12) << i;
        EXPECT_NEAR(flat.devUpperX(i), x, 1e-12) << i;
        EXPECT_NEAR(flat.devUpperY(i), 0.4, 1e-12) << i;
    }
}

TEST(Development, PointsSharedByBothEdgesCoincideOnTheFlat) {
    HullDesign d;
    FlatStrip(d, 1, 0.4, 0.2);
    // Both ends close: the upper edge meets the lower one at points 0..1 and 82.
    for (int i : {0, 1, 82}) {
        d.Y(2, i) = d.Y(1, i);
        d.Z(2, i) = d.Z(1, i);
    }
    const PanelDevelopment flat = DevelopPlank(d, 80, 1, d.X, d.Y, d.Z);
    for (int i : {0, 1, 82}) {
        EXPECT_NEAR(flat.devLowerX(i), flat.devUpperX(i), 1e-12) << i;
        EXPECT_NEAR(flat.devLowerY(i), flat.devUpperY(i), 1e-12) << i;
    }
    ExpectIsometric(
        flat,
        [&](int i) {
            return P3{d.X(1, i), d.Y(1, i), d.Z(1, i)};
        },
        [&](int i) {
            return P3{d.X(2, i), d.Y(2, i), d.Z(2, i)};
        },
        "closed strip");
}

TEST(Development, CollinearTriangleContinuesStraight) {
    // Point 9 of the lower edge lies on the line of rung 10, beyond its lower
    // end: the triangle (L10, U10, L9) has no area and L9 goes on straight.
    HullDesign d;
    FlatStrip(d, 1, 1.0, 0);
    d.X(1, 9) = d.X(1, 10);
    d.Y(1, 9) = d.Y(1, 10) - 0.5;
    const PanelDevelopment flat = DevelopPlank(d, 80, 1, d.X, d.Y, d.Z);
    const double throughRung = Length2(flat.devLowerX(9), flat.devLowerY(9), flat.devUpperX(10), flat.devUpperY(10));
    EXPECT_NEAR(throughRung, 1.5, 1e-12);
    EXPECT_NEAR(Length2(flat.devLowerX(9), flat.devLowerY(9), flat.devLowerX(10), flat.devLowerY(10)), 0.5, 1e-12);
}

TEST(Development, DeckRunsAlongItsLineInTheSideView) {
    HullDesign d = DefaultHull();
    const int j = d.lastLine;
    d.X(j, 1) = d.X(j, 0);  // a vertical end: no length between points 0 and 1
    const PanelDevelopment deck = DevelopDeck(80, j, d.X, d.Y, d.Z);
    EXPECT_EQ(deck.lastPoint, kBowPoint);
    double smallest = 1e9;
    for (int i = 0; i <= kBowPoint; ++i) {
        EXPECT_EQ(deck.devLowerY(i), 0);
        EXPECT_EQ(deck.devUpperX(i), deck.devLowerX(i));
        EXPECT_EQ(deck.devUpperY(i), d.Y(j, i));
        smallest = std::min(smallest, deck.devLowerX(i));
        if (i == 0) continue;
        const double side = i == 1 ? 0 : std::hypot(d.X(j, i) - d.X(j, i - 1), d.Z(j, i) - d.Z(j, i - 1));
        EXPECT_NEAR(deck.devLowerX(i) - deck.devLowerX(i - 1), side, 1e-12) << i;
    }
    EXPECT_EQ(smallest, 0);
}

TEST(Development, PlatesFollowTheRakedProfileOfTheirStation) {
    HullDesign d;
    d.lastLine = 1;
    d.transomDev.Fill(-7);
    d.bowPlateDev.Fill(-7);
    // A plate raked 3-4-5: every section step rises 0.4 and runs 0.3 aft.
    for (int s : {0, 82}) {
        for (int K = 0; K <= 35; ++K) {
            d.sectionX(s, K) = 1 - 0.3 * K;
            d.sectionY(s, K) = 0.05 * K;
            d.sectionZ(s, K) = 0.4 * K;
        }
    }
    DevelopTransom(d);
    DevelopBowPlate(d);
    for (auto* plate : {&d.transomDev, &d.bowPlateDev}) {
        for (int K = 0; K <= 10; ++K) {
            EXPECT_NEAR((*plate)(1, K), 0.5 * K, 1e-12) << K;
            EXPECT_EQ((*plate)(2, K), 0.05 * K) << K;
        }
        EXPECT_EQ((*plate)(1, 11), -7) << "only entries up to lastLine + 9 are written";
    }
}

}  // namespace
}  // namespace bravik
