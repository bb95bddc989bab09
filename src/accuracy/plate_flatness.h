#pragma once
// How far the section points of a plate (transom, bow plate) lie from one
// plane. The plate is symmetric, so the plane that fits both halves best
// contains the athwartships direction: it is the straight line that fits
// the points best in the side view (X, Z), by least perpendicular squares.

#include <vector>

#include "accuracy/developed_strip.h"

namespace bravik {

// The signed distance of every point from the best plane, m (all 0 when the
// points have no extent in the side view).
std::vector<double> DistancesFromBestPlane(const std::vector<Point3>& points);

}  // namespace bravik
