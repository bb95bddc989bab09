/*
 * Builds and combines lower and upper envelopes of outlines. SignedLower cuts the x range at every
 * corner, so each interval holds only straight edges, and AppendLowest traces the lowest of them;
 * an upper envelope is the same work done on negated heights. Moved, Turned and Highest reshape or
 * merge envelopes. LiftOnto and AreaBetween compare one envelope lying on another by walking both
 * in x order, so each envelope must keep its pieces sorted left to right.
 */
#include "nesting/outline_envelope.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bravik {

namespace {

// Returns the stored heights at the ends exactly, so neighbouring pieces meet without
// interpolation rounding.
double At(const EnvelopePiece& p, double x) {
    if (x == p.x0) return p.y0;
    if (x == p.x1) return p.y1;
    return p.y0 + (p.y1 - p.y0) * (x - p.x0) / (p.x1 - p.x0);
}

// A line over one interval, by its heights at the interval's two ends.
struct Line {
    double ya = 0, yb = 0;
};

// The lowest of the lines over [a, b], appended as pieces: from the line
// lowest at a, each time on to the line that crosses below it first.
void AppendLowest(const std::vector<Line>& lines, double a, double b, Envelope& out) {
    // The start is the line lowest at a, with ties going to the line lower at b, which is the one
    // that stays lowest just after a.
    std::size_t cur = 0;
    for (std::size_t k = 1; k < lines.size(); ++k)
        if (lines[k].ya < lines[cur].ya || (lines[k].ya == lines[cur].ya && lines[k].yb < lines[cur].yb)) cur = k;
    double t = 0;
    while (true) {
        std::size_t next = cur;
        double u = 1;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (!(lines[k].yb < lines[cur].yb)) continue;
            const double da = lines[k].ya - lines[cur].ya, db = lines[k].yb - lines[cur].yb;
            const double cross = da / (da - db);
            // Each step moves to a line ending strictly lower at b, so the walk ends; the earliest
            // crossing after t is the one taken.
            if (cross > t && cross < u) {
                u = cross;
                next = k;
            }
        }
        const Line& l = lines[cur];
        const double x0 = a + t * (b - a), x1 = u == 1 ? b : a + u * (b - a);
        if (x1 > x0) out.push_back({x0, x1, l.ya + t * (l.yb - l.ya), l.yb + (1 - u) * (l.ya - l.yb)});
        if (next == cur) return;
        cur = next;
        t = u;
    }
}

// The lower envelope of the outlines' edges with every height times `sign`
// (so that -1 gives the upper envelope, negated).
Envelope SignedLower(const std::vector<std::vector<Point2>>& outlines, double sign) {
    struct Edge {
        Point2 p, q;  // p.x < q.x
    };
    std::vector<Edge> edges;
    std::vector<double> xs;
    for (const std::vector<Point2>& o : outlines)
        for (std::size_t i = 0; i < o.size(); ++i) {
            Point2 p = o[i], q = o[(i + 1) % o.size()];
            p.y *= sign;
            q.y *= sign;
            xs.push_back(p.x);
            // The x of an upright edge is still recorded, so intervals break there and the pieces
            // on either side may meet at different heights.
            if (p.x == q.x) continue;  // upright: the pieces on either side meet there
            if (q.x < p.x) std::swap(p, q);
            edges.push_back({p, q});
        }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());

    Envelope out;
    std::vector<Line> lines;
    // No edge starts or ends strictly inside an interval between neighbouring corner xs, so each
    // spanning edge is one straight line across it. An interval that no edge spans, such as a gap
    // between outlines, adds no piece.
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        const double a = xs[i], b = xs[i + 1];
        lines.clear();
        for (const Edge& e : edges)
            if (e.p.x <= a && e.q.x >= b) {
                const double slope = (e.q.y - e.p.y) / (e.q.x - e.p.x);
                lines.push_back({a == e.p.x ? e.p.y : e.p.y + slope * (a - e.p.x),
                                 b == e.q.x ? e.q.y : e.p.y + slope * (b - e.p.x)});
            }
        if (!lines.empty()) AppendLowest(lines, a, b, out);
    }
    return out;
}

Envelope Negated(Envelope e) {
    for (EnvelopePiece& p : e) {
        p.y0 = -p.y0;
        p.y1 = -p.y1;
    }
    return e;
}

// Calls f(lo, hi, piece of a, piece of b) for every interval where both are defined.
template <class F>
void ForCommon(const Envelope& a, const Envelope& b, F f) {
    // Advances whichever piece ends first, so each overlap of the two sorted lists is visited
    // once.
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const double lo = std::max(a[i].x0, b[j].x0), hi = std::min(a[i].x1, b[j].x1);
        if (lo < hi) f(lo, hi, a[i], b[j]);
        if (a[i].x1 < b[j].x1)
            ++i;
        else
            ++j;
    }
}

