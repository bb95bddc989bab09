#pragma once
// The hull as a VRML 2.0 world: each plank (the strip between two adjacent
// lines) is one coloured triangle mesh running along both sides and closed
// across the bow and the transom, with three directional lights and five
// viewpoints placed from the hull's size. VRML's y axis is vertical, so the
// hull point (X, Y, Z) is written as (X, Z, Y).

#include <string>

#include "app/hull_design.h"
#include "files/atomic_file.h"

namespace bravik {

// The whole world, for planks 0 to lastLine - 1.
void WriteVrml(const HullDesign& d, TextFileWriter& out);

}  // namespace bravik
