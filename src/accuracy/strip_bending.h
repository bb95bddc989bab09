#pragma once
// How tightly a panel must bend to lie on the hull. The strip is the surface
// of the triangles its development laid flat; across every inner edge two
// triangles meet at a fold angle. Spreading that fold over the two triangles
// on either side gives a radius: for heights h1, h2 of the triangles over
// the edge and a fold a, R = (h1 + h2) / (4 sin(a/2)), which is exact for a
// polygon inscribed in a circle (a cylinder whose generators run along the
// edges). Folds across the rungs show the bend along the panel, folds across
// the diagonals the twist across it. Plates and decks, developed as
// cylinders with their generators across the boat, bend along their profile
// in the side view; the same rule gives the radius at each profile point.

#include <vector>

#include "accuracy/developed_strip.h"

namespace bravik {

// Plywood bends more easily one way than the other: along its face grain
// (the curve follows the grain of the outer veneers) or across it.
enum class BendDirection { AlongGrain, AcrossGrain };

struct Bend {
    double radius = 0;   // m
    int pointIndex = 0;  // the lower point index of the edge (or the profile point)
    double x = 0;        // hull X of the edge's middle, m
    BendDirection direction = BendDirection::AlongGrain;
};

// Every inner edge of the strip's triangles that is folded, with its radius.
// The face grain is taken to run along the panel, as planks are cut.
std::vector<Bend> StripBends(const DevelopedStrip& strip);

// Every inner point of a profile in the side view (X, Z) that turns; Y is
// ignored. `direction` is the grain direction of the curve for this panel.
std::vector<Bend> ProfileBends(const std::vector<Point3>& profile, BendDirection direction);

}  // namespace bravik
