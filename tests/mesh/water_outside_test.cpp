#include "mesh/water_outside.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "mesh/hull_mesh.h"
#include "mesh_hulls.h"

namespace bravik {
namespace {

// Whether (x, y) on the plane Z = z lies inside the closed mesh: an odd
// number of `faces` above the point on the vertical through it (`faces`:
// those of the mesh that reach the vertical's X).
bool InsideHull(const Mesh& m, const std::vector<const MeshTriangle*>& faces, double x, double y, double z) {
    int crossings = 0;
    for (const MeshTriangle* t : faces) {
        const Vec3 &a = m.vertices[t->v[0]], &b = m.vertices[t->v[1]], &c = m.vertices[t->v[2]];
        const double det = (b.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (b.y() - a.y());
        if (det == 0) continue;
        const double u = ((x - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (y - a.y())) / det;
        const double v = ((b.x() - a.x()) * (y - a.y()) - (x - a.x()) * (b.y() - a.y())) / det;
        if (u < 0 || v < 0 || u + v > 1) continue;
        if (a.z() + u * (b.z() - a.z()) + v * (c.z() - a.z()) > z) ++crossings;
    }
    return crossings % 2 == 1;
}

// Whether (x, y) lies in the convex quad q (in plan).
bool InQuad(const std::array<Vec3, 4>& q, double x, double y) {
    bool left = false, right = false;
    for (std::size_t k = 0; k < 4; ++k) {
        const Vec3 &a = q[k], &b = q[(k + 1) % 4];
        if (a.x() == b.x() && a.y() == b.y()) continue;
        const double side = (b.x() - a.x()) * (y - a.y()) - (b.y() - a.y()) * (x - a.x());
        (side > 0 ? left : right) = true;
    }
    return !(left && right);
}

TEST(WaterOutside, CoversTheRectangleOnceOutsideTheHullAndNeverInside) {
    // The waterline of the pitched case runs from the chine aft to high on
    // the planks forward; the last one lies wholly under the keel.
    struct Case {
        const char* hull;
        WaterPlane water;
        bool crossesTheHull;
    };
    for (const auto& [name, water, crossesTheHull] :
         {Case{"default", {0.0, 0}, true}, Case{"default", {-0.1, 0.05}, true}, Case{"pram bow", {0.1, -0.02}, true},
          Case{"default", {-0.5, 0}, false}}) {
        SCOPED_TRACE(std::string(name) + " at " + std::to_string(water.z));
        const auto hulls = mesh_test::Hulls();
        const Mesh hull = BuildHullMesh(
            std::find_if(hulls.begin(), hulls.end(), [&](const auto& h) { return h.name == name; })->design);
        const WaterExtent e{{-1, -1.5}, {7, 1.5}, 16};
        const auto cells = WaterOutside(hull, water, e);
        int inside = 0;
        for (int i = 0; i < 120; ++i) {
            const double x = e.lo.x() + (e.hi.x() - e.lo.x()) * (i + 0.371) / 120;
            const double z = water.z + x * std::tan(water.pitch);
            std::vector<const MeshTriangle*> faces;
            for (const MeshTriangle& t : hull.triangles) {
                const auto [lo, hi] =
                    std::minmax({hull.vertices[t.v[0]].x(), hull.vertices[t.v[1]].x(), hull.vertices[t.v[2]].x()});
                if (lo <= x && x <= hi) faces.push_back(&t);
            }
            std::vector<const std::array<Vec3, 4>*> column;
            for (const auto& q : cells)
                if (std::min(q[0].x(), q[3].x()) <= x && x <= std::max(q[1].x(), q[2].x())) column.push_back(&q);
            for (int j = 0; j < 50; ++j) {
                const double y = e.lo.y() + (e.hi.y() - e.lo.y()) * (j + 0.529) / 50;
                const bool wet = !InsideHull(hull, faces, x, y, z);
                inside += wet ? 0 : 1;
                const auto covering = std::count_if(column.begin(), column.end(),
                                                    [&](const std::array<Vec3, 4>* q) { return InQuad(*q, x, y); });
                ASSERT_EQ(covering, wet ? 1 : 0) << "at " << x << ", " << y;
            }
        }
        EXPECT_EQ(inside > 100, crossesTheHull);
        for (const auto& q : cells)
            for (const Vec3& p : q) EXPECT_NEAR(p.z(), water.z + p.x() * std::tan(water.pitch), 1e-12);
    }
}

}  // namespace
}  // namespace bravik
