/*
 * Paints a nesting drawing in millimetres into the widget, fitted within a fixed margin, on white.
 * SetLayout replaces the drawing and its label texts and clears any stale notice; Clear drops all
 * three, and paintEvent then shows only the hint. SetStale and SetHint repaint only when their
 * text actually changes.
 */
#include "gui/nesting_view.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace bravik::gui {

namespace {

constexpr int kMargin = 12;  // pixels around the drawing

}  // namespace

NestingView::NestingView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(320, 200);
    setAutoFillBackground(false);
}

void NestingView::SetLayout(const NestingDrawing& drawing, const QStringList& labels) {
    drawing_ = drawing;
    labels_ = labels;
    stale_.clear();
    update();
}

void NestingView::Clear() {
    drawing_.reset();
    labels_.clear();
    stale_.clear();
    update();
}

void NestingView::SetStale(const QString& notice) {
    if (stale_ == notice) return;
    stale_ = notice;
    update();
}

void NestingView::SetHint(const QString& hint) {
    if (hint_ == hint) return;
    hint_ = hint;
    update();
}

void NestingView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A fixed white, as the board: the line colours must not clash with a dark theme.
    p.fillRect(rect(), Qt::white);
    // A drawing with no width is treated as no drawing.
    if (!drawing_ || drawing_->size.x <= 0) {
        QFont font = p.font();
        font.setPixelSize(15);
        p.setFont(font);
        p.setPen(QColor(90, 90, 90));
        p.drawText(rect().adjusted(40, 0, -40, 0), Qt::AlignCenter | Qt::TextWordWrap, hint_);
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);

    // The captions sit below each blank, so the drawing starts below y = 0.
    double minY = 0;
    // minY is never above 0, so h spans from the lowest caption to the drawing's top.
    for (const LabelSpot& l : drawing_->labels) minY = std::min(minY, l.start.y);
    const double w = drawing_->size.x, h = drawing_->size.y - minY;
    // The smaller ratio fits both ways: a 5000 × 2500 mm drawing with captions down to −100 mm in
    // a 900 × 600 widget gives min(876/5000, 576/2600) = 0.1752 px per mm.
    const double scale = std::min((width() - 2.0 * kMargin) / w, (height() - 2.0 * kMargin) / h);
    // A widget smaller than twice the margin leaves nothing to draw.
    if (scale <= 0) return;
    // Millimetres, y up, to pixels, y down.
    auto At = [&](Point2 q) { return QPointF(kMargin + q.x * scale, kMargin + (drawing_->size.y - q.y) * scale); };

    const bool stale = !stale_.isEmpty();
    const QColor ink = stale ? QColor(170, 170, 170) : QColor(0, 0, 0);
    const QColor joint = stale ? QColor(200, 170, 170) : QColor(210, 0, 0);
    const QColor part = stale ? QColor(150, 150, 190) : QColor(0, 0, 190);
    const QColor fill = stale ? QColor(240, 240, 240) : QColor(214, 230, 255);

    for (const DrawnLine& line : drawing_->lines) {
        // Label-layer lines are skipped since the labels are drawn below as text.
        if (line.layer == kLabelLayer || line.points.size() < 2) continue;
        QPolygonF poly;
        for (const Point2& q : line.points) poly << At(q);
        // Parts are filled polygons, lines of colour 7 solid ink, and every other line a dashed
        // joint line.
        if (line.layer == kPartLayer) {
            p.setPen(QPen(part, 1.2));
            p.setBrush(fill);
            p.drawPolygon(poly);
        } else if (line.colour == 7) {
            p.setPen(QPen(ink, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(poly);
        } else {
            p.setPen(QPen(joint, 1.5, Qt::DashLine));
            p.drawPolyline(poly);
        }
    }

    QFont font = p.font();
    // Only as many labels are drawn as both the drawing and labels_ have.
    for (std::size_t i = 0; i < drawing_->labels.size() && i < static_cast<std::size_t>(labels_.size()); ++i) {
        const LabelSpot& l = drawing_->labels[i];
        const bool caption = l.blank >= 0;
        font.setBold(caption);
        // Part labels follow their place's height: 30 mm at 0.2 px per mm gives 8.4, raised to the
        // 9 px floor.
        font.setPixelSize(caption ? 13 : std::clamp(static_cast<int>(l.height * scale * 1.4), 9, 13));
        p.setFont(font);
        p.setPen(caption ? ink : (stale ? ink : QColor(0, 0, 90)));
        const QString& text = labels_[static_cast<int>(i)];
        if (caption) {
            // Left-aligned under the blank's aft corner.
            const QPointF corner = At({l.start.x, l.start.y + l.height});
            p.drawText(QRectF(corner.x(), corner.y(), 2000, font.pixelSize() * 1.6), Qt::AlignLeft | Qt::AlignTop,
                       text);
        } else {
            // Centred where the drawing centres the part's label.
            const QPointF centre = At({l.start.x + l.width / 2, l.start.y + l.height / 2});
            p.drawText(QRectF(centre.x() - 500, centre.y() - 20, 1000, 40), Qt::AlignCenter, text);
        }
    }

    if (stale) {
        QFont big = font;
        big.setBold(true);
        big.setPixelSize(16);
        p.setFont(big);
        // The notice's box is its wrapped text's bounds padded by 14 px sideways and 10 px up and
        // down.
        const QRectF box = p.boundingRect(rect().adjusted(40, 0, -40, 0), Qt::AlignCenter | Qt::TextWordWrap, stale_)
                               .adjusted(-14, -10, 14, 10);
        p.setPen(QPen(QColor(160, 90, 0), 2));
        p.setBrush(QColor(255, 246, 214));
        p.drawRoundedRect(box, 6, 6);
        p.setPen(QColor(90, 50, 0));
        p.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, stale_);
    }
}

}  // namespace bravik::gui
