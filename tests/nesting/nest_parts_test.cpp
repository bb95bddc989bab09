/*
 * Tests that CollectNestParts turns a hull design into flat parts: the labels and counts a hull
 * needs, thicknesses turned from metres into millimetres, outlines whose area matches the curved
 * panels, starboard parts that mirror port ones, the extra material of lap strakes and the deck
 * choices. The helpers rebuild the expected areas on their own: Distance3 and Heron measure 3D
 * triangles, StripArea sums them over a strip of the point tables, and PolylineLength measures
 * edges. Find looks a part up by its label. Each test takes a fixture hull, sets thicknesses or
 * lap widths, then collects parts with a PartsChoice.
 */
#include "nesting/nest_part.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "default_hull.h"
#include "geometry/panel_areas.h"

namespace bravik {
namespace {

// Straight-line distance between two points in space, in the units of the point tables.
double Distance3(double x1, double y1, double z1, double x2, double y2, double z2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2) + (z1 - z2) * (z1 - z2));
}

// Area of a triangle from its three sides; for sides 3, 4, 5 s is 6 and the product 6 * 3 * 2 * 1
// = 36 gives area 6.
double Heron(double a, double b, double c) {
    const double s = (a + b + c) / 2;
    // Rounding can push the product slightly below zero on a nearly flat triangle, and the clamp
    // makes that zero instead of the NaN that sqrt would return.
    return std::sqrt(std::max(0.0, s * (s - a) * (s - b) * (s - c)));
}

// Area in mm² of the strip between rows k and k + 1 of the point tables,
// points 0..n, cut into the triangles the development lays flat: a flat
// part has the area of the curved panel it was developed from.
template <class TX, class TY, class TZ>
double StripArea(const TX& X, const TY& Y, const TZ& Z, int k, int n) {
    // The strip is summed as n quads between points i and i + 1, each cut into two triangles.
    double area = 0;
    auto d = [&](int r1, int i1, int r2, int i2) {
        return Distance3(X(r1, i1), Y(r1, i1), Z(r1, i1), X(r2, i2), Y(r2, i2), Z(r2, i2));
    };
    for (int i = 0; i < n; ++i) {
        // The two triangles share the diagonal from point i + 1 of row k to point i of row k + 1,
        // so each quad is counted once with no overlap.
        area += Heron(d(k, i, k + 1, i), d(k, i, k, i + 1), d(k, i + 1, k + 1, i));
        area += Heron(d(k, i + 1, k + 1, i), d(k + 1, i, k + 1, i + 1), d(k, i + 1, k + 1, i + 1));
    }
    // The tables hold metres, so m² times 1e6 gives mm², the unit of OutlineArea.
    return area * 1e6;
}

// An empty or one-point polyline has length 0.
double PolylineLength(const std::vector<Point2>& pts) {
    double length = 0;
    for (std::size_t i = 1; i < pts.size(); ++i) length += std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
    return length;
}

// Throwing keeps a missing label from returning a bad reference, and the test then fails with that
// label in its message.
const NestPart& Find(const std::vector<NestPart>& parts, const std::string& label) {
    for (const NestPart& p : parts)
        if (PartLabel(p) == label) return p;
    throw std::runtime_error("no part " + label);
}

TEST(NestParts, DefaultHullHasEveryPanelInTheQuantityAHullNeeds) {
    HullDesign d = testing::DefaultHull();
    // Thicknesses are given in metres and parts carry millimetres, so 0.009 here is read back as 9
    // below.
    d.plankThickness(0) = 0.009;
    // Plank 0 keeps its 9 mm; planks 1 up to lastLine - 1 are 6 mm.
    for (int k = 1; k < d.lastLine; ++k) d.plankThickness(k) = 0.006;
    d.transomThickness = 0.012;
    const std::vector<NestPart> parts = CollectNestParts(d, {});

    std::map<std::string, int> count;
    // Counting by label makes a duplicate part show up as 2 and a missing one as an absent key.
    for (const NestPart& p : parts) ++count[PartLabel(p)];
    const std::map<std::string, int> expected = {{"p00 port", 1},      {"p00 starboard", 1}, {"p01 port", 1},
                                                 {"p01 starboard", 1}, {"p02 port", 1},      {"p02 starboard", 1},
                                                 {"p03 port", 1},      {"p03 starboard", 1}, {"p04 port", 1},
                                                 {"p04 starboard", 1}, {"transom", 1}};
    EXPECT_EQ(count, expected);  // the default hull ends on a stem: no bow plate

    EXPECT_EQ(Find(parts, "p00 starboard").thickness, 9);
    EXPECT_EQ(Find(parts, "p03 port").thickness, 6);
    EXPECT_EQ(Find(parts, "transom").thickness, 12);

    // Each flat part has the area of the curved panel it comes from, and
    // the transom that of its plate measured in its own plane.
    for (int k = 0; k < d.lastLine; ++k) {
        const std::string name = "p0" + std::to_string(k);
        // The bottom plank comes from the bottomLine tables with 83 segments, the others from rows
        // k and k + 1 of X, Y and Z with 82; the tolerance is one part in a million of the strip.
        const double strip =
            k == 0 ? StripArea(d.bottomLineX, d.bottomLineY, d.bottomLineZ, 0, 83) : StripArea(d.X, d.Y, d.Z, k, 82);
        EXPECT_NEAR(OutlineArea(Find(parts, name + " port").outline), strip, 1e-6 * strip) << name;
        EXPECT_NEAR(OutlineArea(Find(parts, name + " starboard").outline), strip, 1e-6 * strip) << name;
    }
    const double transom = OutlineArea(Find(parts, "transom").outline);
    // The transom is only held to 2 % of its area, compared with the plate area of station 0
    // turned into mm².
    EXPECT_NEAR(transom, StationPlateArea(d, 0).area * 1e6, 0.02 * transom);

    // Every part must measure more than 100 mm along and 10 mm across, which catches a part
    // collapsed to a line or a point.
    for (const NestPart& p : parts) {
        const Point2 size = PartSize(p);
        EXPECT_GT(size.x, 100) << PartLabel(p);
        EXPECT_GT(size.y, 10) << PartLabel(p);
    }
}

