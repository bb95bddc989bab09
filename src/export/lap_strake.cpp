#include "export/lap_strake.h"

#include <cmath>

#include "app/numeric.h"
#include "geometry/plane_offsets.h"

namespace bravik {

namespace {

Point2 Mean(Point2 a, Point2 b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

double CosDeg(double degrees) { return std::cos(degrees * kPi / 180); }

// Two ends closer than this are one point: the end line between them has no
// direction of its own (a bottom's bow, where the keel row and the chine row
// both end on the chine's bow end).
constexpr double kSamePoint = 1e-6;  // metres

bool SamePoint(Point2 a, Point2 b) { return std::hypot(a.x - b.x, a.y - b.y) < kSamePoint; }

// `corner` moved on by `d` in the direction its edge arrives from `from`.
Point2 Extend(Point2 from, Point2 corner, double d) {
    const double length = std::hypot(corner.x - from.x, corner.y - from.y);
    if (length == 0) return corner;
    return {corner.x + d * (corner.x - from.x) / length, corner.y + d * (corner.y - from.y) / length};
}

}  // namespace

PanelOutline DevelopedOutline(const PanelDevelopment& dev) {
    PanelOutline o;
    for (int i = 0; i <= dev.lastPoint; ++i) {
        o.edge1.push_back({dev.devLowerX(i), dev.devLowerY(i)});
        o.edge2.push_back({dev.devUpperX(i), dev.devUpperY(i)});
    }
    return o;
}

PanelOutline LapStrakeCutShape(const HullDesign& d, int k, const PanelOutline& net) {
    const std::vector<Point2>& e1 = net.edge1;
    const std::vector<Point2>& e2 = net.edge2;
    const int n = static_cast<int>(e1.size()) - 1;
    PanelOutline cut = net;
    const bool bottom = k == 0;

    // Transom end: both corners slide along their edges so that the end line
    // moves out parallel to itself. The bottom meets the raked transom at a
    // slant, so it needs the thickness measured along the bottom.
    const double eTransom = bottom ? 1.1 * d.transomThickness / CosDeg(d.transomAngle) : 1.2 * d.transomThickness;
    cut.edge2[0] = OffsetCornerOnPrevious(Mean(e2[1], e2[2]), e2[0], e1[0], eTransom);
    cut.edge1[0] = OffsetCornerOnNext(e2[0], e1[0], Mean(e1[1], e1[2]), eTransom);

    // Bow end, only on a hull that ends on a bow plate. Where both edges end
    // on one point there is no end line to move out: the corner grows by the
    // thickness along each edge instead (sliding it along an end line whose
    // direction is rounding noise would throw it anywhere).
    if (d.halfWidthFwd(1) > 0.00001) {
        const double eBow = bottom ? 1.2 * d.bowPlateThickness / CosDeg(d.bowAngle) : 1.2 * d.bowPlateThickness;
        const Point2 before1 = Mean(e1[n - 2], e1[n - 1]), before2 = Mean(e2[n - 2], e2[n - 1]);
        if (SamePoint(e1[n], e2[n])) {
            cut.edge1[n] = Extend(before1, e1[n], eBow);
            cut.edge2[n] = Extend(before2, e2[n], eBow);
        } else {
            cut.edge1[n] = OffsetCornerOnPrevious(before1, e1[n], e2[n], eBow);
            cut.edge2[n] = OffsetCornerOnNext(e1[n], e2[n], before2, eBow);
        }
    }

    // The lap: the lower edge of a side plank moves away from the upper edge,
    // to the right of the way from transom to bow; its end corners slide
    // along the (already extended) end lines.
    if (!bottom) {
        auto w = [&](int i) { return d.lapWidth(k, i); };
        cut.edge1[0] = OffsetCornerOnPrevious(cut.edge2[0], cut.edge1[0], Mean(e1[1], e1[2]), w(0));
        cut.edge1[1] = OffsetPerpendicular(e1[2], e1[1], w(1));
        for (int i = 2; i <= n - 1; ++i) cut.edge1[i] = OffsetPerpendicular(e1[i - 1], e1[i], -w(i));
        cut.edge1[n - 1] = OffsetPerpendicular(Mean(e1[n - 3], e1[n - 2]), e1[n - 1], -w(n - 1));
        cut.edge1[n] = OffsetCornerOnNext(Mean(e1[n - 2], e1[n - 1]), cut.edge1[n], cut.edge2[n], w(n));
    }
    return cut;
}

}  // namespace bravik
