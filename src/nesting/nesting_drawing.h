#pragma once
// The picture of a layout, shared by the nesting DXF and SVG files: blanks
// stacked upwards, each drawn as its outline and joint lines (layer 1), the
// cut outlines of its parts (layer 2) and stroke-font labels naming each
// part, its side and thickness, and each blank (layer 3). Millimetres.

#include <cstdint>
#include <string>
#include <vector>

#include "geometry/station_sections.h"  // Point2
#include "nesting/layout.h"
#include "nesting/nest_part.h"
#include "nesting/stock.h"

namespace bravik {

inline constexpr std::int16_t kSheetLayer = 1, kPartLayer = 2, kLabelLayer = 3;

struct DrawnLine {
    std::int16_t layer = kSheetLayer;
    std::int16_t colour = 7;
    std::vector<Point2> points;  // closed outlines repeat their first point
};

// Where a label of layer 3 sits, for a view that writes its own text there.
struct LabelSpot {
    int blank = -1;      // the blank's caption, or -1
    int placement = -1;  // the part's label (index into Layout::placements), or -1
    Point2 start;        // mm: the text's lower left corner
    double width = 0;    // mm, as the stroke font writes it
    double height = 0;   // mm
};

struct NestingDrawing {
    std::vector<DrawnLine> lines;
    std::vector<LabelSpot> labels;
    Point2 size;  // extent, from (0, 0)
};

// Where blank b lies in the drawing: its aft, lower corner.
Point2 BlankOrigin(const Layout& layout, const StockSettings& stock, int b);

NestingDrawing DrawLayout(const std::vector<NestPart>& parts, const Layout& layout, const StockSettings& stock);

// A thickness as labels write it: "6mm", "6p5mm" for 6.5 (the stroke font
// has no decimal point).
std::string ThicknessLabel(double thickness);

}  // namespace bravik
