/*
 * Develops every panel of the design the way the exports do and measures each one against the
 * hull. The bottom comes first, then the side planks, the half decks, the transom and, when
 * present, the bow plate. Each panel builder fills its rows, calls FindWorst for the extremes and
 * FindTightest for the bend nearest its allowance. Judge runs last, because it reads both results.
 * At definition stage 0 only the bottom is built and judged.
 */
#include "accuracy/development_accuracy.h"

#include <cmath>
#include <cstdio>

#include "accuracy/diagonal_check.h"
#include "accuracy/plate_flatness.h"
#include "export/developed_panel.h"
#include "geometry/panel_development.h"

namespace bravik {

namespace {

// Worst values are chosen by absolute size but stored with their sign. On a tie the earlier row is
// kept. The RMS is taken over all rows.
void FindWorst(PanelAccuracy& p) {
    double sumSquares = 0;
    for (int r = 0; r < static_cast<int>(p.rows.size()); ++r) {
        const AccuracyRow& row = p.rows[r];
        sumSquares += row.differenceMm * row.differenceMm;
        if (p.worstRow < 0 || std::abs(row.differenceMm) > std::abs(p.rows[p.worstRow].differenceMm)) p.worstRow = r;
        if (p.worstPerMilleRow < 0 || std::abs(row.perMille) > std::abs(p.rows[p.worstPerMilleRow].perMille))
            p.worstPerMilleRow = r;
    }
    // With no rows both indices stay −1, and the worst values and RMS stay 0.
    if (p.rows.empty()) return;
    p.rmsMm = std::sqrt(sumSquares / static_cast<double>(p.rows.size()));
    p.worstMm = p.rows[p.worstRow].differenceMm;
    p.worstPerMille = p.rows[p.worstPerMilleRow].perMille;
}

// The bend that comes closest to what the sheet allows; without a thickness,
// the smallest radius.
void FindTightest(PanelAccuracy& p, const std::vector<Bend>& bends, const BendAllowance& allowance) {
    // A bend's measure is its radius over the allowed radius, and a lower measure is closer to the
    // limit. A 0.6 m bend allowed 0.9 m (0.67) beats a 0.5 m bend allowed 0.4 m (1.25). Without a
    // thickness the allowed radius is 0 and the raw radius is compared. The first bend is always
    // taken; with no bends, bent stays false.
    double best = 0;
    for (const Bend& b : bends) {
        const double allowed = allowance.AllowedRadius(p.thickness, b.direction);
        const double measure = allowed > 0 ? b.radius / allowed : b.radius;
        if (!p.bent || measure < best) {
            p.bent = true;
            best = measure;
            p.tightest = b;
            p.allowedRadius = allowed;
        }
    }
}

// A plate is developed as a cylinder over its profile in the side view,
// which its section points always lie on: only its bending can fail it. How
// far it is from flat is reported, not judged.
void Judge(PanelAccuracy& p, const AccuracyThresholds& t) {
    const bool plate = p.kind == PanelKind::Plate;
    // Plates pass zero differences, so only their bending is judged; an unbent panel passes zero
    // radii.
    p.verdict = JudgePanel(plate ? 0 : p.worstMm, plate ? 0 : p.worstPerMille, p.bent ? p.tightest.radius : 0,
                           p.bent ? p.allowedRadius : 0, t);
}

PanelAccuracy StripPanel(const std::string& name, int k, const DevelopedStrip& strip, double thickness,
                         const BendAllowance& allowance) {
    PanelAccuracy p;
    p.name = name;
    p.kind = PanelKind::Strip;
    p.line = k;
    p.thickness = thickness;
    // Each quad's free-diagonal check becomes one row.
    const StripCheck check = CheckFreeDiagonals(strip);
    for (const QuadCheck& q : check.quads)
        p.rows.push_back({q.quad, q.x, q.flatLength, q.trueLength, q.DifferenceMm(), q.PerMille()});
    p.flatArea = check.flatArea;
    p.trueArea = check.trueArea;
    p.keptLengthErrorMm = check.keptLengthErrorMm;
    // The outline is kept for the pictures, which hatch quad by quad.
    p.flatLower = strip.flatLower;
    p.flatUpper = strip.flatUpper;
    FindWorst(p);
    FindTightest(p, StripBends(strip), allowance);
    return p;
}

// The half deck at line j as DevelopDeck lays it flat: its edge along line j
// on the flat against the line itself.
PanelAccuracy DeckPanel(const HullDesign& d, int j, const BendAllowance& allowance) {
    const PanelDevelopment flat = DevelopDeck(80, j, d.X, d.Y, d.Z);
    PanelAccuracy p;
    p.name = "deck " + std::to_string(j);
    p.kind = PanelKind::Deck;
    p.line = j;
    std::vector<Point3> line;
    // Points 0 to kBowPoint, both ends included.
    for (int i = 0; i <= kBowPoint; ++i) {
        line.push_back({d.X(j, i), d.Y(j, i), d.Z(j, i)});
        p.flatLower.push_back({flat.devLowerX(i), flat.devLowerY(i)});
        p.flatUpper.push_back({flat.devUpperX(i), flat.devUpperY(i)});
    }
    for (int i = 0; i < kBowPoint; ++i) {
        AccuracyRow row;
        row.index = i;
        row.x = (line[i].x + line[i + 1].x) / 2;
        // The developed upper edge's segment is compared with the 3D segment of line j: a flat
        // segment of 1.002 m against a true 1.000 m gives +2 mm and +2‰.
        row.flatLength =
            std::hypot(flat.devUpperX(i + 1) - flat.devUpperX(i), flat.devUpperY(i + 1) - flat.devUpperY(i));
        row.trueLength = Distance(line[i], line[i + 1]);
        row.differenceMm = (row.flatLength - row.trueLength) * 1000;
        row.perMille = row.trueLength > 0 ? (row.flatLength - row.trueLength) / row.trueLength * 1000 : 0;
        p.flatLength += row.flatLength;
        p.trueLength += row.trueLength;
        p.rows.push_back(row);
    }
    FindWorst(p);
    // The whole edge is what must meet the line: its difference is the deck's.
    p.worstMm = (p.flatLength - p.trueLength) * 1000;
    p.worstPerMille = p.trueLength > 0 ? (p.flatLength - p.trueLength) / p.trueLength * 1000 : 0;
    // The whole-edge figure has no row of its own, so the per-mille row follows worstRow.
    p.worstPerMilleRow = p.worstRow;
    // The deck curves along the sheer in the side view; its grain runs along it.
    FindTightest(p, ProfileBends(line, BendDirection::AlongGrain), allowance);
    return p;
}

// Station s's section points 0..lastLine + 9 against one plane.
PanelAccuracy PlatePanel(const HullDesign& d, const std::string& name, int s, double thickness,
                         const BendAllowance& allowance) {
    PanelAccuracy p;
    p.name = name;
    p.kind = PanelKind::Plate;
    p.thickness = thickness;
    std::vector<Point3> points;
    // Section points 0 to lastLine + 9 of station s.
    for (int K = 0; K <= d.lastLine + 9; ++K) points.push_back({d.sectionX(s, K), d.sectionY(s, K), d.sectionZ(s, K)});
    double profile = 0;
    // The profile length is measured in the side view (X and Z only) and is the base of each
    // point's per-mille figure.
    for (std::size_t K = 1; K < points.size(); ++K)
        profile += std::hypot(points[K].x - points[K - 1].x, points[K].z - points[K - 1].z);
    const std::vector<double> distances = DistancesFromBestPlane(points);
    for (std::size_t K = 0; K < points.size(); ++K) {
        AccuracyRow row;
        row.index = static_cast<int>(K);
        row.x = points[K].x;
        row.differenceMm = distances[K] * 1000;
        row.perMille = profile > 0 ? distances[K] / profile * 1000 : 0;
        p.rows.push_back(row);
    }
    FindWorst(p);
    // A plate's face grain runs athwartships; its profile bends across it.
    FindTightest(p, ProfileBends(points, BendDirection::AcrossGrain), allowance);
    return p;
}

}  // namespace

DevelopmentAccuracy MeasureDevelopmentAccuracy(const HullDesign& d, int definitionStage, const BendAllowance& allowance,
                                               const AccuracyThresholds& thresholds) {
    DevelopmentAccuracy report;
    report.thresholds = thresholds;
    report.bendRule = allowance.Description();
    // An out-of-range line count gives a report with only the thresholds and the bend rule, and no
    // panels.
    if (d.lastLine < 1 || d.lastLine > kMaxLine) return report;

    const PanelDevelopment bottom = DevelopPlank(d, 81, 0, d.bottomLineX, d.bottomLineY, d.bottomLineZ);
    report.panels.push_back(StripPanel("bottom", 0,
                                       ReadDevelopedStrip(bottom, 0, d.bottomLineX, d.bottomLineY, d.bottomLineZ),
                                       d.plankThickness(0), allowance));
    // Only the bottom exists at stage 0, so only it is judged before returning.
    if (definitionStage == 0) {
        Judge(report.panels.front(), thresholds);
        return report;
    }
    // Plank k lies between lines k and k + 1, so planks run from 1 to lastLine − 1.
    for (int k = 1; k <= d.lastLine - 1; ++k) {
        const PanelDevelopment plank = DevelopPlank(d, 80, k, d.X, d.Y, d.Z);
        report.panels.push_back(StripPanel("plank " + std::to_string(k), k, ReadDevelopedStrip(plank, k, d.X, d.Y, d.Z),
                                           d.plankThickness(k), allowance));
    }
    for (int j = 1; j <= d.lastLine; ++j) report.panels.push_back(DeckPanel(d, j, allowance));
    report.panels.push_back(PlatePanel(d, "transom", 0, d.transomThickness, allowance));
    if (EndsOnBowPlate(d))
        report.panels.push_back(PlatePanel(d, "bow plate", kBowPoint, d.bowPlateThickness, allowance));

    // Every verdict is set after all panels are built, each from its own worst values and tightest
    // bend.
    for (PanelAccuracy& p : report.panels) Judge(p, thresholds);
    return report;
}

}  // namespace bravik
