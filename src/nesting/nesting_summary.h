#pragma once
// What a builder needs from a layout: how many sheets of each thickness to
// buy, how well they are used, and where each joint of a blank falls on the
// parts it crosses, measured along each edge from the part's aft end (a
// plate's sides from the keel), so the scarf can be marked on the plank.

#include <cstdint>
#include <string>
#include <vector>

#include "app/application.h"
#include "nesting/layout.h"
#include "nesting/nest_part.h"
#include "nesting/stock.h"

namespace bravik {

struct ThicknessSummary {
    double thickness = 0;  // mm
    int sheets = 0;        // sheets to buy
    int blanks = 0;
    int lowerBound = 0;      // ceil(part area / sheet area)
    int withoutNesting = 0;  // sheets when each pair of parts (each plate) has its own blank
    double partArea = 0;     // mm²
    double usedPercent = 0;  // part area over the area of the sheets bought
};

struct EdgeMark {
    std::string edge;     // "lower edge", ...
    double distance = 0;  // mm along the edge from its first point
};

struct JointCrossing {
    int placement = 0;  // index into Layout::placements
    int joint = 0;      // 1 for the blank's first joint
    double jointX = 0;  // mm from the blank's aft end
    std::vector<EdgeMark> marks;
};

struct NestingSummary {
    std::vector<ThicknessSummary> thicknesses;  // thinnest first
    std::vector<JointCrossing> crossings;       // blank by blank, joint by joint
    int sheets = 0;
};

NestingSummary SummariseLayout(const std::vector<NestPart>& parts, const Layout& layout, const StockSettings& stock);

// The sheets a builder uses without nesting: each port and starboard pair
// side by side on a blank of its own (two blanks when they do not fit
// across), each whole plate on its own.
int SheetsWithoutNesting(const std::vector<NestPart>& parts, double thickness, const StockSettings& stock);

// Where a polyline first crosses the line x = const, as the distance along
// it from its first point; negative when it does not reach that line.
double DistanceAlongTo(const std::vector<Point2>& line, double x);

// The summary as the command line prints it, one line each; the desktop
// window shows it in the interface language (kFrench or kEnglish).
std::vector<std::string> SummaryLines(const std::vector<NestPart>& parts, const Layout& layout,
                                      const NestingSummary& summary, const StockSettings& stock,
                                      std::int16_t language = kEnglish);

}  // namespace bravik
