#include "nesting/drop_placer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <polyclipping/clipper.hpp>

#include "nesting/outline_envelope.h"

namespace bravik {

namespace {

// Outlines are grown by the gap on a grid of hundredths of a millimetre,
// and by this much more so that the grid and the flattened arcs of the
// corners (at most kArcMm inside the true arc) never bring two parts closer
// than the gap.
constexpr double kUnitsPerMm = 100;
constexpr double kArcMm = 0.01;
constexpr double kMarginMm = 0.05;
// Evenly spaced places tried along the blank, besides those against the
// ends of the blank and of the parts on it.
constexpr int kSpacedPlaces = 8;

// A part as it drops, laid as given [0] and turned by 180° [1].
struct Shape {
    std::array<Envelope, 2> bottom;  // lower envelope of the outline grown by the gap
    std::array<Envelope, 2> top;     // upper envelope of the outline itself
    std::array<double, 2> minX{}, minY{}, maxY{};
    double length = 0;
};

std::vector<std::vector<Point2>> Grown(const std::vector<Point2>& outline, double by) {
    using namespace ClipperLib;
    Path path;
    for (const Point2& p : outline)
        path.emplace_back(static_cast<cInt>(std::llround(p.x * kUnitsPerMm)),
                          static_cast<cInt>(std::llround(p.y * kUnitsPerMm)));
    Paths simple, grown;
    SimplifyPolygon(path, simple, pftNonZero);  // a cut shape may loop at a corner
    ClipperOffset offset(2.0, kArcMm * kUnitsPerMm);
    offset.AddPaths(simple, jtRound, etClosedPolygon);
    offset.Execute(grown, by * kUnitsPerMm);
    std::vector<std::vector<Point2>> out;
    for (const Path& g : grown) {
        out.emplace_back();
        for (const IntPoint& p : g)
            out.back().push_back({static_cast<double>(p.X) / kUnitsPerMm, static_cast<double>(p.Y) / kUnitsPerMm});
    }
    return out;
}

Shape MakeShape(const std::vector<Point2>& outline, double gap) {
    Shape s;
    const std::vector<std::vector<Point2>> grown = Grown(outline, gap + kMarginMm);
    s.bottom[0] = LowerEnvelope(grown);
    s.bottom[1] = Turned(UpperEnvelope(grown));
    s.top[0] = UpperEnvelope({outline});
    s.top[1] = Turned(LowerEnvelope({outline}));
    double minX = outline[0].x, maxX = minX, minY = outline[0].y, maxY = minY;
    for (const Point2& p : outline) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    s.minX = {minX, -maxX};
    s.minY = {minY, -maxY};
    s.maxY = {maxY, -minY};
    s.length = maxX - minX;
    return s;
}

struct BlankState {
    double length = 0;
    Envelope sky;                              // the highest point of the parts on the blank at every x
    std::vector<std::array<double, 2>> spans;  // their extents along the blank
};

struct Try {
    bool turned = false;
    double left = 0, lift = 0;  // where the part's aft end lies; how high it rests
    double score = std::numeric_limits<double>::max();
};

// Where along the blank the part's left end is tried.
std::vector<double> Lefts(const BlankState& b, double room, double length, double gap) {
    std::vector<double> at = {0, room};
    for (int k = 1; k < kSpacedPlaces; ++k) at.push_back(room * k / kSpacedPlaces);
    for (const auto& [from, to] : b.spans) {
        at.push_back(to + gap + kMarginMm);
        at.push_back(from - gap - kMarginMm - length);
    }
    std::vector<double> inside;
    for (double x : at)
        if (x >= 0 && x <= room) inside.push_back(x);
    std::sort(inside.begin(), inside.end());
    inside.erase(std::unique(inside.begin(), inside.end()), inside.end());
    return inside;
}

// The best place for the part on the blank by the rule; score max when it fits nowhere.
Try BestOn(const BlankState& b, const Shape& s, double blankWidth, double gap, DropRule rule) {
    Try best;
    const double room = b.length - s.length;
    if (room < 0) return best;
    for (double left : Lefts(b, room, s.length, gap))
        for (int t = 0; t < 2; ++t) {
            const double dx = left - s.minX[t];
            const Envelope bottom = Moved(s.bottom[t], dx, 0);
            const double lift = std::max(LiftOnto(b.sky, bottom), -s.minY[t]);
            const double top = lift + s.maxY[t];
            if (top > blankWidth) continue;
            const double score =
                rule == DropRule::LowestTop ? top : AreaBetween(b.sky, Moved(bottom, 0, lift)) + top * 1e-3;
            if (score < best.score) best = {t == 1, left, lift, score};
        }
    return best;
}

}  // namespace

std::vector<Placement> DropOnBlanks(const std::vector<const std::vector<Point2>*>& outlines,
                                    const std::vector<double>& blankLengths, int longer, double blankWidth, double gap,
                                    DropRule rule) {
    std::vector<Placement> places;
    std::vector<BlankState> blanks;
    const double floor = -gap - kMarginMm;
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        const Shape s = MakeShape(*outlines[i], gap);
        int on = -1;
        Try where;
        for (std::size_t b = 0; b < blanks.size() && on < 0; ++b) {
            where = BestOn(blanks[b], s, blankWidth, gap, rule);
            if (where.score < std::numeric_limits<double>::max()) on = static_cast<int>(b);
        }
        if (on < 0) {
            const auto fits = std::lower_bound(blankLengths.begin(), blankLengths.end(), s.length);
            if (fits == blankLengths.end()) return {};
            const double length = *std::min(fits + longer, blankLengths.end() - 1);
            blanks.push_back({length, {{0, length, floor, floor}}, {}});
            where = BestOn(blanks.back(), s, blankWidth, gap, rule);
            if (!(where.score < std::numeric_limits<double>::max())) return {};
            on = static_cast<int>(blanks.size()) - 1;
        }
        const int t = where.turned ? 1 : 0;
        const double dx = where.left - s.minX[t];
        BlankState& b = blanks[static_cast<std::size_t>(on)];
        b.sky = Highest(b.sky, Moved(s.top[t], dx, where.lift));
        b.spans.push_back({where.left, where.left + s.length});
        places.push_back({static_cast<int>(i), on, where.turned, {dx, where.lift}});
    }
    return places;
}

}  // namespace bravik
