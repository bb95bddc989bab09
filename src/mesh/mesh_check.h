#pragma once
// What makes a mesh a solid a 3D printer or a viewer can trust: closed
// (every edge shared by exactly two triangles), consistently oriented (the
// two triangles run along their shared edge in opposite directions), no
// triangle of zero area, and a positive enclosed volume, which with the
// rest means every normal points outward.

#include <cstddef>
#include <string>

#include "mesh/mesh.h"

namespace bravik {

struct MeshCheck {
    std::size_t openEdges = 0;            // used by one triangle only
    std::size_t misorientedEdges = 0;     // two triangles running the same way along them
    std::size_t overusedEdges = 0;        // shared by more than two triangles
    std::size_t degenerateTriangles = 0;  // zero area, or a corner used twice
    std::size_t nonFiniteVertices = 0;
    double volume = 0;  // enclosed volume, cube of the mesh's unit

    bool Sound() const;
    // "" when sound, else one sentence naming what is wrong.
    std::string Problem() const;
};

MeshCheck CheckMesh(const Mesh& m);

// A triangle with a corner used twice, or whose height is below a billionth
// of its longest side: flatter than single precision can tell from a line.
bool IsFlat(const Mesh& m, const MeshTriangle& t);

// Enclosed volume by the divergence theorem: the sum over the triangles of
// a · (b × c) / 6; positive when the normals point outward.
double MeshVolume(const Mesh& m);

}  // namespace bravik
