#pragma once
// The drawing board window: the menus of the board's menu tree (with Edit ▸
// Undo and Redo and File ▸ Recent added), the buttons and boxes placed by the
// board's own layout rules, and the drawing surface Plan1. The layout rules
// work on the client area below the menu bar.

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "gui/bound_controls.h"

class QAction;
class QMenu;

namespace bravik::gui {

class DesktopProgram;
class PlanWidget;

class BoardWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit BoardWindow(DesktopProgram& program);

    // Captions, enabled states, title and widgets from the model.
    void Refresh();
    // Places the window where the model puts it, at its size.
    void Place();
    BoundControls& Controls() { return *controls_; }
    PlanWidget& Plan() { return *plan_; }
    // The menu entry of a control name ("fmenu_S_Data"), or null.
    QAction* Action(const std::string& name) const;
    // Runs `handler` through the program's event entry when the menu entry
    // `name` is chosen. An entry with no handler stays disabled.
    void Bind(const std::string& name, std::function<void()> handler);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void RebuildRecent();
    void LayOut(bool force = false);
    bool eventFilter(QObject* watched, QEvent* event) override;

    DesktopProgram& program_;
    QWidget* client_ = nullptr;
    BoundControls* controls_ = nullptr;
    PlanWidget* plan_ = nullptr;
    std::map<std::string, QAction*> actions_;
    std::map<std::string, bool> hasCommand_;
    QMenu* recent_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
};

}  // namespace bravik::gui
