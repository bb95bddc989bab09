#pragma once
// A nesting result: blanks of joined sheets, and where each part lies on
// them. A placed part is its outline turned by 0° or 180° about the part's
// origin, then moved by the offset. Millimetres, x along the blank from its
// aft end (the grain), y across it.

#include <vector>

#include "geometry/station_sections.h"  // Point2
#include "nesting/nest_part.h"

namespace bravik {

struct Blank {
    double thickness = 0;  // mm
    int sheets = 1;
    double length = 0;  // mm: the sheets joined end to end
};

struct Placement {
    int part = 0;         // index into the parts list
    int blank = 0;        // index into Layout::blanks
    bool turned = false;  // turned by 180°
    Point2 offset;
};

struct Layout {
    std::vector<Blank> blanks;
    std::vector<Placement> placements;
};

// A point of the part where the placement puts it.
Point2 PlacedPoint(const Placement& at, Point2 p);

// The part's outline (or any of its lines) where the placement puts it.
std::vector<Point2> Placed(const Placement& at, const std::vector<Point2>& pts);

}  // namespace bravik
