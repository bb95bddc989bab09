#pragma once
// What every definition screen does after a validation that corrected
// nothing: hide itself and hand the drawing board back, redrawn.

#include <optional>

#include "app/ui.h"
#include "drawing/dessin.h"

namespace bravik {

// Hides `screen` with `hidingItself` set, so that the screen's own
// deactivation handler, which the front end runs on that hide and which
// validates again, can tell and do nothing. Then enables the drawing board
// with its bottom button and its Redraw button, redraws the board (a direct
// call: it does not wait for a focus event), refreshes it, gives the focus
// to `focusAfterRedraw` when there is one, and shows the board. The
// side-planks and automatic planking buttons are the caller's business.
void ReturnToDrawingBoard(Ui& ui, dessin& board, Form screen, bool& hidingItself,
                          std::optional<ControlId> focusAfterRedraw = std::nullopt);

}  // namespace bravik
