#include "gui/first_paint_exit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace bravik::gui {

FirstPaintExit::FirstPaintExit(QWidget& plan, std::function<bool()> drawn) : drawn_(std::move(drawn)) {
    plan.installEventFilter(this);
}

bool FirstPaintExit::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint && !painted_ && drawn_()) {
        painted_ = true;
        // Queued, so that the paint under way finishes first. A paint during
        // start-up, before the event loop runs, is seen by Painted().
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
    return false;
}

}  // namespace bravik::gui
