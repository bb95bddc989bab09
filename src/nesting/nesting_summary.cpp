#include "nesting/nesting_summary.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace bravik {

namespace {

std::string Fixed(double v, int decimals) {
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(decimals);
    s << v;
    return s.str();
}

// Whole millimetres when they are whole, else tenths.
std::string Mm(double v) {
    const double tenths = std::round(v * 10) / 10;
    return Fixed(tenths, tenths == std::round(tenths) ? 0 : 1);
}

}  // namespace

double DistanceAlongTo(const std::vector<Point2>& line, double x) {
    double along = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Point2 a = line[i - 1], b = line[i];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if ((a.x - x) * (b.x - x) <= 0 && a.x != b.x) {
            const double t = (x - a.x) / (b.x - a.x);
            return along + t * length;
        }
        along += length;
    }
    return -1;
}

int SheetsWithoutNesting(const std::vector<NestPart>& parts, double thickness, const StockSettings& stock) {
    int sheets = 0;
    for (const NestPart& p : parts) {
        if (p.thickness != thickness || p.side == PartSide::Starboard) continue;
        const Point2 size = PartSize(p);
        const int blank = SheetsForLength(stock, thickness, size.x);
        const bool pair = p.side == PartSide::Port;
        sheets += pair && 2 * size.y + stock.gap > stock.sheetWidth ? 2 * blank : blank;
    }
    return sheets;
}

NestingSummary SummariseLayout(const std::vector<NestPart>& parts, const Layout& layout, const StockSettings& stock) {
    NestingSummary summary;
    std::map<double, ThicknessSummary> byThickness;
    for (const Blank& b : layout.blanks) {
        ThicknessSummary& t = byThickness[b.thickness];
        t.thickness = b.thickness;
        t.sheets += b.sheets;
        ++t.blanks;
        summary.sheets += b.sheets;
    }
    const double sheetArea = stock.sheetLength * stock.sheetWidth;
    for (const NestPart& p : parts) byThickness[p.thickness].partArea += OutlineArea(p.outline);
    for (auto& [thickness, t] : byThickness) {
        t.thickness = thickness;
        t.lowerBound = static_cast<int>(std::ceil(t.partArea / sheetArea - 1e-9));
        t.withoutNesting = SheetsWithoutNesting(parts, thickness, stock);
        t.usedPercent = t.sheets > 0 ? 100 * t.partArea / (t.sheets * sheetArea) : 0;
        summary.thicknesses.push_back(t);
    }

    for (int b = 0; b < static_cast<int>(layout.blanks.size()); ++b) {
        const Blank& blank = layout.blanks[b];
        const std::vector<double> joints = JointPositions(stock, blank.thickness, blank.sheets);
        for (int j = 0; j < static_cast<int>(joints.size()); ++j) {
            for (int i = 0; i < static_cast<int>(layout.placements.size()); ++i) {
                const Placement& at = layout.placements[i];
                if (at.blank != b) continue;
                JointCrossing crossing{i, j + 1, joints[j], {}};
                for (const PartEdge& edge : parts[at.part].edges) {
                    const double d = DistanceAlongTo(Placed(at, edge.points), joints[j]);
                    if (d >= 0) crossing.marks.push_back({edge.name, d});
                }
                if (!crossing.marks.empty()) summary.crossings.push_back(crossing);
            }
        }
    }
    return summary;
}

std::vector<std::string> SummaryLines(const std::vector<NestPart>& parts, const Layout& layout,
                                      const NestingSummary& summary, const StockSettings& stock) {
    std::vector<std::string> lines;
    std::string joint = stock.joint == JointKind::Scarf ? "scarf joints " + Mm(stock.scarfRatio) + ":1" : "butt straps";
    lines.push_back("Sheets " + Mm(stock.sheetLength) + " x " + Mm(stock.sheetWidth) + " mm, " + joint + ", saw gap " +
                    Mm(stock.gap) + " mm: " + std::to_string(summary.sheets) + " sheets");
    for (const ThicknessSummary& t : summary.thicknesses) {
        lines.push_back(Mm(t.thickness) + " mm: " + std::to_string(t.sheets) + " sheets in " +
                        std::to_string(t.blanks) + (t.blanks == 1 ? " blank" : " blanks") + ", area used " +
                        Fixed(t.usedPercent, 1) + " % (at least " + std::to_string(t.lowerBound) +
                        " sheets; a blank per pair of parts takes " + std::to_string(t.withoutNesting) + ")");
        for (int b = 0; b < static_cast<int>(layout.blanks.size()); ++b) {
            const Blank& blank = layout.blanks[b];
            if (blank.thickness != t.thickness) continue;
            std::string line = "  blank " + std::to_string(b + 1) + ": " + std::to_string(blank.sheets) +
                               (blank.sheets == 1 ? " sheet, " : " sheets, ") + Mm(blank.length) + " mm";
            const std::vector<double> joints = JointPositions(stock, blank.thickness, blank.sheets);
            for (std::size_t j = 0; j < joints.size(); ++j) line += (j == 0 ? "; joints at " : ", ") + Mm(joints[j]);
            if (!joints.empty()) line += " mm";
            std::string names;
            for (const Placement& at : layout.placements)
                if (at.blank == b) names += (names.empty() ? "" : ", ") + PartLabel(parts[at.part]);
            lines.push_back(line + ": " + names);
        }
    }
    if (!summary.crossings.empty()) lines.push_back("Joints across parts, along each edge from the aft end (on a plate from the keel):");
    for (const JointCrossing& c : summary.crossings) {
        const Placement& at = layout.placements[c.placement];
        std::string line = "  " + PartLabel(parts[at.part]) + " (blank " + std::to_string(at.blank + 1) + ", joint " +
                           std::to_string(c.joint) + "):";
        for (std::size_t m = 0; m < c.marks.size(); ++m)
            line += (m == 0 ? " " : ", ") + c.marks[m].edge + " " + Mm(c.marks[m].distance) + " mm";
        lines.push_back(line);
    }
    return lines;
}

}  // namespace bravik
