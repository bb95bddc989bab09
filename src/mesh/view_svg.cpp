/*
 * Writes projected view primitives as an SVG document over a white rectangle. Two-corner
 * primitives become stroked polylines; all others become filled polygons, which are given a
 * same-coloured stroke when they are opaque.
 */
#include "mesh/view_svg.h"

#include <cstdio>

namespace bravik {

namespace {

// The colour's lowest byte becomes the first hex pair, so 0x0000ff gives "#ff0000".
std::string Hex(Colour c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c & 255, (c >> 8) & 255, (c >> 16) & 255);
    return buf;
}

std::string Points(const ViewPrimitive& p) {
    std::string s;
    char buf[48];
    for (int i = 0; i < p.corners; ++i) {
        // Points are written with two decimals and separated by spaces, as in "1.00,2.50
        // 3.00,4.00".
        std::snprintf(buf, sizeof buf, "%s%.2f,%.2f", i ? " " : "", p.p[i].x(), p.p[i].y());
        s += buf;
    }
    return s;
}

}  // namespace

std::string ViewSvg(const std::vector<ViewPrimitive>& primitives, int width, int height) {
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
                      std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " +
                      std::to_string(height) + "\">\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    for (const ViewPrimitive& p : primitives) {
        const std::string colour = Hex(p.colour);
        // The attribute is written only for translucent faces; to_string gives six decimals, so
        // 0.5 becomes "0.500000".
        const std::string opacity = p.alpha < 1 ? " fill-opacity=\"" + std::to_string(p.alpha) + "\"" : "";
        // Translucent polygons get no stroke, since the stroke would be drawn at full opacity over
        // the faded fill.
        if (p.corners == 2)
            svg += "<polyline points=\"" + Points(p) + "\" fill=\"none\" stroke=\"" + colour +
                   "\" stroke-width=\"1.5\"/>\n";
        else
            // The faces' own edges in their fill colour close the hairline gaps between them.
            svg += "<polygon points=\"" + Points(p) + "\" fill=\"" + colour + "\"" + opacity +
                   (p.alpha < 1 ? "" : " stroke=\"" + colour + "\" stroke-width=\"0.6\" stroke-linejoin=\"round\"") +
                   "/>\n";
    }
    return svg + "</svg>\n";
}

}  // namespace bravik
