/*
 * Exercises the thickness and overlap screen model: how its text boxes are read into the design in
 * metres, how they are written back, which overlap widths it recommends and what each exit button
 * stores. The fixture sets the midship point, loads and activates the screen, then clears the
 * recorded Ui so each test sees only its own events. Tests call the change, lost-focus and click
 * handlers directly, then read the boxes, labels and design fields.
 */
#include "screens/overlap1.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "screen_fixture.h"

namespace bravik {
namespace {

class Overlap1Test : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The recommendation labels below name this point 41 as Bmax.
        app.design.midshipIndex = 41;
        screen.Form_Load();
        screen.Form_Activate();
        ui.Clear();
    }

    overlap1 screen{app, ui};
};

TEST_P(Overlap1Test, CaptionsInBothLanguages) {
    EXPECT_EQ(screen.Label1[0].text, "Thickness of bottom");
    EXPECT_EQ(screen.Command1[1].text, "Strip planking/welding\nreset all to 0");
    EXPECT_EQ(screen.Label0.text.substr(0, 51), "This screen allows to enter the thickness of planks");
    app.Language = kFrench;
    screen.Form_Activate();
    EXPECT_EQ(screen.Label1[0].text, "Epaisseur du fond");
    EXPECT_EQ(screen.Command1[2].text, "Bordé à clin");
    // Activating in French ends with a refresh request for this form, the last one recorded.
    EXPECT_EQ(ui.refreshed.back(), Form::overlap1);
}

TEST_P(Overlap1Test, BoxesShowWhatWasRead) {
    const struct {
        const char* typed;
        const char* shown;
        double metres;
    } cases[] = {
        {"6", "6", 0.006},
        {"-6", "6", 0.006},
        {"6,5", "6.5", 0.0065},
        {"6.1", "6.1", 6.1f / 1000.0},  // the single-precision value, written to its own precision
        {"12.", "12", 0.012},
        {"0.25mm", ".25", 0.25f / 1000.0},
        {"abc", "0", 0},
        {"1e39", "0", 0},  // beyond single precision
        {"1e999", "0", 0},
    };
    // Only the transom box's change handler runs, yet the test expects it to read the bottom box
    // too. Each is stored as millimetres divided by 1000, and the bottom box is rewritten plainly.
    // The sign is dropped, a comma reads as a point, a leading zero and trailing text go, and
    // unreadable or out-of-range input reads as 0.
    for (const auto& c : cases) {
        screen.Text1[0].text = c.typed;
        screen.Text3[1].text = c.typed;
        screen.Text3_Change(1);
        EXPECT_EQ(screen.Text1[0].text, c.shown) << c.typed;
        EXPECT_EQ(app.design.plankThickness(0), c.metres) << c.typed;
        EXPECT_EQ(app.design.transomThickness, c.metres) << c.typed;
        EXPECT_TRUE(std::isfinite(app.design.chineBevel(1, 41)));
    }

    // Writing back goes the other way: 0.0061 m shows as "6.1" and 0.012 m as "12".
    app.design.plankThickness(0) = 6.1f / 1000.0;
    app.design.bowPlateThickness = 0.012;
    screen.ecrireData();
    EXPECT_EQ(screen.Text1[0].text, "6.1");
    EXPECT_EQ(screen.Text3[2].text, "12");
}

TEST_P(Overlap1Test, TypingIntoABoxKeepsWhatIsTypedUntilItLosesTheFocus) {
    // Each keystroke runs the box's change handler, which reads the value;
    // the box is rewritten in its plain form only when the focus leaves it,
    // so "6.5" can be typed through "6" and "6.".
    struct Case {
        Control& box;
        // Member pointers let one loop drive each box through its own change and lost-focus
        // handlers with its index.
        void (overlap1::*change)(int);
        void (overlap1::*lostFocus)(int);
        int index;
        std::function<double()> stored;  // metres
    };
    HullDesign& d = app.design;
    const Case cases[] = {
        {screen.Text1[0], &overlap1::Text1_Change, &overlap1::Text1_LostFocus, 0, [&] { return d.plankThickness(0); }},
        {screen.Text1[1], &overlap1::Text1_Change, &overlap1::Text1_LostFocus, 1, [&] { return screen.firstOverlap; }},
        {screen.Text2[0], &overlap1::Text2_Change, &overlap1::Text2_LostFocus, 0, [&] { return d.plankThickness(1); }},
        {screen.Text2[1], &overlap1::Text2_Change, &overlap1::Text2_LostFocus, 1, [&] { return screen.otherOverlap; }},
        {screen.Text3[1], &overlap1::Text3_Change, &overlap1::Text3_LostFocus, 1, [&] { return d.transomThickness; }},
        {screen.Text3[2], &overlap1::Text3_Change, &overlap1::Text3_LostFocus, 2, [&] { return d.bowPlateThickness; }},
    };
    for (const auto& c : cases) {
        const struct {
            const char* typed;
            double metres;
        } keystrokes[] = {{"-", 0}, {"-6", 0.006}, {"-6,", 0.006}, {"-6,5", 0.0065}};
        for (const auto& k : keystrokes) {
            // A lone "-" reads as 0 and "-6," reads like "-6", so the stored value follows every
            // keystroke while the box keeps the raw text.
            c.box.text = k.typed;
            (screen.*c.change)(c.index);
            EXPECT_EQ(c.box.text, k.typed) << "the box being typed into is left alone";
            EXPECT_EQ(c.stored(), k.metres) << k.typed;
        }
        (screen.*c.lostFocus)(c.index);
        EXPECT_EQ(c.box.text, "6.5");
        EXPECT_EQ(c.stored(), 0.0065);
    }
    EXPECT_EQ(screen.Label8[1].text, "") << "the last plank box typed was the other planks' overlap";
}

