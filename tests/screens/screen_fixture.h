#pragma once
// The world a screen model lives in: the application (design + language),
// the drawing board state and a recording Ui; every test runs under a point
// and under a comma as the user's decimal separator.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/application.h"
#include "app/number_text.h"
#include "decimal_separator.h"
#include "default_hull.h"
#include "drawing/dessin.h"
#include "drawing/recording_surface.h"
#include "recording_ui.h"
#include "scripted_dialogs.h"

namespace bravik {

class ScreenTest : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override {
        separator_.emplace(GetParam());
        app.Language = kEnglish;
        ResetToDefaults(app.design);
        board.Connect(app, ui, dialogs, plan1);
    }
    void TearDown() override { separator_.reset(); }

    // The default 6 m hull with its bottom computed, as after a first validation.
    void ComputeDefaultBottom() { app.design = testing::DefaultBottom(); }

    // A number as the screens fill their boxes under the current locale.
    static std::string Local(const std::string& pointText) { return WithLocaleSeparator(pointText); }

    std::optional<testing::ScopedDecimalSeparator> separator_;
    Application app;
    testing::RecordingUi ui;
    testing::ScriptedDialogs dialogs;
    RecordingSurface plan1{15000, 9000};  // the board's drawing surface, for the redraw a closing screen runs
    dessin board;
};

inline std::string LocaleName(const ::testing::TestParamInfo<char>& info) {
    return info.param == ',' ? "CommaLocale" : "PointLocale";
}

}  // namespace bravik

#define BRAVIK_UNDER_BOTH_LOCALES(Suite) \
    INSTANTIATE_TEST_SUITE_P(Locales, Suite, ::testing::Values('.', ','), ::bravik::LocaleName)
