#pragma once
// The development accuracy tool of the desktop program: Tools ▸ Development
// accuracy opens the report window, Tools ▸ Colour developments by accuracy
// switches the colours on the board's developments, and Develop tells the
// verdicts in the board's status bar.

namespace bravik::gui {

class BoardWindow;
class DesktopProgram;

void InstallAccuracy(DesktopProgram& program, BoardWindow& board);

}  // namespace bravik::gui
