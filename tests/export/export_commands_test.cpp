// The export commands as the drawing board runs them: dialogs, hull name,
// focus, cancel and failure, and the files they leave on disk.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "commands/development_dxf_commands.h"
#include "commands/development_xyz_commands.h"
#include "commands/export_command.h"
#include "commands/lines_dxf_commands.h"
#include "commands/lines_xyz_command.h"
#include "commands/station_dxf_command.h"
#include "commands/vrml_command.h"
#include "default_hull.h"
#include "drawing/recording_surface.h"
#include "dxf_polylines.h"
#include "export/development_dxf.h"
#include "export/development_xyz.h"
#include "export/lines_dxf.h"
#include "export/lines_xyz.h"
#include "export/station_dxf.h"
#include "export/vrml.h"
#include "recording_ui.h"
#include "scripted_dialogs.h"

namespace bravik {
namespace {

namespace fs = std::filesystem;
using testing::OnLayer;
using testing::ReadPolylines;

// Reads the whole file in binary mode so the CR LF endings reach the comparisons unchanged.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each test gets its own temporary folder, named from the process id and the test name because
// ctest runs tests as parallel processes. The fixture starts from the English default hull with
// side planks (stage 1).
class ExportCommand : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() / ("bravik-export-" + std::to_string(::getpid()) + "-" +
                                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Leftovers from an earlier run of the same test are removed before the folder is created
        // again.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        app_.Language = kEnglish;
        app_.design = testing::DefaultHull();
        board_.definitionStage = 1;
    }
    void TearDown() override {
        // Turns off any injected write failure so that it cannot reach the next test.
        InjectWriteFailureAfter(std::nullopt);
        fs::remove_all(folder_);
    }
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }
    // Counts every entry in the folder, which lets the tests prove that no temporary or partial
    // file is left.
    std::size_t FilesInFolder() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }

    fs::path folder_;
    Application app_;
    dessin board_;
    testing::RecordingUi ui_;
    testing::ScriptedDialogs dialogs_;
};

using Command = void (*)(Application&, dessin&, Ui&, Dialogs&);

// One row per lines export. failureTitle is the title of the error message, showsName tells
// whether Text2 shows the new hull name, and focusesCancel tells whether a successful save focuses
// the board's Cancel button.
struct LinesCommand {
    const char* name;
    Command run;
    const char* failureTitle;
    const char* firstLine;  // of the file, once hullName is "My"
    bool showsName, focusesCancel;
};

// Only the DXF rows focus Cancel, and only the VRML row leaves Text2 alone. The XYZ file's first
// line starts with the hull name.
const LinesCommand kLinesCommands[] = {
    {"2D DXF", fmenu_S_DXF2D_Click, "Bravik2005 - Saving Hull line 2D DXF", "999", true, true},
    {"3D DXF", fmenu_S_DXF3D_Click, "Bravik2005 - Saving Hull line 3D DXF", "999", true, true},
    {"XYZ", fmenu_S_XYZ_Click, "Bravik2005 - Saving Hull XYZ", "My\t created with Bravik2005", true, false},
    {"VRML", fmenu_S_VRML_Click, "Bravik2005 - Saving Hull VRML2", "#VRML V2.0 utf8 ", false, false},
};

