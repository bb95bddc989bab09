#include <gtest/gtest.h>

#include <algorithm>

#include "mesh/hull_view.h"
#include "mesh/view_svg.h"
#include "mesh_hulls.h"

namespace bravik {
namespace {

struct Extent {
    double width = 0, height = 0;
};

// The drawn hull's extent in pixels (faces only), checking every primitive
// lies in the picture and the order runs from back to front.
Extent Drawn(const std::vector<ViewPrimitive>& v, int w, int h) {
    double xLo = 1e9, xHi = -1e9, yLo = 1e9, yHi = -1e9;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i) {
            EXPECT_LE(v[i - 1].depth, v[i].depth);
        }
        if (v[i].corners != 3) continue;
        for (int k = 0; k < 3; ++k) {
            EXPECT_TRUE(v[i].p[k].x() >= 0 && v[i].p[k].x() <= w && v[i].p[k].y() >= 0 && v[i].p[k].y() <= h);
            xLo = std::min(xLo, v[i].p[k].x());
            xHi = std::max(xHi, v[i].p[k].x());
            yLo = std::min(yLo, v[i].p[k].y());
            yHi = std::max(yHi, v[i].p[k].y());
        }
    }
    return {xHi - xLo, yHi - yLo};
}

TEST(HullView, PresetViewsShowTheHullsProportionsInsideThePicture) {
    const HullDesign d = testing::DefaultHull();
    const HullScene s = MakeHullScene(d);
    Vec3 lo = Vec3::Constant(1e9), hi = Vec3::Constant(-1e9);
    for (const Vec3& p : s.mesh.vertices) {
        lo = lo.cwiseMin(p);
        hi = hi.cwiseMax(p);
    }
    const Vec3 box = hi - lo;
    const int w = 1200, h = 800;
    const Extent profile = Drawn(ProjectScene(s, PresetCamera(ViewPreset::profile), w, h), w, h);
    EXPECT_NEAR(profile.width / profile.height, box.x() / box.z(), 0.01 * box.x() / box.z());
    const Extent plan = Drawn(ProjectScene(s, PresetCamera(ViewPreset::plan), w, h), w, h);
    EXPECT_NEAR(plan.width / plan.height, box.x() / box.y(), 0.01 * box.x() / box.y());
    const Extent body = Drawn(ProjectScene(s, PresetCamera(ViewPreset::bodyPlan), w, h), w, h);
    EXPECT_NEAR(body.width / body.height, box.y() / box.z(), 0.01 * box.y() / box.z());

    // The hull is open: every face but the deck's is drawn, and from above the
    // inside shows in its own darker wood (red well above blue).
    const auto deckFaces = std::count_if(s.mesh.triangles.begin(), s.mesh.triangles.end(),
                                         [&](const MeshTriangle& t) { return t.panel == s.deckPanel; });
    ASSERT_GT(deckFaces, 0);
    auto inside = [](const ViewPrimitive& p) {
        return p.corners == 3 && int(p.colour & 255) - int((p.colour >> 16) & 255) > 36;
    };
    for (const ViewPreset preset : {ViewPreset::plan, ViewPreset::profile}) {
        const auto v = ProjectScene(s, PresetCamera(preset), w, h);
        EXPECT_EQ(std::count_if(v.begin(), v.end(), [](const ViewPrimitive& p) { return p.corners == 3; }),
                  static_cast<std::ptrdiff_t>(s.mesh.triangles.size()) - deckFaces);
        if (preset == ViewPreset::plan) {
            EXPECT_GT(std::count_if(v.begin(), v.end(), inside), deckFaces);
        }
    }
}

TEST(HullView, ShowsTheWaterPlaneAndTheLinesOnlyWhenAsked) {
    const HullDesign d = testing::DefaultHull();
    auto count = [](const std::vector<ViewPrimitive>& v, int corners) {
        return std::count_if(v.begin(), v.end(), [&](const ViewPrimitive& p) { return p.corners == corners; });
    };
    const auto dry = ProjectScene(MakeHullScene(d), ViewCamera{}, 600, 400);
    const auto wet = ProjectScene(MakeHullScene(d, WaterPlane{0.2, 0.01}), ViewCamera{}, 600, 400);
    EXPECT_EQ(count(dry, 4), 0);
    EXPECT_GT(count(wet, 4), 0);
    EXPECT_GT(count(dry, 2), 0);  // the lines
    // The water is drawn in one go: after every face under it, before every
    // face above it (cut along it where a face crosses it), so no face seen
    // through the open top is ever painted over with water.
    for (const ViewPreset preset : {ViewPreset::plan, ViewPreset::perspective, ViewPreset::bodyPlan}) {
        const auto v = ProjectScene(MakeHullScene(d, WaterPlane{0.05, 0.01}), PresetCamera(preset), 600, 400);
        auto water = [](const ViewPrimitive& p) { return p.corners == 4; };
        const auto first = std::find_if(v.begin(), v.end(), water);
        const auto last = std::find_if(v.rbegin(), v.rend(), water).base();
        EXPECT_TRUE(std::all_of(first, last, water));
        EXPECT_GT(count({v.begin(), first}, 3), 0);
        EXPECT_GT(count({last, v.end()}, 3), 0);
    }
    const std::string svg = ViewSvg(wet, 600, 400);
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    EXPECT_NE(svg.find("fill-opacity"), std::string::npos);
}

}  // namespace
}  // namespace bravik
