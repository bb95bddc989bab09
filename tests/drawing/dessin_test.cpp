/*
 * Tests the drawing board form by calling its event handlers directly on a board that NewBoard
 * builds from the fixture, then checking what they leave behind. The fixture records UI events
 * (modal shows, focus, hides, beeps, refreshes), the primitives drawn on plan1 and its overlay,
 * file dialog requests and the app's language. DrawnAt(n) brings the board to its redrawn state
 * after definition screen n. Checks cover control enabling step by step, the hull name box, layout
 * after load and resize, captions in both languages, quitting with or without a saved file, zoom
 * and pan, and the menu table.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

#include "commands/board_quit.h"
#include "drawing/dessin_menu.h"
#include "drawing_fixture.h"

namespace bravik {
namespace {

using testing::Board;
using testing::NewBoard;
using Kind = RecordingSurface::Kind;

// The control is held by reference, so each check reads its current flag; an Expect must not
// outlive the board it points into.
struct Expect {
    const char* name;
    const Control& control;
    bool enabled;
};

// EXPECT rather than ASSERT lets one run report every mismatched control, each tagged with its
// name.
void CheckEnabled(std::initializer_list<Expect> expected) {
    for (const auto& e : expected) EXPECT_EQ(e.control.enabled, e.enabled) << e.name;
}

// A typical use: the window opens, the bottom screen is validated and the
// board redraws; then the planks, Develop and Draw station.
TEST(DrawingBoard, EnablingFollowsTheDesignStepByStep) {
    auto t = NewBoard();
    dessin& b = t->board;
    // A 19200 by 14400 screen; after loading only the first and third definition buttons, Quit and
    // the New, Setup and Save Data entries start enabled.
    b.Form_Load({19200, 14400});
    CheckEnabled({{"Command1(0)", b.Command1[0], true},
                  {"Command1(1)", b.Command1[1], false},
                  {"Command1(2)", b.Command1[2], true},
                  {"Cancel", b.Cancel, true},
                  {"dessine", b.dessine, false},
                  {"DessCouple", b.DessCouple, false},
                  {"Developer", b.Developer, false},
                  {"Hmenu", b.Hmenu, false},
                  {"fmenu_PSetup", b.fmenu_PSetup, true},
                  {"fmenu_New", b.fmenu_New, true},
                  {"fmenu_S_Data", b.fmenu_S_Data, true}});

    // Bottom screen: the outputs of the lines wait for a Redraw.
    b.fmenu_S_XYZ.enabled = b.fmenu_P_Tout.enabled = true;
    // Both output menus were switched on just before, so this check proves the click turns them
    // off rather than finding them off from load.
    b.Command1_Click(0);
    EXPECT_TRUE(t->ui.Saw("show-modal bouchain1"));
    EXPECT_EQ(b.definitionStage, 0);
    CheckEnabled({{"dessine", b.dessine, true},
                  {"fmenu_P_Tout", b.fmenu_P_Tout, false},
                  {"fmenu_S_XYZ", b.fmenu_S_XYZ, false},
                  {"DessCouple", b.DessCouple, false},
                  {"Developer", b.Developer, false}});

    // The screen closes by focusing dessine: Redraw with the bottom only.
    t->ui.Clear();
    // Redrawing at stage 0 puts lines on plan1, moves focus to the planks button and restores the
    // pointer, while the DXF, VRML and station exports stay off until the planks are drawn.
    t->DrawnAt(0);
    EXPECT_FALSE(t->plan1.Drawn().empty());
    EXPECT_TRUE(t->ui.Saw("focus dessin.Command1(1)"));
    EXPECT_EQ(t->ui.pointer, MousePointer::Default);
    CheckEnabled({{"Developer", b.Developer, true},
                  {"Command1(1)", b.Command1[1], true},
                  {"DessCouple", b.DessCouple, false},
                  {"fmenu_P_Tout", b.fmenu_P_Tout, true},
                  {"fmenu_P_Develop", b.fmenu_P_Develop, true},
                  {"fmenu_S_DXF2D", b.fmenu_S_DXF2D, false},
                  {"fmenu_SD_DXF", b.fmenu_SD_DXF, false},
                  {"fmenu_S_VRML", b.fmenu_S_VRML, false},
                  {"fmenu_Station_DXF", b.fmenu_Station_DXF, false}});

    // Planks screen.
    b.Command1_Click(1);
    // The planks button opens the second definition screen and, until the next redraw, turns
    // Develop printing and DXF3D saving off.
    EXPECT_TRUE(t->ui.Saw("show-modal bouchain2"));
    CheckEnabled({{"Hmenu", b.Hmenu, true},
                  {"fmenu_S_VRML", b.fmenu_S_VRML, true},
                  {"fmenu_P_Develop", b.fmenu_P_Develop, false},
                  {"fmenu_S_DXF3D", b.fmenu_S_DXF3D, false}});
    // Clearing drops the planks click's events, so Saw below can only match events of the redraw.
    t->ui.Clear();
    t->DrawnAt(1);
    EXPECT_TRUE(t->ui.Saw("focus dessin.Developer"));
    CheckEnabled({{"DessCouple", b.DessCouple, true},
                  {"fmenu_P_Tout", b.fmenu_P_Tout, true},
                  {"fmenu_P_Develop", b.fmenu_P_Develop, true},
                  {"fmenu_S_XYZ", b.fmenu_S_XYZ, true},
                  {"fmenu_S_DXF2D", b.fmenu_S_DXF2D, true},
                  {"fmenu_S_DXF3D", b.fmenu_S_DXF3D, true},
                  {"fmenu_SD_XYZ", b.fmenu_SD_XYZ, true},
                  {"fmenu_SD_DXF", b.fmenu_SD_DXF, true},
                  {"fmenu_S_VRML", b.fmenu_S_VRML, true},
                  {"fmenu_Station_DXF", b.fmenu_Station_DXF, false}});

    // Develop draws over the lines; Draw station enables its export.
    const auto before = t->plan1.Drawn().size();
    // Develop adds to what plan1 already holds, hence the count taken before it.
    b.Developer_Click();
    EXPECT_GT(t->plan1.Drawn().size(), before);
    // The station DXF export stays off through the stage 1 redraw and turns on only after Draw
    // station.
    b.DessCouple_Click();
    EXPECT_TRUE(b.fmenu_Station_DXF.enabled);
}

TEST(DrawingBoard, ManyLinesSendTheUserToAutomaticPlanking) {
    auto t = NewBoard();
    // With lastLine at 7, the stage 0 redraw takes the other branch: the planks button is disabled
    // and focus goes to Auto Planking.
    t->d().lastLine = 7;
    // Turned on first so the check shows the redraw turning it off.
    t->board.Command1[1].enabled = true;
    t->DrawnAt(0);
    EXPECT_FALSE(t->board.Command1[1].enabled);
    EXPECT_TRUE(t->ui.Saw("focus dessin.Command1(2)"));
}

TEST(DrawingBoard, HullNameEntry) {
    // Each case gives the typed text, the box text after Enter, the name kept in the design, the
    // box colour and the beep count.
    struct Case {
        const char* typed;
        const char* shown;
        const char* kept;
        Colour colour;
        int beeps;
    };
    // Two or fewer characters are refused with one beep and a kNameRefused box; accepted names are
    // uppercased, accents included. Fifteen characters pass whole, while "a twenty char name!" is
    // cut to its first 15, "A TWENTY CHAR N", and the box turns yellow.
    for (const Case& c :
         {Case{"ab", "BRAVIK", "BRAVIK2005", kNameRefused, 1}, Case{"", "BRAVIK", "BRAVIK2005", kNameRefused, 1},
          Case{"abc", "ABC", "ABC", kWindowBackground, 0},
          Case{"Coque à clins", "COQUE À CLINS", "COQUE À CLINS", kWindowBackground, 0},
          Case{"fifteen letters", "FIFTEEN LETTERS", "FIFTEEN LETTERS", kWindowBackground, 0},
          Case{"a twenty char name!", "A TWENTY CHAR N", "A TWENTY CHAR N", kYellow, 0}}) {
        SCOPED_TRACE(c.typed);
        auto t = NewBoard();
        t->board.Text2.text = c.typed;
        // A key other than Enter leaves the text as typed.
        t->board.Text2_KeyPress('x');  // other keys only edit
        EXPECT_EQ(t->board.Text2.text, c.typed);
        // 13 is the carriage return sent by Enter.
        t->board.Text2_KeyPress(13);
        EXPECT_EQ(t->board.Text2.text, c.shown);
        EXPECT_EQ(t->d().hullName, c.kept);
        EXPECT_EQ(t->board.Text2.backColour, c.colour);
        EXPECT_EQ(t->ui.beeps, c.beeps);
        EXPECT_EQ(t->ui.pointer, MousePointer::Default);
    }
}

// Right and Bottom give a control's far edges in the same units as left and top.
int Right(const Control& c) { return c.left + c.width; }
int Bottom(const Control& c) { return c.top + c.height; }

// On any screen the board opens centred across it, and after a resize the
// drawing surface fills the window above one row of controls that follow
// each other from left to right without overlapping: name, the three
// definition buttons, the station box with Draw station under it, and
// Redraw, Develop and Quit at the right end of the surface.
TEST(DrawingBoard, LoadAndResizeLayout) {
    // Three screens of different proportions, so the centring and the layout are not tied to one
    // size.
    for (ScreenSize screen : {ScreenSize{20000, 15000}, ScreenSize{20490, 11520}, ScreenSize{28800, 16200}}) {
        SCOPED_TRACE(screen.width);
        auto t = NewBoard();
        dessin& b = t->board;
        b.Form_Load(screen);
        // Equal margins on both sides: for a 20000 wide screen, 2 * left + width must be within 1
        // of 20000.
        EXPECT_NEAR(2 * b.form.left + b.form.width, screen.width, 1);
        EXPECT_LT(b.form.top + b.form.height, screen.height);
        EXPECT_EQ(b.Text1.text, " 3");
        EXPECT_EQ(b.Text2.text, "BRAVIK2005");

        // Form_Resize lays the surface and the control row out from the current form size.
        b.Form_Resize();
        const Control& plan = b.Plan1Layout;
        EXPECT_GT(plan.width, b.form.width - 300);
        EXPECT_LT(Right(plan), b.form.width);
        EXPECT_LT(Bottom(plan), b.form.height);
        // Every control of the row lies below the surface.
        for (const Control* row : {&b.Label2, &b.Text2, &b.Command1[0], &b.Label1, &b.Text1, &b.DessCouple, &b.Cancel,
                                   &b.dessine, &b.Developer})
            EXPECT_GT(row->top, Bottom(plan));
        EXPECT_LE(Right(b.Label2), b.Text2.left);
        EXPECT_LT(Right(b.Command1[0]), b.Command1[1].left);
        EXPECT_LT(Right(b.Command1[1]), b.Command1[2].left);
        EXPECT_LT(Right(b.Command1[2]), b.Label1.left);
        EXPECT_LT(Right(b.Label1), b.Text1.left);
        EXPECT_EQ(b.DessCouple.left, b.Label1.left);
        EXPECT_EQ(Right(b.DessCouple), Right(b.Text1));
        EXPECT_GT(Bottom(b.Label2), b.Text2.top) << "the name box stands beside its label";
        EXPECT_EQ(b.Command1[1].top, b.Command1[0].top);
        EXPECT_EQ(b.DessCouple.top, b.Command1[0].top);
        EXPECT_LT(Right(b.Text1), b.dessine.left);
        EXPECT_LT(Right(b.dessine), b.Cancel.left);
        // Quit's right edge lines up with the surface width.
        EXPECT_EQ(Right(b.Cancel), plan.width);
        EXPECT_EQ(b.Developer.left, b.dessine.left);
        EXPECT_GT(b.Developer.top, Bottom(b.dessine));
        EXPECT_LT(Bottom(b.Developer), b.form.height);

        // Too small a window keeps the previous layout.
        const Control kept = b.Cancel;
        // One case is too narrow (10000) and one too short (4000); either way Form_Resize leaves
        // Quit and the surface as they were.
        for (auto [w, h] : {std::pair{10000, 9000}, std::pair{15000, 4000}}) {
            b.form.width = w;
            b.form.height = h;
            b.Form_Resize();
            EXPECT_EQ(b.Cancel.left, kept.left);
            EXPECT_EQ(b.Plan1Layout.width, plan.width);
        }
    }
}

TEST(DrawingBoard, CaptionsFollowTheLanguage) {
    auto t = NewBoard();
    dessin& b = t->board;
    t->app.Language = kFrench;
    // Form_Activate reads app.Language and sets every caption from it.
    b.Form_Activate();
    EXPECT_EQ(b.caption, "  Planche à dessin  ");
    EXPECT_EQ(b.Command1[1].text, "Bordés");
    EXPECT_EQ(b.fmenu_S_XYZ.text, "Lignes  XYZ");
    EXPECT_EQ(b.Cancel.text, "Terminer");
    // These French captions are saved to show these four entries read the same in both languages.
    const std::string station = b.fmenu_Station_DXF.text, vrml = b.fmenu_S_VRML.text,
                      printStation = b.fmenu_P_Station.text, hydro = b.Hmenu.text;
    t->app.Language = kEnglish;
    t->ui.Clear();
    b.Form_Activate();
    // Changing the language repaints the board exactly once.
    EXPECT_EQ(t->ui.refreshed, std::vector<Form>{Form::dessin}) << "repainted with the new captions";
    EXPECT_EQ(b.caption, "  Drawing board  ");
    EXPECT_EQ(b.Command1[2].text, "Auto Planking");
    EXPECT_EQ(b.dessine.text, "Redraw lines");
    EXPECT_EQ(b.fmenu_SD_XYZ.text, "Development XYZ");
    EXPECT_EQ(b.Label2.text, "Lines of ");
    for (auto [fr, en] : {std::pair{station, b.fmenu_Station_DXF.text}, std::pair{vrml, b.fmenu_S_VRML.text},
                          std::pair{printStation, b.fmenu_P_Station.text}, std::pair{hydro, b.Hmenu.text}})
        EXPECT_EQ(fr, en);
    EXPECT_EQ(b.Hmenu.text, "&Hydro");
}

TEST(DrawingBoard, QuitAndHydroShowTheOtherWindows) {
    auto t = NewBoard();
    // Hydro shows the hydro window, then the mass window, in that order.
    t->board.Hmenu_Click();
    EXPECT_EQ(t->ui.events, (std::vector<std::string>{"show hydro1", "show mass1"}));

    t->ui.Clear();
    // The Quit menu entry only shows menu2.
    t->board.fmenu_Quit_Click();
    EXPECT_EQ(t->ui.events, (std::vector<std::string>{"show menu2"}));

    // Quit saves first (here the user cancels the file dialog), then returns.
    t->ui.Clear();
    // With no answer queued, the save dialog counts as cancelled; the board still hides the three
    // definition screens and itself, then shows menu2.
    Cancel_Click(t->app, t->board, t->ui, t->dialogs);
    ASSERT_EQ(t->dialogs.requests.size(), 1u);
    EXPECT_EQ(t->ui.events, (std::vector<std::string>{"hide bouchain1", "hide bouchain2", "hide bouchain3",
                                                      "hide dessin", "show menu2"}));

    // With a file chosen, the design is written before the board closes.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("bravik-drawing-quit." + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The next save dialog returns this path, so Cancel_Click writes the design there.
    t->dialogs.Answer((dir / "QUITTER.D50").string());
    t->ui.Clear();
    Cancel_Click(t->app, t->board, t->ui, t->dialogs);
    EXPECT_TRUE(std::filesystem::exists(dir / "QUITTER.D50"));
    EXPECT_TRUE(t->ui.Saw("show menu2"));
    std::filesystem::remove_all(dir);
}

TEST(DrawingBoard, ZoomAndPanClearTheStationAndDevelopmentsAndDoubleClickRestores) {
    auto t = NewBoard();
    // The stage 1 drawing alone gives the baseline count.
    t->DrawnAt(1);
    const auto full = t->plan1.Drawn().size();
    const double scale = t->d().viewScale;
    t->board.DessCouple_Click();
    t->board.Developer_Click();
    EXPECT_GT(t->plan1.Drawn().size(), full);

    // A right-button drag from (1000, 1000) to (1500, 1200) shows one overlay primitive while
    // moving. On release the overlay clears and the view redraws only the lines, dropping station
    // and developments back to the baseline count.
    t->board.Plan1_MouseDown(kRightButton, 0, 1000, 1000);
    t->board.Plan1_MouseMove(kRightButton, 0, 1500, 1200);
    EXPECT_EQ(t->plan1.Overlay().size(), 1u);
    t->board.Plan1_MouseUp(kRightButton, 0, 1500, 1200);
    EXPECT_TRUE(t->plan1.Overlay().empty());
    EXPECT_EQ(t->plan1.Drawn().size(), full);

    // Double-click restores the view scale from before the zoom, still without station or
    // developments.
    t->board.Plan1_DblClick();
    EXPECT_DOUBLE_EQ(t->d().viewScale, scale);
    EXPECT_EQ(t->plan1.Drawn().size(), full);
}

}  // namespace
}  // namespace bravik

namespace bravik {
namespace {

// The front end builds the menus from this table: every menu entry of the
// board once, in the File menu's order, each submenu entry under Save or
// Print, every entry captioned in both languages, and the entries beyond the
// original menu gated by an entry of the original menu.
TEST(DrawingBoard, MenuTreeListsEveryEntryOnceUnderItsMenu) {
    auto t = testing::NewBoard();
    dessin& b = t->board;
    std::set<const Control*> seen;
    std::string_view submenu;
    // Each MenuItem points to a member control of dessin, or to none, which is allowed only at
    // level 1.
    for (const MenuItem& item : MenuTree()) {
        if (item.entry == nullptr) {
            EXPECT_EQ(item.level, 1);
            continue;
        }
        // insert returns false for an address already present, flagging a control listed twice.
        EXPECT_TRUE(seen.insert(&(b.*item.entry)).second) << item.name;
        // The last level 1 name is the parent of the level 2 entries that follow it.
        if (item.level == 1) submenu = item.name;
        if (item.level == 2) {
            EXPECT_TRUE(submenu == "fmenu_Save" || submenu == "fmenu_Print") << item.name;
        }
        // Entries named tmenu_*, plus Nesting and Model3D, must name another entry whose enabling
        // they copy.
        if (item.name.starts_with("tmenu_") || item.name == "fmenu_S_Nesting" || item.name == "fmenu_S_Model3D") {
            EXPECT_NE(item.enabledLike, nullptr) << item.name;
        }
        // Captions are refreshed through Form_Activate for each language and none may come out
        // empty.
        for (std::int16_t language : {kFrench, kEnglish}) {
            t->app.Language = language;
            b.Form_Activate();
            EXPECT_FALSE((b.*item.entry).text.empty()) << item.name;
        }
    }
    // 30 distinct controls in all, with separators not counted.
    EXPECT_EQ(seen.size(), 30u);
    // Returns the first matching item's shortcut; "missing" makes an absent name fail every
    // comparison below.
    const auto shortcut = [](std::string_view name) {
        for (const MenuItem& item : MenuTree())
            if (item.name == name) return item.shortcut;
        return std::string_view("missing");
    };
    EXPECT_EQ(shortcut("fmenu_S_Data"), "Ctrl+S");
    EXPECT_EQ(shortcut("fmenu_P_Tout"), "Ctrl+A");
    EXPECT_EQ(shortcut("fmenu_Quit"), "Ctrl+Q");
    // Hydro is listed with an empty shortcut.
    EXPECT_EQ(shortcut("Hmenu"), "");
}

}  // namespace
}  // namespace bravik
