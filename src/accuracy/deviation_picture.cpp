/*
 * Turns differences into colours and draws the accuracy picture and its legend. DeviationColour
 * maps a difference onto green, yellow and red against a scale whose top comes from
 * DeviationScaleMm. DrawColouredDevelopments also uses these, so the board and the picture agree.
 * DrawDeviationPicture first measures every strip panel to size a metre scale. It then draws each
 * panel from the top down: coloured strokes, a black outline, a ring when the panel is not fair,
 * and a caption. The legend goes below them. SaveDeviationPicture renders all of this onto an SVG
 * surface.
 */
#include "accuracy/deviation_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/application.h"
#include "drawing/svg_surface.h"

namespace bravik {

namespace {

constexpr double kGap = 0.25;        // m between two panels on the picture
constexpr double kMargin = 0.2;      // m around the picture
constexpr double kLegend = 0.45;     // m of legend under the panels
constexpr int kStrokesAcross = 700;  // colour strokes across the picture's width, at most

FlatPoint Lerp(const FlatPoint& a, const FlatPoint& b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Rounds a linear blend of a and b: t 0 gives a, and t 1 gives b.
int Channel(double a, double b, double t) { return static_cast<int>(std::lround(a + (b - a) * t)); }

}  // namespace

Colour DeviationColour(double mm, double scaleMm) {
    // v is the share of the scale, clamped to 0..1, so a negative difference takes the colour of
    // the positive one. A scale of 0 or less gives green. For example, 1.5 mm on a 2 mm scale
    // gives v 0.75, t 0.5, and the colour (225, 100, 0).
    const double v = scaleMm > 0 ? std::clamp(std::abs(mm) / scaleMm, 0.0, 1.0) : 0.0;
    // green (0, 160, 0) -> yellow (230, 200, 0) -> red (220, 0, 0)
    if (v < 0.5) return Rgb(Channel(0, 230, 2 * v), Channel(160, 200, 2 * v), 0);
    return Rgb(Channel(230, 220, 2 * v - 1), Channel(200, 0, 2 * v - 1), 0);
}

double DeviationScaleMm(const DevelopmentAccuracy& report) {
    double worst = 0;
    for (const PanelAccuracy& p : report.panels)
        if (p.kind == PanelKind::Strip) worst = std::max(worst, std::abs(p.worstMm));
    // The scale is never below the fair limit: with a limit of 1 mm and a worst of 0.4 mm it stays
    // 1, and the worst quad sits at v 0.4, still on the green side.
    return std::max(worst, report.thresholds.fairMm);
}

void DrawDeviationPicture(const DevelopmentAccuracy& report, Surface& s) {
    std::vector<const PanelAccuracy*> strips;
    // Width starts at 1 m, so a report with no strips still gives a non-zero scale.
    double width = 1, height = 0;
    for (const PanelAccuracy& p : report.panels) {
        if (p.kind != PanelKind::Strip || p.flatLower.empty()) continue;
        double maxX = 0, maxY = 0;
        for (std::size_t i = 0; i < p.flatLower.size(); ++i) {
            maxX = std::max({maxX, p.flatLower[i].x, p.flatUpper[i].x});
            maxY = std::max({maxY, p.flatLower[i].y, p.flatUpper[i].y});
        }
        width = std::max(width, maxX);
        height += maxY + kGap;
        strips.push_back(&p);
    }
    // Y up in metres; the panels from the top down, the legend under them.
    // One scale in both directions: the picture fills the surface's width or
    // its height, whichever it reaches first.
    const double aspect = s.HeightTwips() / s.WidthTwips();
    // Whichever of the width and the height needs more room sets the picture's width. On an 11 by
    // 8 surface, panels 5 m wide and 2 m tall need 5.4 m of width against 3.92 m for the height,
    // so 5.4 m wins.
    const double totalWidth = std::max(width + 2 * kMargin, (height + kLegend + 2 * kMargin) / aspect);
    const double totalHeight = totalWidth * aspect;
    // The negative height makes Y run upwards, with the top left corner at (−margin, height +
    // margin).
    s.SetScale(-kMargin, height + kMargin, totalWidth, -totalHeight);
    const double scale = DeviationScaleMm(report);

    double top = height;
    for (const PanelAccuracy* p : strips) {
        double maxY = 0;
        for (std::size_t i = 0; i < p->flatLower.size(); ++i)
            maxY = std::max({maxY, p->flatLower[i].y, p->flatUpper[i].y});
        // The panel is shifted so that its highest point touches the current top.
        const double base = top - maxY;
        auto at = [&](const FlatPoint& f) { return FlatPoint{f.x, f.y + base}; };
        s.SetDrawWidth(2);
        const double strokeSpacing = totalWidth / kStrokesAcross;
        for (const AccuracyRow& r : p->rows) {
            const int q = r.index;
            s.SetForeColour(DeviationColour(r.differenceMm, scale));
            // Enough strokes to fill the quad, however wide it is on the flat.
            const double wide = std::max(Distance(p->flatLower[q], p->flatLower[q + 1]),
                                         Distance(p->flatUpper[q], p->flatUpper[q + 1]));
            // At least two strokes, however short the quad is on the flat.
            const int strokes = std::max(2, static_cast<int>(std::ceil(wide / strokeSpacing)));
            for (int h = 0; h < strokes; ++h) {
                const double t = (h + 0.5) / strokes;
                const FlatPoint a = at(Lerp(p->flatLower[q], p->flatLower[q + 1], t));
                const FlatPoint b = at(Lerp(p->flatUpper[q], p->flatUpper[q + 1], t));
                s.Line(a.x, a.y, b.x, b.y);
            }
        }
        s.SetDrawWidth(1);
        s.SetForeColour(kBlack);
        // The black outline goes over the strokes, so the edges stay visible.
        const std::size_t n = p->flatLower.size();
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const FlatPoint a = at(p->flatLower[i]), b = at(p->flatLower[i + 1]);
            const FlatPoint c = at(p->flatUpper[i]), d = at(p->flatUpper[i + 1]);
            s.Line(a.x, a.y, b.x, b.y);
            s.Line(c.x, c.y, d.x, d.y);
        }
        // A panel beyond the fair limit: a ring round its worst quad, however small.
        if (p->verdict != Verdict::Fair && p->worstRow >= 0) {
            const int q = p->rows[static_cast<std::size_t>(p->worstRow)].index;
            // The quad's centre is the midpoint between the midpoints of its two diagonals.
            const FlatPoint c = at(Lerp(Lerp(p->flatLower[q], p->flatUpper[q + 1], 0.5),
                                        Lerp(p->flatLower[q + 1], p->flatUpper[q], 0.5), 0.5));
            s.SetForeColour(DeviationColour(scale, scale));
            s.SetDrawWidth(2);
            // The ring's radius is in metres on the picture's own scale.
            s.Circle(c.x, c.y, 0.12);
            s.SetDrawWidth(1);
            s.SetForeColour(kBlack);
        }
        const FlatPoint l0 = at(p->flatLower[0]), u0 = at(p->flatUpper[0]);
        const FlatPoint ln = at(p->flatLower[n - 1]), un = at(p->flatUpper[n - 1]);
        s.Line(l0.x, l0.y, u0.x, u0.y);
        s.Line(ln.x, ln.y, un.x, un.y);
        // The caption is printed 0.12 m above the panel's top.
        s.MoveTo(0, top + 0.12);
        char caption[160];
        std::snprintf(caption, sizeof caption, "%s: %s, worst %+.4f mm", p->name.c_str(), VerdictName(p->verdict),
                      p->worstMm);
        s.Print(caption);
        // The next panel's top lies one gap below this panel's lowest placement.
        top = base - kGap;
    }

