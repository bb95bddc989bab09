/*
 * Wires the accuracy tool into a board window. One AccuracyTool, parented to the board and so
 * deleted with it, loads the preferences once and hands them to the board part and to the report
 * window. It then hooks Develop, program refreshes and the two menu entries to those parts.
 */
#include "gui/accuracy_tool.h"

#include <QAction>

#include "gui/accuracy_window.h"
#include "gui/board_accuracy.h"
#include "gui/board_window.h"
#include "gui/desktop_program.h"

namespace bravik::gui {

namespace {

// The preferences both parts read, living as long as the board.
class AccuracyTool : public QObject {
public:
    AccuracyTool(DesktopProgram& program, BoardWindow& board)
        : QObject(&board), preferences_(LoadAccuracyPreferences()) {
        onBoard_ = new BoardAccuracy(program, board, preferences_);
        // The empty callback means edits made in the window call nothing further from here.
        window_ = new AccuracyWindow(&board, program, preferences_, {});
        program.Board().AfterDevelop = [this] { onBoard_->Developed(); };
        program.WhenRefreshed([this] {
            window_->Sync();
            onBoard_->Sync();
        });
        board.Bind("tmenu_Accuracy", [this] { window_->Open(); });
        QAction* colours = board.Action("tmenu_DevColours");
        // Made checkable before being checked, as Qt ignores setChecked on an action that is not
        // checkable.
        colours->setCheckable(true);
        colours->setChecked(preferences_.colours);
        board.Bind("tmenu_DevColours", [this, colours] {
            // The choice is saved at once, then the board part is told to redraw its colours.
            preferences_.colours = colours->isChecked();
            SaveAccuracyPreferences(preferences_);
            onBoard_->ColoursSwitched();
        });
    }

private:
    AccuracyPreferences preferences_;
    BoardAccuracy* onBoard_ = nullptr;
    AccuracyWindow* window_ = nullptr;
};

}  // namespace

void InstallAccuracy(DesktopProgram& program, BoardWindow& board) { new AccuracyTool(program, board); }

}  // namespace bravik::gui
