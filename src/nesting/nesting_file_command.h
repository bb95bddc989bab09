#pragma once
// File ▸ Save ▸ Nesting DXF and what the desktop's nesting window shares
// with it: the thicknesses and the construction confirmed on the thickness
// and overlap screen, as the development DXF export confirms them, then the
// save dialog and the layout written atomically. Only the DXF is written:
// a dialog names one file, and a picture written beside it unasked could
// replace a file of that name without a word.

#include <functional>
#include <optional>

#include "app/application.h"
#include "app/dialogs.h"
#include "app/ui.h"
#include "drawing/dessin.h"
#include "nesting/nest_command.h"
#include "nesting/nesting_drawing.h"

namespace bravik {

// The settings a builder chooses for a layout.
struct NestingSettings {
    StockSettings stock;
    DeckChoice decks = DeckChoice::None;
    std::optional<bool> lapStrake;  // unset: as the thickness and overlap screen chose
};

// Shows the thickness and overlap screen modally; its exit choice gives
// the construction unless the settings fix the cut. Nothing when cancelled.
std::optional<NestRequest> ConfirmNestRequest(Application& app, const dessin& board, Ui& ui,
                                              const NestingSettings& settings);

// The save dialog for the nesting DXF (title, filter, a name proposed from
// the hull name), then the drawing `build` makes, written atomically under
// the hourglass. A cancel writes nothing; a failure, building or writing,
// writes nothing and ends in one message box. True when written.
bool SaveNestingDrawing(Application& app, Ui& ui, Dialogs& dialogs, const std::function<NestingDrawing()>& build);

// File ▸ Save ▸ Nesting DXF with these settings. Settings that cannot work
// are refused before the save dialog, with one message box.
void SaveNestingDxf(Application& app, const dessin& board, Ui& ui, Dialogs& dialogs, const NestingSettings& settings);

// The layout's drawing for a request whose thicknesses are confirmed.
NestingDrawing NestedDrawing(HullDesign& d, const NestRequest& request);

}  // namespace bravik
