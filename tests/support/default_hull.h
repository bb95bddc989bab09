#pragma once
// The default 6 m hull as a user makes it, through the program's own screens:
// the start screen loads the defaults, "Create a hull" opens the bottom
// screen, whose Validation accepts the values it shows and computes the keel
// and first chine; then the drawing board's Planks button opens the
// side-planks screen, whose Validation computes the upper lines. The board
// redraws after each screen closes, which computes every station section.
// Also a pram-bow variant and the helpers it is computed with.

#include <memory>

#include "app/application.h"
#include "app/hull_design.h"
#include "drawing/dessin.h"
#include "drawing/recording_surface.h"
#include "geometry/bottom.h"
#include "geometry/station_sections.h"
#include "geometry/upper_chines.h"
#include "recording_ui.h"
#include "screens/bouchain1.h"
#include "screens/bouchain2.h"
#include "screens/menu2.h"
#include "scripted_dialogs.h"

namespace bravik::testing {

// The start screen, the drawing board and the two definition screens on one
// design, with the platform services recorded. A modal screen returns at
// once from Show here, so each step runs the events a user's clicks would.
struct DefaultHullSession {
    static constexpr ScreenSize kScreen{19200, 14400};

    DefaultHullSession() {
        app.Language = kEnglish;
        board.Connect(app, ui, dialogs, plan1);
        start.LoadOtherForms = [this] {
            board.Form_Load(kScreen);
            bottom.Form_Load(kScreen);
            planks.Form_Load(kScreen);
        };
    }
    DefaultHullSession(const DefaultHullSession&) = delete;
    DefaultHullSession& operator=(const DefaultHullSession&) = delete;

    // From the start screen to the drawn bottom.
    void ValidateBottom() {
        start.Form_Load(kScreen);
        start.Create_Click();
        board.Form_Activate();
        bottom.Form_Activate();
        bottom.Valider_Click();
    }
    // From the board's Planks button to the drawn hull.
    void ValidatePlanks() {
        board.Command1_Click(1);
        planks.Form_Activate();
        planks.Valider_Click();
    }

    Application app;
    RecordingUi ui;
    ScriptedDialogs dialogs;
    RecordingSurface plan1{15000, 9000};
    dessin board;
    menu2 start{app, board, ui};
    bouchain1 bottom{app, board, ui};
    bouchain2 planks{app, board, ui};
};

// The default hull with its bottom only, as the bottom screen leaves it.
inline HullDesign DefaultBottom() {
    const auto s = std::make_unique<DefaultHullSession>();
    s->ValidateBottom();
    return s->app.design;
}

// The whole default hull, keel to sheer, as the side-planks screen leaves it.
inline HullDesign DefaultHull() {
    const auto s = std::make_unique<DefaultHullSession>();
    s->ValidateBottom();
    s->ValidatePlanks();
    return s->app.design;
}

// The upper lines as validating the side planks screen computes them from
// the stored heights: the station half-breadth rule, then the lines.
inline void ComputeSidePlanks(HullDesign& d) {
    for (int j = 2; j <= d.lastLine; ++j) {
        d.maxBeamX(j) = d.maxBeamX(j - 1);
        SetFwdHalfWidth(d, j);
        SetAftHalfWidth(d, j);
        SetMidHalfWidth(d, j);
    }
    RecomputeUpperLines(d);
}

// What validating the bottom and the side planks screens with their values
// computes, then the sections a redraw computes.
inline void ComputeWholeHull(HullDesign& d) {
    ComputeBottom(d);
    ComputeSidePlanks(d);
    for (int s = 0; s <= kBowPoint; ++s) ComputeStationSection(d, s);
}

// The default hull ending on a bow plate 0.7 m wide at the first chine.
inline HullDesign PramBowHull() {
    HullDesign d;
    ResetToDefaults(d);
    d.midshipIndex = 41;
    d.halfWidthFwd(1) = 0.35;
    ComputeWholeHull(d);
    return d;
}

}  // namespace bravik::testing