// Every file dialog of every export command, in the order the command asks
// them, for the default name of a hull that has side planks (stage 1),
// lastLine 4 and a bow plate. Every dialog is cancelled, which stops no
// command.
TEST_F(ExportCommand, EveryExportAsksItsFilesWithTheirTitleFilterFolderAndName) {
    // The plank and deck dialogs share the *_P*.XYZ pattern and differ in title and label.
    auto plank = [](const std::string& name) {
        return FileDialogRequest{"Bravik2005 - Save developed plank as XYZ file", "Plank (*_P*.XYZ)|*.XYZ", "", name};
    };
    auto deck = [](const std::string& name) {
        return FileDialogRequest{"Bravik2005 - Save developed deck as XYZ file", "Deck (*_P*.XYZ)|*.XYZ", "", name};
    };
    const struct {
        const char* name;
        Command run;
        std::vector<FileDialogRequest> asked;
    } cases[] = {
        {"2D DXF",
         fmenu_S_DXF2D_Click,
         {{"Bravik2005 - Save hull lines as 2D DXF file", "Lines (*.DXF)|*.DXF", "", "BRAVIK2005.DXF"}}},
        {"3D DXF",
         fmenu_S_DXF3D_Click,
         {{"Bravik2005 - Save hull lines as 3D DXF file", "Lines (*.DXF)|*.DXF", "", "BRAVIK2005.DXF"}}},
        {"XYZ", fmenu_S_XYZ_Click, {{"", "Lines (*.XYZ)|*.XYZ", "Bravik2000", "BRAVIK2005.XYZ"}}},
        {"VRML", fmenu_S_VRML_Click, {{"", "VRML (*.WRL)|*.WRL", "Bravik2000", "BRAVIK2005.WRL"}}},
        {"Development DXF",
         fmenu_SD_DXF_Click,
         {{"Bravik2005 - Save developed plank as DXF file", "Plank (*_PLANK.DXF)|*.DXF", "", "BRAVIK2005_PLANK.DXF"},
          {"Bravik2005 - Save developed plank as DXF file", "Plank (*_DECK.DXF)|*.DXF", "", "BRAVIK2005_DECK.DXF"}}},
        {"Development XYZ",
         fmenu_SD_XYZ_Click,
         {plank("BRAVIK2005_P0.XYZ"),
          plank("BRAVIK2005_P1.XYZ"),
          plank("BRAVIK2005_P2.XYZ"),
          plank("BRAVIK2005_P3.XYZ"),
          deck("BRAVIK2005_D1.XYZ"),
          deck("BRAVIK2005_D2.XYZ"),
          deck("BRAVIK2005_D3.XYZ"),
          deck("BRAVIK2005_D4.XYZ"),
          {"Bravik2005 - Save Transom as XYZ file", "Transom (*_TR.XYZ)|*.XYZ", "", "BRAVIK2005_TR.XYZ"},
          {"Bravik2005 - Save bow plate as XYZ file", "Bow (*_BOW.XYZ)|*.XYZ", "", "BRAVIK2005_BOW.XYZ"}}},
        {"Station DXF",
         [](Application& app, dessin&, Ui& ui, Dialogs& dialogs) { WriteStationDxf(app, ui, dialogs, 7); },
         {{"Bravik2005 - Save current station as DXF file", "Station (*.DXF)|*.DXF", "", "BRAVIK2005_STAT_07.DXF"}}},
    };
    // overlapChoice 1 keeps the development DXF command from opening the overlap screen. With
    // lastLine 4 the XYZ development asks for P0 to P3 and D1 to D4, then the transom and the bow
    // plate.
    HullDesign& d = app_.design;
    d = testing::PramBowHull();
    d.lastLine = 4;
    d.overlapChoice = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No answer is scripted, so every dialog of the case is cancelled.
        dialogs_.requests.clear();
        c.run(app_, board_, ui_, dialogs_);
        ASSERT_EQ(dialogs_.requests.size(), c.asked.size());
        for (std::size_t i = 0; i < c.asked.size(); ++i) {
            const FileDialogRequest& got = dialogs_.requests[i];
            const FileDialogRequest& want = c.asked[i];
            EXPECT_EQ(got.title, want.title) << i;
            EXPECT_EQ(got.filter, want.filter) << i;
            EXPECT_EQ(got.initialDir, want.initialDir) << i;
            EXPECT_EQ(got.fileName, want.fileName) << i;
        }
        EXPECT_TRUE(dialogs_.messages.empty());
        // With every dialog cancelled, the hull keeps its default name.
        EXPECT_EQ(d.hullName, "BRAVIK2005");
    }
    // None of the seven commands wrote a file.
    EXPECT_EQ(FilesInFolder(), 0u);
}

TEST_F(ExportCommand, LinesCommandsAskTheirFileAndTakeTheHullNameFromIt) {
    for (const auto& c : kLinesCommands) {
        SCOPED_TRACE(c.name);
        app_.design.hullName = "BRAVIK2005";
        board_.Text2.text = "BRAVIK2005";
        ui_.Clear();
        dialogs_.requests.clear();
        // The name is taken up to the first point, so My.Hull.file renames the hull My.
        dialogs_.Answer(Path("My.Hull.file"));
        c.run(app_, board_, ui_, dialogs_);
        ASSERT_EQ(dialogs_.requests.size(), 1u);
        EXPECT_EQ(app_.design.hullName, "My");
        EXPECT_EQ(board_.Text2.text, c.showsName ? "My" : "BRAVIK2005");
        EXPECT_EQ(ui_.Saw("focus dessin.Cancel"), c.focusesCancel);
        EXPECT_EQ(ui_.pointer, MousePointer::Default);
        EXPECT_TRUE(dialogs_.messages.empty());
        // Every command writes the same file in turn, so each iteration reads what that command
        // just wrote.
        const std::string bytes = ReadFile(Path("My.Hull.file"));
        EXPECT_TRUE(bytes.starts_with(std::string(c.firstLine) + "\r\n")) << bytes.substr(0, 40);
    }
    // After the loop the file holds the output of the last command, VRML.
    EXPECT_TRUE(ReadFile(Path("My.Hull.file")).ends_with("}    # end transform bateau \r\n"));
}

