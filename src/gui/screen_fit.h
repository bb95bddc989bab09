#pragma once
// Tool windows open at a size that shows their content well, but never
// larger than the screen they open on: on a small laptop screen a window
// taller than the screen hides its own buttons.

#include <QSize>

class QWidget;

namespace bravik::gui {

// Resizes `window` to `wanted`, bounded by its screen's available area less
// the room the window system's frame and title bar take.
void ResizeWithinScreen(QWidget* window, QSize wanted);

}  // namespace bravik::gui