TEST(NestParts, StarboardPartIsThePortPartTurnedOver) {
    HullDesign d = testing::DefaultHull();
    PartsChoice withDecks;
    withDecks.decks = DeckChoice::All;
    // DeckChoice::All adds deck parts, so "deck 3" below can be found.
    const std::vector<NestPart> parts = CollectNestParts(d, withDecks);
    for (const char* name : {"p00", "p02", "deck 3"}) {
        const NestPart& port = Find(parts, std::string(name) + " port");
        const NestPart& starboard = Find(parts, std::string(name) + " starboard");
        // Flipping across the length maps y to height - y; with a height of 300, a port point at y
        // = 50 appears on starboard at y = 250.
        const double height = PartSize(port).y;
        ASSERT_EQ(port.outline.size(), starboard.outline.size()) << name;
        // Same outline flipped across its length, walked the other way round.
        const std::size_t n = port.outline.size();
        for (std::size_t i = 0; i < n; ++i) {
            // Mirroring reverses the winding, so starboard is read from its last point to line up
            // with port.
            const Point2 p = port.outline[i], s = starboard.outline[n - 1 - i];
            EXPECT_NEAR(s.x, p.x, 1e-9) << name << " point " << i;
            EXPECT_NEAR(s.y, height - p.y, 1e-9) << name << " point " << i;
        }
        // Edges keep their lengths and still run from the aft end.
        for (std::size_t e = 0; e < port.edges.size(); ++e) {
            EXPECT_NEAR(PolylineLength(starboard.edges[e].points), PolylineLength(port.edges[e].points), 1e-9);
            // The first point of each starboard edge must lie aft of its last, so flipping keeps
            // edges running from the aft end.
            EXPECT_LT(starboard.edges[e].points.front().x, starboard.edges[e].points.back().x);
        }
    }
}

TEST(NestParts, LapStrakeChoiceCutsPlanksWithTheirExtraMaterial) {
    HullDesign d = testing::PramBowHull();
    d.transomThickness = 0.012;
    d.bowPlateThickness = 0.012;
    for (int j = 1; j <= d.lastLine; ++j)
        for (int i = 0; i <= 90; ++i) d.lapWidth(j, i) = 0.02;
    PartsChoice plainChoice, lapChoice;
    plainChoice.decks = lapChoice.decks = DeckChoice::None;
    lapChoice.lapStrake = true;
    const std::vector<NestPart> plain = CollectNestParts(d, plainChoice);
    const std::vector<NestPart> lap = CollectNestParts(d, lapChoice);
    // The lap-strake choice changes the shape of parts, never how many there are.
    ASSERT_EQ(plain.size(), lap.size());
    // The pram bow hull ends on a plate, collected last under the name "bow".
    EXPECT_EQ(plain.back().name, "bow");

    // A side plank grows by about its lap width along its length, and by
    // the plates' thickness at its ends.
    const NestPart& net = Find(plain, "p02 port");
    const NestPart& cut = Find(lap, "p02 port");
    const double length = PolylineLength(net.edges[0].points);
    const double grown = OutlineArea(cut.outline) - OutlineArea(net.outline);
    // The growth must exceed a 20 mm lap along the plank's lower edge length, and may add at most
    // 15 mm across the part's height at each end, room for the 12 mm plates.
    EXPECT_GT(grown, 20 * length);
    EXPECT_LT(grown, 20 * length + 2 * 15 * PartSize(cut).y);
    // The extra at the ends makes the cut plank more than 20 mm longer.
    EXPECT_GT(PartSize(cut).x, PartSize(net).x + 20);
}

TEST(NestParts, DeckChoiceAndBottomOnlyDesign) {
    HullDesign d = testing::DefaultHull();
    PartsChoice sheerOnly;
    sheerOnly.decks = DeckChoice::Sheer;
    int decks = 0;
    for (const NestPart& p : CollectNestParts(d, sheerOnly))
        if (p.name.rfind("deck", 0) == 0) {
            ++decks;
            EXPECT_EQ(p.name, "deck 5");
        }
    // Sheer alone gives one deck, deck 5, as a port and a starboard part.
    EXPECT_EQ(decks, 2);

    PartsChoice all;
    all.decks = DeckChoice::All;
    std::vector<std::string> allDecks;
    for (const NestPart& p : CollectNestParts(d, all))
        if (p.name.rfind("deck", 0) == 0) allDecks.push_back(PartLabel(p));
    // All gives five decks in pairs, ending with deck 5 starboard.
    EXPECT_EQ(allDecks.size(), 10u);
    EXPECT_EQ(allDecks.back(), "deck 5 starboard");

    PartsChoice bottomOnly;
    // With no sides defined only the bottom plank p00 is cut, the sheer deck becomes deck 1, and
    // no transom is listed.
    bottomOnly.sidesDefined = false;
    bottomOnly.decks = DeckChoice::Sheer;
    std::vector<std::string> labels;
    for (const NestPart& p : CollectNestParts(d, bottomOnly)) labels.push_back(PartLabel(p));
    EXPECT_EQ(labels, (std::vector<std::string>{"p00 port", "p00 starboard", "deck 1 port", "deck 1 starboard"}));
}

}  // namespace
}  // namespace bravik
