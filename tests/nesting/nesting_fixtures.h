#pragma once
// Small parts for nesting tests.

#include <string>
#include <vector>

#include "nesting/nest_part.h"

namespace bravik::testing {

// A rectangle `length` × `width` mm, its lower edge measured from the aft end.
inline NestPart RectanglePart(std::string name, double length, double width, double thickness,
                              PartSide side = PartSide::Port) {
    NestPart p;
    p.name = std::move(name);
    p.side = side;
    p.thickness = thickness;
    p.outline = {{0, 0}, {length, 0}, {length, width}, {0, width}};
    p.edges = {{"lower edge", {{0, 0}, {length, 0}}}, {"upper edge", {{0, width}, {length, width}}}};
    return p;
}

}  // namespace bravik::testing
