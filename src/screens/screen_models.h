#pragma once
// The models of every window of the program, wired together on one design:
// the drawing board, the start screen, the three definition screens, the
// thickness and overlap screen and the two analysis screens. A front end
// owns one, serves it as its Ui and Dialogs, and runs a window's load,
// activate and deactivate events through it.

#include "app/application.h"
#include "app/dialogs.h"
#include "app/ui.h"
#include "app/window_placement.h"
#include "drawing/dessin.h"
#include "drawing/surface.h"
#include "screens/bouchain1.h"
#include "screens/bouchain2.h"
#include "screens/bouchain3.h"
#include "screens/hydro1.h"
#include "screens/mass1.h"
#include "screens/menu2.h"
#include "screens/overlap1.h"

namespace bravik {

class ScreenModels {
public:
    // The board draws on `plan1`; the hydrostatics screen draws its
    // waterline there too.
    ScreenModels(Application& app, Ui& ui, Dialogs& dialogs, Surface& plan1);
    ScreenModels(const ScreenModels&) = delete;
    ScreenModels& operator=(const ScreenModels&) = delete;

    // The window's Form_Load, Form_Activate and Form_Deactivate, for the
    // windows that have one; nothing for the others.
    void Load(Form form, ScreenSize screen);
    void Activate(Form form);
    void Deactivate(Form form);

    dessin board;
    menu2 start;
    bouchain1 bottom;
    bouchain2 planks;
    bouchain3 autoPlanks;
    overlap1 overlap;
    hydro1 hydro;
    mass1 mass;
};

}  // namespace bravik
