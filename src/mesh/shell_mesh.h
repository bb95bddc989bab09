#pragma once
// The hull as a shell for a 3D printer: the outer skin (every panel but the
// deck), a second skin `thickness` inside it, and a rim joining the two
// along the sheer. Each inner point lies where the planes of the faces
// around its outer point, moved inward by the thickness, meet best (least
// squares), so the wall is the full thickness across a flat panel and along
// a chine alike; a plank narrower than the wall, or folded back under its
// neighbours, is passed by as the true offset skin passes it. At a very
// sharp corner the move is held to five thicknesses.

#include "mesh/mesh.h"

namespace bravik {

// `solid` closed and outward, its panels 0 .. strips - 1 the bottom and side
// planks in order up from the keel; `thickness` in the mesh's unit. The
// result is closed and outward as well.
Mesh ShellMesh(const Mesh& solid, int strips, int deckPanel, double thickness);

}  // namespace bravik
