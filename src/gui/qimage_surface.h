#pragma once
// The drawing board's surface on the screen: a persistent QImage that keeps
// its picture across repaints, with the rubber-band overlay kept apart and
// painted over it only when the widget repaints.
//
// Units: the widget works in logical pixels; one logical pixel is
// 1440 / logical DPI twips (15 at 96 dpi), so twips and font points agree
// with the screen. The image itself holds device pixels (logical pixels ×
// device pixel ratio) so that lines stay sharp on high-DPI screens.
//
// Drawing: antialiased lines whose width is the pen width in logical
// pixels; at width 1 the dash patterns of DashPatternOf; the exclusive-or
// pen as the raster operation (drawing the same thing twice restores the
// picture exactly); text in the board's font, bold 8.25 points "Arial"
// (Liberation Sans on Linux), measured with the real font. The picture is
// cleared to a fixed white whatever the desktop theme.

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QRect>
#include <QSize>
#include <memory>
#include <vector>

#include "drawing/surface.h"

class QPainter;

namespace bravik {

class QImageSurface : public Surface {
public:
    // A surface of `size` logical pixels on a screen of `devicePixelRatio`
    // device pixels per logical pixel and `logicalDpi` logical dots per inch.
    explicit QImageSurface(QSize size, qreal devicePixelRatio = 1, qreal logicalDpi = 96);
    ~QImageSurface() override;
    QImageSurface(const QImageSurface&) = delete;
    QImageSurface& operator=(const QImageSurface&) = delete;

    double WidthTwips() const override { return size_.width() * twipsPerPixel_; }
    double HeightTwips() const override { return size_.height() * twipsPerPixel_; }
    double TwipsPerPixel() const { return twipsPerPixel_; }
    QSize Size() const { return size_; }  // logical pixels
    qreal DevicePixelRatio() const { return devicePixelRatio_; }

    // A new size or pixel ratio (the window was resized or moved to another
    // screen). The picture keeps its top left corner; uncovered parts are white.
    void Resize(QSize size, qreal devicePixelRatio);

    // The drawing without the overlay, in device pixels with the ratio set.
    const QImage& Image() const;

    // Paints the part `exposed` (logical pixels) of the drawing, then the
    // overlay, with a painter whose origin is the surface's top left corner
    // in logical pixels: what a widget's paintEvent does.
    void Paint(QPainter& painter, const QRect& exposed) const;
    // The drawing and the overlay together, as the screen shows them.
    QImage Composed() const;

    // The logical-pixel region to repaint since the last call: the whole
    // surface after any drawing, only the old and new overlay after a
    // rubber-band move; empty when nothing changed.
    QRect TakeDirtyRect();
    bool HasOverlay() const { return !overlay_.empty(); }

    // A position in logical pixels from the top left (a mouse position) in
    // the user units of the current scale.
    double UserXAtPixel(double px) const { return UserX(px * twipsPerPixel_); }
    double UserYAtPixel(double py) const { return UserY(py * twipsPerPixel_); }

    const QFont& Font() const { return font_; }

protected:
    void DrawSegment(double x1, double y1, double x2, double y2, const Pen& pen) override;
    void DrawDot(double x, double y, const Pen& pen) override;
    void DrawCircle(double cx, double cy, double radius, const Pen& pen) override;
    void DrawText(double x, double y, std::string_view text, Colour colour) override;
    void Erase() override;
    void DrawOverlaySegment(double x1, double y1, double x2, double y2, Colour colour) override;
    void EraseOverlay() override;
    double TextWidthTwips(std::string_view text) const override;
    double TextHeightTwips(std::string_view text) const override;

private:
    struct OverlaySegment {
        QPointF a, b;  // logical pixels
        Colour colour;
    };

    QPainter& Painter(const Pen* pen);  // the open painter on the image, set for `pen`
    void EndPainting() const;
    void NewImage(QSize size, qreal devicePixelRatio);
    void MarkDrawn() { drawingChanged_ = true; }

    QSize size_;
    qreal devicePixelRatio_;
    double twipsPerPixel_;
    QImage image_;
    QFont font_;
    std::unique_ptr<QFontMetricsF> metrics_;
    mutable std::unique_ptr<QPainter> painter_;  // kept open between primitives, ended before the image is read
    std::vector<OverlaySegment> overlay_;
    QRect overlayDirty_;
    bool drawingChanged_ = true;
};

}  // namespace bravik
