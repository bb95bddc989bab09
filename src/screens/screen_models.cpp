/*
 * Passes each window's load, activate and deactivate events to the screen model that handles them,
 * and skips windows that have no such handler. The constructor ties every model to one Application
 * and Ui, and points the board and the hydrostatics screen at the surface `plan1`.
 */
#include "screens/screen_models.h"

#include "drawing/waterline_view.h"

namespace bravik {

// Members are built in declaration order: `board` comes first, so the screens given it find it
// already built, and `hydro` comes before `mass`, which is given it.
ScreenModels::ScreenModels(Application& app, Ui& ui, Dialogs& dialogs, Surface& plan1)
    : start(app, board, ui),
      bottom(app, board, ui),
      planks(app, board, ui),
      autoPlanks(app, board, ui),
      overlap(app, ui),
      hydro(app, ui),
      mass(app, ui, hydro) {
    board.Connect(app, ui, dialogs, plan1);
    // The lambda captures by reference, so `app` and `plan1` must outlive this object; each call
    // draws the design current at that moment.
    hydro.DrawWaterline = [&app, &plan1] { DrawWaterline(app.design, plan1); };
}

void ScreenModels::Load(Form form, ScreenSize screen) {
    // With no default case, a Form value missing from the list does nothing.
    switch (form) {
        case Form::menu2: start.Form_Load(screen); break;
        case Form::dessin: board.Form_Load(screen); break;
        case Form::bouchain1: bottom.Form_Load(screen); break;
        case Form::bouchain2: planks.Form_Load(screen); break;
        case Form::overlap1: overlap.Form_Load(); break;
        case Form::hydro1: hydro.Form_Load(screen); break;
        case Form::mass1: mass.Form_Load(screen); break;
        case Form::bouchain3: break;
    }
}

void ScreenModels::Activate(Form form) {
    switch (form) {
        case Form::dessin: board.Form_Activate(); break;
        case Form::bouchain1: bottom.Form_Activate(); break;
        case Form::bouchain2: planks.Form_Activate(); break;
        case Form::bouchain3: autoPlanks.Form_Activate(); break;
        case Form::overlap1: overlap.Form_Activate(); break;
        case Form::hydro1: hydro.Form_Activate(); break;
        case Form::mass1: mass.Form_Activate(); break;
        case Form::menu2: break;
    }
}

void ScreenModels::Deactivate(Form form) {
    switch (form) {
        case Form::bouchain1: bottom.Form_Deactivate(); break;
        case Form::bouchain2: planks.Form_Deactivate(); break;
        case Form::hydro1: hydro.Form_Deactivate(); break;
        case Form::mass1: mass.Form_Deactivate(); break;
        case Form::menu2:
        case Form::dessin:
        case Form::bouchain3:
        case Form::overlap1: break;
    }
}

}  // namespace bravik