TEST(HullNameFromFileTitle, KeepsTheTextBeforeTheFirstPointUnlessItLeads) {
    EXPECT_EQ(HullNameFromFileTitle("Dory.DXF"), "Dory");
    EXPECT_EQ(HullNameFromFileTitle("Dory.v2.DXF"), "Dory");
    // A leading point keeps the whole title as the name.
    EXPECT_EQ(HullNameFromFileTitle(".Dory.DXF"), ".Dory.DXF");
    EXPECT_EQ(HullNameFromFileTitle("Dory"), "Dory");
    // The count is in characters: "Très longue coq" is 15 characters, with è counting as one.
    EXPECT_EQ(FirstCharacters("Très longue coque de 7 m", 15), "Très longue coq");
    EXPECT_EQ(FirstCharacters("short", 15), "short");
}

// One earlier file sits in the folder while every lines command is cancelled.
TEST_F(ExportCommand, CancelWritesNothingAndLeavesAnEarlierFileUntouched) {
    std::ofstream(Path("earlier.dxf"), std::ios::binary) << "earlier";
    for (const auto& c : kLinesCommands) {
        SCOPED_TRACE(c.name);
        dialogs_.Answer(std::nullopt);
        c.run(app_, board_, ui_, dialogs_);
        EXPECT_EQ(app_.design.hullName, "BRAVIK2005");
        EXPECT_TRUE(dialogs_.messages.empty());
        EXPECT_EQ(ui_.pointer, MousePointer::Default);
    }
    EXPECT_FALSE(ui_.Saw("focus dessin.Cancel"));
    EXPECT_EQ(ReadFile(Path("earlier.dxf")), "earlier");
    // The count of 1 proves that the cancelled commands created no other file.
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(ExportCommand, FailedWriteShowsOneMessageAndLeavesNoPartialFile) {
    for (const auto& c : kLinesCommands) {
        SCOPED_TRACE(c.name);
        std::ofstream(Path("earlier.dxf"), std::ios::binary) << "earlier";
        ui_.Clear();
        dialogs_.messages.clear();
        // The save aims at the existing earlier.dxf and the write is made to fail after 100.
        InjectWriteFailureAfter(100);
        dialogs_.Answer(Path("earlier.dxf"));
        c.run(app_, board_, ui_, dialogs_);
        // Reset before the checks so that reading the files back is not affected.
        InjectWriteFailureAfter(std::nullopt);
        ASSERT_EQ(dialogs_.messages.size(), 1u);
        EXPECT_EQ(dialogs_.messages[0].title, c.failureTitle);
        // The message joins the path with the system text for no space left on the device.
        EXPECT_EQ(dialogs_.messages[0].text, "Cannot write " + Path("earlier.dxf") + ": No space left on device");
        EXPECT_EQ(dialogs_.messages[0].kind, MessageKind::error);
        EXPECT_FALSE(ui_.Saw("focus dessin.Cancel"));
        EXPECT_EQ(ui_.pointer, MousePointer::Default);
        // The failed save replaced nothing, and the file count shows no temporary file left beside
        // it.
        EXPECT_EQ(ReadFile(Path("earlier.dxf")), "earlier");
        EXPECT_EQ(FilesInFolder(), 1u);
    }
}

TEST_F(ExportCommand, DevelopmentDxfCancelledOnTheOverlapScreenOpensNoDialog) {
    // With overlap choice 0 the command first shows the overlap screen modally. Cancelling it
    // there ends the command before any file dialog.
    app_.design.overlapChoice = 0;
    fmenu_SD_DXF_Click(app_, board_, ui_, dialogs_);
    EXPECT_TRUE(ui_.Saw("show-modal overlap1"));
    EXPECT_TRUE(dialogs_.requests.empty());
}

TEST_F(ExportCommand, DevelopmentDxfOffersTheDecksFileAfterACancelledPlanksFile) {
    app_.design.hullName = "A hull name longer than fifteen";
    app_.design.overlapChoice = 1;
    // The first answer cancels the planks file and the second saves the decks file.
    dialogs_.Answer(std::nullopt);
    dialogs_.Answer(Path("decks.dxf"));
    fmenu_SD_DXF_Click(app_, board_, ui_, dialogs_);
    ASSERT_EQ(dialogs_.requests.size(), 2u);
    // The offered names use the first 15 characters of the hull name, and the hull name itself is
    // left unchanged.
    EXPECT_EQ(dialogs_.requests[0].fileName, "A hull name lon_PLANK.DXF");
    EXPECT_EQ(dialogs_.requests[1].fileName, "A hull name lon_DECK.DXF");
    EXPECT_EQ(app_.design.hullName, "A hull name longer than fifteen");
    const auto decks = ReadPolylines(ReadFile(Path("decks.dxf")));
    for (int v = 1; v <= 5; ++v) {
        const auto layer = OnLayer(decks, v);
        ASSERT_EQ(layer.size(), 6u) << "deck" << v;  // "deck" and one digit, then the outline
        // The colour cycles as 7 − v mod 3, giving 6, 5, 7, 6, 5 for decks 1 to 5.
        EXPECT_EQ(layer.back().colour, 7 - v % 3);
        // Two edges of 83 points plus one vertex that closes the outline.
        EXPECT_EQ(layer.back().vertices.size(), 83u * 2 + 1);
    }
    EXPECT_TRUE(ui_.Saw("focus dessin.Cancel"));
}

// Planks file of a hull whose bow half-width is `halfWidthFwd`.
std::vector<testing::DxfPolyline> PlanksFile(double halfWidthFwd, std::int16_t overlapChoice, int definitionStage) {
    // Builds its own application, board and dialogs apart from the fixture. The first answer saves
    // the planks file and the second cancels the decks file.
    Application app;
    app.design = testing::PramBowHull();
    app.design.halfWidthFwd(1) = halfWidthFwd;
    app.design.overlapChoice = overlapChoice;
    dessin board;
    board.definitionStage = static_cast<std::int16_t>(definitionStage);
    testing::RecordingUi ui;
    testing::ScriptedDialogs dialogs;
    // ctest runs the tests as parallel processes: one file name per test.
    const fs::path path =
        fs::temp_directory_path() / ("bravik-planks-" + std::to_string(::getpid()) + "-" +
                                     std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                                     "-" + std::to_string(overlapChoice) + ".dxf");
    dialogs.Answer(path.string());
    dialogs.Answer(std::nullopt);
    fmenu_SD_DXF_Click(app, board, ui, dialogs);
    EXPECT_TRUE(dialogs.messages.empty());
    auto polylines = ReadPolylines(ReadFile(path));
    // The file is removed as soon as it has been read; only the parsed polylines are returned.
    fs::remove(path);
    return polylines;
}

TEST_F(ExportCommand, PlanksFileDrawsTheBowPlateOnlyWhenItWasDeveloped) {
    // 0.35 m: developed and drawn ("bow" and its outline); 0.00005 m is
    // below the development threshold, so its table would be stale.
    EXPECT_EQ(OnLayer(PlanksFile(0.35, 1, 1), 15).size(), 4u);
    // The same layer is empty for a bow below the threshold and for a bow of zero.
    EXPECT_TRUE(OnLayer(PlanksFile(0.00005, 1, 1), 15).empty());
    EXPECT_TRUE(OnLayer(PlanksFile(0, 1, 1), 15).empty());
}

TEST_F(ExportCommand, PlanksFileWithoutMaterialWritesCoincidingNetAndCutShapes) {
    const auto plain = PlanksFile(0.35, 1, 1);
    // Overlap choice 2 adds a second shape on each plank layer: a net outline in colour 5 and a
    // cut outline in colour 1. With no thickness and no lap the two coincide vertex for vertex.
    const auto lap = PlanksFile(0.35, 2, 1);  // every thickness and lap width is 0
    for (int k = 0; k <= 4; ++k) {
        const auto plainLayer = OnLayer(plain, k + 1), lapLayer = OnLayer(lap, k + 1);
        ASSERT_EQ(lapLayer.size(), plainLayer.size() + 1) << "plank " << k;
        const auto& net = lapLayer[lapLayer.size() - 2];
        const auto& cut = lapLayer.back();
        // Plank colours cycle as 7 − k mod 3.
        EXPECT_EQ(plainLayer.back().colour, 7 - k % 3);
        EXPECT_EQ(net.colour, 5);
        EXPECT_EQ(cut.colour, 1);
        ASSERT_EQ(net.vertices.size(), cut.vertices.size());
        for (std::size_t i = 0; i < net.vertices.size(); ++i) {
            EXPECT_EQ(net.vertices[i].x, cut.vertices[i].x);
            EXPECT_EQ(net.vertices[i].y, cut.vertices[i].y);
        }
    }
}

TEST_F(ExportCommand, PlanksFileWithTheBottomOnly) {
    const auto planks = PlanksFile(0.35, 1, 0);
    // The counts match one polyline per label character plus the shape. "p00" gives 3 + 1,
    // "transom" 7 + 1 and "st41" 4 + 1.
    EXPECT_EQ(OnLayer(planks, 1).size(), 4u);  // "p00" and the outline
    // At stage 0 there is no plank above the bottom, so layer 2 is empty.
    EXPECT_TRUE(OnLayer(planks, 2).empty());
    EXPECT_EQ(OnLayer(planks, 16).size(), 8u);  // "transom" and the outline
    EXPECT_EQ(OnLayer(planks, 14).size(), 5u);  // "st41" and the section
}

TEST_F(ExportCommand, DevelopmentXyzAsksOneFilePerPanel) {
    HullDesign& d = app_.design;
    ResetToDefaults(d);
    d.midshipIndex = 41;
    d.lastLine = 4;
    d.halfWidthFwd(1) = 0.35;
    // Computes the whole hull so that every panel has its development before export.
    testing::ComputeWholeHull(d);
    // Ten answers, one for each panel asked: four planks, four decks, the transom and the bow.
    for (int i = 0; i < 10; ++i) dialogs_.Answer(Path("panel" + std::to_string(i) + ".xyz"));
    fmenu_SD_XYZ_Click(app_, board_, ui_, dialogs_);
    ASSERT_EQ(dialogs_.requests.size(), 10u);
    EXPECT_EQ(FilesInFolder(), 10u);
    // Each file repeats the offered name; the bottom has 84 points per edge.
    const auto bottom = testing::SplitCrLf(ReadFile(Path("panel0.xyz")));
    EXPECT_EQ(bottom[0], "BRAVIK2005_P0.XYZ\t created with Bravik2005");
    // Four header lines, the 84 points of one edge, three lines, the 84 points of the other edge
    // and two closing lines. The planks have 83 points per edge, and the bow file holds 14 points.
    EXPECT_EQ(bottom.size(), 4u + 84 + 3 + 84 + 2);
    const auto plank = testing::SplitCrLf(ReadFile(Path("panel1.xyz")));
    EXPECT_EQ(plank[1], "Plank \t1");
    EXPECT_EQ(plank.size(), 4u + 83 + 3 + 83 + 2);
    const auto deck = testing::SplitCrLf(ReadFile(Path("panel4.xyz")));
    EXPECT_EQ(deck.size(), 4u + 1 + 83 + 1 + 2);
    EXPECT_EQ(testing::SplitCrLf(ReadFile(Path("panel9.xyz"))).size(), 4u + 14 + 1 + 2);
    EXPECT_EQ(d.hullName, "BRAVIK2005");
}

TEST_F(ExportCommand, DevelopmentXyzGoesOnAfterACancelAndStopsAtAFailure) {
    board_.definitionStage = 0;  // bottom only: the bottom and deck 1
    // The first file cannot be written, and the deck answer is never used.
    InjectWriteFailureAfter(10);
    dialogs_.Answer(Path("bottom.xyz"));
    dialogs_.Answer(Path("deck.xyz"));
    fmenu_SD_XYZ_Click(app_, board_, ui_, dialogs_);
    InjectWriteFailureAfter(std::nullopt);
    ASSERT_EQ(dialogs_.requests.size(), 1u) << "nothing more is asked once a file failed";
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].title, "Bravik2005 - Saving Development Plank_XYZ");
    EXPECT_EQ(dialogs_.messages[0].text, "Cannot write " + Path("bottom.xyz") + ": No space left on device");
    // The failed bottom file leaves nothing behind.
    EXPECT_EQ(FilesInFolder(), 0u);

    dialogs_.requests.clear();
    // This time the bottom is cancelled, the deck is still asked for and written, and one file
    // results.
    dialogs_.Answer(std::nullopt);
    dialogs_.Answer(Path("deck.xyz"));
    fmenu_SD_XYZ_Click(app_, board_, ui_, dialogs_);
    EXPECT_EQ(dialogs_.requests.size(), 2u);
    EXPECT_EQ(FilesInFolder(), 1u);
}

