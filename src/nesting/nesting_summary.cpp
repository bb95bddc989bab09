/*
 * Turns a layout into what a builder buys and marks. SummariseLayout totals sheets and blanks per
 * thickness and sets the part area against three counts: the sheets bought, an area-only bound and
 * a count without nesting. It also finds where each blank's joints cross the edges of the parts
 * placed on it. SummaryLines formats that summary in French or English, and it needs the same
 * parts, layout and stock, since the summary holds indices into them.
 */
#include "nesting/nesting_summary.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "app/application.h"
#include "nesting/nesting_words.h"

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
    // Rounded to tenths before the whole-number test, so the test sees the value that is printed:
    // 6.25 prints "6.3" and 1219.96 prints "1220".
    const double tenths = std::round(v * 10) / 10;
    return Fixed(tenths, tenths == std::round(tenths) ? 0 : 1);
}

}  // namespace

// Walks the segments, keeping the length covered so far, and the first segment reaching x gives
// the answer by linear interpolation. For (0,0), (3,4), (6,4) and x = 4.5, the first segment is
// passed (along = 5) and the second gives t = 0.5, so the result is 5 + 0.5 × 3 = 6.5.
double DistanceAlongTo(const std::vector<Point2>& line, double x) {
    double along = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Point2 a = line[i - 1], b = line[i];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        // The product is zero or negative only when x lies between the segment's ends; upright
        // segments are skipped because t would divide by zero.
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
        // Starboard parts are skipped because the port part counts the blank for the pair; parts
        // of other thicknesses belong to another row.
        if (p.thickness != thickness || p.side == PartSide::Starboard) continue;
        const Point2 size = PartSize(p);
        const int blank = SheetsForLength(stock, thickness, size.x);
        const bool pair = p.side == PartSide::Port;
        // A port part and its mirror share one blank only when both widths plus a saw gap fit
        // across the sheet. With 1220 mm sheets and a 6 mm gap, parts 610 mm wide need 1226 mm and
        // take two blanks. Any other part takes one.
        sheets += pair && 2 * size.y + stock.gap > stock.sheetWidth ? 2 * blank : blank;
    }
    return sheets;
}

NestingSummary SummariseLayout(const std::vector<NestPart>& parts, const Layout& layout, const StockSettings& stock) {
    NestingSummary summary;
    // Ordered by thickness, so the rows come out thinnest first. A part thickness that has no
    // blank still gets a row, with zero sheets and zero use.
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
        // Set again because a row made only by the parts loop has no thickness yet.
        t.thickness = thickness;
        // The small slack keeps an area of exactly two 2440 × 1220 sheets (5 953 600 mm²) from
        // rounding up to three through floating error.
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
                    // Each edge, after Placed with this placement, is measured to the joint's x.
                    // An edge that does not reach the joint gives -1 and no mark, and a placement
                    // with no marks at this joint adds no crossing.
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
                                      const NestingSummary& summary, const StockSettings& stock,
                                      std::int16_t language) {
    const bool fr = language == kFrench;
    auto T = [fr](const char* french, const char* english) { return std::string(fr ? french : english); };
    // French puts a space before a colon and writes a decimal comma.
    const std::string colon = T(" :", ":");
    auto Percent = [fr](double v) {
        std::string text = Fixed(v, 1);
        if (fr) std::replace(text.begin(), text.end(), '.', ',');
        return text;
    };
    auto Sheets = [&T](int n) {
        return std::to_string(n) + (n == 1 ? T(" feuille", " sheet") : T(" feuilles", " sheets"));
    };

    std::vector<std::string> lines;
    const std::string joint = stock.joint == JointKind::Scarf
                                  ? T("entures ", "scarf joints ") + Mm(stock.scarfRatio) + ":1"
                                  : T("couvre-joints", "butt straps");
    lines.push_back(T("Feuilles ", "Sheets ") + Mm(stock.sheetLength) + " x " + Mm(stock.sheetWidth) + " mm, " + joint +
                    T(", trait de scie ", ", saw gap ") + Mm(stock.gap) + " mm" + colon + " " + Sheets(summary.sheets));
    for (const ThicknessSummary& t : summary.thicknesses) {
        lines.push_back(Mm(t.thickness) + " mm" + colon + " " + Sheets(t.sheets) + T(" en ", " in ") +
                        std::to_string(t.blanks) +
                        (t.blanks == 1 ? T(" panneau abouté", " blank") : T(" panneaux aboutés", " blanks")) +
                        T(", surface utilisée ", ", area used ") + Percent(t.usedPercent) +
                        T(" % (au moins ", " % (at least ") + Sheets(t.lowerBound) +
                        T(" ; un panneau par paire de pièces en prend ", "; a blank per pair of parts takes ") +
                        std::to_string(t.withoutNesting) + ")");
        for (int b = 0; b < static_cast<int>(layout.blanks.size()); ++b) {
            const Blank& blank = layout.blanks[b];
            if (blank.thickness != t.thickness) continue;
            std::string line = T("  panneau ", "  blank ") + std::to_string(b + 1) + colon + " " +
                               Sheets(blank.sheets) + ", " + Mm(blank.length) + " mm";
            // With 2440 mm sheets, 6 mm thickness and an 8:1 scarf, a three-sheet blank lists its
            // joints at 2416 and 4808 mm.
            const std::vector<double> joints = JointPositions(stock, blank.thickness, blank.sheets);
            for (std::size_t j = 0; j < joints.size(); ++j)
                line += (j == 0 ? T(" ; joints à ", "; joints at ") : std::string(", ")) + Mm(joints[j]);
            if (!joints.empty()) line += " mm";
            std::string names;
            for (const Placement& at : layout.placements)
                if (at.blank == b) names += (names.empty() ? "" : ", ") + PartLabelIn(parts[at.part], language);
            lines.push_back(line + colon + " " + names);
        }
    }
    if (!summary.crossings.empty())
        lines.push_back(
            T("Joints traversant les pièces, le long de chaque bord depuis l'arrière (sur une plaque depuis la "
              "quille) :",
              "Joints across parts, along each edge from the aft end (on a plate from the keel):"));
    for (const JointCrossing& c : summary.crossings) {
        const Placement& at = layout.placements[c.placement];
        std::string line = "  " + PartLabelIn(parts[at.part], language) + T(" (panneau ", " (blank ") +
                           std::to_string(at.blank + 1) + ", joint " + std::to_string(c.joint) + ")" + colon;
        for (std::size_t m = 0; m < c.marks.size(); ++m)
            line +=
                (m == 0 ? " " : ", ") + EdgeNameIn(c.marks[m].edge, language) + " " + Mm(c.marks[m].distance) + " mm";
        lines.push_back(line);
    }
    return lines;
}

}  // namespace bravik
