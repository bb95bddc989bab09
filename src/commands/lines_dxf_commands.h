#pragma once
// File ▸ Save ▸ Lines 2D DXF and Lines 3D DXF: the dialog, the hull name
// and the file the line drawings are written to.

#include "app/application.h"
#include "app/dialogs.h"
#include "app/ui.h"
#include "drawing/dessin.h"

namespace bravik {

// File ▸ Save ▸ Lines 2D DXF and Lines 3D DXF. The chosen file's title
// becomes hullName (shown in Text2); a cancelled dialog changes nothing.
void fmenu_S_DXF2D_Click(Application& app, dessin& board, Ui& ui, Dialogs& dialogs);
void fmenu_S_DXF3D_Click(Application& app, dessin& board, Ui& ui, Dialogs& dialogs);

}  // namespace bravik