TEST_P(Overlap1Test, TheRecommendationsFollowTheValueBeingTyped) {
    app.design.chineAngle(1, 41) = std::numbers::pi / 4;
    screen.Text2[0].text = "-6.";
    screen.Text2_Change(0);
    // For the other planks the width is three times the thickness: "-6." reads as 6 mm and gives
    // 18mm, as 6.1 mm gives 18.3mm further down.
    EXPECT_EQ(screen.Label8[1].text, "Recommended width of overlap  18mm ");
    screen.Text1[0].text = "6.";
    screen.Text1_Change(0);
    EXPECT_EQ(screen.Label8[0].text, "Recommended width of overlap at point 41 (Bmax): 9mm\nand at point 41 : 9mm");
}

TEST_P(Overlap1Test, RecommendsTheBottomOverlapFromTheChineAngle) {
    HullDesign& d = app.design;
    d.chineAngle(1, 41) = std::numbers::pi / 4;
    d.chineAngle(1, 60) = 0.001;  // flatter than the limit: needs nothing
    screen.Text1[0].text = "6";
    screen.Text1_Change(0);
    // The bevel is the thickness over the sine of the chine angle: 0.006 / sin(π/4) ≈ 0.00849 m,
    // shown in the label as 9mm.
    EXPECT_NEAR(d.chineBevel(1, 41), 0.006 / std::sin(std::numbers::pi / 4), 1e-12);
    EXPECT_EQ(d.chineBevel(1, 60), 0);
    EXPECT_EQ(screen.maxBevelPoint(1), 41);
    EXPECT_EQ(screen.Label8[0].text, "Recommended width of overlap at point 41 (Bmax): 9mm\nand at point 41 : 9mm");

    // A flatter π/8 angle at point 70 gives 0.006 / sin(π/8) ≈ 0.0157 m, now the largest bevel.
    // The second figure therefore moves to point 70 at 16mm, while the Bmax figure stays at point
    // 41.
    d.chineAngle(1, 70) = std::numbers::pi / 8;
    app.Language = kFrench;
    screen.Text1_LostFocus(0);
    EXPECT_EQ(screen.Label8[0].text, "Largeur de recouvrement proposée au point 41 (Bmax): 9mm\net au point 70 : 16mm");

    // Leaving the bottom overlap box, index 1, empties the bottom recommendation.
    screen.Text1_LostFocus(1);
    EXPECT_EQ(screen.Label8[0].text, "");
}

TEST_P(Overlap1Test, RecommendsThreePlankThicknesses) {
    screen.Text2[0].text = "6";
    screen.Text2_Change(0);
    EXPECT_EQ(screen.Label8[1].text, "Recommended width of overlap  18mm ");
    screen.Text2[0].text = "6,1";
    screen.Text2_LostFocus(0);
    EXPECT_EQ(screen.Label8[1].text, "Recommended width of overlap  18.3mm ");
    // Running the overlap box's change handler, index 1, empties the other planks' recommendation.
    screen.Text2_Change(1);
    EXPECT_EQ(screen.Label8[1].text, "");
}

TEST_P(Overlap1Test, ExitChoices) {
    HullDesign& d = app.design;
    screen.Text1[0].text = "6";
    screen.Text1[1].text = "20";
    screen.Text2[0].text = "5";
    screen.Text2[1].text = "15";
    screen.Text3[1].text = "12";
    screen.Text3[2].text = "9";
    screen.Command1_Click(2);
    EXPECT_EQ(d.overlapChoice, 2);
    EXPECT_TRUE(ui.Saw("hide overlap1"));
    EXPECT_EQ(d.plankThickness(0), 0.006);
    for (int k = 1; k <= d.lastLine - 1; ++k) EXPECT_EQ(d.plankThickness(k), 0.005) << k;
    EXPECT_EQ(d.transomThickness, 0.012);
    EXPECT_EQ(d.bowPlateThickness, 0.009);
    for (int i : {0, 41, kBowPoint}) {
        EXPECT_EQ(d.lapWidth(1, i), 0.02);
        for (int j = 2; j <= d.lastLine; ++j) EXPECT_EQ(d.lapWidth(j, i), 0.015);
    }

    // Button 0 only records its choice; the lap widths stored above stay.
    screen.Command1_Click(0);
    EXPECT_EQ(d.overlapChoice, 0);
    EXPECT_EQ(d.lapWidth(1, 41), 0.02);  // cancel changes nothing

    // Button 1 writes "0" into all six boxes and zeroes the thicknesses and lap widths.
    screen.Command1_Click(1);
    EXPECT_EQ(d.overlapChoice, 1);
    for (const Control* box :
         {&screen.Text1[0], &screen.Text1[1], &screen.Text2[0], &screen.Text2[1], &screen.Text3[1], &screen.Text3[2]})
        EXPECT_EQ(box->text, "0");
    EXPECT_EQ(d.plankThickness(0), 0);
    EXPECT_EQ(d.transomThickness, 0);
    EXPECT_EQ(d.lapWidth(1, 41), 0);
    EXPECT_EQ(d.lapWidth(3, 41), 0);
}

// Runs every test once with a point and once with a comma as the decimal separator.
BRAVIK_UNDER_BOTH_LOCALES(Overlap1Test);

}  // namespace
}  // namespace bravik
