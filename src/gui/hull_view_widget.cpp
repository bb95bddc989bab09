#include "gui/hull_view_widget.h"

#include <algorithm>
#include <cmath>

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QWheelEvent>

#include "app/error.h"
#include "gui/qt_colour.h"

namespace bravik::gui {

namespace {

constexpr double kDegreesPerPixel = 0.5;  // of a drag
constexpr double kZoomPerNotch = 1.15;    // of the wheel
constexpr double kLineWidth = 2;          // pixels: the hull's lines stand out from its faces

}  // namespace

HullViewWidget::HullViewWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("hullView"));
    setMinimumSize(320, 200);
    setFocusPolicy(Qt::StrongFocus);
    // Every paint covers the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void HullViewWidget::SetDesign(const HullDesign& d, std::optional<WaterPlane> water) {
    try {
        scene_ = MakeHullScene(d, water);
        problem_.clear();
    } catch (const BravikError& e) {
        scene_.reset();
        problem_ = QString::fromStdString(e.what());
    }
    update();
}

void HullViewWidget::SetCamera(const ViewCamera& c) {
    camera_ = c;
    update();
}

void HullViewWidget::Paint(QPainter& p, int width, int height) const {
    p.fillRect(0, 0, width, height, Qt::white);  // fixed, not the palette: the line colours need it
    if (!scene_) {
        p.setPen(Qt::black);
        p.drawText(QRect(10, 10, width - 20, height - 20), Qt::AlignCenter | Qt::TextWordWrap, problem_);
        return;
    }
    QPolygonF polygon;
    for (const ViewPrimitive& v : ProjectScene(*scene_, camera_, width, height)) {
        QColor c = ToQColor(v.colour);
        c.setAlphaF(static_cast<float>(v.alpha));
        if (v.corners == 2) {
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(c, kLineWidth, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(v.p[0].x(), v.p[0].y()), QPointF(v.p[1].x(), v.p[1].y()));
            continue;
        }
        // Faces without antialiasing, outlined by one pixel of their own
        // colour: neighbours meet without a seam of the ground between them.
        p.setRenderHint(QPainter::Antialiasing, false);
        polygon.resize(v.corners);
        for (std::size_t i = 0; i < static_cast<std::size_t>(v.corners); ++i)
            polygon[static_cast<qsizetype>(i)] = QPointF(v.p[i].x(), v.p[i].y());
        p.setPen(v.alpha < 1 ? QPen(Qt::NoPen) : QPen(c, 0));
        p.setBrush(c);
        p.drawPolygon(polygon);
    }
}

QImage HullViewWidget::Render(int width, int height) const {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    Paint(p, width, height);
    return image;
}

void HullViewWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Paint(p, width(), height());
}

void HullViewWidget::mousePressEvent(QMouseEvent* e) { lastMouse_ = e->position().toPoint(); }

void HullViewWidget::mouseMoveEvent(QMouseEvent* e) {
    if (!(e->buttons() & Qt::LeftButton)) return;
    const QPoint now = e->position().toPoint();
    const QPoint delta = now - lastMouse_;
    lastMouse_ = now;
    // Dragging right turns the hull to the right; dragging down looks from higher up.
    camera_.yaw -= delta.x() * kDegreesPerPixel;
    camera_.pitch = std::clamp(camera_.pitch + delta.y() * kDegreesPerPixel, -90.0, 90.0);
    update();
}

void HullViewWidget::wheelEvent(QWheelEvent* e) {
    const double notches = e->angleDelta().y() / 120.0;
    camera_.zoom = std::clamp(camera_.zoom * std::pow(kZoomPerNotch, notches), 0.05, 50.0);
    update();
}

}  // namespace bravik::gui
