#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "mesh/hull_mesh.h"
#include "mesh/hull_model.h"
#include "mesh/mesh_check.h"
#include "mesh_hulls.h"

namespace bravik {
namespace {

// Distance from p to triangle abc (closest point by regions of the triangle).
double Distance(const Vec3& p, const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const double d1 = ab.dot(ap), d2 = ac.dot(ap);
    if (d1 <= 0 && d2 <= 0) return (p - a).norm();
    const Vec3 bp = p - b;
    const double d3 = ab.dot(bp), d4 = ac.dot(bp);
    if (d3 >= 0 && d4 <= d3) return (p - b).norm();
    const double vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return (p - (a + ab * (d1 / (d1 - d3)))).norm();
    const Vec3 cp = p - c;
    const double d5 = ab.dot(cp), d6 = ac.dot(cp);
    if (d6 >= 0 && d5 <= d6) return (p - c).norm();
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return (p - (a + ac * (d2 / (d2 - d6)))).norm();
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
        return (p - (b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6))))).norm();
    const double denom = 1 / (va + vb + vc);
    return (p - (a + ab * (vb * denom) + ac * (vc * denom))).norm();
}

TEST(ShellMesh, WallsAreTheThicknessAskedForAtSampledPoints) {
    // The 21-line hulls' first plank is narrower than the wall amidships
    // (8 mm full size, 0.4 mm at 1:20) and forward of about 60 % of the
    // length folds back under the bottom: line 2 runs inside and below the
    // first chine, up to 4 mm (0.2 mm at 1:20) outside the bottom's plane.
    // The inner skin passes such a plank by, so the wall is never thinner
    // there; measured from a point of the fold that stands outside the
    // planks on either side, it is thicker by as much as the point stands
    // out.
    struct Case {
        const char* name;
        double scale;
        int foldedPanel;  // -1: none
    };
    for (const auto& [name, scale, foldedPanel] :
         {Case{"default", 20, -1}, Case{"pram bow", 20, -1}, Case{"three lines", 10, -1}, Case{"21 lines", 20, 1},
          Case{"21 lines, pram bow", 20, 1}}) {
        SCOPED_TRACE(name);
        const auto hulls = mesh_test::Hulls();
        const HullDesign& d =
            std::find_if(hulls.begin(), hulls.end(), [&](const auto& h) { return h.name == name; })->design;
        const Mesh outer = HullModel(d, {ModelForm::solid, 2, scale});
        const Mesh shell = HullModel(d, {ModelForm::shell, 2, scale});
        EXPECT_EQ(CheckMesh(shell).Problem(), "");

        // The shell's triangles that are not the outer skin, each with a
        // bounding sphere to skip the far ones quickly.
        std::set<std::array<double, 3>> outside;
        for (const Vec3& v : outer.vertices) outside.insert({v.x(), v.y(), v.z()});
        struct Candidate {
            Vec3 a, b, c, centre;
            double radius;
        };
        std::vector<Candidate> wall;
        for (const MeshTriangle& s : shell.triangles) {
            int onOutside = 0;
            for (std::uint32_t v : s.v)
                onOutside +=
                    outside.count({shell.vertices[v].x(), shell.vertices[v].y(), shell.vertices[v].z()}) ? 1 : 0;
            if (onOutside == 3) continue;
            Candidate k{shell.vertices[s.v[0]], shell.vertices[s.v[1]], shell.vertices[s.v[2]], {}, 0};
            k.centre = (k.a + k.b + k.c) / 3;
            k.radius = std::max({(k.a - k.centre).norm(), (k.b - k.centre).norm(), (k.c - k.centre).norm()});
            wall.push_back(k);
        }

        // Points in the middle of the bottom and the lower planks, clear of the
        // sheer's rim and of the ends, every seventh triangle.
        const double length = 1000 * d.lineLength(0) / scale;
        int sampled = 0;
        double thinnest = 1e9, thickest = 0, thickestOnFold = 0;
        for (std::size_t i = 0; i < outer.triangles.size(); i += 7) {
            const MeshTriangle& t = outer.triangles[i];
            if (t.panel >= d.lastLine - 1) continue;
            const Vec3 p = (outer.vertices[t.v[0]] + outer.vertices[t.v[1]] + outer.vertices[t.v[2]]) / 3;
            if (p.x() < 0.2 * length || p.x() > 0.8 * length) continue;
            double nearest = 1e9;
            for (const Candidate& k : wall)
                if ((p - k.centre).norm() - k.radius < nearest) nearest = std::min(nearest, Distance(p, k.a, k.b, k.c));
            thinnest = std::min(thinnest, nearest);
            double& top = t.panel == foldedPanel ? thickestOnFold : thickest;
            top = std::max(top, nearest);
            ++sampled;
        }
        EXPECT_GT(sampled, 20);
        EXPECT_NEAR(thinnest, 2, 0.02);
        EXPECT_NEAR(thickest, 2, 0.02);
        EXPECT_LE(thickestOnFold, 2.2);
        std::printf("%-18s %d points, wall %.4f to %.4f mm, on the fold up to %.4f mm\n", name, sampled, thinnest,
                    thickest, thickestOnFold);
    }
}

TEST(ShellMesh, HoldsAboutTheSkinAreaTimesTheThickness) {
    const HullDesign d = testing::DefaultHull();
    const Mesh outer = HullModel(d, {ModelForm::solid, 2, 20});
    double skin = 0;
    for (const MeshTriangle& t : outer.triangles)
        if (t.panel != DeckPanel(d)) skin += AreaVector(outer, t).norm() / 2;
    const double material = CheckMesh(HullModel(d, {ModelForm::shell, 2, 20})).volume;
    // The inner skin is a little smaller than the outer one; the rim adds a little.
    EXPECT_NEAR(material, skin * 2, 0.03 * skin * 2);
}

}  // namespace
}  // namespace bravik
