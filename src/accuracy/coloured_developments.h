#pragma once
// The developments on the drawing board coloured by accuracy: every quad of
// the developed bottom and side planks, where the development view draws
// it, hatched in the colour of its free diagonal's difference (green true,
// red at the top of the scale), so that the lines beneath still show; and
// the colour scale's legend in the bottom right corner of the surface.

#include <cstdint>

#include "accuracy/development_accuracy.h"
#include "app/hull_design.h"
#include "drawing/surface.h"

namespace bravik {

// `pixelTwips` is the size of one pixel of the surface, twips: the hatch
// strokes lie two pixels apart whatever the zoom.
void DrawColouredDevelopments(const HullDesign& d, const DevelopmentAccuracy& report, Surface& plan1, double pixelTwips,
                              std::int16_t language);

}  // namespace bravik
