#include "mesh/water_outside.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace bravik {

namespace {

using Vec2 = Eigen::Vector2d;

struct Segment {
    Vec2 a, b;  // a.x() < b.x()
};

// The hull's waterline section in plan: one segment for every triangle the
// plane crosses. A corner on the plane counts as below it, so each crossing
// triangle gives exactly one segment and the segments close into loops; a
// crossing point is found from the edge's lower-numbered end, so the two
// triangles along an edge agree on it to the last bit.
std::vector<Segment> Section(const Mesh& hull, const WaterPlane& w) {
    const double tanPitch = std::tan(w.pitch);
    std::vector<double> above(hull.vertices.size());
    for (std::size_t v = 0; v < hull.vertices.size(); ++v)
        above[v] = hull.vertices[v].z() - (w.z + hull.vertices[v].x() * tanPitch);
    auto crossing = [&](std::uint32_t p, std::uint32_t q) {
        if (p > q) std::swap(p, q);
        const Vec3& a = hull.vertices[p];
        const Vec3 x = a + (hull.vertices[q] - a) * (above[p] / (above[p] - above[q]));
        return Vec2(x.x(), x.y());
    };
    std::vector<Segment> out;
    for (const MeshTriangle& t : hull.triangles) {
        std::vector<Vec2> ends;
        for (int j = 0; j < 3; ++j) {
            const std::uint32_t p = t.v[j], q = t.v[(j + 1) % 3];
            if ((above[p] > 0) != (above[q] > 0)) ends.push_back(crossing(p, q));
        }
        if (ends.size() != 2 || ends[0].x() == ends[1].x()) continue;  // an upright piece spans no width
        if (ends[0].x() > ends[1].x()) std::swap(ends[0], ends[1]);
        out.push_back({ends[0], ends[1]});
    }
    return out;
}

double YAt(const Segment& s, double x) {
    if (x <= s.a.x()) return s.a.y();
    if (x >= s.b.x()) return s.b.y();
    return s.a.y() + (s.b.y() - s.a.y()) * (x - s.a.x()) / (s.b.x() - s.a.x());
}

}  // namespace

// The section is cut into columns at every segment end: within a column
// each segment it crosses is straight from side to side, and the segments,
// sorted across, bound the water and the hull in turn (the water first).
// Within each grid column only a band from the grid line below the section
// to the grid line above it is cut so; the cells above and below the band
// stay whole.
std::vector<std::array<Vec3, 4>> WaterOutside(const Mesh& hull, const WaterPlane& w, const WaterExtent& e) {
    const double tanPitch = std::tan(w.pitch);
    auto at = [&](double x, double y) { return Vec3(x, y, w.z + x * tanPitch); };
    const int n = std::max(e.cells, 1);
    std::vector<double> gx(static_cast<std::size_t>(n) + 1), gy(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        gx[static_cast<std::size_t>(i)] = e.lo.x() + (e.hi.x() - e.lo.x()) * i / n;
        gy[static_cast<std::size_t>(i)] = e.lo.y() + (e.hi.y() - e.lo.y()) * i / n;
    }
    const std::vector<Segment> section = Section(hull, w);
    std::vector<std::array<Vec3, 4>> out;
    auto quad = [&](double xa, double xb, double loA, double loB, double hiA, double hiB) {
        if (hiA - loA <= 0 && hiB - loB <= 0) return;
        out.push_back({at(xa, loA), at(xb, loB), at(xb, hiB), at(xa, hiA)});
    };

    for (std::size_t c = 0; c < gx.size() - 1; ++c) {
        const double xa = gx[c], xb = gx[c + 1];
        std::vector<const Segment*> here;
        std::vector<double> cuts = {xa, xb};
        double yMin = INFINITY, yMax = -INFINITY;
        for (const Segment& s : section) {
            if (s.b.x() <= xa || s.a.x() >= xb) continue;
            here.push_back(&s);
            for (const Vec2& p : {s.a, s.b})
                if (p.x() > xa && p.x() < xb) cuts.push_back(p.x());
            for (double x : {std::max(s.a.x(), xa), std::min(s.b.x(), xb)}) {
                yMin = std::min(yMin, YAt(s, x));
                yMax = std::max(yMax, YAt(s, x));
            }
        }
        // The band: grid rows from the line below the section to the line above it.
        std::size_t rowLo = gy.size() - 1, rowHi = 0;
        if (!here.empty()) {
            rowLo = static_cast<std::size_t>(std::upper_bound(gy.begin(), gy.end(), yMin) - gy.begin());
            rowLo = rowLo == 0 ? 0 : rowLo - 1;
            rowHi = static_cast<std::size_t>(std::lower_bound(gy.begin(), gy.end(), yMax) - gy.begin());
            rowHi = std::min(rowHi, gy.size() - 1);
            rowLo = std::min(rowLo, rowHi);
        }
        for (std::size_t r = 0; r + 1 < gy.size(); ++r)
            if (here.empty() || r + 1 <= rowLo || r >= rowHi) quad(xa, xb, gy[r], gy[r], gy[r + 1], gy[r + 1]);
        if (here.empty()) continue;

        const double bandLo = gy[rowLo], bandHi = gy[rowHi];
        std::sort(cuts.begin(), cuts.end());
        cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
            const double ca = cuts[k], cb = cuts[k + 1], mid = (ca + cb) / 2;
            std::vector<const Segment*> across;
            for (const Segment* s : here)
                if (s->a.x() <= ca && s->b.x() >= cb) across.push_back(s);
            std::sort(across.begin(), across.end(),
                      [&](const Segment* p, const Segment* q) { return YAt(*p, mid) < YAt(*q, mid); });
            // Water below the first segment, between the second and third, ...
            double loA = bandLo, loB = bandLo;
            for (std::size_t j = 0; j < across.size(); j += 2) {
                const double a = std::clamp(YAt(*across[j], ca), bandLo, bandHi);
                const double b = std::clamp(YAt(*across[j], cb), bandLo, bandHi);
                quad(ca, cb, loA, loB, a, b);
                if (j + 1 >= across.size()) {
                    loA = loB = bandHi;  // an odd count: the section is not closed here
                    break;
                }
                loA = std::clamp(YAt(*across[j + 1], ca), bandLo, bandHi);
                loB = std::clamp(YAt(*across[j + 1], cb), bandLo, bandHi);
            }
            quad(ca, cb, loA, loB, bandHi, bandHi);
        }
    }
    return out;
}

}  // namespace bravik
