#include "accuracy/strip_bending.h"

#include <algorithm>
#include <array>
#include <cmath>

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
    std::array<int, 3> v;  // vertex ids: lower point i is 2i, upper point i is 2i + 1
    int quad = 0;
    Vec normal;  // not normalised; its length is twice the area
};

}  // namespace

std::vector<Bend> StripBends(const DevelopedStrip& s) {
    const int last = s.LastPoint();
    auto point = [&](int id) -> const Point3& { return id % 2 == 0 ? s.lower[id / 2] : s.upper[id / 2]; };

    // The development's own triangles, two per quad q: triangles[2q] holds
    // both lower points, triangles[2q + 1] both upper points, each in the
    // quad's cyclic order (lower q, lower q+1, upper q+1, upper q) so their
    // normals agree.
    std::vector<Triangle> triangles;
    triangles.reserve(static_cast<std::size_t>(2 * last));
    for (int q = 0; q < last; ++q) {
        const bool towardsBow = q >= s.startRung;
        const int cycle[4] = {2 * q, 2 * (q + 1), 2 * (q + 1) + 1, 2 * q + 1};
        // Each triangle leaves out the corner off the used diagonal on the
        // other edge: towards the bow that diagonal is lower q+1 to upper q.
        const int dropFromLow = towardsBow ? 2 * (q + 1) + 1 : 2 * q + 1;
        const int dropFromUp = towardsBow ? 2 * q : 2 * (q + 1);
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

    // Inner edges and the two triangles on either side: the used diagonal of
    // each quad, and each inner rung between the triangles of the quads on
    // both sides that hold it (towards the bow rung q lies in the quad's
    // lower triangle and rung q+1 in its upper one; towards the stern the
    // other way round).
    struct InnerEdge {
        int a, b, t1, t2;
    };
    std::vector<InnerEdge> edges;
    edges.reserve(static_cast<std::size_t>(2 * last));
    for (int q = 0; q < last; ++q) {
        const bool towardsBow = q >= s.startRung;
        edges.push_back({towardsBow ? 2 * (q + 1) : 2 * q, towardsBow ? 2 * q + 1 : 2 * (q + 1) + 1, 2 * q, 2 * q + 1});
        if (q + 1 < last) {
            const bool nextTowardsBow = q + 1 >= s.startRung;
            const int here = 2 * q + (towardsBow ? 1 : 0);
            const int there = 2 * (q + 1) + (nextTowardsBow ? 0 : 1);
            edges.push_back({2 * (q + 1), 2 * (q + 1) + 1, here, there});
        }
    }

    std::vector<Bend> bends;
    for (const InnerEdge& edge : edges) {
        const Triangle& t1 = triangles[static_cast<std::size_t>(edge.t1)];
        const Triangle& t2 = triangles[static_cast<std::size_t>(edge.t2)];
        const Point3& a = point(edge.a);
        const Point3& b = point(edge.b);
        const Vec e = Sub(b, a);
        const double length = Norm(e);
        const double n1 = Norm(t1.normal), n2 = Norm(t2.normal);
        if (length == 0 || n1 == 0 || n2 == 0) continue;  // collapsed ends carry no bend
        const double fold = std::atan2(Norm(Cross(t1.normal, t2.normal)), Dot(t1.normal, t2.normal));
        if (fold < kFlatFold) continue;

        // An edge running across the panel folds it along its length: the
        // curve then follows the face grain.
        Vec along{};
        for (int q : {t1.quad, t2.quad}) {
            const Vec dl = Sub(s.lower[q + 1], s.lower[q]);
            const Vec du = Sub(s.upper[q + 1], s.upper[q]);
            along = {along.x + dl.x + du.x, along.y + dl.y + du.y, along.z + dl.z + du.z};
        }
        const double alongNorm = Norm(along);
        const bool acrossPanel = alongNorm == 0 || std::abs(Dot(e, along)) < std::sqrt(0.5) * length * alongNorm;

        Bend bend;
        bend.radius = FoldRadius(n1 / length, n2 / length, fold);
        bend.pointIndex = std::min(edge.a / 2, edge.b / 2);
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
