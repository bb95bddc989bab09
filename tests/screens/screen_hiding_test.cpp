// A front end may run a screen's deactivation handler on every Hide, as a
// toolkit does when the active window goes away. The bottom and side-planks
// screens validate again on deactivation and hide themselves when that
// validation is accepted: the core, not the front end, must stop that loop.
#include <gtest/gtest.h>

#include <functional>

#include "screen_fixture.h"
#include "screens/bouchain1.h"
#include "screens/bouchain2.h"

namespace bravik {
namespace {

// Runs the deactivation handler on every Hide of the screen, without
// remembering whether it was shown.
struct DeactivatingUi : testing::RecordingUi {
    std::function<void()> deactivate;
    int hides = 0;
    void Hide(Form form) override {
        RecordingUi::Hide(form);
        if (form == Form::bouchain1 || form == Form::bouchain2) {
            ++hides;
            if (hides > 10)
                FAIL() << "Hide re-entered without end";
            else if (deactivate)
                deactivate();
        }
    }
};

class ScreenHidingTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        board.Connect(app, hidingUi, dialogs, plan1);
    }
    DeactivatingUi hidingUi;
};

TEST_P(ScreenHidingTest, AnAcceptedBottomHidesAndRedrawsOnce) {
    bouchain1 bottom(app, board, hidingUi);
    hidingUi.deactivate = [&] { bottom.Form_Deactivate(); };
    bottom.Form_Activate();
    bottom.Valider_Click();
    EXPECT_EQ(hidingUi.hides, 1);
    EXPECT_EQ(plan1.ClearCount(), 1) << "one redraw";
    EXPECT_TRUE(hidingUi.Saw("show dessin"));
}

TEST_P(ScreenHidingTest, AnAcceptedPlankScreenHidesAndRedrawsOnce) {
    ComputeDefaultBottom();
    bouchain2 planks(app, board, hidingUi);
    hidingUi.deactivate = [&] { planks.Form_Deactivate(); };
    planks.Form_Activate();
    planks.Valider_Click();
    EXPECT_EQ(hidingUi.hides, 1);
    EXPECT_EQ(plan1.ClearCount(), 1) << "one redraw";
}

TEST_P(ScreenHidingTest, LeavingTheScreenStillValidates) {
    // Deactivation by the user (another window comes to the front) validates
    // as before: an accepted bottom hides the screen, a refused one stays.
    bouchain1 bottom(app, board, hidingUi);
    hidingUi.deactivate = [&] { bottom.Form_Deactivate(); };
    bottom.Form_Activate();
    bottom.Text1[0].text = "0";
    bottom.Form_Deactivate();
    EXPECT_EQ(hidingUi.hides, 0) << "a refused validation keeps the screen";
    bottom.Form_Deactivate();  // the corrected length now stands
    EXPECT_EQ(hidingUi.hides, 1);
}

BRAVIK_UNDER_BOTH_LOCALES(ScreenHidingTest);

}  // namespace
}  // namespace bravik
