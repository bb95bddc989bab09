/*
 * Hides a definition screen with a flag raised around the hide, then re-enables, redraws,
 * refreshes, focuses and shows the drawing board.
 */
#include "screens/return_to_board.h"

namespace bravik {

void ReturnToDrawingBoard(Ui& ui, dessin& board, Form screen, bool& hidingItself,
                          std::optional<ControlId> focusAfterRedraw) {
    hidingItself = true;
    try {
        ui.Hide(screen);
    } catch (...) {
        hidingItself = false;
        throw;
    }
    hidingItself = false;
    board.enabled = true;
    board.Command1[0].enabled = true;
    board.dessine.enabled = true;
    board.dessine_Click();
    ui.Refresh(Form::dessin);
    if (focusAfterRedraw) ui.SetFocus(Form::dessin, *focusAfterRedraw);
    ui.Show(Form::dessin, false);
}

}  // namespace bravik