    // Legend: the colour scale from a true diagonal to the top of the scale.
    const double legendY = top - 0.1;
    const double legendWidth = std::min(width, 3.0);
    // In field order: bar from x 0, 0.12 m tall, labels 0.15 m below the bar's top, and the
    // caption 0.2 m right of the bar. The picture's labels are always in English.
    DrawDeviationLegend(s, {0, legendY, legendWidth, legendY - 0.12, legendY - 0.15, legendWidth + 0.2, legendY}, scale,
                        kEnglish);
}

void DrawDeviationLegend(Surface& s, const LegendPlace& at, double scale, std::int16_t language) {
    s.SetDrawWidth(3);
    // Each of the 60 steps has four strokes in the colour of its centre value.
    constexpr int kSteps = 60;
    for (int i = 0; i < kSteps; ++i) {
        s.SetForeColour(DeviationColour(scale * (i + 0.5) / kSteps, scale));
        for (int h = 0; h < 4; ++h) {
            const double x = at.left + at.width * (i + h / 4.0) / kSteps;
            s.Line(x, at.top, x, at.bottom);
        }
    }
    s.SetDrawWidth(1);
    s.SetForeColour(kBlack);
    s.MoveTo(at.left, at.labelY);
    // The labels stand at the start, the middle and 90% of the bar, for 0, half and the full
    // scale.
    s.Print(language == kFrench ? "0 mm (juste)" : "0 mm (true)");
    s.MoveTo(at.left + at.width * 0.5, at.labelY);
    s.Print(DeviationLabel(scale / 2));
    s.MoveTo(at.left + at.width * 0.9, at.labelY);
    s.Print(DeviationLabel(scale));
    s.MoveTo(at.captionX, at.captionY);
    s.Print(DeviationLegendCaption(language));
}

const char* DeviationLegendCaption(std::int16_t language) {
    return language == kFrench ? "diagonale libre de chaque quadrilatère, à plat contre la coque"
                               : "free diagonal of each quad, flat against the hull";
}

std::string DeviationLabel(double mm) {
    char text[32];
    // Three significant digits: 2.5 gives "2.5 mm" and 0.00123 gives "0.00123 mm".
    std::snprintf(text, sizeof text, "%.3g mm", mm);
    return text;
}

void SaveDeviationPicture(const DevelopmentAccuracy& report, const std::string& path) {
    // An 11 by 8 inch landscape sheet, at 1440 twips to the inch.
    SvgSurface svg(11 * 1440.0, 8 * 1440.0);
    DrawDeviationPicture(report, svg);
    svg.Save(path);
}

}  // namespace bravik
