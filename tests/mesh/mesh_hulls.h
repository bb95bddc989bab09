#pragma once
// Hulls for the mesh tests: the default design and variants of it that reach
// the corners of the mesh builder (pram bow, tumblehome turns, no keel
// advance, bottom only, many lines), and a box whose volume is known exactly.

#include <functional>
#include <string>
#include <vector>

#include "../geometry/sample_hulls.h"
#include "analysis_hulls.h"
#include "app/hull_design.h"
#include "default_hull.h"

namespace bravik::mesh_test {

// The default design changed by `change` before the bottom is computed, then
// its side planks as the side-planks screen computes them.
inline HullDesign Variant(const std::function<void(HullDesign&)>& change, int lastLine = 5) {
    HullDesign d;
    ResetToDefaults(d);
    change(d);
    d.maxBeamX(0) = d.maxBeamX(1) + d.halfMaxBeam(1) * TanDeg(d.keelAdvanceAngle);
    d.heightAtMaxBeam(0) = d.heightAtMaxBeam(1) - d.halfMaxBeam(1) * TanDeg(d.plankAngle(0));
    d.midshipIndex = MidshipStationIndex(d.maxBeamX(1), d.lineLength(0), 41);
    ComputeBottom(d);
    if (lastLine == 1) {
        d.lastLine = 1;
        return d;
    }
    if (lastLine != 5) {
        sample::AddPlanks(d, lastLine);
        return d;
    }
    testing::ComputeSidePlanks(d);
    return d;
}

// A box: flat bottom at Z = 0 from the keel to the chine, sheer straight
// above the chine, with the bottom-line tables the bottom procedures would
// fill for it.
inline HullDesign Box(double length, double breadth, double depth) {
    HullDesign d = analysis_test::BoxHull(length, breadth, depth);
    ResetToDefaults(d);
    d.lastLine = 2;
    d.halfWidthFwd(1) = breadth / 2;  // a pram bow: the bow is a plate
    for (int r = 0; r <= 1; ++r) {
        for (int i = 0; i <= 81; ++i) {
            d.bottomLineX(r, i) = d.X(r, i);
            d.bottomLineY(r, i) = d.Y(r, i);
            d.bottomLineZ(r, i) = d.Z(r, i);
        }
        d.bottomLineX(r, 83) = d.X(1, 82);
        d.bottomLineY(r, 83) = d.Y(1, 82);
        d.bottomLineZ(r, 83) = d.Z(1, 82);
    }
    d.bottomLineX(0, 82) = length;
    d.bottomLineY(0, 82) = breadth / 4;
    d.bottomLineZ(0, 82) = 0;
    d.bottomLineX(1, 82) = length;
    d.bottomLineY(1, 82) = breadth / 2;
    d.bottomLineZ(1, 82) = 0;
    return d;
}

struct NamedHull {
    std::string name;
    HullDesign design;
};

inline std::vector<NamedHull> Hulls() {
    return {
        {"default", testing::DefaultHull()},
        {"pram bow", testing::PramBowHull()},
        {"pram bow, transom and bow plate turned in at the top", Variant([](HullDesign& d) {
             d.halfWidthFwd(1) = 0.35;
             d.transomTurn(4) = -1;
             d.bowTurn(4) = -1;
         })},
        {"no keel advance, flat bottom", Variant([](HullDesign& d) {
             d.keelAdvanceAngle = 0;
             d.plankAngle(0) = 0;
         })},
        {"pram bow, flat bottom, upright ends", Variant([](HullDesign& d) {
             d.halfWidthFwd(1) = 0.35;
             d.keelAdvanceAngle = 0;
             d.plankAngle(0) = 0;
             d.bowAngle = 0;
             d.transomAngle = 0;
         })},
        {"bottom only", Variant([](HullDesign&) {}, 1)},
        {"three lines", Variant([](HullDesign&) {}, 3)},
        {"21 lines", Variant([](HullDesign&) {}, 20)},
        {"21 lines, pram bow", Variant([](HullDesign& d) { d.halfWidthFwd(1) = 0.3; }, 20)},
    };
}

}  // namespace bravik::mesh_test
