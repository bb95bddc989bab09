#pragma once
// The tools beyond the definition screens and the file commands: printing,
// the development accuracy report, nesting on sheets and the 3D view. Each
// tool brings its own windows and binds its board menu entries here.

namespace bravik::gui {

class BoardWindow;
class DesktopProgram;

void InstallTools(DesktopProgram& program, BoardWindow& board);

}  // namespace bravik::gui
