#pragma once
// File ▸ Save ▸ Development DXF: the thickness and overlap screen, then the
// planks file and the decks file.

#include "app/application.h"
#include "app/dialogs.h"
#include "app/ui.h"
#include "commands/export_command.h"
#include "drawing/dessin.h"

namespace bravik {

// The save dialog and file of each, staged in `batch`; a cancel stages
// nothing, a failure ends in one message box. Both give the focus to the
// board's Cancel when staged.
void WritePlanksDxf(Application& app, Ui& ui, ExportBatch& batch, int lastPlank, bool lapStrake);
void WriteDecksDxf(Application& app, Ui& ui, ExportBatch& batch, int lastDeck);

// File ▸ Save ▸ Development DXF. Shows the thickness and overlap screen
// overlap1 modally; its exit choice (overlapChoice: 0 cancel, 1 plain,
// 2 lap strake) decides what is written. Cancelling the planks file still
// offers the decks file; both are written together once both are built, so
// a failure of either writes neither.
void fmenu_SD_DXF_Click(Application& app, dessin& board, Ui& ui, Dialogs& dialogs);

}  // namespace bravik
