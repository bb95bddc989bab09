// The hydrostatics screen on the default hull, under a point and a comma as
// the user's decimal separator.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "../screens/screen_fixture.h"
#include "analysis_hulls.h"
#include "app/number_pattern.h"
#include "geometry/hydrostatics.h"
#include "screens/hydro1.h"

namespace bravik {
namespace {

// Each test starts from the default hull loaded into a hydrostatics screen; `hydro` is a member of
// this class, so it is built after the ScreenTest base that owns `app` and `ui`.
class Hydro1Test : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The design is replaced before Form_Load, so the screen loads with this hull.
        app.design = analysis_test::DefaultHull();
        hydro.Form_Load({19200, 14400});
    }

    // Types a waterline height and presses Enter in its box.
    void ComputeWaterline(const std::string& z) {
        hydro.Text1[1].text = z;
        hydro.Text1_KeyPress(1, 13);
    }

    hydro1 hydro{app, ui};
};
BRAVIK_UNDER_BOTH_LOCALES(Hydro1Test);

TEST_P(Hydro1Test, OpensInWaterlineModeWithoutAMassBudget) {
    // With no mass budget the screen opens in waterline mode (`computeMode` 1) at 0.060 m, then
    // sets the mass to 1000 times the volume it finds.
    app.design.totalMass = 0;
    hydro.Form_Activate();
    EXPECT_EQ(hydro.form.text, "  Hydrostatic computation");
    EXPECT_TRUE(hydro.Option1[1].value);
    EXPECT_FALSE(hydro.Option1[0].value);
    EXPECT_EQ(hydro.computeMode, 1);
    EXPECT_EQ(hydro.Text1[1].text, Local("0.060"));

    // A copy is solved separately, so the expected volume and centre come from the same solver
    // without touching `app.design`.
    HullDesign expected = app.design;
    const Hydrostatics h = SolveWaterlineForZ(expected, 0.06);
    EXPECT_EQ(hydro.Text1[0].text, FormatLocaleNumber(h.V, "0.000"));
    EXPECT_DOUBLE_EQ(app.design.totalMass, 1000 * h.V);
    EXPECT_EQ(hydro.Label2[0].text, "Chine 1  is immersed");
    EXPECT_EQ(hydro.Label2[0].backColour, Rgb(192, 255, 255));
    EXPECT_EQ(hydro.Label2[1].text,
              "Waterline plane area  = " + FormatLocaleNumber(h.Awp, "0.000") +
                  " m2\nCentre of displacement :\nX= " + FormatLocaleNumber(expected.buoyancyX, "0.000") +
                  " m\nY= " + Local("0.000") + " m\nZ= " + FormatLocaleNumber(expected.buoyancyZ, "0.000") + " m");
    // The pointer must be back to its default after computing.
    EXPECT_EQ(ui.pointer, MousePointer::Default);
}

TEST_P(Hydro1Test, StatusMessagesInBothLanguages) {
    struct Case {
        const char* z;
        std::int16_t language;
        const char* message;
        Colour colour;
        bool results;
    };
    const Colour pale = Rgb(192, 255, 255), red = Rgb(255, 0, 0);
    // The rows run from a dry hull, through the keel and chine 3 being under water, to an immersed
    // deck. With the hull out of the water the results box is blanked to two spaces, and one
    // French row types a comma.
    const Case cases[] = {
        {"-0.5", kEnglish, "The hull is out of the water: no station reaches the waterline", pale, false},
        {"-0.5", kFrench, "La coque est hors de l'eau : aucune station n'atteint la ligne de flottaison", pale, false},
        {"-0.1", kEnglish, "The keel is in water, chine 1 is emerged", pale, true},
        {"-0,1", kFrench, "La quille est dans l'eau, le bouchain 1 est émergé", pale, true},
        {"0.72", kEnglish, "Chine 3  is immersed", pale, true},
        {"0.72", kFrench, "Le bouchain 3 est immergé", pale, true},
        {"2", kEnglish, "WARNING : the deck is immersed, the boat is sinking !", red, true},
        {"2", kFrench, "ATTENTION : le pont est immergé, le bateau coule !", red, true},
    };
    for (const Case& c : cases) {
        app.Language = c.language;
        ComputeWaterline(c.z);
        EXPECT_EQ(hydro.Label2[0].text, c.message) << c.z;
        EXPECT_EQ(hydro.Label2[0].backColour, c.colour) << c.z;
        if (c.results) {
            const std::string first =
                c.language == kFrench ? "Surface du plan de flottaison  = " : "Waterline plane area  = ";
            // rfind at position 0 checks only that the text starts with the first results line.
            EXPECT_EQ(hydro.Label2[1].text.rfind(first, 0), 0u) << c.z;
        } else {
            EXPECT_EQ(hydro.Label2[1].text, "  ") << c.z;
        }
    }
}

