#pragma once
// The drawing board's Quit button: it saves the design, hides the definition
// screens and the board, and shows the start screen.

#include "app/application.h"
#include "app/dialogs.h"
#include "app/ui.h"
#include "drawing/dessin.h"

namespace bravik {

void Cancel_Click(Application& app, dessin& board, Ui& ui, Dialogs& dialogs);

}  // namespace bravik
