#include "gui/screen_fit.h"

#include <QScreen>
#include <QWidget>

namespace bravik::gui {

namespace {

// The frame is only known once the window is shown: room for a common one.
constexpr QSize kFrameRoom(16, 48);

}  // namespace

void ResizeWithinScreen(QWidget* window, QSize wanted) {
    const QScreen* screen = window->screen();
    if (screen) wanted = wanted.boundedTo(screen->availableSize() - kFrameRoom);
    window->resize(wanted);
}

}  // namespace bravik::gui
