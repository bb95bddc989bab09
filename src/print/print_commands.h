#pragma once
// The Print menu of the drawing board and Printer setup. Each command sets
// the printer font, prints its pages separated by new pages and ends the
// document; the drawing pages share one print scale computed at the start
// of the command. A printer failure (a BravikError from the printer) ends
// the command and reaches the caller.

#include "app/application.h"
#include "app/dialogs.h"
#include "app/ui.h"
#include "drawing/dessin.h"
#include "print/printer.h"

namespace bravik {

// The data listing.
void fmenu_P_Data_Click(Application& app, Printer& printer);
// Profile, plan and body plan.
void fmenu_P_Dessin_Click(Application& app, const dessin& board, Ui& ui, Printer& printer);
// The bottom, then every side plank and the transom and bow plate.
void fmenu_P_Develop_Click(Application& app, const dessin& board, Ui& ui, Printer& printer);
// The station typed in the board's Text1, drawn on the board first.
void fmenu_P_Station_Click(Application& app, dessin& board, Ui& ui, Printer& printer);
// Everything: listing, drawings, line offsets, developments with their
// offsets, and the transom, station and bow plate tables.
void fmenu_P_Tout_Click(Application& app, const dessin& board, Ui& ui, Printer& printer);

// Full-size templates of every panel and plate, tiled over the pages.
void fmenu_P_Templates_Click(Application& app, const dessin& board, Ui& ui, Printer& printer);

// Ends any document in progress, lets the user choose the printer, and
// sets the printer font again.
void fmenu_PSetup_Click(Printer& printer, Dialogs& dialogs);

}  // namespace bravik
