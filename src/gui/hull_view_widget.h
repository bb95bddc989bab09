#pragma once
// The picture of the 3D view: the shaded hull with its lines, turned with
// the mouse (left drag), zoomed with the wheel. It paints with QPainter the
// back-to-front primitives of the toolkit-free projection
// (mesh/hull_view.h), so it needs no OpenGL and paints the same on every
// platform plugin, Xvfb and offscreen included.

#include <optional>

#include <QPoint>
#include <QString>
#include <QWidget>

#include "app/hull_design.h"
#include "mesh/hull_view.h"

class QImage;
class QPainter;

namespace bravik::gui {

class HullViewWidget : public QWidget {
    Q_OBJECT
public:
    explicit HullViewWidget(QWidget* parent = nullptr);

    // Rebuilds the scene from the design's lines and repaints; lines that
    // make no hull show the reason instead.
    void SetDesign(const HullDesign& d, std::optional<WaterPlane> water);
    void SetCamera(const ViewCamera& c);
    const ViewCamera& Camera() const { return camera_; }
    bool HasScene() const { return scene_.has_value(); }
    bool ShowsWater() const { return scene_ && scene_->water.has_value(); }

    // The picture as the widget paints it, at any size (tests, benchmarks).
    QImage Render(int width, int height) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void Paint(QPainter& p, int width, int height) const;

    std::optional<HullScene> scene_;
    QString problem_;
    ViewCamera camera_;
    QPoint lastMouse_;
};

}  // namespace bravik::gui
