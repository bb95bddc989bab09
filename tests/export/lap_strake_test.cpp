#include "export/lap_strake.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace bravik {
namespace {

// A flat rectangular plank, 82 long and 1 wide: edge 1 along y = 0, edge 2
// along y = 1, one point per unit of length.
PanelOutline Rectangle() {
    PanelOutline o;
    for (int i = 0; i <= 82; ++i) {
        o.edge1.push_back({double(i), 0});
        o.edge2.push_back({double(i), 1});
    }
    return o;
}

void ExpectPoint(Point2 p, double x, double y, const char* what, int i) {
    EXPECT_NEAR(p.x, x, 1e-9) << what << i;
    EXPECT_NEAR(p.y, y, 1e-9) << what << i;
}

TEST(LapStrakeCutShape, GrowsARectangularPlankByItsEndsAndItsLap) {
    HullDesign d;
    d.halfWidthFwd(1) = 0.3;  // the hull ends on a bow plate
    d.transomThickness = 0.010;
    d.bowPlateThickness = 0.015;
    // The lap widens along the plank, so each point must take its own width.
    auto lap = [](int i) { return 0.02 + 0.0001 * i; };
    for (int i = 0; i <= 90; ++i) d.lapWidth(2, i) = lap(i);
    const PanelOutline cut = LapStrakeCutShape(d, 2, Rectangle());
    const double transom = 1.2 * 0.010, bow = 1.2 * 0.015;
    // Both ends move out along the edges; the lower edge moves down by the
    // lap, its corners sliding along the extended end lines.
    ExpectPoint(cut.edge2[0], -transom, 1, "edge 2 at ", 0);
    ExpectPoint(cut.edge1[0], -transom, -lap(0), "edge 1 at ", 0);
    ExpectPoint(cut.edge2[82], 82 + bow, 1, "edge 2 at ", 82);
    ExpectPoint(cut.edge1[82], 82 + bow, -lap(82), "edge 1 at ", 82);
    for (int i = 1; i <= 81; ++i) {
        ExpectPoint(cut.edge1[i], i, -lap(i), "edge 1 at ", i);
        ExpectPoint(cut.edge2[i], i, 1, "edge 2 at ", i);
    }
}

TEST(LapStrakeCutShape, BottomEndsFollowTheRakeAndPointedBowsStayPut) {
    HullDesign d;
    d.halfWidthFwd(1) = 0;  // pointed bow: no bow plate to allow for
    d.transomThickness = 0.010;
    d.transomAngle = -25;
    for (int i = 0; i <= 90; ++i) d.lapWidth(0, i) = 0.05;  // never used on the bottom
    const PanelOutline net = Rectangle();
    const PanelOutline cut = LapStrakeCutShape(d, 0, net);
    const double transom = 1.1 * 0.010 / std::cos(25 * std::numbers::pi / 180);
    ExpectPoint(cut.edge1[0], -transom, 0, "edge 1 at ", 0);
    ExpectPoint(cut.edge2[0], -transom, 1, "edge 2 at ", 0);
    for (int i = 1; i <= 82; ++i) {
        ExpectPoint(cut.edge1[i], net.edge1[i].x, net.edge1[i].y, "edge 1 at ", i);
        ExpectPoint(cut.edge2[i], net.edge2[i].x, net.edge2[i].y, "edge 2 at ", i);
    }
}

TEST(LapStrakeCutShape, ABottomWhoseEdgesMeetAtTheBowGrowsItsCornerByTheThickness) {
    // A flat bottom on a pram bow: the keel row runs along y = 0 to x = 80,
    // then across the bow to the chine's bow end at (80, 1), where the chine
    // row ends too. The two ends differ only by rounding noise, in any
    // direction; the cut must not depend on it.
    HullDesign d;
    d.halfWidthFwd(1) = 0.3;
    d.bowPlateThickness = 0.012;
    d.bowAngle = 9;
    const double bow = 1.2 * 0.012 / std::cos(9 * std::numbers::pi / 180);
    for (double noise : {0.0, 3.6e-13, -3.6e-13}) {
        for (double angle : {0.0, 1.0, 2.5, 4.0}) {
            // The chine row runs straight from (0, 1.5) to (80, 1).
            PanelOutline net;
            for (int i = 0; i <= 80; ++i) net.edge1.push_back({double(i), 0});
            net.edge1.push_back({80, 0.5});
            net.edge1.push_back({80, 1});
            for (int i = 0; i <= 81; ++i) net.edge2.push_back({80.0 * i / 82, 1.5 - 0.5 * i / 82});
            net.edge2.push_back({80 + noise * std::cos(angle), 1 + noise * std::sin(angle)});
            const PanelOutline cut = LapStrakeCutShape(d, 0, net);
            // The keel row's corner goes on across the bow, the chine row's on
            // along the chine, each by the thickness.
            ExpectPoint(cut.edge1[82], 80, 1 + bow, "keel row at ", 82);
            const double run = std::hypot(80, 0.5);
            ExpectPoint(cut.edge2[82], 80 + bow * 80 / run, 1 - bow * 0.5 / run, "chine row at ", 82);
        }
    }
}

}  // namespace
}  // namespace bravik
