/*
 * Turns a measured development accuracy report into text a builder reads and rows a spreadsheet
 * reads. AccuracyCells formats one panel's figures as strings, in English or French.
 * AccuracyReportLine lays those cells out in one English line. AccuracyReportText puts the
 * thresholds and the bending rule above those lines and adds each panel's verdict sentence from
 * the wording code. WriteAccuracyCsv works by measured row rather than by panel, and repeats the
 * panel's verdict on each of its rows.
 */
#include "accuracy/accuracy_report.h"

#include <cstdio>
#include <string_view>

namespace bravik {

namespace {

// snprintf writes into a fixed 256-byte buffer, so any text longer than 255 characters is cut to
// that length.
template <class... Args>
std::string Format(const char* pattern, Args... args) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

// Where a row lies: the quad or segment between two points, or a plate point.
std::string Where(const PanelAccuracy& p, int row) {
    // A negative row index stands for "no row" and prints as "-".
    if (row < 0) return "-";
    const AccuracyRow& r = p.rows[static_cast<std::size_t>(row)];
    if (p.kind == PanelKind::Plate) return Format("point %d, X %.3f", r.index, r.x);
    // A strip or deck row measures the span from its point to the next one: index 79 gives "points
    // 79-80".
    return Format("points %d-%d, X %.3f", r.index, r.index + 1, r.x);
}

}  // namespace

const char* MeasureName(PanelKind kind) {
    switch (kind) {
        case PanelKind::Strip: return "free diagonal";
        case PanelKind::Deck: return "deck edge";
        case PanelKind::Plate: return "plane distance";
    }
    // Reached only for a kind value outside the three cases; it gives an empty name.
    return "";
}

PanelCells AccuracyCells(const PanelAccuracy& p, std::int16_t language) {
    const bool french = language == kFrench;
    PanelCells c;
    c.worstMm = Format("%+.4f", p.worstMm);
    c.worstWhere = Where(p, p.worstRow);
    c.worstPerMille = Format("%+.3f", p.worstPerMille);
    c.perMilleWhere = Where(p, p.worstPerMilleRow);
    c.rmsMm = Format("%.4f", p.rmsMm);
    // The area difference is multiplied by 1e4 to give cm². For example, 1.2345 flat against
    // 1.2340 true gives "+5.00".
    c.areaCm2 = p.kind == PanelKind::Strip ? Format("%+.2f", (p.flatArea - p.trueArea) * 1e4) : "-";
    if (p.bent) {
        c.radiusM = Format("%.3f", p.tightest.radius);
        const bool along = p.tightest.direction == BendDirection::AlongGrain;
        c.radiusWhere =
            Format("point %d, X %.3f, ", p.tightest.pointIndex, p.tightest.x) +
            (french ? (along ? "dans le sens du fil" : "en travers du fil") : (along ? "along grain" : "across grain"));
    } else {
        c.radiusM = french ? "plan" : "flat";
    }
    // The checks run in order: deck, then missing thickness (the negated test also catches NaN),
    // then bent. A flat panel with a thickness keeps "-" and an empty note.
    c.allowedM = "-";
    if (p.kind == PanelKind::Deck) {
        c.allowedNote = french ? "pas d'épaisseur de pont" : "no deck thickness";
    } else if (!(p.thickness > 0)) {
        c.allowedNote = french ? "épaisseur non donnée" : "no thickness given";
    } else if (p.bent) {
        c.allowedM = Format("%.3f", p.allowedRadius);
        c.allowedNote = Format(french ? "pour %.1f mm" : "for %.1f mm", p.thickness * 1000);
    }
    return c;
}

std::string AccuracyReportLine(const PanelAccuracy& p) {
    // Uses the default language, so the report line is always in English.
    const PanelCells c = AccuracyCells(p);
    const std::string worst = p.kind == PanelKind::Deck ? "edge" : p.kind == PanelKind::Plate ? "off plane" : "worst";
    const std::string area = c.areaCm2 == "-" ? c.areaCm2 : c.areaCm2 + " cm2";
    const std::string radius = p.bent ? c.radiusM + " m at " + c.radiusWhere : c.radiusM;
    // There are three forms: "1.350 m for 9.0 mm" when a radius is allowed, a bare "-" when there
    // is no note, and "- (no thickness given)" otherwise.
    const std::string allowed = c.allowedM != "-"       ? c.allowedM + " m " + c.allowedNote
                                : c.allowedNote.empty() ? c.allowedM
                                                        : c.allowedM + " (" + c.allowedNote + ")";
    // The name is padded to 10 columns and the verdict to 17, so the panels' figures line up under
    // one another.
    return Format("%-10s %-17s %s %s mm (%s), %s per mille (%s), RMS %s mm, area %s, ", p.name.c_str(),
                  VerdictName(p.verdict), worst.c_str(), c.worstMm.c_str(), c.worstWhere.c_str(),
                  c.worstPerMille.c_str(), c.perMilleWhere.c_str(), c.rmsMm.c_str(), area.c_str()) +
           "radius " + radius + ", allowed " + allowed;
}

std::string AccuracyReportText(const DevelopmentAccuracy& report) {
    const AccuracyThresholds& t = report.thresholds;
    std::string text =
        "Development accuracy: each quad's free diagonal, flat against the hull (decks: the edge along "
        "the line; transom and bow plate: distance of the section points from one plane).\n";
    text += Format("Fair within %g mm and %g per mille; not developable beyond %g mm or %g per mille.\n", t.fairMm,
                   t.fairPerMille, t.notDevelopableMm, t.notDevelopablePerMille);
    text += "Bending: " + report.bendRule + ".\n";
    // The header lines are still written when there are no panels, so the text is never empty.
    if (report.panels.empty()) text += "No panel to report: the design has no lines yet.\n";
    for (const PanelAccuracy& p : report.panels) {
        text += AccuracyReportLine(p) + "\n";
        text += "    " + VerdictSentence(p, t) + "\n";
    }
    return text;
}

void WriteAccuracyCsv(const DevelopmentAccuracy& report, TextFileWriter& out) {
    out.Line("panel,measure,index,x_m,flat_m,true_m,difference_mm,per_mille,verdict");
    // Writes one line per measured row. A panel with no rows writes nothing, and each row repeats
    // its panel's verdict.
    for (const PanelAccuracy& p : report.panels)
        for (const AccuracyRow& r : p.rows)
            out.Line(Format("%s,%s,%d,%.6f,%.9f,%.9f,%.6f,%.6f,%s", p.name.c_str(), MeasureName(p.kind), r.index, r.x,
                            r.flatLength, r.trueLength, r.differenceMm, r.perMille, VerdictName(p.verdict)));
}

}  // namespace bravik
