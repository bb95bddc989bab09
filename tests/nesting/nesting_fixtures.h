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

// A plank bent like a banana: `length` long, `width` deep across, its
// edges parabolas rising `sag` mm in the middle; a starboard part is the
// mirror image (bending the other way).
inline NestPart ArcPart(std::string name, double length, double width, double sag, double thickness,
                        PartSide side = PartSide::Port) {
    NestPart p;
    p.name = std::move(name);
    p.side = side;
    p.thickness = thickness;
    const int n = 40;
    std::vector<Point2> lower, upper;
    for (int i = 0; i <= n; ++i) {
        const double x = length * i / n, u = 2.0 * i / n - 1;
        lower.push_back({x, sag * (1 - u * u)});
        upper.push_back({x, sag * (1 - u * u) + width});
    }
    p.outline = lower;
    p.outline.insert(p.outline.end(), upper.rbegin(), upper.rend());
    if (side == PartSide::Starboard) {
        const double top = sag + width;
        for (Point2& q : p.outline) q.y = top - q.y;
        for (Point2& q : lower) q.y = top - q.y;
        for (Point2& q : upper) q.y = top - q.y;
    }
    p.edges = {{"lower edge", lower}, {"upper edge", upper}};
    return p;
}

}  // namespace bravik::testing
