// Leaving the drawing board: the Quit menu entry and the close box only show
// the start screen, the board staying open behind it. The Quit button, which
// saves the design first, is a command (commands/board_quit.h).
#include "drawing/dessin.h"

namespace bravik {

void dessin::fmenu_Quit_Click() { UI().Show(Form::menu2, false); }

void dessin::Form_Unload() { UI().Show(Form::menu2, false); }

}  // namespace bravik
