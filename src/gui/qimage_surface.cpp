/*
 * Implements the board's Surface on a QImage. The draw calls take twips and convert them to
 * logical pixels by dividing by twipsPerPixel_. They cull or clip what lies far outside the image
 * and paint through one QPainter kept open between calls. Every drawing call marks the picture
 * changed, while rubber-band segments are only stored together with the region they cover. Paint
 * and Composed copy the image and draw the stored segments over it, and TakeDirtyRect tells the
 * widget what to repaint. Anything that reads or replaces the image ends the open painter first.
 */
#include "gui/qimage_surface.h"

#include <QPainter>
#include <QPen>
#include <QString>
#include <algorithm>
#include <cmath>

#include "drawing/segment_clip.h"

namespace bravik {

namespace {

// The board's font: a bold sans serif of 8.25 points.
constexpr double kFontPoints = 8.25;
// Lines are clipped this far outside the image, beyond any pen width.
constexpr double kClipMargin = 16;

// Low byte red, next green, next blue: 0xFF8000 gives red 0, green 128, blue 255.
QColor ToQColor(Colour c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// Half a device pixel for pens an odd number of device pixels wide, so that
// a line along a pixel row covers that row only instead of half of two.
double PixelCentreOffset(int width, qreal devicePixelRatio) {
    // Worked: width 1 at ratio 1 is one device pixel, odd, so 0.5; at ratio 2 it is 2, even, so 0;
    // at ratio 1.5 it is 1.5, not whole, so 0 as well. The result is in logical pixels.
    const double device = width * devicePixelRatio;
    const double whole = std::round(device);
    if (std::fabs(device - whole) > 1e-9 || static_cast<long long>(whole) % 2 == 0) return 0;
    return 0.5 / devicePixelRatio;
}

// The box of a segment drawn in any direction, rounded out to whole pixels and grown 2 pixels on
// each side to take in the one-pixel pen, its square caps and antialiasing.
QRect BoundsOf(QPointF a, QPointF b) { return QRectF(a, b).normalized().toAlignedRect().adjusted(-2, -2, 2, 2); }

}  // namespace

QImageSurface::QImageSurface(QSize size, qreal devicePixelRatio, qreal logicalDpi)
    : twipsPerPixel_(1440.0 / (logicalDpi > 0 ? logicalDpi : 96)) {
    // The image and its resolution come first, so that the font and metrics below are made for it.
    NewImage(size, devicePixelRatio);
    image_.fill(Qt::white);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(kFontPoints);
    font.setBold(true);
    font.setStyleHint(QFont::SansSerif);
    // The font is bound to the image as paint device, so its points are sized at the image's
    // resolution.
    font_ = QFont(font, &image_);
    metrics_ = std::make_unique<QFontMetricsF>(font_, &image_);
}

QImageSurface::~QImageSurface() { EndPainting(); }

void QImageSurface::NewImage(QSize size, qreal devicePixelRatio) {
    // Negative sizes become zero, and a ratio of zero or less becomes 1.
    size_ = size.expandedTo(QSize(0, 0));
    devicePixelRatio_ = devicePixelRatio > 0 ? devicePixelRatio : 1;
    // Rounded up so the image covers every logical pixel: 101 logical pixels at ratio 1.5 give 152
    // device pixels.
    const QSize device(static_cast<int>(std::ceil(size_.width() * devicePixelRatio_)),
                       static_cast<int>(std::ceil(size_.height() * devicePixelRatio_)));
    image_ = QImage(device, QImage::Format_RGB32);
    image_.setDevicePixelRatio(devicePixelRatio_);
    // The image's own resolution makes font points agree with twips.
    const int dotsPerMeter = static_cast<int>(std::lround(1440.0 / twipsPerPixel_ / 0.0254));
    image_.setDotsPerMeterX(dotsPerMeter);
    image_.setDotsPerMeterY(dotsPerMeter);
}

void QImageSurface::Resize(QSize size, qreal devicePixelRatio) {
    if (size == size_ && devicePixelRatio == devicePixelRatio_) return;
    // The open painter works on the old image, so it must end before image_ is replaced.
    EndPainting();
    const QImage old = image_;
    NewImage(size, devicePixelRatio);
    image_.fill(Qt::white);
    QPainter p(&image_);
    // Drawn at the logical origin with the old image's own ratio, so the picture keeps its place
    // and size in logical pixels.
    p.drawImage(QPointF(0, 0), old);
    p.end();
    // The whole surface must repaint after a resize.
    MarkDrawn();
}

void QImageSurface::EndPainting() const {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

const QImage& QImageSurface::Image() const {
    EndPainting();
    return image_;
}

QPainter& QImageSurface::Painter(const Pen* pen) {
    // Opened on first use with the board's font and antialiasing; later calls reuse it and only
    // reset the composition mode and antialiasing for the pen.
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setFont(font_);
        painter_->setRenderHint(QPainter::Antialiasing);
        painter_->setRenderHint(QPainter::TextAntialiasing);
    }
    QPainter& p = *painter_;
    const bool xorPen = pen && pen->mode == PenMode::XorPen;
    // The raster operation must hit every pixel exactly so that a second
    // drawing restores the first: no antialiasing then.
    p.setCompositionMode(xorPen ? QPainter::RasterOp_SourceXorDestination : QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::Antialiasing, !xorPen);
    // Any primitive marks the whole picture changed for TakeDirtyRect.
    MarkDrawn();
    return p;
}

void QImageSurface::DrawSegment(double x1, double y1, double x2, double y2, const Pen& pen) {
    const double t = twipsPerPixel_;
    const double w = pen.width;
    ClippedSegment c;
    // The clip box reaches the margin plus the pen width beyond the surface, so clipped ends lie
    // out of view: a pen of 2 on a 400 × 300 surface clips to -18…418 across and -18…318 down.
    if (!ClipSegment(x1 / t, y1 / t, x2 / t, y2 / t, -kClipMargin - w, -kClipMargin - w,
                     size_.width() + kClipMargin + w, size_.height() + kClipMargin + w, c))
        return;
    QPen qpen(ToQColor(pen.colour), w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    const DashPattern dashes = DashPatternOf(pen.style);
    // Only pens of width 1 take dashes; wider pens always draw solid lines.
    if (pen.width == 1 && dashes.count > 0) {
        QList<qreal> pattern;
        int period = 0;
        for (int i = 0; i < dashes.count; ++i) {
            pattern << dashes.lengths[i];
            period += dashes.lengths[i];
        }
        qpen.setDashPattern(pattern);
        // The dash offset is c.skipped reduced to one period: lengths 6 and 3 make a period of 9,
        // so 20 skipped gives an offset of 2.
        qpen.setDashOffset(std::fmod(c.skipped, period));
    }
    QPainter& p = Painter(&pen);
    p.setPen(qpen);
    // Across the line only: along it the offset would shift the dashes and ends.
    const double o = PixelCentreOffset(pen.width, devicePixelRatio_);
    // Example: a line from (0, 10) to (50, 10) with a one-pixel pen at ratio 1 is drawn at y 10.5
    // and fills pixel row 10 only.
    const bool alongX = std::fabs(c.x2 - c.x1) >= std::fabs(c.y2 - c.y1);
    const QPointF shift(alongX ? 0 : o, alongX ? o : 0);
    p.drawLine(QPointF(c.x1, c.y1) + shift, QPointF(c.x2, c.y2) + shift);
}

void QImageSurface::DrawDot(double x, double y, const Pen& pen) {
    const double px = x / twipsPerPixel_, py = y / twipsPerPixel_, w = pen.width;
    // A dot lying more than its pen width outside the surface is skipped.
    if (px < -w || py < -w || px > size_.width() + w || py > size_.height() + w) return;
    QPainter& p = Painter(&pen);
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(pen.colour));
    if (pen.width == 1) {
        // One pixel: the pixel the position falls in, fully covered.
        p.drawRect(QRectF(std::floor(px), std::floor(py), 1, 1));
    } else {
        // Wider dots are discs whose diameter is the pen width, centred on the position.
        p.drawEllipse(QPointF(px, py), w / 2, w / 2);
    }
    // The brush is cleared so the painter is left without a fill for the next primitive.
    p.setBrush(Qt::NoBrush);
}

void QImageSurface::DrawCircle(double cx, double cy, double radius, const Pen& pen) {
    const double t = twipsPerPixel_;
    const double px = cx / t, py = cy / t, r = radius / t, w = pen.width;
    const QRectF box(px - r - w, py - r - w, 2 * (r + w), 2 * (r + w));
    // The circle's box, grown by the pen width, must meet the surface.
    if (!box.intersects(QRectF(0, 0, size_.width(), size_.height()))) return;
    // A circle around the whole surface leaves no outline on it.
    const double far = std::hypot(std::max(px, size_.width() - px), std::max(py, size_.height() - py));
    if (far < r - w) return;
    QPen qpen(ToQColor(pen.colour), w, Qt::SolidLine, Qt::FlatCap);
    const DashPattern dashes = DashPatternOf(pen.style);
    if (pen.width == 1 && dashes.count > 0) {
        QList<qreal> pattern;
        // Unlike segments, circles start their dashes with no offset.
        for (int i = 0; i < dashes.count; ++i) pattern << dashes.lengths[i];
        qpen.setDashPattern(pattern);
    }
    QPainter& p = Painter(&pen);
    p.setPen(qpen);
    p.setBrush(Qt::NoBrush);
    const double o = PixelCentreOffset(pen.width, devicePixelRatio_);
    // The offset moves the centre on both axes, since a circle runs along rows and columns alike.
    p.drawEllipse(QPointF(px + o, py + o), r, r);
}

void QImageSurface::DrawText(double x, double y, std::string_view text, Colour colour) {
    const double px = x / twipsPerPixel_, py = y / twipsPerPixel_;
    // y is the top of the text; text right of or below the surface, or wholly above it, is skipped
    // before any measuring.
    if (px > size_.width() || py > size_.height() || py + metrics_->height() < 0) return;
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Only text that passed the tests above is measured, to see whether it ends left of the
    // surface.
    if (px + metrics_->horizontalAdvance(s) < 0) return;
    // Text never uses the exclusive-or mode: with no pen the painter is set to plain source-over.
    QPainter& p = Painter(nullptr);
    p.setPen(ToQColor(colour));
    // QPainter draws text from its baseline, so the ascent is added to the top.
    p.drawText(QPointF(px, py + metrics_->ascent()), s);
}

void QImageSurface::Erase() {
    // The overlay is left as it is; only the picture is cleared.
    EndPainting();
    image_.fill(Qt::white);
    MarkDrawn();
}

void QImageSurface::DrawOverlaySegment(double x1, double y1, double x2, double y2, Colour colour) {
    const double t = twipsPerPixel_;
    ClippedSegment c;
    // Overlay segments clip with the margin only, as their pen is always one pixel wide.
    if (!ClipSegment(x1 / t, y1 / t, x2 / t, y2 / t, -kClipMargin, -kClipMargin, size_.width() + kClipMargin,
                     size_.height() + kClipMargin, c))
        return;
    const QPointF a(c.x1, c.y1), b(c.x2, c.y2);
    // Stored, not painted: the image is untouched and drawingChanged_ stays as it was.
    overlay_.push_back({a, b, colour});
    overlayDirty_ |= BoundsOf(a, b);
}

void QImageSurface::EraseOverlay() {
    // The removed segments' boxes join the dirty region so the next repaint wipes them.
    for (const auto& s : overlay_) overlayDirty_ |= BoundsOf(s.a, s.b);
    overlay_.clear();
}

double QImageSurface::TextWidthTwips(std::string_view text) const {
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return metrics_->horizontalAdvance(s) * twipsPerPixel_;
}

// The font's line height, the same for any text.
double QImageSurface::TextHeightTwips(std::string_view) const { return metrics_->height() * twipsPerPixel_; }

void QImageSurface::Paint(QPainter& painter, const QRect& exposed) const {
    // Parts of the exposed area beyond the surface's size are not drawn from the image.
    const QRect area = exposed.intersected(QRect(QPoint(0, 0), size_));
    const QImage& image = Image();
    if (!area.isEmpty()) {
        // The source rectangle is in device pixels: a logical area (10, 10, 20, 20) at ratio 2
        // reads (20, 20, 40, 40) of the image.
        const QRectF source(area.x() * devicePixelRatio_, area.y() * devicePixelRatio_,
                            area.width() * devicePixelRatio_, area.height() * devicePixelRatio_);
        painter.drawImage(QRectF(area), image, source);
    }
    if (overlay_.empty()) return;
    painter.save();
    painter.setClipRect(exposed);
    painter.setRenderHint(QPainter::Antialiasing);
    // The offset follows the ratio of the painter's device, not the image's, because the overlay
    // is drawn straight onto the target.
    const double o = PixelCentreOffset(1, painter.device() ? painter.device()->devicePixelRatio() : 1);
    for (const auto& s : overlay_) {
        painter.setPen(QPen(ToQColor(s.colour), 1, Qt::SolidLine, Qt::SquareCap));
        const bool alongX = std::fabs(s.b.x() - s.a.x()) >= std::fabs(s.b.y() - s.a.y());
        const QPointF shift(alongX ? 0 : o, alongX ? o : 0);
        painter.drawLine(s.a + shift, s.b + shift);
    }
    painter.restore();
}

QImage QImageSurface::Composed() const {
    // Image() ends the open painter before the size is read; out gets the same device size, format
    // and ratio.
    QImage out(Image().size(), image_.format());
    out.setDevicePixelRatio(devicePixelRatio_);
    QPainter p(&out);
    Paint(p, QRect(QPoint(0, 0), size_));
    return out;
}

QRect QImageSurface::TakeDirtyRect() {
    const QRect whole(QPoint(0, 0), size_);
    // After any drawing call the whole surface is returned and the overlay region is not needed;
    // otherwise only the overlay region within the surface. Both are reset, so a second call
    // returns an empty rectangle.
    const QRect dirty = drawingChanged_ ? whole : overlayDirty_.intersected(whole);
    drawingChanged_ = false;
    overlayDirty_ = QRect();
    return dirty;
}

}  // namespace bravik
