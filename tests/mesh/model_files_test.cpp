/*
 * Checks hull model files against outside readers and the writer's own report: STL must pass
 * admesh as one closed solid with the reported facet count and volume, and OBJ and GLB must load
 * in assimp with every face and one mesh per panel. A failed write must leave an earlier file as
 * it was and nothing beside it, and option parsing must refuse bad values. Each test writes into a
 * temporary folder of its own. RunCommand captures a reader's output, and Field pulls labelled
 * numbers out of it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <regex>
#include <string>

#include "app/error.h"
#include "files/atomic_file.h"
#include "mesh/hull_mesh.h"
#include "mesh/hull_model.h"
#include "mesh/mesh_check.h"
#include "mesh/model_export.h"
#include "mesh_hulls.h"

namespace bravik {
namespace {

namespace fs = std::filesystem;

// Named after the running test, so tests never share files; create_directories leaves an existing
// folder and its contents in place.
fs::path Folder() {
    const fs::path dir =
        fs::temp_directory_path() /
        ("bravik-model-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(dir);
    return dir;
}

// Runs a command and returns what it printed (both streams) and its exit code.
std::string RunCommand(const std::string& command, int& code) {
    std::string out;
    // Merging stderr into the pipe lets Field find a label whichever stream the reader printed it
    // on.
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (p == nullptr) {
        code = -1;
        return out;
    }
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), buf.size(), p)) out += buf.data();
    // pclose gives the shell's wait status rather than the bare exit code, but zero still means
    // success, which is all the tests check.
    code = pclose(p);
    return out;
}

// The number after `label` and a colon in a reader's report, NaN when absent.
double Field(const std::string& report, const std::string& label) {
    std::smatch m;
    // The first match wins: "Volume   : 0.5123" gives 0.5123. A missing label gives NaN, which
    // fails every EXPECT_EQ it meets.
    if (!std::regex_search(report, m, std::regex(label + R"(\s*:\s*([-0-9.eE+]+))")))
        return std::numeric_limits<double>::quiet_NaN();
    return std::stod(m[1]);
}

struct Case {
    const char* design;
    ModelOptions options;
};

TEST(ModelFiles, StlIsAClosedSolidForAdmesh) {
    const fs::path dir = Folder();
    // Solid and shell forms at full size and at scale, over the default, pram bow and 21-line
    // hulls.
    for (const Case& c : {Case{"default", {}}, Case{"pram bow", {ModelForm::shell, 2, 20}},
                          Case{"21 lines", {ModelForm::solid, 2, 10}}, Case{"21 lines", {ModelForm::shell, 1, 10}}}) {
        SCOPED_TRACE(std::string(c.design) + (c.options.form == ModelForm::shell ? " shell" : " solid"));
        const auto hulls = mesh_test::Hulls();
        const auto it = std::find_if(hulls.begin(), hulls.end(), [&](const auto& h) { return h.name == c.design; });
        ASSERT_NE(it, hulls.end());
        // Every case overwrites the same file, and admesh reads it before the next case writes it
        // again.
        const std::string path = (dir / "hull.stl").string();
        const ModelReport r = WriteHullModel(it->design, ModelFormat::stl, c.options, path);

        int code = 0;
        const std::string report = RunCommand("admesh " + path, code);
        ASSERT_EQ(code, 0) << report;
        // Must equal exactly the count the writer reported, so no triangle is lost or added on the
        // way to disk.
        EXPECT_EQ(Field(report, "Number of facets"), double(r.triangles));
        EXPECT_EQ(Field(report, "Number of parts"), 1);
        EXPECT_EQ(Field(report, "Total disconnected facets"), 0);
        EXPECT_EQ(Field(report, "Degenerate facets"), 0);
        EXPECT_EQ(Field(report, "Backwards edges"), 0);
        EXPECT_EQ(Field(report, "Normals fixed"), 0);
        EXPECT_EQ(Field(report, "Facets reversed"), 0);
        // A relative tolerance, because scaled models have volumes orders of magnitude smaller
        // than full-size ones.
        EXPECT_NEAR(Field(report, "Volume"), r.volume, 1e-5 * r.volume);
    }
}

TEST(ModelFiles, ObjAndGlbLoadInAssimpWithEveryTriangleAndPanel) {
    const fs::path dir = Folder();
    const HullDesign d = testing::PramBowHull();
    for (ModelFormat f : {ModelFormat::obj, ModelFormat::glb}) {
        const std::string path = (dir / (f == ModelFormat::obj ? "hull.obj" : "hull.glb")).string();
        SCOPED_TRACE(path);
        const ModelReport r = WriteHullModel(d, f, {}, path);
        int code = 0;
        const std::string report = RunCommand("assimp info " + path, code);
        ASSERT_EQ(code, 0) << report;
        EXPECT_EQ(Field(report, "Faces"), double(r.triangles));
        // Bottom, planks 1 to 4, transom, bow plate and deck: one mesh each.
        EXPECT_EQ(Field(report, "Meshes"), d.lastLine + 3);
        if (f == ModelFormat::glb) {
            // glTF holds metres, Y up and Z towards the bow: the hull's length lies along Z.
            std::smatch m;
            ASSERT_TRUE(
                std::regex_search(report, m, std::regex(R"(Maximum point\s*\(\s*([-0-9.]+) ([-0-9.]+) ([-0-9.]+)\))")));
            double longest = -1e9;
            // The greatest X along the top line, from point 0 to the bow point, which must match
            // the largest Z that assimp reports.
            for (int i = 0; i <= kBowPoint; ++i) longest = std::max(longest, d.X(d.lastLine, i));
            EXPECT_NEAR(std::stod(m[3]), longest, 1e-5);
        }
    }
}

TEST(ModelFiles, AFailureWritesNothingAndKeepsTheEarlierFile) {
    const fs::path dir = Folder();
    const std::string path = (dir / "hull.stl").string();
    { std::ofstream(path) << "earlier"; }
    HullDesign broken = testing::DefaultHull();
    // A NaN in a line makes the writer refuse the design.
    broken.Y(2, 30) = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(WriteHullModel(broken, ModelFormat::stl, {}, path), BravikError);

    // Forces the write itself to fail partway. The reset after it keeps the failure out of later
    // writes in this process.
    InjectWriteFailureAfter(1000);
    EXPECT_THROW(WriteHullModel(testing::DefaultHull(), ModelFormat::stl, {}, path), BravikError);
    InjectWriteFailureAfter(std::nullopt);

    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "earlier");
    // The earlier file is the folder's only entry, so neither failure left a partial or temporary
    // file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST(ModelOptions, ReadsEachOptionAndRefusesNonsense) {
    const ModelOptions o = ParseModelOptions({"form=shell", "thickness=1.5", "scale=1:20"});
    EXPECT_EQ(o.form, ModelForm::shell);
    EXPECT_EQ(o.thickness, 1.5);
    EXPECT_EQ(o.scale, 20);
    EXPECT_EQ(ParseModelOptions({}).form, ModelForm::solid);
    EXPECT_EQ(ParseModelOptions({}).scale, 1);
    // Each bad option is passed alone, so every one of them must throw by itself.
    for (const char* bad : {"form=hollow", "thickness=0", "thickness=-2", "thickness=nan", "thickness=2mm", "scale=1:0",
                            "scale=1:inf", "scale=", "colour=red"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ParseModelOptions({bad}), BravikError);
    }
}

}  // namespace
}  // namespace bravik
