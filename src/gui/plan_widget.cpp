/*
 * Puts the board's QImageSurface on screen and turns Qt mouse events into calls to the dessin
 * handlers. Each event's pixel position is converted to user units by the surface, and its
 * modifiers and buttons become the board's numeric codes. The handler call is then handed, with
 * the event's name, to the EventRunner given at construction. Painting only copies the surface,
 * and UpdateDrawn asks Qt to repaint just the region the surface reports as changed.
 */
#include "gui/plan_widget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "drawing/dessin.h"

namespace bravik::gui {

namespace {

// Shift keys as the board's handlers number them.
int ShiftState(Qt::KeyboardModifiers m) {
    // Example: Shift with Ctrl gives 1 | 2 = 3; no modifier gives 0.
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

// Qt's button bits are the board's codes: left 1, right 2, middle 4.
int ButtonCode(Qt::MouseButtons b) {
    // Other buttons, such as back or forward, are masked off, so a press of only those gives code
    // 0.
    return static_cast<int>(b & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton));
}

}  // namespace

PlanWidget::PlanWidget(QWidget* parent, QImageSurface& surface, dessin& board, EventRunner run)
    : QWidget(parent), surface_(surface), board_(board), run_(std::move(run)) {
    setObjectName(QStringLiteral("Plan1"));
    // The surface is resized to the widget in resizeEvent and paints over the exposed area, so Qt
    // need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves arrive with no button held too; ButtonCode then gives 0.
    setMouseTracking(true);
}

QPointF PlanWidget::UserPoint(QPointF pixel) const {
    return {surface_.UserXAtPixel(pixel.x()), surface_.UserYAtPixel(pixel.y())};
}

void PlanWidget::UpdateDrawn() {
    const QRect dirty = surface_.TakeDirtyRect();
    // An empty rectangle means nothing changed since the last call, so no repaint is scheduled.
    if (!dirty.isEmpty()) update(dirty);
}

void PlanWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    surface_.Paint(p, event->rect());
}

void PlanWidget::resizeEvent(QResizeEvent*) {
    // The picture stays where it was; the uncovered part is white.
    surface_.Resize(size(), devicePixelRatioF());
}

void PlanWidget::Forward(QMouseEvent* event, const char* name, void (dessin::*handler)(int, int, double, double),
                         int button) {
    const QPointF at = UserPoint(event->position());
    const int shift = ShiftState(event->modifiers());
    dessin& board = board_;
    // The lambda takes the position, button and modifiers by value, so it never reads the
    // QMouseEvent when the runner calls it.
    run_(name, [&board, handler, button, shift, at] { (board.*handler)(button, shift, at.x(), at.y()); });
}

void PlanWidget::mousePressEvent(QMouseEvent* e) {
    Forward(e, "Plan1_MouseDown", &dessin::Plan1_MouseDown, ButtonCode(e->button()));
}
void PlanWidget::mouseMoveEvent(QMouseEvent* e) {
    // A move reports every button held (buttons()), while press and release report only the button
    // that changed (button()).
    Forward(e, "Plan1_MouseMove", &dessin::Plan1_MouseMove, ButtonCode(e->buttons()));
}
void PlanWidget::mouseReleaseEvent(QMouseEvent* e) {
    Forward(e, "Plan1_MouseUp", &dessin::Plan1_MouseUp, ButtonCode(e->button()));
}

void PlanWidget::mouseDoubleClickEvent(QMouseEvent*) {
    run_("Plan1_DblClick", [this] { board_.Plan1_DblClick(); });
}

}  // namespace bravik::gui
