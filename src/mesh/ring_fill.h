#pragma once
// Closes a hole in a mesh bounded by a ring of vertices (the transom or the
// bow plate between both sides) with triangles of non-zero area. The ring is
// projected on two of the axes, split where it touches itself, and cut into
// triangles by ear clipping; the triangles run the way the ring runs, so a
// ring counter-clockwise seen from outside gives outward faces. Points that
// lie on a straight stretch of the ring (a flat bottom meeting the transom)
// stay on the boundary instead of becoming slivers.

#include <cstdint>
#include <vector>

#include "mesh/mesh_welder.h"

namespace bravik {

void FillRing(MeshWelder& w, std::vector<std::uint32_t> ring, int panel, int uAxis, int vAxis);

}  // namespace bravik
