/*
 * Serializes one nesting run: the stock settings, the per-thickness summary, the blanks, each
 * placed part and each place where a joint crosses a part. Placements point into r.parts, and
 * crossings point into r.layout.placements, so both lookups follow indexes. Blank numbers are
 * written 1-based.
 */
#include "cli/nesting_dump.h"

namespace bravik::cli {

using nlohmann::json;

json NestingJson(const NestingRun& run) {
    const StockSettings& stock = run.request.stock;
    const NestResult& r = run.result;
    json j;
    // The sheet is written as [length, width].
    j["sheet"] = {stock.sheetLength, stock.sheetWidth};
    j["gap"] = stock.gap;
    j["joint"] = stock.joint == JointKind::Scarf ? "scarf" : "butt";
    j["scarfRatio"] = stock.scarfRatio;
    j["sheets"] = r.summary.sheets;
    json thicknesses = json::array();
    for (const ThicknessSummary& t : r.summary.thicknesses)
        thicknesses.push_back({{"thickness", t.thickness},
                               {"sheets", t.sheets},
                               {"blanks", t.blanks},
                               {"lowerBound", t.lowerBound},
                               {"withoutNesting", t.withoutNesting},
                               {"areaUsedPercent", t.usedPercent}});
    j["thicknesses"] = thicknesses;
    json blanks = json::array();
    for (const Blank& b : r.layout.blanks)
        blanks.push_back({{"thickness", b.thickness}, {"sheets", b.sheets}, {"length", b.length}});
    j["blanks"] = blanks;
    json parts = json::array();
    // Parts are listed in placement order, each found through the placement's part index.
    for (const Placement& at : r.layout.placements) {
        const NestPart& p = r.parts[at.part];
        // at.blank is 0-based, so the first blank is written as 1.
        parts.push_back({{"name", p.name},
                         {"side", PartSideName(p.side)},
                         {"thickness", p.thickness},
                         {"blank", at.blank + 1},
                         {"turned", at.turned},
                         {"offset", {at.offset.x, at.offset.y}}});
    }
    j["parts"] = parts;
    json joints = json::array();
    // A crossing names its placement by index; the part's name and side are reached through that
    // placement.
    for (const JointCrossing& c : r.summary.crossings) {
        const Placement& at = r.layout.placements[c.placement];
        json marks = json::array();
        // Every mark gives the edge it lies on and its distance along that edge.
        for (const EdgeMark& m : c.marks) marks.push_back({{"edge", m.edge}, {"distance", m.distance}});
        joints.push_back({{"part", r.parts[at.part].name},
                          {"side", PartSideName(r.parts[at.part].side)},
                          {"blank", at.blank + 1},
                          {"joint", c.joint},
                          {"x", c.jointX},
                          {"marks", marks}});
    }
    j["joints"] = joints;
    return j;
}

}  // namespace bravik::cli
