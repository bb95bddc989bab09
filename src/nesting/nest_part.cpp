#include "nesting/nest_part.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "export/developed_panel.h"
#include "export/lap_strake.h"
#include "geometry/panel_development.h"
#include "geometry/plate_development.h"

namespace bravik {

namespace {

constexpr double kMmPerMetre = 1000;

// Thicknesses are typed in whole or decimal millimetres and stored in
// metres; a thousandth of a millimetre removes the noise of that round trip.
double ThicknessMm(double metres) { return std::round(metres * kMmPerMetre * 1000) / 1000; }

std::vector<Point2> ToMm(const std::vector<Point2>& metres) {
    std::vector<Point2> mm;
    mm.reserve(metres.size());
    for (const Point2& p : metres) mm.push_back({p.x * kMmPerMetre, p.y * kMmPerMetre});
    return mm;
}

// Drops points that repeat the one before (the ends of short lines develop
// onto one spot) and a last point that repeats the first.
std::vector<Point2> WithoutRepeats(const std::vector<Point2>& pts) {
    std::vector<Point2> out;
    for (const Point2& p : pts)
        if (out.empty() || p.x != out.back().x || p.y != out.back().y) out.push_back(p);
    while (out.size() > 1 && out.back().x == out.front().x && out.back().y == out.front().y) out.pop_back();
    return out;
}

// Moves the part so that its outline starts at (0, 0); its edges follow.
void Normalise(NestPart& part) {
    double minX = std::numeric_limits<double>::max(), minY = minX;
    for (const Point2& p : part.outline) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
    }
    auto shift = [&](std::vector<Point2>& pts) {
        for (Point2& p : pts) p = {p.x - minX, p.y - minY};
    };
    shift(part.outline);
    for (PartEdge& e : part.edges) shift(e.points);
}

// The starboard part: the port part turned over about its length.
NestPart Mirrored(const NestPart& port) {
    NestPart s = port;
    s.side = PartSide::Starboard;
    auto flip = [](std::vector<Point2>& pts) {
        for (Point2& p : pts) p.y = -p.y;
    };
    flip(s.outline);
    std::reverse(s.outline.begin(), s.outline.end());  // keeps the outline's turning sense
    for (PartEdge& e : s.edges) flip(e.points);
    Normalise(s);
    return s;
}

// A panel developed between two edges: edge 1 out, edge 2 back.
NestPart PanelPart(std::string name, double thickness, const PanelOutline& shape, const char* edge1Name,
                   const char* edge2Name) {
    NestPart part;
    part.name = std::move(name);
    part.side = PartSide::Port;
    part.thickness = thickness;
    std::vector<Point2> ring = ToMm(shape.edge1);
    const std::vector<Point2> upper = ToMm(shape.edge2);
    ring.insert(ring.end(), upper.rbegin(), upper.rend());
    part.outline = WithoutRepeats(ring);
    part.edges = {{edge1Name, ToMm(shape.edge1)}, {edge2Name, ToMm(shape.edge2)}};
    Normalise(part);
    return part;
}

// A whole plate from its half development: H along the plate from the
// keel, W the half-breadth; drawn with the half-breadth along x, as the
// development DXF draws it, both halves joined on the centre line.
NestPart PlatePart(std::string name, double thickness, const Table2<double, 1, 2, 0, 35>& dev, int lastK) {
    NestPart part;
    part.name = std::move(name);
    part.side = PartSide::Whole;
    part.thickness = thickness;
    std::vector<Point2> right, left;
    for (int k = 0; k <= lastK; ++k) {
        right.push_back({dev(2, k) * kMmPerMetre, dev(1, k) * kMmPerMetre});
        left.push_back({-dev(2, k) * kMmPerMetre, dev(1, k) * kMmPerMetre});
    }
    std::vector<Point2> ring = right;
    ring.insert(ring.end(), left.rbegin(), left.rend());
    part.outline = WithoutRepeats(ring);
    part.edges = {{"right side", right}, {"left side", left}};
    Normalise(part);
    return part;
}

}  // namespace

const char* PartSideName(PartSide side) {
    switch (side) {
        case PartSide::Port: return "port";
        case PartSide::Starboard: return "starboard";
        case PartSide::Whole: break;
    }
    return "whole";
}

std::string PartLabel(const NestPart& part) {
    return part.side == PartSide::Whole ? part.name : part.name + " " + PartSideName(part.side);
}

std::vector<NestPart> CollectNestParts(HullDesign& d, const PartsChoice& choice) {
    std::vector<NestPart> parts;
    auto addPair = [&parts](NestPart port) {
        NestPart starboard = Mirrored(port);
        parts.push_back(std::move(port));
        parts.push_back(std::move(starboard));
    };

    const int lastPlank = choice.sidesDefined ? d.lastLine - 1 : 0;
    for (int k = 0; k <= lastPlank; ++k) {
        PanelOutline shape = DevelopedOutline(DevelopPanel(d, k));
        if (choice.lapStrake) shape = LapStrakeCutShape(d, k, shape);
        const std::string name = (k < 10 ? "p0" : "p") + std::to_string(k);
        addPair(PanelPart(name, ThicknessMm(d.plankThickness(k)), shape, "lower edge", "upper edge"));
    }

    const int lastDeck = choice.sidesDefined ? d.lastLine : 1;
    const int firstDeck = choice.decks == DeckChoice::All ? 1 : lastDeck;
    const double deckThickness = ThicknessMm(d.plankThickness(choice.sidesDefined ? 1 : 0));
    if (choice.decks != DeckChoice::None) {
        for (int j = firstDeck; j <= lastDeck; ++j) {
            addPair(PanelPart("deck " + std::to_string(j), deckThickness,
                              DevelopedOutline(DevelopDeck(80, j, d.X, d.Y, d.Z)), "centre line", "outer edge"));
        }
    }

    if (choice.sidesDefined) {
        const int lastK = d.lastLine + 9;
        DevelopTransom(d);
        parts.push_back(PlatePart("transom", ThicknessMm(d.transomThickness), d.transomDev, lastK));
        if (EndsOnBowPlate(d)) {
            DevelopBowPlate(d);
            parts.push_back(PlatePart("bow", ThicknessMm(d.bowPlateThickness), d.bowPlateDev, lastK));
        }
    }
    return parts;
}

double OutlineArea(const std::vector<Point2>& outline) {
    double twice = 0;
    for (std::size_t i = 0, n = outline.size(); i < n; ++i) {
        const Point2& a = outline[i];
        const Point2& b = outline[(i + 1) % n];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

Point2 PartSize(const NestPart& part) {
    Point2 size;
    for (const Point2& p : part.outline) {
        size.x = std::max(size.x, p.x);
        size.y = std::max(size.y, p.y);
    }
    return size;
}

}  // namespace bravik
