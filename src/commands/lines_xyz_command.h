#pragma once
// File ▸ Save ▸ Lines XYZ.

#include "app/application.h"
#include "app/dialogs.h"
#include "app/ui.h"
#include "drawing/dessin.h"

namespace bravik {

// File ▸ Save ▸ Lines XYZ. The chosen file's title becomes hullName (shown in
// Text2); a cancelled dialog changes nothing.
void fmenu_S_XYZ_Click(Application& app, dessin& board, Ui& ui, Dialogs& dialogs);

}  // namespace bravik
