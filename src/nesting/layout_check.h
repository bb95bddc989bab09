#pragma once
// The check every nesting result passes before anything is written, made
// without the nesting library: every part placed exactly once, on a blank of
// its thickness, turned by 0° or 180° only, inside the blank's edges, and
// at least the saw gap from every other part on the blank (no overlap, no
// part inside another). A layout that fails is a fault of the nesting: it
// throws BravikError naming the parts.

#include <vector>

#include "nesting/layout.h"
#include "nesting/nest_part.h"
#include "nesting/stock.h"

namespace bravik {

// How far a checked layout may miss an edge or the gap, in mm: the nesting
// works on a grid of 0.02 mm, and outlines and their grown envelopes are
// each rounded to it. A tenth of a millimetre is far inside any saw cut.
inline constexpr double kLayoutTolerance = 0.1;

void CheckLayout(const std::vector<NestPart>& parts, const Layout& layout, const StockSettings& stock);

// The smallest distance between the boundaries of two closed outlines
// (0 when they touch or cross).
double OutlineDistance(const std::vector<Point2>& a, const std::vector<Point2>& b);

// Whether p lies strictly inside the closed outline (even-odd rule).
bool PointInOutline(Point2 p, const std::vector<Point2>& outline);

}  // namespace bravik