// The answer in the subfolder missing cannot be opened. The files answered before it keep their
// earlier content, so no file is replaced until every file of the command has been written.
TEST_F(ExportCommand, MultiFileExportsThatFailPartWayReplaceNoFile) {
    // A file of each export cannot be written: the files before it keep
    // their earlier content, and nothing more is asked.
    const struct {
        void (*command)(Application&, dessin&, Ui&, Dialogs&);
        std::vector<std::string> answers;
        std::size_t asked;
    } cases[] = {
        {fmenu_SD_DXF_Click, {"one", "missing/two"}, 2},
        {fmenu_SD_XYZ_Click, {"one", "two", "missing/three", "more", "more"}, 3},
    };
    app_.design.overlapChoice = 1;
    for (const auto& c : cases) {
        for (const char* name : {"one", "two"}) std::ofstream(Path(name), std::ios::binary) << "earlier";
        dialogs_.requests.clear();
        dialogs_.messages.clear();
        for (const auto& a : c.answers) dialogs_.Answer(Path(a));
        c.command(app_, board_, ui_, dialogs_);
        EXPECT_EQ(ReadFile(Path("one")), "earlier");
        EXPECT_EQ(ReadFile(Path("two")), "earlier");
        EXPECT_EQ(dialogs_.requests.size(), c.asked);
        ASSERT_EQ(dialogs_.messages.size(), 1u);
        EXPECT_EQ(dialogs_.messages[0].text.rfind("Cannot write " + Path("missing/"), 0), 0u)
            << dialogs_.messages[0].text;
        // Only the two earlier files remain, with no temporary file and no later file.
        EXPECT_EQ(FilesInFolder(), 2u) << "no temporary file, no later file";
    }
}

