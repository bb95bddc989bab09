/*
 * Hatches the developed bottom and side planks on the drawing board in their accuracy colours,
 * rings the worst quad of each panel that is not fair, and draws the colour legend in the bottom
 * right corner. DrawColouredDevelopments saves the surface's colour, style and width, sets a solid
 * one-unit pen, and takes a single colour scale from DeviationScaleMm, so every panel is coloured
 * against the same top. It then passes each strip panel to HatchStrip, draws the legend, and
 * restores the saved pen. Points go through DevelopmentViewPoint, so the hatching lands where the
 * development view draws each panel. Lengths are measured in twips, so the spacing follows pixels
 * whatever the zoom.
 */
#include "accuracy/coloured_developments.h"

#include <algorithm>
#include <cmath>

#include "accuracy/deviation_picture.h"
#include "drawing/development_view.h"
#include "drawing/view_placement.h"

namespace bravik {

namespace {

// Multiplied by pixelTwips: with pixelTwips 15 the strokes lie 30 twips apart.
constexpr double kHatchPixels = 2;     // pixels between two hatch strokes
constexpr double kLegendWidth = 3600;  // twips of colour bar
constexpr double kLegendMargin = 300;  // twips from the surface's edges
// Converted to user units in HatchStrip, so the ring keeps its size on screen at any zoom.
constexpr double kRingPixels = 14;     // radius of the ring round a failing panel's worst quad

struct Place {
    double x = 0, y = 0;
};

Place Lerp(const Place& a, const Place& b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Each row's quad lies between points q and q + 1 of both edges. The strokes join equal fractions
// along the lower and upper edges, so they run across the strip from edge to edge.
void HatchStrip(const HullDesign& d, const PanelAccuracy& p, double scaleMm, double pixelTwips, Surface& s) {
    const double spacingTwips = kHatchPixels * pixelTwips;
    // Lengths on the surface in twips, whatever its user scale.
    const double twipsPerUnitX = s.WidthTwips() / s.ScaleWidth();
    // On a surface whose Y runs upwards this ratio is negative; hypot squares the sign away.
    const double twipsPerUnitY = s.HeightTwips() / s.ScaleHeight();
    auto at = [&](const FlatPoint& f) {
        const auto [x, y] = DevelopmentViewPoint(d, p.line, f.x, f.y);
        return Place{x, y};
    };
    auto twips = [&](const Place& a, const Place& b) {
        return std::hypot((b.x - a.x) * twipsPerUnitX, (b.y - a.y) * twipsPerUnitY);
    };
    for (const AccuracyRow& r : p.rows) {
        const auto q = static_cast<std::size_t>(r.index);
        // A row whose quad would reach past the last outline point is skipped rather than read out
        // of range.
        if (q + 1 >= p.flatLower.size()) continue;
        const Place l0 = at(p.flatLower[q]), l1 = at(p.flatLower[q + 1]);
        const Place u0 = at(p.flatUpper[q]), u1 = at(p.flatUpper[q + 1]);
        // The wider of the two edges sets the count, so even the wider side has strokes no further
        // apart than the spacing: 300 twips at a 30-twip spacing gives 10 strokes.
        const double wide = std::max(twips(l0, l1), twips(u0, u1));
        // A NaN or infinite length is skipped here rather than turned into a stroke count.
        if (!std::isfinite(wide)) continue;
        // A tiny quad still gets one stroke; a huge zoom is capped at 10000 strokes per quad.
        const int strokes = std::clamp(static_cast<int>(std::ceil(wide / spacingTwips)), 1, 10000);
        s.SetForeColour(DeviationColour(r.differenceMm, scaleMm));
        for (int h = 0; h < strokes; ++h) {
            // Strokes sit at the centres of equal parts, so none lies on the quad's end edges: 4
            // strokes fall at 0.125, 0.375, 0.625 and 0.875.
            const double t = (h + 0.5) / strokes;
            const Place a = Lerp(l0, l1, t), b = Lerp(u0, u1, t);
            s.Line(a.x, a.y, b.x, b.y);
        }
    }
    // A panel beyond the fair limit: a ring round its worst quad, however
    // small that quad is on the board.
    if (p.verdict != Verdict::Fair && p.worstRow >= 0) {
        const auto q = static_cast<std::size_t>(p.rows[static_cast<std::size_t>(p.worstRow)].index);
        if (q + 1 < p.flatLower.size()) {
            // The quad's centre is the midpoint between the midpoints of its two diagonals.
            const Place c = Lerp(Lerp(at(p.flatLower[q]), at(p.flatUpper[q + 1]), 0.5),
                                 Lerp(at(p.flatLower[q + 1]), at(p.flatUpper[q]), 0.5), 0.5);
            // The colour at the top of the scale.
            s.SetForeColour(DeviationColour(scaleMm, scaleMm));
            s.SetDrawWidth(2);
            // The fixed pixel radius, turned into user units through the X ratio, whose sign is
            // dropped.
            s.Circle(c.x, c.y, kRingPixels * pixelTwips / std::abs(twipsPerUnitX));
            // Back to the one-unit width that DrawColouredDevelopments set.
            s.SetDrawWidth(1);
        }
    }
}

// Positions are worked out in twips from the surface's edges and only then turned into user units
// with UserX and UserY, so the legend's size does not depend on the zoom.
void DrawLegend(double scaleMm, std::int16_t language, Surface& s) {
    // Laid out in twips from the bottom right corner, drawn in user units.
    const double labelHeight = s.TextHeight("0") * s.HeightTwips() / s.ScaleHeight();
    const double unitsPerTwip = s.ScaleWidth() / s.WidthTwips();
    const double caption = s.TextWidth(DeviationLegendCaption(language)) / unitsPerTwip;
    const double topLabel = s.TextWidth(DeviationLabel(scaleMm)) / unitsPerTwip;
    // The top-of-scale label starts at 90% of the bar and may overhang its end by its width less a
    // tenth of the bar. The right edge is pulled in by that overhang so the label stays on the
    // surface.
    const double right = s.WidthTwips() - kLegendMargin - std::max(0.0, topLabel - 0.1 * kLegendWidth);
    const double left =
        std::max(kLegendMargin, std::min(right - kLegendWidth, s.WidthTwips() - kLegendMargin - caption));
    // The bar's bottom leaves a label height and 60 twips above the bottom margin for the labels;
    // the bar itself is 180 twips tall.
    const double barBottom = s.HeightTwips() - kLegendMargin - std::abs(labelHeight) - 60;
    const double barTop = barBottom - 180;
    LegendPlace place;
    place.left = s.UserX(left);
    place.width = s.UserX(left + kLegendWidth) - place.left;
    place.top = s.UserY(barTop);
    place.bottom = s.UserY(barBottom);
    place.labelY = s.UserY(barBottom + 60);
    place.captionX = place.left;
    // The caption sits a label height and 60 twips above the bar.
    place.captionY = s.UserY(barTop - std::abs(labelHeight) - 60);
    DrawDeviationLegend(s, place, scaleMm, language);
}

}  // namespace

void DrawColouredDevelopments(const HullDesign& d, const DevelopmentAccuracy& report, Surface& s, double pixelTwips,
                              std::int16_t language) {
    // Without a usable view placement nothing is drawn, and the pen is left untouched.
    if (!ViewPlacementUsable(d)) return;
    const Colour colour = s.ForeColour();
    const LineStyle style = s.DrawStyle();
    const int width = s.DrawWidth();
    s.SetDrawStyle(LineStyle::Solid);
    s.SetDrawWidth(1);
    // A single scale for every panel and the legend, so the same colour means the same difference
    // everywhere.
    const double scale = DeviationScaleMm(report);
    for (const PanelAccuracy& p : report.panels)
        if (p.kind == PanelKind::Strip) HatchStrip(d, p, scale, pixelTwips, s);
    DrawLegend(scale, language, s);
    s.SetForeColour(colour);
    s.SetDrawStyle(style);
    s.SetDrawWidth(width);
}

}  // namespace bravik
