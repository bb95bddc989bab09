#pragma once
// File ▸ Save ▸ Development XYZ: one listing per panel.

#include "app/application.h"
#include "app/dialogs.h"
#include "app/ui.h"
#include "commands/export_command.h"
#include "drawing/dessin.h"

namespace bravik {

// One panel each: dialog, development (planks and decks, after the dialog),
// file staged in `batch`. A cancel stages nothing; a failure ends in one
// message box.
void WritePlankXyz(Application& app, Ui& ui, ExportBatch& batch, int k);
void WriteDeckXyz(Application& app, Ui& ui, ExportBatch& batch, int v);
void WriteTransomXyz(Application& app, ExportBatch& batch);
void WriteBowPlateXyz(Application& app, ExportBatch& batch);

// File ▸ Save ▸ Development XYZ: the bottom, then with side planks every
// plank, every deck, the transom and (on a pram bow) the bow plate; with the
// bottom only, deck 1. A cancelled file does not stop the sequence; the
// files are written together at its end, and a failed one stops it with
// none written.
void fmenu_SD_XYZ_Click(Application& app, dessin& board, Ui& ui, Dialogs& dialogs);

}  // namespace bravik
