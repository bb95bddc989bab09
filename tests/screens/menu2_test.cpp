/*
 * Drives the start screen model through loading, choosing a language, creating a hull and
 * quitting. Each test checks the captions, the layout, the design it resets and the platform calls
 * it records. Load installs a default design, replaces the hook that loads the other screens with
 * a counter, and loads the form on a 20000 × 15000 screen. Every test runs once under each decimal
 * separator.
 */
#include "screens/menu2.h"

#include "screen_fixture.h"
#include "screens/bouchain1.h"

namespace bravik {
namespace {

class Menu2Test : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Starting in French lets the first test show that loading switches the language to
        // English instead of keeping the one it found.
        app.Language = kFrench;  // as at program start, before the start screen loads
    }

    void Load() {
        app.design = HullDesign{};
        // Counting the hook's calls, instead of loading the other screens, lets the test check
        // that it runs exactly once per load.
        menu.LoadOtherForms = [this] { ++otherFormsLoaded; };
        menu.Form_Load(ScreenSize{20000, 15000});
    }

    menu2 menu{app, board, ui};
    int otherFormsLoaded = 0;
};

TEST_P(Menu2Test, StartsInEnglishWithTheDefaultDesign) {
    Load();
    EXPECT_EQ(app.Language, kEnglish);
    EXPECT_TRUE(menu.Langue1[1].value);
    EXPECT_FALSE(menu.Langue1[0].value);
    EXPECT_EQ(menu.Create.text, "Create a hull");
    EXPECT_EQ(menu.Terminate.text, "Quit");
    EXPECT_EQ(menu.Label1.text, "Bravik2005");
    EXPECT_EQ(menu.form.text, " Bravik2005  - version  23 Oct 2005 ");
    EXPECT_EQ(menu.Langue1[0].text, "Français");
    EXPECT_EQ(menu.Langue1[1].text, "English");

    EXPECT_EQ(app.design.hullName, "BRAVIK2005");
    EXPECT_EQ(app.design.lineLength(0), 6.0);
    EXPECT_EQ(otherFormsLoaded, 1);
    EXPECT_TRUE(ui.Saw("show menu2"));
    EXPECT_EQ(ui.pointer, MousePointer::Default);

    // Centred 5000 × 6500 window; a stack of controls, each below the one above.
    EXPECT_EQ(menu.form.left, 7500);
    // With the 5000 × 6500 window on a 20000 × 15000 screen, left is (20000 − 5000) / 2 = 7500 and
    // top is (15000 − 6500) / 2 = 4250.
    EXPECT_EQ(menu.form.top, 4250);
    EXPECT_EQ(menu.Create.width, 2500);
    EXPECT_EQ(menu.Terminate.top, menu.Create.top + menu.Create.height + 100);
    EXPECT_EQ(menu.Langue1[0].top, menu.Terminate.top + menu.Terminate.height + 200);
    EXPECT_EQ(menu.Langue1[1].top, menu.Langue1[0].top + menu.Langue1[0].height + 100);
}

TEST_P(Menu2Test, FrenchCreatesTheHullInFrench) {
    Load();
    menu.Langue1_Click(kFrench);
    EXPECT_EQ(app.Language, kFrench);
    EXPECT_TRUE(menu.Langue1[0].value);
    EXPECT_EQ(menu.Create.text, "Créer une carène");
    EXPECT_EQ(menu.Terminate.text, "Quitter");
    EXPECT_EQ(menu.form.text, " Bravik2005  - version  23 Oct 2005 ");

    // Buttons 1 and 2 are switched on first, so the checks below prove that creating a hull
    // switches them off rather than finding them off already.
    board.Command1[1].enabled = board.Command1[2].enabled = true;
    // Clearing the record lets the event list below be compared as exactly these three calls, in
    // this order.
    ui.Clear();
    menu.Create_Click();
    EXPECT_EQ(board.caption, "Bravik2005  -  Nouvelle carène : BRAVIK2005");
    EXPECT_TRUE(board.Command1[0].enabled);
    EXPECT_FALSE(board.Command1[1].enabled);
    EXPECT_FALSE(board.Command1[2].enabled);
    for (const Control* entry :
         {&board.fmenu_P_Tout, &board.fmenu_P_Develop, &board.fmenu_S_XYZ, &board.fmenu_S_DXF2D, &board.fmenu_S_DXF3D,
          &board.fmenu_SD_XYZ, &board.fmenu_SD_DXF, &board.fmenu_S_VRML, &board.fmenu_Station_DXF})
        EXPECT_FALSE(entry->enabled);
    EXPECT_TRUE(board.fmenu_S_Data.enabled);
    EXPECT_EQ(ui.events, (std::vector<std::string>{"hide menu2", "show dessin", "show-modal bouchain1"}));

    // The bottom screen opened over it speaks French.
    bouchain1 bottom(app, board, ui);
    bottom.Form_Activate();
    EXPECT_EQ(bottom.form.text, "  Fond ");
    EXPECT_EQ(bottom.Valider.text, "Valider");

    // Creating again after switching back to English shows that the board caption follows the
    // language current at each click.
    menu.Langue1_Click(kEnglish);
    menu.Create_Click();
    EXPECT_EQ(board.caption, "Bravik2005  -  New Hull : BRAVIK2005");
}

TEST_P(Menu2Test, QuitAndClosingEndTheProgram) {
    Load();
    menu.Terminate_Click();
    EXPECT_TRUE(ui.Saw("hide menu2"));
    EXPECT_TRUE(ui.ended);

    // A fresh recording Ui under a second menu shows that unloading alone ends the program, with
    // no earlier Quit in its record.
    testing::RecordingUi closing;
    menu2 other(app, board, closing);
    other.Form_Unload();
    EXPECT_TRUE(closing.ended);
}

BRAVIK_UNDER_BOTH_LOCALES(Menu2Test);

}  // namespace
}  // namespace bravik
