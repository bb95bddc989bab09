#pragma once
// Flat shapes of the panels between two edge lines (bottom, side planks) and
// of the half decks. Each development returns the outline it computed; the
// design is only read.

#include "app/hull_design.h"

namespace bravik {

// The flat outline of one panel, in metres: point i of the lower edge at
// (devLowerX(i), devLowerY(i)), of the upper edge at (devUpperX(i),
// devUpperY(i)), for i = 0 (stern end) to lastPoint (bow end). Points above
// lastPoint are 0.
struct PanelDevelopment {
    Table1<double, 0, 90> devLowerX, devLowerY, devUpperX, devUpperY;
    int lastPoint = 0;  // 83 for the bottom, 82 for side planks and decks
};

// Develops the strip between rows k and k + 1 of the point arrays, points
// 0 to n + 2, by laying its triangles flat outwards from the rung at point 10.
// The bottom is DevelopPlank(d, 81, 0, d.bottomLineX, d.bottomLineY,
// d.bottomLineZ); side plank k is DevelopPlank(d, 80, k, d.X, d.Y, d.Z).
// The result is turned so that a reference chord lies along X (the keel
// around midshipIndex for the bottom, the lower edge for plank 1, the upper
// edge above it) and moved so its smallest X and Y are 0.
PanelDevelopment DevelopPlank(const HullDesign& d, int n, int k, const LineTable& X, const LineTable& Y,
                              const LineTable& Z);
PanelDevelopment DevelopPlank(const HullDesign& d, int n, int k, const decltype(HullDesign::bottomLineX)& X,
                              const decltype(HullDesign::bottomLineY)& Y, const decltype(HullDesign::bottomLineZ)& Z);

// Develops the half deck between the centre line and line j, points 0 to
// n + 2: its length runs along line j in the side view, its width is the
// half-breadth. Only X is moved to start at 0.
PanelDevelopment DevelopDeck(int n, int j, const LineTable& X, const LineTable& Y, const LineTable& Z);

}  // namespace bravik
