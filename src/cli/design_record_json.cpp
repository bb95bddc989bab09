/*
 * Turns fields of the hull design record into nlohmann::json pieces that the design dump
 * assembles. These are the design parameters, bottom lines, overlap and thickness data, panel
 * outlines, mass budget and hydrostatic station tables. Each function only reads the const design
 * and returns a freshly built value. The helpers Array, Row and Optional keep repeated shapes
 * uniform. Per-line parameters are copied through the member-function table kLineBlockFields,
 * whose keys come from kLineFieldNames in the same order.
 */
#include "cli/design_record_json.h"

#include <nlohmann/json.hpp>

#include "files/project_file_layout.h"

namespace bravik::cli {

using nlohmann::json;

namespace {

// The names of the per-line fields, in the order of kLineBlockFields.
constexpr const char* kLineFieldNames[12] = {
    "lineLength", "halfWidthFwd", "heightFwd", "maxBeamX",     "halfMaxBeam",      "heightAtMaxBeam",
    "sternX",     "halfWidthAft", "heightAft", "chinePlaneZ0", "chinePlaneSlopeX", "chinePlaneSlopeY",
};

// Calls row for each index from first to last inclusive. Array(0, 83, ...) therefore gives 84
// entries, and first > last gives an empty array.
template <typename Row>
json Array(int first, int last, Row row) {
    json a = json::array();
    for (int i = first; i <= last; ++i) a.push_back(row(i));
    return a;
}

// The common shape of a mass-budget entry; callers add their own density and index keys to it.
json Row(double area, double mass, double centreX) { return {{"area", area}, {"mass", mass}, {"centreX", centreX}}; }

// An unset value becomes JSON null, so the key is still present in the output.
json Optional(const std::optional<double>& v) { return v ? json(*v) : json(nullptr); }

}  // namespace

json DesignParametersJson(const HullDesign& d) {
    json p = {
        {"powerFwd", d.powerFwd},
        {"powerAft", d.powerAft},
        {"sShapeAft", d.sShapeAft},
        {"sShapeFwd", d.sShapeFwd},
        {"keelAdvanceAngle", d.keelAdvanceAngle},
        {"bowAngle", d.bowAngle},
        {"transomAngle", d.transomAngle},
        {"stemShape", d.stemShape},
    };
    json lines = json::array();
    for (int k = 0; k <= d.lastLine; ++k) {
        json line = {
            {"line", k}, {"plankAngle", d.plankAngle(k)}, {"bowTurn", d.bowTurn(k)}, {"transomTurn", d.transomTurn(k)}};
        // kLineBlockFields holds pointers to members of HullDesign, each called with the line
        // number k. Names and fields pair only by position, so reordering either table gives wrong
        // key names.
        for (int f = 0; f < 12; ++f) line[kLineFieldNames[f]] = (d.*kLineBlockFields[f])(k);
        lines.push_back(line);
    }
    p["lines"] = lines;
    return p;
}

json BottomLinesJson(const HullDesign& d) {
    // Row r of the bottom-line tables, written as 84 values (points 0 to 83) per coordinate; row 0
    // is written as keel and row 1 as chine.
    auto row = [&](int r) {
        return json{{"X", Array(0, 83, [&](int i) { return d.bottomLineX(r, i); })},
                    {"Y", Array(0, 83, [&](int i) { return d.bottomLineY(r, i); })},
                    {"Z", Array(0, 83, [&](int i) { return d.bottomLineZ(r, i); })}};
    };
    return {{"keel", row(0)}, {"chine", row(1)}};
}

json OverlapJson(const HullDesign& d) {
    json laps = json::array();
    for (int k = 1; k <= d.lastLine - 1; ++k)
        laps.push_back({{"line", k},
                        {"lapWidth", Array(0, kBowPoint, [&](int i) { return d.lapWidth(k, i); })},
                        {"chineBevel", Array(0, kBowPoint, [&](int i) { return d.chineBevel(k, i); })}});
    // overlapChoice 2 is written as lap strake and 1 as strip; any other value, including
    // out-of-range ones, is written as none.
    return {{"construction", d.overlapChoice == 2   ? "lap strake"
                             : d.overlapChoice == 1 ? "strip"
                                                    : "none"},
            {"plankThickness", Array(0, d.lastLine - 1, [&](int k) { return d.plankThickness(k); })},
            {"transomThickness", d.transomThickness},
            {"bowPlateThickness", d.bowPlateThickness},
            {"laps", laps}};
}

json OutlineJson(const PanelOutline& o) {
    auto edge = [](const std::vector<Point2>& e) {
        json a = json::array();
        for (const Point2& p : e) a.push_back({p.x, p.y});
        return a;
    };
    // edge1 becomes lower and edge2 becomes upper.
    return {{"lower", edge(o.edge1)}, {"upper", edge(o.edge2)}};
}

json MassBudgetJson(const HullDesign& d) {
    json planks = json::array();
    for (int k = 0; k <= d.lastLine - 1; ++k) {
        json r = Row(d.plankArea(k), d.plankMass(k), d.plankCentreX(k));
        r["plank"] = k;
        // Plank k uses density slot min(k, 3) + 1. Plank 0 uses slot 1, plank 1 slot 2, plank 2
        // slot 3, and every plank from 3 up shares slot 4. The transom, bow plate and bulkheads
        // use slots 5, 6, 7 and 8.
        r["density"] = d.panelDensity(std::min(k, 3) + 1);
        planks.push_back(r);
    }
    // Builds the rows for indexes 1 and 2 with the given lambda and tags each row with its index
    // under the key named by what.
    auto two = [&](const char* what, auto row) {
        json a = json::array();
        for (int i = 1; i <= 2; ++i) {
            json r = row(i);
            r[what] = i;
            a.push_back(r);
        }
        return a;
    };
    json equipment = json::array();
    // Equipment items 1 to 6; an unset mass or position is written as null.
    for (int e = 1; e <= 6; ++e)
        equipment.push_back(
            {{"item", e}, {"mass", Optional(d.equipmentMass(e))}, {"centreX", Optional(d.equipmentX(e))}});
    json transom = Row(d.transomArea, d.transomMass, d.transomCentreX);
    transom["density"] = d.panelDensity(5);
    json bow = Row(d.bowPlateArea, d.bowPlateMass, d.bowPlateCentreX);
    bow["density"] = d.panelDensity(6);
    return {
        {"planks", planks},
        {"transom", transom},
        {"bowPlate", bow},
        {"bulkheads", two("bulkhead",
                          [&](int b) {
                              json r = Row(d.bulkheadArea(b), d.bulkheadMass(b), d.bulkheadX(b));
                              r["density"] = d.panelDensity(6 + b);
                              return r;
                          })},
        {"floors", two("floor",
                       [&](int f) {
                           json r = Row(d.floorArea(f), d.floorMass(f), d.floorCentreX(f));
                           r["density"] = d.floorDensity(f);
                           return r;
                       })},
        {"decks", two("deck",
                      [&](int v) {
                          json r = Row(d.deckArea(v), d.deckMass(v), d.deckCentreX(v));
                          r["density"] = d.deckDensity(v);
                          return r;
                      })},
        {"equipment", equipment},
        {"totalMass", d.totalMass},
        {"massCentreX", d.massCentreX},
    };
}

json HydrostaticsTablesJson(const HullDesign& d) {
    // Every station table is written as kBowPoint + 1 values, points 0 through kBowPoint.
    auto table = [&](const Table1<double, 0, kBowPoint>& t) {
        return Array(0, kBowPoint, [&](int p) { return t(p); });
    };
    return {{"targetDisplacement", d.targetDisplacement},
            {"stations",
             {{"waterlineX", table(d.waterlineX)},
              {"waterlineY", table(d.waterlineY)},
              {"waterlineZ", table(d.waterlineZ)},
              {"sectionArea", table(d.sectionArea)},
              {"sectionCentreZ", table(d.sectionCentreZ)}}}};
}

}  // namespace bravik::cli
