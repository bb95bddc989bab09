#pragma once
// The drawing board's surface Plan1 on screen: paints the persistent picture
// and the rubber band above it, and hands mouse down, move, up and double
// click to the board's handlers in the drawing's user scale.

#include <QWidget>

#include "gui/bound_controls.h"
#include "gui/qimage_surface.h"

namespace bravik {
struct dessin;
}

namespace bravik::gui {

class PlanWidget : public QWidget {
    Q_OBJECT
public:
    PlanWidget(QWidget* parent, QImageSurface& surface, dessin& board, EventRunner run);

    // Where a pixel of the widget lies in the drawing's user scale.
    QPointF UserPoint(QPointF pixel) const;
    // Repaints what the handlers drew since the last call.
    void UpdateDrawn();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Forward(QMouseEvent* event, const char* name, void (dessin::*handler)(int, int, double, double), int button);

    QImageSurface& surface_;
    dessin& board_;
    EventRunner run_;
};

}  // namespace bravik::gui
