/*
 * Maps part points onto a blank: negating both coordinates turns the part by 180° about its
 * origin, and then the offset is added.
 */
#include "nesting/layout.h"

namespace bravik {

Point2 PlacedPoint(const Placement& at, Point2 p) {
    if (at.turned) p = {-p.x, -p.y};
    return {p.x + at.offset.x, p.y + at.offset.y};
}

std::vector<Point2> Placed(const Placement& at, const std::vector<Point2>& pts) {
    std::vector<Point2> out;
    out.reserve(pts.size());
    for (const Point2& p : pts) out.push_back(PlacedPoint(at, p));
    return out;
}

}  // namespace bravik
