#pragma once
// The one doorway to the nesting library (libnest2d over Clipper and
// NLopt). Its headers need C++17, so this header uses nothing of the
// program's own: plain outlines in, bins and offsets out. Millimetres.

#include <vector>

namespace bravik::nest2d {

struct Vertex {
    double x = 0, y = 0;
};

enum class Placer {
    NoFitPolygon,  // no-fit polygons of the convex hulls, tries 0° and 180°
    BottomLeft,    // slides each outline down and left against the others
};

struct Piece {
    std::vector<Vertex> outline;  // closed, last point not repeated
    bool startTurned = false;     // turned by 180° before it is placed
};

struct PiecePlace {
    int bin = 0;
    bool turned = false;  // turned by 180° about the outline's origin
    double x = 0, y = 0;  // then moved by this
};

// Places the pieces in as few bins of binLength × binWidth as the library
// finds, every piece kept `gap` from the others and allowed to touch the
// bin's edges. Returns one place per piece, or nothing when a piece did not
// fit. Throws BravikError when the library turns a piece by another angle.
std::vector<PiecePlace> PlaceWithLibrary(const std::vector<Piece>& pieces, double binLength, double binWidth,
                                         double gap, Placer placer);

}  // namespace bravik::nest2d
