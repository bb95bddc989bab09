#pragma once
// Full-size templates: every developed panel (its lap-strake cut shape when
// that construction is chosen), the transom and the pram bow plate at 1:1,
// tiled over pages that overlap by 10 mm. Each page carries a registration
// cross near each corner, centred in the overlap strip, so that the crosses
// of neighbouring pages fall on each other when the pages are laid up; a
// label with the part, its row and column; a 100 mm check square; and the
// first page maps every part's pages. Tiles the outline never enters are
// not printed.

#include <string>
#include <vector>

#include "app/application.h"
#include "app/colour.h"
#include "app/ui.h"
#include "geometry/station_sections.h"  // Point2
#include "print/printer.h"

namespace bravik {

inline constexpr double kTwipsPerMetre = 1440 / 0.0254;
inline constexpr double kTwipsPerMm = kTwipsPerMetre / 1000;
inline constexpr double kTemplateOverlap = 10 * kTwipsPerMm;  // shared strip of neighbouring pages
inline constexpr double kTemplateMargin = 10 * kTwipsPerMm;   // unprinted border of the paper
inline constexpr double kTemplateLabelHeight = 400;           // label line above the tile
inline constexpr double kCheckSquare = 100 * kTwipsPerMm;
inline constexpr double kCrossArm = 5 * kTwipsPerMm;  // half the length of a cross bar

// One part to cut: a closed outline in flat metres.
struct TemplateShape {
    std::string name;
    std::vector<Point2> outline;
    Colour colour = kBlack;
};

// The parts of the design: the bottom, with side planks every plank, the
// transom and, for a pram bow, the bow plate. Develops each panel.
std::vector<TemplateShape> TemplateShapes(Application& app, bool planks);

// How one part is cut into pages, in twips of paper.
struct TemplateTiling {
    double tileLeft = 0, tileTop = 0;      // paper position of the tile's top left corner
    double tileWidth = 0, tileHeight = 0;  // the part of the outline one page shows
    double stepX = 0, stepY = 0;           // tile size less the overlap
    double shapeLeft = 0, shapeTop = 0;    // outline point (metres) at tile (0, 0)'s corner
    int rows = 1, columns = 1;

    // Paper position of an outline point on the page of tile (row, column).
    Point2 OnPage(Point2 metres, int row, int column) const;
};

TemplateTiling TileTemplate(const TemplateShape& shape, const Printer& printer);

// The templates of the design as one document: the page map, then every
// part's pages row by row.
void PrintFullSizeTemplates(Application& app, bool planks, Ui& ui, Printer& printer);

}  // namespace bravik
