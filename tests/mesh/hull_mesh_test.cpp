#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/error.h"
#include "geometry/hydrostatics.h"
#include "mesh/hull_mesh.h"
#include "mesh/mesh_check.h"
#include "mesh_hulls.h"
#include "mesh_volume.h"

namespace bravik {
namespace {

// Volume of the hull between the transom station X = 0 and the bow station
// X = hull length, by the hydrostatic integration under a waterline above the
// sheer everywhere.
double HydrostaticVolume(HullDesign d) {
    d.pitchAngle = 0;
    return SolveWaterlineForZ(d, 1000).V;
}

TEST(HullMesh, IsAClosedOutwardSolidWhoseVolumeAgreesWithTheHydrostatics) {
    for (const auto& [name, d] : mesh_test::Hulls()) {
        SCOPED_TRACE(name);
        const Mesh m = BuildHullMesh(d);
        const MeshCheck c = CheckMesh(m);
        EXPECT_EQ(c.Problem(), "");
        EXPECT_GT(c.volume, 0);

        // The hydrostatics count only what lies between the keel's two ends.
        const double between = mesh_test::VolumeBetween(m, 0, d.lineLength(0));
        const double hydro = HydrostaticVolume(d);
        // Forward of the maximum beam the bottom's straight generators run
        // skewed (keel advance) and the mesh follows them, where the
        // hydrostatics take a straight keel-to-chine chord at each station.
        // The few litres this makes are a larger share of a bottom alone.
        EXPECT_NEAR(between, hydro, (name == "bottom only" ? 0.02 : 0.01) * hydro);
        std::printf("%-55s %6zu triangles  solid %.4f m3  within the keel %.4f m3  hydrostatics %.4f m3  (%+.3f %%)\n",
                    name.c_str(), m.triangles.size(), c.volume, between, hydro, 100 * (between - hydro) / hydro);
    }
}

TEST(HullMesh, BoxHasItsExactVolumeAndEveryPanel) {
    const Mesh m = BuildHullMesh(mesh_test::Box(4, 1.5, 0.5));
    const MeshCheck c = CheckMesh(m);
    EXPECT_EQ(c.Problem(), "");
    EXPECT_NEAR(c.volume, 4 * 1.5 * 0.5, 1e-12);
    // bottom, plank 1, transom, bow plate, deck: each has triangles of its own.
    ASSERT_EQ(m.panels.size(), 5u);
    std::vector<int> perPanel(m.panels.size());
    for (const MeshTriangle& t : m.triangles) ++perPanel[t.panel];
    for (std::size_t p = 0; p < perPanel.size(); ++p) EXPECT_GT(perPanel[p], 0) << m.panels[p].name;
    EXPECT_EQ(m.panels[2].name, "transom");
    EXPECT_EQ(m.panels[3].name, "bow plate");
    EXPECT_EQ(m.panels[4].name, "deck");
}

TEST(HullMesh, PanelsTakeTheirUpperLinesColour) {
    const HullDesign d = testing::DefaultHull();
    const Mesh m = BuildHullMesh(d);
    ASSERT_EQ(m.panels.size(), static_cast<std::size_t>(d.lastLine + 3));
    EXPECT_EQ(m.panels[0].name, "bottom");
    EXPECT_EQ(m.panels[0].colour, static_cast<Colour>(d.lineColour(1)));
    EXPECT_EQ(m.panels[2].name, "plank 2");
    EXPECT_EQ(m.panels[2].colour, static_cast<Colour>(d.lineColour(3)));
    EXPECT_EQ(m.panels[static_cast<std::size_t>(BowPanel(d))].name, "stem");
}

TEST(HullMesh, RefusesLinesThatAreNotComputed) {
    HullDesign d = testing::DefaultHull();
    d.Z(3, 40) = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(BuildHullMesh(d), BravikError);
    HullDesign none;
    none.lastLine = 0;
    EXPECT_THROW(BuildHullMesh(none), BravikError);
}

// A tetrahedron and ways of breaking it.
Mesh Tetrahedron() {
    Mesh m;
    m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    m.triangles = {{{0, 2, 1}}, {{0, 1, 3}}, {{0, 3, 2}}, {{1, 2, 3}}};
    m.panels = {{"all", 0}};
    return m;
}

TEST(MeshCheck, FindsEachFault) {
    const Mesh sound = Tetrahedron();
    EXPECT_EQ(CheckMesh(sound).Problem(), "");
    EXPECT_NEAR(CheckMesh(sound).volume, 1.0 / 6, 1e-15);

    Mesh open = sound;
    open.triangles.pop_back();
    EXPECT_EQ(CheckMesh(open).openEdges, 3u);

    Mesh flipped = sound;
    std::swap(flipped.triangles[3].v[1], flipped.triangles[3].v[2]);
    EXPECT_EQ(CheckMesh(flipped).misorientedEdges, 3u);

    Mesh inward = sound;
    for (auto& t : inward.triangles) std::swap(t.v[1], t.v[2]);
    EXPECT_NE(CheckMesh(inward).Problem().find("inward"), std::string::npos);

    Mesh flat = sound;
    flat.vertices[3] = {0.5, 0.5, 0};
    EXPECT_GT(CheckMesh(flat).degenerateTriangles, 0u);

    Mesh doubled = sound;
    doubled.triangles.push_back(doubled.triangles[0]);
    EXPECT_EQ(CheckMesh(doubled).overusedEdges, 3u);

    Mesh nan = sound;
    nan.vertices[1].x() = std::numeric_limits<double>::infinity();
    EXPECT_NE(CheckMesh(nan).Problem(), "");
}

}  // namespace
}  // namespace bravik