TEST_F(ExportCommand, StationDxfWritesTheStationJustDrawn) {
    // Draw station snaps the typed position to the nearest point: 0.45 m
    // from the transom is point 7 of the 6 m hull's 80 intervals.
    RecordingSurface plan1(12000, 8000);
    // Connecting the board to a surface lets the command draw the station before saving it. 0.45 /
    // 0.075 = 6 steps from point 1 gives point 7.
    board_.Connect(app_, ui_, dialogs_, plan1);
    board_.Text1.text = "0,45";
    dialogs_.Answer(Path("station.dxf"));
    fmenu_Station_DXF_Click(app_, board_, ui_, dialogs_);
    EXPECT_EQ(app_.design.stationIndex, 7);
    EXPECT_TRUE(board_.fmenu_Station_DXF.enabled);
    ASSERT_EQ(dialogs_.requests.size(), 1u);
    EXPECT_EQ(dialogs_.requests[0].fileName, "BRAVIK2005_STAT_07.DXF");
    const std::string bytes = ReadFile(Path("station.dxf"));
    // The comment line names the station, and the file name pads its number to two digits.
    EXPECT_TRUE(bytes.starts_with("999\r\nstation  7\r\n"));
    const auto polylines = ReadPolylines(bytes);
    // Four label characters, "st07", plus the section polyline.
    ASSERT_EQ(polylines.size(), 5u);  // "st07" and the section
    EXPECT_EQ(polylines.back().layer, 14);
    EXPECT_EQ(polylines.back().colour, 6);
    // Every vertex carries the station's X as its Z, written to four decimals.
    for (const auto& v : polylines.back().vertices) EXPECT_NEAR(v.z, app_.design.sectionX(7, 0), 1e-4);

    // Writing now fails at once, so saving station 41 over the same path must leave the station 7
    // bytes in place.
    InjectWriteFailureAfter(0);
    dialogs_.Answer(Path("station.dxf"));
    WriteStationDxf(app_, ui_, dialogs_, 41);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].title, "Bravik2005 - Saving current station DXF");
    EXPECT_EQ(ReadFile(Path("station.dxf")), bytes);
}

}  // namespace
}  // namespace bravik
