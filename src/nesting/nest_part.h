#pragma once
// The flat parts a hull is cut from, as the nesting lays them on plywood:
// every developed panel in the quantity a hull needs, with its thickness.
// Lengths in millimetres; x runs along the part from its aft end, y across.

#include <string>
#include <vector>

#include "app/hull_design.h"
#include "geometry/station_sections.h"  // Point2

namespace bravik {

enum class PartSide { Port, Starboard, Whole };

// "port", "starboard" or "whole".
const char* PartSideName(PartSide side);

// A line on a part along which a builder measures, from its first point:
// a plank's edges from the aft end, a plate's sides from the keel.
struct PartEdge {
    std::string name;            // "lower edge", "upper edge", "port side", ...
    std::vector<Point2> points;  // mm, part coordinates
};

struct NestPart {
    std::string name;  // as the development DXF labels it: p00, deck 1, transom, bow
    PartSide side = PartSide::Whole;
    double thickness = 0;         // mm
    std::vector<Point2> outline;  // mm, closed (last point not repeated); min x = min y = 0
    std::vector<PartEdge> edges;  // where joints crossing the part are measured
};

// Which half decks are cut: none, only the one at the sheer, or one at every
// line as the decks file draws them. None unless asked: a half deck is
// usually wider than a sheet, and few hulls have a deck at every line.
enum class DeckChoice { None, Sheer, All };

struct PartsChoice {
    bool sidesDefined = true;  // false while only the bottom is defined
    bool lapStrake = false;    // planks cut to the lap-strake cut shape
    DeckChoice decks = DeckChoice::None;
};

// Every part of the design: the bottom and each side plank as a port part
// and its mirror image for starboard, each half deck twice, the transom and
// (when the hull ends on one) the bow plate as whole plates. Develops every
// panel in turn (the record's development tables hold the last afterwards).
// Thicknesses come from plankThickness, transomThickness and
// bowPlateThickness; decks take the side planks' thickness.
std::vector<NestPart> CollectNestParts(HullDesign& d, const PartsChoice& choice);

// The part as messages and the summary name it: "p01 port", "transom".
std::string PartLabel(const NestPart& part);

// Area of a closed outline (mm², positive whatever its direction).
double OutlineArea(const std::vector<Point2>& outline);

// The part's extent: its outline starts at (0, 0).
Point2 PartSize(const NestPart& part);

}  // namespace bravik
