/*
 * Draws a nesting drawing as an SVG document. It takes the bounding box of every line's points,
 * adds a margin of 2% of the larger side, and maps the box onto a surface ten inches wide whose
 * height keeps the drawing's proportions, with y pointing up. Each polyline is drawn as separate
 * segments in the screen colour of its DXF colour number.
 */
#include "nesting/nesting_svg.h"

#include <algorithm>
#include <limits>

#include "drawing/svg_surface.h"

namespace bravik {

namespace {

// The DXF colour numbers the drawing uses, as screen colours.
Colour ScreenColour(std::int16_t dxfColour) {
    switch (dxfColour) {
        case 1: return Rgb(200, 0, 0);
        case 3: return Rgb(0, 150, 0);
        case 5: return Rgb(0, 0, 200);
        default: return kBlack;
    }
}

}  // namespace

std::string NestingSvg(const NestingDrawing& drawing) {
    double minX = std::numeric_limits<double>::max(), minY = minX;
    double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
    for (const DrawnLine& line : drawing.lines)
        for (const Point2& p : line.points) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    // With no points the bounds stay inverted, so a 1 × 1 box is used instead, which keeps width
    // and height above zero.
    if (minX > maxX) minX = minY = 0, maxX = maxY = 1;
    const double margin = 0.02 * std::max(maxX - minX, maxY - minY);
    const double width = maxX - minX + 2 * margin, height = maxY - minY + 2 * margin;
    const double widthTwips = 14400;  // ten inches
    SvgSurface svg(widthTwips, widthTwips * height / width);
    // y upwards, as in the DXF file.
    svg.SetScale(minX - margin, maxY + margin, width, -height);
    for (const DrawnLine& line : drawing.lines) {
        svg.SetForeColour(ScreenColour(line.colour));
        for (std::size_t i = 1; i < line.points.size(); ++i)
            svg.Line(line.points[i - 1].x, line.points[i - 1].y, line.points[i].x, line.points[i].y);
    }
    return svg.Document();
}

}  // namespace bravik
