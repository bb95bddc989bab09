/*
 * Runs the board's Quit: it calls the data-save handler, hides the three bouchain screens and the
 * board, then shows menu2 without modality.
 */
#include "commands/board_quit.h"

#include "commands/project_commands.h"

namespace bravik {

void Cancel_Click(Application& app, dessin& board, Ui& ui, Dialogs& dialogs) {
    fmenu_S_Data_Click(app, board, ui, dialogs);
    for (Form form : {Form::bouchain1, Form::bouchain2, Form::bouchain3, Form::dessin}) ui.Hide(form);
    ui.Show(Form::menu2, false);
}

}  // namespace bravik
