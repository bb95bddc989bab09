/*
 * Tests the automatic planking screen (bouchain3). It takes a plank count, the first and last
 * plank angles, the three sheer heights (forward, at maximum beam and aft) and a stem shape, and
 * from them computes every line from chine 1 up to the sheer. A plank count of N always ends with
 * lastLine N+1. The tests check the display, the clamping of faulty entries on a refused press,
 * the angle step, the plankW_FWD, plankW_MID and plankW_AFT widths, progress messages, and that
 * lines out of proportion are refused without touching the design.
 */
#include "screens/bouchain3.h"

#include <cmath>

#include "screen_fixture.h"

namespace bravik {
namespace {

class Bouchain3Test : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ComputeDefaultBottom();
        automatic.Form_Activate();
        ui.Clear();
    }

    bool Accepted() const { return ui.Saw("hide bouchain3"); }

    // The rise of each plank in the section adds up to the sheer's rise.
    double VerticalSum(double (bouchain3::*width)(int) const) const {
        const HullDesign& d = app.design;
        double sum = 0;
        // Plank k rises by sin(angle) times its width, with the angle in degrees converted to
        // radians, and planks 1..lastLine-1 span chine 1 up to the sheer.
        for (int k = 1; k <= d.lastLine - 1; ++k)
            sum += std::sin(d.plankAngle(k) * 3.14159265358979 / 180) * (automatic.*width)(k);
        return sum;
    }

    bouchain3 automatic{app, board, ui};
};

TEST_P(Bouchain3Test, ActivationShowsTheCurrentPlanking) {
    EXPECT_EQ(automatic.form.text, "Automatic planking");
    EXPECT_EQ(automatic.Label4.text, "Stem shape :");
    EXPECT_EQ(automatic.Valider.text, "Validation");
    EXPECT_EQ(automatic.Label0[0].text,
              "This screen allows you to automatically place 2 to 20 side planks.\n"
              "The planks will be equispaced between the chine 1 and the sheer line.\n"
              "Warning: the computation time increases exponentially with the number of planks.");
    EXPECT_EQ(automatic.Text0.text, "4");
    EXPECT_EQ(automatic.Text1[0].text, "45");
    EXPECT_EQ(automatic.Text2[0].text, "90");
    EXPECT_EQ(automatic.Text2[1].text, Local("1.25"));
    EXPECT_EQ(automatic.Text2[2].text, Local("1.05"));
    EXPECT_EQ(automatic.Text2[3].text, Local("1.1"));
    EXPECT_EQ(automatic.Text4.text, "0");
    EXPECT_EQ(automatic.Label3.text, "");
    // Light cyan is the idle progress colour, shown while no computation has run.
    EXPECT_EQ(automatic.Label3.backColour, Rgb(192, 255, 255));

    app.Language = kFrench;
    automatic.Form_Activate();
    // Reactivating refreshes this screen exactly once, and refreshes no other form.
    EXPECT_EQ(ui.refreshed, std::vector<Form>{Form::bouchain3});
    EXPECT_EQ(automatic.form.text, "Bordage automatique");
    EXPECT_EQ(automatic.Label2[1].text, "Hauteur avant du livet :");
    EXPECT_EQ(automatic.Valider.text, "Valider");
}

