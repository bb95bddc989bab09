/*
 * Installs the 3D tools on the board: a single HullViewWindow, owned by the board, is shown by
 * Tools ▸ 3D view, and File ▸ Save ▸ 3D model asks options then writes the model.
 */
#include "gui/model3d_tool.h"

#include "gui/board_window.h"
#include "gui/desktop_program.h"
#include "gui/hull_view_window.h"
#include "gui/model_options_dialog.h"
#include "mesh/model_command.h"

namespace bravik::gui {

void InstallModel3D(DesktopProgram& program, BoardWindow& board) {
    auto* view = new HullViewWindow(program, &board);
    board.Bind("tmenu_View3D", [view] {
        view->show();
        view->raise();
        view->activateWindow();
    });
    board.Bind("fmenu_S_Model3D", [&program, &board] {
        const auto options = AskModelOptions(&board, program.App());
        if (!options) return;
        // The file type is remembered only when SaveHullModel returns the one it wrote.
        if (const auto format = SaveHullModel(program.App(), program, program, *options, RememberedModelFormat()))
            RememberModelFormat(*format);
    });
}

}  // namespace bravik::gui
