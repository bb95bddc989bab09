#pragma once
// Lays parts across blanks the way a builder stacks planks on a long blank:
// each part in turn, at several places along the blank and both ways round,
// is dropped across the blank until it rests the saw gap above the parts
// already there (or on the blank's edge), and stays where the rule likes it
// best. Long curved planks so rest in each other's curve, which nesting by
// convex envelopes cannot do. Exact on the outlines: no grid, no envelope
// coarser than the outline itself. Millimetres.

#include <vector>

#include "geometry/station_sections.h"  // Point2
#include "nesting/layout.h"

namespace bravik {

enum class DropRule {
    LowestTop,   // where the part's top ends lowest
    LeastWaste,  // where the least area is left empty under the part
};

// Places the outlines, in their order, on blanks blankWidth wide: each on
// the first blank where it fits, or else on a new blank, the shortest of
// `blankLengths` (ascending) that it fits, or `longer` lengths on. Returns one placement per outline (part = its
// index in `outlines`, blanks numbered from 0), or nothing when an outline
// does not fit an empty blank.
std::vector<Placement> DropOnBlanks(const std::vector<const std::vector<Point2>*>& outlines,
                                    const std::vector<double>& blankLengths, int longer, double blankWidth, double gap,
                                    DropRule rule);

}  // namespace bravik
