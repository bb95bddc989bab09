/*
 * Tests the bottom screen (bouchain1) by editing its text boxes, pressing Valider_Click and then
 * checking three things: what landed in app.design, how each box was rewritten and coloured, and
 * which UI events the recording ui logged. A faulty entry is corrected, coloured and refused on
 * the first press. The table-driven tests press a second time to show the corrected text then goes
 * through. Both fixtures are instantiated through BRAVIK_UNDER_BOTH_LOCALES, so any expected text
 * that the screen writes in the user's format is built with Local or LocaleNumberText rather than
 * as a literal.
 */
#include "screens/bouchain1.h"

#include <cmath>
#include <functional>

#include "geometry/midship_station.h"
#include "screen_fixture.h"

namespace bravik {
namespace {

class Bouchain1Test : public ScreenTest {
protected:
    // Activating once fills every box from the default design. Clearing the ui afterwards means
    // each test sees only the events caused by its own presses.
    void SetUp() override {
        ScreenTest::SetUp();
        bottom.Form_Activate();
        ui.Clear();
    }

    // Hiding the screen is the only effect of an accepted validation that these tests look for; a
    // refused press leaves no "hide bouchain1" event.
    bool Accepted() const { return ui.Saw("hide bouchain1"); }

    // Built from app, board and ui, which belong to the ScreenTest base, so they already exist
    // when this member is constructed.
    bouchain1 bottom{app, board, ui};
};

TEST_P(Bouchain1Test, ActivationFillsTheBoxesInTheUsersFormat) {
    EXPECT_EQ(bottom.form.text, "  Bottom ");
    EXPECT_EQ(bottom.Label1[0].text, "Length stern-stem LWL=");
    EXPECT_EQ(bottom.Label2[6].text, "Transom incl. (deg/vertical)=");
    EXPECT_EQ(bottom.titre1[3].text, "X-Z vertical plane");
    EXPECT_EQ(bottom.Text1[0].text, "6");
    EXPECT_EQ(bottom.Text1[1].text, "3");
    EXPECT_EQ(bottom.Text1[2].text, Local("0.95"));
    EXPECT_EQ(bottom.Text1[5].text, Local("2.5"));
    EXPECT_EQ(bottom.Text2[1].text, Local("0.15"));
    EXPECT_EQ(bottom.Text2[3].text, "12");
    EXPECT_EQ(bottom.Text2[6].text, "25");  // the transom rake is held negative, shown positive

    // The stem rake is editable only for a bow that stays open.
    EXPECT_FALSE(bottom.Text2[5].enabled);
    // A non-zero forward half-width makes an open (pram) bow. Text1_Change reacts to the edit
    // straight away, without a validation press.
    bottom.Text1[3].text = Local("0.3");
    bottom.Text1_Change(3);
    EXPECT_TRUE(bottom.Text2[5].enabled);

    // Changing the language only shows once the form is activated again, which relabels every
    // caption.
    app.Language = kFrench;
    bottom.Form_Activate();
    EXPECT_EQ(bottom.Label1[0].text, "Longeur tableau-étrave LWL=");
    EXPECT_EQ(bottom.titre1[2].text, "Plan X-Y");
}

// The default design is a 6 m hull whose beam position is typed as 3 m. That position lands
// exactly on station 41, and the last point, 81, lies at the full 6 m length.
TEST_P(Bouchain1Test, TheDefaultHullIsAcceptedAndComputed) {
    bottom.Valider_Click();
    const HullDesign& d = app.design;
    EXPECT_TRUE(Accepted());
    EXPECT_EQ(d.midshipIndex, 41);
    EXPECT_EQ(d.maxBeamX(1), 3.0);
    // The keel line's beam position and height are derived rather than typed, so they are checked
    // to within 1e-15 instead of exactly.
    EXPECT_NEAR(d.maxBeamX(0), 3.797144649618416, 1e-15);
    EXPECT_NEAR(d.heightAtMaxBeam(0), -0.201928733586521, 1e-15);
    EXPECT_EQ(d.X(0, 81), 6.0);
    EXPECT_NEAR(d.Z(1, 41), 0.0, 1e-12);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(bottom.Text1[i].backColour, kWhite) << i;
    EXPECT_EQ(bottom.Text1[2].text, " .95");        // written back in the plain form
    EXPECT_EQ(bottom.Text1[5].text, Local("2.5"));  // the powers in the user's format

    EXPECT_TRUE(board.enabled);
    EXPECT_TRUE(board.Command1[0].enabled);
    EXPECT_TRUE(board.Command1[1].enabled);
    EXPECT_TRUE(board.Command1[2].enabled);
    EXPECT_TRUE(board.dessine.enabled);
    // The order matters: the screen hides first, focus moves to the board's Command1(1), and only
    // then is the board shown.
    EXPECT_EQ(ui.events, (std::vector<std::string>{"hide bouchain1", "focus dessin.Command1(1)", "show dessin"}));
    EXPECT_FALSE(plan1.Drawn().empty()) << "the board was redrawn";
    EXPECT_EQ(ui.refreshed.back(), Form::dessin);
    EXPECT_EQ(ui.pointer, MousePointer::Default);
    EXPECT_EQ(ui.beeps, 0);
}

TEST_P(Bouchain1Test, MoreThanSixLinesLeaveTheSidePlanksButtonDisabled) {
    // Seven lines is one more than the side-planks screen handles, so only its button
    // (Command1[1]) is expected to stay off.
    app.design.lastLine = 7;
    bottom.Valider_Click();
    EXPECT_TRUE(Accepted());
    EXPECT_FALSE(board.Command1[1].enabled);
    EXPECT_TRUE(board.Command1[2].enabled);
}

// Describes one faulty entry: the box it is typed into, a reader for the design field it sets, and
// what the first, refused press must leave behind.
struct Correction {
    const char* name;
    bool leftColumn;  // Text1 or Text2
    int box;
    const char* typed;
    // Reads the affected design field after the press. The comparison with value is exact, so the
    // clamp must produce that exact double.
    std::function<double(const HullDesign&)> stored;
    double value;
    const char* shown;  // box text after validation ("" = the number in the user's format)
    // In this table, orange with one beep appears only for a length that is empty or overflows to
    // infinity (1e999). Every other correction is yellow and silent.
    Colour colour;
    int beeps;
};

// The clamped values match fractions of the default 6 m length: 1.2 and 4.2 are 0.2 and 0.7 of it,
// 3 is half of it, and 600 is a hundred times it. The forward half-width of 0.9405 is 0.99 of the
// default half beam of 0.95.
const Correction kCorrections[] = {
    {"EmptyLength", true, 0, "", [](const HullDesign& d) { return d.lineLength(0); }, 0.1, " .1", kOrange, 1},
    {"WildLength", true, 0, "1e999", [](const HullDesign& d) { return d.lineLength(0); }, 0.1, " .1", kOrange, 1},
    {"WildFiniteLength", true, 0, "1e300", [](const HullDesign& d) { return d.lineLength(0); }, 1e6, " 1000000",
     kYellow, 0},
    {"HeightOutOfProportion", false, 0, "1e300", [](const HullDesign& d) { return d.heightFwd(1); }, 600, " 600",
     kYellow, 0},
    {"WildSShape", false, 2, "-1e300", [](const HullDesign& d) { return d.sShapeAft; }, -100, "-100", kYellow, 0},
    {"BeamAtZero", true, 1, "0", [](const HullDesign& d) { return d.maxBeamX(1); }, 1.2, " 1.2", kYellow, 0},
    {"BeamTooFarForward", true, 1, "5", [](const HullDesign& d) { return d.maxBeamX(1); }, 4.2, " 4.2", kYellow, 0},
    {"HalfBeamTooSmall", true, 2, "0.01", [](const HullDesign& d) { return d.halfMaxBeam(1); }, 0.06, " .06", kYellow,
     0},
    {"HalfBeamTooLarge", true, 2, "4", [](const HullDesign& d) { return d.halfMaxBeam(1); }, 3, " 3", kYellow, 0},
    {"HalfWidthForward", true, 3, "0.95", [](const HullDesign& d) { return d.halfWidthFwd(1); }, 0.9405, " .9405",
     kYellow, 0},
    {"HeightForwardNegative", false, 0, "-0.2", [](const HullDesign& d) { return d.heightFwd(1); }, 0, " 0", kYellow,
     0},
    {"HalfWidthAft", true, 4, "-1", [](const HullDesign& d) { return d.halfWidthAft(1); }, 0.95, " .95", kYellow, 0},
    {"HeightAftTooLow", false, 1, "-0.5", [](const HullDesign& d) { return d.heightAft(1); }, -0.1, "-.1", kYellow, 0},
    {"PowerNotANumber", true, 5, "abc", [](const HullDesign& d) { return d.powerFwd; }, 2.1, "", kYellow, 0},
    {"PowerTooLarge", true, 6, "7", [](const HullDesign& d) { return d.powerAft; }, 5, "", kYellow, 0},
    {"DeadriseTooSteep", false, 3, "50", [](const HullDesign& d) { return d.plankAngle(0); }, 45, " 45", kYellow, 0},
    {"DeadriseTooNegative", false, 3, "-30", [](const HullDesign& d) { return d.plankAngle(0); }, -20, "-20", kYellow,
     0},
    {"KeelAdvance", false, 4, "-80", [](const HullDesign& d) { return d.keelAdvanceAngle; }, 70, " 70", kYellow, 0},
    {"StemRake", false, 5, "61", [](const HullDesign& d) { return d.bowAngle; }, 60, " 60", kYellow, 0},
    {"TransomRake", false, 6, "80", [](const HullDesign& d) { return d.transomAngle; }, -70, "-70", kYellow, 0},
    {"WildDegrees", false, 6, "1e300", [](const HullDesign& d) { return d.transomAngle; }, -70, "-70", kYellow, 0},
};

class Bouchain1CorrectionTest : public Bouchain1Test {
protected:
    // Maps a row to its box: leftColumn selects Text1, otherwise Text2, both indexed by box.
    Control& Box(const Correction& c) { return c.leftColumn ? bottom.Text1[c.box] : bottom.Text2[c.box]; }
};

TEST_P(Bouchain1CorrectionTest, CorrectsRefusesAndThenAccepts) {
    for (const Correction& c : kCorrections) {
        SCOPED_TRACE(c.name);
        // Every row starts again from the defaults, so one row's correction cannot affect the
        // next.
        ResetToDefaults(app.design);
        bottom.Form_Activate();
        bottom.Text1[3].text = "0.3";  // a pram bow, so the stem rake is not driven to 0
        ui.Clear();

        Box(c).text = c.typed;
        bottom.Valider_Click();
        EXPECT_FALSE(Accepted());
        EXPECT_EQ(c.stored(app.design), c.value);
        // An empty shown string means the box is written in the user's format, as the power boxes
        // are, so the expected text is built with LocaleNumberText.
        EXPECT_EQ(Box(c).text, *c.shown ? std::string(c.shown) : LocaleNumberText(c.value));
        EXPECT_EQ(Box(c).backColour, c.colour);
        EXPECT_EQ(ui.beeps, c.beeps);
        EXPECT_EQ(ui.pointer, MousePointer::Default);

        // The correction sticks: the next press goes through with the box as
        // written. An S shape of -100 throws the chine's stern end hundreds
        // of metres aft of the transom: those lines are refused as absurd.
        const std::string written = Box(c).text;
        ui.Clear();
        bottom.Valider_Click();
        if (std::string(c.name) == "WildSShape") {
            EXPECT_FALSE(Accepted());
            // rfind(..., 0) == 0 checks that the refusal begins with this text. The rest of the
            // message is not fixed by the test.
            EXPECT_EQ(bottom.refusal.rfind(
                          "Line 1 leaves the hull's envelope: its point 0 has X = " + Local("-293.6") + " m", 0),
                      0u)
                << bottom.refusal;
            EXPECT_EQ(Box(c).text, written);
            continue;
        }
        EXPECT_TRUE(Accepted());
        EXPECT_EQ(Box(c).text, written);
        EXPECT_EQ(Box(c).backColour, kWhite);
        EXPECT_EQ(ui.beeps, 0);
    }
}

// None of these entries is refused. The ones that change are the snapped beam position, the
// rounded deadrise and the sign-flipped transom rake.
TEST_P(Bouchain1CorrectionTest, ValuesInsideTheirRangeStandAsTyped) {
    const struct {
        bool leftColumn;
        int box;
        const char* typed;
        std::function<double(const HullDesign&)> stored;
        double value;
        const char* shown;
    } cases[] = {
        {true, 1, "3.03", [](const HullDesign& d) { return d.maxBeamX(1); }, 3.0, " 3"},  // snapped to station 41
        {true, 3, "0.94", [](const HullDesign& d) { return d.halfWidthFwd(1); }, 0.94, " .94"},
        {true, 0, "0,1", [](const HullDesign& d) { return d.lineLength(0); }, 0.1, " .1"},  // exactly the limit
        {false, 3, "12.5", [](const HullDesign& d) { return d.plankAngle(0); }, 12, " 12"},
        {false, 3, "13.5", [](const HullDesign& d) { return d.plankAngle(0); }, 14, " 14"},
        {false, 6, "-30", [](const HullDesign& d) { return d.transomAngle; }, -30, "-30"},
        {false, 6, "30", [](const HullDesign& d) { return d.transomAngle; }, -30, "-30"},
        {true, 5, "4,5", [](const HullDesign& d) { return d.powerFwd; }, 4.5, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ResetToDefaults(app.design);
        bottom.Form_Activate();
        Control& box = c.leftColumn ? bottom.Text1[c.box] : bottom.Text2[c.box];
        box.text = c.typed;
        if (c.box == 0 && c.leftColumn) {
            // A 0.1 m hull: bring the other lengths into its range first.
            for (int i : {1, 2, 3, 4}) bottom.Text1[i].text = "0";
            // The result of this first press is not checked. The ui is cleared after it, so the
            // assertions below cover only the second press.
            bottom.Valider_Click();
        }
        ui.Clear();
        bottom.Valider_Click();
        EXPECT_EQ(c.stored(app.design), c.value);
        EXPECT_EQ(box.text, *c.shown ? std::string(c.shown) : LocaleNumberText(c.value));
        EXPECT_EQ(box.backColour, kWhite);
        if (c.box == 1 && c.leftColumn) {
            EXPECT_EQ(app.design.midshipIndex, 41);
        }
    }
}

// Each beam position is typed as the plain-form X of station m for that length. Three presses in a
// row must keep it on station m, with no drift from rewriting the text and no yellow correction.
TEST_P(Bouchain1Test, APositionOnAStationStaysOnIt) {
    for (const char* length : {"0.3", "0.7", "1.1", "6", "7.3", "11.9"}) {
        for (int m = 17; m <= 57; ++m) {
            bottom.Text1[0].text = length;
            bottom.Text1[1].text = PlainNumberText(StationX(m, LenientNumber(length)));
            // The half beam and the aft half-width are set to a tenth of the length, so no other
            // box needs correcting at any of the listed lengths.
            bottom.Text1[2].text = bottom.Text1[4].text = PlainNumberText(0.1 * LenientNumber(length));
            for (int press = 0; press < 3; ++press) {
                bottom.Valider_Click();
                ASSERT_EQ(app.design.midshipIndex, m) << length << " press " << press;
                ASSERT_EQ(bottom.Text1[1].backColour, kWhite);
            }
        }
    }
}

TEST_P(Bouchain1Test, DeactivationValidatesAgainWithTheAnglesTypedLast) {
    bottom.Text2[4].text = "0";  // keel advance
    bottom.Valider_Click();
    EXPECT_TRUE(Accepted());
    // The first pass derived the keel station from the previous 40 degrees.
    EXPECT_GT(app.design.maxBeamX(0), app.design.maxBeamX(1));
    // Deactivation validates again. This time the keel advance reads the 0 typed before, so the
    // keel's beam position comes out equal to the chine's.
    bottom.Form_Deactivate();
    EXPECT_EQ(app.design.maxBeamX(0), app.design.maxBeamX(1));
}

TEST_P(Bouchain1Test, WildTextPutsNoNaNOrInfinityIntoTheDesign) {
    // Plan-view texts against profile texts, the smallest hull against the largest.
    for (const char* plan : {"1e999", "0", "1e300"})
        for (const char* profile : {"-1e999", "1e300", "-1e300"})
            for (const char* bow : {"0", "1e300"}) {
                SCOPED_TRACE(std::string(plan) + " " + profile + " " + bow);
                ResetToDefaults(app.design);
                bottom.Form_Activate();
                for (Control& box : bottom.Text1) box.text = plan;
                bottom.Text1[3].text = bow;
                for (Control& box : bottom.Text2) box.text = profile;
                ui.Clear();
                bottom.Valider_Click();
                // The second press validates whatever the first press corrected or clamped.
                bottom.Valider_Click();
                // Either accepted, or refused because the lines came out
                // absurd (a keel tens of metres high on a hull 0.1 m long),
                // in which case the design stays as it was.
                EXPECT_TRUE(Accepted() || !bottom.refusal.empty());
                const HullDesign& d = app.design;
                for (double v : {d.lineLength(0), d.maxBeamX(1), d.maxBeamX(0), d.halfMaxBeam(1), d.halfWidthFwd(1),
                                 d.halfWidthAft(1), d.heightFwd(1), d.heightAft(1), d.powerFwd, d.powerAft, d.sShapeAft,
                                 d.sShapeFwd})
                    EXPECT_TRUE(std::isfinite(v));
                // Every point of the keel and the chine is checked, not just the stored
                // parameters, because a non-finite value could appear in the computed lines alone.
                for (int k = 0; k <= 1; ++k)
                    for (int i = 0; i <= kBowPoint; ++i)
                        ASSERT_TRUE(std::isfinite(d.X(k, i)) && std::isfinite(d.Y(k, i)) && std::isfinite(d.Z(k, i)));
            }
}

BRAVIK_UNDER_BOTH_LOCALES(Bouchain1Test);
BRAVIK_UNDER_BOTH_LOCALES(Bouchain1CorrectionTest);

}  // namespace
}  // namespace bravik