// Appends the piece, joined to the last one when it goes on along the same line.
void Append(Envelope& out, EnvelopePiece p) {
    if (!out.empty()) {
        EnvelopePiece& last = out.back();
        if (last.x1 == p.x0 && last.y1 == p.y0) {
            const double s0 = (last.y1 - last.y0) / (last.x1 - last.x0), s1 = (p.y1 - p.y0) / (p.x1 - p.x0);
            if (std::abs(s0 - s1) <= 1e-12 * std::max(1.0, std::abs(s0))) {
                last.y1 = At(p, p.x1);
                last.x1 = p.x1;
                return;
            }
        }
    }
    out.push_back(p);
}

}  // namespace

Envelope LowerEnvelope(const std::vector<std::vector<Point2>>& outlines) { return SignedLower(outlines, 1); }

Envelope UpperEnvelope(const std::vector<std::vector<Point2>>& outlines) { return Negated(SignedLower(outlines, -1)); }

Envelope Moved(Envelope e, double dx, double dy) {
    for (EnvelopePiece& p : e) p = {p.x0 + dx, p.x1 + dx, p.y0 + dy, p.y1 + dy};
    return e;
}

Envelope Turned(const Envelope& e) {
    Envelope out;
    // Turning maps (x, y) to (−x, −y), which swaps left and right; walking backwards and swapping
    // each piece's ends keeps the pieces sorted with x0 < x1.
    for (auto p = e.rbegin(); p != e.rend(); ++p) out.push_back({-p->x1, -p->x0, -p->y1, -p->y0});
    return out;
}

Envelope Highest(const Envelope& a, const Envelope& b) {
    std::vector<double> xs;
    for (const Envelope* e : {&a, &b})
        for (const EnvelopePiece& p : *e) {
            xs.push_back(p.x0);
            xs.push_back(p.x1);
        }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());

    Envelope out;
    std::size_t i = 0, j = 0;
    for (std::size_t k = 0; k + 1 < xs.size(); ++k) {
        const double lo = xs[k], hi = xs[k + 1];
        while (i < a.size() && a[i].x1 <= lo) ++i;
        while (j < b.size() && b[j].x1 <= lo) ++j;
        const bool inA = i < a.size() && a[i].x0 <= lo, inB = j < b.size() && b[j].x0 <= lo;
        if (!inA && !inB) continue;
        if (!inB || !inA) {
            const EnvelopePiece& p = inA ? a[i] : b[j];
            Append(out, {lo, hi, At(p, lo), At(p, hi)});
            continue;
        }
        const double a0 = At(a[i], lo), a1 = At(a[i], hi), b0 = At(b[j], lo), b1 = At(b[j], hi);
        const double d0 = a0 - b0, d1 = a1 - b1;
        // When the difference changes sign, the interval is split at the crossing. With a0 = a1 =
        // 0 against b0 = 1 and b1 = −1, x falls at the middle and y = 0.
        if ((d0 < 0 && d1 > 0) || (d0 > 0 && d1 < 0)) {
            const double x = lo + (hi - lo) * d0 / (d0 - d1);
            const double y = a0 + (a1 - a0) * (x - lo) / (hi - lo);
            if (x > lo && x < hi) {
                Append(out, {lo, x, std::max(a0, b0), y});
                Append(out, {x, hi, y, std::max(a1, b1)});
                continue;
            }
        }
        // Without a crossing inside, one envelope is at least as high at both ends, and the sign
        // of d0 + d1 picks it.
        Append(out, {lo, hi, d0 + d1 >= 0 ? a0 : b0, d0 + d1 >= 0 ? a1 : b1});
    }
    return out;
}

double LiftOnto(const Envelope& floor, const Envelope& bottom) {
    double lift = std::numeric_limits<double>::lowest();
    ForCommon(floor, bottom, [&](double lo, double hi, const EnvelopePiece& f, const EnvelopePiece& b) {
        // The pieces are straight, so the greatest gap on an interval lies at one of its ends.
        lift = std::max({lift, At(f, lo) - At(b, lo), At(f, hi) - At(b, hi)});
    });
    return lift;
}

double AreaBetween(const Envelope& floor, const Envelope& bottom) {
    double area = 0;
    ForCommon(floor, bottom, [&](double lo, double hi, const EnvelopePiece& f, const EnvelopePiece& b) {
        // The trapezoid rule is exact for straight pieces; stretches where bottom lies under floor
        // count as negative area.
        area += (hi - lo) * (At(b, lo) - At(f, lo) + At(b, hi) - At(f, hi)) / 2;
    });
    return area;
}

}  // namespace bravik
