#include "gui/tool_windows.h"

#include "gui/accuracy_tool.h"
#include "gui/board_window.h"
#include "gui/desktop_program.h"
#include "gui/model3d_tool.h"
#include "gui/nesting_window.h"
#include "gui/print_menu.h"

namespace bravik::gui {

// One line per tool: it creates its windows and binds its menu entries with
// BoardWindow::Bind. Entries no tool binds stay disabled.
void InstallTools(DesktopProgram& program, BoardWindow& board) {
    InstallPrinting(program, board);
    InstallAccuracy(program, board);
    InstallNesting(program, board);
    InstallModel3D(program, board);
}

}  // namespace bravik::gui
