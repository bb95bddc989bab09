/*
 * Builds one JSON document of the whole computed hull design and writes it to a file in a single
 * atomic step. DesignDumpText gathers the line tables, station sections and chine angles. It adds
 * the record sections from design_record_json, a fresh development of every panel, the accuracy,
 * the mass budget, the hydrostatics and an optional nesting run, then serializes them. Developing
 * panels writes into working tables of the design, which is why the design is taken non-const.
 * WriteDesignDump only hands that text to WriteFileAtomically.
 */
#include "cli/design_dump.h"

#include <nlohmann/json.hpp>

#include "cli/accuracy_json.h"
#include "cli/design_record_json.h"
#include "export/lap_strake.h"
#include "files/atomic_file.h"
#include "geometry/panel_development.h"
#include "geometry/plate_development.h"

namespace bravik::cli {

namespace {

using nlohmann::json;

// Line k of a line table as its values at points 0 through kBowPoint inclusive, so each array has
// kBowPoint + 1 entries.
json Points(const LineTable& t, int k) {
    json a = json::array();
    for (int i = 0; i <= kBowPoint; ++i) a.push_back(t(k, i));
    return a;
}

// A developed outline: lower edge 0..N, upper edge 0..N.
json Outline(const PanelDevelopment& dev) {
    // Both edges are read at the same index, so lower and upper always hold dev.lastPoint + 1
    // pairs each, every pair written as [x, y].
    json lower = json::array(), upper = json::array();
    for (int i = 0; i <= dev.lastPoint; ++i) {
        lower.push_back({dev.devLowerX(i), dev.devLowerY(i)});
        upper.push_back({dev.devUpperX(i), dev.devUpperY(i)});
    }
    return {{"lower", lower}, {"upper", upper}};
}

// Row 1 of the table is written as height and row 2 as half width, for columns 0 to last. The
// table's columns run 0 to 35, so last must stay within that range; callers pass lastLine + 9.
json HalfPlate(const Table2<double, 1, 2, 0, 35>& t, int last) {
    json a = json::array();
    for (int k = 0; k <= last; ++k) a.push_back({{"height", t(1, k)}, {"halfWidth", t(2, k)}});
    return a;
}

}  // namespace

std::string DesignDumpText(HullDesign& d, int definitionStage, const HydroResult& hydro,
                           const DevelopmentAccuracy& accuracy, const NestingRun* nesting) {
    const int last = d.lastLine;
    json j;
    j["hullName"] = d.hullName;
    j["lastLine"] = last;
    j["midshipIndex"] = d.midshipIndex;
    j["definitionStage"] = definitionStage;

    json lines = json::array();
    for (int k = 0; k <= last; ++k)
        lines.push_back({{"line", k}, {"X", Points(d.X, k)}, {"Y", Points(d.Y, k)}, {"Z", Points(d.Z, k)}});
    j["lines"] = lines;

    json sections = json::array();
    // Each station writes lastLine + 10 values per coordinate, because k runs to last + 9. For
    // example, lastLine 6 gives 16 X, 16 Y and 16 Z values per station.
    for (int s = 0; s <= kBowPoint; ++s) {
        json x = json::array(), y = json::array(), z = json::array();
        for (int k = 0; k <= last + 9; ++k) {
            x.push_back(d.sectionX(s, k));
            y.push_back(d.sectionY(s, k));
            z.push_back(d.sectionZ(s, k));
        }
        sections.push_back({{"station", s}, {"X", x}, {"Y", y}, {"Z", z}});
    }
    j["sections"] = sections;

    json angles = json::array();
    for (int k = 0; k <= last; ++k) {
        json a = json::array();
        for (int i = 0; i <= kBowPoint; ++i) a.push_back(d.chineAngle(k, i));
        angles.push_back({{"line", k}, {"angle", a}});
    }
    j["chineAngle"] = angles;

    j["design"] = DesignParametersJson(d);
    j["bottomLines"] = BottomLinesJson(d);
    j["overlap"] = OverlapJson(d);

    // With lap strake chosen, each panel also carries its cut shape.
    const bool lapStrake = d.overlapChoice == 2;
    json dev;
    // Each development is kept by value before the next call. The lap-strake cut shape is derived
    // from that same development, so the cut always belongs to the outline written beside it. The
    // bottom is developed from the bottom-line tables, while the planks use the main X, Y, Z
    // tables.
    const PanelDevelopment bottom = DevelopPlank(d, 81, 0, d.bottomLineX, d.bottomLineY, d.bottomLineZ);
    dev["bottom"] = Outline(bottom);
    if (lapStrake) dev["bottom"]["cut"] = OutlineJson(LapStrakeCutShape(d, 0, DevelopedOutline(bottom)));
    json planks = json::array();
    // Planks run from 1 to lastLine - 1, so lastLine 1 gives an empty planks array. Decks run from
    // 1 to lastLine.
    for (int k = 1; k <= last - 1; ++k) {
        const PanelDevelopment plank = DevelopPlank(d, 80, k, d.X, d.Y, d.Z);
        json p = Outline(plank);
        p["plank"] = k;
        if (lapStrake) p["cut"] = OutlineJson(LapStrakeCutShape(d, k, DevelopedOutline(plank)));
        planks.push_back(p);
    }
    dev["planks"] = planks;
    json decks = json::array();
    for (int v = 1; v <= last; ++v) {
        json p = Outline(DevelopDeck(80, v, d.X, d.Y, d.Z));
        p["line"] = v;
        decks.push_back(p);
    }
    dev["decks"] = decks;
    // DevelopTransom fills d.transomDev, which the next line reads. The same holds for
    // DevelopBowPlate and d.bowPlateDev, so each read must follow its own development call.
    DevelopTransom(d);
    dev["transom"] = HalfPlate(d.transomDev, last + 9);
    DevelopBowPlate(d);
    dev["bowPlate"] = HalfPlate(d.bowPlateDev, last + 9);
    j["developments"] = dev;
    j["developmentAccuracy"] = AccuracyJson(accuracy);
    j["massBudget"] = MassBudgetJson(d);

    // When nothing was computed, the key is written as JSON null rather than left out, so readers
    // always find it. The buoyancy centre and the pitch come from the design record, not from
    // HydroResult.
    if (hydro.computed) {
        j["hydrostatics"] = {
            {"volume", hydro.volume},
            {"centre", {{"X", d.buoyancyX}, {"Y", d.buoyancyY}, {"Z", d.buoyancyZ}}},
            {"waterplaneArea", hydro.waterplaneArea},
            {"waterlineZ", hydro.waterlineZ},
            {"status", hydro.status},
            {"pitch", d.pitchAngle},
            {"mode", hydro.mode == 0 ? "displacement" : "waterline"},
        };
        // update merges the targetDisplacement and stations keys from the design record into the
        // same hydrostatics object.
        j["hydrostatics"].update(HydrostaticsTablesJson(d));
        json trims = json::array();
        // The total adds every step's passes. For example, two trim steps of 3 and 4 passes give
        // passes = 7.
        int passes = 0;
        for (const TrimStep& t : hydro.trimSteps) {
            trims.push_back({{"pitch", t.pitch},
                             {"passes", t.passes},
                             {"waterlineZ", t.z},
                             {"volume", t.V},
                             {"centreX", t.buoyancyX}});
            passes += t.passes;
        }
        j["hydrostatics"]["passes"] = passes;
        j["hydrostatics"]["trims"] = trims;
    } else {
        j["hydrostatics"] = nullptr;
    }
    // Unlike hydrostatics, the nesting key is absent altogether when no run is given.
    if (nesting) j["nesting"] = NestingJson(*nesting);
    // dump(1) indents each level by one space, and the added newline ends the file with a line
    // break.
    return j.dump(1) + "\n";
}

void WriteDesignDump(const std::string& path, HullDesign& d, int definitionStage, const HydroResult& hydro,
                     const DevelopmentAccuracy& accuracy, const NestingRun* nesting) {
    WriteFileAtomically(path, DesignDumpText(d, definitionStage, hydro, accuracy, nesting));
}

}  // namespace bravik::cli
