#pragma once
// File ▸ Save ▸ Development XYZ: one listing per panel.

#include "app/application.h"
#include "app/dialogs.h"
#include "app/ui.h"
#include "drawing/dessin.h"

namespace bravik {

// One panel each: dialog, development (planks and decks, after the dialog),
// file. A cancel writes nothing; a failure ends in one message box.
void WritePlankXyz(Application& app, Ui& ui, Dialogs& dialogs, int k);
void WriteDeckXyz(Application& app, Ui& ui, Dialogs& dialogs, int v);
void WriteTransomXyz(Application& app, Ui& ui, Dialogs& dialogs);
void WriteBowPlateXyz(Application& app, Ui& ui, Dialogs& dialogs);

// File ▸ Save ▸ Development XYZ: the bottom, then with side planks every
// plank, every deck, the transom and (on a pram bow) the bow plate; with the
// bottom only, deck 1. A cancelled or failed file does not stop the sequence.
void fmenu_SD_XYZ_Click(Application& app, dessin& board, Ui& ui, Dialogs& dialogs);

}  // namespace bravik
