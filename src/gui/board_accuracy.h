#pragma once
// The accuracy of the developments on the drawing board: after Develop the
// board's status bar gives the verdict of the panels it drew, and, when the
// builder asked for colours, every quad of the bottom and the planks is
// coloured from green (true) to red (worst) with a legend.

#include <QObject>
#include <cstdint>
#include <optional>

#include "accuracy/development_accuracy.h"
#include "gui/accuracy_preferences.h"

class QLabel;

namespace bravik::gui {

class BoardWindow;
class DesktopProgram;

class BoardAccuracy : public QObject {
    Q_OBJECT
public:
    BoardAccuracy(DesktopProgram& program, BoardWindow& board, const AccuracyPreferences& preferences);

    // What Develop runs once it has drawn.
    void Developed();
    // Keeps the status in the current language, and clears it once the lines
    // it spoke of have changed.
    void Sync();
    // After the colours were switched on or off: developments on the board
    // are drawn again with or without them; otherwise the status says when
    // they will show.
    void ColoursSwitched();

private:
    QString StatusText() const;

    DesktopProgram& program_;
    const AccuracyPreferences& preferences_;
    QLabel* status_ = nullptr;
    std::optional<DevelopmentAccuracy> developed_;  // the report of the last Develop, while it stands
    std::uint64_t linesRevision_ = 0;
    int stage_ = 0;
    std::optional<bool> switched_;  // colours just switched on or off
};

}  // namespace bravik::gui
