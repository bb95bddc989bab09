/*
 * Checks a finished layout on its own terms and throws through Fault with part labels on the first
 * failure. It counts placements per part, and checks each blank's sheet count and its length
 * against the stock's length for that count. It then places every outline itself and checks each
 * part's thickness and its bounding box against the blank's edges. Pairs on the same blank whose
 * boxes come within the gap are tested twice: by clipped overlap area plus a containment test,
 * then by the least distance between edges.
 */
#include "nesting/layout_check.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <polyclipping/clipper.hpp>

#include "app/error.h"

namespace bravik {

namespace {

struct Box {
    double minX, minY, maxX, maxY;
};

// Needs at least one point, since pts[0] seeds every extreme.
Box BoundsOf(const std::vector<Point2>& pts) {
    Box b{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
    for (const Point2& p : pts) {
        b.minX = std::min(b.minX, p.x);
        b.minY = std::min(b.minY, p.y);
        b.maxX = std::max(b.maxX, p.x);
        b.maxY = std::max(b.maxY, p.y);
    }
    return b;
}

// Projects p onto segment ab and clamps the parameter to the segment's ends; a zero-length segment
// gives p's distance to a. Example: a=(0,0), b=(2,0), p=(3,1) gives t=1.5, clamped to 1, so the
// nearest point is (2,0) and the distance is √2 ≈ 1.414.
double SegmentPointDistance(Point2 a, Point2 b, Point2 p) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

// Twice the signed area of triangle o, a, b; it is positive when b lies left of the line o→a.
double Cross(Point2 o, Point2 a, Point2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Only proper crossings count: each segment's ends must lie strictly on opposite sides of the
// other. Touching or collinear cases fall through to the endpoint distances, which give 0 when an
// end lies on the other segment.
bool SegmentsCross(Point2 a, Point2 b, Point2 c, Point2 d) {
    const double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Segments that do not cross are closest at one of their four endpoints, so the least of four
// point-to-segment distances is enough.
double SegmentDistance(Point2 a, Point2 b, Point2 c, Point2 d) {
    if (SegmentsCross(a, b, c, d)) return 0;
    return std::min({SegmentPointDistance(a, b, c), SegmentPointDistance(a, b, d), SegmentPointDistance(c, d, a),
                     SegmentPointDistance(c, d, b)});
}

// Overlap area of two outlines by polygon clipping, in mm², on a grid of
// micrometres: a second opinion on overlap that shares no code with the
// distance test.
double OverlapArea(const std::vector<Point2>& a, const std::vector<Point2>& b) {
    auto path = [](const std::vector<Point2>& pts) {
        ClipperLib::Path p;
        for (const Point2& q : pts)
            p.emplace_back(static_cast<ClipperLib::cInt>(std::llround(q.x * 1000)),
                           static_cast<ClipperLib::cInt>(std::llround(q.y * 1000)));
        return p;
    };
    ClipperLib::Clipper clipper;
    clipper.AddPath(path(a), ClipperLib::ptSubject, true);
    clipper.AddPath(path(b), ClipperLib::ptClip, true);
    ClipperLib::Paths common;
    clipper.Execute(ClipperLib::ctIntersection, common, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    double area = 0;
    // Clipper's area is signed by orientation, hence the abs; dividing by 1e6 turns µm² into mm².
    for (const ClipperLib::Path& p : common) area += std::abs(ClipperLib::Area(p));
    return area / 1e6;
}

// Fixed three decimals, so 12.5 prints as 12.500.
std::string Number(double v) {
    std::ostringstream s;
    s.precision(3);
    s << std::fixed << v;
    return s.str();
}

[[noreturn]] void Fault(const std::string& what) { throw BravikError("Nesting fault: " + what); }

}  // namespace

// Compares every edge of a, including the closing edge through the modulo, with every edge of b.
// This is quadratic, and it returns early once the outlines touch.
double OutlineDistance(const std::vector<Point2>& a, const std::vector<Point2>& b) {
    double best = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Point2 a1 = a[i], a2 = a[(i + 1) % a.size()];
        for (std::size_t j = 0; j < b.size(); ++j) {
            best = std::min(best, SegmentDistance(a1, a2, b[j], b[(j + 1) % b.size()]));
            if (best == 0) return 0;
        }
    }
    return best;
}

// Casts a ray towards +x, and each edge that straddles p's y and crosses to the right of p flips
// the flag. The half-open straddle test counts a vertex on the ray once and skips horizontal
// edges, so the division never divides by zero.
bool PointInOutline(Point2 p, const std::vector<Point2>& outline) {
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Point2 a = outline[i], b = outline[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

void CheckLayout(const std::vector<NestPart>& parts, const Layout& layout, const StockSettings& stock) {
    // Indices are validated before parts is indexed, and the per-part count catches parts placed
    // twice or never.
    std::vector<int> times(parts.size(), 0);
    for (const Placement& at : layout.placements) {
        if (at.part < 0 || at.part >= static_cast<int>(parts.size())) Fault("a placement names no part.");
        if (at.blank < 0 || at.blank >= static_cast<int>(layout.blanks.size()))
            Fault(PartLabel(parts[at.part]) + " lies on no blank.");
        ++times[at.part];
    }
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (times[i] != 1)
            Fault(PartLabel(parts[i]) + " is placed " + std::to_string(times[i]) + " times instead of once.");

    for (const Blank& blank : layout.blanks)
        if (blank.sheets < 1 || blank.sheets > kMaxSheetsPerBlank ||
            std::abs(blank.length - BlankLength(stock, blank.thickness, blank.sheets)) > kLayoutTolerance)
            Fault("a blank of " + std::to_string(blank.sheets) + " sheets is " + Number(blank.length) + " mm long.");

    // The turn is a flag, so a placement can only turn a part by 0° or 180°;
    // every outline below is computed here from the part's own outline.
    std::vector<std::vector<Point2>> placed;
    std::vector<Box> bounds;
    for (const Placement& at : layout.placements) {
        const NestPart& part = parts[at.part];
        const Blank& blank = layout.blanks[at.blank];
        // Thicknesses must be exactly equal; no tolerance applies here.
        if (part.thickness != blank.thickness)
            Fault(PartLabel(part) + " (" + Number(part.thickness) + " mm) lies on a blank " + Number(blank.thickness) +
                  " mm thick.");
        placed.push_back(Placed(at, part.outline));
        bounds.push_back(BoundsOf(placed.back()));
        const Box& b = bounds.back();
        const double t = kLayoutTolerance;
        // Compares the placed bounding box with the blank's length and the stock's sheet width,
        // each with the tolerance added.
        if (b.minX < -t || b.minY < -t || b.maxX > blank.length + t || b.maxY > stock.sheetWidth + t)
            Fault(PartLabel(part) + " crosses the edge of its blank.");
    }

    // The gap is relaxed by the tolerance, so grid rounding that leaves parts slightly short of
    // stock.gap still passes.
    const double gap = stock.gap - kLayoutTolerance;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            if (layout.placements[i].blank != layout.placements[j].blank) continue;
            const Box &a = bounds[i], &b = bounds[j];
            // Boxes more than the full gap apart cannot hold outlines closer than the gap, so
            // skipping them saves the edge-by-edge comparison.
            if (a.maxX + stock.gap < b.minX || b.maxX + stock.gap < a.minX || a.maxY + stock.gap < b.minY ||
                b.maxY + stock.gap < a.minY)
                continue;
            const std::string names =
                PartLabel(parts[layout.placements[i].part]) + " and " + PartLabel(parts[layout.placements[j].part]);
            // One outline wholly inside another has no crossing edges, so the distance test alone
            // would report only the space between their boundaries. The first-point tests catch
            // that containment, and the area test catches overlap above 0.01 mm².
            if (OverlapArea(placed[i], placed[j]) > 0.01 || PointInOutline(placed[i][0], placed[j]) ||
                PointInOutline(placed[j][0], placed[i]))
                Fault(names + " overlap.");
            const double distance = OutlineDistance(placed[i], placed[j]);
            if (distance < gap)
                Fault(names + " are " + Number(distance) + " mm apart, closer than the saw gap of " +
                      Number(stock.gap) + " mm.");
        }
    }
}

}  // namespace bravik