TEST_P(Hydro1Test, DisplacementTypedWithACommaIsSearched) {
    hydro.Option1[1].value = true;
    hydro.Option1[0].value = false;
    hydro.computeMode = 1;
    // The comma is typed whatever the locale. Enter in the displacement box switches to
    // displacement mode, and 0.4 m3 gives a mass near 400.
    hydro.Text1[0].text = "0,4";
    hydro.Text1[1].text = "0.06";
    hydro.Text3[0].text = Local("1.5");
    ui.Clear();
    hydro.Text1_KeyPress(0, 13);

    EXPECT_EQ(hydro.computeMode, 0);
    EXPECT_TRUE(hydro.Option1[0].value);
    EXPECT_EQ(app.design.targetDisplacement, 0.4);
    EXPECT_EQ(hydro.Text1[0].text, Local("0.400"));
    EXPECT_NEAR(app.design.totalMass, 400, 0.1);
    // No mass centre: the typed pitch stays.
    EXPECT_EQ(hydro.Text3[0].text, Local("1.5"));
    // 1.5 degrees in radians, about 0.02618.
    EXPECT_DOUBLE_EQ(app.design.pitchAngle, 1.5 * 3.14159265358979 / 180);

    HullDesign again = app.design;
    // Counts the passes of the same search run on a copy, so the refresh count below can be
    // predicted.
    long passes = 0;
    const Hydrostatics h = SolveWaterlineForDisplacement(again, 0.06, [&](double) { ++passes; });
    EXPECT_EQ(hydro.Text1[1].text, FormatLocaleNumber(h.z, "0.000"));

    // Searching again from the typed height shows the height after every
    // pass of the search, then the results once.
    hydro.Text1[1].text = Local("0.06");
    ui.Clear();
    hydro.Calcul1_Click();
    ASSERT_GT(passes, 1);
    // There is one refresh per pass plus one for the results; requiring more than one pass keeps
    // this check from holding by chance.
    EXPECT_EQ(std::count(ui.refreshed.begin(), ui.refreshed.end(), Form::hydro1), passes + 1);
    EXPECT_EQ(hydro.Text1[1].text, FormatLocaleNumber(h.z, "0.000"));
}

TEST_P(Hydro1Test, MassCentreTrimsThePitch) {
    app.design.massCentreX = 2.9;
    hydro.Text3[0].text = Local("0.0");
    hydro.TakeDisplacement(0.4);
    EXPECT_EQ(hydro.computeMode, 0);
    EXPECT_NE(hydro.Text3[0].text, Local("0.0"));
    EXPECT_LT(app.design.pitchAngle, 0) << "mass aft of the centre of displacement trims by the stern";
    EXPECT_NEAR(app.design.buoyancyX, 2.9, 0.002 * app.design.lineLength(1));
}

TEST_P(Hydro1Test, InputsOutsideTheirRangesAreRefusedAndChangeNothing) {
    // The default hull is 6 m long: displacement 0 to 216 m3, waterline
    // within 600 m of Z = 0, pitch within 45 degrees either way.
    ComputeWaterline("0.1");
    // This is a snapshot after one good computation; every refused input below must leave these
    // four fields equal to it.
    const HullDesign before = app.design;
    const struct {
        const char *displacement, *waterline, *pitch;
        int mode;
        const char* message;
    } cases[] = {
        {"0.4", "0.1", "1e308", 1, "The pitch angle must lie between -45 and 45 degrees"},
        {"0.4", "0.1", "-45.1", 0, "The pitch angle must lie between -45 and 45 degrees"},
        {"-5", "0.1", "0", 0, "The displacement must lie between 0 and 216"},
        {"216.5", "0.1", "0", 0, "The displacement must lie between 0 and 216 m3 (the cube of the hull length)"},
        {"1", "1e308", "0", 1, "The waterline height must lie between -600 and 600 m (100 hull lengths)"},
        {"1", "-601", "0", 0, "The waterline height must lie between -600"},
    };
    // Each case is refused: its message opens `refusal`, shows in the status box on the sinking
    // colour, and the ui records a beep. The limits are 216 = 6³ m3 and 600 = 100 × 6 m.
    for (const auto& c : cases) {
        hydro.Text1[0].text = c.displacement;
        hydro.Text1[1].text = c.waterline;
        hydro.Text3[0].text = c.pitch;
        ui.Clear();
        hydro.Option1_Click(c.mode);
        EXPECT_EQ(hydro.refusal.rfind(c.message, 0), 0u) << hydro.refusal;
        EXPECT_EQ(hydro.Label2[0].text, hydro.refusal);
        EXPECT_EQ(hydro.Label2[0].backColour, kSinkingColour);
        EXPECT_TRUE(ui.Saw("beep"));
        EXPECT_EQ(app.design.pitchAngle, before.pitchAngle) << c.pitch;
        EXPECT_EQ(app.design.totalMass, before.totalMass);
        EXPECT_EQ(app.design.targetDisplacement, before.targetDisplacement);
        EXPECT_EQ(app.design.buoyancyX, before.buoyancyX);
    }
    // At the limits it computes, with finite results.
    hydro.Text1[0].text = "216";
    hydro.Text1[1].text = "600";
    hydro.Text3[0].text = "-45";
    hydro.Option1_Click(0);
    EXPECT_EQ(hydro.refusal, "");
    EXPECT_TRUE(std::isfinite(app.design.totalMass));
    EXPECT_TRUE(std::isfinite(app.design.buoyancyX));
}

TEST_P(Hydro1Test, QuitAndUnload) {
    int drawings = 0;
    // The drawing callback is replaced by a counter, so quitting must draw the waterline once, and
    // hide both analysis screens before showing the board.
    hydro.DrawWaterline = [&] { ++drawings; };
    hydro.cdQuit_Click();
    EXPECT_EQ(ui.events, (std::vector<std::string>{"hide mass1", "hide hydro1", "show dessin"}));
    EXPECT_EQ(drawings, 1);

    ui.Clear();
    // Left in waterline mode at 0.1 m, so unloading recomputes and the mass set from that volume
    // is positive.
    hydro.Text1[1].text = "0.1";
    hydro.Option1[1].value = true;
    hydro.Option1[0].value = false;
    hydro.computeMode = 1;
    hydro.Form_Unload();
    EXPECT_TRUE(ui.Saw("hide mass1"));
    EXPECT_GT(app.design.totalMass, 0) << "unloading computes once more";
}

}  // namespace
}  // namespace bravik
