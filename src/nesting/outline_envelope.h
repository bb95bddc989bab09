#pragma once
// The lower or upper envelope of an outline: for every x across it, the
// lowest (or highest) point of the outline there, as straight pieces. A
// piece is exact between two neighbouring corners of the outline (or where
// two of its edges cross), and neighbouring pieces may meet at different
// heights where the outline has an upright edge. Millimetres.

#include <vector>

#include "geometry/station_sections.h"  // Point2

namespace bravik {

struct EnvelopePiece {
    double x0 = 0, x1 = 0;  // x0 < x1
    double y0 = 0, y1 = 0;  // heights at x0 and x1
};

// Pieces left to right, covering the outline's x extent without gaps.
using Envelope = std::vector<EnvelopePiece>;

// Envelopes of the closed outlines' edges together (last point of each not repeated).
Envelope LowerEnvelope(const std::vector<std::vector<Point2>>& outlines);
Envelope UpperEnvelope(const std::vector<std::vector<Point2>>& outlines);

// The envelope moved by (dx, dy).
Envelope Moved(Envelope e, double dx, double dy);

// The envelope of the outline turned by 180° about the origin, from the
// opposite envelope of the outline: an upper envelope turns into a lower one.
Envelope Turned(const Envelope& e);

// The higher of the two at every x where either is defined.
Envelope Highest(const Envelope& a, const Envelope& b);

// The least dy that lifts `bottom` on or above `floor` wherever both are
// defined; lowest double when they share no x.
double LiftOnto(const Envelope& floor, const Envelope& bottom);

// The area between `floor` below and `bottom` above, where both are defined.
double AreaBetween(const Envelope& floor, const Envelope& bottom);

}  // namespace bravik
