#pragma once
// Developing one hull panel by its number, as the development exports walk
// through them.

#include "app/hull_design.h"
#include "geometry/panel_development.h"

namespace bravik {

// The development of panel k (0 the bottom, k >= 1 side plank k). Its last
// point is 83 for the bottom, whose outline closes across the bow, 82 for a
// side plank.
PanelDevelopment DevelopPanel(const HullDesign& d, int k);

// Whether the exports develop a bow plate: the first chine ends more than
// 0.1 mm off the centre plane at the bow.
bool EndsOnBowPlate(const HullDesign& d);

// The direction of the developed lower edge around its middle (points 42 to
// 44), in radians: the angle labels are written at.
double LabelAngle(const PanelDevelopment& dev);

}  // namespace bravik
