#pragma once
// The developed panels drawn over the lines views at their scale: the
// bottom in the plan area, each side plank in the profile area near the
// height it sits at, the transom at the stern and the pram bow plate at the
// bow of the plan. Each panel is developed just before it is drawn.

#include <utility>

#include "app/hull_design.h"
#include "drawing/surface.h"
#include "geometry/panel_development.h"

namespace bravik {

// Develops and draws every panel of the stages 0..definitionStage.
void DrawDevelopments(HullDesign& d, int definitionStage, Surface& plan1);

// A developed outline dotted: lower edge, upper edge, closed at the bow.
// The bottom in plan, y growing downward.
void DrawBottomDevelopment(const HullDesign& d, const PanelDevelopment& dev, Surface& plan1);
// A plank in the profile area, y growing upward, moved by (dx, dy) metres.
void DrawPlankDevelopment(const HullDesign& d, const PanelDevelopment& dev, int c, double dx, double dy,
                          Surface& plan1);

// How far side plank k is moved on the profile area (dx, dy), metres: to the
// stern end of its upper chine, and up by its lower chine's height amidships
// times 1 + 0.1·k, so that the shapes stack without overlapping.
std::pair<double, double> PlankDevelopmentOffset(const HullDesign& d, int k);
// Where the view puts the flat point (x, y) of panel k (0 the bottom, k a
// side plank), in Plan1's units.
std::pair<double, double> DevelopmentViewPoint(const HullDesign& d, int k, double x, double y);

}  // namespace bravik
