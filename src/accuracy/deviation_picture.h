#pragma once
// The developed bottom and side planks drawn one above the other, each quad
// coloured by its free diagonal's difference: green where the flat diagonal
// is true, through yellow, to red at the top of the scale. The scale runs to
// the worst difference of the design, or to the "fair" limit when every
// difference is within it, so a fair design stays green. A legend names the
// scale.

#include <cstdint>
#include <string>

#include "accuracy/development_accuracy.h"
#include "drawing/surface.h"

namespace bravik {

// The colour of a difference of `mm` on a scale that ends at `scaleMm`.
Colour DeviationColour(double mm, double scaleMm);

// The top of the colour scale for a report, mm.
double DeviationScaleMm(const DevelopmentAccuracy& report);

// Where a legend goes, in the surface's units: the colour bar from (left,
// top) to (left + width, bottom), its three labels (true, half and top of
// the scale) with their top on `labelY`, the caption at (captionX, captionY).
struct LegendPlace {
    double left = 0, top = 0, width = 0, bottom = 0;
    double labelY = 0;
    double captionX = 0, captionY = 0;
};
// The colour scale from a true diagonal to `scaleMm`, named in `language`.
void DrawDeviationLegend(Surface& surface, const LegendPlace& at, double scaleMm, std::int16_t language);
const char* DeviationLegendCaption(std::int16_t language);
std::string DeviationLabel(double mm);

// Draws on the whole surface, setting its scale.
void DrawDeviationPicture(const DevelopmentAccuracy& report, Surface& surface);

// The picture as an SVG file, written atomically.
void SaveDeviationPicture(const DevelopmentAccuracy& report, const std::string& path);

}  // namespace bravik
