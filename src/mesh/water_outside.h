#pragma once
// The water around a hull, as a 3D view draws it: a rectangle on the water
// plane less the hull's waterline section, so that looking into the open
// hull one sees its inside, never water. The rest is cut into quads no
// larger than the cells of a regular grid over the rectangle, so that a
// depth sort places each piece among the hull's faces.

#include <array>
#include <vector>

#include "mesh/mesh.h"

namespace bravik {

// The plane Z = z + X·tan(pitch) of a hydrostatics result (metres, radians).
struct WaterPlane {
    double z = 0;
    double pitch = 0;
};

// Plan extent of the water: lo.x() .. hi.x() by lo.y() .. hi.y(), in
// `cells` × `cells` grid cells.
struct WaterExtent {
    Eigen::Vector2d lo, hi;
    int cells = 16;
};

// Quads on the plane, corners in order around each (each convex in plan),
// covering the part of the extent outside the closed mesh `hull` once.
std::vector<std::array<Vec3, 4>> WaterOutside(const Mesh& hull, const WaterPlane& w, const WaterExtent& e);

}  // namespace bravik
