#pragma once
// The drawing board with the default hull on any surface, connected to
// recording services: what the board shows after the bottom (stage 0) or the
// planks (stage 1) were validated.

#include <cstdint>
#include <utility>

#include "app/application.h"
#include "default_hull.h"
#include "drawing/dessin.h"
#include "recording_ui.h"
#include "scripted_dialogs.h"

namespace bravik::testing {

template <class SurfaceType>
struct BoardOn {
    Application app;
    RecordingUi ui;
    ScriptedDialogs dialogs;
    SurfaceType plan1;
    dessin board;

    template <class... SurfaceArgs>
    explicit BoardOn(SurfaceArgs&&... args) : plan1(std::forward<SurfaceArgs>(args)...) {
        app.Language = kEnglish;
        app.design = DefaultBottom();
        board.Connect(app, ui, dialogs, plan1);
    }
    HullDesign& d() { return app.design; }

    // The board as it stands after a validated bottom (stage 0) or planks
    // (stage 1, the default hull's upper lines as the side-planks screen
    // computes them) and the Redraw the closing screen triggers.
    void DrawnAt(int stage) {
        if (stage > 0) app.design = DefaultHull();
        board.definitionStage = static_cast<std::int16_t>(stage);
        board.dessine_GotFocus();
    }
};

}  // namespace bravik::testing
