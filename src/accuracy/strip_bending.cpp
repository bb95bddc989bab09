#include "accuracy/strip_bending.h"

#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace bravik {

namespace {

struct Vec {
    double x = 0, y = 0, z = 0;
};
Vec Sub(const Point3& a, const Point3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec Cross(const Vec& u, const Vec& v) { return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x}; }
double Dot(const Vec& u, const Vec& v) { return u.x * v.x + u.y * v.y + u.z * v.z; }
double Norm(const Vec& u) { return std::sqrt(Dot(u, u)); }

// Fold angles below this are flat: their radius would exceed any hull.
constexpr double kFlatFold = 1e-9;

// Radius across a fold of angle `fold` between two faces of widths h1 and h2
// over the edge.
double FoldRadius(double h1, double h2, double fold) { return (h1 + h2) / (4 * std::sin(fold / 2)); }

struct Triangle {
    std::array<int, 3> v;   // vertex ids: lower point i is 2i, upper point i is 2i + 1
    int quad = 0;
    Vec normal;             // not normalised; its length is twice the area
};

}  // namespace

std::vector<Bend> StripBends(const DevelopedStrip& s) {
    const int last = s.LastPoint();
    auto point = [&](int id) -> const Point3& { return id % 2 == 0 ? s.lower[id / 2] : s.upper[id / 2]; };

    // The development's own triangles, each in the quad's cyclic order
    // (lower q, lower q+1, upper q+1, upper q) so their normals agree.
    std::vector<Triangle> triangles;
    for (int q = 0; q < last; ++q) {
        const bool towardsBow = q >= s.startRung;
        const int usedLower = towardsBow ? q + 1 : q;
        const int usedUpper = towardsBow ? q : q + 1;
        const int cycle[4] = {2 * q, 2 * (q + 1), 2 * (q + 1) + 1, 2 * q + 1};
        const int dropFromLow = 2 * (usedUpper == q ? q + 1 : q) + 1;   // the upper point off the used diagonal
        const int dropFromUp = 2 * (usedLower == q ? q + 1 : q);        // the lower point off it
        for (int drop : {dropFromLow, dropFromUp}) {
            Triangle t;
            int n = 0;
            for (int id : cycle)
                if (id != drop) t.v[n++] = id;
            t.quad = q;
            t.normal = Cross(Sub(point(t.v[1]), point(t.v[0])), Sub(point(t.v[2]), point(t.v[0])));
            triangles.push_back(t);
        }
    }

    // Inner edges: those two triangles share.
    std::map<std::pair<int, int>, std::vector<int>> edges;
    for (int t = 0; t < static_cast<int>(triangles.size()); ++t)
        for (int e = 0; e < 3; ++e) {
            const int a = triangles[t].v[e], b = triangles[t].v[(e + 1) % 3];
            edges[{std::min(a, b), std::max(a, b)}].push_back(t);
        }

    std::vector<Bend> bends;
    for (const auto& [edge, faces] : edges) {
        if (faces.size() != 2) continue;
        const Triangle& t1 = triangles[faces[0]];
        const Triangle& t2 = triangles[faces[1]];
        const Point3& a = point(edge.first);
        const Point3& b = point(edge.second);
        const Vec e = Sub(b, a);
        const double length = Norm(e);
        const double n1 = Norm(t1.normal), n2 = Norm(t2.normal);
        if (length == 0 || n1 == 0 || n2 == 0) continue;   // collapsed ends carry no bend
        const double fold = std::atan2(Norm(Cross(t1.normal, t2.normal)), Dot(t1.normal, t2.normal));
        if (fold < kFlatFold) continue;

        // An edge running across the panel folds it along its length: the
        // curve then follows the face grain.
        const int q1 = t1.quad, q2 = t2.quad;
        Vec along{};
        for (int q : {q1, q2}) {
            const Vec dl = Sub(s.lower[q + 1], s.lower[q]);
            const Vec du = Sub(s.upper[q + 1], s.upper[q]);
            along = {along.x + dl.x + du.x, along.y + dl.y + du.y, along.z + dl.z + du.z};
        }
        const double alongNorm = Norm(along);
        const bool acrossPanel = alongNorm == 0 || std::abs(Dot(e, along)) < std::sqrt(0.5) * length * alongNorm;

        Bend bend;
        bend.radius = FoldRadius(n1 / length, n2 / length, fold);
        bend.pointIndex = std::min(edge.first / 2, edge.second / 2);
        bend.x = (a.x + b.x) / 2;
        bend.direction = acrossPanel ? BendDirection::AlongGrain : BendDirection::AcrossGrain;
        bends.push_back(bend);
    }
    return bends;
}

std::vector<Bend> ProfileBends(const std::vector<Point3>& p, BendDirection direction) {
    std::vector<Bend> bends;
    for (int j = 1; j + 1 < static_cast<int>(p.size()); ++j) {
        const double ax = p[j].x - p[j - 1].x, az = p[j].z - p[j - 1].z;
        const double bx = p[j + 1].x - p[j].x, bz = p[j + 1].z - p[j].z;
        const double la = std::hypot(ax, az), lb = std::hypot(bx, bz);
        if (la == 0 || lb == 0) continue;
        const double turn = std::abs(std::atan2(ax * bz - az * bx, ax * bx + az * bz));
        if (turn < kFlatFold) continue;
        bends.push_back({FoldRadius(la, lb, turn), j, p[j].x, direction});
    }
    return bends;
}

}  // namespace bravik
