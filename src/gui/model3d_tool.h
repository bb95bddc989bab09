#pragma once
// The hull in 3D in the desktop program: Tools ▸ 3D view opens the 3D view
// window, File ▸ Save ▸ 3D model asks its options and writes STL, OBJ or
// glTF binary as bravik-cli's export does.

namespace bravik::gui {

class BoardWindow;
class DesktopProgram;

void InstallModel3D(DesktopProgram& program, BoardWindow& board);

}  // namespace bravik::gui
