/*
 * Drives Session end to end. Each test builds a script from command strings labelled test:1,
 * test:2 and so on, runs it into string streams, and checks the exit code, the output and log
 * text, and the files written into a temporary folder. Written files are compared byte for byte
 * with what the writers produce on the default hull, and dumps are parsed as JSON. Failures must
 * name their script line. The last tests run the built binary through the shell.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/application.h"
#include "cli/script_words.h"
#include "cli/session.h"
#include "default_hull.h"
#include "export/lines_dxf.h"
#include "export/lines_xyz.h"
#include "export/vrml.h"
#include "files/atomic_file.h"
#include "files/project_file_writer.h"

namespace bravik::cli {
namespace {

namespace fs = std::filesystem;

// code is what Session::Run returns, 0 when the script passed and 1 on a failure, as the tests
// below expect; out and log hold the two streams' text.
struct Outcome {
    int code;
    std::string out, log;
};

// Each command is split into words and labelled test:N counting from 1, so a failure on the second
// command names test:2. keepGoing is passed to Session unchanged.
Outcome RunCommands(const std::vector<std::string>& commands, bool keepGoing = false) {
    std::deque<ScriptLine> lines;
    int n = 0;
    for (const auto& c : commands) {
        lines.push_back({"test:" + std::to_string(++n), SplitWords(c)});
    }
    std::ostringstream out, log;
    Session session(out, log, keepGoing);
    const int code = session.Run(lines);
    return {code, out.str(), log.str()};
}

// Binary mode, so CR LF line ends reach the comparisons unchanged.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each test gets its own folder, named by process id and test name. It is wiped before use, so
// leftovers with the same name cannot satisfy a check, and it is removed afterwards.
class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("bravik-cli-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

// Runs a writer into memory, so its bytes can be compared with a file the script wrote.
std::string Bytes(void (*write)(const HullDesign&, TextFileWriter&), const HullDesign& d) {
    TextFileWriter w;
    write(d, w);
    return w.Bytes();
}

// "bottom" and "planks" with no fields take the defaults, so every export must match the writers
// called directly on DefaultHull.
TEST_F(CliTest, ScriptGivesTheSameFilesAsTheCommandsCalledDirectly) {
    const auto r = RunCommands({
        "bottom",
        "planks",
        "export lines-dxf2d " + Path("BRAVIK2005.2D.DXF"),
        "export lines-dxf3d " + Path("BRAVIK2005.3D.DXF"),
        "export lines-xyz " + Path("BRAVIK2005.XYZ"),
        "export vrml " + Path("BRAVIK2005.WRL"),
        "save " + Path("BRAVIK2005.txt"),
    });
    ASSERT_EQ(r.code, 0) << r.log;
    EXPECT_NE(r.out.find("bottom: accepted"), std::string::npos);
    EXPECT_NE(r.out.find("planks: accepted"), std::string::npos);

    const HullDesign d = testing::DefaultHull();
    EXPECT_EQ(ReadFile(Path("BRAVIK2005.2D.DXF")), Bytes(WriteLines2dDxf, d));
    EXPECT_EQ(ReadFile(Path("BRAVIK2005.3D.DXF")), Bytes(WriteLines3dDxf, d));
    EXPECT_EQ(ReadFile(Path("BRAVIK2005.WRL")), Bytes(WriteVrml, d));
    // The XYZ writer also takes a language, held here at English for the comparison.
    TextFileWriter xyz;
    WriteLinesXyz(d, kEnglish, xyz);
    EXPECT_EQ(ReadFile(Path("BRAVIK2005.XYZ")), xyz.Bytes());
    // The save writes BRAVIK2005.D50 although the command names .txt, which is why the D50 file is
    // the one compared.
    const std::string direct = Path("direct.D50");
    WriteProjectFile(direct, d);
    EXPECT_EQ(ReadFile(Path("BRAVIK2005.D50")), ReadFile(direct));
}

// After planks and a given waterline, the dump holds the lines, 83 sections and the hydrostatic
// result.
TEST_F(CliTest, DumpHoldsTheComputedDesign) {
    const auto r = RunCommands({"planks", "hydro waterline=0.05", "dump " + Path("hull.json")});
    ASSERT_EQ(r.code, 0) << r.log;
    const auto j = nlohmann::json::parse(ReadFile(Path("hull.json")));
    const HullDesign d = testing::DefaultHull();
    EXPECT_EQ(j["lastLine"], 5);
    EXPECT_EQ(j["midshipIndex"], 41);
    EXPECT_EQ(j["definitionStage"], 1);
    // Six lines for lastLine 5, the keel at index 0.
    ASSERT_EQ(j["lines"].size(), 6u);
    for (int k = 0; k <= 5; ++k)
        for (int i : {0, 41, 82}) {
            EXPECT_EQ(j["lines"][k]["X"][i].get<double>(), d.X(k, i));
            EXPECT_EQ(j["lines"][k]["Z"][i].get<double>(), d.Z(k, i));
        }
    EXPECT_EQ(j["sections"].size(), 83u);
    EXPECT_EQ(j["sections"][40]["Y"].size(), 15u);  // K = 0 .. lastLine + 9
    EXPECT_EQ(j["sections"][40]["Y"][14].get<double>(), d.sectionY(40, 14));
    EXPECT_EQ(j["developments"]["planks"].size(), 4u);
    // The bottom development has 84 entries, one more than the 83 stations.
    EXPECT_EQ(j["developments"]["bottom"]["lower"].size(), 84u);
    ASSERT_FALSE(j["hydrostatics"].is_null());
    EXPECT_GT(j["hydrostatics"]["volume"].get<double>(), 0);
    EXPECT_EQ(j["hydrostatics"]["waterlineZ"].get<double>(), 0.05);
}

// Each screen visited leaves its own record in the dump: per-line design fields, bottom lines,
// overlap laps, cut developments, the mass budget, and the hydrostatics with its single pass.
TEST_F(CliTest, DumpIsTheCompleteRecord) {
    const auto r = RunCommands({"planks", "overlap bottom=6 planks=9 first-overlap=18 choice=lap",
                                "export dev-dxf " + Path("P.DXF") + " " + Path("D.DXF"), "mass bottom=12",
                                "hydro waterline=0.1", "dump " + Path("hull.json")});
    ASSERT_EQ(r.code, 0) << r.log;
    const auto j = nlohmann::json::parse(ReadFile(Path("hull.json")));
    const HullDesign d = testing::DefaultHull();

    const auto& design = j["design"];
    EXPECT_EQ(design["bowAngle"], d.bowAngle);
    EXPECT_EQ(design["powerFwd"].get<double>(), d.powerFwd);
    ASSERT_EQ(design["lines"].size(), 6u);
    EXPECT_EQ(design["lines"][3]["lineLength"].get<double>(), d.lineLength(3));
    EXPECT_EQ(design["lines"][4]["chinePlaneSlopeY"].get<double>(), d.chinePlaneSlopeY(4));
    EXPECT_EQ(design["lines"][2]["plankAngle"], d.plankAngle(2));
    EXPECT_EQ(j["bottomLines"]["chine"]["Y"].size(), 84u);
    EXPECT_EQ(j["bottomLines"]["chine"]["Y"][40].get<double>(), d.bottomLineY(1, 40));

    EXPECT_EQ(j["overlap"]["construction"], "lap strake");
    // The 9 mm plank thickness given to overlap is stored in metres.
    EXPECT_DOUBLE_EQ(j["overlap"]["plankThickness"][1].get<double>(), 0.009);
    EXPECT_EQ(j["overlap"]["laps"].size(), 4u);
    EXPECT_EQ(j["overlap"]["laps"][0]["lapWidth"].size(), 83u);
    EXPECT_EQ(j["developments"]["planks"][0]["cut"]["lower"].size(), 83u);
    EXPECT_EQ(j["developments"]["bottom"]["cut"]["upper"].size(), 84u);

    const auto& mass = j["massBudget"];
    EXPECT_EQ(mass["planks"][0]["density"].get<double>(), 12);
    EXPECT_GT(mass["planks"][0]["mass"].get<double>(), 0);
    EXPECT_EQ(mass["planks"].size(), 5u);
    EXPECT_EQ(mass["equipment"].size(), 6u);

    const auto& hydro = j["hydrostatics"];
    EXPECT_EQ(hydro["mode"], "waterline");
    EXPECT_EQ(hydro["stations"]["waterlineZ"].size(), 83u);
    EXPECT_EQ(hydro["stations"]["waterlineZ"][1].get<double>(), 0.1) << "point 1 stands at X = 0";
    ASSERT_EQ(hydro["trims"].size(), 1u) << "a given waterline is one pass";
    EXPECT_EQ(hydro["passes"], 1);
}

// A mass centre away from the centre of displacement makes the hydro search trim. Each trim is one
// waterline search of 2 to 31 passes with its own pitch. The top-level pass count is the sum over
// all trims, and the last trim is the reported result.
TEST_F(CliTest, DumpListsEverySearchOfADisplacementAndItsTrims) {
    const auto r = RunCommands(
        {"planks", "mass bottom=12 engine=150 engine-x=1.2", "hydro displacement=0.9", "dump " + Path("hull.json")});
    ASSERT_EQ(r.code, 0) << r.log;
    const auto hydro = nlohmann::json::parse(ReadFile(Path("hull.json")))["hydrostatics"];
    const auto& trims = hydro["trims"];
    ASSERT_GE(trims.size(), 2u) << "a known mass centre off the centre of displacement trims the hull";
    int passes = 0;
    for (std::size_t i = 0; i < trims.size(); ++i) {
        const int p = trims[i]["passes"];
        EXPECT_GE(p, 2) << i;
        EXPECT_LE(p, 31) << i;
        passes += p;
        if (i > 0) {
            EXPECT_NE(trims[i]["pitch"], trims[i - 1]["pitch"]) << i;
        }
    }
    EXPECT_EQ(hydro["passes"], passes);
    // The last search is the result shown.
    const auto& last = trims.back();
    EXPECT_EQ(last["pitch"], hydro["pitch"]);
    EXPECT_EQ(last["waterlineZ"], hydro["waterlineZ"]);
    EXPECT_EQ(last["volume"], hydro["volume"]);
    EXPECT_EQ(last["centreX"], hydro["centre"]["X"]);
}

// Every failure makes Run return 1 and logs "bravik-cli: test:N: " before its message. The line
// named is the failing command, not the last one.
TEST_F(CliTest, EveryFailureNamesItsLineAndStops) {
    const struct {
        std::vector<std::string> commands;
        const char* where;
        const char* message;
    } cases[] = {
        {{"bottom", "frob 3"}, "test:2", "unknown command \"frob\""},
        {{"bottom", "zoom 1 2 x 4"}, "test:2", "X2 is not a number"},
        {{"bottom lenght=6"}, "test:1", "unknown bottom field \"lenght\""},
        {{"planks 7.fwd=1"}, "test:1", "unknown planks field"},
        {{"bottom", "open /nonexistent/none.D50"}, "test:2", "open failed"},
        {{"bottom length=0.05"}, "test:1", "validation refused"},
        {{"export lines-dxf2d out.dxf"}, "test:1", "not available at this stage"},
        {{"hydro displacement=1"}, "test:1", "Hydro menu is not available"},
        {{"station"}, "test:1", "usage: station X"},
        {{"planks", "hydro waterline=0.1 pitch=1e308"}, "test:2", "hydro refused: The pitch angle must lie between"},
        {{"planks", "hydro displacement=-5"}, "test:2", "hydro refused: The displacement must lie between 0 and"},
        // Failed writes name the command and the file.
        {{"bottom", "draw /nonexistent/board.svg"}, "test:2", "draw failed: Cannot write /nonexistent/board.svg: "},
        {{"bottom", "dump /nonexistent/d.json"}, "test:2", "dump failed: Cannot write /nonexistent/d.json: "},
        {{"bottom", "save /nonexistent/B.D50"}, "test:2", "save failed: Cannot write /nonexistent/B.D50: "},
        {{"planks", "export vrml /nonexistent/B.WRL"},
         "test:2",
         "export vrml failed: Cannot write /nonexistent/B.WRL: "},
    };
    for (const auto& c : cases) {
        const auto r = RunCommands(c.commands);
        EXPECT_EQ(r.code, 1) << c.message;
        // The prefix is built from the case's line label, so a failure on the wrong line does not
        // match.
        EXPECT_NE(r.log.find(std::string("bravik-cli: ") + c.where + ": "), std::string::npos) << r.log;
        EXPECT_NE(r.log.find(c.message), std::string::npos) << r.log;
    }
}

// With keepGoing a refused command does not stop the script. The corrected value 4.2 stays in the
// open bottom screen and is validated with the next command's length.
TEST_F(CliTest, KeepGoingTypesIntoTheScreenStillOpen) {
    // The corrected beam position stays in the open screen; the next bottom
    // command types only the length and validates what the screen shows.
    const auto r = RunCommands({"bottom beam-x=5", "bottom length=6.5", "dump " + Path("d.json")}, true);
    ASSERT_EQ(r.code, 0) << r.log;
    // The refusal lists each corrected box with its new value and colour.
    EXPECT_NE(r.out.find("bottom: refused\n  beam-x = 4.2 (yellow)"), std::string::npos) << r.out;
    const auto j = nlohmann::json::parse(ReadFile(Path("d.json")));
    EXPECT_NEAR(j["lines"][0]["X"][82].get<double>(), 6.5, 1e-12);
    EXPECT_EQ(j["midshipIndex"], 52);  // 4.2 snapped on a 6.5 m hull: (52 - 1) · 6.5 / 80 = 4.14375
}

// Bottom fields go into the screen as typed, and the screen's leading-number reader takes "7m" as
// 7. Zoom arguments go through ScanNumber instead and are refused.
TEST_F(CliTest, BoxesTakeTheTextAsTypedAndTheScreenReadsIt) {
    // The screen reads a box by its leading number: "7m" is 7 metres.
    const auto typed = RunCommands({"bottom length=7m", "dump " + Path("d.json")});
    ASSERT_EQ(typed.code, 0) << typed.log;
    const auto j = nlohmann::json::parse(ReadFile(Path("d.json")));
    EXPECT_NEAR(j["lines"][0]["X"][82].get<double>(), 7, 1e-12);

    // An emptied box, letters, or a number too long for any double reach the
    // screen, which corrects them; nothing crashes.
    const std::string huge(25000, '1');
    // An empty value, letters, and 25000 digits all leave the length box corrected to .1 and
    // flagged orange, and validation refuses the script.
    for (const std::string& value : {std::string(), std::string("abc"), huge}) {
        const auto r = RunCommands({"bottom length=" + value});
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.log.find("validation refused"), std::string::npos) << r.log;
        EXPECT_NE(r.out.find("length = .1 (orange)"), std::string::npos) << r.out;
    }
    const auto zoom = RunCommands({"bottom", "zoom " + huge + " 0 100 100"});
    EXPECT_EQ(zoom.code, 1);
    // The message gives the text's length rather than echoing the 25000 characters.
    EXPECT_NE(zoom.log.find("X1 is too long for a number: 25000 characters"), std::string::npos) << zoom.log;
}

// Path pieces in a hull name are flattened: "../../ev" becomes ".._.._EV" in file names, and every
// file written lands directly in the chosen folder.
TEST_F(CliTest, AHullNameNeverLeavesTheChosenFolder) {
    const fs::path out = dir_ / "a" / "b" / "out";
    const auto r = RunCommands({"planks", "name ../../ev", "export dev-xyz " + out.string(),
                                "export lines-xyz " + out.string() + "/", "save " + out.string() + "/"});
    ASSERT_EQ(r.code, 0) << r.log;
    for (const auto& e : fs::recursive_directory_iterator(dir_)) {
        if (!e.is_regular_file()) continue;
        EXPECT_EQ(e.path().parent_path(), out) << e.path();
    }
    // The development export adds _P1 for the first plank.
    EXPECT_TRUE(fs::exists(out / ".._.._EV_P1.XYZ"));
    EXPECT_TRUE(fs::exists(out / ".._.._EV.XYZ"));

    // A chosen name that names no file is refused and the hull keeps its name.
    for (const std::string& path : {std::string("\"\""), Path(".."), Path(".")}) {
        // A quoted empty name, ".." and "." are refused before any write. No file named .D50
        // appears in the test folder or the working folder.
        const auto refused = RunCommands({"bottom", "save " + path, "dump " + Path("d.json")});
        EXPECT_EQ(refused.code, 1) << path;
        EXPECT_NE(refused.log.find("save failed: \""), std::string::npos) << refused.log;
        EXPECT_NE(refused.log.find("is not a usable file name"), std::string::npos) << refused.log;
        const auto lines = RunCommands({"planks", "export lines-xyz " + path});
        EXPECT_NE(lines.log.find("export lines-xyz failed: "), std::string::npos) << lines.log;
    }
    EXPECT_FALSE(fs::exists(dir_ / ".D50"));
    EXPECT_FALSE(fs::exists(".D50"));
}

// Open-and-save round trip: the D50 saved after an open equals the one saved after reopening that
// save, and the dumped lines agree axis by axis.
TEST_F(CliTest, OpenThenSaveKeepsTheDesignAndItsLines) {
    // A file of this program and a file of another release: saving what was
    // opened gives a file that opens to the same lines and saves to the same
    // bytes.
    const std::string dory = std::string(TEST_DATA_DIR) + "/files/dory.D50";
    for (const char* folder : {"a", "b", "c"}) fs::create_directories(dir_ / folder);
    for (const std::string& first : {Path("a/H.D50"), dory}) {
        const auto r = RunCommands({"planks", "save " + Path("a/H.D50"), "open " + first, "save " + Path("b/H.D50"),
                                    "dump " + Path("b.json"), "open " + Path("b/H.D50"), "save " + Path("c/H.D50"),
                                    "dump " + Path("c.json")});
        ASSERT_EQ(r.code, 0) << r.log;
        // dory.D50 was not written by this program's save, so only the second and third saves must
        // match; for the program's own file the first save matches too.
        if (first != dory) {
            EXPECT_EQ(ReadFile(Path("a/H.D50")), ReadFile(Path("b/H.D50")));
        }
        EXPECT_EQ(ReadFile(Path("b/H.D50")), ReadFile(Path("c/H.D50"))) << first;
        const auto b = nlohmann::json::parse(ReadFile(Path("b.json")));
        const auto c = nlohmann::json::parse(ReadFile(Path("c.json")));
        ASSERT_EQ(b["lastLine"], c["lastLine"]);
        for (int k = 0; k <= b["lastLine"].get<int>(); ++k)
            for (const char* axis : {"X", "Y", "Z"})
                EXPECT_EQ(b["lines"][k][axis], c["lines"][k][axis]) << first << " line " << k << " " << axis;
    }
}

// Each case makes autoplank build a line outside the hull's envelope. Validation refuses it and
// names the line, and the script stops with code 1.
TEST_F(CliTest, LinesThatLeaveTheHullsEnvelopeAreRefusedAndTheDesignStays) {
    const struct {
        std::vector<std::string> commands;
        const char* message;
    } cases[] = {
        // The sheer would run two billion metres forward.
        {{"bottom half-width-fwd=0.0495 stem-rake=60", "autoplank fwd=15"},
         "leaves the hull's envelope: its point 82 has X = "},
        // The sheer would stand 15.28 m high where 3 m was asked.
        {{"bottom", "autoplank count=4 first=45 last=85 fwd=3 mid=1.05 aft=1.1 stem=0"},
         "Line 4 leaves the hull's envelope"},
    };
    for (const auto& c : cases) {
        const auto r = RunCommands(c.commands);
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.log.find(std::string("validation refused: Line ")), std::string::npos) << r.log;
        EXPECT_NE(r.log.find(c.message), std::string::npos) << r.log;
        EXPECT_NE(r.out.find("autoplank: refused\n  Line "), std::string::npos) << r.out;
    }
}

// The largest coordinate magnitude in a DXF file.
double LargestDxfCoordinate(const std::string& bytes) {
    std::istringstream in(bytes);
    double largest = 0;
    for (std::string code, value; std::getline(in, code) && std::getline(in, value);)
        if (code == " 10\r" || code == " 20\r") largest = std::max(largest, std::fabs(std::stod(value)));
    return largest;
}

// A flat bottom (deadrise 0) with lap-strake overlaps, laid out as a cut: every coordinate in the
// plank DXF must stay under 10 m.
TEST_F(CliTest, TheLapStrakeCutOfAFlatBottomStaysTheSizeOfTheHull) {
    const auto r = RunCommands({
        "bottom length=2.68 beam-x=0.957 half-beam=0.291 half-width-fwd=0.174 half-width-aft=0.217 power-fwd=4.71 "
        "power-aft=2.64 height-fwd=0.083 height-aft=0.002 s-aft=0.66 s-fwd=1.91 deadrise=0 keel-advance=0 "
        "stem-rake=9 transom-rake=8",
        "autoplank count=5 first=48 last=61 fwd=0.415 mid=0.504 aft=0.352 stem=0.85",
        "overlap bottom=6 first-overlap=18 planks=6 other-overlap=18 transom=12 bow=12 choice=lap",
        "export dev-dxf " + Path("P.DXF") + " " + Path("D.DXF"),
    });
    ASSERT_EQ(r.code, 0) << r.log;
    // Every panel laid out one above the other: a few metres, not 3.5e10.
    EXPECT_LT(LargestDxfCoordinate(ReadFile(Path("P.DXF"))), 10);
}

// The overlap screen answers the development export; choice=cancel leaves no development files.
TEST_F(CliTest, OverlapAnswersTheDevelopmentExport) {
    const auto r = RunCommands({"planks", "overlap bottom=6 planks=6 other-overlap=18 first-overlap=9 choice=lap",
                                "export dev-dxf " + Path("P.DXF") + " " + Path("D.DXF")});
    ASSERT_EQ(r.code, 0) << r.log;
    EXPECT_TRUE(fs::exists(Path("P.DXF")));
    EXPECT_TRUE(fs::exists(Path("D.DXF")));
    EXPECT_NE(r.log.find("lap strake"), std::string::npos);

    const auto cancelled =
        RunCommands({"planks", "overlap choice=cancel", "export dev-dxf " + Path("C.DXF") + " " + Path("E.DXF")});
    ASSERT_EQ(cancelled.code, 0) << cancelled.log;
    EXPECT_FALSE(fs::exists(Path("C.DXF")));
}

// The default hull gives a fair verdict for every panel listed.
TEST_F(CliTest, AccuracyReportsEveryPanelAndWritesItsRowsAndPicture) {
    const auto r = RunCommands({"planks", "accuracy " + Path("acc.csv") + " picture=" + Path("acc.svg")});
    ASSERT_EQ(r.code, 0) << r.log;
    for (const char* panel : {"\nbottom     fair ", "\nplank 4    fair ", "\ndeck 5     fair ", "\ntransom    fair "})
        EXPECT_NE(r.out.find(panel), std::string::npos) << panel << "\n" << r.out;
    EXPECT_NE(r.out.find("Lies on the hull as cut"), std::string::npos);

    // One row per quad of the bottom (83) and planks (4 x 82), per deck
    // segment (5 x 82) and per transom point (15), CR LF line ends.
    const std::string csv = ReadFile(Path("acc.csv"));
    // One header plus 83 + 328 + 410 + 15 rows gives 837 lines.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 83 + 4 * 82 + 5 * 82 + 15);
    // There is one CR for each LF, so every line ends CR LF.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\r'), std::count(csv.begin(), csv.end(), '\n'));
    EXPECT_EQ(csv.rfind("panel,measure,index,x_m,flat_m,true_m,difference_mm,per_mille,verdict\r\n", 0), 0u);
    EXPECT_NE(ReadFile(Path("acc.svg")).find("<svg"), std::string::npos);
}

// A bend table of one row lets 6 mm stock bend to a radius of 5000 mm along and across. The
// thresholds are set tiny so the bottom fails them.
TEST_F(CliTest, AccuracyTakesThresholdsAndABendTableAndTheDumpFollows) {
    {
        std::ofstream table(Path("bend.txt"));
        table << "# thickness along across (mm)\n6 5000 5000\n";
    }
    // Thicknesses reach the record through the thickness and overlap screen.
    const auto r = RunCommands(
        {"planks", "overlap bottom=6 planks=6 transom=12 choice=lap",
         "export dev-dxf " + Path("P.DXF") + " " + Path("D.DXF"), "accuracy bend-table=" + Path("bend.txt"),
         "accuracy fair-mm=0.0001 fair-permille=0.0001 not-developable-mm=0.0002", "dump " + Path("hull.json")});
    ASSERT_EQ(r.code, 0) << r.log;
    // Planks bend to about 4 m: tighter than the 5 m the table allows.
    EXPECT_NE(r.out.find("\nplank 2    too tight to bend "), std::string::npos) << r.out;
    // The bottom's 0.0003 mm is beyond a 0.0002 mm limit.
    EXPECT_NE(r.out.find("\nbottom     not developable "), std::string::npos) << r.out;

    const auto j = nlohmann::json::parse(ReadFile(Path("hull.json")));
    const auto& acc = j["developmentAccuracy"];
    EXPECT_EQ(acc["thresholds"]["notDevelopableMm"].get<double>(), 0.0002);
    EXPECT_EQ(acc["bendRule"], "bend table of 1 row");
    // Eleven panels, 1 + 4 + 5 + 1, matching the bottom, planks, decks and transom of the report
    // above; index 2 is plank 2.
    ASSERT_EQ(acc["panels"].size(), 11u);
    EXPECT_EQ(acc["panels"][0]["panel"], "bottom");
    EXPECT_EQ(acc["panels"][0]["rows"].size(), 83u);
    EXPECT_EQ(acc["panels"][2]["verdict"], "too tight to bend");
    // The table's 5000 mm is recorded as 5.0 m.
    EXPECT_NEAR(acc["panels"][2]["allowedRadius"].get<double>(), 5.0, 1e-12);
    EXPECT_LT(std::abs(acc["panels"][1]["worstMm"].get<double>()), 0.001);

    // Each bad accuracy line fails on test:1: a zero threshold, a fair limit above the
    // not-developable one, an unknown option, two CSV paths, and a missing bend table.
    for (const char* bad : {"accuracy fair-mm=0", "accuracy fair-mm=3 not-developable-mm=2", "accuracy colour=red",
                            "accuracy a.csv b.csv", "accuracy bend-table=/nonexistent/bend.txt"}) {
        const auto refused = RunCommands({bad});
        EXPECT_EQ(refused.code, 1) << bad;
        EXPECT_NE(refused.log.find("test:1"), std::string::npos) << refused.log;
    }
}

// A hull drawn on the screens whose first plank twists at the raked transom:
// the stern quad's free diagonal comes out 7.4 mm long on the flat.
TEST_F(CliTest, AccuracyCatchesADesignedTwistAndPaintsItRed) {
    const auto r =
        RunCommands({"bottom beam-x=2.4 half-width-aft=0.66 power-aft=3.5 height-aft=0.3 s-aft=-0.16 "
                     "transom-rake=27 deadrise=13",
                     "planks", "accuracy " + Path("acc.csv") + " picture=" + Path("acc.svg")});
    ASSERT_EQ(r.code, 0) << r.log;
    EXPECT_NE(r.out.find("\nplank 1    not developable   worst +7.3786 mm (points 0-1, X -0.047)"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Cannot be cut from a flat sheet"), std::string::npos);
    EXPECT_NE(r.out.find("\nplank 2    fair "), std::string::npos);
    const std::string csv = ReadFile(Path("acc.csv"));
    // The flat diagonal of 0.119502834 m against the true 0.112124190 m differs by 7.378643 mm,
    // the worst figure reported above.
    EXPECT_NE(csv.find("plank 1,free diagonal,0,-0.047335,0.119502834,0.112124190,7.378643,"), std::string::npos);
    // The worst quad in the red at the top of the scale, the true ones green.
    const std::string svg = ReadFile(Path("acc.svg"));
    EXPECT_NE(svg.find("stroke=\"#dc0000\""), std::string::npos);
    EXPECT_NE(svg.find("stroke=\"#00a000\""), std::string::npos);
    EXPECT_NE(svg.find("7.38 mm"), std::string::npos);
}

// Runs the built binary. Its error is reported as script path and line, where the line count
// includes comment and blank lines. "pan 1 oops" fails on its second argument, DY.
TEST_F(CliTest, BinaryReadsScriptsAndReportsTheScriptLine) {
    const std::string script = Path("hull.txt");
    std::ofstream(script) << "# the default hull\nbottom\n\npan 1 oops\n";
    const std::string command =
        std::string(BRAVIK_CLI_PATH) + " " + script + " > " + Path("out.txt") + " 2> " + Path("err.txt");
    const int status = std::system(command.c_str());
    // std::system returns a wait status; WIFEXITED and WEXITSTATUS decode it into the exit code.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(ReadFile(Path("err.txt")).find(script + ":4: DY is not a number"), std::string::npos)
        << ReadFile(Path("err.txt"));

    // A script that cannot be read also ends with exit code 1.
    const std::string missing = std::string(BRAVIK_CLI_PATH) + " " + Path("none.txt") + " 2> " + Path("err2.txt");
    const int status2 = std::system(missing.c_str());
    EXPECT_EQ(WEXITSTATUS(status2), 1);
    EXPECT_NE(ReadFile(Path("err2.txt")).find("cannot read the script"), std::string::npos);
}

}  // namespace
}  // namespace bravik::cli

namespace bravik::cli {
namespace {

// The STL shell export reports its triangles, that the model is closed, and its volume; glb is
// written too. draw3d after a waterline draws polygons. A wrong stage, a 1:0 scale and an unknown
// form are each refused.
TEST_F(CliTest, ModelExportsWriteTheHullAndRefuseWhatTheyCannotDo) {
    const auto r = RunCommands({"planks", "export stl " + Path("h.stl") + " form=shell thickness=2 scale=1:20",
                                "export glb " + Path("h.glb")});
    ASSERT_EQ(r.code, 0) << r.log;
    EXPECT_NE(r.out.find("export stl: " + Path("h.stl") + " ("), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(" triangles, closed, volume "), std::string::npos) << r.out;
    EXPECT_TRUE(fs::exists(Path("h.glb")));

    const auto view = RunCommands({"planks", "hydro waterline=0.25", "draw3d " + Path("v.svg") + " view=body"});
    ASSERT_EQ(view.code, 0) << view.log;
    EXPECT_NE(ReadFile(Path("v.svg")).find("<polygon"), std::string::npos);

    const struct {
        std::vector<std::string> commands;
        const char* message;
    } refused[] = {
        {{"export stl " + Path("x.stl")}, "not available at this stage"},
        {{"planks", "export obj " + Path("x.obj") + " scale=1:0"}, "scale must be 1:N"},
        {{"planks", "export glb " + Path("x.glb") + " form=hollow"}, "unknown model option"},
    };
    for (const auto& c : refused) {
        const auto bad = RunCommands(c.commands);
        EXPECT_EQ(bad.code, 1);
        EXPECT_NE(bad.log.find(c.message), std::string::npos) << bad.log;
    }
    // Refused exports leave no file behind.
    EXPECT_FALSE(fs::exists(Path("x.stl")) || fs::exists(Path("x.obj")) || fs::exists(Path("x.glb")));
}

}  // namespace
}  // namespace bravik::cli
