#pragma once
// File ▸ Save ▸ VRML and the VRML2 writer it runs.

#include <string>

#include "app/application.h"
#include "app/dialogs.h"
#include "app/ui.h"
#include "drawing/dessin.h"

namespace bravik {

// Writes the world to `file`; a failure ends in one message box titled
// "Bravik2005 - Saving Hull VRML2".
void VRML2(Application& app, Ui& ui, Dialogs& dialogs, const std::string& file);

// File ▸ Save ▸ VRML. The chosen file's title becomes hullName; the name box
// Text2 keeps showing the old name.
void fmenu_S_VRML_Click(Application& app, dessin& board, Ui& ui, Dialogs& dialogs);

}  // namespace bravik
