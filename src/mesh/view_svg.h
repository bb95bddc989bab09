#pragma once
// A projected 3D view as an SVG picture: the primitives filled and stroked
// in the order given, on a white ground.

#include <string>
#include <vector>

#include "mesh/hull_view.h"

namespace bravik {

std::string ViewSvg(const std::vector<ViewPrimitive>& primitives, int width, int height);

}  // namespace bravik