TEST_P(Bouchain3Test, CorrectionsAreRefusedOnceAndThenAccepted) {
    const struct {
        const char* name;
        // A pointer to member names a single box such as Text0 or Text4; rows that use Text1 or
        // Text2 give an index instead.
        Control bouchain3::*single;  // the box, or
        int textTwo;                 // index into Text2 when single is null (-1: Text1(0))
        const char* planks;
        const char* first;
        const char* last;
        const char* typed;
        const char* shown;
        int lastLine;
    } cases[] = {
        {"OnePlankBecomesTwo", &bouchain3::Text0, 0, "1", "45", "90", "1", "2", 3},
        {"TwentyFiveBecomeTwenty", &bouchain3::Text0, 0, "25", "45", "90", "25", "20", 21},
        {"FirstFlatterThanBottom", nullptr, -1, "4", "10", "90", "10", " 16", 5},
        {"FirstPastEighty", nullptr, -1, "4", "85", "120", "85", " 80", 5},
        {"StepRoundsBelowThree", nullptr, 0, "5", "30", "31", "31", " 42", 6},
        {"LastPastOneSeventy", nullptr, 0, "4", "45", "200", "200", " 168", 5},
        {"SheerBelowTheChine", nullptr, 1, "4", "45", "90", "0", " .195", 5},
        {"SheerOutOfProportion", nullptr, 2, "4", "45", "90", "1e300", " 600", 5},
        {"StemShapeTooLarge", &bouchain3::Text4, 0, "4", "45", "90", "50", " 10", 5},
        {"StemShapeTooNegative", &bouchain3::Text4, 0, "4", "45", "90", "-1e300", "-10", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetToDefaults(app.design);
        ComputeDefaultBottom();
        automatic.Form_Activate();
        automatic.Text0.text = c.planks;
        automatic.Text1[0].text = c.first;
        automatic.Text2[0].text = c.last;
        // Picks the box named by the row: a single member, or Text1(0) when textTwo is negative,
        // or else Text2(textTwo).
        Control& box = c.single ? automatic.*c.single : c.textTwo < 0 ? automatic.Text1[0] : automatic.Text2[c.textTwo];
        box.text = c.typed;
        ui.Clear();
        automatic.Valider_Click();
        EXPECT_FALSE(Accepted());
        EXPECT_FALSE(automatic.inputsAccepted);
        EXPECT_EQ(box.text, c.shown);
        EXPECT_EQ(box.backColour, kYellow);
        // lastLine follows the corrected plank count even on a refused press: 25 planks become 20,
        // which gives 21.
        EXPECT_EQ(app.design.lastLine, c.lastLine);
        EXPECT_EQ(ui.pointer, MousePointer::Default);

        ui.Clear();
        automatic.Valider_Click();
        EXPECT_TRUE(Accepted());
        EXPECT_EQ(box.backColour, kWhite);
        // After the second press the text is compared by its numeric value, because the accepted
        // box may be rewritten in another format.
        EXPECT_EQ(LenientNumber(box.text), LenientNumber(c.shown));
    }
}

TEST_P(Bouchain3Test, ValidationEndsOnTheDefaultPointer) {
    // Whatever pointer showed before, a refused and then an accepted validation both end on the default.
    for (const char* typed : {"1", "4"}) {
        SCOPED_TRACE(typed);
        automatic.Text0.text = typed;
        ui.pointer = MousePointer::SizeNS;
        ui.Clear();
        automatic.Valider_Click();
        EXPECT_EQ(Accepted(), typed == std::string("4"));
        EXPECT_EQ(ui.pointer, MousePointer::Default);
    }
}

TEST_P(Bouchain3Test, TheStepRoundsUpToThreeDegrees) {
    // With 5 planks from 30 to 31 the step would be 1/4 degree, so it is raised to 3. The angles
    // become 30, 33, ..., 42, which is 27 + 3k.
    automatic.Text0.text = "5";
    automatic.Text1[0].text = "30";
    automatic.Text2[0].text = "31";
    automatic.Valider_Click();
    EXPECT_EQ(automatic.angleStep, 3);
    const HullDesign& d = app.design;
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(d.plankAngle(k), 27 + 3 * k) << k;
}

TEST_P(Bouchain3Test, EqualInclinationsAndExponentZeroGiveEqualWidths) {
    HullDesign& d = app.design;
    // Six planks at 60 degrees with a stem shape of 0 should share every width. Forward, each
    // width is the sheer's rise above chine 1 (1.4 - 0.1) divided by 6 sin 60.
    d.lastLine = 7;
    for (int k = 1; k <= 6; ++k) d.plankAngle(k) = 60;
    d.heightFwd(7) = 1.4;
    d.heightAtMaxBeam(7) = 1.0;
    d.heightAft(7) = 1.2;
    d.stemShape = 0;
    for (int k = 1; k <= 6; ++k) {
        EXPECT_DOUBLE_EQ(automatic.plankW_FWD(k), automatic.plankW_FWD(1)) << k;
        EXPECT_DOUBLE_EQ(automatic.plankW_MID(k), automatic.plankW_MID(1)) << k;
        EXPECT_DOUBLE_EQ(automatic.plankW_AFT(k), automatic.plankW_AFT(1)) << k;
    }
    EXPECT_NEAR(automatic.plankW_FWD(1), (1.4 - 0.1) / (6 * std::sin(3.14159265358979 / 3)), 1e-15);

    // Whatever the shape, the vertical parts add up to the sheer's rise; a
    // positive shape makes the upper planks wider.
    for (double shape : {-10.0, -2.5, 0.0, 3.0, 10.0}) {
        d.stemShape = shape;
        // The angles 32, 44, ..., 92 differ from plank to plank. The sums must still match, which
        // shows the widths are scaled to the rise rather than set equal.
        for (int k = 1; k <= 6; ++k) d.plankAngle(k) = static_cast<std::int16_t>(20 + 12 * k);
        EXPECT_NEAR(VerticalSum(&bouchain3::plankW_FWD), 1.4 - 0.1, 1e-12) << shape;
        EXPECT_NEAR(VerticalSum(&bouchain3::plankW_MID), 1.0, 1e-12) << shape;
        // The subtracted terms are chine 1's heights: 0.1 forward, 0 at maximum beam and 0.15 aft.
        EXPECT_NEAR(VerticalSum(&bouchain3::plankW_AFT), 1.2 - 0.15, 1e-12) << shape;
        if (shape > 0) {
            EXPECT_GT(automatic.plankW_FWD(6), automatic.plankW_FWD(1));
        }
    }
}

TEST_P(Bouchain3Test, AcceptedPlankingLandsOnTheTypedSheer) {
    // 8 planks from 30 to 100 degrees give a step of 70 / 7 = 10, and lastLine 9.
    automatic.Text0.text = "8";
    automatic.Text1[0].text = "30";
    automatic.Text2[0].text = "100";
    automatic.Text2[1].text = "1,3";
    automatic.Text2[2].text = "1.1";
    automatic.Text2[3].text = "1.15";
    automatic.Text4.text = Local("1.5");
    automatic.Valider_Click();
    ASSERT_TRUE(Accepted());

    const HullDesign& d = app.design;
    EXPECT_EQ(d.lastLine, 9);
    EXPECT_EQ(d.stemShape, 1.5);
    EXPECT_EQ(automatic.angleStep, 10);
    EXPECT_EQ(d.plankAngle(8), 100);
    EXPECT_NEAR(d.heightFwd(9), 1.3, 1e-12);
    EXPECT_NEAR(d.heightAtMaxBeam(9), 1.1, 1e-12);
    EXPECT_NEAR(d.heightAft(9), 1.15, 1e-12);
    // Every side line shares chine 1's beam position, rises above the line below it, and turns at
    // both the bow and the transom.
    for (int j = 2; j <= 9; ++j) {
        EXPECT_EQ(d.maxBeamX(j), d.maxBeamX(1));
        EXPECT_GT(d.heightFwd(j), d.heightFwd(j - 1));
        EXPECT_EQ(d.transomTurn(j), 1);
        EXPECT_EQ(d.bowTurn(j), 1);
        for (int i = 0; i <= kBowPoint; ++i) ASSERT_TRUE(std::isfinite(d.Y(j, i)) && std::isfinite(d.Z(j, i)));
    }

    EXPECT_EQ(automatic.Label3.text, "");
    EXPECT_EQ(automatic.Label3.backColour, Rgb(255, 192, 192));  // the last progress colour
    // The board is redrawn directly; the screen's focus move comes after the redraw's own.
    EXPECT_EQ(ui.events, (std::vector<std::string>{"hide bouchain3", "focus dessin.Command1(2)",
                                                   "focus dessin.Command1(2)", "show dessin"}));
    EXPECT_FALSE(plan1.Drawn().empty()) << "the board was redrawn";
    EXPECT_TRUE(board.enabled && board.Command1[0].enabled && board.dessine.enabled);
    EXPECT_FALSE(board.Command1[1].enabled);  // eight planks: more than the side-planks screen shows
    EXPECT_EQ(ui.pointer, MousePointer::Default);
}

TEST_P(Bouchain3Test, ProgressIsShownChineByChine) {
    std::vector<std::string> seen;
    // Records Label3 each time bouchain3 is refused, so every intermediate progress message can be
    // seen, even though the label ends up cleared.
    struct ProgressUi : testing::RecordingUi {
        bouchain3* screen = nullptr;
        std::vector<std::string>* seen = nullptr;
        void Refresh(Form form) override {
            RecordingUi::Refresh(form);
            if (form == Form::bouchain3) seen->push_back(screen->Label3.text);
        }
    } progressUi;
    // A separate screen is built on progressUi; the fixture's own screen reports to the plain
    // recording ui.
    bouchain3 screen(app, board, progressUi);
    progressUi.screen = &screen;
    progressUi.seen = &seen;
    screen.Form_Activate();
    seen.clear();
    screen.Text0.text = "2";
    screen.Valider_Click();
    // Two planks mean chines 2 and 3. Both are positioned first, and only then is each line
    // computed and its points filled in.
    EXPECT_EQ(seen, (std::vector<std::string>{"Positioning chine  2", "Positioning chine  3",
                                              "Computing line  2  of  3", "Computing points of line  2  of  3",
                                              "Computing line  3  of  3", "Computing points of line  3  of  3"}));
}

TEST_P(Bouchain3Test, LinesOutOfAllProportionAreRefusedAndTheDesignStays) {
    // Asked: a sheer 3 m high at the bow; these planks would put it at 15.28 m.
    const HullDesign before = app.design;
    automatic.Text0.text = "4";
    automatic.Text1[0].text = "45";
    automatic.Text2[0].text = "85";
    automatic.Text2[1].text = "3";
    automatic.Text2[2].text = Local("1.05");
    automatic.Text2[3].text = Local("1.1");
    automatic.Text4.text = "0";
    automatic.Valider_Click();

    EXPECT_FALSE(Accepted());
    EXPECT_TRUE(ui.Saw("beep"));
    EXPECT_EQ(automatic.refusal.rfind("Line 4 leaves the hull's envelope: its point 82 has Z = ", 0), 0u)
        << automatic.refusal;
    // The refusal is also left in the progress label for the user to read.
    EXPECT_EQ(automatic.Label3.text, automatic.refusal);
    const HullDesign& d = app.design;
    EXPECT_EQ(d.lastLine, before.lastLine);
    EXPECT_EQ(d.heightFwd(5), before.heightFwd(5));
    // Every line and point must match the copy, not only the ones the planking would have
    // rewritten.
    for (int k = 0; k <= kMaxLine; ++k)
        for (int i = 0; i <= kBowPoint; ++i) {
            ASSERT_EQ(d.X(k, i), before.X(k, i));
            ASSERT_EQ(d.Z(k, i), before.Z(k, i));
        }

    // Typed again within proportion, it goes through.
    automatic.Text2[1].text = Local("1.25");
    automatic.Valider_Click();
    EXPECT_TRUE(Accepted());
    EXPECT_EQ(automatic.refusal, "");
}

BRAVIK_UNDER_BOTH_LOCALES(Bouchain3Test);

}  // namespace
}  // namespace bravik
