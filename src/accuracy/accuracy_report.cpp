#include "accuracy/accuracy_report.h"

#include <cstdio>
#include <string_view>

namespace bravik {

namespace {

template <class... Args>
std::string Format(const char* pattern, Args... args) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

// Where a row lies: the quad or segment between two points, or a plate point.
std::string Where(const PanelAccuracy& p, int row) {
    if (row < 0) return "-";
    const AccuracyRow& r = p.rows[row];
    if (p.kind == PanelKind::Plate) return Format("point %d, X %.3f", r.index, r.x);
    return Format("points %d-%d, X %.3f", r.index, r.index + 1, r.x);
}

std::string Radius(const PanelAccuracy& p) {
    if (!p.bent) return "flat";
    return Format("%.3f m at point %d, X %.3f, %s", p.tightest.radius, p.tightest.pointIndex, p.tightest.x,
                  p.tightest.direction == BendDirection::AlongGrain ? "along grain" : "across grain");
}

std::string Allowed(const PanelAccuracy& p) {
    if (p.kind == PanelKind::Deck) return "- (no deck thickness)";
    if (!(p.thickness > 0)) return "- (no thickness given)";
    if (!p.bent) return "-";
    return Format("%.3f m for %.1f mm", p.allowedRadius, p.thickness * 1000);
}

std::string Area(const PanelAccuracy& p) {
    if (p.kind != PanelKind::Strip) return "-";
    return Format("%+.2f cm2", (p.flatArea - p.trueArea) * 1e4);
}

}  // namespace

const char* MeasureName(PanelKind kind) {
    switch (kind) {
        case PanelKind::Strip: return "free diagonal";
        case PanelKind::Deck: return "deck edge";
        case PanelKind::Plate: return "plane distance";
    }
    return "";
}

std::string AccuracyReportLine(const PanelAccuracy& p) {
    const std::string worst = p.kind == PanelKind::Deck    ? "edge"
                              : p.kind == PanelKind::Plate ? "off plane"
                                                           : "worst";
    return Format("%-10s %-17s %s %+.4f mm (%s), %+.3f per mille (%s), RMS %.4f mm, area %s, ", p.name.c_str(),
                  VerdictName(p.verdict), worst.c_str(), p.worstMm, Where(p, p.worstRow).c_str(), p.worstPerMille,
                  Where(p, p.worstPerMilleRow).c_str(), p.rmsMm, Area(p).c_str()) +
           "radius " + Radius(p) + ", allowed " + Allowed(p);
}

std::string AccuracyReportText(const DevelopmentAccuracy& report) {
    const AccuracyThresholds& t = report.thresholds;
    std::string text = "Development accuracy: each quad's free diagonal, flat against the hull (decks: the edge along "
                       "the line; transom and bow plate: distance of the section points from one plane).\n";
    text += Format("Fair within %g mm and %g per mille; not developable beyond %g mm or %g per mille.\n", t.fairMm,
                   t.fairPerMille, t.notDevelopableMm, t.notDevelopablePerMille);
    text += "Bending: " + report.bendRule + ".\n";
    if (report.panels.empty()) text += "No panel to report: the design has no lines yet.\n";
    for (const PanelAccuracy& p : report.panels) {
        text += AccuracyReportLine(p) + "\n";
        text += "    " + VerdictSentence(p, t) + "\n";
    }
    return text;
}

void WriteAccuracyCsv(const DevelopmentAccuracy& report, TextFileWriter& out) {
    out.Line("panel,measure,index,x_m,flat_m,true_m,difference_mm,per_mille,verdict");
    for (const PanelAccuracy& p : report.panels)
        for (const AccuracyRow& r : p.rows)
            out.Line(Format("%s,%s,%d,%.6f,%.9f,%.9f,%.6f,%.6f,%s", p.name.c_str(), MeasureName(p.kind), r.index, r.x,
                            r.flatLength, r.trueLength, r.differenceMm, r.perMille, VerdictName(p.verdict)));
}

}  // namespace bravik
