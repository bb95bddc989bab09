#pragma once
// The three 3D file formats of a hull model, as bytes ready to be written:
//   - binary STL: one facet per triangle with its outward normal, in the
//     model's millimetres, X towards the bow and Z up;
//   - OBJ: shared vertices, one normal per triangle (flat panels, sharp
//     chines), one group per panel; same units and axes;
//   - glTF 2.0 binary (.glb): one mesh per panel with the panel's colour as
//     its material, in metres of the model and glTF's axes (Y up, Z towards
//     the bow, X the half-breadth).

#include <string>

#include "mesh/mesh.h"

namespace bravik {

std::string StlBytes(const Mesh& m);
std::string ObjBytes(const Mesh& m);
std::string GlbBytes(const Mesh& m);

}  // namespace bravik
