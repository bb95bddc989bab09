#pragma once
// Removes triangles whose third corner lies on their longest side (a flat
// bottom ending on a square bow puts the bottom's closing points on one
// straight line). Such a triangle is dropped and the triangle on the other
// side of its long edge is split at that corner, which keeps the surface
// closed and its orientation. Triangles still flat afterwards (two corners a
// rounding error apart) are left for the mesh check to report.

#include "mesh/mesh.h"

namespace bravik {

void RemoveFlatTriangles(Mesh& m);

}  // namespace bravik
